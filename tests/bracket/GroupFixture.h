// Frame groups built the way the program builds them: block frames with name
// rows from the roster buffer and their automatic bracket lines, names that
// tell frame and row apart, and results entered match by match.
#pragma once

#include "../layout/LayoutFixture.h"

#include "bracket/BracketLines.h"
#include "layout/Roster.h"
#include "model/Indexes.h"
#include "bracket/WinLine.h"

class GroupTest : public LayoutTest {
protected:
    GroupTest()
    {
        d.View.Shape1 = {.Left = 500, .Top = 600, .Width = 15000, .Height = 20000};
        d.Counts.PageCount = 1;
    }

    // A one-sided block frame of n entries on a page; rows named "F<f>-<row>".
    int block(int n, int page = 1, int group = 1, int pages = 1, Single y = 600, Single h = 20000)
    {
        Integer rounds = 0;
        for (int k = 1; k < n; k *= 2) ++rounds;
        const int f = addFrame({.type = "2",
            .x = 500,
            .y = y,
            .w = 15000,
            .h = h,
            .entries = Integer(n),
            .roundsL = rounds,
            .roundsR = rounds,
            .levels = Integer(rounds + 1),
            .group = Integer(group),
            .page = Integer(page)});
        d.Waku[size_t(f)].Pages = Integer(pages);
        d.Waku[size_t(f)].State = "0";
        d.Waku[size_t(f)].NameBoxHidden = "0";
        d.Waku[size_t(f)].BestBoxHidden = "0";
        d.WakuSchedule.resize(size_t(f) + 1);
        Roster_Redim(d, n);
        for (int r = 1; r <= n; ++r) d.RosterName[size_t(r)] = QStringLiteral("F%1-%2").arg(f).arg(r);
        Roster_ToWaku(d, f, f, f);
        Index_Lines(d);
        Waku_BuildLines(d, f, f);
        Index_NameItems(d);
        Index_Lines(d);
        if (page > d.Counts.PageCount) d.Counts.PageCount = Integer(page);
        return f;
    }

    // Row w of frame f wins its match of round r against row l: the result
    // records of both and the winner's lines.
    void win(int f, int r, int w, int l, const QString& score = QString())
    {
        for (auto [row, mark] : {std::pair{w, QStringLiteral("*")}, std::pair{l, QString()}}) {
            KekkaRec* k = List_Append(d.KekkaList, d.Counts.KekkaCount);
            k->Waku = Integer(f);
            k->Round = Integer(r);
            k->No = Integer(row);
            k->WinMark = mark;
            k->Score = score;
        }
        WinLine_Mark(d, f, r, w, 1);
        Index_Lines(d);
    }

    // Every match of frame f decided for the lower row.
    void decideAll(int f)
    {
        const int n = d.Waku[size_t(f)].EntryCount;
        for (int step = 1, r = 1; step < n; step *= 2, ++r)
            for (int a = 1; a + step <= n; a += 2 * step) win(f, r, a, a + step);
    }

    QString text(int f, int row, int col)
    {
        const int i = d.NameIndex.Get(f, row, col);
        return i > 0 && i <= d.Counts.KindCounts[1] ? d.NameItem[size_t(i)].Text : QStringLiteral("<none>");
    }
    void setText(int f, int row, int col, const QString& s)
    {
        const int i = d.NameIndex.Get(f, row, col);
        if (i > 0) d.NameItem[size_t(i)].Text = s;
    }
    int frameOfLevel(int level, int group = 1)
    {
        for (int i = 1; i <= d.Counts.WakuCount; ++i)
            if (d.Waku[size_t(i)].Level == level && d.Waku[size_t(i)].GroupId == group) return i;
        return 0;
    }
};
