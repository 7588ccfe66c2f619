/*
 * Checks the affiliation window's number boxes, picks the box a No click fills and writes
 * affiliations into the list. Affiliation_Apply turns the form off through the Form_SetEnabled
 * hook and reads each of the three lines as a range. It writes the line's affiliation into the 所属
 * cell of every row from 1 to Rows - 2 whose No falls in that range. Then it saves the undo
 * snapshot and turns the form back on.
 */
#include "entries/dialogs/AffiliationEntry.h"

#include "model/Undo.h"
#include "platform/Runtime.h"

#include <algorithm>
#include <optional>

namespace {

// A box's whole number: nullopt when the text is no number; 0 when it does
// not fit 16 bits (such a line gives no range).
std::optional<int> wholeOf(const QString& text)
{
    if (!rt::IsNumeric(text)) return std::nullopt;
    const auto v = rt::TryCInt(text);
    return v ? int(*v) : 0;
}

}   // namespace

QString AffiliationBox_Check(const QString& text, bool start)
{
    if (text.isEmpty()) return QString();
    const QString which = start ? QStringLiteral("開始No") : QStringLiteral("終了No");
    if (!rt::IsNumeric(text)) return which + QStringLiteral("は数字を入力して下さい");
    const auto v = rt::TryCInt(text);
    // A numeric text that does not convert, or is 0 or less, gets this warning, e.g. "0" or "-3".
    if (!v || *v <= 0) return which + QStringLiteral("は 1より大きい数を入力して下さい");
    return QString();
}

bool Affiliation_NeedsNumbers(const FlexGrid& list)
{
    for (int r = 1; r <= list.Rows() - 2; ++r)
        if (!rt::IsNumeric(list.Text(r, RcNo))) return true;
    return false;
}

int AffiliationBox_FirstEmpty(const AffiliationLines& lines)
{
    for (int k = 0; k < 3; ++k) {
        if (lines.SrtID[size_t(k)].isEmpty()) return 2 * k;
        if (lines.EndID[size_t(k)].isEmpty()) return 2 * k + 1;
    }
    return -1;
}

void Affiliation_Apply(Document& d, FlexGrid& list, const AffiliationLines& lines)
{
    ShellHooks::Call(d.Hooks.Form_SetEnabled, false);
    for (int k = 0; k < 3; ++k) {
        const auto s0 = wholeOf(lines.SrtID[size_t(k)]), e0 = wholeOf(lines.EndID[size_t(k)]);
        int s = 0, e = 0;
        // With both boxes numbers the range runs from the smaller to the larger, so 12 and 5 give
        // 5..12. A lone number with the other box empty gives a one-number range. A number beside
        // a non-numeric text gives none, and neither does a 0.
        if (s0 && e0) {
            s = std::min(*s0, *e0);
            e = std::max(*s0, *e0);
            if (*s0 == 0 || *e0 == 0) s = e = 0;   // a number that does not fit: no range
        } else if (s0 && lines.EndID[size_t(k)].isEmpty()) {
            s = e = *s0;
        } else if (e0 && lines.SrtID[size_t(k)].isEmpty()) {
            s = e = *e0;
        }
        if (s == 0 || e == 0) continue;
        for (int r = 1; r <= list.Rows() - 2; ++r) {
            // Read as a double, so a No of "3.5" compares by value; a No that is no number is
            // never in range.
            const auto no = rt::TryCDbl(list.Text(r, RcNo));
            if (no && *no >= s && *no <= e) list.SetText(r, RcSyozoku, lines.zokusei[size_t(k)]);
        }
    }
    Undo_Save(d, QStringLiteral("所属更新"));
    ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
}
