/*
 * Applies the schedule window's OK. The lists are checked, normalised and split into blocks by
 * Schedule_CheckLists, and then the scope is asked. Settings are stored in each frame in scope and
 * the old schedule items of those frames are deleted. Each block is assigned with the category 6
 * font, and date divisions use the category 8 font. Deleted texts are then purged before the
 * redraw and the undo snapshot.
 */
#include "schedule/ScheduleApply.h"

#include "model/Delete.h"
#include "model/Purge.h"
#include "model/Scope.h"
#include "model/Undo.h"
#include "model/Utils.h"
#include "platform/Prompts.h"
#include "platform/Runtime.h"
#include "schedule/DateDivisions.h"
#include "schedule/MatchNoText.h"
#include "schedule/ScheduleAssign.h"

const QString MsgScheduleListsEmpty = QStringLiteral(
    "試合場所と試合開始時刻がセットされていません。\n「場所数」、「開始」「最終」「試合間隔」をセット後、\n"
    "「場所・時間追加」ボタンを押してください");
const QString MsgScheduleUnpaired = QStringLiteral("試合場所と時間が対応していません");
const QString ScheduleUndoCaption = QStringLiteral("試合開始時刻自動設定");

namespace {

// A number box into its field; text that is no number leaves it as it was.
void storeNumber(Integer& field, const QString& text)
{
    // Text that is numeric but does not fit an Integer also leaves the field unchanged.
    if (!rt::IsNumeric(text)) return;
    if (const auto v = rt::TryCInt(text)) field = *v;
}

void storeSettings(Document& d, const FormUState& s, int f)
{
    d.Waku[size_t(f)].MatchNoShown = -1;
    // WakuSchedule grows as needed so that index `f` exists.
    if (size_t(f) >= d.WakuSchedule.size()) d.WakuSchedule.resize(size_t(f) + 1);
    ScheduleRec& r = d.WakuSchedule[size_t(f)];
    r.Date = s.Txtymd;
    storeNumber(r.FirstRound, s.TxtFight1);
    storeNumber(r.LastRound, s.TxtFight2);
    r.StartTime = s.TxtStart;
    r.EndTime = s.TxtEnd;
    storeNumber(r.Interval, s.TxtInterval);
    r.TimeList = s.RTxtTime;
    r.PlaceList = s.RTxtPlace;
    r.PlacePrefix = s.TxtFuka;
    // An empty place-count box keeps the stored count.
    if (!s.TxtPCnt.isEmpty()) storeNumber(r.PlaceCount, s.TxtPCnt);
    r.PlacesShown = s.ChkView1 ? 1 : 0;
    r.TimesShown = s.ChkView2 ? 1 : 0;
    r.DateLinesShown = s.ChkView3 ? 1 : 0;
}

}   // namespace

QString Schedule_NormaliseList(const QString& text)
{
    QString t = text;
    // For example, "a\r\n\r\nb\r\n" becomes "a\n\nb\n", then "a\n\nb", then "a\nb". A single
    // replace pass turns three line feeds into two, not one.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t = Str_StripTrailingCtrl(t);
    t.replace(QStringLiteral("\n\n"), QStringLiteral("\n"));
    return t;
}

bool FormU_CmdOK(Document& d, Form1State& main, FormUState& s)
{
    s.Focus = FormUBox::None;
    // This check runs on the raw texts, before they are normalised.
    if (s.RTxtPlace.isEmpty() || s.RTxtTime.isEmpty()) {
        UI().MsgBox(MsgScheduleListsEmpty, MsgButtons::OK);
        s.Focus = FormUBox::TxtPCnt;
        return false;
    }
    // The lists as they are stored, before they are parsed: no line of them
    // keeps a line-break character.
    s.RTxtPlace = Schedule_NormaliseList(s.RTxtPlace);
    s.RTxtTime = Schedule_NormaliseList(s.RTxtTime);
    // An invalid current frame passes an empty type to the pairing check.
    const QString type = List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku) ? d.Waku[size_t(d.CurWaku)].Type : QString();
    std::vector<ScheduleBlock> blocks;
    if (!Schedule_CheckLists(s, type, blocks)) {
        UI().MsgBox(MsgScheduleUnpaired, MsgButtons::OK);
        return false;
    }
    Integer answer = 0, first = 0, last = 0;
    Scope_AskGroup(d, answer, first, last, QStringLiteral("試合進行予定を設定する"));
    if (answer == ScopeCancel) return false;

    ShellHooks::Call(d.Hooks.Form_SetEnabled, false);
    main.試合進行予定を表示.Enabled = true;
    main.試合進行予定を表示.Checked = true;
    for (int f = first; f <= last; ++f)
        if (List_Has(d.Waku, d.Counts.WakuCount, f)) storeSettings(d, s, f);

    // Old items are deleted even when there is no measuring surface, in which case nothing
    // replaces them.
    Schedule_DeleteItems(d, first, last);
    if (d.MeasurePic) {
        MeasureSurface& surface = *d.MeasurePic;
        CategoryFont_Apply(d, surface, 6);
        const RoundTable table = Schedule_RoundLines(d, first, last);
        if (s.ChkView1 || s.ChkView2) {
            for (ScheduleBlock& b : blocks) {
                // The place count is recounted from the block's non-empty lines, which is what
                // Schedule_Assign divides by.
                b.PlaceCount = 0;
                for (const QString& line : b.Lines.split(QLatin1Char('\n')))
                    if (!line.isEmpty()) ++b.PlaceCount;
                Schedule_Assign(d, b, surface, first, last, table, s.ChkView1, s.ChkView2);
            }
        }
        if (s.ChkView3) {
            CategoryFont_Apply(d, surface, 8);
            Schedule_DateDivisions(d, s, blocks, surface, first, last);
        }
    }
    // Texts marked deleted, old or new, are purged only after all additions are done.
    Texts_Purge(d, d.ToItem, d.Counts.KindCounts[3]);
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Undo_Save(d, ScheduleUndoCaption);
    ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
    return true;
}
