// Test helper: writes small Access databases (version 4, 4 KB pages) that
// libmdb reads: page 0 with its masked header, page 1 holding the usage maps,
// the catalog MSysObjects (Id, Name, Type, Flags, LvProp) on pages 2 and 3,
// then a definition page and the data pages of each table. Texts are UCS-2LE,
// Integer and Long columns fixed, a null mask per row. No indexes, no memos.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

struct MdbColumnSpec {
    enum Kind { Long, Integer, Text };
    QString Name;
    Kind Type = Text;
};

struct MdbTableSpec {
    QString Name;
    qint32 Flags = 0;   // catalog flags: 0 a user table; 0x80000002 a system table
    std::vector<MdbColumnSpec> Columns;
    std::vector<std::vector<std::optional<QString>>> Rows;   // nullopt: null
};

QByteArray MdbWriter_Build(const std::vector<MdbTableSpec>& tables);
bool MdbWriter_Write(const QString& path, const std::vector<MdbTableSpec>& tables);
