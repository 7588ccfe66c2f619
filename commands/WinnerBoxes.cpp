/*
 * Turns the typed answer into a LabelPlan, then scans every line once to find the free tops: per
 * frame and first row, the last qualifying line whose winner text is missing or blank. For each
 * chosen frame, rows in order, it numbers those tops and marks the old winner text and box with
 * state "2". WinnerBox_Set then builds the new box and text. Last come Index_Lines, a redraw and
 * the undo record.
 */
#include "commands/WinnerBoxes.h"

#include "model/StaticTables.h"
#include "bracket/WinnerText.h"
#include "model/Document.h"
#include "model/Indexes.h"
#include "model/Kinds.h"
#include "model/Scope.h"
#include "model/Undo.h"
#include "platform/Prompts.h"
#include "platform/Runtime.h"

#include <vector>

namespace {

const QString Prompt = QStringLiteral("空いている「やぐら」の頂上に優勝者Boxを\n"
                                      "作成することができます\n\r\n"
                                      "Boxに振る文字を入力して下さい\r\n\r\n"
                                      "   例)\r\n"
                                      "　　*　  ：　優勝者Boxのみ\r\n"
                                      "　　Ａ　 ：　Ａ 　Ｂ 　Ｃ 　・・・\r\n"
                                      "　　Ａ1　：　Ａ1　Ａ2　Ａ3　・・・");

// How an answer numbers its boxes.
struct LabelPlan {
    enum Kind { None, Numbers, Letters, LetterAndNumbers } kind = None;
    int position = 0;      // place of the prefix in the label table
    long long start = 0;   // first number
};

bool isDigit(QChar c)
{
    // The digit test is whatever rt::IsNumeric accepts for the one-character string.
    return rt::IsNumeric(QString(c));
}

long long integerValue(const QString& s, long long otherwise)
{
    const auto v = rt::TryCDbl(s);
    // A non-number, or a value outside the 32-bit signed range such as "5000000000", gives the
    // fallback.
    if (!v || *v < -2147483648.0 || *v > 2147483647.0) return otherwise;
    return rt::CLng(*v);
}

LabelPlan plan(const QString& answer)
{
    LabelPlan p;
    if (answer == QLatin1String("*")) return p;
    int k = 0;   // length of the prefix: up to the last character that is no digit
    // Examples: "12" has no non-digit, so k is 0 and the plan is Numbers from 12. "AB" gives k 2,
    // which is the whole answer, so the plan is Letters. "A12" gives k 1, prefix "A" and digits
    // "12", so the plan is LetterAndNumbers from 12.
    for (int i = int(answer.size()) - 1; i >= 0; --i)
        if (!isDigit(answer[i])) {
            k = i + 1;
            break;
        }
    if (k == 0) {
        p.kind = LabelPlan::Numbers;
        p.start = integerValue(answer, 0);
        return p;
    }
    const QString prefix = answer.left(k);
    // indexOf gives -1 for a prefix the table lacks; max turns that into place 0.
    p.position = std::max<int>(0, int(LabelChars().indexOf(prefix)));
    if (k == answer.size()) {
        p.kind = LabelPlan::Letters;
        return p;
    }
    p.kind = LabelPlan::LetterAndNumbers;
    QString digits = answer;
    digits.remove(prefix);
    // Only trailing digits remain after the prefix, since the prefix ends at the last non-digit; a
    // value that does not convert starts the count at 1.
    p.start = integerValue(digits, 1);
    return p;
}

QString label(const LabelPlan& p, int n)
{
    const QStringList& table = LabelChars();
    switch (p.kind) {
    case LabelPlan::None: return QString();
    // The n-th box gets start + n - 1: for answer "5" the third box reads "7".
    case LabelPlan::Numbers: return QString::number(p.start + n - 1);
    case LabelPlan::Letters: {
        // From the prefix's place onward: prefix at place p, box n takes table[p + n - 1]; past
        // the table's end the label is empty.
        const long long at = p.position + (long long)n - 1;
        return at >= 0 && at < table.size() ? table[int(at)] : QString();
    }
    // table.value gives an empty string for a place outside the table, leaving only the number:
    // "A1" yields A1, A2, A3.
    case LabelPlan::LetterAndNumbers: return table.value(p.position) + QString::number(p.start + n - 1);
    }
    return QString();
}

bool isBlankWinner(const QString& text)
{
    return text.isEmpty() || text == WinnerPlaceholder;
}

// The first winner text (or box) of frame w, not deleted, of the top whose
// first row is row.
template <class T, class Row> T* firstOf(std::vector<T>& list, int count, int w, int row, Row rowOf)
{
    // Stops at the first index List_Has rejects, so entries past the count are never read.
    for (int i = 1; List_Has(list, count, i); ++i) {
        T& e = list[size_t(i)];
        if (e.Waku == w && !CharIs(e.State, '2') && rowOf(e) == row) return &e;
    }
    return nullptr;
}

}   // namespace

