/*
 * Checks the model's small helpers: path splitting and joining, file dialog presets,
 * comma-separated number lists, adding and stripping parentheses, integer and letter checks, and
 * text extents taken from a frame's reference character size. Each path case runs twice, once as
 * written with backslashes and once with every backslash turned into a slash, so both spellings
 * must give the same pieces. The text tests build a bare Document by hand and size its frame
 * vectors one past the frame count, so that indices 1 up to the count exist.
 */
#include "model/Document.h"
#include "model/Utils.h"

#include <gtest/gtest.h>

namespace {

// The same path in Windows and in "/" spelling.
struct PathCase {
    // The expectations use Windows spelling. The folder keeps its trailing separator, and the file
    // is the name after the last separator. The base is that name without its last extension, so
    // "x.tar.gz" gives "x.tar".
    QString path, folder, file, base;
};

// Takes its argument by value, so replace works on a copy and the case table stays in Windows
// spelling.
QString slashes(QString s)
{
    return s.replace(u'\\', u'/');
}

}   // namespace

TEST(PathUtils, PiecesInBothSpellings)
{
    const PathCase cases[] = {
        {"C:\\a\\b.tmt", "C:\\a\\", "b.tmt", "b"},
        {"b.tmt", "", "b.tmt", "b"},
        {"C:\\a\\b", "C:\\a\\", "b", "b"},
        {"x.tar.gz", "", "x.tar.gz", "x.tar"},
        {"C:\\a\\", "C:\\a\\", "", ""},
        {"", "", "", ""},
        // A dot in a folder name is no extension: the base name is the file name.
        {"C:\\a.x\\b", "C:\\a.x\\", "b", "b"},
    };
    for (const auto& c : cases) {
        for (const QString& p : {c.path, slashes(c.path)}) {
            SCOPED_TRACE(p.toStdString());
            // Only the folder comes back in the input's own spelling, so the expected folder is
            // converted when the slash form is tested; file and base names hold no separator and
            // match in both.
            const bool win = p == c.path;
            EXPECT_EQ(Path_Folder(p), win ? c.folder : slashes(c.folder));
            EXPECT_EQ(Path_FileName(p), c.file);
            EXPECT_EQ(Path_BaseName(p), c.base);
        }
    }
    // Mixed separators: the last of either kind ends the folder.
    EXPECT_EQ(Path_FileName("C:\\a/b\\c.tmt"), "c.tmt");
    // The backslash after "u" ends the folder even though the path otherwise uses slashes, and the
    // folder is returned with its separators exactly as written.
    EXPECT_EQ(Path_Folder("/home/u\\x.tmt"), "/home/u\\");
}

TEST(PathUtils, JoinWritesSlash)
{
    // A slash is added only when the folder does not already end in either separator; a trailing
    // backslash is kept and no second separator follows it.
    EXPECT_EQ(Path_Join("C:\\a", "b.tmt"), "C:\\a/b.tmt");
    EXPECT_EQ(Path_Join("C:\\a\\", "b.tmt"), "C:\\a\\b.tmt");
    EXPECT_EQ(Path_Join("/a", "b.tmt"), "/a/b.tmt");
    EXPECT_EQ(Path_Join("/a/", "b.tmt"), "/a/b.tmt");
    EXPECT_EQ(Path_Join("", "b.tmt"), "b.tmt");   // never the root folder
}

TEST(PathUtils, FileDialogPresets)
{
    FileDialogInit dlg{"/keep", "old"};
    // The second argument, when not empty, sets both the folder and the extensionless name, and
    // the third argument is then ignored.
    FileDialog_Prepare(dlg, "C:\\pics\\p.jpg", "/t/x.tmt");
    EXPECT_EQ(dlg.InitDir, "C:\\pics\\");
    EXPECT_EQ(dlg.FileName, "p");

    // With the second argument empty the third is used instead, and its name loses each ".tmt",
    // not just the last.
    FileDialog_Prepare(dlg, "", "/t/cup.tmt.tmt");
    EXPECT_EQ(dlg.InitDir, "/t/");
    EXPECT_EQ(dlg.FileName, "cup");   // every ".tmt" removed

    dlg = {"/keep", "old"};
    // With both paths empty, the folder already set ("/keep") is left alone while the name is
    // cleared.
    FileDialog_Prepare(dlg, "", "");
    EXPECT_EQ(dlg.InitDir, "/keep");
    EXPECT_EQ(dlg.FileName, "");
}

