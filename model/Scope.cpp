/*
 * Asks whether a command should act on every frame, every page or the whole frame group, or only
 * on the current one, and turns the answer into a first..last range. Also finds a frame's group
 * members by level, the highest step count among them, and the lines at the ends of winner boxes.
 * The group queries skip deleted frames (state "2") and frames of other groups. The range
 * first..last can still span frames that are not members, and Scope_GroupFrames filters those out.
 */
#include "model/Scope.h"
#include "platform/Prompts.h"
#include "model/Utils.h"
#include "model/Indexes.h"

#include <QStringList>

namespace {

const QString CR = QStringLiteral("\r");

// Yes and No map to the scope codes. Closing the box, or any other result, counts as cancel.
Integer Ask(const QString& text)
{
    switch (UI().MsgBox(text, MsgButtons::YesNoCancel)) {
    case MsgResult::Yes: return ScopeYes;
    case MsgResult::No: return ScopeNo;
    default: return ScopeCancel;
    }
}

// The prompt has three parts: the all-scope phrase plus the verb, the current-scope phrase plus
// the verb, and the cancel line, separated by blank lines made of CR pairs.
QString Question(const QString& all, const QString& current, const QString& v)
{
    return all + v + QStringLiteral("場合は「Y」を") + CR + CR + current + v + QStringLiteral("場合は「N」を") + CR + CR
        + QStringLiteral("取りやめる場合は「キャンセル」を押下して下さい");
}

QString VerbOrDefault(const QString& verb)
{
    return verb.isEmpty() ? QStringLiteral("処理する") : verb;
}

}   // namespace

void Scope_AskWaku(Document& d, Integer& answer, Integer& first, Integer& last, const QString& verb)
{
    const QString v = VerbOrDefault(verb);
    // No is the default, so with at most one live frame the question is skipped and the range is
    // the current frame alone.
    answer = ScopeNo;
    int live = 0;
    for (int i = 1; i <= d.Counts.WakuCount; ++i)
        if (List_Has(d.Waku, d.Counts.WakuCount, i) && d.Waku[size_t(i)].State != "2") ++live;
    if (live > 1) {
        answer = Ask(Question(QStringLiteral("全ての枠に対して、"), QStringLiteral("現在選択中の枠に対して、"), v));
        if (answer == ScopeCancel) return;
    }
    // Yes gives every frame number, 1..WakuCount, deleted or empty slots included.
    if (answer == ScopeYes) {
        first = 1;
        last = d.Counts.WakuCount;
    } else {
        first = last = d.CurWaku;
    }
}

void Scope_AskPage(Document& d, Integer& answer, Integer& first, Integer& last, const QString& verb)
{
    answer = ScopeNo;
    if (d.Counts.PageCount > 1) {
        // Unlike the frame and group questions, the verb is used as given, with no default for an
        // empty one.
        answer =
            Ask(Question(QStringLiteral("全ページに対して、"), QStringLiteral("現在表示中のページに対して、"), verb));
        if (answer == ScopeCancel) return;
    }
    if (answer == ScopeYes) {
        first = 1;
        last = d.Counts.PageCount;
    } else {
        first = last = d.CurPage;
    }
}

void Scope_AskGroup(Document& d, Integer& answer, Integer& first, Integer& last, const QString& verb)
{
    const QString v = VerbOrDefault(verb);
    answer = ScopeNo;
    // Without a current frame there is no group to ask about: the command stops.
    if (!List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku)) {
        answer = ScopeCancel;
        return;
    }
    // WakuGroup_Range fills first and last with the outermost group members at the current frame's
    // level. A Yes answer keeps that span as it is.
    const Integer n = WakuGroup_Range(d, d.CurWaku, first, last, d.Waku[size_t(d.CurWaku)].Level);
    if (n >= 2) {
        answer =
            Ask(Question(QStringLiteral("連続する全ての枠に対して、"), QStringLiteral("現在選択中の枠に対して、"), v));
        if (answer == ScopeCancel) return;
    }
    // On No, or when the group has one member and nothing is asked, the range shrinks to the
    // current frame.
    if (answer != ScopeYes) first = last = d.CurWaku;
}

