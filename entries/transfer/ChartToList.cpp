/*
 * Copies name rows of frames into the player list grid: one chosen row, every named row, or the
 * rows BestX_Rows picks. ListRowSender keys each row by its number, name, affiliation and other
 * texts, and skips any row matching an existing list row or one already queued. Flush writes the
 * queued rows from the trailing blank row on. Each sending function first records one list
 * snapshot with GridSave.
 */
#include "entries/transfer/ChartToList.h"

#include "bracket/BestX.h"
#include "model/Indexes.h"

namespace {

QString textAt(const Document& d, int w, int row, int col)
{
    const int i = d.NameIndex.Get(w, row, col);
    // A position in NameIndex that names no name item reads as empty text.
    return List_Has(d.NameItem, d.Counts.KindCounts[1], i) ? d.NameItem[size_t(i)].Text : QString();
}

QString keyOf(const QString& no, const QString& name, const QString& syozoku, const QString& other)
{
    // The 0x1F separator keeps fields apart, so names "ab"+"c" and "a"+"bc" give different keys.
    const QChar sep(0x1F);
    return no + sep + name + sep + syozoku + sep + other;
}

}   // namespace

NameRowTexts NameRow_Texts(const Document& d, int w, int row)
{
    return {textAt(d, w, row, ColNI), textAt(d, w, row, ColNN), textAt(d, w, row, ColNS), textAt(d, w, row, ColNO)};
}

ListRowSender::ListRowSender(PlayerList& list) : L(list)
{
    const FlexGrid& g = L.NameGrid;
    // Writing starts at the trailing blank row, or at row 1 when the grid has only its heading.
    target_ = std::max(1, g.Rows() - 1);
    for (int k = 1; k <= g.Rows() - 2; ++k)
        known_.insert(keyOf(g.Text(k, RcNo), g.Text(k, RcName), g.Text(k, RcSyozoku), g.Text(k, RcOther)));
}

bool ListRowSender::Add(const NameRowTexts& t)
{
    const QString key = keyOf(t.No, t.Name, t.Syozoku, t.Other);
    if (known_.contains(key)) return false;
    known_.insert(key);
    pending_.push_back(t);
    return true;
}

void ListRowSender::Flush()
{
    if (pending_.empty()) return;
    FlexGrid& g = L.NameGrid;
    // One growth for all the rows: the grid keeps its empty last row.
    g.SetRows(std::max(g.Rows(), target_ + int(pending_.size()) + 1));
    for (const NameRowTexts& t : pending_) {
        g.SetText(target_, RcNo, t.No);
        g.SetText(target_, RcName, t.Name);
        g.SetText(target_, RcSyozoku, t.Syozoku);
        g.SetText(target_, RcOther, t.Other);
        ++target_;
    }
    pending_.clear();
}

QString BestSend_Verb(int index)
{
    // Index 99 stands for sending every row; any other index is the best count.
    return index == 99 ? QStringLiteral("全て送る") : QStringLiteral("ベスト%1を送る").arg(index);
}

void NameRow_SendToList(PlayerList& list, int w, int row)
{
    list.GridSave(QStringLiteral("選手一覧へ送る"));
    list.Redraw = false;
    {
        ListRowSender sender(list);
        sender.Add(NameRow_Texts(list.d, w, row));
    }
    list.Redraw = true;
    list.StatusBar_Set(0);
}

void BestRows_SendToList(PlayerList& list, int index, Integer first, Integer last)
{
    Document& d = list.d;
    list.GridSave(QStringLiteral("ベストを送る"));
    ListRowSender sender(list);
    for (Integer w = first; w <= last; ++w) {
        if (!List_Has(d.Waku, d.Counts.WakuCount, w)) continue;
        list.Redraw = false;
        if (index == 99) {
            // For index 99, every name row with a name text is sent.
            for (int r = 1; r <= d.Waku[size_t(w)].EntryCount; ++r) {
                NameRowTexts t = NameRow_Texts(d, w, r);
                if (!t.Name.isEmpty()) sender.Add(t);
            }
        } else {
            std::vector<Integer> boxes;
            BestX_Rows(d, index, boxes, w);
            for (size_t i = 1; i < boxes.size(); ++i) {
                const Integer b = boxes[i];
                // The list from BestX_Rows starts at element 1; zero and out-of-range entries are
                // skipped.
                if (b == 0 || !List_Has(d.OnItem, d.Counts.LineCounts[3], b)) continue;
                sender.Add(NameRow_Texts(d, w, d.OnItem[size_t(b)].Row));
            }
        }
        // Flushing per frame writes each frame's rows before the next frame is read.
        sender.Flush();
        list.Redraw = true;
    }
    list.StatusBar_Set(0);
}
