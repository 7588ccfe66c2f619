// Test helper: a stand-in for the reader program (a shell script named by
// QX_READER) for one scope, with a reader's answer beside it for the script
// to hand back ("$(dirname "$0")/answer").
#pragma once

#include "platform/ReaderStream.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

class FakeReaderProgram {
public:
    // The script goes into folder, as reader.sh.
    explicit FakeReaderProgram(const QString& folder) : folder_(folder) {}
    ~FakeReaderProgram() { qunsetenv("QX_READER"); }
    FakeReaderProgram(const FakeReaderProgram&) = delete;
    FakeReaderProgram& operator=(const FakeReaderProgram&) = delete;

    // The script's body after "#!/bin/sh"; $1 is the kind, $2 the file, $3 the table.
    void Script(const QByteArray& body) const
    {
        const QString path = QDir(folder_).filePath(QStringLiteral("reader.sh"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + body + "\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("QX_READER", QFile::encodeName(path));
    }
    // The answer the script finds beside it.
    void Answer(const QByteArray& bytes) const
    {
        QFile f(QDir(folder_).filePath(QStringLiteral("answer")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A reader answer listing names, without tables.
    static QByteArray Listing(const QStringList& names)
    {
        QByteArray out;
        ReaderWriter w(out);
        for (const QString& n : names) w.Name(n);
        w.End();
        return out;
    }

private:
    QString folder_;
};
