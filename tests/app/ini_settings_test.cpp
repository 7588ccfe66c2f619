// Reading and writing the settings file: defaults without a file, the
// sections and keys the writer produces, round trips and the frame-1 rule.
#include "app/IniSettings.h"
#include "model/DocDefaults.h"
#include "model/Document.h"
#include "platform/IniFile.h"
#include "support/TestData.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Each line starting with "[" is taken as a header and loses its first and last characters, so
// "[Sv]" gives "Sv"; a header line is assumed to end in "]".
QStringList sectionsOf(const IniFile& f)
{
    QStringList out;
    for (const QString& l : f.Lines())
        if (l.startsWith(u'[')) out << l.mid(1, l.size() - 2);
    return out;
}

// A document with frame 1 in the given shape.
Document docWithFrame1()
{
    // Frame 1's settings are chosen so that each one shows up under its own Sv key when saved,
    // e.g. NameGap 170.1 as ΔName1, Placement "5" as kinto 5, BestLevel 4 as Best and RightToLeft
    // as VLR.
    Document d;
    d.Counts.WakuCount = 1;
    d.Waku.resize(2);
    WakuRec& w = d.Waku[1];
    w.No = 1;
    w.Page = 1;
    w.Type = "1";
    w.Priority = "1";
    w.NameGap = 170.1f;
    w.TangoGap = 39.69f;
    w.ShiaiGap = 56.7f;
    w.TokutenGap = 28.35f;
    w.SyozokuGap = 30;
    w.Placement = "5";
    w.KikenShown = -1;
    w.StrikeShown = -1;
    w.NumbersShown = 0;
    w.SepAlign = "1";
    w.WinnerBoxHidden = "1";
    w.NameBoxHidden = "0";
    w.BestBoxHidden = "1";
    w.BestLevel = 4;
    w.RightToLeft = "1";
    w.ShowDigits = -1;
    d.LineStyles.resize(3);
    // Read back through WinLineStyle 2, this gives Victer colour 255, width 3 and kind 2; style 1
    // gives NormalLineColor -2147483640.
    d.LineStyles[2] = LineStyle{2, 2, 255, 3};
    d.LineStyles[1] = LineStyle{1, 0, -2147483640, 1};
    w.NormalLineStyle = 1;
    w.WinLineStyle = 2;
    d.BoxStyles.resize(2);
    // One box style that the name, winner and best boxes all point to, so each of the three box
    // sections is written from the same values.
    d.BoxStyles[1].BoxType = 2;
    d.BoxStyles[1].BorderColor = 123;
    d.BoxStyles[1].BorderWidth = 2;
    d.BoxStyles[1].FillStyle = 0;
    d.BoxStyles[1].FillColor = 456;
    d.BoxStyles[1].LineKind = 2;
    w.NameBoxStyle = 1;
    w.WinBoxStyle = 1;
    w.BestBoxStyle = 1;
    return d;
}

}   // namespace

