// Start-up of the main window without widgets: settings read and repaired,
// the fresh document, the registry marks and the hint.
#include "app/StartUp.h"
#include "model/Document.h"
#include "platform/FakePrinters.h"
#include "platform/IniFile.h"

#include <QSettings>
#include <QTemporaryDir>
#include <optional>
#include <gtest/gtest.h>

namespace {

// Keeps the settings file and an INI-format QSettings used as the registry together in one
// temporary folder, so each start-up reads and writes only there.
struct StartFixture {
    QTemporaryDir dir;
    QSettings registry{dir.filePath("reg.ini"), QSettings::IniFormat};
    StartUpEnv env;
    Document d;
    Form1State s;

    StartFixture()
    {
        // Init.ini is not created until ini() writes a key, so a fixture that never calls ini()
        // starts without a settings file.
        env.IniPath = dir.filePath("Init.ini");
        env.ProgramFolder = dir.path();
        env.Registry = &registry;
    }
    // Each call opens the file again, writes one key and saves it, so successive calls add up.
    void ini(const QString& section, const QString& key, const QString& value)
    {
        IniFile f(env.IniPath);
        f.WriteString(section, key, value);
        f.Save();
    }
};

}   // namespace

TEST(StartUp, WithoutASettingsFileGivesTheFreshDocument)
{
    StartFixture t;
    Form_Load(t.d, t.s, t.env);
    const Document& d = t.d;
    EXPECT_EQ(t.s.Caption, "クイロクス");
    EXPECT_TRUE(t.s.Enabled);
    // 11904 × 16836 is A4 portrait: 11904 / 1440 × 25.4 ≈ 210 mm, which matches the status text
    // checked below.
    EXPECT_EQ(d.PageSetup.PaperWidth, 11904);
    EXPECT_EQ(d.PageSetup.PaperHeight, 16836);
    EXPECT_EQ(d.PageSetup.PaperCode, 9);
    EXPECT_EQ(d.PageSetup.Orientation, 1);
    EXPECT_EQ(d.PageSetup.FileVersion, 510);
    for (Single m : d.PageSetup.Margins) EXPECT_EQ(m, 15);
    EXPECT_EQ(d.Counts.PageCount, 1);
    EXPECT_EQ(d.Counts.Zoom, 100);
    EXPECT_EQ(d.Counts.FontCount, 20);
    EXPECT_EQ(d.Counts.KTKakko, 0);
    EXPECT_EQ(d.Counts.KTSheed, -1);
    EXPECT_EQ(d.CurPage, 1);
    EXPECT_EQ(d.Counts.WakuCount, 1);
    EXPECT_EQ(d.CurWaku, 1);
    EXPECT_EQ(d.Waku[1].Page, 1);
    EXPECT_EQ(d.Waku[1].Type, "2");
    EXPECT_TRUE(t.s.Cmd基本.Enabled);
    EXPECT_FALSE(t.s.Cmd選手.Enabled);
    EXPECT_FALSE(t.s.編集.Enabled);
    EXPECT_EQ(d.Modified, 0);
    EXPECT_EQ(d.Sv.Tnmtype, "2");
    EXPECT_EQ((std::vector<float>{d.Sv.DName1, d.Sv.DName3, d.Sv.DTango, d.Sv.DShiai, d.Sv.DTokuten, d.Sv.DSyozoku}),
        (std::vector<float>{170, 57, 40, 57, 28, 28}));
    EXPECT_EQ(d.Sv.Range, "A1:Z200");
    EXPECT_EQ(d.Sv.Range2, "A3:K3");
    EXPECT_EQ(d.Sv.CardMode, 1);
    EXPECT_EQ(d.Sv.LeagueSpread, 1);
    EXPECT_EQ(d.Sv.markcnt, 1);
    EXPECT_EQ(d.Sv.MarkList[1], "ｷ");
    EXPECT_EQ(d.ShareSettings.ShareResults, -1);
    EXPECT_EQ(t.s.座標Text, StartHint);
    EXPECT_EQ(t.s.StatusText, "用紙 A4、210 x 297mm 縦向");
    EXPECT_EQ(t.s.CmbPageItems, QStringList{"1/1"});
    // Item 4 is zoom 100, since 100 / 25 = 4.
    EXPECT_TRUE(t.s.RateChecked[4]);
    // The default styles are interned and their indexes kept.
    EXPECT_GT(d.NormalLine.Index, 0);
    EXPECT_GT(d.NameBoxStyle.Index, 0);
}

