// The result and detail files: their bytes, the files the readers refuse
// whole, the lines they skip, the share merge and the take-all read.
#include "ShareFixture.h"

TEST_F(ShareTest, WritersGiveTheFormatsBytesAndKeepEveryLineWhole)
{
    const int f = block(4);
    addRecord(f, 1, 1, "*", "3", 1);
    addRecord(f, 1, 2, "", "1", 1);
    addRecord(f, 1, 3, "", "", 3);   // neither mark nor score: not written
    ASSERT_TRUE(ResultFile_Write(d, path("r.dat1")));
    EXPECT_EQ(
        bytes(path("r.dat1")), cp932::Encode(" 2 \r\n枠番号,回戦,No,勝,得点,ペアNO\r\n1,1,1,*,3,1\r\n1,1,2,,1,1\r\n"));

    Document empty;
    ASSERT_TRUE(ResultFile_Write(empty, path("e.dat1")));
    EXPECT_EQ(bytes(path("e.dat1")), cp932::Encode(" 0 \r\n枠番号,回戦,No,勝,得点,ペアNO\r\n"));

    // A comma inside a text is written full-width.
    d.KekkaList[2].Score = "1,2";
    ASSERT_TRUE(ResultFile_Write(d, path("c.dat1")));
    EXPECT_EQ(lines(path("c.dat1")).value(3), "1,1,2,,1，2,1");

    // Details: hidden ones written with 表示 "1", deleted and empty ones not.
    addDetail(f, 1, 1, "a#$b#$#%", "1");
    addDetail(f, 1, 3, "x#$#%", "2");
    addDetail(f, 2, 1, "");
    ASSERT_TRUE(DetailFile_Write(d, path("r.dat2")));
    EXPECT_EQ(lines(path("r.dat2")),
        QStringList({" 1 ", "枠番号,回戦,No,FONT,ペアNO,詳細,ページ,表示,SNo", "1,1,1,1,1,a#$b#$#%,1,1,0"}));

    // No live detail text: the old file goes, none is written, and a later
    // read finds nothing without a word.
    d.TdItem[1].State = "2";
    ASSERT_TRUE(DetailFile_Write(d, path("r.dat2")));
    EXPECT_FALSE(QFile::exists(path("r.dat2")));
    ScriptedUi ui;
    EXPECT_FALSE(DetailFile_Read(d, path("r.dat2"), ReadShareMerge));
}

TEST_F(ShareTest, AFailedWriteKeepsTheOldFileAndSaysWhy)
{
    block(4);
    addRecord(1, 1, 1, "*", "3", 1);
    ScriptedUi ui;
    ui.ExpectMsgBox("書込み中エラーが発生しました", MsgResult::OK);
    EXPECT_FALSE(ResultFile_Write(d, path("missing/r.dat1")));
    EXPECT_GT(ui.Asked().back().Text.size(), QString("書込み中エラーが発生しました").size());   // the reason follows

    // A folder in the file's place: the old "file" stays as it was.
    QDir(dir.path()).mkdir("r.dat1");
    ui.ExpectMsgBox("書込み中エラーが発生しました", MsgResult::OK);
    EXPECT_FALSE(ResultFile_Write(d, path("r.dat1")));
    EXPECT_TRUE(QFileInfo(path("r.dat1")).isDir());
}