TEST(IniSettings, WithoutAFileTheDefaultsHold)
{
    QTemporaryDir dir;
    IniFile f(dir.filePath("Init.ini"));
    Document d;
    // No file exists here, so every value comes from the defaults; the folder given becomes the
    // default folder of TaisenPath.
    Ini_Load(d, f, "/opt/q");
    const SvSettings& sv = d.Sv;
    EXPECT_EQ(d.PageSetup.PaperWidth, 0);
    EXPECT_EQ(d.PageSetup.PaperCode, 0);
    EXPECT_EQ(d.PageSetup.Orientation, 0);
    for (Single m : d.PageSetup.Margins) EXPECT_EQ(m, 15);
    EXPECT_EQ(d.NormalLine.Color, TemplateLineColor);
    EXPECT_EQ(d.NormalLine.Width, 1);
    EXPECT_EQ(d.VicterLine.Width, 2);
    EXPECT_EQ(d.NameBoxStyle.BorderColor, 14737632);
    EXPECT_EQ(d.NameBoxStyle.FillColor, 16777215);
    EXPECT_EQ(d.BestBoxStyle.BoxType, 1);
    EXPECT_EQ(sv.Tnmtype, "");
    EXPECT_EQ(sv.kinto, 3);
    EXPECT_EQ(sv.Navi, 1);
    EXPECT_EQ(sv.Kekka, 111);
    EXPECT_EQ(sv.dantai, "0");
    EXPECT_EQ(sv.NameBoxPrv, "1");
    EXPECT_EQ(sv.VicBoxPrv, "0");
    EXPECT_EQ(sv.BestBoxPrv, "0");
    EXPECT_EQ(sv.Auto_draw, "1");
    EXPECT_EQ(sv.kiken, -1);
    EXPECT_EQ(sv.jikesi, -1);
    EXPECT_EQ(sv.XNoPrv, -1);
    EXPECT_EQ((std::vector<float>{sv.DName1, sv.DName3, sv.DTango, sv.DShiai, sv.DTokuten, sv.DSyozoku}),
        (std::vector<float>{170, 57, 40, 57, 28, 28}));
    EXPECT_EQ((std::vector<QString>(sv.Siaijyun.begin() + 1, sv.Siaijyun.begin() + 7)),
        (std::vector<QString>{"D2", "D1", "S3", "S2", "S1", ""}));
    EXPECT_EQ(sv.Range, "");
    EXPECT_EQ(sv.kmkcnt, 6);
    EXPECT_EQ(sv.Fmcnt, 37);
    // The lists have one slot more than their counts because entries are numbered from 1: 37 forms
    // give 38 slots, 6 items give 7, and no marks leave 1.
    EXPECT_EQ(sv.FormGeometry.size(), 38u);
    EXPECT_EQ(sv.KmkStr.size(), 7u);
    EXPECT_EQ(sv.MarkList.size(), 1u);
    EXPECT_EQ(d.Counts.YohakuPrv, -1);
    EXPECT_EQ(d.Counts.PagePrv, 0);
    EXPECT_EQ(d.Counts.KTSheed, -1);
    EXPECT_EQ(sv.TaisenPath.Dir, "/opt/q");
    EXPECT_EQ(sv.TaisenPath.File, "Judge.xls");
    EXPECT_EQ(sv.Taisen2Path.File, "VSList.xls");
}

