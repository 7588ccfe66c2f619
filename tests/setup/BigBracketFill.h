// A big bracket built by the basic settings window and filled by 全↓ from a
// player list of as many rows (names, affiliations, a few others and seeds),
// for the golden comparisons of big brackets.
#pragma once

#include "SetupFixture.h"

#include "entries/list/PlayerList.h"
#include "model/Scope.h"
#include "setup/BasicSettings.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

// Builds the bracket of n entries of one shape (pages 0: as the window
// chooses them) and drops every name into it.
inline void BigBracket_BuildAndFill(SetupDoc& t, const QString& type, int n = 2048, int pages = 0)
{
    Document& d = t.d;
    BasicSettings s;
    ASSERT_EQ(Form2_Load(d, s), Form2LoadResult::Loaded);
    Form2_TxtEntry_Changed(d, s, QString::number(n));
    Form2_Optype_MouseUp(d, s, type.toInt());
    if (pages != 0) Form2_CmbPage_Click(d, s, pages);
    {
        ScriptedUi ui;
        ASSERT_TRUE(Form2_CmdOK(d, s));
    }

    PlayerList L(d);
    d.Undo.UndoGrid.Resize(3, RosterCols);
    L.InstallHooks();
    L.Form_Load();
    d.View.FormOpen[7] = 1;
    L.NameGrid.SetRows(n + 2);
    for (int r = 1; r <= n; ++r) {
        L.NameGrid.SetText(r, RcName, QStringLiteral("選手%1").arg(r));
        L.NameGrid.SetText(r, RcSyozoku, QStringLiteral("所属%1").arg(r % 37));
        if (r % 97 == 0) L.NameGrid.SetText(r, RcOther, QStringLiteral("他%1").arg(r));
        if (r % 64 == 1) L.NameGrid.SetText(r, RcSeed, QString::number(r / 64 + 1));
    }
    L.ReNumber();
    Integer first = 0, last = 0;
    const bool group = WakuGroup_Range(d, d.CurWaku, first, last, d.Waku[size_t(d.CurWaku)].Level) >= 2;
    {
        ScriptedUi ui;
        if (group) ui.ExpectMsgBox(QStringLiteral("連続する全ての枠に対して、"), MsgResult::Yes);
        L.CmdDownAll_Click();
    }
    ASSERT_EQ(L.NameGrid.Rows(), 2);
    d.Hooks.Form7_GridTexts = nullptr;
    d.Hooks.Form7_GridRestore = nullptr;
    d.Hooks.Form7_StatusBar_Set = nullptr;
}
