// Brackets for the schedule and numbering tests, drawn by the bracket
// construction: one-sided frames up to a chosen round, entries that skip the
// first round, and two-sided frames closed by a winner box; and the schedule
// texts and match numbers read back by their match.
#pragma once

#include "../bracket/GroupFixture.h"

#include "layout/Roster.h"
#include "model/Undo.h"

#include <map>
#include <tuple>
#include <utility>
#include <vector>

class ScheduleTest : public GroupTest {
protected:
    void SetUp() override { ASSERT_TRUE(Undo_Init(d)); }
    void TearDown() override { Undo_Close(d); }

    // A frame of n entries whose lines are drawn over `levels` round columns
    // (levels = rounds + 1 reaches the line out of the final); steps gives
    // rows that skip rounds (row -> rounds its first line is drawn over).
    int frame(int n, int levels, const std::map<int, int>& steps = {}, int page = 1, int group = 1)
    {
        Integer rounds = 0;
        for (int k = 1; k < n; k *= 2) ++rounds;
        const int f = addFrame({.type = "2",
            .x = 500,
            .y = 600,
            .w = 15000,
            .h = 20000,
            .entries = Integer(n),
            .roundsL = rounds,
            .roundsR = rounds,
            .levels = Integer(levels),
            .group = Integer(group),
            .page = Integer(page)});
        return fill(f, n, steps);
    }

    // A two-sided frame of n entries (n / 2 a side) whose halves meet in the
    // winner box that the construction puts between its two top lines.
    int twoSided(int n, int group = 1)
    {
        Integer rounds = 0;
        for (int k = 1; k < n; k *= 2) ++rounds;
        const int f = addFrame({.type = "3",
            .x = 500,
            .y = 600,
            .w = 15000,
            .h = 8000,
            .entries = Integer(n),
            .roundsL = rounds,
            .roundsR = rounds,
            .levels = rounds,
            .across = 1,
            .down = 2,
            .group = Integer(group)});
        setBlock(f, 1, 1, n / 2);
        setBlock(f, 1, 2, n / 2);
        return fill(f, n, {});
    }

    // The live texts of a kind of the match-number list, keyed by (round, row).
    std::map<std::pair<int, int>, const TextItem*> texts(const QString& kind, int f = 0) const
    {
        std::map<std::pair<int, int>, const TextItem*> out;
        for (int i = 1; i <= d.Counts.KindCounts[3]; ++i) {
            const TextItem& t = d.ToItem[size_t(i)];
            if (t.Kind == kind && t.State != "2" && (f == 0 || t.Waku == f)) out[{t.Round, t.Row}] = &t;
        }
        return out;
    }
    // (place, time) of the schedule text of a match.
    std::pair<int, int> slot(const TextItem* t) const
    {
        if (!t || t->ScheduleNo < 1 || t->ScheduleNo >= int(d.ScheduleTable.size())) return {-9, -9};
        const ScheduleSlot& s = d.ScheduleTable[size_t(t->ScheduleNo)];
        return {s.PlaceNo, s.TimeNo};
    }

private:
    int fill(int f, int n, const std::map<int, int>& steps)
    {
        d.Waku[size_t(f)].State = "0";
        d.Waku[size_t(f)].NameBoxHidden = "0";
        d.Waku[size_t(f)].BestBoxHidden = "0";
        d.Waku[size_t(f)].WinnerBoxHidden = "0";
        d.Waku[size_t(f)].ShiaiGap = 50;
        d.Waku[size_t(f)].MatchNoShown = -1;
        d.Waku[size_t(f)].VenueCount = 1;
        d.Waku[size_t(f)].PrefixIndex = -1;
        d.WakuSchedule.resize(size_t(f) + 1);
        Roster_Redim(d, n);
        for (int r = 1; r <= n; ++r) {
            d.RosterName[size_t(r)] = QStringLiteral("F%1-%2").arg(f).arg(r);
            d.RosterNo[size_t(r)] = QString::number(r);
        }
        Roster_ToWaku(d, f, f, f);
        if (!steps.empty()) {
            // Entry records carry the rounds each first line is drawn over.
            for (int r = 1; r <= n; ++r) {
                EntryRec* e = List_Append(d.EntryList, d.Counts.EntryCount);
                e->No = d.Counts.EntryCount;
                e->Waku = Integer(f);
                e->Row = Integer(r);
                const auto s = steps.find(r);
                e->LineSteps = Integer(s == steps.end() ? 1 : s->second);
            }
            Integer count = 0;
            Entries_SelectWaku(d, f, count);
        }
        Index_Lines(d);
        Waku_BuildLines(d, f, f);
        Index_NameItems(d);
        Index_Lines(d);
        if (d.Waku[size_t(f)].Page > d.Counts.PageCount) d.Counts.PageCount = d.Waku[size_t(f)].Page;
        return f;
    }
};
