/*
 * Loads the current frame's schedule record into the FormU boxes and handles the undo and delete
 * buttons and closing. Loading fills defaults where the record is empty and clears the saved lists
 * that FormU_CmdTimeSet later fills for やり直し.
 */
#include "schedule/ScheduleWindow.h"

#include "model/Scope.h"
#include "platform/Prompts.h"
#include "platform/Runtime.h"

const QString ScheduleMoveHint = QStringLiteral(
    "試合進行予定を移動させるには、ドラッグ。予定を入れ替えたいときはALTキーを押しながら相手先へドロップ");

bool FormU_Load(Document& d, FormUState& s)
{
    if (!List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku) || size_t(d.CurWaku) >= d.WakuSchedule.size()) return false;
    const WakuRec& w = d.Waku[size_t(d.CurWaku)];
    const ScheduleRec& r = d.WakuSchedule[size_t(d.CurWaku)];
    // 0 means unset and leaves the box empty.
    auto number = [](Integer v) { return v == 0 ? QString() : QString::number(v); };
    s.BlockMark = QStringLiteral("--- ");
    s.TxtStart = r.StartTime.isEmpty() ? QStringLiteral("09:00") : r.StartTime;
    s.TxtEnd = r.EndTime.isEmpty() ? QStringLiteral("23:59") : r.EndTime;
    s.TxtInterval = r.Interval == 0 ? QStringLiteral("30") : QString::number(r.Interval);
    s.TxtFuka = r.PlacePrefix;
    s.TxtPCnt = number(r.PlaceCount);
    s.Txtymd = r.Date.isEmpty() ? rt::Format(QDate::currentDate(), QStringLiteral("yyyy/mm/dd")) : r.Date;
    s.TxtFight1 = r.FirstRound == 0 ? QStringLiteral("1") : QString::number(r.FirstRound);
    s.MaxRound = WakuGroup_MaxRound(d, d.CurWaku);
    // The default last round is the top round for frame type 3 and one below it otherwise.
    const Integer top = w.Type == QLatin1String("3") ? s.MaxRound : Integer(s.MaxRound - 1);
    s.TxtFight2 = QString::number(r.LastRound == 0 ? top : r.LastRound);
    s.RTxtPlace = r.PlaceList;
    const bool stored = !r.PlaceList.isEmpty();
    // With no stored place list every check box starts ticked.
    s.ChkView1 = !stored || r.PlacesShown != 0;
    s.ChkView2 = !stored || r.TimesShown != 0;
    s.ChkView3 = !stored || r.DateLinesShown != 0;
    s.RTxtTime = r.TimeList;
    s.CmdOKEnabled = !s.RTxtPlace.isEmpty() && !s.RTxtTime.isEmpty();
    s.Label5Visible = !s.RTxtPlace.isEmpty() || !s.RTxtTime.isEmpty();
    // Until a time set saves copies, やり直し restores these empty strings and so clears both lists.
    s.SavedPlaces.clear();
    s.SavedTimes.clear();
    s.Focus = FormUBox::None;
    return true;
}

void FormU_CmdUndo(FormUState& s)
{
    // Any change of a list enables OK.
    if (s.RTxtPlace != s.SavedPlaces || s.RTxtTime != s.SavedTimes) s.CmdOKEnabled = true;
    // OK is never disabled here, even when the lists return to what was loaded.
    s.RTxtPlace = s.SavedPlaces;
    s.RTxtTime = s.SavedTimes;
}

void FormU_CmdDelete(FormUState& s)
{
    // With both lists empty nothing is asked.
    if (s.RTxtPlace.isEmpty() && s.RTxtTime.isEmpty()) return;
    if (UI().MsgBox(QStringLiteral("試合場所と試合時間を削除します。よろしいですか？"), MsgButtons::YesNo)
        != MsgResult::Yes)
        return;
    s.RTxtPlace.clear();
    s.RTxtTime.clear();
    s.CmdOKEnabled = true;
}

void FormU_Unload(Document& d)
{
    ShellHooks::Call(d.Hooks.Hint_Set, ScheduleMoveHint);
}
