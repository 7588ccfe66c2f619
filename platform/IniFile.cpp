/*
 * Keeps a profile file in memory as blocks cut at each section line, and serves reads and writes
 * from that copy. The constructor decodes code page 932, splits the text into lines and builds two
 * indexes on case-folded names: section to first block, and, inside each block, key to first line.
 * Reads go through findSection and rawValue, which strip blanks and one quote pair. WriteString
 * edits the lines in place and keeps the indexes current, and Save encodes every line back to code
 * page 932 with CRLF endings.
 */
#include "platform/IniFile.h"

#include "platform/Codec932.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

QByteArray toCp932(const QString& s)
{
    return cp932::Encode(s);
}
QString fromCp932(const QByteArray& b)
{
    return cp932::Decode(b);
}

QString stripValue(QString v)
{
    // Blanks around the value, then one pair of enclosing quotation marks.
    v = v.trimmed();
    // A lone quote and mismatched marks are kept: "a' comes back unchanged, while 'a b' surrounded
    // by blanks gives a b.
    if (v.size() >= 2) {
        QChar a = v.front(), b = v.back();
        if ((a == u'"' || a == u'\'') && a == b) v = v.mid(1, v.size() - 2);
    }
    return v;
}

bool isSectionLine(const QString& line, QString* name)
{
    QString t = line.trimmed();
    if (!t.startsWith(u'[')) return false;
    // Text after the closing bracket is ignored, so "[ Main ] ; x" names Main. A line that opens
    // with [ but has no ] is not a section and stays an ordinary line.
    int close = t.indexOf(u']');
    if (close < 0) return false;
    if (name) *name = t.mid(1, close - 1).trimmed();
    return true;
}

// Leading "-?digits" of a value; ok false when there are none.
long long leadingInt(const QString& v, bool& any, int* endPos = nullptr)
{
    int i = 0;
    bool neg = false;
    if (i < v.size() && v[i] == u'-') {
        neg = true;
        ++i;
    }
    long long n = 0;
    any = false;
    while (i < v.size() && v[i] >= u'0' && v[i] <= u'9') {
        any = true;
        // Once n reaches 10^14, further digits are still consumed but no longer added, so a long
        // run of digits cannot overflow n.
        if (n < 100000000000000LL) n = n * 10 + (v[i].unicode() - '0');
        ++i;
    }
    if (endPos) *endPos = i;
    return neg ? -n : n;
}

// A value that begins or ends with a blank or a quotation mark is written in
// double quotes: the reader drops one enclosing pair and nothing else, so the
// value comes back as it was.
QString quotedValue(const QString& v)
{
    if (v.isEmpty()) return v;
    auto edge = [](QChar c) { return c.isSpace() || c == u'"' || c == u'\''; };
    // The value 'a' is written as "'a'", and the reader strips only the double quotes, so 'a'
    // comes back. Likewise " x" keeps its leading blank.
    if (edge(v.front()) || edge(v.back())) return u'"' + v + u'"';
    return v;
}

// The case-blind name of a section or key, as the indexes hold it.
QString nameKey(const QString& name)
{
    return name.toCaseFolded();
}

// The key of a value line ("" when the line has no equals sign).
QString keyOf(const QString& line)
{
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? QString() : line.left(eq).trimmed();
}

}   // namespace