TEST(CsvList, ContainsByNumber)
{
    // Items compare as numbers, so "05" matches 5 and a non-number such as "x" simply fails to
    // match.
    EXPECT_FALSE(CsvList_Contains("3,4,", 5));
    EXPECT_TRUE(CsvList_Contains("3,4,", 4));
    EXPECT_FALSE(CsvList_Contains("", 0));
    EXPECT_FALSE(CsvList_Contains("3,4,", 0));   // the empty last item matches nothing
    EXPECT_TRUE(CsvList_Contains("2,5,6", 5));
    EXPECT_TRUE(CsvList_Contains("x,05", 5));
}

TEST(CsvList, ContainsAllByText)
{
    EXPECT_TRUE(CsvList_ContainsAll("1,2,3", "3,1"));
    // Items compare as text, and a trailing comma makes an empty item: "3,1," needs an empty item
    // in the list, which "1,2,3" lacks and "1,2,3," has.
    EXPECT_FALSE(CsvList_ContainsAll("1,2,3", "3,1,"));
    EXPECT_TRUE(CsvList_ContainsAll("1,2,3,", "3,1,"));
    // An empty wanted list is never contained and an empty list contains nothing; as text, "03"
    // differs from "3".
    EXPECT_FALSE(CsvList_ContainsAll("1,2", ""));
    EXPECT_FALSE(CsvList_ContainsAll("", "1"));
    EXPECT_FALSE(CsvList_ContainsAll("1,2,3", "03"));
}

TEST(CsvList, FirstItem)
{
    EXPECT_EQ(CsvList_First("3,4,"), 3);
    EXPECT_EQ(CsvList_First("12"), 12);
    // A fraction rounds to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(CsvList_First("2.5,9"), 2);
    EXPECT_EQ(CsvList_First("3.5"), 4);
    // There is no value when the first item is empty, not a number or past 32767; the list is not
    // searched for a later valid item.
    EXPECT_FALSE(CsvList_First(""));
    EXPECT_FALSE(CsvList_First(",3"));
    EXPECT_FALSE(CsvList_First("a,3"));
    EXPECT_FALSE(CsvList_First("99999"));
    EXPECT_EQ(CsvList_First("32767,1,"), 32767);   // the largest row, read directly
    EXPECT_FALSE(CsvList_First("32768,1,"));
    EXPECT_EQ(CsvList_First(" 7,"), 7);   // not plain digits: the general conversion
}

TEST(TextUtils, Parentheses)
{
    // With one frame, CurWaku 1 names a real frame whose KakkoOpt keeps its default until it is
    // set below.
    Document d;
    d.Counts.WakuCount = 1;
    d.Waku.resize(2);
    d.CurWaku = 1;
    const QString fo = QStringLiteral("（"), fc = QStringLiteral("）");
    struct {
        QString in, added, stripped;
    } cases[] = {
        {"abc", "(abc)", "abc"},
        {"(abc", "(abc)", "abc"},
        {"abc)", "(abc)", "abc"},
        {fo + "abc" + fc, fo + "abc" + fc, "abc"},
        {"(abc" + fc, "(abc" + fc, "abc"},
        {"(", "()", ""},
        {"()", "()", ""},
        {"", "", ""},
    };
    // Adding completes whichever half-width parenthesis is missing. A full-width pair, or a
    // half-width opening with a full-width closing, already counts as enclosed. Stripping removes
    // either width at either end.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.toStdString());
        EXPECT_EQ(Kakko_Add(d, c.in), c.added);
        EXPECT_EQ(Kakko_Strip(c.in), c.stripped);
    }
    // With KakkoOpt 1 on the current frame, Add returns the text unchanged, while Strip does not
    // look at the frame at all.
    d.Waku[1].KakkoOpt = 1;
    EXPECT_EQ(Kakko_Add(d, "abc"), "abc");
    EXPECT_EQ(Kakko_Strip("(abc)"), "abc");
    d.CurWaku = 5;   // no current frame: parentheses are added
    EXPECT_EQ(Kakko_Add(d, "abc"), "(abc)");
}