std::vector<Integer> WakuGroup_Frames(const Document& d, Integer k, Integer key)
{
    std::vector<Integer> frames;
    const int count = d.Counts.WakuCount;
    // A missing frame k gives group id 0, so every live frame with GroupId 0 then matches.
    const Integer g = List_Has(d.Waku, count, k) ? d.Waku[size_t(k)].GroupId : Integer(0);
    for (int j = 1; j <= count; ++j) {
        if (!List_Has(d.Waku, count, j)) continue;
        const WakuRec& w = d.Waku[size_t(j)];
        if (w.State == "2" || w.GroupId != g) continue;
        bool fits;
        // For example, key 98 takes levels 2..97, key 5 only level 5, and key 100 matches nothing.
        if (key == 99) fits = true;
        else if (key == 98) fits = w.Level >= 2 && w.Level <= 97;
        else if (key <= 97) fits = w.Level == key;
        else fits = false;
        if (fits) frames.push_back(Integer(j));
    }
    return frames;
}

Integer WakuGroup_Range(const Document& d, Integer k, Integer& first, Integer& last, Integer key)
{
    const std::vector<Integer> frames = WakuGroup_Frames(d, k, key);
    // An empty result gives first = last = 0 and a count of 0.
    first = frames.empty() ? Integer(0) : frames.front();
    last = frames.empty() ? Integer(0) : frames.back();
    return Integer(frames.size());
}

std::vector<Integer> Scope_GroupFrames(const Document& d, Integer first, Integer last)
{
    // A single-frame range stands for that frame alone, with no check of group or level.
    if (first == last)
        return List_Has(d.Waku, d.Counts.WakuCount, first) ? std::vector<Integer>{first} : std::vector<Integer>{};
    const Integer level =
        List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku) ? d.Waku[size_t(d.CurWaku)].Level : Integer(0);
    std::vector<Integer> frames;
    // Otherwise the members of the current frame's group at its level are kept when they lie in
    // first..last; frames of other groups in between are dropped.
    for (Integer f : WakuGroup_Frames(d, d.CurWaku, level))
        if (f >= first && f <= last) frames.push_back(f);
    return frames;
}

Integer WakuGroup_MaxRound(const Document& d, Integer k)
{
    Integer first = 0, last = 0;
    const Integer level = List_Has(d.Waku, d.Counts.WakuCount, k) ? d.Waku[size_t(k)].Level : Integer(0);
    WakuGroup_Range(d, k, first, last, level);
    Integer m = 0;
    const int n = d.Counts.LineCounts[1];
    for (int i = 1; i <= n; ++i) {
        if (!List_Has(d.LnItem, n, i)) continue;
        const LineItem& l = d.LnItem[size_t(i)];
        // A line counts when it is shown (state "0") and its frame number lies in the span
        // first..last. The group id is not checked.
        if (l.State == "0" && l.Waku >= first && l.Waku <= last && l.StepCount > m) m = l.StepCount;
    }
    return m;
}

void Waku_BoxSlots(Document& d, Integer f, const QString& code)
{
    // Only frames of type "3" are handled.
    if (!List_Has(d.Waku, d.Counts.WakuCount, f) || d.Waku[size_t(f)].Type != "3") return;
    const int nb = d.Counts.LineCounts[2];
    const int nl = d.Counts.LineCounts[1];
    for (int b = 1; b <= nb; ++b) {
        if (!List_Has(d.BvItem, nb, b)) continue;
        const LineItem& box = d.BvItem[size_t(b)];
        if (box.Waku != f || box.State == "2") continue;
        const Integer s = box.StepCount;
        // The first piece and the second-to-last piece are used. For "3,4," the split gives "3",
        // "4", "" and so rows 3 and 4. For "3," row 3 is taken twice.
        const QStringList pieces = box.RowList.split(QLatin1Char(','));
        QStringList rows{pieces.first()};
        if (pieces.size() >= 2) rows << pieces.at(pieces.size() - 2);
        for (const QString& r : rows) {
            const auto row = CsvList_First(r);
            if (!row) continue;
            const Long i = d.LineIndex.Get(f, int(LkStep), s, int(*row));
            // An index result of 0 is treated as no line at that frame, step and row.
            if (i != 0 && List_Has(d.LnItem, nl, i)) d.LnItem[size_t(i)].Kind = code;
        }
    }
}
