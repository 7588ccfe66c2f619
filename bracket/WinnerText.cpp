/*
 * Builds winner texts (TV), and the boxes sized around them (BV), at the open end of a frame's top
 * lines. Waku_RefreshWinnerTexts records the current look with WinnerText_Find, deletes the
 * frame's TV and BV items, and applies the winner font to the measuring picture. It then calls
 * WinnerBox_Set for each top line that qualifies, and WinnerBox_Set labels the text with
 * Entry_Label. For type 3 frames a pair is built only where two block lines of one column meet.
 */
#include "bracket/WinnerText.h"

#include "layout/Fonts.h"
#include "layout/TextAnchor.h"
#include "layout/TextMeasure.h"
#include "model/Delete.h"
#include "model/Indexes.h"
#include "model/Kinds.h"
#include "model/Utils.h"

#include <algorithm>
#include <cmath>

const QString WinnerPlaceholder = QStringLiteral("　　　　　　");

namespace {

bool hasWaku(const Document& d, int f)
{
    return List_Has(d.Waku, d.Counts.WakuCount, f);
}

QString nameText(const Document& d, int frame, int row, int col)
{
    const int i = d.NameIndex.Get(frame, row, col);
    if (!List_Has(d.NameItem, d.Counts.KindCounts[1], i)) return QString();
    QString s = d.NameItem[size_t(i)].Text;
    s.replace(u'\n', u' ');
    return s;
}

}   // namespace

QString Entry_Label(const Document& d, int row, int frame)
{
    if (row == 0) return WinnerPlaceholder;
    const QString name = nameText(d, frame, row, int(ColNN));
    const QString aff = nameText(d, frame, row, int(ColNS));
    QString label;
    // Affiliation comes before the name unless the frame exists, has a level other than 0 and has
    // a FinalSyozoku other than 1; affiliation A and name B give "A B".
    if (aff.isEmpty()) {
        label = name;
    } else {
        const bool showAff =
            !hasWaku(d, frame) || d.Waku[size_t(frame)].Level == 0 || CharIs(d.Waku[size_t(frame)].FinalSyozoku, '1');
        label = showAff ? aff + u' ' + name : name;
    }
    return label.isEmpty() ? WinnerPlaceholder : label;
}

void WinnerText_Find(Document& d, WordRec& look, int frame)
{
    look.Col = 0;
    look.Txt.clear();
    const TextItem* text = nullptr;
    for (int i = 1; List_Has(d.TvItem, d.Counts.KindCounts[2], i); ++i) {
        const TextItem& t = d.TvItem[size_t(i)];
        if (t.Waku == frame && !CharIs(t.State, '2')) {
            text = &t;
            break;
        }
    }
    // look stays empty, with Col 0, when the frame has no live winner text, is missing, or has a
    // type other than the backup's.
    if (!text || !hasWaku(d, frame)) return;
    if (d.Waku[size_t(frame)].Type != d.WakuBackup.Type) return;
    for (int i = 1; List_Has(d.BvItem, d.Counts.LineCounts[2], i); ++i) {
        const LineItem& b = d.BvItem[size_t(i)];
        if (b.Waku == frame && !CharIs(b.State, '2')) {
            look.Col = b.StyleNo;
            break;
        }
    }
    look.Txt = text->Dir;
}

bool WinnerText_Exists(const Document& d, int row, int frame)
{
    for (int i = 1; List_Has(d.TvItem, d.Counts.KindCounts[2], i); ++i) {
        const TextItem& t = d.TvItem[size_t(i)];
        if (t.Waku == frame && t.Link == row && !CharIs(t.State, '2')) return true;
    }
    return false;
}

