// Test helper: the path of a file under tests/data (QX_TEST_DATA when the
// test runs under ctest, else the source tree's folder).
#pragma once

#include <QString>

inline QString TestData(const QString& relative)
{
    QString dir = qEnvironmentVariable("QX_TEST_DATA");
    if (dir.isEmpty()) dir = QStringLiteral(QX_TEST_DATA_DIR);
    return dir + u'/' + relative;
}
