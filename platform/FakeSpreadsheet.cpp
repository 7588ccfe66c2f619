/*
 * Simulates a spreadsheet application in memory for tests. Start opens a session and empties
 * Books. OpenBook copies a workbook from Files and AddBook makes a new one; both return a 1-based
 * book number. Every sheet and cell call goes through Sheet, which turns the 1-based book and
 * sheet numbers into a pointer or null. Cells live in a map keyed by (row, column), SaveAs copies
 * a whole book into Saved under its path, and Quit ends the session and drops every open book.
 */
#include "platform/FakeSpreadsheet.h"

QString FakeSheet::Value(int row, int col) const
{
    // Uses find rather than operator[], so reading never creates a cell; a cell never written
    // reads as an empty string.
    auto it = Cells.find({row, col});
    return it == Cells.end() ? QString() : it->second.Text;
}

FakeSheet* FakeSpreadsheet::Sheet(int book, int sheet)
{
    if (book < 1 || book > int(Books.size())) return nullptr;
    auto& s = Books[size_t(book - 1)].Sheets;
    if (sheet < 1 || sheet > int(s.size())) return nullptr;
    return &s[size_t(sheet - 1)];
}

const FakeSheet* FakeSpreadsheet::Sheet(int book, int sheet) const
{
    // Shares the lookup by casting away const; the non-const overload changes nothing.
    return const_cast<FakeSpreadsheet*>(this)->Sheet(book, sheet);
}

bool FakeSpreadsheet::Start(QString* error)
{
    if (FailStart) {
        if (error) *error = QStringLiteral("not installed");
        return false;
    }
    ++Started;
    Running = true;
    // Starting again discards any open books, so book numbers begin again at 1.
    Books.clear();
    return true;
}

int FakeSpreadsheet::OpenBook(const QString& path, QString* error)
{
    auto it = Files.find(path);
    // Opening needs a running session. The book is copied out of Files, so later edits never reach
    // the stored entry.
    if (!Running || it == Files.end()) {
        if (error) *error = QStringLiteral("cannot open");
        return 0;
    }
    Books.push_back(it->second);
    return int(Books.size());
}

int FakeSpreadsheet::AddBook()
{
    FakeBook b;
    for (const char* n : {"Sheet1", "Sheet2", "Sheet3"}) b.Sheets.push_back(FakeSheet{QString::fromLatin1(n), {}});
    Books.push_back(b);
    return int(Books.size());
}

int FakeSpreadsheet::SheetCount(int book) const
{
    return book >= 1 && book <= int(Books.size()) ? int(Books[size_t(book - 1)].Sheets.size()) : 0;
}

QString FakeSpreadsheet::SheetName(int book, int sheet) const
{
    const FakeSheet* s = Sheet(book, sheet);
    return s ? s->Name : QString();
}

bool FakeSpreadsheet::SetSheetName(int book, int sheet, const QString& name)
{
    FakeSheet* s = Sheet(book, sheet);
    if (!s || name.isEmpty()) return false;
    for (const FakeSheet& o : Books[size_t(book - 1)].Sheets)
        if (&o != s && o.Name.compare(name, Qt::CaseInsensitive) == 0) return false;
    s->Name = name;
    return true;
}

bool FakeSpreadsheet::CopySheet(int fromBook, int fromSheet, int toBook, int before)
{
    const FakeSheet* src = Sheet(fromBook, fromSheet);
    if (!src || toBook < 1 || toBook > int(Books.size())) return false;
    auto& dst = Books[size_t(toBook - 1)].Sheets;
    // before runs from 1 to one past the last sheet; the largest value appends the copy.
    if (before < 1 || before > int(dst.size()) + 1) return false;
    FakeSheet copy = *src;
    int n = 2;
    auto taken = [&](const QString& name) {
        for (const FakeSheet& o : dst)
            if (o.Name == name) return true;
        return false;
    };
    while (taken(copy.Name)) copy.Name = QStringLiteral("%1 (%2)").arg(src->Name).arg(n++);
    dst.insert(dst.begin() + (before - 1), copy);
    return true;
}

bool FakeSpreadsheet::DeleteSheet(int book, int sheet)
{
    // The last remaining sheet of a book cannot be deleted.
    if (!Sheet(book, sheet) || SheetCount(book) < 2) return false;
    auto& s = Books[size_t(book - 1)].Sheets;
    s.erase(s.begin() + (sheet - 1));
    return true;
}

std::vector<SheetCell> FakeSpreadsheet::Cells(int book, int sheet) const
{
    std::vector<SheetCell> out;
    if (const FakeSheet* s = Sheet(book, sheet))
        for (const auto& [key, c] : s->Cells)
            if (!c.Text.isEmpty()) out.push_back(SheetCell{key.first, key.second, c.Text});
    return out;
}

bool FakeSpreadsheet::SetCellText(int book, int sheet, int row, int column, const QString& text)
{
    FakeSheet* s = Sheet(book, sheet);
    if (!s || row < 1 || column < 1) return false;
    // operator[] creates the cell when it is missing and keeps any alignment or border flags
    // already set.
    FakeCell& c = s->Cells[{row, column}];
    c.Text = text;
    c.Number = false;
    return true;
}

bool FakeSpreadsheet::SetCellNumber(int book, int sheet, int row, int column, double value)
{
    FakeSheet* s = Sheet(book, sheet);
    if (!s || row < 1 || column < 1) return false;
    FakeCell& c = s->Cells[{row, column}];
    // The number is stored as the text QString::number gives; for example, 3.0 becomes "3".
    c.Text = QString::number(value);
    c.Number = true;
    return true;
}

bool FakeSpreadsheet::SetLeftAligned(int book, int sheet, int row, int column)
{
    FakeSheet* s = Sheet(book, sheet);
    if (!s || row < 1 || column < 1) return false;
    s->Cells[{row, column}].LeftAligned = true;
    return true;
}

bool FakeSpreadsheet::SetTopBorderDashed(int book, int sheet, int row, int c1, int c2)
{
    FakeSheet* s = Sheet(book, sheet);
    if (!s || row < 1 || c1 < 1 || c2 < c1) return false;
    // Marks every column from c1 to c2 inclusive, creating cells as needed.
    for (int c = c1; c <= c2; ++c) s->Cells[{row, c}].TopDashed = true;
    return true;
}

bool FakeSpreadsheet::SaveAs(int book, const QString& path, QString* error)
{
    // A flagged failure and a bad book number report the same error text.
    if (FailSave || book < 1 || book > int(Books.size())) {
        if (error) *error = QStringLiteral("disk full");
        return false;
    }
    Saved[path] = Books[size_t(book - 1)];
    return true;
}

void FakeSpreadsheet::Quit()
{
    // Quits counts only calls that end a running session.
    if (Running) ++Quits;
    Running = false;
    Books.clear();
}

FakeBook FakeBook_Make(const QString& sheetName, const std::vector<std::pair<QString, QString>>& cells)
{
    FakeBook b;
    FakeSheet s{sheetName, {}};
    for (const auto& [ref, text] : cells) {
        int r = 0, c = 0;
        // A reference that CellRef_Parse refuses is skipped without notice.
        if (CellRef_Parse(ref, r, c)) s.Cells[{r, c}].Text = text;
    }
    b.Sheets.push_back(s);
    return b;
}
