/*
 * Builds the result-entry grid for one frame and round. MatchEntrants_Build gathers, by match key,
 * the comma-joined rows of the entrants whose line reaches the round. ResultGrid_Setup sizes the
 * columns, seven per entrant of the largest match plus a detail column, and leaves only the
 * heading row. ResultGrid_Fill then appends one grid row per match from the name items and the
 * round's result records. Fill reads MatchEntrants and MinP, so Setup must run first;
 * ColWidths_Save writes the name and score widths back to the document.
 */
#include "results/ResultGrid.h"

#include "model/Indexes.h"
#include "model/Kinds.h"
#include "platform/Runtime.h"

#include <QStringView>

namespace {}   // namespace

// Pieces of up to four plain digits are read directly, so "12" gives 12. Longer pieces, or pieces
// with any other character, go to rt::TryCInt, and the piece is refused when that gives no 16-bit
// value. An empty piece is refused.
bool Row_FromPiece(QStringView piece, int& r)
{
    if (piece.isEmpty()) return false;
    // Plain digits, as the program writes row lists, are read directly.
    if (piece.size() <= 4) {
        int v = 0;
        bool digits = true;
        for (QChar ch : piece) {
            if (ch < u'0' || ch > u'9') {
                digits = false;
                break;
            }
            v = v * 10 + (ch.unicode() - u'0');
        }
        if (digits) {
            r = v;
            return true;
        }
    }
    // Any piece that is not plain digits, or is longer than four characters, is read through
    // TryCInt.
    const std::optional<int16_t> v = rt::TryCInt(piece.toString());
    if (!v) return false;
    r = *v;
    return true;
}

namespace {

// The line item at index i, or null when i lies outside the line list as List_Has bounds it.
const LineItem* line(const Document& d, Long i)
{
    return List_Has(d.LnItem, d.Counts.LineCounts[1], int(i)) ? &d.LnItem[size_t(i)] : nullptr;
}

// The rows of a row list whose entrant stands on the line reaching round R
// (key 1, then key 3 when byKey3), joined by ","; n counts them.
QString entrantsOf(
    const Document& d, int f, int R, const QString& rowList, bool byKey3, int& n, int& key, bool& keyRead)
{
    // key takes the first non-empty piece, and keyRead tells whether it was a number. That first
    // row is still checked like the others. Example: "5,7" where only row 7's line has WinRow 7
    // gives "7", n 1, key 5.
    QString s;
    n = 0;
    keyRead = false;
    bool first = true;
    const QStringView all(rowList);
    for (qsizetype start = 0, end = 0; start < all.size(); start = end + 1) {
        end = all.indexOf(u',', start);
        if (end < 0) end = all.size();
        const QStringView piece = all.mid(start, end - start);
        int r = 0;
        const bool number = Row_FromPiece(piece, r);
        if (first && !piece.isEmpty()) {
            first = false;
            keyRead = number;
            key = r;
        }
        if (!number) continue;
        // The step index is tried first. The round index is tried only for winner boxes (byKey3),
        // and only when the step lookup gave 0.
        Long l = d.LineIndex.Get(f, int(LkStep), R, r);
        if (l == 0 && byKey3) l = d.LineIndex.Get(f, int(LkRound), R, r);
        const LineItem* li = line(d, l);
        // Only rows that their line records as its winner count as entrants of round R.
        if (!li || li->WinRow != r) continue;
        if (!s.isEmpty()) s += u',';
        s += QString::number(r);
        ++n;
    }
    return s;
}

int entryCount(const Document& d, int f)
{
    // An unknown frame or a negative entry count both give 0.
    return List_Has(d.Waku, d.Counts.WakuCount, f) ? std::max<int>(0, d.Waku[size_t(f)].EntryCount) : 0;
}

QString nameText(const Document& d, int f, int r, int col)
{
    return NameRow_Text(d, f, r, col);
}

QString nameRow(const Document& d, int f, int r)
{
    // The Row field of the entrant's name-column item, or empty when there is none.
    const int i = d.NameIndex.Get(f, r, int(ColNN));
    return List_Has(d.NameItem, d.Counts.KindCounts[1], i) ? QString::number(d.NameItem[size_t(i)].Row) : QString();
}

QString at(const std::vector<QString>& v, int i)
{
    return i >= 0 && size_t(i) < v.size() ? v[size_t(i)] : QString();
}

}   // namespace

