// Two frames of four named entries on the fixed-metric measurer, with an
// undo history and a scripted prompt stand-in, for the font and spacing
// dialog.
#pragma once

#include "layout/LayoutFixture.h"

#include "dialogs/FontSpacing.h"
#include "layout/Roster.h"
#include "model/Styles.h"
#include "model/Undo.h"

#include "../support/ScriptedUi.h"

class FontSpacingTest : public LayoutTest {
protected:
    ScriptedUi ui;
    FormDState s;
    int redraws = 0;
    int disabled = 0, enabled = 0;

    FontSpacingTest()
    {
        EXPECT_TRUE(Undo_Init(d));
        for (int n = 1; n <= 2; ++n) {
            const int w = addFrame({.x = 1000, .y = 1000 + Single(n - 1) * 6000, .w = 10000, .h = 5000, .entries = 4});
            d.CurWaku = Integer(w);
            Roster_Redim(d, 4);
            for (int r = 1; r <= 4; ++r) {
                d.RosterName[size_t(r)] = QStringLiteral("選手") + QString::number(r);
                d.RosterSyozoku[size_t(r)] = QStringLiteral("所属");
            }
            Roster_ToWaku(d, w, w, w);
        }
        d.CurWaku = 1;
        d.Hooks.Page_Redraw = [this] { ++redraws; };
        d.Hooks.Form_SetEnabled = [this](bool on) { ++(on ? enabled : disabled); };
    }
    ~FontSpacingTest() override { Undo_Close(d); }

    // The Format menu's item of category m.
    void load(int m, const QString& kind = QStringLiteral("W"))
    {
        d.FontDlgKind = kind;
        d.FontDlgMode = Integer(m);
        FormD_Load(d, s);
    }

    // A font like entry i of the table with its own size and spacing.
    Integer font(Single size, Single spacing, int like = 1)
    {
        FontRec f = d.FontTable[size_t(like)];
        f.Size = size;
        f.CharSpacing = spacing;
        return Font_Intern(d, f);
    }

    const TextItem& name(int w, int row, int col) { return d.NameItem[size_t(d.NameIndex.Get(w, row, col))]; }
    QString lastCaption() const { return d.Undo.UndoCaption[size_t(d.Undo.UndoCount)]; }
};
