#include "platform/AtomicFile.h"

#include <QSaveFile>

QString File_WriteAtomic(const QString& path, const QByteArray& bytes)
{
    QSaveFile f(path);
    f.setDirectWriteFallback(false);
    if (f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit()) return QString();
    QString error = f.errorString();
    if (error.isEmpty()) error = QStringLiteral("Unknown error");
    f.cancelWriting();
    return error;
}