TEST(StartUp, AnUnusablePageIsReplacedWhole)
{
    // Each pass spoils one key of an otherwise valid landscape A3 page, and the whole page falls
    // back to A4 portrait, including the 20 margin, which returns to 15.
    for (auto [key, value] : {std::pair<QString, QString>{"Orient", "3"}, {"Width", "0"}, {"Size", "0"}}) {
        StartFixture t;
        t.ini("paper", "Width", "16836");
        t.ini("paper", "Height", "11904");
        t.ini("paper", "Size", "8");
        t.ini("paper", "Orient", "2");
        t.ini("paper", "yohaku1", "20");
        t.ini("paper", key, value);
        Form_Load(t.d, t.s, t.env);
        EXPECT_EQ(t.d.PageSetup.PaperWidth, 11904) << key.toStdString();
        EXPECT_EQ(t.d.PageSetup.PaperCode, 9);
        EXPECT_EQ(t.d.PageSetup.Orientation, 1);
        EXPECT_EQ(t.d.PageSetup.Margins[0], 15);
    }
    // With every key valid, the landscape page and a fractional margin of 20.5 are kept.
    StartFixture t;
    t.ini("paper", "Width", "16836");
    t.ini("paper", "Height", "11904");
    t.ini("paper", "Size", "8");
    t.ini("paper", "Orient", "2");
    t.ini("paper", "yohaku1", "20.5");
    Form_Load(t.d, t.s, t.env);
    EXPECT_EQ(t.d.PageSetup.PaperWidth, 16836);
    EXPECT_EQ(t.d.PageSetup.Orientation, 2);
    EXPECT_EQ(t.d.PageSetup.Margins[0], 20.5f);
}

TEST(StartUp, SpacingsAndTournamentTypeAreRepaired)
{
    struct Case {
        Single in;
        Single want;
    };
    // DName1 values of 567 and above, and of 0 and below, are reset to 170.1; 566 and 566.9 show
    // that the bound is exactly 567.
    for (Case c : {Case{567, 170.1f}, {566, 566}, {0, 170.1f}, {-3, 170.1f}, {566.9f, 566.9f}}) {
        Document d;
        d.Sv.DName1 = c.in;
        Settings_Repair(d);
        EXPECT_EQ(d.Sv.DName1, c.want) << c.in;
    }
    // DTango is reset from 283.5 to 39.69, while 283 and 0.5 are kept.
    for (Case c : {Case{283.5f, 39.69f}, {283, 283}, {0.5f, 0.5f}}) {
        Document d;
        d.Sv.DTango = c.in;
        Settings_Repair(d);
        EXPECT_EQ(d.Sv.DTango, c.want) << c.in;
    }
    // Only "1", "3" and "4" survive as tournament types; anything else, the empty string included,
    // becomes "2".
    for (auto [in, want] : {std::pair<QString, QString>{"0", "2"}, {"5", "2"}, {"x", "2"}, {"", "2"}, {"1", "1"},
             {"4", "4"}, {"3", "3"}}) {
        Document d;
        d.Sv.Tnmtype = in;
        Settings_Repair(d);
        EXPECT_EQ(d.Sv.Tnmtype, want) << in.toStdString();
    }
    // The same repairs happen when the values come from the settings file; KTKakko 1 and KTSheed 0
    // come out as 0 and -1, and PagePrv -1 is kept and checks the page view item.
    StartFixture t;
    t.ini("Sv", "ΔName1", "567");
    t.ini("Sv", "ΔTango", "283");
    t.ini("Sv", "Tnmtype", "x");
    t.ini("admin", "KTKakko", "1");
    t.ini("admin", "KTSheed", "0");
    t.ini("admin", "PagePrv", "-1");
    Form_Load(t.d, t.s, t.env);
    EXPECT_EQ(t.d.Sv.DName1, 170.1f);
    EXPECT_EQ(t.d.Sv.DTango, 283);
    EXPECT_EQ(t.d.Sv.Tnmtype, "2");
    EXPECT_EQ(t.d.Counts.KTKakko, 0);
    EXPECT_EQ(t.d.Counts.KTSheed, -1);
    EXPECT_EQ(t.d.Counts.PagePrv, -1);
    EXPECT_TRUE(t.s.ページ表示.Checked);
}

