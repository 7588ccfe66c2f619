/*
 * Tags temporary files beside a path with the machine, process and start time that made them, and
 * removes such files once that owner has ended. FileTag_This builds a tag that FileTag_Owner
 * parses back, and FileTag_Ended judges it. File_Tagged and File_RemoveLeftovers list a folder,
 * keep names of the form prefix + valid tag + suffix, and take only regular files, each with its
 * age.
 */
#include "platform/LeftoverFiles.h"

#include "platform/ProcessAlive.h"

#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>
#include <QSysInfo>

#include <dirent.h>
#include <sys/stat.h>

namespace {

// This machine as a number that every run on it gives alike.
quint32 machineNumber()
{
    // Computed once per run; another machine id or host name gives another number, and the older
    // tags of this machine then fall to the age rule.
    static const quint32 n = [] {
        const QByteArray id = QSysInfo::machineUniqueId() + '/' + QSysInfo::machineHostName().toUtf8();
        quint32 h = 2166136261u;   // FNV-1a
        for (const char c : id) h = (h ^ quint8(c)) * 16777619u;
        return h;
    }();
    return n;
}

// The digits of s from i on as a number; i moves past them. False without digits.
bool digitsAt(QStringView s, qsizetype& i, quint64& v)
{
    const qsizetype start = i;
    v = 0;
    while (i < s.size() && s[i] >= u'0' && s[i] <= u'9' && i - start < 20)
        v = v * 10 + quint64(s[i++].unicode() - u'0');
    return i > start;
}

QString folderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    // Examples: "cup.dat" gives ".", "/cup.dat" gives "/", "/d/cup.dat" gives "/d".
    return slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QString fileNameOf(const QString& path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QStringList namesIn(const QString& folder)
{
    QStringList out;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    // A folder that cannot be opened yields no names, so nothing there is found; "." and ".."
    // never pass tagOf.
    if (!dir) return out;
    while (const dirent* e = ::readdir(dir)) out << QFile::decodeName(e->d_name);
    ::closedir(dir);
    return out;
}

// The tag of name when it is prefix + tag + suffix.
bool tagOf(const QString& name, const QString& prefix, const QString& suffix, QString& tag)
{
    // The length test keeps the tag non-empty and stops prefix and suffix from overlapping; e.g.
    // prefix "cup.dat1.", suffix ".new" and name "cup.dat1.h12p34s5rab.new" give tag
    // "h12p34s5rab".
    if (name.size() <= prefix.size() + suffix.size() || !name.startsWith(prefix) || !name.endsWith(suffix))
        return false;
    tag = name.mid(prefix.size(), name.size() - prefix.size() - suffix.size());
    return FileTag_Valid(tag);
}

// The age of a regular file at path; false for anything else.
bool regularAge(const QString& path, qint64& ageMs)
{
    struct stat st;
    // lstat does not follow links, so a link named like a tagged file is never counted or removed.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const qint64 mtime = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    ageMs = QDateTime::currentMSecsSinceEpoch() - mtime;
    return true;
}

std::vector<TaggedFile> tagged(
    const QString& folder, const QStringList& names, const QString& path, const QString& suffix)
{
    std::vector<TaggedFile> out;
    const QString prefix = fileNameOf(path) + u'.';
    QString tag;
    for (const QString& name : names) {
        if (!tagOf(name, prefix, suffix, tag)) continue;
        TaggedFile t{folder + u'/' + name, tag, 0};
        if (regularAge(t.Path, t.AgeMs)) out.push_back(std::move(t));
    }
    return out;
}

}   // namespace

QString FileTag_This()
{
    const qint64 pid = Process_Id();
    // Layout h<machine>p<pid>s<start ticks>r<random in base 36>; base-36 digits are 0-9 and
    // lowercase letters, so the tag keeps to FileTag_Valid's alphabet.
    return QStringLiteral("h%1p%2s%3r%4")
        .arg(machineNumber())
        .arg(pid)
        .arg(Process_StartTicks(pid))
        .arg(QString::number(QRandomGenerator::system()->generate64(), 36));
}

bool FileTag_Valid(QStringView s)
{
    if (s.isEmpty() || s.size() > 64) return false;
    for (const QChar c : s)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z'))) return false;
    return true;
}

FileTagOwner FileTag_Owner(QStringView tag)
{
    FileTagOwner o;
    if (!FileTag_Valid(tag)) return o;
    qsizetype i = 0;
    quint64 host = 0, pid = 0, start = 0;
    const auto letter = [&](char16_t c) { return i < tag.size() && tag[i] == c ? (++i, true) : false; };
    // Every part must come in order with at least one character after "r"; the pid must be 1 to
    // INT32_MAX and the host must fit 32 bits. E.g. "h12p34s5rab" gives host 12, Pid 34, Start 5.
    if (!letter(u'h') || !digitsAt(tag, i, host) || !letter(u'p') || !digitsAt(tag, i, pid) || !letter(u's')
        || !digitsAt(tag, i, start) || !letter(u'r') || i >= tag.size() || pid == 0 || pid > quint64(INT32_MAX)
        || host > 0xFFFFFFFFu)
        return o;
    o.Known = true;
    o.ThisMachine = quint32(host) == machineNumber();
    o.Pid = qint64(pid);
    o.Start = start;
    return o;
}

bool FileTag_Ended(QStringView tag, qint64 ageMs)
{
    const FileTagOwner o = FileTag_Owner(tag);
    // A known tag of this machine is judged by its process alone, whatever the file's age.
    if (o.Known && o.ThisMachine) return !Process_Running(o.Pid, o.Start);
    return ageMs > LeftoverAgeMs;
}

std::vector<TaggedFile> File_Tagged(const QString& path, const QString& suffix)
{
    const QString folder = folderOf(path);
    return tagged(folder, namesIn(folder), path, suffix);
}

int File_RemoveLeftovers(const QStringList& paths, const QStringList& suffixes, const QStringList& keep)
{
    int removed = 0;
    QString listed;
    QStringList names;
    for (const QString& path : paths) {
        if (path.isEmpty()) continue;
        const QString folder = folderOf(path);
        // Consecutive paths in one folder reuse its listing, and an empty listing is read again;
        // files removed meanwhile stay listed but fail lstat in regularAge and are skipped.
        if (folder != listed || names.isEmpty()) {
            names = namesIn(folder);
            listed = folder;
        }
        for (const QString& suffix : suffixes)
            for (const TaggedFile& t : tagged(folder, names, path, suffix))
                if (!keep.contains(t.Tag) && FileTag_Ended(t.Tag, t.AgeMs) && QFile::remove(t.Path)) ++removed;
    }
    return removed;
}