TEST(IniSettings, WritesTheSectionsInOrderAndReadsBackWhatItWrote)
{
    QTemporaryDir dir;
    QString path = dir.filePath("Init.ini");
    Document d = docWithFrame1();
    d.PageSetup.PaperWidth = 11904.5f;
    d.PageSetup.PaperHeight = 16836;
    d.PageSetup.PaperCode = 9;
    d.PageSetup.Orientation = 2;
    d.PageSetup.Margins = {10, 11, 7.5f, 13};
    SvSettings& sv = d.Sv;
    sv.markcnt = 2;
    sv.MarkList = {"", "ｷ", "不戦"};
    sv.wdcnt = 1;
    sv.WordList = {WordRec{}, WordRec{3, "決勝"}};
    sv.NextFlg = 1;
    // Line feeds in an item's text are stored as "#", so "A\nB" is written as "A#B".
    sv.KmkStr = {"", "A\nB", "#x", "", "", "", ""};
    sv.GridColWidth7[1] = 1234.56f;
    // Only the width of a saved window position is checked to come back; its left edge reads back
    // as 0.
    sv.FormGeometry[22] = {5, 6, 700, 800};
    sv.Range = "A1:Z200";
    sv.Siaijyun[1] = "団体1";
    sv.Navi = 0;
    sv.TaisenPath = {"/t", "J.xls"};
    sv.Taisen2Path = {"/u", "V.xls"};
    d.Counts.PagePrv = -1;
    d.Counts.KTKakko = -1;
    {
        IniFile f(path);
        Ini_Save(d, f);
        ASSERT_TRUE(f.Save());
    }
    // A new IniFile reads what the first one saved, so the checks below see only the file on disk.
    IniFile f(path);
    EXPECT_EQ(sectionsOf(f),
        (QStringList{"paper", "Normal", "Victer", "NameBox", "VicterBox", "BestBox", "Form7", "Form8", "Sv", "admin",
            "Ip", "Form", "Rst", "Wd", "TAISEN", "TAISEN2"}));
    // ShowDigits -1 is written as "01111" and read back as the number 1111, since the leading zero
    // is lost.
    EXPECT_EQ(f.GetString("Sv", "Kekka", ""), "01111");
    EXPECT_EQ(f.GetString("Sv", "ΔName1", ""), "170.1");
    EXPECT_FALSE(f.HasKey("Sv", "ΔName3"));   // frame 1 is of type "1"
    EXPECT_EQ(f.GetString("Normal", "NormalLineColor", ""), "-2147483640");
    EXPECT_EQ(f.GetString("Ip", "kmkstr1", ""), "A#B");
    EXPECT_EQ(f.GetString("Ip", "kmkstr2", ""), "#x");
    // With NextFlg 1 each item's length is kept too: "#x" is 2 characters.
    EXPECT_EQ(f.GetString("Ip", "kmkstrL2", ""), "2");

    Document e;
    Ini_Load(e, f, "/opt/q");
    EXPECT_EQ(e.PageSetup.PaperWidth, 11904.5f);
    EXPECT_EQ(e.PageSetup.Orientation, 2);
    EXPECT_EQ(e.PageSetup.Margins[2], 7.5f);
    EXPECT_EQ(e.NormalLine.Color, -2147483640);
    EXPECT_EQ(e.VicterLine.Color, 255);
    EXPECT_EQ(e.VicterLine.Width, 3);
    EXPECT_EQ(e.VicterLine.Kind, 2);
    EXPECT_EQ(e.NameBoxStyle.BorderColor, 123);
    EXPECT_EQ(e.BestBoxStyle.BoxType, 2);
    EXPECT_EQ(e.VicterBoxStyle.LineKind, 2);
    const SvSettings& r = e.Sv;
    EXPECT_EQ(r.Tnmtype, "1");
    EXPECT_EQ(r.Important, "1");
    EXPECT_EQ(r.DName1, 170.1f);
    // ΔName3 was not written, so its default, 57, holds.
    EXPECT_EQ(r.DName3, 57);
    EXPECT_EQ(r.DTango, 39.69f);
    EXPECT_EQ(r.DSyozoku, 30);
    EXPECT_EQ(r.kinto, 5);
    EXPECT_EQ(r.kiken, -1);
    EXPECT_EQ(r.jikesi, -1);   // strike-out shown, stored as a flag
    // NumbersShown 0 in the frame comes back as XNoPrv 0; KikenShown and StrikeShown -1 come back
    // as -1.
    EXPECT_EQ(r.XNoPrv, 0);
    EXPECT_EQ(r.center, 1);
    EXPECT_EQ(r.VicBoxPrv, "1");
    EXPECT_EQ(r.NameBoxPrv, "0");
    EXPECT_EQ(r.Best, 4);
    EXPECT_EQ(r.VLR, "1");
    EXPECT_EQ(r.Kekka, 1111);   // everything shown comes back as 1111
    EXPECT_EQ(r.Navi, 0);
    EXPECT_EQ(r.Range, "A1:Z200");
    EXPECT_EQ(r.Siaijyun[1], "団体1");
    EXPECT_EQ(r.Siaijyun[3], "");   // written empty, not the default "S3"
    EXPECT_EQ((std::vector<QString>(r.MarkList.begin(), r.MarkList.end())), (std::vector<QString>{"", "ｷ", "不戦"}));
    EXPECT_EQ(r.WordList[1].Col, 3);
    EXPECT_EQ(r.WordList[1].Txt, "決勝");
    EXPECT_EQ(r.KmkStr[1], "A\nB");
    EXPECT_EQ(r.KmkStr[2], "\nx");   // a typed "#" comes back as a line feed
    EXPECT_EQ(r.GridColWidth7[1], 1234.56f);
    EXPECT_EQ(r.FormGeometry[22].Width, 700);
    EXPECT_EQ(r.FormGeometry[22].Left, 0);
    EXPECT_EQ(e.Counts.PagePrv, -1);
    EXPECT_EQ(e.Counts.KTKakko, -1);
    EXPECT_EQ(r.TaisenPath.Dir, "/t");
    EXPECT_EQ(r.Taisen2Path.File, "V.xls");
}

