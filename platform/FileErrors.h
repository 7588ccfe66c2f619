// File errors said in Japanese: what the system reports when a file cannot be
// read, written, made or removed becomes one sentence the user understands
// (read-only place, no space left, no permission, not found, name too long),
// beneath the caller's own first line and the path, named once. The system's
// own text is shown only as a further line when no sentence covers it.
#pragma once

#include <QString>

enum class FileErrorKind { ReadOnly, NoSpace, NoPermission, NotFound, NameTooLong, Other };

// The kind of a system error number.
FileErrorKind FileError_KindOfErrno(int error);
// The kind of the system's description of an error (QFile::errorString(),
// strerror in any locale the program runs in, Qt's own wordings); when the
// text says nothing known and path is given, the path itself is looked at
// (too long a name, a missing folder, a file system mounted read-only, a
// folder this user may not write into).
FileErrorKind FileError_KindOf(const QString& systemText, const QString& path = QString());

// The Japanese sentence of a kind ("" for Other).
QString FileError_Sentence(FileErrorKind kind);

// The reason of a failure in Japanese: the sentence of its kind, or the
// system's text itself when no sentence covers it.
QString FileError_Reason(const QString& systemText, const QString& path = QString());

// A message about a file: lead (the caller's sentence,
// "ファイルを保存できませんでした。"), the path on a line of its own, then the
// reason (empty parts left out).
QString File_Message(const QString& lead, const QString& path, const QString& reason);
// File_Message with the reason of a system error (FileError_Reason).
QString FileError_Message(const QString& lead, const QString& path, const QString& systemText);