TEST_F(ShareTest, ReadersRefuseAForeignOrBrokenFileWholeAndTakeNothing)
{
    const int f = block(4);
    const QString head = "枠番号,回戦,No,勝,得点,ペアNO";
    struct Case {
        const char* what;
        QStringList lines;
        bool partialLast = false;   // the last line lacks its line end
    };
    const std::vector<Case> cases = {
        {"a blank after a comma in the heading", {" 1 ", "枠番号, 回戦,No,勝,得点,ペアNO", "1,1,1,*,3,1"}},
        {"a count that is no number", {" x ", head, "1,1,1,*,3,1"}},
        {"a count past 16 bits", {" 40000 ", head, "1,1,1,*,3,1"}},
        {"fewer lines than counted", {" 3 ", head, "1,1,1,*,3,1", "1,1,2,,1,1"}},
        {"a last line cut short", {" 2 ", head, "1,1,1,*,3,1", "1,1,2,,1"}, true},
        {"no heading at all", {" 1 "}},
    };
    for (const Case& c : cases) {
        QString t = c.lines.join("\r\n");
        if (!c.partialLast) t += "\r\n";
        put(path("x.dat1"), cp932::Encode(t));
        ScriptedUi ui;
        ui.ExpectMsgBox("ファイルが違うようです。\r処理を中止します。", MsgResult::OK);
        EXPECT_FALSE(ResultFile_Read(d, path("x.dat1"), ReadTakeAll)) << c.what;
        EXPECT_EQ(d.Counts.KekkaCount, 0) << c.what;
    }
    // The details reader refuses as silently.
    putLines(path("x.dat2"), {" 1 ", "枠番号,回戦,No,FONT,ペアNO,詳細,ページ,表示, SNo", "1,1,1,1,1,a#$#%,1,0,0"});
    {
        ScriptedUi ui;
        EXPECT_FALSE(DetailFile_Read(d, path("x.dat2"), ReadTakeAll));
        EXPECT_EQ(d.Counts.KindCounts[9], 0);
    }
    // Count 0 with the right heading: accepted, nothing taken.
    putLines(path("z.dat1"), {" 0 ", head, "1,1,1,*,3,1"});
    ScriptedUi ui;
    EXPECT_TRUE(ResultFile_Read(d, path("z.dat1"), ReadTakeAll));
    EXPECT_EQ(d.Counts.KekkaCount, 0);
    EXPECT_FALSE(ResultFile_Read(d, path("none.dat1"), ReadTakeAll));
    Q_UNUSED(f);
}

TEST_F(ShareTest, LinesOutsideTheDocumentsRangesAreSkipped)
{
    block(4);   // frame 1, 2 rounds
    block(4);   // frame 2
    ASSERT_EQ(d.Counts.WakuCount, 2);
    const int rows = std::max<int>(d.Counts.EntryCount, 4);
    const QStringList bad = {
        "1,1,,*,3,1",                            // no row
        "1,1,1,*,3",                             // five fields
        "1,1,1,*,3,1,9",                         // seven fields
        "0,1,1,*,3,1",                           // frame 0
        "3,1,1,*,3,1",                           // beyond the frames
        "1,-1,1,*,3,1",                          // round below 0
        "1,6,1,*,3,1",                           // beyond the largest round count + 3
        "1,1,-2,*,3,1",                          // row below 0
        QString("1,1,%1,*,3,1").arg(rows + 1),   // row beyond the entries
        "1,1,1,*,3,-1",                          // pair below 0
        QString("1,1,1,*,3,%1").arg(rows + 1),
        "1,1,99999,*,3,1",   // no 16-bit number
    };
    QStringList file = {QString(" %1 ").arg(bad.size() + 1), ResultFileHeading};
    file << bad << "2,5,4,*,3,3";   // the one good line: round 5 = 2 + 3
    putLines(path("r.dat1"), file);
    ScriptedUi ui;
    ASSERT_TRUE(ResultFile_Read(d, path("r.dat1"), ReadTakeAll));
    ASSERT_EQ(d.Counts.KekkaCount, 1);
    EXPECT_EQ(d.KekkaList[1].Waku, 2);
    EXPECT_EQ(d.KekkaList[1].Round, 5);

    const QStringList badDetails = {
        "1,1,1,9,1,a#$#%,1,0,0",   // a font the document does not have
        "1,1,1,1,1,a#$#%,7,0,0",   // a page beyond the document's
        "1,1,1,1,1,a#$#%,1,2,0",   // 表示 other than 0 or 1
        "1,1,1,1,1,a#$#%,1,,0",
        "1,8,1,1,1,a#$#%,1,0,0",   // beyond the largest round count + 5
        "1,1,0,1,1,a#$#%,1,0,0",
        "1,1,1,1,1,a#$#%",   // too few fields
    };
    d.Counts.FontCount = 2;
    QStringList details = {QString(" %1 ").arg(badDetails.size() + 1), DetailFileHeading};
    details << badDetails << "1,7,2,2,1,b#$#%,1,1,5";
    putLines(path("r.dat2"), details);
    ASSERT_TRUE(DetailFile_Read(d, path("r.dat2"), ReadTakeAll));
    ASSERT_EQ(d.Counts.KindCounts[9], 1);
    const TextItem& t = d.TdItem[1];
    EXPECT_EQ(t.No, 1);
    EXPECT_EQ(t.Kind, "TD");
    EXPECT_EQ(t.Round, 7);
    EXPECT_EQ(t.Row, 2);
    EXPECT_EQ(t.Text, "b#$#%");
    EXPECT_EQ(t.State, "1");
    EXPECT_EQ(t.Link, 5);
}

