// Access databases (.mdb, .mde) read through mdbtools' libmdb: the user
// tables (catalog flags 0: no system, hidden or linked tables), a table's
// field names and its records forward, an empty value read as null (libmdb
// does not tell them apart). Dates as yyyy/mm/dd; version-3 files of code
// page 932 are decoded as CP932.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class MdbDatabase {
public:
    MdbDatabase();
    ~MdbDatabase();
    MdbDatabase(const MdbDatabase&) = delete;
    MdbDatabase& operator=(const MdbDatabase&) = delete;

    // False when this build has no database reader.
    static bool Available();
    // Opens a database file, or one held in memory (the bytes must outlive
    // the database). False with a description when it cannot be read.
    bool Open(const QString& path, QString* error = nullptr);
    bool OpenBuffer(QByteArray& bytes, QString* error = nullptr);
    void Close();
    // The user tables in catalog order.
    QStringList Tables() const { return tables_; }
    // Starts reading the named table; its field names.
    bool Start(const QString& table, QStringList& fields);
    // The next record, a null for a null (or empty) value; false at the end.
    bool Next(std::vector<std::optional<QString>>& row);

private:
    bool afterOpen(QString* error);
    void endTable();
    void* mdb_ = nullptr;
    void* table_ = nullptr;
    QStringList tables_;
    std::vector<std::vector<char>> bound_;
    std::vector<int> lens_;
};