QString WinnerBox_Label(const QString& answer, int n)
{
    return label(plan(answer), n);
}

void 優勝者Box_Click(Document& d)
{
    const std::optional<QString> answer = UI().InputBox(Prompt, QStringLiteral("優勝者Box"), QStringLiteral("*"));
    // Cancel returns nullopt and an empty answer is refused; both leave the document untouched,
    // before the frame scope is even asked.
    if (!answer || answer->isEmpty()) return;
    const LabelPlan labels = plan(*answer);
    Integer scope = 0, p = 0, q = 0;
    // Fills p and q with the frame range the user chose.
    Scope_AskWaku(d, scope, p, q, QStringLiteral("優勝者Boxを作成する"));
    if (scope == ScopeCancel) return;

    // The free tops of the whole document: per frame and first row, the last
    // qualifying line in list order.
    const int frames = d.Counts.WakuCount;
    int rows = 0;
    // rows is the largest EntryCount of any frame; top holds one cell per frame and row, 0 meaning
    // no free top.
    for (int w = 1; List_Has(d.Waku, frames, w); ++w) rows = std::max<int>(rows, d.Waku[size_t(w)].EntryCount);
    std::vector<int> top(size_t(rows + 1) * size_t(frames + 1), 0);
    auto at = [&](int row, int w) -> int* {
        // A first row beyond rows or a frame outside the list gets no cell, so that line is
        // dropped at the store below.
        if (row < 0 || row > rows || w < 0 || w > frames) return nullptr;
        return &top[size_t(w) * size_t(rows + 1) + size_t(row)];
    };
    for (int i = 1; List_Has(d.LnItem, d.Counts.LineCounts[1], i); ++i) {
        const LineItem& L = d.LnItem[size_t(i)];
        if (CharIs(L.State, '2') || !List_Has(d.Waku, frames, L.Waku)) continue;
        const WakuRec& f = d.Waku[size_t(L.Waku)];
        // A line qualifies when it is of kind L1, or when it is on side L in a type-3 frame with
        // StepCount equal to the frame's RoundsL.
        const bool qualifies =
            KindIs(L.Kind, "L1") || (CharIs(f.Type, '3') && L.StepCount == f.RoundsL && CharIs(L.Side, 'L'));
        if (!qualifies) continue;
        const TextItem* t = firstOf(
            d.TvItem, d.Counts.KindCounts[2], L.Waku, L.FirstRow, [](const TextItem& e) { return int(e.Link); });
        // A top whose winner text holds a real name is left alone; a later qualifying line for the
        // same cell overwrites an earlier one.
        if (t && !isBlankWinner(t->Text)) continue;
        if (int* cell = at(L.FirstRow, L.Waku)) *cell = i;
    }

    int n = 0;
    for (int w = p; w <= q; ++w) {
        if (!List_Has(d.Waku, frames, w)) continue;
        // n keeps counting across frames, so two free tops in frame 1 and one in frame 2 get A, B,
        // C.
        for (int r = 1; r <= rows; ++r) {
            const int li = *at(r, w);
            if (li == 0 || !List_Has(d.LnItem, d.Counts.LineCounts[1], li)) continue;
            const LineItem L = d.LnItem[size_t(li)];
            ++n;
            const QString text = label(labels, n);
            if (TextItem* t = firstOf(
                    d.TvItem, d.Counts.KindCounts[2], w, L.FirstRow, [](const TextItem& e) { return int(e.Link); }))
                t->State = QStringLiteral("2");
            QString rowList = L.RowList;
            if (LineItem* b = firstOf(d.BvItem, d.Counts.LineCounts[2], w, L.FirstRow,
                    [](const LineItem& e) { return int(e.FirstRow); })) {
                b->State = QStringLiteral("2");
                // The new box keeps the row list of the box it replaces; with no old box it takes
                // the line's rows.
                rowList = b->RowList;
            }
            WinnerBox_Set(d, L, rowList, d.WinBoxArg, w, text);
        }
    }
    // Runs even when no top was free, so the undo record is written anyway.
    Index_Lines(d);
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Undo_Save(d, QStringLiteral("優勝者Box作成"));
}