TEST(IniSettings, ReadingRepairsAndKeepsAsTheFileSays)
{
    QTemporaryDir dir;
    QString path = dir.filePath("Init.ini");
    QFile raw(path);
    raw.open(QIODevice::WriteOnly);
    // Each value checks one repair. yohaku1=0 and the non-number yohaku2 both fall back to 15;
    // kmkcnt 2 gives 6; SiaijyunL3=0 empties Siaijyun3 despite its text; SiaijyunL1=1 with no
    // value cuts the default "D2" to "D"; RangeL=3 cuts "A1:Z9" to "A1:"; markcnt 1 leaves mark2
    // unread.
    raw.write("[paper]\r\nSize=99999\r\nyohaku1=0\r\nyohaku2=x\r\n"
              "[Sv]\r\nTnmtype=1\r\nkmkcnt=2\r\nSiaijyunL3=0\r\nSiaijyun3=ABC\r\nSiaijyunL1=1\r\n"
              "RangeL=3\r\nRange=A1:Z9\r\nmarkcnt=1\r\n"
              "[Rst]\r\nmarkL1=1\r\nmark1=\xb7\xb7\r\nmark2=old\r\n"
              "[TAISEN]\r\nDIRL=2000\r\nDIR=/x\r\n[TAISEN2]\r\nDIR=/longer/path\r\n");
    raw.close();
    IniFile f(path);
    Document d;
    d.PageSetup.PaperCode = 13;
    Ini_Load(d, f, "/opt/q");
    EXPECT_EQ(d.PageSetup.PaperCode, 13);   // out of the 16-bit range: kept
    EXPECT_EQ(d.PageSetup.Margins[0], 15);
    EXPECT_EQ(d.PageSetup.Margins[1], 15);
    EXPECT_EQ(d.Sv.kinto, 0);   // type "1" without kinto
    EXPECT_EQ(d.Sv.kmkcnt, 6);
    EXPECT_EQ(d.Sv.Siaijyun[3], "");
    EXPECT_EQ(d.Sv.Siaijyun[1], "D");
    EXPECT_EQ(d.Sv.Range, "A1:");
    EXPECT_EQ(d.Sv.MarkList.size(), 2u);
    // markL1=1 limits the mark to one character.
    EXPECT_EQ(d.Sv.MarkList[1], "ｷ");
    EXPECT_EQ(d.Sv.TaisenPath.Dir, "");          // length 2000 is refused
    // The program folder "/opt/q" is 6 characters long, so "/longer/path" keeps its first 6,
    // "/longe".
    EXPECT_EQ(d.Sv.Taisen2Path.Dir, "/longe");   // cut to the program folder's length
}

TEST(IniSettings, OnlyTheNameSpacingOfFrame1sKindChangesAndUnusedListEntriesStay)
{
    QTemporaryDir dir;
    QString path = dir.filePath("Init.ini");
    Document d = docWithFrame1();
    d.Sv.markcnt = 3;
    d.Sv.MarkList = {"", "a", "b", "c"};
    {
        IniFile f(path);
        // A ΔName3 already in the file stays, because a type "1" frame writes only ΔName1.
        f.WriteString("Sv", "ΔName3", "60");
        f.WriteString("Rst", "markL5", "1");
        // Entry 5 lies beyond markcnt 3, so saving leaves it untouched in the file.
        f.WriteString("Rst", "mark5", "e");
        Ini_Save(d, f);
        f.Save();
    }
    IniFile f(path);
    EXPECT_EQ(f.GetString("Sv", "ΔName3", ""), "60");
    EXPECT_EQ(f.GetString("Rst", "mark5", ""), "e");
    EXPECT_EQ(f.GetString("Ip", "kmkstrL1", ""), "0");   // NextFlg 0: assignments not kept
    Document e;
    Ini_Load(e, f, "/");
    // Three marks plus the unused slot 0.
    EXPECT_EQ(e.Sv.MarkList.size(), 4u);
    EXPECT_EQ(e.Sv.DName3, 60);
}