// Cells are stored row-major, so growing appends empty cells at the end and shrinking drops the
// last rows. A negative n is clamped to 0.
void ResultGridCells::SetRows(int n)
{
    // Rows are stored one after the other: the rows that stay keep their place.
    n = std::max(0, n);
    Cells.Cells.resize(size_t(n) * size_t(Cells.Cols));
    Cells.Rows = n;
}

void ResultGridCells::SetCols(int n)
{
    // Changing the column count moves every flat index, so the cells are copied into a fresh grid.
    // Columns beyond the new count are lost.
    StringGrid g;
    g.Resize(Cells.Rows, n);
    for (int r = 0; r < Cells.Rows; ++r)
        for (int c = 0; c < std::min(n, Cells.Cols); ++c) g.Set(r, c, Cells.Get(r, c));
    Cells = std::move(g);
    // Every column's width, centring and head colour are reset here, so callers set them after
    // SetCols.
    ColWidth.assign(size_t(std::max(0, n)), 0);
    Centred.assign(size_t(std::max(0, n)), false);
    HeadColor.assign(size_t(std::max(0, n)), ResultHeadStandard);
}

QString Form8_RoundText(int round)
{
    return QStringLiteral("第%1回戦").arg(round);
}

// list is sized by the caller and indexed by match key; keys outside it are skipped. largest is
// the most entrants found in one match.
void MatchEntrants_Build(const Document& d, int f, int R, std::vector<QString>& list, int& largest)
{
    largest = 0;
    if (!List_Has(d.Waku, d.Counts.WakuCount, f)) return;
    const WakuRec& w = d.Waku[size_t(f)];
    auto has = [&](int k) { return k >= 0 && size_t(k) < list.size(); };

    // The final of a two-sided frame: its winner boxes.
    if (CharIs(w.Type, '3') && R == w.RoundsL) {
        for (int i = 1; List_Has(d.BvItem, d.Counts.LineCounts[2], i); ++i) {
            const LineItem& b = d.BvItem[size_t(i)];
            // Boxes in state '2' are passed over. The first box that claims a key keeps it.
            if (b.Waku != f || CharIs(b.State, '2')) continue;
            int n = 0, key = 0;
            bool keyRead = false;
            const QString s = entrantsOf(d, f, R, b.RowList, true, n, key, keyRead);
            if (s.isEmpty() || !keyRead || !has(key) || !list[size_t(key)].isEmpty()) continue;
            list[size_t(key)] = s;
            largest = std::max(largest, n);
        }
    }
    // Once the final's boxes gave entrants, the line pass is skipped.
    if (largest != 0) return;
    // Every other round: the lines that lead into round R + 1.
    for (int i = 1; List_Has(d.LnItem, d.Counts.LineCounts[1], i); ++i) {
        const LineItem& l = d.LnItem[size_t(i)];
        // The numbers first: most lines are told apart without reading a text.
        if (l.Waku != f || (l.StepCount != R + 1 && l.Round != R + 1)) continue;
        if (!CharIs(l.State, '0') || (!KindIs(l.Kind, "L1") && !KindIs(l.Kind, "L3"))) continue;
        int n = 0, key = 0;
        bool keyRead = false;
        const QString s = entrantsOf(d, f, R, l.RowList, false, n, key, keyRead);
        if (s.isEmpty() || !keyRead || !has(key)) continue;
        // A later line with the same key overwrites an earlier one.
        list[size_t(key)] = s;
        largest = std::max(largest, n);
    }
}

