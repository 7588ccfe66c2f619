/*
 * Opens, closes and lays out the result window. Form8_Load checks the current frame, settles the
 * share question, sets the share paths and removes leftovers. It then builds the round list and
 * round 1's grid. Form8_Unload commits pending changes when the user agrees, and Form8_Resize
 * derives control positions from the window's size.
 */
#include "results/ResultWindow.h"

#include "platform/Prompts.h"
#include "results/ResultApply.h"
#include "results/ResultCommit.h"
#include "results/ResultShare.h"
#include "results/SharePaths.h"

Form8Open Form8_Load(Document& d, Form8State& s)
{
    if (!List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku) || d.CurWaku == 0) return Form8Open::NoFrame;
    s.ShareChecked = d.ShareSettings.ShareResults != 0;
    // The question is asked only while FilePath[1] is empty. No turns sharing off in the document
    // too; Yes without a share path returns Closed.
    if (s.ShareChecked && d.Sv.FilePath[1].isEmpty()) {
        if (UI().MsgBox(QStringLiteral("試合結果を共有で更新しますか？"), MsgButtons::YesNo) != MsgResult::Yes) {
            s.ShareChecked = false;
            d.ShareSettings.ShareResults = 0;
        } else if (d.ShareResultPath.isEmpty()) {
            UI().MsgBox(QStringLiteral(
                "他のPCと共有で更新するためには\r\n一旦、トーナメント表を共有フォルダーに保存してください"));
            s.updtF = false;
            if (s.Calls.MainToFront) s.Calls.MainToFront();
            return Form8Open::Closed;
        }
    }
    s.cmdUpdtVisible = s.ShareChecked;
    SharePaths_Set(d);
    Form8_ShareTidy(d, s);
    s.NowFight = 1;
    const WakuRec& w = d.Waku[size_t(d.CurWaku)];
    d.PrevPage = w.Page;
    s.Caption = QStringLiteral("(第%1回戦) 試合結果入力").arg(s.NowFight);
    s.RoundCut = RoundCut_Of(d, d.CurWaku);
    s.RoundItems.clear();
    // RoundCut -1 shortens the list: RoundsL 4 gives three entries.
    for (int i = 1; i <= w.RoundsL + s.RoundCut; ++i) s.RoundItems << Form8_RoundText(i);
    s.RoundIndex = s.RoundItems.isEmpty() ? -1 : 0;
    ResultGrid_Setup(d, s, d.CurWaku, s.NowFight);
    ResultGrid_Fill(d, s, d.CurWaku, s.NowFight);
    return Form8Open::Opened;
}

void Form8_Unload(Document& d, Form8State& s)
{
    if (s.updtF) {
        if (UI().MsgBox(QStringLiteral("データを更新しますか？"), MsgButtons::YesNo) == MsgResult::Yes) {
            // A score the editor cannot store is dropped rather than keeping
            // the window open: the rest of the round is committed.
            if (!Form8_CmdOK(d, s)) {
                // The second CmdOK runs with the editor closed, so the editor's text is left out
                // of the commit.
                s.EditOpen = false;
                Form8_CmdOK(d, s);
            }
        }
        s.updtF = false;
    }
    s.EditOpen = false;
    if (s.Calls.MainToFront) s.Calls.MainToFront();
}

Form8Layout Form8_Resize(const Form8Metrics& m)
{
    Form8Layout l;
    // Snap example: a width of 6000 becomes 6800, and innerW grows by the same 800.
    l.Width = m.Width <= 6800 ? 6800 : m.Width;
    l.Height = m.Height <= 7500 ? 7500 : m.Height;
    const Single innerW = m.InnerWidth + (l.Width - m.Width);
    const Single innerH = m.InnerHeight + (l.Height - m.Height);
    const Single statusTop = m.StatusTop + (l.Height - m.Height);
    // After the snap, width is at least 6800 and height at least 7500, so both tests hold for
    // every input.
    l.Frame1Visible = l.Height >= 6000 && l.Width >= 5700;
    l.Frame1Height = l.Frame1Visible ? 1455 : m.CmdOKHeight + 240;
    l.Frame1Width = l.Frame1Visible ? Form8HelpBoxWidth : 0;
    l.Frame1Top = statusTop - l.Frame1Height - 20;
    l.GridWidth = innerW - 20;
    // The grid leaves room for the help frame plus 700: with an inner height of 7000 and a frame
    // of 1455, the grid is 4845 high.
    l.GridHeight = innerH - (l.Frame1Height + 700);
    l.RoundBoxLeft = (l.GridWidth - m.RoundBoxWidth) / 2;
    l.CmdOKLeft = l.Width - m.CmdOKWidth - 300;
    l.cmdUpdtLeft = l.Width - m.cmdUpdtWidth - 300;
    // 更新OK sits 150 below the grid's bottom edge.
    l.CmdOKTop = m.GridTop + l.GridHeight + 150;
    return l;
}