// A count far beyond the entries the file holds is taken only up to them, so
// a start and an exit cost nothing and write no empty entries back.
TEST(IniSettings, ListCountsStopAtTheEntriesPresent)
{
    QTemporaryDir dir;
    for (const char* name : {"ini-markcnt-32767.ini", "ini-wdcnt-32767.ini"}) {
        const QString path = dir.filePath(name);
        ASSERT_TRUE(QFile::copy(TestData(QStringLiteral("repro/") + name), path));
        // Makes the copy writable so that saving back to it can succeed.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        Document d;
        {
            IniFile f(path);
            Ini_Load(d, f, "/");
            // The count of 32767 in these files is read down to the entries actually present, none
            // here, so both counts become 0.
            EXPECT_EQ(d.Sv.markcnt, 0) << name;
            EXPECT_EQ(d.Sv.wdcnt, 0) << name;
            Ini_Save(d, f);
            ASSERT_TRUE(f.Save());
        }
        // The save writes no empty entries for the large count, which keeps the file small.
        EXPECT_LT(QFileInfo(path).size(), 4000) << name;
    }

    const QString path = dir.filePath("gaps.ini");
    {
        IniFile f(path);
        f.WriteString("Sv", "markcnt", "5");
        f.WriteString("Sv", "wdcnt", "9");
        f.WriteString("Rst", "markL1", "1");
        f.WriteString("Rst", "mark1", "a");
        // mark3 has no markL3: it still raises the count to 3, but comes back empty.
        f.WriteString("Rst", "mark3", "c");    // entry 2 missing: read as empty
        f.WriteString("Rst", "markL7", "1");   // beyond the count: not read
        f.WriteString("Wd", "TXTL2", "1");
        f.WriteString("Wd", "txt2", "w");
        ASSERT_TRUE(f.Save());
    }
    IniFile f(path);
    Document d;
    Ini_Load(d, f, "/");
    // markcnt 5 is cut to 3, the last entry present; markL7 lies beyond 5 and is never reached.
    EXPECT_EQ(d.Sv.markcnt, 3);
    EXPECT_EQ(d.Sv.MarkList, (std::vector<QString>{"", "a", "", ""}));
    // wdcnt 9 becomes 2 because TXTL2 is the last word entry in the file.
    EXPECT_EQ(d.Sv.wdcnt, 2);
    EXPECT_EQ(d.Sv.WordList[2].Txt, "w");
}

TEST(IniSettings, MarksWithQuotesOrEdgeBlanksSurviveASaveAndANewStart)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Init.ini");
    Document d;
    d.Sv.markcnt = 3;
    // Quotes and edge blanks are kept through the save and the new read.
    d.Sv.MarkList = {"", "\"A\"", " B ", "ｷ"};
    {
        IniFile f(path);
        Ini_Save(d, f);
        ASSERT_TRUE(f.Save());
    }
    IniFile f(path);
    Document e;
    Ini_Load(e, f, "/");
    EXPECT_EQ(e.Sv.MarkList, d.Sv.MarkList);

    // A file written before the quoting reads as it always did.
    IniFile old(TestData("repro/ini-quoted-and-blank-marks.ini"));
    Document o;
    Ini_Load(o, old, "/");
    // In the older file quotes are stripped and edge blanks trimmed, giving "A" and "B".
    EXPECT_EQ(o.Sv.MarkList, (std::vector<QString>{"", "A", "B"}));
}

// A number too large or too small for the shortest form without an exponent
// is written as plain decimal text, which the reader takes whole: it reads
// back as it was written and a second start writes the same text.
TEST(IniSettings, NumbersOfAnySizeSurviveASaveAndANewStart)
{
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {155014700000.f, "155014700000"},
        {12345678.f, "12345680"},
        {0.00001f, "0.00001"},
        {39.69f, "39.69"},
        {-2.5e9f, "-2500000000"},
        {std::numeric_limits<float>::infinity(), "0"},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("Init.ini");
    for (const auto& c : cases) {
        EXPECT_EQ(Ini_NumberText(c.value), QLatin1String(c.text)) << c.text;
        Document d;
        d.Sv.GridColWidth8[1] = c.value;
        {
            IniFile f(path);
            Ini_Save(d, f);
            ASSERT_TRUE(f.Save());
        }
        Document e;
        Ini_Load(e, IniFile(path), "/");
        // The value that was read back must give the same text, so a second save leaves the file
        // as it was.
        EXPECT_EQ(Ini_NumberText(e.Sv.GridColWidth8[1]), QLatin1String(c.text)) << c.text;
    }
}