IniFile::IniFile(const QString& path) : path_(path)
{
    // Block 0 exists before anything is read, so lines ahead of the first section, and a missing
    // file, still have a block.
    blocks_.emplace_back();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return;
    QString text = fromCp932(f.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    // A file ending in a newline splits into one last empty piece. Dropping it stops Save from
    // adding a blank line on each round trip.
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    for (QString& l : lines) {
        QString name;
        if (isSectionLine(l, &name)) {
            blocks_.push_back(Block{std::move(l), {}, {}});
            continue;
        }
        Block& b = blocks_.back();
        b.Lines << std::move(l);
        indexLine(b, int(b.Lines.size()) - 1);
    }
    // The first of sections of the same name is the one read and written.
    for (int i = int(blocks_.size()) - 1; i >= 1; --i) {
        QString name;
        isSectionLine(blocks_[size_t(i)].Header, &name);
        // Walking from the last block down, an earlier block's insert overwrites a later one's, so
        // the lowest index wins. Block 0 has no name and is skipped.
        sectionBlock_.insert(nameKey(name), i);
    }
}

void IniFile::indexLine(Block& b, int line)
{
    if (!b.Lines[line].contains(u'=')) return;
    const QString k = nameKey(keyOf(b.Lines[line]));
    // Only the first line of a key is indexed. Later duplicates stay in the file but are never
    // read or replaced.
    if (!b.KeyLine.contains(k)) b.KeyLine.insert(k, line);
}

const IniFile::Block* IniFile::findSection(const QString& section) const
{
    auto it = sectionBlock_.constFind(nameKey(section));
    // The pointer points into blocks_ and stays valid only until WriteString adds a block.
    return it == sectionBlock_.constEnd() ? nullptr : &blocks_[size_t(*it)];
}

QStringList IniFile::Lines() const
{
    QStringList out;
    for (const Block& b : blocks_) {
        if (&b != &blocks_.front()) out << b.Header;
        out << b.Lines;
    }
    return out;
}

bool IniFile::rawValue(const QString& section, const QString& key, QString& out) const
{
    const Block* b = findSection(section);
    if (!b) return false;
    auto it = b->KeyLine.constFind(nameKey(key));
    if (it == b->KeyLine.constEnd()) return false;
    const QString& l = b->Lines[*it];
    out = stripValue(l.mid(l.indexOf(u'=') + 1));
    return true;
}

bool IniFile::HasKey(const QString& section, const QString& key) const
{
    const Block* b = findSection(section);
    return b && b->KeyLine.contains(nameKey(key));
}

QStringList IniFile::Keys(const QString& section) const
{
    QStringList out;
    const Block* b = findSection(section);
    if (!b) return out;
    for (int i = 0; i < b->Lines.size(); ++i) {
        auto it = b->KeyLine.constFind(nameKey(keyOf(b->Lines[i])));
        // A key is listed only at its indexed line, so a duplicated key appears once, at its first
        // place.
        if (it != b->KeyLine.constEnd() && *it == i) out << keyOf(b->Lines[i]);
    }
    return out;
}

long long IniFile::GetInt(const QString& section, const QString& key, long long def) const
{
    QString v;
    if (!rawValue(section, key, v) || v.isEmpty()) return def;
    bool any = false;
    long long n = leadingInt(v, any);
    // A value without digits gives 0, not the default: "abc" gives 0, and "-42px" gives -42.
    return any ? n : 0;
}

double IniFile::GetNumber(const QString& section, const QString& key, double def) const
{
    QString v;
    if (!rawValue(section, key, v) || v.isEmpty()) return def;
    int i = 0;
    bool neg = false, any = false;
    if (v[0] == u'-') {
        neg = true;
        i = 1;
    }
    double r = 0;
    for (; i < v.size() && v[i] >= u'0' && v[i] <= u'9'; ++i) {
        any = true;
        r = r * 10 + (v[i].unicode() - '0');
    }
    // "-3.25" builds 3, then 0.2 and 0.05, and gives -3.25; ".5" gives 0.5. Exponents are not
    // read.
    if (i < v.size() && v[i] == u'.') {
        double scale = 0.1;
        for (++i; i < v.size() && v[i] >= u'0' && v[i] <= u'9'; ++i) {
            any = true;
            r += scale * (v[i].unicode() - '0');
            scale /= 10;
        }
    }
    if (!any) return 0;
    return neg ? -r : r;
}

QString IniFile::GetString(const QString& section, const QString& key, const QString& def, int bufBytes) const
{
    QString v;
    if (!rawValue(section, key, v)) v = def;
    int limit = bufBytes - 1;
    if (limit < 0) limit = 0;
    // With bufBytes 4 the limit is 3. "あいう" is 6 bytes, so the loop keeps あ (2 bytes) and stops at
    // い, which would make 4. A default that is too long is cut the same way.
    if (cp932::ByteLength(v) <= limit) return v;
    // Cut at the byte limit without splitting a character.
    QString out;
    int bytes = 0;
    for (int i = 0; i < v.size(); ++i) {
        // A surrogate pair is measured and kept as one character.
        int len = (v[i].isHighSurrogate() && i + 1 < v.size()) ? 2 : 1;
        int b = cp932::ByteLength(v.mid(i, len));
        if (bytes + b > limit) break;
        bytes += b;
        out += v.mid(i, len);
        i += len - 1;
    }
    return out;
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    const QString line = key + u'=' + quotedValue(value);
    auto it = sectionBlock_.constFind(nameKey(section));
    if (it == sectionBlock_.constEnd()) {
        // The index takes the new block's position before push_back, which is blocks_.size() at
        // that moment.
        sectionBlock_.insert(nameKey(section), int(blocks_.size()));
        blocks_.push_back(Block{u'[' + section + u']', {}, {}});
        Block& b = blocks_.back();
        b.Lines << line;
        indexLine(b, 0);
        return;
    }
    Block& b = blocks_[size_t(*it)];
    auto k = b.KeyLine.constFind(nameKey(key));
    if (k != b.KeyLine.constEnd()) {
        // The whole line is rewritten, so the key takes this call's spelling and the old value is
        // replaced in full.
        b.Lines[*k] = line;
        return;
    }
    // After the last non-blank line of the section: only blank lines follow
    // it, so no indexed line moves.
    int end = int(b.Lines.size());
    while (end > 0 && b.Lines[end - 1].trimmed().isEmpty()) --end;
    b.Lines.insert(end, line);
    indexLine(b, end);
}

bool IniFile::Save() const
{
    QSaveFile f(path_);
    if (!f.open(QIODevice::WriteOnly)) return false;
    QByteArray bytes;
    for (const QString& l : Lines()) {
        bytes += toCp932(l);
        bytes += "\r\n";
    }
    // A short write cancels, so the file on disk is untouched. Only commit replaces it.
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

QString Ini_DefaultPath()
{
    QString dir = QCoreApplication::applicationDirPath();
    QFileInfo fi(dir);
    QString probe = dir + QStringLiteral("/Init.ini");
    // Both the folder and any existing Init.ini must be writable. Otherwise the file goes in the
    // user's configuration folder.
    bool writable = fi.isDir() && fi.isWritable() && (!QFileInfo::exists(probe) || QFileInfo(probe).isWritable());
    if (writable) return probe;
    QString cfg = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(cfg);
    return cfg + QStringLiteral("/Init.ini");
}
