// Roster import sources behind one interface: a comma-separated text file,
// an Excel workbook's sheets or an Access database's tables, each read
// forward row by row, a database null told from an empty text.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The kind of a roster file, by the last three characters of its path
// lower-cased: "txt"/"csv" text, "xls" workbook, "mdb"/"mde" database.
enum class RosterKind { None, Text, Excel, Access };
RosterKind RosterKind_Of(const QString& path);

// One value of a source row; nullopt is a database null.
using SourceValue = std::optional<QString>;
using SourceRow = std::vector<SourceValue>;

class RosterSource {
public:
    virtual ~RosterSource() = default;
    // The sheets or tables a user may choose, in the file's order (none for
    // a text file).
    virtual QStringList Tables() const = 0;
    // Starts reading the named sheet or table (a text file: the whole file)
    // from its first row. A table's field names go to fieldNames. False, with
    // error set, when it cannot be read.
    virtual bool Start(const QString& table, QStringList* fieldNames, QString& error) = 0;
    // The next row; false at the end. A text line's fields are its
    // comma-separated pieces with every double quote removed.
    virtual bool Next(SourceRow& row) = 0;
    // How many rows the started sheet or table holds, when the source knows it
    // beforehand (0: not known). Only a hint for reserving room.
    virtual size_t RowCountHint() const { return 0; }
};

// Opens a roster file of the given kind. Null, with error set, when the file
// cannot be opened as that kind or this build cannot read the kind.
std::unique_ptr<RosterSource> RosterSource_Open(RosterKind kind, const QString& path, QString& error);

// The lines of a text roster (decoded by Text_Decode: UTF-8 or code page
// 932): lines end at CR LF or at a lone CR (a lone LF stays inside its line,
// as in the player list's own CSV); a text without any CR is split at its
// LFs instead (files from editors that end lines with LF alone). The last
// line needs no line end.
QStringList RosterText_Lines(const QString& text);
// The fields of one text line: every double quote removed, then split at
// every comma; an empty line has no field.
QStringList RosterText_Fields(QString line);

// The text source over the text of a file (used by the opener and in tests).
std::unique_ptr<RosterSource> RosterSource_Text(const QString& text);

// The lead of the message refusing a text roster (the path and the reason
// follow it, File_Message).
extern const QString RosterTextUnreadableMessage;   // "名簿のファイルを読み込めませんでした。処理を中止します。"
// The message for a workbook or database the library cannot open.
extern const QString RosterOpenFailedMessage;   // "ファイルをオープンできません\n処理を中止します"
// Whether an error of an opener or a source is the user's stopping of the
// reading (no failure to tell).
bool RosterError_Stopped(const QString& error);
// Tells the user why a roster could not be read: the error
// (RosterOpenFailedMessage when empty), nothing for a stopped reading.
void RosterError_Show(const QString& error);