TEST(StartUp, RegistryMarksAreMergedOnlyWhenTheSettingsHoldNone)
{
    {
        StartFixture t;
        t.registry.setValue("kekka/markcnt", "3");
        t.registry.setValue("kekka/mark1", "ｷ");
        t.registry.setValue("kekka/mark2", "ｷ");
        t.registry.setValue("kekka/mark3", "不");
        // The registry lists ｷ twice, so the merged list holds two distinct marks.
        RegistryMarks_Merge(t.d, &t.registry);
        EXPECT_EQ(t.d.Sv.markcnt, 2);
        EXPECT_EQ(t.d.Sv.MarkList[1], "ｷ");
        EXPECT_EQ(t.d.Sv.MarkList[2], "不");
    }
    {
        StartFixture t;
        // A negative registry count leaves no marks at all.
        t.registry.setValue("kekka/markcnt", "-1");
        RegistryMarks_Merge(t.d, &t.registry);
        EXPECT_EQ(t.d.Sv.markcnt, 0);
    }
    {
        StartFixture t;
        // A count that is not a number still leaves the single mark ｷ.
        t.registry.setValue("kekka/markcnt", "abc");
        RegistryMarks_Merge(t.d, &t.registry);
        EXPECT_EQ(t.d.Sv.markcnt, 1);
        EXPECT_EQ(t.d.Sv.MarkList[1], "ｷ");
    }
    {
        StartFixture t;
        // The settings file already holds a mark, so the registry's Z is ignored.
        t.ini("Sv", "markcnt", "1");
        t.ini("Rst", "markL1", "1");
        t.ini("Rst", "mark1", "W");
        t.registry.setValue("kekka/markcnt", "1");
        t.registry.setValue("kekka/mark1", "Z");
        Form_Load(t.d, t.s, t.env);
        EXPECT_EQ(t.d.Sv.markcnt, 1);
        EXPECT_EQ(t.d.Sv.MarkList[1], "W");
    }
}

TEST(StartUp, ToolWindowSizesGetTheirDefaultsWhenOneIsMissing)
{
    Document d;
    // A zero width makes the entry incomplete.
    d.Sv.FormGeometry[7] = {-5, 7, 0, 900};
    d.Sv.GridColWidth7[1] = 300;
    d.Sv.FormGeometry[8] = {1, 2, 6000, 8000};
    d.Sv.GridColWidth8[1] = 1000;
    // An incomplete entry gets the default width, height and column widths, and keeps its Left and
    // Top.
    ToolWindowGeometry_Defaults(d);
    EXPECT_EQ(d.Sv.FormGeometry[7].Width, 3660);
    EXPECT_EQ(d.Sv.FormGeometry[7].Height, 7665);
    EXPECT_EQ(d.Sv.FormGeometry[7].Left, -5);
    EXPECT_EQ(d.Sv.FormGeometry[7].Top, 7);
    EXPECT_EQ((std::vector<float>(d.Sv.GridColWidth7.begin() + 1, d.Sv.GridColWidth7.begin() + 7)),
        (std::vector<float>{400, 1400, 700, 400, 700, 1400}));
    // Window 8 has every value set, so its size and its columns stay as they were.
    EXPECT_EQ(d.Sv.FormGeometry[8].Width, 6000);   // complete: kept
    EXPECT_EQ(d.Sv.GridColWidth8[1], 1000);
}

