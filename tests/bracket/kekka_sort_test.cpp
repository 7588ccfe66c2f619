/*
 * Checks the sorting of result records. Kekka_SortKey joins Waku, Round, PairNo and No as
 * zero-padded fields, and Kekka_Sort reorders KekkaList by that key. Each record added here
 * carries a tag in Score, so order reads the new sequence back.
 */
#include "bracket/KekkaSort.h"

#include <gtest/gtest.h>

namespace {

KekkaRec& add(Document& d, int waku, int round, int pair, int row, const QString& tag)
{
    KekkaRec* k = List_Append(d.KekkaList, d.Counts.KekkaCount);
    k->Waku = Integer(waku);
    k->Round = Integer(round);
    k->PairNo = Integer(pair);
    k->No = Integer(row);
    k->Score = tag;
    return *k;
}

QString order(const Document& d)
{
    QString s;
    for (int i = 1; i <= d.Counts.KekkaCount; ++i) s += d.KekkaList[size_t(i)].Score;
    return s;
}

}   // namespace

TEST(KekkaSort, KeyIsZeroPaddedFields)
{
    KekkaRec k;
    k.Waku = 3;
    k.Round = 2;
    k.PairNo = 7;
    k.No = 12;
    // The field widths are 4, 2, 4 and 5: 0003, 02, 0007, 00012.
    EXPECT_EQ(Kekka_SortKey(k), "000302000700012");
    k.Waku = 12345;   // wider than its pattern: the key grows
    EXPECT_EQ(Kekka_SortKey(k), "1234502000700012");
}

TEST(KekkaSort, OrdersByFrameRoundPairRowAndPlacesEqualKeysByExchange)
{
    Document d;
    Kekka_Sort(d);   // no record
    add(d, 1, 1, 1, 1, "a");
    Kekka_Sort(d);
    EXPECT_EQ(order(d), "a");

    Document e;
    add(e, 2, 1, 1, 1, "B1");
    add(e, 2, 1, 1, 1, "B2");
    add(e, 1, 1, 1, 1, "A");
    Kekka_Sort(e);
    // Positions 1 and 3 are exchanged, so the first B ends last.
    EXPECT_EQ(order(e), "AB2B1");

    Document g;
    add(g, 2, 1, 1, 5, "w");
    add(g, 1, 3, 1, 1, "x");
    add(g, 1, 2, 4, 1, "y");
    add(g, 1, 2, 3, 9, "z");
    add(g, 10000, 1, 1, 1, "v");
    Kekka_Sort(g);
    // z, y and x sort by round and then pair within frame 1, w is in frame 2, and v's five-digit
    // frame key sorts last.
    EXPECT_EQ(order(g), "zyxwv");
}
