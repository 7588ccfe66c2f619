// Result entry on frames built the way the program builds them (name rows
// from the roster buffer, automatic bracket lines): the result window's state
// opened on a frame, marks and scores put into its grid, and hand-made line
// sets for matches the automatic lines never make.
#pragma once

#include "../bracket/GroupFixture.h"

#include "model/Undo.h"
#include "results/ResultCommit.h"
#include "results/ResultEdit.h"
#include "results/ResultGrid.h"
#include "results/ResultWindow.h"
#include "support/ScriptedUi.h"

class ResultTest : public GroupTest {
protected:
    Form8State s;

    ResultTest()
    {
        d.ShareSettings.ShareResults = 0;
        // The order labels the settings file starts with.
        d.Sv.Siaijyun = {QString(), "D2", "D1", "S3", "S2", "S1"};
    }
    void TearDown() override { Undo_Close(d); }

    // Opens the result window's state on frame f at round 1.
    void open(int f)
    {
        d.CurWaku = Integer(f);
        ASSERT_EQ(Form8_Load(d, s), Form8Open::Opened);
    }
    // A block frame of n rows whose lines are built from entry records with
    // the given line steps (a seed spans 2 or more rounds at its start).
    int seeded(const std::vector<int>& steps)
    {
        const int f = block(int(steps.size()));
        d.LnItem.assign(1, LineItem{});
        d.Counts.LineCounts[1] = 0;
        d.TvItem.assign(1, TextItem{});
        d.Counts.KindCounts[2] = 0;
        d.BvItem.assign(1, LineItem{});
        d.Counts.LineCounts[2] = 0;
        for (size_t r = 1; r <= steps.size(); ++r) {
            EntryRec* e = List_Append(d.EntryList, d.Counts.EntryCount);
            e->No = d.Counts.EntryCount;
            e->Waku = Integer(f);
            e->Row = Integer(r);
            e->LineSteps = Integer(steps[r - 1]);
        }
        Index_Lines(d);
        Waku_BuildLines(d, f, f);
        Index_Lines(d);
        return f;
    }
    // Shows round r of the current frame (no pending changes).
    void round(int r)
    {
        Form8_ListFight_Click(d, s, r - 1);
        ASSERT_EQ(s.NowFight, r);
    }
    // The grid row whose match key is key.
    int rowOfKey(int key) const
    {
        for (int r = 1; r < s.Grid.Rows(); ++r)
            if (s.Grid.Text(r, 6) == QString::number(key)) return r;
        return 0;
    }
    // Two-entrant row of key: side 1 or 2 wins with the scores given.
    void result(int key, int winner, const QString& score1 = QString(), const QString& score2 = QString())
    {
        const int r = rowOfKey(key);
        ASSERT_GT(r, 0) << key;
        s.Grid.SetText(r, 3, winner == 1 ? QStringLiteral("*") : QString());
        s.Grid.SetText(r, 9, winner == 2 ? QStringLiteral("*") : QString());
        s.Grid.SetText(r, 4, score1);
        s.Grid.SetText(r, 8, score2);
        s.updtF = true;
    }
    void commit() { ASSERT_TRUE(Form8_CmdOK(d, s)); }

    const LineItem* lineAt(Long i) const
    {
        return i > 0 && i <= d.Counts.LineCounts[1] ? &d.LnItem[size_t(i)] : nullptr;
    }
    // LI(k, r, s) of frame f.
    const LineItem* li(int f, int k, int r, int row) const { return lineAt(d.LineIndex.Get(f, k, r, row)); }

    std::vector<const TextItem*> texts(const std::vector<TextItem>& list, int count, int f, int round = -1) const
    {
        std::vector<const TextItem*> out;
        for (int i = 1; i <= count; ++i)
            if (list[size_t(i)].Waku == f && (round < 0 || list[size_t(i)].Round == round))
                out.push_back(&list[size_t(i)]);
        return out;
    }
    std::vector<const TextItem*> scores(int f, int round = -1) const
    {
        return texts(d.TpItem, d.Counts.KindCounts[5], f, round);
    }
    std::vector<const TextItem*> advancing(int f, int round = -1) const
    {
        return texts(d.TkItem, d.Counts.KindCounts[4], f, round);
    }
    std::vector<KekkaRec> records(int f, int round) const
    {
        std::vector<KekkaRec> out;
        for (int i = 1; i <= d.Counts.KekkaCount; ++i)
            if (d.KekkaList[size_t(i)].Waku == f && d.KekkaList[size_t(i)].Round == round)
                out.push_back(d.KekkaList[size_t(i)]);
        return out;
    }

    // A bare frame with hand-made lines: first-round lines for rows 1..n
    // (each carrying its row) and one line into round 2 per group of rows.
    int handFrame(int n, const std::vector<std::vector<int>>& matches)
    {
        const int f = addFrame({.type = "2", .entries = Integer(n), .roundsL = 2, .roundsR = 2, .levels = 3});
        auto line = [&](const QString& kind, int round, int step, const QString& rows, int row) {
            LineItem* l = List_Append(d.LnItem, d.Counts.LineCounts[1]);
            l->No = d.Counts.LineCounts[1];
            l->Kind = kind;
            l->Waku = Integer(f);
            l->Page = 1;
            l->Round = Integer(round);
            l->StepCount = Integer(step);
            l->RowList = rows;
            l->Row = Integer(row);
            l->WinRow = Integer(row);
            l->WinFlag = "0";
            return l;
        };
        for (int r = 1; r <= n; ++r) line("L3", 1, 1, QString::number(r) + u',', r);
        for (const auto& m : matches) {
            QString rows;
            for (int r : m) rows += QString::number(r) + u',';
            line("L1", 2, 2, rows, m.front())->WinRow = 0;
        }
        Index_Lines(d);
        return f;
    }
};