// Frame 1's strike-out switch at exit is what the frames of the next start
// take, in a row of restarts over one settings file, whichever way it is set.
TEST(StartUp, TheStrikeOutSwitchOfFrameOneSurvivesEveryRestart)
{
    StartFixture t;
    // One start each: the switch frame 1 has after start-up, then the one the
    // user gives it before the exit (none: left as it is).
    struct Run {
        const char* what;
        Integer atStart;
        std::optional<Integer> set;
    };
    // The runs share one settings file, so each run's atStart is what the run before it left: -1
    // set to 0, then 0 kept, then set to -1, then -1 kept, then set to 0, then 0 again.
    const Run runs[] = {
        {"no settings file: shown", -1, 0},
        {"switched off", 0, std::nullopt},
        {"left off", 0, -1},
        {"switched on", -1, std::nullopt},
        {"left on", -1, 0},
        {"switched off again", 0, std::nullopt},
    };
    for (const Run& r : runs) {
        Document d;
        Form1State s;
        // Each run loads into a fresh Document and state but uses t.env, so the file Form_Unload
        // writes carries over to the next run.
        Form_Load(d, s, t.env);
        EXPECT_EQ(d.Waku[1].StrikeShown, r.atStart) << r.what;
        if (r.set) d.Waku[1].StrikeShown = *r.set;
        EXPECT_TRUE(Form_Unload(d, s, t.env)) << r.what;
    }
}

TEST(StartUp, TheHintNeedsTheNavigatorAndNoFile)
{
    StartFixture t;
    // With Navi set to 0, no hint is shown.
    t.ini("Sv", "Navi", "0");
    Form_Load(t.d, t.s, t.env);
    EXPECT_EQ(t.s.座標Text, "");
}

TEST(StartUp, ThePrinterIsCapturedGivenTheDocumentsPaperAndRestoredAtExit)
{
    FakePrinters printers;
    FakePrinterDef& p = printers.Add("Office");
    // The printer's own setting, paper 8 landscape, differs from the document's A4 portrait.
    p.Papers = {{9, "A4"}, {8, "A3"}};
    p.PaperSize = 8;
    p.Orientation = 2;
    SetPrinterSystem(&printers);
    {
        StartFixture t;
        Form_Load(t.d, t.s, t.env);
        EXPECT_NE(t.d.HasPrinter, 0);
        EXPECT_EQ(t.d.PageSetup.PrinterName, "Office");
        // PrinterSave keeps the printer's own paper and orientation, while the printer itself is
        // switched to the document's.
        EXPECT_EQ(t.d.PrinterSave.PaperCode, 8);
        EXPECT_EQ(t.d.PrinterSave.Orientation, 2);
        EXPECT_EQ(printers.Current()->PaperSize, 9);   // the document's A4 portrait
        EXPECT_EQ(printers.Current()->Orientation, 1);
        EXPECT_TRUE(Form_Unload(t.d, t.s, t.env));
        // Form_Unload puts back the printer's own setting.
        EXPECT_EQ(printers.Current()->PaperSize, 8);
        EXPECT_EQ(printers.Current()->Orientation, 2);
    }
    // With no printer system set, start-up records that there is no printer.
    SetPrinterSystem(nullptr);
    StartFixture t;
    Form_Load(t.d, t.s, t.env);
    EXPECT_EQ(t.d.HasPrinter, 0);
}
