// Files of the word-file tests: the separator of a word and its list, and
// files read and written as bytes.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

namespace wordfile_test {

inline const QChar Sep(1);

inline QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeBytes(const QString& path, const QByteArray& b)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

}   // namespace wordfile_test
