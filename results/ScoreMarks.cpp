/*
 * Keeps the score marks window's state apart from its widgets. FormQ_Load copies the non-empty
 * entries 1..markcnt of MarkList into List. The window then edits only List, and FormQ_Unload
 * writes List back into MarkList. The view switch changes only the list's top, the frame's
 * visibility, the menu caption and the window height. A double-click copies the selected mark into
 * the result grid's editor state.
 */
#include "results/ScoreMarks.h"

#include "platform/Prompts.h"
#include "results/ResultEdit.h"
#include "results/TextChecks.h"

void FormQ_Load(const Document& d, FormQState& q)
{
    // Setting the flag first means the toggle in the next call flips it to false, so the window
    // always opens in the list view.
    q.Registering = true;
    FormQ_マーク登録_Click(q);
    q.List.clear();
    for (int i = 1; i <= d.Sv.markcnt && size_t(i) < d.Sv.MarkList.size(); ++i)
        if (!d.Sv.MarkList[size_t(i)].isEmpty()) q.List << d.Sv.MarkList[size_t(i)];
    q.Selected = -1;
}

void FormQ_マーク登録_Click(FormQState& q)
{
    q.Registering = !q.Registering;
    if (q.Registering) {
        q.ListTop = 1200;
        q.Frame1Visible = false;
        q.MenuCaption = QStringLiteral("一覧表示");
        q.Height = 4900;
    } else {
        q.ListTop = 10;
        q.Frame1Visible = true;
        q.MenuCaption = QStringLiteral("登録画面");
        // In the list view the frame sits below the list: 10 + 2580 + 30 = 2620, so the height is
        // 2620 + 1395 + 750 = 4765 twips.
        const Single frameTop = q.ListTop + FormQListHeight + 30;
        q.Height = frameTop + FormQFrameHeight + 750;
    }
}

void FormQ_CmdAdd_Click(FormQState& q)
{
    if (q.Text1.isEmpty()) return;
    if (!Text_Acceptable(q.Text1, ScoreSeparators())) return;
    q.List << q.Text1;
    q.Text1.clear();
}

bool FormQ_List1_DblClick(const FormQState& q, Form8State& f8)
{
    if (!f8.EditOpen) return false;
    if (!Form8_IsScoreCol(f8, f8.Grid.Col)) return false;
    if (q.Selected < 0 || q.Selected >= q.List.size()) return false;
    f8.EditText = q.List[q.Selected];
    // The caret goes to the end of the inserted mark.
    f8.EditCaret = int(f8.EditText.size());
    f8.updtF = true;
    return true;
}

bool FormQ_List1_MouseDown(FormQState& q, int button)
{
    if (button != 2) return false;
    if (q.Selected < 0 || q.Selected >= q.List.size()) return false;
    q.DeleteEnabled = true;
    return true;
}

void FormQ_削除_Click(FormQState& q)
{
    if (q.Selected < 0 || q.Selected >= q.List.size()) return;
    if (UI().MsgBox(QStringLiteral("選択されたマークを削除しますが\nよろしいですか？"), MsgButtons::YesNo)
        != MsgResult::Yes)
        return;
    q.List.removeAt(q.Selected);
    // For example, deleting index 2 of three marks leaves two, so Selected becomes min(2, 1) = 1.
    // An emptied list selects nothing (-1).
    q.Selected = q.List.isEmpty() ? -1 : std::min<int>(q.Selected, int(q.List.size()) - 1);
}

void FormQ_Unload(Document& d, const FormQState& q)
{
    // Entry 0 stays an empty slot, so the marks sit at 1..markcnt, which is where FormQ_Load reads
    // them.
    d.Sv.MarkList.assign(1, QString());
    d.Sv.markcnt = 0;
    for (const QString& m : q.List) {
        d.Sv.MarkList.push_back(m);
        ++d.Sv.markcnt;
    }
}
