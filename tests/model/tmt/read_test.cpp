// Reading tournament files and snapshots: round trips, the rules of older
// versions, and files that are cut short, damaged or not tournament files.
#include "TmtFixture.h"
#include "model/tmt/TmtInternal.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace fx;

namespace {

// The whole stored state of a document, as a snapshot writes it.
QByteArray State(Document d)
{
    QByteArray out;
    Tmt_Write(d, out, TmtMode::Snapshot);
    return out;
}

}   // namespace

TEST(TmtRead, RoundTripIsByteExact)
{
    Document d = SmallDoc();
    const QByteArray first = Write(d);
    Document r;
    TmtResult res = Tmt_Read(r, first, TmtMode::File);
    ASSERT_TRUE(res.Ok) << res.Error.toStdString();
    EXPECT_EQ(Write(r), first);

    // Row lists come back from the pool; results and entry links stay empty
    // until the rebuild; the format mark is 1 and no legacy table is kept.
    EXPECT_EQ(r.LnItem[1].RowList, "1,2,3,4,");
    EXPECT_EQ(r.LnItem[2].RowList, "3,4,");
    EXPECT_EQ(r.LnItem[3].RowList, "2,3,");
    EXPECT_EQ(r.LnItem[4].RowList, "5,6,");
    EXPECT_EQ(r.Counts.KekkaCount, 0);
    EXPECT_EQ(r.Counts.EntryCount, 0);
    EXPECT_EQ(r.KekkaList.size(), 1u);
    EXPECT_EQ(r.Counts.FormatMark, 1);
    EXPECT_EQ(r.Counts.Rec28KCount, 0);
    EXPECT_EQ(r.Waku[1].Reserved44[43], 44);
    EXPECT_EQ(r.LineStyles[1].Reserved[5], 6);
    EXPECT_EQ(r.Waku[1].NameSeparator, "・");
    EXPECT_EQ(r.FontTable[0].Name, "ＭＳ ゴシック");
    EXPECT_EQ(r.CtItem[1].Text, "見出し\n二行目");
    EXPECT_EQ(r.Rec58.C20, "twenty bytes field..");
    EXPECT_EQ(r.ShareSettings.ReservedStrings[3], "共有");
    EXPECT_EQ(r.WakuColumnsList.size(), 2u);
}

// The one- and two-character fields of many records, and the row lists of
// lines that list the same rows, read back as one text: changing one
// record's field changes no other record and no later read.
TEST(TmtRead, ShortFieldsReadBackChangeIndependently)
{
    Document src = SmallDoc();
    src.LnItem[4].RowList = src.LnItem[2].RowList;
    const QByteArray bytes = Write(src);
    Document r;
    ASSERT_TRUE(Tmt_Read(r, bytes, TmtMode::File).Ok);
    ASSERT_GE(r.Counts.KindCounts[1], 2);
    TextItem& a = r.NameItem[1];
    const TextItem& b = r.NameItem[2];
    ASSERT_EQ(a.State, b.State);
    const QString kindB = b.Kind;
    a.State[0] = u'2';
    a.Kind[1] = u'X';
    a.Side.append(u'Z');
    EXPECT_EQ(b.State, "0");
    EXPECT_EQ(b.Kind, kindB);
    EXPECT_EQ(a.State, "2");
    ASSERT_EQ(r.LnItem[4].RowList, "3,4,");
    r.LnItem[2].RowList[0] = u'7';
    EXPECT_EQ(r.LnItem[4].RowList, "3,4,");
    EXPECT_EQ(r.LnItem[2].RowList, "7,4,");

    Document again;
    ASSERT_TRUE(Tmt_Read(again, bytes, TmtMode::File).Ok);
    EXPECT_EQ(Write(again), bytes);
    EXPECT_EQ(again.NameItem[1].State, "0");
}