TEST_F(ShareTest, ShareMergeKeepsTheMatchesThisPCChangedAndTakesTheRest)
{
    block(4);
    const int f = block(4);           // frame 2
    addRecord(f, 1, 1, "*", "", 1);   // this PC changed match 1
    addRecord(f, 1, 3, "", "9", 3);   // match 3 it only holds, as another PC had it
    addRecord(f, 1, 4, "", "", 3);
    putLines(path("s.dat1"), {" 4 ", ResultFileHeading, "2,1,2,*,5,1", "2,1,1,,2,1", "2,1,3,,1,3", "2,1,4,*,4,3"});
    ScriptedUi ui;
    const ShareKeys changed{ShareKey(f, 1, 1)};
    ResultFileRead info;
    info.Keep = &changed;
    ASSERT_TRUE(ResultFile_Read(d, path("s.dat1"), ReadShareMerge, &info));
    EXPECT_EQ(d.Counts.KekkaCount, 3);   // replaced in place, nothing appended
    EXPECT_EQ(record(f, 1, 1)->WinMark, "*");
    EXPECT_EQ(record(f, 1, 1)->Score, "");
    EXPECT_EQ(held(f, 1, 2), 0);
    EXPECT_EQ(record(f, 1, 4)->WinMark, "*");
    EXPECT_EQ(record(f, 1, 3)->Score, "1");
    // The round went onto the chart: row 4 climbs into round 2.
    EXPECT_EQ(li(f, 1, 1, 4)->WinFlag, "1");
    EXPECT_EQ(li(f, 1, 2, 3)->WinRow, 4);

    // Take-all: the file's lines replace this PC's, read twice adds nothing.
    ASSERT_TRUE(ResultFile_Read(d, path("s.dat1"), ReadTakeAll));
    ASSERT_TRUE(ResultFile_Read(d, path("s.dat1"), ReadTakeAll));
    EXPECT_EQ(d.Counts.KekkaCount, 4);
    EXPECT_EQ(held(f, 1, 1), 1);
    EXPECT_EQ(record(f, 1, 1)->WinMark, "");
    EXPECT_EQ(record(f, 1, 2)->WinMark, "*");
}

TEST_F(ShareTest, DetailMergeKeepsAChangedTextAndTakesAnotherInItsPlace)
{
    const int f = block(4);
    addDetail(f, 1, 1, "mine#$#%");
    addDetail(f, 1, 3, "old#$#%");
    d.TdItem[2].No = 7;
    putLines(path("s.dat2"),
        {" 3 ", DetailFileHeading, "1,1,1,1,1,theirs#$#%,1,0,0", "1,1,3,1,3,c#$#%,1,0,0", "1,2,1,1,1,d#$#%,1,0,0"});
    ScriptedUi ui;
    const ShareKeys changed{ShareKey(f, 1, 1)};
    ResultFileRead info;
    info.Keep = &changed;
    ASSERT_TRUE(DetailFile_Read(d, path("s.dat2"), ReadShareMerge, &info));
    ASSERT_EQ(d.Counts.KindCounts[9], 3);
    EXPECT_EQ(d.TdItem[1].Text, "mine#$#%");
    EXPECT_EQ(d.TdItem[2].Text, "c#$#%");
    EXPECT_EQ(d.TdItem[2].No, 7);   // keeps its element number
    EXPECT_EQ(d.TdItem[3].No, 3);
    // Take-all replaces on the same key: twice is once.
    ASSERT_TRUE(DetailFile_Read(d, path("s.dat2"), ReadTakeAll));
    ASSERT_TRUE(DetailFile_Read(d, path("s.dat2"), ReadTakeAll));
    EXPECT_EQ(d.Counts.KindCounts[9], 3);
    EXPECT_EQ(d.TdItem[1].Text, "theirs#$#%");
}

