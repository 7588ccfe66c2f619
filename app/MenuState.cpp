/*
 * Derives the main window's page list, move buttons, zoom checks and frame buttons from the
 * document and a page number, writing only into the Form1State it is given.
 */
#include "app/MenuState.h"

#include "model/Document.h"

const QString NoFrameStatusText =
    QStringLiteral("現在枠が選択されていません。表の処理を行うには枠を選択してください");

void CmbPageListSet(Form1State& s, int count, int page)
{
    s.CmbPageItems.clear();
    // For count 3 and page 2 the items are "1/3", "2/3", "3/3" and the shown text is "2/3".
    for (int i = 1; i <= count; ++i) s.CmbPageItems << QStringLiteral("%1/%2").arg(i).arg(count);
    s.CmbPageText = QStringLiteral("%1/%2").arg(page).arg(count);
}

void CmbMoveEnabledSet(const Document& d, Form1State& s, int page)
{
    const int count = d.Counts.PageCount;
    s.CmdFirst.Enabled = page != 1;
    s.CmdBack.Enabled = page > 1;
    s.CmdLast.Enabled = page != count;
    s.CmdNext.Enabled = page < count;
}

void RateMenu_Set(Form1State& s, int zoom)
{
    s.RateChecked.fill(false);
    // Each zoom has slot v/25, so 150 checks slot 6; a zoom missing from RateList leaves every
    // item unchecked.
    for (int v : RateList)
        if (v == zoom) s.RateChecked[size_t(v / 25)] = true;
}

void CommandButton_Enabled_Set(const Document& d, Form1State& s)
{
    for (ControlState* c : {&s.Cmd選手, &s.Cmd基本, &s.Cmd罫線, &s.Cmd結果, &s.編集, &s.試合進行予定,
                            &s.試合番号, &s.優勝者Box})
        c->Enabled = false;
    // Everything was switched off first, so this early return leaves all frame buttons off; a
    // frame with no entries enables only Cmd基本.
    if (d.CurWaku <= 0 || !List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku)) {
        s.StatusText = NoFrameStatusText;
        return;
    }
    s.Cmd基本.Enabled = true;
    if (d.Waku[size_t(d.CurWaku)].EntryCount > 0)
        for (ControlState* c : {&s.Cmd選手, &s.Cmd罫線, &s.Cmd結果, &s.編集, &s.試合進行予定, &s.試合番号,
                                &s.優勝者Box})
            c->Enabled = true;
}