void Kekka_RoundByRow(const Document& d, int f, int R, std::vector<QString>& scores, std::vector<QString>& marks)
{
    // Records are placed by their No. Out-of-range rows are skipped, and a later record of the
    // same row overwrites an earlier one.
    for (int i = 1; List_Has(d.KekkaList, d.Counts.KekkaCount, i); ++i) {
        const KekkaRec& k = d.KekkaList[size_t(i)];
        if (k.Waku != f || k.Round != R) continue;
        const int r = k.No;
        if (r < 0 || size_t(r) >= scores.size() || size_t(r) >= marks.size()) continue;
        scores[size_t(r)] = k.Score;
        marks[size_t(r)] = k.WinMark;
    }
}

void ResultGrid_Setup(const Document& d, Form8State& s, int f, int R)
{
    s.RowEntrantCount.assign(1, 0);
    s.EditOpen = false;   // a new grid drops what the editor held
    s.MatchEntrants.assign(size_t(entryCount(d, f)) + 1, QString());
    s.updtF = false;
    int largest = 0;
    MatchEntrants_Build(d, f, R, s.MatchEntrants, largest);
    // With no match found, the grid still gets the two-entrant layout.
    s.MinP = Integer(largest > 0 ? largest : 2);

    ResultGridCells& g = s.Grid;
    // Example: MinP 2 gives 16 columns with the detail at 15. MinP 3 gives 23 columns, with
    // entrant blocks starting at 1, 8 and 15 and the detail at 22. Column 0 gets no heading.
    const int cols = 7 * s.MinP + 2;
    // Clearing to one empty row first keeps no old text in the copy SetCols makes.
    g.Cells.Resize(1, 0);
    g.SetCols(cols);
    // The name and score widths come from the saved settings, which ColWidths_Save updates.
    const Single w1 = d.Sv.GridColWidth8[1], w2 = d.Sv.GridColWidth8[2];
    auto column = [&](int c, Single width, const QString& head, bool centred, Long color) {
        if (c < 0 || c >= cols) return;
        g.ColWidth[size_t(c)] = width;
        g.Centred[size_t(c)] = centred;
        g.HeadColor[size_t(c)] = color;
        g.SetText(0, c, head);
    };
    // In the two-entrant layout the right half mirrors the left. Columns 5–7 and 12–14 have width
    // 0 and hold row, key and affiliation.
    if (s.MinP == 2) {
        const QString no = QStringLiteral("No"), name = QStringLiteral("選手"), win = QStringLiteral("勝"),
                      score = QStringLiteral("得点");
        column(1, 430, no, true, ResultHeadBlue);
        column(2, w1, name, true, ResultHeadBlue);
        column(3, 270, win, true, ResultHeadBlue);
        column(4, w2, score, true, ResultHeadBlue);
        for (int c : {5, 6, 7, 12, 13, 14}) column(c, 0, QString(), false, ResultHeadStandard);
        column(8, w2, score, true, ResultHeadGreen);
        column(9, 270, win, true, ResultHeadGreen);
        column(10, w1, name, true, ResultHeadGreen);
        column(11, 430, no, true, ResultHeadGreen);
        column(15, 630, QStringLiteral("詳細"), true, ResultHeadStandard);
    } else {
        for (int k = 1; k <= s.MinP; ++k) {
            const int b = 7 * (k - 1);
            const Long color = k % 2 == 1 ? ResultHeadBlue : ResultHeadGreen;
            column(b + 1, 430, QStringLiteral("No"), true, color);
            column(b + 2, w1, QStringLiteral("選手"), true, color);
            column(b + 3, 270, QStringLiteral("勝"), true, color);
            column(b + 4, w2, QStringLiteral("得点"), true, color);
            for (int c = b + 5; c <= b + 8; ++c) column(c, 0, QString(), false, ResultHeadStandard);
        }
        g.SetText(0, cols - 1, QStringLiteral("詳細"));
    }
    g.Row = 0;
    g.Col = 0;
}

