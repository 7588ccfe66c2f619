// A bracket of the given entries as the program builds it, and every round of
// it entered through the result window's grid, for the benchmarks of the
// result paths.
#pragma once

#include "BenchFrame.h"

#include "bracket/BracketLines.h"
#include "model/Indexes.h"
#include "results/ResultApply.h"
#include "results/ResultCommit.h"
#include "results/ResultGrid.h"

struct ResultsBracket {
    Document d;
    FakeMeasure measure;
    int rounds = 0;

    explicit ResultsBracket(int entries)
    {
        while ((1 << rounds) < entries) ++rounds;
        WakuRec& w = Bench_ListFrame(d, measure, entries, rounds, Single(120 * entries));
        w.Width = 15000;
        w.GroupId = 1;
        w.ShowDigits = -1;
        w.NameBoxHidden = "0";
        w.BestBoxHidden = "0";
        w.NameDir = "2";
        w.NoPosition = "0";
        w.SepAlign = "1";
        w.Placement = "0";
        w.NumbersShown = -1;
        Bench_NameRows(d, entries);
        Index_Lines(d);
        Waku_BuildLines(d, 1, 1);
        Index_NameItems(d);
        Index_Lines(d);
    }
};

// Every round of frame 1 set up, decided for the first entrant of each match,
// committed and applied; the number of decided matches.
inline int enterAllRounds(Document& d, int rounds)
{
    Form8State s;
    int decided = 0;
    for (int r = 1; r <= rounds; ++r) {
        s.NowFight = Integer(r);
        ResultGrid_Setup(d, s, 1, r);
        ResultGrid_Fill(d, s, 1, r);
        for (int row = 1; row < s.Grid.Rows(); ++row) {
            if (s.RowEntrantCount[size_t(row)] < 2) continue;
            s.Grid.SetText(row, 3, QStringLiteral("*"));
            s.Grid.SetText(row, 4, QStringLiteral("2"));
            s.Grid.SetText(row, 8, QStringLiteral("1"));
            ++decided;
        }
        Kekka_FromGrid(d, s);
        Results_ApplyRound(d, 1, r, &s.MatchEntrants);
        TkTexts_Build(d, 1, r);
    }
    return decided;
}
