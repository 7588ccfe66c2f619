/*
 * Fills the count combo with the values 1 up to the frame's rounds minus one, and stores the typed
 * count in the per-click or automatic setting.
 */
#include "setup/LineSteps.h"

#include "model/Undo.h"
#include "platform/Prompts.h"
#include "platform/Runtime.h"

void LineSteps_Load(Document& d, LineStepsState& s, bool auto_)
{
    s.Items.clear();
    const int n = List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku) ? d.Waku[size_t(d.CurWaku)].RoundsL : 0;
    // A frame with rounds 4 gives "1","2","3"; one round or no frame gives an empty list.
    for (int i = 1; i <= n - 1; ++i) s.Items << QString::number(i);
    s.Text = QString::number(auto_ ? d.AutoLineStepCount : d.LineStepCount);
}

bool LineSteps_OK(Document& d, LineStepsState& s, bool auto_)
{
    Integer& setting = auto_ ? d.AutoLineStepCount : d.LineStepCount;
    // Non-numeric text leaves the setting as it was, yet the undo snapshot is still saved and the
    // window closes.
    if (rt::IsNumeric(s.Text)) {
        const auto v = rt::TryCInt(s.Text);
        if (!v || *v < 1) {
            UI().MsgBox(QStringLiteral("1以上の数字を入力してください"), MsgButtons::OK);
            return false;
        }
        setting = *v;
    }
    Undo_Save(d, auto_ ? QStringLiteral("自動罫線設定") : QStringLiteral("ワンクリック罫線設定"));
    return true;
}