// Reading the lists over those of the document replaced (an undo step) keeps
// each text and row list that did not change instead of making it again, and
// reads everything as a read from scratch does, lists longer or shorter.
TEST(TmtRead, ReadOverADocumentSharesTheTextsThatDidNotChange)
{
    Document old = SmallDoc();
    Add(old.NameItem, old.Counts.KindCounts[1], Text("NS", 1, 1, "(東京)"));
    Add(old.NameItem, old.Counts.KindCounts[1], Text("NN", 1, 2, "Abcdef"));
    Add(old.NameItem, old.Counts.KindCounts[1], Text("NO", 1, 2, "abcdefghijklmnop-12"));   // long ASCII
    Add(old.NameItem, old.Counts.KindCounts[1], Text("NO", 1, 3, "abcdefghijklmnop-12"));
    Document now = old;
    now.NameItem[6].Text = QStringLiteral("abcdefghijklmnop-13");
    now.NameItem[2].Text = QStringLiteral("山田次郎");   // same length, other characters
    now.NameItem[4].Text = QStringLiteral("Abcdeg");     // same length, last letter differs
    now.LnItem[3].RowList = QStringLiteral("2,3,4,");
    now.CtItem[1].Text = old.CtItem[1].Text + u'!';
    Add(now.NameItem, now.Counts.KindCounts[1], Text("NN", 1, 4, "新しい名前"));   // one more text
    now.LnItem.pop_back();                                                         // one line fewer
    --now.Counts.LineCounts[1];
    QByteArray bytes;
    ASSERT_TRUE(Tmt_Write(now, bytes, TmtMode::Snapshot).Ok);

    // The lists are read last, over those of the document replaced.
    const Document was = old;   // shares every text with old
    Document next = tmt::CopyToReadInto(old);
    tmt::ListPlaces lists;
    ASSERT_TRUE(tmt::ReadInto(next, bytes, TmtMode::Snapshot, nullptr, &lists).Ok);
    tmt::ReadListsInto(next, bytes, lists, old);
    Document fresh;
    ASSERT_TRUE(Tmt_Read(fresh, bytes, TmtMode::Snapshot).Ok);
    EXPECT_EQ(State(next), State(fresh));
    EXPECT_EQ(State(next), State(now));

    auto shared = [](const QString& a, const QString& b) { return a.constData() == b.constData(); };
    EXPECT_TRUE(shared(next.NameItem[3].Text, was.NameItem[3].Text));   // "(東京)" as it was
    EXPECT_TRUE(shared(next.LnItem[1].RowList, was.LnItem[1].RowList));
    EXPECT_FALSE(shared(next.NameItem[2].Text, was.NameItem[2].Text));
    EXPECT_FALSE(shared(next.NameItem[4].Text, was.NameItem[4].Text));
    EXPECT_FALSE(shared(next.LnItem[3].RowList, was.LnItem[3].RowList));
    EXPECT_TRUE(shared(next.NameItem[5].Text, was.NameItem[5].Text));
    EXPECT_FALSE(shared(next.NameItem[6].Text, was.NameItem[6].Text));
    EXPECT_EQ(next.NameItem[6].Text, "abcdefghijklmnop-13");
    EXPECT_EQ(next.NameItem[2].Text, "山田次郎");
    EXPECT_EQ(next.NameItem[4].Text, "Abcdeg");
    EXPECT_EQ(was.NameItem[4].Text, "Abcdef");

    // A shared text changed afterwards changes in one document only.
    next.NameItem[3].Text[1] = u'西';
    EXPECT_EQ(was.NameItem[3].Text, "(東京)");
}

// A read replaces the stored lists only: the derived tables (entry list,
// indexes) stay as they stood until the rebuild, whether it succeeds or fails.
TEST(TmtRead, DerivedTablesStayUntilTheRebuild)
{
    Document src = SmallDoc();
    const QByteArray bytes = Write(src);
    Document d = SmallDoc();
    d.EntryList.resize(3);
    d.EntryList[2].Name = "残る";
    d.WakuEntryList.resize(2);
    d.WakuEntryList[1].Row = 7;
    d.LineIndex.Redim({1, 3, 2, 4});
    d.LineIndex.Set(9, 1, 1, 1, 3);
    for (const QByteArray& b : {bytes, bytes.left(40)}) {
        EXPECT_EQ(Tmt_Read(d, b, TmtMode::File).Ok, b.size() == bytes.size());
        ASSERT_EQ(d.EntryList.size(), 3u);
        EXPECT_EQ(d.EntryList[2].Name, "残る");
        ASSERT_EQ(d.WakuEntryList.size(), 2u);
        EXPECT_EQ(d.WakuEntryList[1].Row, 7);
        EXPECT_EQ(d.LineIndex.Get(1, 1, 1, 3), 9);
    }
}

