// One real round trip through LibreOffice headless (skipped, with the reason,
// when it is not installed): a template made here, opened, its sheet copied
// twice into a new workbook, cells written and formatted, saved as .xls and
// read back.
#include "platform/LibreOfficeSheet.h"
#include "platform/XlsReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString valueAt(const std::vector<SheetCell>& cells, int row, int col)
{
    for (const SheetCell& c : cells)
        if (c.Row == row && c.Column == col) return c.Text;
    return QString();
}

TEST(LibreOffice, TemplateCopiedFilledAndSavedAsXls)
{
    const QString missing = LibreOfficeSheet::Missing();
    if (!missing.isEmpty()) GTEST_SKIP() << "LibreOffice not usable: " << missing.toStdString();

    QTemporaryDir dir;
    const QString tmpl = dir.path() + QStringLiteral("/Judge.xls");
    const QString out = dir.path() + QStringLiteral("/out 対戦表.xls");
    QFile old(out);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old file");
    old.close();

    LibreOfficeSheet lo;
    QString error;
    ASSERT_TRUE(lo.Start(&error)) << error.toStdString();
    // The template.
    const int made = lo.AddBook();
    ASSERT_TRUE(lo.SetSheetName(made, 1, QStringLiteral("原本")));
    lo.SetCellText(made, 1, 1, 1, QStringLiteral("対戦票"));
    lo.SetCellText(made, 1, 2, 2, QStringLiteral("試合番号"));
    lo.SetCellText(made, 1, 3, 2, QStringLiteral("No1 (記入)"));
    lo.SetCellNumber(made, 1, 4, 3, 12);
    ASSERT_TRUE(lo.SaveAs(made, tmpl, &error)) << error.toStdString();

    // Opened and scanned.
    const int book = lo.OpenBook(tmpl, &error);
    ASSERT_NE(book, 0) << error.toStdString();
    ASSERT_EQ(lo.SheetCount(book), 1);
    const std::vector<SheetCell> cells = lo.Cells(book, 1);
    EXPECT_EQ(valueAt(cells, 2, 2), QStringLiteral("試合番号"));
    EXPECT_EQ(valueAt(cells, 4, 3), QStringLiteral("12"));

    // Copied twice, written, formatted, the default sheet removed.
    const int outBook = lo.AddBook();
    ASSERT_TRUE(lo.CopySheet(book, 1, outBook, 1));
    ASSERT_TRUE(lo.SetSheetName(outBook, 1, QStringLiteral("枠1～1_1")));
    ASSERT_TRUE(lo.CopySheet(book, 1, outBook, 2));
    ASSERT_TRUE(lo.SetSheetName(outBook, 2, QStringLiteral("枠1～1_2")));
    lo.SetCellText(outBook, 1, 2, 2, QStringLiteral("A1"));
    lo.SetCellText(outBook, 1, 3, 2, QStringLiteral("007"));
    lo.SetCellText(outBook, 2, 2, 2, QStringLiteral("A2"));
    // Names that a spreadsheet would take for formulas land as texts.
    const QStringList formulaLike = {"=1+1", "+81", "-3", "@SUM(A1)"};
    for (int i = 0; i < formulaLike.size(); ++i) lo.SetCellText(outBook, 1, 10 + i, 1, formulaLike[i]);
    lo.SetCellNumber(outBook, 2, 5, 1, 3);
    lo.SetLeftAligned(outBook, 2, 5, 1);
    lo.SetTopBorderDashed(outBook, 2, 6, 1, 4);
    ASSERT_EQ(lo.SheetCount(outBook), 3);
    ASSERT_TRUE(lo.DeleteSheet(outBook, 3));
    ASSERT_TRUE(lo.SaveAs(outBook, out, &error)) << error.toStdString();

    // Read back in the same instance.
    const int back = lo.OpenBook(out, &error);
    ASSERT_NE(back, 0) << error.toStdString();
    ASSERT_EQ(lo.SheetCount(back), 2);
    EXPECT_EQ(lo.SheetName(back, 1), QStringLiteral("枠1～1_1"));
    EXPECT_EQ(lo.SheetName(back, 2), QStringLiteral("枠1～1_2"));
    const std::vector<SheetCell> s1 = lo.Cells(back, 1), s2 = lo.Cells(back, 2);
    EXPECT_EQ(valueAt(s1, 1, 1), QStringLiteral("対戦票"));
    EXPECT_EQ(valueAt(s1, 2, 2), QStringLiteral("A1"));
    EXPECT_EQ(valueAt(s1, 3, 2), QStringLiteral("007"));
    EXPECT_EQ(valueAt(s1, 4, 3), QStringLiteral("12"));
    EXPECT_EQ(valueAt(s2, 2, 2), QStringLiteral("A2"));
    EXPECT_EQ(valueAt(s2, 3, 2), QStringLiteral("No1 (記入)"));
    EXPECT_EQ(valueAt(s2, 5, 1), QStringLiteral("3"));
    for (int i = 0; i < formulaLike.size(); ++i) EXPECT_EQ(valueAt(s1, 10 + i, 1), formulaLike[i]);
    // Nothing of LibreOffice's own (lock or temporary files) beside the output.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
        (QStringList{QStringLiteral("Judge.xls"), QStringLiteral("out 対戦表.xls")}));

    // The saved workbook is a real .xls: the program's own workbook reader
    // (freexl) finds its sheets and texts too.
    if (XlsWorkbook::Available()) {
        XlsWorkbook book;
        ASSERT_TRUE(book.Open(out, &error)) << error.toStdString();
        EXPECT_EQ(book.SheetNames(), (QStringList{QStringLiteral("枠1～1_1"), QStringLiteral("枠1～1_2")}));
        unsigned rows = 0, cols = 0;
        ASSERT_TRUE(book.Select(0, rows, cols));
        EXPECT_EQ(book.Cell(0, 0).value_or(QString()), QStringLiteral("対戦票"));
        EXPECT_EQ(book.Cell(1, 1).value_or(QString()), QStringLiteral("A1"));
        EXPECT_EQ(book.Cell(2, 1).value_or(QString()), QStringLiteral("007"));
        ASSERT_TRUE(book.Select(1, rows, cols));
        EXPECT_EQ(book.Cell(2, 1).value_or(QString()), QStringLiteral("No1 (記入)"));
    }

    // A save that cannot take its place keeps what stands there and says why.
    const QString blocked = dir.path() + QStringLiteral("/x.xls");
    ASSERT_TRUE(QDir().mkpath(blocked + QStringLiteral("/keep")));
    EXPECT_FALSE(lo.SaveAs(outBook, blocked, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo(blocked + QStringLiteral("/keep")).isDir());
    lo.Quit();
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral(".*quillox*")}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST(LibreOffice, MissingProgramIsReported)
{
    qputenv("QX_SOFFICE", "/nonexistent/soffice");
    LibreOfficeSheet lo;
    QString error;
    EXPECT_FALSE(lo.Start(&error));
    EXPECT_FALSE(error.isEmpty());
    qunsetenv("QX_SOFFICE");
}

}   // namespace