QString NameRow_Text(const Document& d, int f, int r, int col)
{
    const int i = d.NameIndex.Get(f, r, col);
    return List_Has(d.NameItem, d.Counts.KindCounts[1], i) ? d.NameItem[size_t(i)].Text : QString();
}

void ResultGrid_Fill(const Document& d, Form8State& s, int f, int R)
{
    s.Caption = QStringLiteral("第%1枠　(第%2回戦) 試合結果入力").arg(f).arg(R);
    s.GridVisible = false;
    const int n = entryCount(d, f);
    // The vectors are indexed by row, 0..n, so row numbers from the pieces index them directly.
    s.ScoreByRow.assign(size_t(n) + 1, QString());
    s.MarkByRow.assign(size_t(n) + 1, QString());
    Kekka_RoundByRow(d, f, R, s.ScoreByRow, s.MarkByRow);

    ResultGridCells& g = s.Grid;
    // One entrant into the seven columns from `first`: No, name, win mark,
    // score, row, key, affiliation; the two-entrant right half mirrors them.
    auto entrant = [&](int row, int first, bool mirrored, int r, int key) {
        const QString no = nameText(d, f, r, int(ColNI)), name = nameText(d, f, r, int(ColNN));
        const QString win = at(s.MarkByRow, r), score = at(s.ScoreByRow, r);
        const QString texts[7] = {
            no, name, win, score, nameRow(d, f, r), QString::number(key), nameText(d, f, r, int(ColNS))};
        static constexpr int plain[7] = {0, 1, 2, 3, 4, 5, 6};
        // Mirroring puts the score at 8, the win mark at 9, the name at 10 and the No at 11,
        // matching Setup's green headings. The hidden three stay in order.
        static constexpr int mirror[7] = {3, 2, 1, 0, 4, 5, 6};
        for (int i = 0; i < 7; ++i) g.SetText(row, first + (mirrored ? mirror[i] : plain[i]), texts[i]);
    };
    int rows = 0;
    for (int k = 1; k <= n && size_t(k) < s.MatchEntrants.size(); ++k) {
        const QString& entry = s.MatchEntrants[size_t(k)];
        if (entry.isEmpty()) continue;
        const QStringList pieces = entry.split(u',');
        const int j = g.Rows();
        g.SetRows(j + 1);
        s.RowEntrantCount.resize(size_t(j) + 1, 0);
        s.RowEntrantCount[size_t(j)] = 0;
        ++rows;
        // A missing or non-numeric piece gives row 0.
        auto row = [&](int i) { return pieces.value(i).toInt(); };
        if (s.MinP == 2) {
            entrant(j, 1, false, row(0), k);
            ++s.RowEntrantCount[size_t(j)];
            // A second entrant and the detail cell are written only when the match has two rows.
            // Further pieces are not shown in this layout.
            if (pieces.size() >= 2) {
                entrant(j, 8, true, row(1), k);
                g.SetText(j, 15, QStringLiteral("詳細"));
                ++s.RowEntrantCount[size_t(j)];
            }
        } else {
            for (int i = 0; i < pieces.size(); ++i) {
                entrant(j, 7 * i + 1, false, row(i), k);
                ++s.RowEntrantCount[size_t(j)];
            }
            // Empties the cell just past the last entrant block written.
            g.SetText(j, 7 * int(pieces.size()) + 1, QString());
        }
    }
    s.GridVisible = true;
    // The count is of matches, one per grid row added.
    s.StatusText = QStringLiteral("第%1回戦・・ (%2)試合").arg(R).arg(rows);
}

void ColWidths_Save(Document& d, const Form8State& s)
{
    const auto& w = s.Grid.ColWidth;
    // Columns 2 and 4 are the first name and score columns. A shorter width list leaves the saved
    // value unchanged.
    if (w.size() > 2) d.Sv.GridColWidth8[1] = w[2];
    if (w.size() > 4) d.Sv.GridColWidth8[2] = w[4];
}