void WinnerBox_Set(Document& d, const LineItem& line, const QString& rowList, const WordRec& /*look*/, int frame,
    const QString& fallback)
{
    if (!hasWaku(d, frame)) return;
    const WakuRec& w = d.Waku[size_t(frame)];
    const Integer first = CsvList_First(rowList).value_or(0);
    const LineItem top = line;   // the line may live in a list that grows below

    TextItem* t = List_Append(d.TvItem, d.Counts.KindCounts[2]);
    if (!t) return;
    t->No = d.Counts.KindCounts[2];
    t->Kind = "TV";
    t->State = "0";
    t->Page = w.Page;
    t->Waku = Integer(frame);
    t->Link = first;
    t->PairNo = top.PairNo;
    t->Round = top.StepCount;
    t->Side = top.Side;
    const QString label = Entry_Label(d, top.WinRow, frame);
    // An empty label gives way to fallback when a fallback is given.
    t->Text = label == WinnerPlaceholder && !fallback.isEmpty() ? fallback : label;
    t->FontNo = d.Counts.CatStyle[9];
    t->Placement = "3";
    t->Dir = CharIs(w.Type, '1') ? "H" : "V";
    Text_Measure(d, *t);
    // This is the new text's index, used to read the text again after the box append below.
    const int ti = d.Counts.KindCounts[2];

    LineItem* b = List_Append(d.BvItem, d.Counts.LineCounts[2]);
    if (b) {
        b->No = d.Counts.LineCounts[2];
        b->Kind = "BV";
        b->State = w.WinnerBoxHidden;
        b->Page = w.Page;
        b->Waku = Integer(frame);
        b->PairNo = top.PairNo;
        b->Row = top.Row;
        b->StepCount = top.StepCount;
        b->RowKey = top.RowKey;
        b->Side = top.Side;
        b->RowList = rowList;
        b->FirstRow = first;
        b->StyleNo = d.VicterBoxStyle.Index;
        const TextItem& tt = d.TvItem[size_t(ti)];
        // The box is the text's size plus TextGap on each side, so a text 40 wide gives a box 40 +
        // 2 × TextGap wide.
        b->dX = Single(double(tt.W) + 2 * double(TextGap));
        b->dY = Single(double(tt.H) + 2 * double(TextGap));
    }
    // The text is anchored even when no box could be appended.
    Text_Anchor(d, d.TvItem[size_t(ti)], frame);
}

void Waku_RefreshWinnerTexts(Document& d, int frame, int q, int firstLine)
{
    if (!hasWaku(d, frame)) return;
    WinnerText_Find(d, d.WinBoxArg, frame);
    Items_DeleteByKind(d, QStringLiteral("TV,BV"), QString::number(frame));
    const int cat = d.Counts.CatStyle[9];
    if (d.MeasurePic && cat >= 0 && cat <= d.Counts.FontCount && size_t(cat) < d.FontTable.size())
        Font_Apply(d.FontTable[size_t(cat)], *d.MeasurePic, 1);

    const WakuRec w = d.Waku[size_t(frame)];
    if (CharIs(w.Type, '1') || CharIs(w.Type, '2') || CharIs(w.Type, '4')) {
        // Appending boxes never touches the line list, so the lines stay put.
        for (int i = std::max(firstLine, 1); List_Has(d.LnItem, d.Counts.LineCounts[1], i); ++i) {
            const LineItem& l = d.LnItem[size_t(i)];
            if (l.Waku != frame || l.StepCount != q + 1 || !CharIs(l.State, '0')) continue;
            // A line is built on only when q is the frame's RoundsR or a live winner text is
            // already linked to its first row.
            if (q == w.RoundsR || WinnerText_Exists(d, l.FirstRow, frame))
                WinnerBox_Set(d, l, l.RowList, d.WinBoxArg, frame, QString());
        }
        return;
    }
    if (!CharIs(w.Type, '3')) return;

    int first = 1;
    for (int i = 1; i <= w.BlocksAcross; ++i) {
        int found = 0;
        QString rows;
        Long source = 0;
        Long remembered[2] = {0, 0};
        // first runs on across columns, so it always names the first row of block (i, j).
        for (int j = 1; j <= w.BlocksDown; ++j) {
            const int n = d.BlockTable.Get(frame, i, j);
            const Long li = d.LineIndex.Get(frame, int(LkStep), q, first);
            if (List_Has(d.LnItem, d.Counts.LineCounts[1], li)) {
                const LineItem& L = d.LnItem[size_t(li)];
                if (source == 0) source = li;
                // A line counts only when it spans exactly this block and starts at first: for a
                // block of four, a RowList like "1,2,3,4," splits into n + 1 = 5 parts.
                if (L.RowList.split(u',').size() == n + 1 && CsvList_First(L.RowList) == Integer(first)) {
                    if (found < 2) remembered[found] = li;
                    ++found;
                    rows += L.RowList;
                    // The winner-flagged line, or else the first line found, supplies the box's
                    // pair, round and side.
                    if (CharIs(L.WinFlag, '1')) source = li;
                }
            }
            first += n;
        }
        // A pair is built only where exactly two block lines meet; both lines then become kind L3.
        if (found == 2) {
            WinnerBox_Set(d, d.LnItem[size_t(source)], rows, d.WinBoxArg, frame, QString());
            d.LnItem[size_t(remembered[0])].Kind = "L3";
            d.LnItem[size_t(remembered[1])].Kind = "L3";
        }
    }
}
