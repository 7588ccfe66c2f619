// The stream the reader program (quillox-reader) writes on its standard
// output and the program reads back: the sheet or table names of a workbook
// or database and the rows of the ones read, a null told from an empty text.
//
//   "QXR1"                                   head
//   'N' text                                 a sheet or table name, in order
//   'T' text u32 columns u32 n text × n      a sheet or table read: its name,
//                                            its column count, its field names
//   'R' u32 n (u8 0 | u8 1 text) × n         one row (trailing nulls left off)
//   'E'                                      the end of that sheet or table
//   'X' u8 why                               refused (ReaderRefusal)
//   'Z'                                      the end of the answer
// A text is u32 length and that many bytes of UTF-8; numbers little-endian.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

enum class ReaderRefusal : unsigned char {
    NotReadable = 1,   // the library cannot open the file
    NoTable = 2,       // no such sheet or table, or it cannot be read
    NoMemory = 3,      // the reader ran out of memory
};

using ReaderValue = std::optional<QString>;
using ReaderRow = std::vector<ReaderValue>;

// Writing (the reader program).
class ReaderWriter {
public:
    explicit ReaderWriter(QByteArray& out);
    void Name(const QString& name);
    void Table(const QString& name, unsigned columns, const QStringList& fields);
    // The row's trailing nulls are left off.
    void Row(const ReaderRow& row);
    void EndTable();
    void Refuse(ReaderRefusal why);
    void End();

private:
    void text(const QString& s);
    void u32(quint32 v);
    QByteArray& out_;
};

// One sheet or table of an answer: its rows stay encoded in the answer and
// are decoded one at a time.
struct ReaderTable {
    QString Name;
    unsigned Columns = 0;
    QStringList Fields;
    qsizetype RowCount = 0;
    qsizetype Begin = 0, End = 0;   // the rows' bytes in ReaderAnswer::Bytes
};

// A whole answer, checked through before it is used.
struct ReaderAnswer {
    QByteArray Bytes;
    QStringList Names;
    std::vector<ReaderTable> Tables;
    std::optional<ReaderRefusal> Refused;

    const ReaderTable* Find(const QString& name) const;
};

// Checks and indexes an answer; false when the bytes are not one whole,
// well-formed answer (a reader that ended half-way).
bool ReaderAnswer_Parse(QByteArray bytes, ReaderAnswer& answer);

// Reads the rows of a table of a parsed answer forward; each row is padded
// with nulls to the table's column count.
class ReaderRows {
public:
    ReaderRows() = default;
    ReaderRows(const ReaderAnswer& answer, const ReaderTable& table);
    bool Next(ReaderRow& row);

private:
    const char* p_ = nullptr;
    const char* end_ = nullptr;
    unsigned columns_ = 0;
};
