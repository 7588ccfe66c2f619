// The card and list templates that ship beside the program, found through
// the settings' default paths and run end to end through LibreOffice
// (skipped, with the reason, when it cannot be used): a 16-entry bracket
// gives one card sheet per match and one list row per match, read back
// with the program's own workbook reader.
#include "excel/CardExport.h"
#include "excel/ListExport.h"

#include "../schedule/ScheduleFixture.h"
#include "app/IniSettings.h"
#include "platform/IniFile.h"
#include "platform/LibreOfficeSheet.h"
#include "platform/XlsReader.h"
#include "support/ScriptedUi.h"

#include <QTemporaryDir>
#include <map>

namespace {

// Where each text of the first sheet stands (row, column from 0).
std::map<QString, std::pair<unsigned, unsigned>> textsOf(XlsWorkbook& book, int sheet)
{
    std::map<QString, std::pair<unsigned, unsigned>> at;
    unsigned rows = 0, cols = 0;
    if (!book.Select(sheet, rows, cols)) return at;
    for (unsigned r = 0; r < rows; ++r)
        for (unsigned c = 0; c < cols; ++c)
            if (const auto v = book.Cell(r, c)) at.emplace(*v, std::pair{r, c});
    return at;
}

class ShippedTemplates : public ScheduleTest {
protected:
    QTemporaryDir dir;
    int f = 0;

