// File errors said in Japanese (see FileErrors.h).
#include "platform/FileErrors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <climits>
#include <clocale>
#include <cstring>
#include <locale.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

struct Known {
    int Errno;
    FileErrorKind Kind;
    const char* QtText;   // Qt's own wording of the error, when it has one
};

// Several errno values share a kind. FileError_KindOf walks this table in order and returns the
// first entry whose text appears in the message.
const Known KnownErrors[] = {
    {EROFS, FileErrorKind::ReadOnly, nullptr},
    {ENOSPC, FileErrorKind::NoSpace, "No space left on device"},
    {EDQUOT, FileErrorKind::NoSpace, nullptr},
    {EFBIG, FileErrorKind::NoSpace, nullptr},
    {EACCES, FileErrorKind::NoPermission, "Permission denied"},
    {EPERM, FileErrorKind::NoPermission, nullptr},
    {ENOENT, FileErrorKind::NotFound, "No such file or directory"},
    {ENOTDIR, FileErrorKind::NotFound, nullptr},
    {ENAMETOOLONG, FileErrorKind::NameTooLong, nullptr},
};

// The system's description of e in the C locale and in the program's own.
QStringList TextsOf(const Known& k)
{
    QStringList out;
    // Made once and kept; if newlocale fails, only the program-locale and Qt texts are used.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    if (c) out << QString::fromLocal8Bit(strerror_l(k.Errno, c));
    out << QString::fromLocal8Bit(std::strerror(k.Errno));
    if (k.QtText) {
        out << QString::fromLatin1(k.QtText);
        // Qt's wording translated in the QIODevice context, so a message that Qt produced in
        // Japanese is matched as well.
        out << QCoreApplication::translate("QIODevice", k.QtText);
    }
    // Empty strings are dropped because contains finds an empty text in any message.
    out.removeAll(QString());
    return out;
}

bool NameTooLong(const QString& path)
{
    // The whole path is checked against PATH_MAX in local 8-bit bytes, then each component against
    // NAME_MAX.
    if (path.toLocal8Bit().size() >= PATH_MAX) return true;
    for (const QString& part : QDir::fromNativeSeparators(path).split(u'/'))
        if (part.toLocal8Bit().size() > NAME_MAX) return true;
    return false;
}

// The nearest folder of path that exists (path's own folder when it does).
QString ExistingFolder(const QString& path, bool* folderMissing)
{
    QString dir = QFileInfo(path).absolutePath();
    *folderMissing = !QFileInfo(dir).isDir();
    // Climbs until a folder exists. At the root absolutePath returns the same string, which ends
    // the loop.
    while (!dir.isEmpty() && !QFileInfo(dir).isDir()) {
        const QString up = QFileInfo(dir).absolutePath();
        if (up == dir) break;
        dir = up;
    }
    return dir;
}

bool ReadOnlyMount(const QString& folder)
{
    struct statvfs st {};
    // An empty folder or a failed statvfs reports false.
    return !folder.isEmpty() && statvfs(QFile::encodeName(folder).constData(), &st) == 0 && (st.f_flag & ST_RDONLY);
}

}   // namespace

FileErrorKind FileError_KindOfErrno(int error)
{
    for (const Known& k : KnownErrors)
        if (k.Errno == error) return k.Kind;
    return FileErrorKind::Other;
}

FileErrorKind FileError_KindOf(const QString& systemText, const QString& path)
{
    // The message is tried first; the path is examined on disk only when no known text appears.
    if (!systemText.isEmpty())
        for (const Known& k : KnownErrors)
            for (const QString& t : TextsOf(k))
                if (systemText.contains(t, Qt::CaseInsensitive)) return k.Kind;
    if (path.isEmpty()) return FileErrorKind::Other;
    if (NameTooLong(path)) return FileErrorKind::NameTooLong;
    bool folderMissing = false;
    const QString folder = ExistingFolder(path, &folderMissing);
    // A missing parent folder is reported as NotFound before the mount and permission checks.
    if (folderMissing) return FileErrorKind::NotFound;
    if (ReadOnlyMount(folder)) return FileErrorKind::ReadOnly;
    // The existing folder must be writable and searchable. Only an EACCES denial counts; other
    // access failures fall through to Other.
    if (!folder.isEmpty() && access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0 && errno == EACCES)
        return FileErrorKind::NoPermission;
    return FileErrorKind::Other;
}

QString FileError_Sentence(FileErrorKind kind)
{
    switch (kind) {
    case FileErrorKind::ReadOnly: return QStringLiteral("書き込みのできない（読み取り専用の）場所です。");
    case FileErrorKind::NoSpace: return QStringLiteral("ディスクの空き容量が足りません。");
    case FileErrorKind::NoPermission: return QStringLiteral("このファイルまたはフォルダを使う権限がありません。");
    case FileErrorKind::NotFound: return QStringLiteral("ファイルまたはフォルダが見つかりません。");
    case FileErrorKind::NameTooLong: return QStringLiteral("ファイル名またはパスが長すぎます。");
    case FileErrorKind::Other: break;
    }
    return QString();
}

QString FileError_Reason(const QString& systemText, const QString& path)
{
    const QString sentence = FileError_Sentence(FileError_KindOf(systemText, path));
    // Other has no sentence, so the system's own text, trimmed, is used instead.
    return sentence.isEmpty() ? systemText.trimmed() : sentence;
}

QString File_Message(const QString& lead, const QString& path, const QString& reason)
{
    QString out = lead;
    for (const QString& part : {path, reason})
        if (!part.isEmpty()) out += (out.isEmpty() ? QString() : QStringLiteral("\n")) + part;
    return out;
}

QString FileError_Message(const QString& lead, const QString& path, const QString& systemText)
{
    return File_Message(lead, path, FileError_Reason(systemText, path));
}
