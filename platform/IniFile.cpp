#include "platform/IniFile.h"

#include "platform/Codec932.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>


namespace {

QByteArray toCp932(const QString& s) { return cp932::Encode(s); }
QString fromCp932(const QByteArray& b) { return cp932::Decode(b); }

QString stripValue(QString v)
{
    // Blanks around the value, then one pair of enclosing quotation marks.
    v = v.trimmed();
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
    if (i < v.size() && v[i] == u'-') { neg = true; ++i; }
    long long n = 0;
    any = false;
    while (i < v.size() && v[i] >= u'0' && v[i] <= u'9') {
        any = true;
        if (n < 100000000000000LL) n = n * 10 + (v[i].unicode() - '0');
        ++i;
    }
    if (endPos) *endPos = i;
    return neg ? -n : n;
}

} // namespace

IniFile::IniFile(const QString& path) : path_(path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return;
    QString text = fromCp932(f.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    lines_ = text.split(u'\n');
    if (!lines_.isEmpty() && lines_.back().isEmpty()) lines_.removeLast();
}

int IniFile::findSection(const QString& section) const
{
    QString name;
    for (int i = 0; i < lines_.size(); ++i)
        if (isSectionLine(lines_[i], &name) && name.compare(section, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int IniFile::findKey(int sectionLine, const QString& key) const
{
    for (int i = sectionLine + 1; i < lines_.size(); ++i) {
        const QString& l = lines_[i];
        if (isSectionLine(l, nullptr)) break;
        int eq = l.indexOf(u'=');
        if (eq < 0) continue;
        if (l.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

bool IniFile::rawValue(const QString& section, const QString& key, QString& out) const
{
    int s = findSection(section);
    if (s < 0) return false;
    int k = findKey(s, key);
    if (k < 0) return false;
    const QString& l = lines_[k];
    out = stripValue(l.mid(l.indexOf(u'=') + 1));
    return true;
}

bool IniFile::HasKey(const QString& section, const QString& key) const
{
    QString v;
    return rawValue(section, key, v);
}

long long IniFile::GetInt(const QString& section, const QString& key, long long def) const
{
    QString v;
    if (!rawValue(section, key, v) || v.isEmpty()) return def;
    bool any = false;
    long long n = leadingInt(v, any);
    return any ? n : 0;
}

double IniFile::GetNumber(const QString& section, const QString& key, double def) const
{
    QString v;
    if (!rawValue(section, key, v) || v.isEmpty()) return def;
    int i = 0;
    bool neg = false, any = false;
    if (v[0] == u'-') { neg = true; i = 1; }
    double r = 0;
    for (; i < v.size() && v[i] >= u'0' && v[i] <= u'9'; ++i) {
        any = true;
        r = r * 10 + (v[i].unicode() - '0');
    }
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

QString IniFile::GetString(const QString& section, const QString& key, const QString& def,
                           int bufBytes) const
{
    QString v;
    if (!rawValue(section, key, v)) v = def;
    int limit = bufBytes - 1;
    if (limit < 0) limit = 0;
    if (cp932::ByteLength(v) <= limit) return v;
    // Cut at the byte limit without splitting a character.
    QString out;
    int bytes = 0;
    for (int i = 0; i < v.size(); ++i) {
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
    const QString line = key + u'=' + value;
    int s = findSection(section);
    if (s < 0) {
        lines_ << (u'[' + section + u']') << line;
        return;
    }
    int k = findKey(s, key);
    if (k >= 0) {
        lines_[k] = line;
        return;
    }
    // After the last non-blank line of the section.
    int end = s;
    for (int i = s + 1; i < lines_.size() && !isSectionLine(lines_[i], nullptr); ++i)
        if (!lines_[i].trimmed().isEmpty()) end = i;
    lines_.insert(end + 1, line);
}

bool IniFile::Save() const
{
    QSaveFile f(path_);
    if (!f.open(QIODevice::WriteOnly)) return false;
    QByteArray bytes;
    for (const QString& l : lines_) {
        bytes += toCp932(l);
        bytes += "\r\n";
    }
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
    bool writable = fi.isDir() && fi.isWritable() &&
                    (!QFileInfo::exists(probe) || QFileInfo(probe).isWritable());
    if (writable) return probe;
    QString cfg = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(cfg);
    return cfg + QStringLiteral("/Init.ini");
}
