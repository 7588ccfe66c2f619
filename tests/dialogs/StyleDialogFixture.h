// Frames built as the program builds them, with an undo history and a
// counter of redraws, for the style dialogs.
#pragma once

#include "../bracket/GroupFixture.h"
#include "../support/ScriptedUi.h"

#include "model/Styles.h"
#include "model/Undo.h"

class StyleDialogTest : public GroupTest {
protected:
    int redraws = 0;
    int disabled = 0;   // Form_SetEnabled(false) not yet matched by true

    void SetUp() override
    {
        ASSERT_TRUE(Undo_Init(d));
        d.Hooks.Page_Redraw = [this] { ++redraws; };
        d.Hooks.Form_SetEnabled = [this](bool on) { disabled += on ? -1 : 1; };
        // Line styles 1 normal and 2 winner, box style 1.
        d.NormalLine = {.Kind = 0, .Color = 0, .Width = 1};
        d.VicterLine = {.Kind = 0, .Color = 0x0000FF, .Width = 2};
        LineStyle_Intern(d, d.NormalLine);
        LineStyle_Intern(d, d.VicterLine);
        d.NameBoxStyle = {.BoxType = 1,
            .BorderColor = 0xE0E0E0,
            .BorderWidth = 1,
            .FillStyle = 1,
            .FillColor = 0xFFFFFF,
            .LineKind = 0};
        d.VicterBoxStyle = d.BestBoxStyle = d.NameBoxStyle;
        d.BoxStyles.assign(1, BoxStyle{});   // the pool holds that style alone
        d.Counts.BoxStyleCount = 0;
        d.NameBoxStyle.Index = d.VicterBoxStyle.Index = d.BestBoxStyle.Index = BoxStyle_Intern(d, d.NameBoxStyle);
    }

    // A block frame of n entries in line styles 1 and 2 and box style 1.
    int frame(int n)
    {
        const int f = block(n);
        WakuRec& w = d.Waku[size_t(f)];
        w.NormalLineStyle = 1;
        w.WinLineStyle = 2;
        w.NameBoxStyle = w.WinBoxStyle = w.BestBoxStyle = 1;
        w.WinnerBoxHidden = "0";
        for (int j = 1; j <= d.Counts.LineCounts[1]; ++j)
            if (d.LnItem[size_t(j)].Waku == f) d.LnItem[size_t(j)].StyleNo = 1;
        for (int j = 1; j <= d.Counts.LineCounts[3]; ++j)
            if (d.OnItem[size_t(j)].Waku == f) d.OnItem[size_t(j)].StyleNo = 1;
        return f;
    }
    void TearDown() override { Undo_Close(d); }

    QString lastCaption() const { return d.Undo.UndoCaption[size_t(d.Undo.UndoCount)]; }

    // Bracket lines of frame f: their style numbers in list order.
    std::vector<Integer> lineStyles(int f) const
    {
        std::vector<Integer> out;
        for (int j = 1; j <= d.Counts.LineCounts[1]; ++j)
            if (d.LnItem[size_t(j)].Waku == f) out.push_back(d.LnItem[size_t(j)].StyleNo);
        return out;
    }
};

// The question every scope-asking dialog here puts when several frames live.
inline const QString AllFramesQuestion = QStringLiteral("全ての枠に対して、処理する");
