#include "commands/TextMerge.h"

#include "layout/TextAnchor.h"
#include "layout/TextMeasure.h"
#include "model/Kinds.h"
#include "model/Scope.h"
#include "model/Undo.h"
#include "platform/Prompts.h"

#include <QHash>

namespace {

bool live(const TextItem& t)
{
    return t.State != QLatin1String("2");
}

// A slot: owning frame, round and row.
quint64 slotKey(const TextItem& t)
{
    return (quint64(quint16(t.Waku)) << 32) | (quint64(quint16(t.Round)) << 16) | quint64(quint16(t.Row));
}

void absorb(Document& d, TextItem& into, TextItem& from)
{
    into.Text = into.Text.isEmpty() ? from.Text : into.Text + QLatin1Char('\n') + from.Text;
    if (List_Has(d.Waku, d.Counts.WakuCount, into.Waku) && d.Waku[size_t(into.Waku)].Type == QLatin1String("1"))
        into.Placement = QStringLiteral("1");
    Text_Measure(d, into);
    Text_Anchor(d, into, into.Waku);
    from.State = QStringLiteral("2");
}

// The positions of the texts that can be absorbed, by slot, in list order.
// The absorbing texts come in ascending order and an absorbed text never
// becomes absorbable again, so each slot's queue is only walked forward.
struct SlotQueues {
    QHash<quint64, std::vector<int>> at;
    QHash<quint64, size_t> next;
    // The first position after `after` that ok() accepts; 0 for none.
    template <class Ok> int take(quint64 key, int after, Ok ok)
    {
        auto it = at.find(key);
        if (it == at.end()) return 0;
        const std::vector<int>& v = *it;
        size_t& i = next[key];
        while (i < v.size() && (v[i] <= after || !ok(v[i]))) ++i;
        return i < v.size() ? v[i] : 0;
    }
};

}   // namespace

int Texts_MergeIntoMatchNumbers(Document& d, Integer first, Integer last)
{
    int merged = 0;
    std::vector<TextItem>& to = d.ToItem;
    std::vector<TextItem>& cw = d.CwItem;
    const int nTo = std::min<int>(d.Counts.KindCounts[3], int(to.size()) - 1);
    const int nCw = std::min<int>(d.Counts.KindCounts[7], int(cw.size()) - 1);
    auto inRange = [&](const TextItem& t) { return t.Waku >= first && t.Waku <= last; };

    // First pass: a match number takes the first schedule text after it in its slot.
    SlotQueues ty;
    for (int j = 1; j <= nTo; ++j) {
        const TextItem& t = to[size_t(j)];
        if (live(t) && KindIs(t.Kind, "TY") && !t.Text.isEmpty()) ty.at[slotKey(t)].push_back(j);
    }
    for (int i = 1; i < nTo; ++i) {
        TextItem& t = to[size_t(i)];
        if (!live(t) || !inRange(t) || !KindIs(t.Kind, "TO") || t.Text.isEmpty()) continue;
        const int j = ty.take(slotKey(t), i, [&](int k) {
            const TextItem& c = to[size_t(k)];
            return live(c) && !c.Text.isEmpty();
        });
        if (j == 0) continue;
        absorb(d, t, to[size_t(j)]);
        ++merged;
    }

    // Second pass: every text of the match-number list takes the first word of its slot.
    SlotQueues words;
    for (int j = 1; j <= nCw; ++j) {
        const TextItem& w = cw[size_t(j)];
        if (live(w) && !w.Text.isEmpty()) words.at[slotKey(w)].push_back(j);
    }
    for (int i = 1; i <= nTo; ++i) {
        TextItem& t = to[size_t(i)];
        if (!live(t) || !inRange(t) || t.Text.isEmpty()) continue;
        const int j = words.take(slotKey(t), 0, [&](int k) { return live(cw[size_t(k)]); });
        if (j == 0) continue;
        absorb(d, t, cw[size_t(j)]);
        ++merged;
    }
    return merged;
}

void 試合番号と単語_Click(Document& d)
{
    const QString warning = QStringLiteral("文字統合を行うと、統合された文字は") + QLatin1Char('\n') + QLatin1Char('\n')
        + QStringLiteral("全て「試合番号」となります");
    if (UI().MsgBox(warning, MsgButtons::OKCancel) != MsgResult::OK) return;
    Integer answer = 0, first = 0, last = 0;
    Scope_AskGroup(d, answer, first, last, QStringLiteral("文字を統合する"));
    if (answer == ScopeCancel) return;
    ShellHooks::Call(d.Hooks.Form_SetEnabled, false);
    Texts_MergeIntoMatchNumbers(d, first, last);
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Undo_Save(d, QStringLiteral("文字を統合する"));
    ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
}
