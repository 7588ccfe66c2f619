// The settings file engine: a profile file ("[section]" lines followed by
// "key=value" lines) in code page 932, with case-blind section and key names,
// values replaced in place and new keys appended to their section.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

class IniFile {
public:
    // Reads the file at path; a missing or unreadable file reads as empty.
    explicit IniFile(const QString& path);

    const QString& Path() const { return path_; }

    // The integer of a key: the default when the key is absent or its value
    // empty; otherwise an optional minus sign and the leading decimal digits
    // (a value without leading digits gives 0).
    long long GetInt(const QString& section, const QString& key, long long def) const;

    // A number: like GetInt, but a fraction after a full stop is kept.
    double GetNumber(const QString& section, const QString& key, double def) const;

    // The text of a key with surrounding blanks and one pair of enclosing
    // quotation marks dropped, or the default when the key is absent; cut to
    // at most bufBytes - 1 bytes of code page 932 (never inside a character).
    QString GetString(const QString& section, const QString& key, const QString& def, int bufBytes = 256) const;

    bool HasKey(const QString& section, const QString& key) const;

    // The key names of a section as they stand in the file, in file order
    // (empty when the section is absent).
    QStringList Keys(const QString& section) const;

    // Replaces the key's value in place, or appends the key at the end of its
    // section, or appends the section at the end of the file. Nothing is
    // written to disk until Save.
    void WriteString(const QString& section, const QString& key, const QString& value);

    // Writes the whole file through a temporary file in the same folder; on
    // failure the file on disk keeps what it had and false is returned.
    bool Save() const;

    // The lines as they stand (for tests and diagnostics).
    QStringList Lines() const;

private:
    // The lines of the file cut at every section line: block 0 holds what
    // precedes the first section. Sections and keys are found through
    // indexes (case-folded names), so reading and writing every key of a
    // file costs time in proportion to its size.
    struct Block {
        QString Header;                // the "[name]" line as it stands ("" for block 0)
        QStringList Lines;             // the lines after it, up to the next section
        QHash<QString, int> KeyLine;   // first line of each key in Lines
    };
    const Block* findSection(const QString& section) const;
    bool rawValue(const QString& section, const QString& key, QString& out) const;
    void indexLine(Block& b, int line);

    QString path_;
    std::vector<Block> blocks_;
    QHash<QString, int> sectionBlock_;   // first block of each section name
};

// Where Init.ini lives: the program's folder when it is writable, otherwise
// the user's configuration folder (created when missing).
QString Ini_DefaultPath();
