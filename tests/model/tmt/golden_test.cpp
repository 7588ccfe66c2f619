// The bytes of a written tournament file, checked at the offsets of the file
// layout record by record, and the text pool of the bracket lines' row lists.
#include "TmtFixture.h"

#include "model/Indexes.h"

#include <gtest/gtest.h>

using namespace fx;

namespace {

// Walks the stream record by record; At(k) is offset k of the current record.
struct Walk {
    const QByteArray& b;
    qsizetype pos = 0;
    qsizetype At(qsizetype k) const { return pos + k; }
    int I(qsizetype k) const { return I16At(b, At(k)); }
    qint32 L(qsizetype k) const { return I32At(b, At(k)); }
    float F(qsizetype k) const { return F32At(b, At(k)); }
    QString S(qsizetype k) const { return StrAt(b, At(k)); }
    QByteArray C(qsizetype k, int n) const { return b.mid(At(k), n); }
    void Next(qsizetype size) { pos += size; }
};

}   // namespace

TEST(TmtGolden, RecordsAtTheirOffsets)
{
    Document d = SmallDoc();
    Index_NameItems(d);
    const QByteArray b = Write(d);
    ASSERT_FALSE(b.isEmpty());
    Walk w{b};

    // Page setup: printer name "PRN", s = 3.
    EXPECT_EQ(w.S(0), "PRN");
    EXPECT_EQ(w.F(2 + 3), 11904.0f);
    EXPECT_EQ(w.F(6 + 3), 16836.0f);
    EXPECT_EQ(w.I(10 + 3), 9);
    EXPECT_EQ(w.I(12 + 3), 1);
    EXPECT_EQ(w.I(14 + 3), 7);
    EXPECT_EQ(w.I(16 + 3), 510);
    EXPECT_EQ(w.I(18 + 3), -4);
    EXPECT_EQ(w.F(20 + 3), 15.0f);
    EXPECT_EQ(w.F(32 + 3), 18.0f);
    w.Next(36 + 3);

    // Counts block: entry k at 2k; results and entry links written as 0.
    EXPECT_EQ(w.I(2 * 1), 100);
    EXPECT_EQ(w.I(2 * 2), 1);     // WakuCount
    EXPECT_EQ(w.I(2 * 3), 0);     // EntryCount
    EXPECT_EQ(w.I(2 * 4), 0);     // KekkaCount
    EXPECT_EQ(w.I(2 * 6), 2);     // KindCounts(1)
    EXPECT_EQ(w.I(2 * 11), 1);    // KindCounts(6)
    EXPECT_EQ(w.I(2 * 27), 4);    // LineCounts(1)
    EXPECT_EQ(w.I(2 * 29), 1);    // LineCounts(3)
    EXPECT_EQ(w.I(2 * 57), 10);   // CatStyle(10)
    EXPECT_EQ(w.I(2 * 68), 1);    // PictureCount
    EXPECT_EQ(w.I(2 * 70), 1);    // FontCount
    EXPECT_EQ(w.I(2 * 76), 1);    // format mark
    EXPECT_EQ(w.I(2 * 77), 0);    // Rec28KCount
    EXPECT_EQ(w.I(2 * 78), 2);    // TextPoolCount
    EXPECT_EQ(w.I(2 * 79), 1);    // MemberCount
    EXPECT_EQ(w.I(2 * 80), 3);    // reserved, kept
    EXPECT_EQ(w.I(2 * 83), -1);   // KTSheed
    EXPECT_EQ(w.I(2 * 84), 7);
    w.Next(186);

    // Frame: name separator "・" is 2 bytes in code page 932.
    {
        const int s = 2;
        EXPECT_EQ(w.I(0), 1);
        EXPECT_EQ(w.C(4, 2), "02");
        EXPECT_EQ(w.F(6), 100.0f);
        EXPECT_EQ(w.F(18), 8000.0f);
        EXPECT_EQ(w.I(22), 1);
        EXPECT_EQ(w.I(24), 4);
        EXPECT_EQ(w.I(32), 11);
        EXPECT_EQ(w.I(34), 1);
        EXPECT_EQ(w.I(36), 12);
        EXPECT_EQ(w.F(38), 340.2f);
        EXPECT_EQ(w.F(42), 4200.0f);
        EXPECT_EQ(w.I(50), 2);
        EXPECT_EQ(w.I(52), -1);
        EXPECT_EQ(w.C(54, 1), "1");
        EXPECT_EQ(w.I(55), -1);
        EXPECT_EQ(w.I(61), -1);
        EXPECT_EQ(w.L(63), 0x00FFEECC);
        EXPECT_EQ(w.I(71), -1);
        EXPECT_EQ(w.C(73, 4), QByteArray("\x02\x00\x81\x45", 4));
        EXPECT_EQ(w.C(75 + s, 1), "2");
        EXPECT_EQ(w.C(76 + s, 3), "abc");
        EXPECT_EQ(int(uint8_t(b[w.At(79 + s)])), 1);
        EXPECT_EQ(int(uint8_t(b[w.At(122 + s)])), 44);
        EXPECT_EQ(w.C(123 + s, 3), "100");
        EXPECT_EQ(w.I(126 + s), 4);
        EXPECT_EQ(w.I(128 + s), 2);
        EXPECT_EQ(w.I(136 + s), 3);
        EXPECT_EQ(w.F(138 + s), 39.69f);
        EXPECT_EQ(w.F(150 + s), 170.1f);
        EXPECT_EQ(w.C(154 + s, 2), "01");
        EXPECT_EQ(w.I(158 + s), 1);
        EXPECT_EQ(w.I(160 + s), 1);
        EXPECT_EQ(w.F(164 + s), 28.35f);
        EXPECT_EQ(w.I(168 + s), -1);
        EXPECT_EQ(w.C(170 + s, 4), "0110");
        w.Next(174 + s);
    }

    // Text list 1: the NI text carries its entry's line steps in its link.
    EXPECT_EQ(w.C(2, 2), "NI");
    EXPECT_EQ(w.I(4), 1);
    EXPECT_EQ(w.C(8, 2), "0L");
    EXPECT_EQ(w.I(12), 1);
    EXPECT_EQ(w.S(30), "1");
    EXPECT_EQ(w.C(32 + 1, 2), "H0");
    EXPECT_EQ(w.I(34 + 1), 1);
    EXPECT_EQ(w.I(36 + 1), 1);
    EXPECT_EQ(w.I(38 + 1), 2);
    EXPECT_EQ(w.C(42 + 1, 2), "00");
    EXPECT_EQ(w.I(44 + 1), 3);
    EXPECT_EQ(w.I(46 + 1), 1);
    w.Next(48 + 1);
    EXPECT_EQ(w.S(30), "山田太郎");
    w.Next(48 + 8);
    // Lists 2, 3, 4, 8, 5 are empty; then list 6.
    EXPECT_EQ(w.C(2, 2), "CT");
    EXPECT_EQ(w.S(30), "見出し\n二行目");
    w.Next(48 + 13);

    // Line list 1: row lists empty, pool references as the pool example.
    const int pool[4][3] = {{1, 1, 8}, {1, 5, 4}, {1, 3, 4}, {2, 1, 4}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w.L(0), i + 1);
        EXPECT_EQ(w.C(4, 2), i == 0 ? "L3" : "L1");
        EXPECT_EQ(w.C(10, 1), "0");
        EXPECT_EQ(w.I(35), 0);
        EXPECT_EQ(w.C(41, 2), "0L");
        EXPECT_EQ(w.I(47), pool[i][0]);
        EXPECT_EQ(w.I(49), pool[i][1]);
        EXPECT_EQ(w.I(51), pool[i][2]);
        w.Next(55);
    }
    // Line list 3 keeps its row list.
    EXPECT_EQ(w.C(4, 2), "ON");
    EXPECT_EQ(w.F(25), 1500.0f);
    EXPECT_EQ(w.S(35), "1,");
    EXPECT_EQ(w.I(53 + 2), 9);
    w.Next(55 + 2);

    // Font 1: the name is a Variant (type 8); s = 9 bytes.
    EXPECT_EQ(w.L(0), 0xFF);
    EXPECT_EQ(w.I(4), 8);
    EXPECT_EQ(w.S(6), "ＭＳ 明朝");
    EXPECT_EQ(w.F(8 + 9), 10.5f);
    EXPECT_EQ(w.I(14 + 9), -1);
    EXPECT_EQ(w.F(20 + 9), 100.0f);
    EXPECT_EQ(w.F(28 + 9), 28.35f);
    EXPECT_EQ(w.I(32 + 9), 2);
    w.Next(34 + 9);

    // Line style, box style.
    EXPECT_EQ(w.I(2), 2);
    EXPECT_EQ(w.L(4), 0x00123456);
    EXPECT_EQ(w.I(8), 2);
    EXPECT_EQ(w.C(10, 6), QByteArray("\1\2\3\4\5\6"));
    w.Next(16);
    EXPECT_EQ(w.C(4, 1), "x");
    EXPECT_EQ(w.L(5), 0x00AABBCC);
    EXPECT_EQ(w.L(13), 0x00DDEEFF);
    EXPECT_EQ(w.I(17), 2);
    EXPECT_EQ(w.I(21), 9);
    w.Next(23);

    // Picture.
    EXPECT_EQ(w.C(2, 2), "P ");
    EXPECT_EQ(w.F(9), 10.0f);
    EXPECT_EQ(w.F(21), 400.0f);
    EXPECT_EQ(w.S(25), "logo.png");
    EXPECT_EQ(w.I(27 + 8), 0);
    w.Next(29 + 8);

    // Font 0, then the pool Strings.
    EXPECT_EQ(w.S(6), "ＭＳ ゴシック");
    w.Next(34 + 13);
    EXPECT_EQ(w.S(0), "1,2,3,4,");
    w.Next(2 + 8);
    EXPECT_EQ(w.S(0), "5,6,");
    w.Next(2 + 4);

    // Team members, old settings, frame schedules, result sharing.
    EXPECT_EQ(w.S(0), "先鋒");
    w.Next(2 + 4);
    EXPECT_EQ(w.I(0), 1);
    EXPECT_EQ(w.C(2, 3), "abc");
    EXPECT_EQ(w.I(5), 2);
    EXPECT_EQ(w.C(7, 3), "def");
    EXPECT_EQ(w.C(10, 20), "twenty bytes field..");
    EXPECT_EQ(w.I(30), 3);
    w.Next(32);
    {
        const int s = 10 + 5 + 5 + 12 + 4 + 9;
        EXPECT_EQ(w.S(0), "2026/12/12");
        EXPECT_EQ(w.I(12), 1);
        EXPECT_EQ(w.I(14), 2);
        EXPECT_EQ(w.S(16), "09:00");
        EXPECT_EQ(w.S(32), "09:00,09:30,");
        EXPECT_EQ(w.S(52), "第*コート");
        const int ints[8] = {2, 1, 5, 1, 1, 0, 6, 7};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(w.I(18 + s + 2 * i), ints[i]);
        w.Next(34 + s);
    }
    EXPECT_EQ(w.I(0), -1);
    EXPECT_EQ(w.I(2 + 2 * 4), 44);
    EXPECT_EQ(w.S(42 + 2 * 3), "共有");
    w.Next(84 + 4);
    EXPECT_EQ(w.pos, b.size());
}

