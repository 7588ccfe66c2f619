// The spreadsheet application behind the template exports and the league
// import: workbooks opened or added, their sheets copied, named and removed,
// cells read and written, and a workbook saved as a BIFF8 .xls. Two
// implementations: the in-memory fake of the tests (FakeSpreadsheet.h) and
// LibreOffice headless (LibreOfficeSheet.h).
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

// A cell that holds a value, with its value as text.
struct SheetCell {
    int Row = 0;      // from 1
    int Column = 0;   // from 1
    QString Text;
};

class SpreadsheetApp {
public:
    virtual ~SpreadsheetApp() = default;
    // A hidden instance of the application; false (with the reason) when it
    // cannot be started.
    virtual bool Start(QString* error = nullptr) = 0;
    // Workbooks.Open: the workbook's number (from 1), or 0 with the reason.
    virtual int OpenBook(const QString& path, QString* error = nullptr) = 0;
    // Workbooks.Add: a new workbook with the application's default sheets.
    virtual int AddBook() = 0;
    // Worksheets.Count; 0 for no such workbook.
    virtual int SheetCount(int book) const = 0;
    // Worksheet(index).Name, index from 1; "" for no such sheet.
    virtual QString SheetName(int book, int sheet) const = 0;
    virtual bool SetSheetName(int book, int sheet, const QString& name) = 0;
    // Worksheet.Copy Before: the sheet of one workbook copied in front of
    // sheet `before` of another; the copy then stands at that position.
    virtual bool CopySheet(int fromBook, int fromSheet, int toBook, int before) = 0;
    virtual bool DeleteSheet(int book, int sheet) = 0;
    // The cells of a sheet that hold a value, in rows and, within a row, in
    // columns ascending (what Find and Value read).
    virtual std::vector<SheetCell> Cells(int book, int sheet) const = 0;
    // Cells(row, column) := a text (kept as text) or a number.
    virtual bool SetCellText(int book, int sheet, int row, int column, const QString& text) = 0;
    virtual bool SetCellNumber(int book, int sheet, int row, int column, double value) = 0;
    // HorizontalAlignment := left.
    virtual bool SetLeftAligned(int book, int sheet, int row, int column) = 0;
    // A thin dashed top border over row `row`, columns c1..c2.
    virtual bool SetTopBorderDashed(int book, int sheet, int row, int c1, int c2) = 0;
    // SaveAs: the workbook written as BIFF8 (.xls) at `path`, replacing a file
    // of that name; false with the reason, the old file then untouched.
    virtual bool SaveAs(int book, const QString& path, QString* error = nullptr) = 0;
    // Quit: ends the instance; safe when none runs.
    virtual void Quit() = 0;
    // After a failed call: why the application itself failed (it ended, it
    // stopped answering, the user stopped it) as a message for the user;
    // "" when the failure was the workbook's. Cancelled: the user stopped it.
    virtual QString Failure() const { return QString(); }
    virtual bool Cancelled() const { return false; }
};

// Makes the application the exports use: LibreOffice unless a test set
// another maker.
using SpreadsheetMaker = std::function<std::unique_ptr<SpreadsheetApp>()>;
std::unique_ptr<SpreadsheetApp> Spreadsheet_Make();
void Spreadsheet_SetMaker(SpreadsheetMaker maker);   // empty: LibreOffice again

// "B12" → row 12, column 2 (letters A–Z in either case, then digits);
// false for anything else or beyond 1048576 rows / 16384 columns.
bool CellRef_Parse(const QString& ref, int& row, int& column);