TEST(TextUtils, IntegerAlphaAndControlChecks)
{
    // Accepted integers lie in -32768..32767 and are written plainly, with no leading zero, plus
    // sign, "-0", spaces, decimal point or exponent.
    for (const char* t : {"5", "0", "-3", "-32768", "32767"}) EXPECT_TRUE(Str_IsInteger(t)) << t;
    for (const char* t : {"05", " 5", "+5", "5.0", "1e2", "40000", "", "-0", "a", "5 "})
        EXPECT_FALSE(Str_IsInteger(t)) << t;

    // Only A-Z and a-z pass. The empty string also passes, while a digit or a full-width letter
    // fails.
    EXPECT_TRUE(Str_IsAlpha("ABC"));
    EXPECT_TRUE(Str_IsAlpha("xyz"));
    EXPECT_TRUE(Str_IsAlpha(""));
    EXPECT_FALSE(Str_IsAlpha("A1"));
    EXPECT_FALSE(Str_IsAlpha(QStringLiteral("Ａ")));

    // Only the final line feed goes; the carriage return before it stays.
    EXPECT_EQ(Str_StripTrailingCtrl("ab\r\n"), "ab\r");
    EXPECT_EQ(Str_StripTrailingCtrl("ab"), "ab");
    EXPECT_EQ(Str_StripTrailingCtrl(""), "");
}

TEST(TextUtils, ExtentsByReferenceCharacter)
{
    // Frame 1 has a reference character 210 high and 200 wide. Horizontal text stacks its lines by
    // the height and vertical text by the width.
    Document d;
    d.Counts.WakuCount = 2;
    d.Waku.resize(3);
    d.WakuMetricsList.resize(3);
    d.WakuMetricsList[1].CharHeight = 210;
    d.WakuMetricsList[1].CharWidth = 200;

    TextItem t;
    t.Text = "A\nB";
    t.Dir = "H";
    // Two lines laid out horizontally: 2 × 210 = 420.
    EXPECT_FLOAT_EQ(Text_LinesExtent(d, t, 1), 420);
    t.Dir = "V";
    // The same two lines laid out vertically: 2 × 200 = 400.
    EXPECT_FLOAT_EQ(Text_LinesExtent(d, t, 1), 400);
    t.Text = "A\n";   // a final line feed counts one more line
    EXPECT_FLOAT_EQ(Text_LinesExtent(d, t, 1), 400);
    t.Text = "";
    EXPECT_FLOAT_EQ(Text_LinesExtent(d, t, 1), 0);

    // Appends a name record to NameItem on frame w, growing KindCounts[1] with it.
    auto add = [&](int w, const QString& state, const QString& text) {
        TextItem* n = List_Append(d.NameItem, d.Counts.KindCounts[1]);
        n->Kind = "NN";
        n->Waku = Integer(w);
        n->State = state;
        n->Text = text;
    };
    EXPECT_FLOAT_EQ(Waku_MaxNameHeight(d, 1), 0);
    add(1, "0", "a\r\nb");       // two lines
    add(1, "1", "a\nb\nc\nd");   // hidden: not counted
    add(1, "2", "a\nb\nc\nd");   // deleted: not counted
    add(1, "0", "a\n\n\n");      // empty lines do not count
    add(2, "0", "a\nb\nc");      // another frame
    // Only the first live record on frame 1 has two non-empty lines, so the tallest is 2 × 210 =
    // 420; the three lines of frame 2 are not looked at.
    EXPECT_FLOAT_EQ(Waku_MaxNameHeight(d, 1), 420);

    // No frame has entries yet. Frame 2's EntryCount of 3 then makes the check true, even though
    // its State is "2".
    EXPECT_FALSE(Waku_AnyEntries(d));
    d.Waku[2].EntryCount = 3;
    d.Waku[2].State = "2";
    EXPECT_TRUE(Waku_AnyEntries(d));
}