TEST(TmtGolden, WritingLeavesTheDocumentAsItWas)
{
    Document d = SmallDoc();
    Write(d);
    EXPECT_EQ(d.Counts.KekkaCount, 1);
    EXPECT_EQ(d.Counts.EntryCount, 1);
    EXPECT_EQ(d.Counts.TextPoolCount, 2);
    EXPECT_EQ(d.LnItem[1].RowList, "1,2,3,4,");
    EXPECT_EQ(d.LnItem[4].RowList, "5,6,");
    EXPECT_EQ(d.LnItem[2].PoolIndex, 0);

    // Without row lists no pool is written, whatever an earlier save left.
    for (int i = 1; i <= 4; ++i) d.LnItem[size_t(i)].RowList.clear();
    const QByteArray b = Write(d);
    EXPECT_EQ(d.Counts.TextPoolCount, 0);
    EXPECT_EQ(I16At(b, 39 + 2 * 78), 0);
}

TEST(TmtGolden, SnapshotKeepsRowListsAndHasNoPool)
{
    Document d = SmallDoc();
    const QByteArray file = Write(d, TmtMode::File);
    d.Counts.TextPoolCount = 0;
    const QByteArray snap = Write(d, TmtMode::Snapshot);
    // The snapshot carries the row lists themselves (8 + 4 + 4 + 4 bytes)
    // and no pool Strings (10 + 6 bytes).
    EXPECT_EQ(snap.size(), file.size() + 20 - 16);
}

TEST(TmtGolden, StringTooLongIsRefused)
{
    Document d = SmallDoc();
    d.CtItem[1].Text = QString(40000, QChar(0x3042));   // 80000 bytes
    QByteArray out("kept");
    TmtResult r = Tmt_Write(d, out, TmtMode::File);
    EXPECT_FALSE(r.Ok);
    EXPECT_FALSE(r.Error.isEmpty());
    EXPECT_EQ(out, "kept");
}
