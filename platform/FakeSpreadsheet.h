// An in-memory spreadsheet application: workbooks as cell matrices, for the
// tests of the template exports. A new workbook holds "Sheet1" to "Sheet3".
#pragma once

#include "platform/Spreadsheet.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <map>
#include <utility>
#include <vector>

struct FakeCell {
    QString Text;
    bool Number = false;
    bool LeftAligned = false;
    bool TopDashed = false;
};

struct FakeSheet {
    QString Name;
    std::map<std::pair<int, int>, FakeCell> Cells;   // (row, column)
    QString Value(int row, int col) const;
};

struct FakeBook {
    std::vector<FakeSheet> Sheets;
};

class FakeSpreadsheet : public SpreadsheetApp {
public:
    // Workbooks that Open finds, by path; a path missing here fails to open.
    std::map<QString, FakeBook> Files;
    // What SaveAs wrote, by path.
    std::map<QString, FakeBook> Saved;
    bool FailStart = false;
    bool FailSave = false;
    int Started = 0;
    int Quits = 0;
    bool Running = false;
    std::vector<FakeBook> Books;   // book k at k - 1

    bool Start(QString* error) override;
    int OpenBook(const QString& path, QString* error) override;
    int AddBook() override;
    int SheetCount(int book) const override;
    QString SheetName(int book, int sheet) const override;
    bool SetSheetName(int book, int sheet, const QString& name) override;
    bool CopySheet(int fromBook, int fromSheet, int toBook, int before) override;
    bool DeleteSheet(int book, int sheet) override;
    std::vector<SheetCell> Cells(int book, int sheet) const override;
    bool SetCellText(int book, int sheet, int row, int column, const QString& text) override;
    bool SetCellNumber(int book, int sheet, int row, int column, double value) override;
    bool SetLeftAligned(int book, int sheet, int row, int column) override;
    bool SetTopBorderDashed(int book, int sheet, int row, int c1, int c2) override;
    bool SaveAs(int book, const QString& path, QString* error) override;
    void Quit() override;

    FakeSheet* Sheet(int book, int sheet);
    const FakeSheet* Sheet(int book, int sheet) const;
};

// A one-sheet workbook from (cell reference, text) pairs, such as {"C2", "試合番号"}.
FakeBook FakeBook_Make(const QString& sheetName, const std::vector<std::pair<QString, QString>>& cells);
