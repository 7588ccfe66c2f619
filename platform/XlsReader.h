// Excel workbooks (.xls, BIFF) read through freexl: the sheet names and a
// sheet's cells as texts (numbers through the run-time rules, an empty cell
// as null). Shared by the roster import and the league import.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class XlsWorkbook {
public:
    XlsWorkbook() = default;
    ~XlsWorkbook();
    XlsWorkbook(const XlsWorkbook&) = delete;
    XlsWorkbook& operator=(const XlsWorkbook&) = delete;

    // False when this build has no workbook reader.
    static bool Available();
    // Opens the workbook; false with a description when it is no workbook
    // the reader can open (outOfMemory set when memory ran out on the way).
    bool Open(const QString& path, QString* error = nullptr, bool* outOfMemory = nullptr);
    void Close();
    // The sheet names in the workbook's order.
    QStringList SheetNames() const { return sheets_; }
    // Selects sheet index (from 0); its size in rows and columns.
    bool Select(int index, unsigned& rows, unsigned& cols);
    // The text of a cell of the selected sheet: integers as "1", other
    // numbers as the run time writes a double ("2.5"), texts as written;
    // nullopt for an empty cell.
    std::optional<QString> Cell(unsigned row, unsigned col) const;

private:
    const void* handle_ = nullptr;
    QStringList sheets_;
};
