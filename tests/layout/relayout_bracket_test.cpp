#include "LayoutFixture.h"

#include "bracket/BracketLines.h"
#include "layout/Relayout.h"
#include "layout/Roster.h"
#include "layout/TextMeasure.h"
#include "model/Indexes.h"

namespace {

// A four-entry list bracket built the way the program builds one: name rows
// from the roster, then its lines, winner text and box.
class RelayoutBracket : public LayoutTest {
protected:
    int w = 0;

    void SetUp() override
    {
        FrameSpec s;
        s.entries = 4;
        s.roundsL = 2;
        s.roundsR = 2;
        s.levels = 3;
        s.w = 8000;
        s.h = 4000;
        w = addFrame(s);
        Roster_Redim(d, 4);
        const char* names[] = {"", "一", "二", "三", "四"};
        for (int r = 1; r <= 4; ++r) d.RosterName[size_t(r)] = QString::fromUtf8(names[r]);
        Roster_ToWaku(d, w, 0, w);
        ASSERT_TRUE(Waku_BuildLines(d, w, w));
        Index_Lines(d);
        ASSERT_GT(d.Counts.KindCounts[2], 0);
    }

    const LineItem& line(int kind, int round, int row)
    {
        static const LineItem none;
        const Long i = d.LineIndex.Get(w, kind, round, row);
        return List_Has(d.LnItem, d.Counts.LineCounts[1], i) ? d.LnItem[size_t(i)] : none;
    }
};

TEST_F(RelayoutBracket, WideningTheFrameBringsLinesAndTextsAlong)
{
    TextItem& tp = addText(d.TpItem, 5, "TP", w, "3");
    tp.Round = 1;
    tp.Row = 3;
    Text_Measure(d, tp);

    const Single oldTop = line(LkStep, 3, 1).X;
    d.WakuBackup = d.Waku[size_t(w)];
    d.MetricsBackup = d.WakuMetricsList[size_t(w)];
    d.Waku[size_t(w)].Width = 12000;
    d.Waku[size_t(w)].X = 1500;
    Waku_Relayout(d, w);

    // The lines follow the new round coordinates.
    const LineItem& first = line(LkStep, 1, 3);
    EXPECT_NEAR(first.X, d.BracketCoords.Get(1, 1, 1, w), kTol);
    const LineItem& top = line(LkStep, 3, 1);
    EXPECT_GT(top.X, oldTop);
    // The score stands beside its line again.
    EXPECT_NEAR(d.TpItem[1].X, first.X + d.Waku[size_t(w)].TokutenGap, kTol);
    EXPECT_NEAR(d.TpItem[1].Y, first.Y - d.TpItem[1].H / 2, kTol);
    // The winner text beyond the top line, its box around it.
    const TextItem& tv = d.TvItem[1];
    EXPECT_NEAR(tv.X, top.X + top.dX + TextGap, kTol);
    EXPECT_NEAR(d.BvItem[1].X, tv.X - TextGap, kTol);
    EXPECT_NEAR(d.BvItem[1].dX, tv.W + 2 * TextGap, kTol);
}

TEST_F(RelayoutBracket, AWordDroppedOnASlotTakesItsMatch)
{
    const LineItem& a = line(LkStep, 1, 3);
    const LineItem& b = line(LkStep, 1, 4);
    TextItem& cw = addText(d.CwItem, 7, "CW", w, "雨");
    Text_Measure(d, cw);
    // The top-centre of the word lies between rows 3 and 4, in round 2's band.
    cw.X = Single(double(a.X) + double(a.dX) / 2 - double(cw.W) / 2);
    cw.Y = Single((double(a.Y) + double(b.Y)) / 2);
    d.WakuBackup = d.Waku[size_t(w)];
    d.CurWaku = Integer(w);
    Waku_Relayout(d, w);
    EXPECT_EQ(d.CwItem[1].Round, 1);
    EXPECT_EQ(d.CwItem[1].Row, 3);
    EXPECT_EQ(d.CwItem[1].Side, "L");
    const LineItem& up = line(LkRound, 2, 3);
    EXPECT_NEAR(d.CwItem[1].X, up.X - d.Waku[size_t(w)].TangoGap - d.CwItem[1].W, kTol);
    EXPECT_NEAR(d.CwItem[1].Y, up.Y - d.CwItem[1].H / 2, kTol);
}

}   // namespace
