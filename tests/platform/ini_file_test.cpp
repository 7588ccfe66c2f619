// The settings file engine: profile-file reading rules, in-place writing and
// the code page 932 file format.
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Raw bytes are written so each test controls the line endings and the encoding.
QString writeFile(const QTemporaryDir& dir, const QByteArray& bytes)
{
    QString path = dir.filePath("Init.ini");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

}   // namespace

TEST(IniFile, ReadsValuesByTheProfileRules)
{
    QTemporaryDir dir;
    QString path = writeFile(dir,
        "[Paper]\r\n"
        "  WIDTH = 11904.5 \r\n"
        "yohaku3=\r\n"
        "yohaku4=abc\r\n"
        "Neg=-12x\r\n"
        "Quoted=\"  A1:Z200  \"\r\n"
        "Single='x'\r\n"
        "[other]\r\n"
        "Width=1\r\n");
    IniFile f(path);
    struct Case {
        const char* key;
        long long def;
        long long want;
    };
    // Names match without regard to case. "11904.5" reads as 11904, an empty value gives the
    // default, "abc" gives 0 rather than the default, "-12x" gives its leading -12, and a missing
    // key gives the default.
    for (Case c :
        {Case{"width", 0, 11904}, {"yohaku3", 15, 15}, {"yohaku4", 15, 0}, {"neg", 0, -12}, {"absent", 7, 7}}) {
        EXPECT_EQ(f.GetInt("paper", c.key, c.def), c.want) << c.key;
    }
    EXPECT_DOUBLE_EQ(f.GetNumber("PAPER", "Width", 0), 11904.5);
    EXPECT_DOUBLE_EQ(f.GetNumber("paper", "yohaku3", 15), 15);
    EXPECT_DOUBLE_EQ(f.GetNumber("paper", "yohaku4", 15), 0);
    // Paired quotes are removed and the blanks inside them kept, while the blanks around an
    // unquoted value are trimmed.
    EXPECT_EQ(f.GetString("paper", "Quoted", ""), "  A1:Z200  ");
    EXPECT_EQ(f.GetString("paper", "Single", ""), "x");
    EXPECT_EQ(f.GetString("paper", "yohaku3", "dflt"), "");   // present but empty
    EXPECT_EQ(f.GetString("paper", "none", "dflt"), "dflt");
    EXPECT_EQ(f.GetInt("other", "width", 0), 1);
}

TEST(IniFile, CutsLongTextsAtTheByteLimitWithoutSplittingACharacter)
{
    QTemporaryDir dir;
    IniFile f(dir.filePath("Init.ini"));
    f.WriteString("s", "k", QString(300, u'a'));
    EXPECT_EQ(f.GetString("s", "k", "").size(), 255);
    // In code page 932, each of the 200 characters takes two bytes. A 128th would reach 257 bytes,
    // so the cut stops before it.
    f.WriteString("s", "k", QString("a") + QString(200, u'漢'));
    QString v = f.GetString("s", "k", "");
    EXPECT_EQ(v.size(), 1 + 127);   // 1 + 2 * 127 = 255 bytes
}

TEST(IniFile, WritesInPlaceAppendsKeysAndSectionsAndUsesCodePage932)
{
    QTemporaryDir dir;
    QString path = writeFile(dir, "; comment\r\n[Sv]\r\nmarkcnt=1\r\n\r\n[admin]\r\nPagePrv=0\r\n");
    IniFile f(path);
    f.WriteString("SV", "MARKCNT", "3");
    f.WriteString("sv", "Navi", "1");
    f.WriteString("Sv", "ΔName1", "170.1");
    f.WriteString("Wd", "Col1", "2");
    ASSERT_TRUE(f.Save());

    QFile raw(path);
    raw.open(QIODevice::ReadOnly);
    QByteArray bytes = raw.readAll();
    // The existing key takes the writer's spelling, new keys go after the section's last non-blank
    // line, and the new section goes at the end. The comment and blank lines stay, and Δ is
    // written as code page 932 bytes.
    EXPECT_EQ(bytes,
        QByteArray("; comment\r\n[Sv]\r\nMARKCNT=3\r\nNavi=1\r\n\x83\xa2Name1=170.1\r\n\r\n"
                   "[admin]\r\nPagePrv=0\r\n[Wd]\r\nCol1=2\r\n"));
    IniFile again(path);
    // Lookups fold case for non-ASCII letters too, so δ finds Δ.
    EXPECT_DOUBLE_EQ(again.GetNumber("sv", "δname1", 0), 170.1);
    EXPECT_EQ(again.GetInt("sv", "markcnt", 0), 3);
}

TEST(IniFile, ASaveThatCannotBeWrittenReportsFailure)
{
    QTemporaryDir dir;
    // A plain file stands where the folder of Init.ini should be, so Save cannot create the file.
    QString blocker = writeFile(dir, "x");   // a file where a folder is expected
    IniFile f(blocker + "/Init.ini");
    f.WriteString("a", "b", "2");
    EXPECT_FALSE(f.Save());
}

TEST(IniFile, ValuesWithBlanksOrQuotesAtTheirEdgesComeBackAsWritten)
{
    QTemporaryDir dir;
    // Values with blanks or quotes at their edges are written in double quotes so that reading,
    // which strips one pair, returns them unchanged.
    const QString values[] = {"\"A\"", " B ", "'x'", "a\"", "\"", "  ", "plain", "", "中 間"};
    {
        IniFile f(dir.filePath("Init.ini"));
        int i = 0;
        for (const QString& v : values) f.WriteString("Rst", QStringLiteral("mark%1").arg(++i), v);
        ASSERT_TRUE(f.Save());
        EXPECT_TRUE(f.Lines().contains("mark2=\" B \""));
        EXPECT_TRUE(f.Lines().contains("mark7=plain"));   // nothing to protect: written bare
    }
    IniFile again(dir.filePath("Init.ini"));
    int i = 0;
    for (const QString& v : values) EXPECT_EQ(again.GetString("Rst", QStringLiteral("mark%1").arg(++i), "?"), v) << i;
}

TEST(IniFile, TheFirstOfRepeatedSectionsAndKeysIsTheOneReadAndWritten)
{
    QTemporaryDir dir;
    // [WD] repeats [Wd] under another case, and col1 repeats Col1.
    QString path = writeFile(dir, "[Wd]\r\nCol1=1\r\ncol1=2\r\nTxt1=a\r\n\r\n[x]\r\n[WD]\r\nCol1=3\r\nCol2=4\r\n");
    IniFile f(path);
    EXPECT_EQ(f.GetInt("wd", "COL1", 0), 1);
    EXPECT_FALSE(f.HasKey("Wd", "Col2"));   // only in the second [WD]
    // Only the first section's keys are listed, in file order, with the repeated col1 left out.
    EXPECT_EQ(f.Keys("wd"), QStringList({"Col1", "Txt1"}));
    EXPECT_TRUE(f.Keys("none").isEmpty());
    f.WriteString("Wd", "Col1", "5");
    f.WriteString("Wd", "Col9", "9");   // after the last non-blank line of the first [Wd]
    // The new key goes into the first [x], so it stays before the second [WD].
    f.WriteString("x", "k", "v");
    EXPECT_EQ(f.Lines(),
        QStringList({"[Wd]", "Col1=5", "col1=2", "Txt1=a", "Col9=9", "", "[x]", "k=v", "[WD]", "Col1=3", "Col2=4"}));
    EXPECT_EQ(f.GetInt("Wd", "col9", 0), 9);
}