TEST_F(ShareTest, AMergedWriteKeepsTheFilesLinesAndPutsInWhatChangedAndWhatTheFileLacks)
{
    const int f = block(4);
    addRecord(f, 1, 1, "*", "32", 1);   // changed here
    addRecord(f, 1, 2, "", "", 1);
    addRecord(f, 1, 3, "*", "31", 3);   // also held here: the file's line stays
    const QString head = " 4 \r\n" + ResultFileHeading + "\r\n";
    const QByteArray file = cp932::Encode(head + "1,1,1,*,31,1\r\n1,1,3,,7,3\r\n1,1,4,*,9,3\r\n99,1,1,*,x,1\n");
    const ShareKeys changed{ShareKey(f, 1, 1)};
    EXPECT_EQ(cp932::Decode(ResultFile_MergedBytes(file, d, changed)),
        head + "1,1,3,,7,3\r\n1,1,4,*,9,3\r\n99,1,1,*,x,1\r\n1,1,1,*,32,1\r\n");
    // Without a file: every result this PC holds; a cleared match leaves the
    // file's lines of its rows out, a match the file lacks goes in.
    EXPECT_EQ(cp932::Decode(ResultFile_MergedBytes(QByteArray(), d, changed)),
        " 2 \r\n" + ResultFileHeading + "\r\n1,1,1,*,32,1\r\n1,1,3,*,31,3\r\n");
    d.KekkaList[1].WinMark.clear();
    d.KekkaList[1].Score.clear();
    const QByteArray one = cp932::Encode(" 1 \r\n" + ResultFileHeading + "\r\n1,1,1,*,31,1\r\n");
    EXPECT_EQ(
        cp932::Decode(ResultFile_MergedBytes(one, d, changed)), " 1 \r\n" + ResultFileHeading + "\r\n1,1,3,*,31,3\r\n");
    // Unless this PC took it from the file as it holds it: another PC took it out since.
    const ShareLines taken{{ShareKey(f, 1, 3), "1,1,3,*,31,3"}};
    EXPECT_EQ(cp932::Decode(ResultFile_MergedBytes(one, d, changed, taken)), " 0 \r\n" + ResultFileHeading + "\r\n");
    EXPECT_EQ(cp932::Decode(ResultFile_MergedBytes(QByteArray(), d, changed, taken)),
        " 1 \r\n" + ResultFileHeading + "\r\n1,1,3,*,31,3\r\n");
    d.KekkaList[3].Score = "30";   // changed since it was taken: this PC's own again
    EXPECT_EQ(cp932::Decode(ResultFile_MergedBytes(one, d, changed, taken)),
        " 1 \r\n" + ResultFileHeading + "\r\n1,1,3,*,30,3\r\n");

    // Details by frame, round and row: a changed one that went takes the
    // file's line with it, one the file lacks goes in; nothing left is no
    // file at all.
    addDetail(f, 1, 3, "c#$#%");
    const QByteArray details = cp932::Encode(" 1 \r\n" + DetailFileHeading + "\r\n1,1,1,1,1,a#$#%,1,0,0\r\n");
    EXPECT_EQ(cp932::Decode(DetailFile_MergedBytes(details, d, ShareKeys{ShareKey(f, 1, 1)})),
        " 1 \r\n" + DetailFileHeading + "\r\n1,1,3,1,1,c#$#%,1,0,0\r\n");
    EXPECT_TRUE(DetailFile_MergedBytes(
        details, d, ShareKeys{ShareKey(f, 1, 1)}, ShareLines{{ShareKey(f, 1, 3), "1,1,3,1,1,c#$#%,1,0,0\n"}})
                    .isNull());
    EXPECT_EQ(cp932::Decode(DetailFile_MergedBytes(details, d, ShareKeys{ShareKey(f, 1, 3)})),
        " 2 \r\n" + DetailFileHeading + "\r\n1,1,1,1,1,a#$#%,1,0,0\r\n1,1,3,1,1,c#$#%,1,0,0\r\n");
}