TEST(TmtRead, SnapshotRoundTripKeepsPicturesWhateverTheSlots)
{
    Document d = SmallDoc();
    d.Counts.PicSlotCount = 0;
    d.PicItem[1].Slot = 5;
    const QByteArray snap = Write(d, TmtMode::Snapshot);
    Document r;
    qsizetype end = 0;
    ASSERT_TRUE(Tmt_Read(r, snap + "tail", TmtMode::Snapshot, &end).Ok);
    EXPECT_EQ(end, snap.size());
    EXPECT_EQ(r.Counts.PictureCount, 1);
    EXPECT_EQ(r.PicItem[1].Slot, 5);
    EXPECT_EQ(r.LnItem[2].RowList, "3,4,");
    EXPECT_EQ(Write(r, TmtMode::Snapshot), snap);
}

TEST(TmtRead, PictureNamesAreReducedToAPlainName)
{
    Document d = SmallDoc();
    d.PicItem[1].FileName = "..\\..\\etc/passwd";
    Document r;
    ASSERT_TRUE(Tmt_Read(r, Write(d, TmtMode::Snapshot), TmtMode::Snapshot).Ok);
    EXPECT_EQ(r.PicItem[1].FileName, "passwd");
}

// ---- older versions -----------------------------------------------------------

namespace {

// A file of an older version built by hand: one frame with a schedule, two
// result records, one legacy entry link, one legacy table record, a comment;
// the 104-byte counts block below 510 and the result sharing from 500.
QByteArray OldFile(int version)
{
    Bytes b;
    b.str("").f32(11904).f32(16836).i16(9).i16(1).i16(0).i16(version).i16(0);
    for (int i = 0; i < 4; ++i) b.f32(15);
    std::array<int, 93> counts{};
    const bool legacy = version < 510;
    if (legacy) {
        std::array<int, 52> l{};
        l[0] = 99;       // not used
        l[1] = 100;      // Zoom
        l[2] = 1;        // WakuCount
        l[3] = 1;        // EntryCount
        l[4] = 2;        // KekkaCount
        l[5 + 6] = 1;    // KindCounts(6)
        l[38 + 2] = 0;   // FontCount
        l[38 + 5] = 3;   // PageCount
        l[38 + 9] = 1;   // Rec28KCount
        l[50] = 77;      // not used
        l[51] = 4;       // ScheduleCount
        for (int v : l) b.i16(v);
    } else {
        counts[1] = 100;
        counts[2] = 1;
        counts[3] = 1;
        counts[4] = 2;
        counts[5 + 6] = 1;
        counts[73] = 3;
        counts[77] = 1;
        counts[81] = 4;
        for (int v : counts) b.i16(v);
    }
    // Frame.
    b.i16(1).i16(1).chr("0", 1).chr("1", 1).f32(0).f32(0).f32(5000).f32(5000);
    b.i16(1).i16(8).i16(3).i16(0).i16(3).i16(0).i16(0).i16(0).f32(340.2f).f32(2500);
    b.i16(1).i16(1).i16(0).i16(-1).chr("0", 1).i16(-1).i16(0).i16(0).i16(0).i32(0xFFFFFF);
    b.i16(0).i16(0).i16(0).str("").chr(" ", 1).chr("   ", 3).zeros(44).chr("0", 1).chr("0", 1).chr("0", 1);
    b.i16(0).i16(0).i16(0).i16(0).i16(0).i16(0).f32(0).f32(0).f32(0).f32(0).chr("0", 1).chr("0", 1);
    b.i16(0).i16(0).i16(1).i16(0).f32(0).i16(0).chr("0", 1).chr("0", 1).chr("0", 1).chr("0", 1);
    // Two results, one legacy entry link.
    b.i16(1).i16(1).i16(1).str("*").str("2-0").i16(1);
    b.i16(1).i16(1).i16(2).str("").str("0-2").i16(1);
    b.i16(1).i16(1).i16(3).str("その他").str("2").i16(2);
    // One comment (text list 6) with a blank position code and a link.
    b.i16(1).chr("CT", 2).i16(1).i16(1).chr("0", 1).chr("C", 1).i16(0).i16(0);
    b.f32(0).f32(0).f32(0).f32(0).str("注").chr("H", 1).chr("0", 1).i16(0).i16(0).i16(1).i16(0);
    b.chr(" ", 1).chr("0", 1).i16(0).i16(0);
    // No lines, fonts, styles or pictures; one legacy table record; font 0.
    b.i16(5).zeros(24);
    b.i32(0).i16(8).str("ＭＳ 明朝").f32(9).i16(0).i16(0).i16(0).i16(0).f32(0).f32(0).f32(0).i16(0);
    // No pool, no members; old settings; one schedule.
    b.i16(0).chr("0", 1).chr("0", 1).chr("1", 1).i16(0).chr("0", 1).chr("0", 1).chr("0", 1);
    b.chr("", 20).i16(0);
    b.str("").i16(1).i16(3).str("").str("").i16(0).str("").str("").str("");
    for (int i = 0; i < 8; ++i) b.i16(0);
    if (version >= 500) {
        b.i16(-1);
        for (int i = 0; i < 20; ++i) b.i16(0);
        for (int i = 0; i < 21; ++i) b.str(i == 0 ? "新" : "");
    }
    return b.b;
}

}   // namespace