    void SetUp() override
    {
        if (!XlsWorkbook::Available()) GTEST_SKIP() << "built without freexl (libfreexl-dev)";
        const QString missing = LibreOfficeSheet::Missing();
        if (!missing.isEmpty()) GTEST_SKIP() << "LibreOffice not usable: " << missing.toStdString();
        ScheduleTest::SetUp();
        // The template paths as a first start without a settings file sets
        // them: the program's folder, here the build folder.
        Document fresh;
        Ini_Load(fresh, IniFile(dir.filePath(QStringLiteral("none.ini"))), QStringLiteral(QX_PROGRAM_BUILD_DIR));
        d.Sv.TaisenPath = fresh.Sv.TaisenPath;
        d.Sv.Taisen2Path = fresh.Sv.Taisen2Path;
        d.Sv.Range = QStringLiteral("A1:Z200");
        d.Sv.Range2 = QStringLiteral("A3:K3");
        d.Sv.FilePath[1] = dir.filePath(QStringLiteral("大会.tmt"));
        f = frame(16, 5);
    }
    QString output(const QString& name) const
    {
        return dir.filePath(QDate(2025, 3, 1).toString(QStringLiteral("yyMMdd")) + u'/' + name);
    }
    // The texts of the shipped template's first sheet; the window's path box
    // must name it.
    std::map<QString, std::pair<unsigned, unsigned>> shipped(const char* file, const QString& txtPath)
    {
        const QString path = QStringLiteral(QX_PROGRAM_BUILD_DIR "/") + QString::fromUtf8(file);
        EXPECT_EQ(txtPath, path);
        XlsWorkbook t;
        if (!t.Open(path)) ADD_FAILURE() << "not placed by the build: " << path.toStdString();
        return textsOf(t, 0);
    }
    QString nameOf(int row) const
    {
        const int k = d.NameIndex.Get(f, row, int(ColNN));
        return k > 0 ? d.NameItem[size_t(k)].Text : QString();
    }
};

TEST_F(ShippedTemplates, CardsOneSheetPerMatch)
{
    ScriptedUi ui;
    FormHState s;
    ASSERT_TRUE(FormH_Load(d, s));
    auto at = shipped("Judge.xls", s.TxtPath);
    ASSERT_TRUE(at.count(QStringLiteral("回戦_1")) && at.count(QStringLiteral("チーム名1_1"))
        && at.count(QStringLiteral("チーム名2_1")));
    const auto round = at[QStringLiteral("回戦_1")], side1 = at[QStringLiteral("チーム名1_1")],
               side2 = at[QStringLiteral("チーム名2_1")];

    TemplateRun run;
    QString status;
    run.Status = [&](const QString& t) { status += u'|' + t; };
    FormH_CmdOpen_Click(d, s, run, QDate(2025, 3, 1));
    // A LibreOffice that ends by itself half-way (seen now and then on a
    // loaded machine while it copies the fifteen sheets) is told as such;
    // the export is then run once more, as the user would.
    if (status.endsWith(LibreOfficeSheet::DiedMessage)) FormH_CmdOpen_Click(d, s, run, QDate(2025, 3, 1));
    XlsWorkbook out;
    ASSERT_TRUE(out.Open(output(QStringLiteral("大会対戦表.xls")))) << status.toStdString();
    const QStringList sheets = out.SheetNames();
    ASSERT_EQ(sheets.size(), 15);   // 8 + 4 + 2 + 1 matches
    QStringList rounds;
    for (int k = 0; k < 15; ++k) {
        EXPECT_EQ(sheets[k], QStringLiteral("枠%1～%1_%2").arg(f).arg(k + 1));
        unsigned rows = 0, cols = 0;
        ASSERT_TRUE(out.Select(k, rows, cols));
        rounds << out.Cell(round.first, round.second).value_or(QString());
        const QString a = out.Cell(side1.first, side1.second).value_or(QString());
        const QString b = out.Cell(side2.first, side2.second).value_or(QString());
        if (k < 8) {   // round 1: rows 2k+1 and 2k+2
            EXPECT_EQ(a, nameOf(2 * k + 1)) << k;
            EXPECT_EQ(b, nameOf(2 * k + 2)) << k;
        } else {   // later rounds are not decided yet
            EXPECT_EQ(a, QString()) << k;
            EXPECT_EQ(b, QString()) << k;
        }
        // No placeholder is left on a card.
        for (const auto& [text, pos] : textsOf(out, k))
            for (const QString& p : Placeholders_Cards())
                if (!p.isEmpty()) EXPECT_FALSE(text.contains(p + u'_')) << text.toStdString();
    }
    EXPECT_EQ(rounds.count(QStringLiteral("1回戦")), 8);
    EXPECT_EQ(rounds.count(QStringLiteral("2回戦")), 4);
    EXPECT_EQ(rounds.count(QStringLiteral("3回戦")), 2);
    EXPECT_EQ(rounds.last(), QStringLiteral("4回戦"));
}

TEST_F(ShippedTemplates, ListOneRowPerMatch)
{
    ScriptedUi ui;
    Form12State s;
    ASSERT_TRUE(Form12_Load(d, s));
    EXPECT_EQ(s.TxtRange, QStringLiteral("A3:K3"));
    auto at = shipped("VSList.xls", s.TxtPath);
    for (const QString& p : Placeholders_List())   // every placeholder on the template row
        if (!p.isEmpty()) EXPECT_EQ(at[p].first, 2u) << p.toStdString();
    const unsigned no = at[QStringLiteral("NO_1")].second, round = at[QStringLiteral("回戦_1")].second,
                   name1 = at[QStringLiteral("チーム名1_1")].second, name2 = at[QStringLiteral("チーム名2_1")].second;

    TemplateRun run;
    QString status;
    run.Status = [&](const QString& t) { status += u'|' + t; };
    Form12_CmdOK_Click(d, s, run, QDate(2025, 3, 1));
    XlsWorkbook out;
    ASSERT_TRUE(out.Open(output(QStringLiteral("大会対戦一覧.xls")))) << status.toStdString();
    ASSERT_EQ(out.SheetNames(), QStringList{QStringLiteral("枠%1").arg(f)});
    unsigned rows = 0, cols = 0;
    ASSERT_TRUE(out.Select(0, rows, cols));
    ASSERT_GE(rows, 17u);   // title, headings, 15 matches
    EXPECT_EQ(out.Cell(17, no).value_or(QString()), QString());
    for (unsigned r = 2; r < 17; ++r) {
        const int k = int(r) - 2;   // 0-based match
        EXPECT_EQ(out.Cell(r, no).value_or(QString()), QString::number(k + 1));
        const int rnd = k < 8 ? 1 : k < 12 ? 2 : k < 14 ? 3 : 4;
        EXPECT_EQ(out.Cell(r, round).value_or(QString()), QStringLiteral("%1回戦").arg(rnd));
        if (rnd == 1) {
            EXPECT_EQ(out.Cell(r, name1).value_or(QString()), nameOf(2 * k + 1));
            EXPECT_EQ(out.Cell(r, name2).value_or(QString()), nameOf(2 * k + 2));
        }
    }
    EXPECT_EQ(out.Cell(0, 0).value_or(QString()), QStringLiteral("対　戦　一　覧"));   // the title kept
}

}   // namespace
