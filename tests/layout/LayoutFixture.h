// A fresh document on the fixed-metric measurer (size-10 fonts: full-width
// characters 200 twips, half-width 100, lines 200 high; no character spacing
// unless a test sets one) and a helper that adds laid-out-ready frames.
#pragma once

#include "model/DocDefaults.h"
#include "model/Document.h"
#include "platform/FakeMeasure.h"

#include <gtest/gtest.h>

// Describes one frame for addFrame. Tests override only the fields they need through designated
// initializers, and the rest keep these defaults.
struct FrameSpec {
    QString type = "2";
    Single x = 1000, y = 2000, w = 10000, h = 8000;
    Integer entries = 16;
    Integer firstEntry = 1;
    Integer roundsL = 4, roundsR = 4, levels = 5;
    Integer across = 1, down = 1;
    Single gap = 0;   // name spacing
    Integer group = 1, level = 0, page = 1;
    QString nameDir = "2";
    QString noPos = "0";
};

class LayoutTest : public ::testing::Test {
protected:
    Document d;
    FakeMeasure fm;

    LayoutTest()
    {
        Doc_InitDefaults(d);
        d.MeasurePic = &fm;
        // Every entry gets zero character spacing, so measured widths are whole multiples of the
        // character widths. Tests that want spacing set it again afterwards.
        for (FontRec& f : d.FontTable) f.CharSpacing = 0;
    }

    // Takes the next frame number n, one past the current count, and grows the four per-frame
    // lists to n + 1 so index n is valid. It then fills the record from s plus fixed values and
    // returns n.
    int addFrame(const FrameSpec& s)
    {
        const int n = ++d.Counts.WakuCount;
        d.Waku.resize(size_t(n) + 1);
        d.WakuMetricsList.resize(size_t(n) + 1);
        d.WakuColumnsList.resize(size_t(n) + 1);
        d.BlockRows.resize(size_t(n) + 1);
        WakuRec& w = d.Waku[size_t(n)];
        w.No = Integer(n);
        w.Page = s.page;
        w.Type = s.type;
        w.X = s.x;
        w.Y = s.y;
        w.Width = s.w;
        w.Height = s.h;
        w.FirstEntry = s.firstEntry;
        w.EntryCount = s.entries;
        w.RoundsL = s.roundsL;
        w.RoundsR = s.roundsR;
        w.TreeLevels = s.levels;
        w.BlocksAcross = s.across;
        w.BlocksDown = s.down;
        w.BlockGap = 340.2f;
        w.NameGap = s.gap;
        w.GroupId = s.group;
        w.Level = s.level;
        w.NameDir = s.nameDir;
        w.NoPosition = s.noPos;
        w.NumbersShown = -1;
        w.SepAlign = "1";
        w.Placement = "0";
        w.SyozokuGap = 28.35f;
        // A single-sided frame holds all its entries in block (1, 1).
        if (d.BlockTable.UBound(0) < n) d.BlockTable.RedimPreserve({n, 8, 2});
        // Type "3" frames get no block here, so the test fills each pair and side itself through
        // setBlock.
        if (s.type != "3") setBlock(n, 1, 1, s.entries);
        return n;
    }

    // Stores rows for one pair and side, then sets the frame's BlockRows to the largest of all 8 ×
    // 2 cells. For example, rows 2 and 1 on pair 1 give 2.
    void setBlock(int w, int pair, int side, int rows)
    {
        d.BlockTable.Set(Integer(rows), w, pair, side);
        int best = 0;
        for (int p = 1; p <= 8; ++p)
            for (int s = 1; s <= 2; ++s) best = std::max<int>(best, d.BlockTable.Get(w, p, s));
        d.BlockRows[size_t(w)] = Integer(best);
    }

    // The returned reference points into list. A later append may move the list, so it is valid
    // only until the next addText on that list.
    TextItem& addText(std::vector<TextItem>& list, int k, const QString& kind, int w, const QString& text)
    {
        TextItem* t = List_Append(list, d.Counts.KindCounts[size_t(k)]);
        t->No = d.Counts.KindCounts[size_t(k)];
        t->Kind = kind;
        t->Waku = Integer(w);
        t->Text = text;
        t->Dir = "H";
        t->FontNo = 2;
        return *t;
    }

    // The width and height are taken as given rather than measured.
    TextItem& winner(int w, Single width, Single height)
    {
        TextItem& t = addText(d.TvItem, 2, "TV", w, QStringLiteral("優勝"));
        t.W = width;
        t.H = height;
        return t;
    }

    // Reads the bracket coordinate table with the frame number as the last index.
    Single coord(int pair, int level, int side, int w) { return d.BracketCoords.Get(pair, level, side, w); }
    const WakuMetrics& metrics(int w) { return d.WakuMetricsList[size_t(w)]; }
};

constexpr double kTol = 0.01;