TEST(TmtRead, OlderVersionsFollowTheirRules)
{
    struct Case {
        int version;
        int schedShown;   // places, times, date lines shown
        int schedSwitch;
        bool share;   // result sharing replaced
    };
    const Case cases[] = {
        {399, 1, 1, false},
        {400, 0, 1, false},
        {430, 0, 0, false},
        {499, 0, 0, false},
        {500, 0, 0, true},
        {510, 0, 0, true},
        {600, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        Document d;
        d.Counts.Reserved0 = 12;
        d.Counts.KTKakko = 5;
        d.ShareSettings.ReservedStrings[0] = "元";
        TmtResult res = Tmt_Read(d, OldFile(c.version), TmtMode::File);
        ASSERT_TRUE(res.Ok) << res.Error.toStdString();
        EXPECT_EQ(d.PageSetup.FileVersion, c.version);
        EXPECT_EQ(d.Counts.WakuCount, 1);
        EXPECT_EQ(d.Counts.PageCount, 3);
        EXPECT_EQ(d.Counts.ScheduleCount, 4);
        EXPECT_EQ(d.Counts.KindCounts[6], 1);
        EXPECT_EQ(d.Counts.Rec28KCount, 1);
        EXPECT_EQ(d.LegacyRec28List[1].I, 5);
        EXPECT_EQ(d.KekkaList[2].Score, "0-2");
        EXPECT_EQ(d.LegacyEntry[1].Other, "その他");
        EXPECT_EQ(d.LegacyEntry[1].LineSteps, 2);
        EXPECT_EQ(d.CtItem[1].PosCode, " ");
        const ScheduleRec& s = d.WakuSchedule[1];
        EXPECT_EQ(s.PlacesShown, c.schedShown);
        EXPECT_EQ(s.TimesShown, c.schedShown);
        EXPECT_EQ(s.DateLinesShown, c.schedShown);
        EXPECT_EQ(s.Switch, c.schedSwitch);
        EXPECT_EQ(d.ShareSettings.ReservedStrings[0], c.share ? "新" : "元");
        EXPECT_EQ(d.ShareSettings.ShareResults, c.share ? -1 : 0);
        // Entries the legacy block does not carry keep their values.
        EXPECT_EQ(d.Counts.Reserved0, c.version < 510 ? 12 : 0);
        EXPECT_EQ(d.Counts.KTKakko, c.version < 510 ? 5 : 0);
    }
}

// ---- damaged and foreign files ----------------------------------------------------

TEST(TmtRead, ForeignAndEmptyFilesAreRefused)
{
    const QByteArray cases[] = {
        QByteArray(),
        QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(200, 'x'),
        QByteArray("これはテキストファイルです。\r\n").repeated(20),
        QByteArray(400, '\0'),
    };
    for (const QByteArray& bytes : cases) {
        Document d = SmallDoc();
        const QByteArray before = State(d);
        TmtResult r = Tmt_Read(d, bytes, TmtMode::File);
        EXPECT_FALSE(r.Ok);
        EXPECT_FALSE(r.Error.isEmpty());
        EXPECT_EQ(State(d), before);
    }
}

// A bracket line whose Char fields are not plain ASCII is written field by
// field; the lines after it still find their row lists in the pool.
TEST(TmtRead, RowListsComeBackAroundALineWithDoubleByteFields)
{
    Document d = SmallDoc();
    d.LnItem[2].Kind = QStringLiteral("Ｌ");
    d.LnItem[2].WinFlag = QStringLiteral("é");   // not in code page 932: one '?'
    Document r;
    TmtResult res = Tmt_Read(r, Write(d), TmtMode::File);
    ASSERT_TRUE(res.Ok) << res.Error.toStdString();
    EXPECT_EQ(r.LnItem[2].Kind, QStringLiteral("Ｌ"));
    EXPECT_EQ(r.LnItem[2].WinFlag, "?");
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(r.LnItem[size_t(i)].RowList, d.LnItem[size_t(i)].RowList) << i;
}

TEST(TmtRead, BadCountsAndPoolReferencesAreRefused)
{
    Document src = SmallDoc();
    const QByteArray good = Write(src);
    struct Case {
        const char* what;
        qsizetype at;
        int value;
    };
    const qsizetype counts = 39, firstLine = 39 + 186 + 176 + 49 + 56 + 61;
    const Case cases[] = {
        {"negative frame count", counts + 2 * 2, -1},
        {"text count beyond the bytes", counts + 2 * 6, 30000},
        {"negative member count", counts + 2 * 79, -5},
        {"pool index beyond the pool", firstLine + 47, 3},
        {"pool text beyond its string", firstLine + 49, 5},
        {"negative pool length", firstLine + 51, -1},
        {"picture slot beyond the slots", -1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bad = good;
        qsizetype at = c.at;
        if (at < 0) at = bad.indexOf("logo.png") + 8;   // the picture slot
        bad[at] = char(c.value & 0xFF);
        bad[at + 1] = char((c.value >> 8) & 0xFF);
        Document d = SmallDoc();
        const QByteArray before = State(d);
        TmtResult r = Tmt_Read(d, bad, TmtMode::File);
        EXPECT_FALSE(r.Ok);
        EXPECT_FALSE(r.Error.isEmpty());
        EXPECT_EQ(State(d), before);
    }
}

TEST(TmtRead, EveryTruncationAndRandomDamageFailsCleanly)
{
    Document src = SmallDoc();
    const QByteArray good = Write(src);
    Document d = SmallDoc();
    d.CtItem[1].Text = "現在の文書";
    const QByteArray before = State(d);

    for (qsizetype n = 0; n < good.size(); ++n) {
        TmtResult r = Tmt_Read(d, good.left(n), TmtMode::File);
        ASSERT_FALSE(r.Ok) << n;
    }
    EXPECT_EQ(State(d), before);
    EXPECT_FALSE(Tmt_Read(d, good + "x", TmtMode::File).Ok);

    QRandomGenerator rng(20261212);
    int accepted = 0;
    for (int i = 0; i < 3000; ++i) {
        QByteArray bad = good;
        const int flips = 1 + int(rng.bounded(4));
        for (int k = 0; k < flips; ++k) bad[rng.bounded(int(bad.size()))] ^= char(1 << rng.bounded(8));
        Document t = d;
        TmtResult r = Tmt_Read(t, bad, TmtMode::File);
        if (r.Ok) {
            ++accepted;
            // A damaged file that still reads is whole: it saves (in the
            // current version) and reads again.
            t.PageSetup.FileVersion = 510;
            Document again;
            EXPECT_TRUE(Tmt_Read(again, Write(t), TmtMode::File).Ok);
        } else {
            ASSERT_EQ(State(t), before) << i;
        }
    }
    EXPECT_GT(accepted, 0);
}
