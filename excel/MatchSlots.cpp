/*
 * Derives, for one round of one frame, what each name row of the match-card and match-list exports
 * shows, reading only the document's frames, bracket lines, boxes and texts. Callers first build
 * text indexes keyed by (row, round, frame) with MatchNo_IndexCards or MatchNo_IndexList, and
 * LineIndex must be current. Match_SlotsCards and Match_SlotsList then walk the winner lines of
 * round r+1 and the round-r step lines beneath them, with a separate path for the final of a type
 * "3" frame. The list path also keeps a RowListTable across the rounds of a frame, flagging rows
 * that lost at a decided side so later rounds leave them out, which is why its rounds must come in
 * ascending order.
 */
#include "excel/MatchSlots.h"

#include "model/Document.h"
#include "model/Indexes.h"
#include "model/TableLimits.h"

#include <algorithm>

namespace {
bool charIs(const QString& s, char c)
{
    return !s.isEmpty() && s[0] == QLatin1Char(c);
}

// Largest EntryCount over frames 1..WakuCount, never reading past the stored frames; it sizes the
// row dimension of a text index for the widest frame.
int maxEntries(const Document& d)
{
    int r = 0;
    for (int f = 1; f <= d.Counts.WakuCount && f < int(d.Waku.size()); ++f)
        r = std::max<int>(r, d.Waku[size_t(f)].EntryCount);
    return r;
}

// The same bound for RoundsR, used as the round dimension of a text index.
int maxRoundsR(const Document& d)
{
    int r = 0;
    for (int f = 1; f <= d.Counts.WakuCount && f < int(d.Waku.size()); ++f)
        r = std::max<int>(r, d.Waku[size_t(f)].RoundsR);
    return r;
}

// Indexes the texts of one kind; empty ones too when asked.
void indexTexts(const Document& d, TextKeyIndex& t, const char* kind, bool withEmpty)
{
    const int R = maxEntries(d), M = maxRoundsR(d);
    // When the sizing is refused, no text is indexed.
    if (!Table_RedimChecked(t, {R, M, std::max<int>(d.Counts.WakuCount, 0)})) return;
    // Only the first KindCounts[3] texts are read, and never past the end of ToItem; item 0 is not
    // a text, so j starts at 1.
    const int n = std::min<int>(d.Counts.KindCounts[3], int(d.ToItem.size()) - 1);
    for (int j = 1; j <= n; ++j) {
        const TextItem& x = d.ToItem[size_t(j)];
        if (charIs(x.State, '2') || x.Kind != QLatin1String(kind)) continue;
        if (!withEmpty && x.Text.isEmpty()) continue;
        // The key is the text's own row, round and frame; the value is its ToItem index, which
        // textAt turns back into the item.
        t.Set(Integer(j), x.Row, x.Round, x.Waku);
    }
}

const LineItem* lineAt(const Document& d, Long k)
{
    // Key 0, and any key past the live line count or the vector, gives null, so a missing
    // LineIndex entry reads as no line.
    return k >= 1 && k <= d.Counts.LineCounts[1] && k < Long(d.LnItem.size()) ? &d.LnItem[size_t(k)] : nullptr;
}

QString firstLine(const QString& s)
{
    const qsizetype lf = s.indexOf(u'\n');
    return lf < 0 ? s : s.left(lf);
}

const TextItem* textAt(const Document& d, Integer j)
{
    // Index 0 means "no text" in a TextKeyIndex, so it gives null.
    return j >= 1 && j < Integer(d.ToItem.size()) ? &d.ToItem[size_t(j)] : nullptr;
}

template <class F> void forEachField(const QString& list, F f)
{
    qsizetype start = 0;
    // Every field is visited, empty ones too: "3,5," yields "3", "5" and "", and an empty list
    // yields one empty field; the <= test is what gives the field after a final comma.
    while (start <= list.size()) {
        qsizetype end = list.indexOf(u',', start);
        if (end < 0) end = list.size();
        f(QStringView(list).mid(start, end - start));
        start = end + 1;
    }
}
}   // namespace

bool Export_Live(const Document& d, int f)
{
    return f >= 1 && f <= d.Counts.WakuCount && f < int(d.Waku.size()) && charIs(d.Waku[size_t(f)].State, '0');
}

int Export_MaxRounds(const Document& d)
{
    int R = 0;
    for (int f = 1; f <= d.Counts.WakuCount && f < int(d.Waku.size()); ++f)
        if (Export_Live(d, f)) R = std::max<int>(R, d.Waku[size_t(f)].RoundsL);
    return R;
}

std::vector<std::vector<int>> Export_FrameGroups(const Document& d)
{
    std::vector<std::vector<int>> list;
    for (int f = 1; f <= d.Counts.WakuCount && f < int(d.Waku.size()); ++f) {
        const WakuRec& w = d.Waku[size_t(f)];
        if (!Export_Live(d, f) || w.Level != 0 || w.GroupId < 1) continue;
        // Group ids may skip numbers: frames 1 and 2 with GroupId 2 and frame 3 at Level 1 give
        // {{}, {1,2}, {3}}, the empty group standing for id 1.
        if (int(list.size()) < w.GroupId) list.resize(size_t(w.GroupId));
        list[size_t(w.GroupId - 1)].push_back(f);
    }
    // Frames with a nonzero Level come after all groups, each as its own group, in frame order.
    for (int f = 1; f <= d.Counts.WakuCount && f < int(d.Waku.size()); ++f)
        if (Export_Live(d, f) && d.Waku[size_t(f)].Level != 0) list.push_back({f});
    return list;
}

// ---- cards ------------------------------------------------------------------

void MatchNo_IndexCards(const Document& d, TextKeyIndex& toIndex)
{
    // Empty texts are indexed here, so a card can take its match number from an empty text.
    indexTexts(d, toIndex, "TO", true);
}

void Match_SlotsCards(const Document& d, const TextKeyIndex& toIndex, int r, int f, CardSlots& out)
{
    // A frame out of range counts as having no entries: both vectors hold only slot 0 and nothing
    // else is read.
    const int E = f >= 1 && f < int(d.Waku.size()) ? std::max<int>(d.Waku[size_t(f)].EntryCount, 0) : 0;
    out.SlotDesc.assign(size_t(E) + 1, QStringLiteral("*"));
    out.SlotMatchNo.assign(size_t(E) + 1, QString());
    if (E == 0) return;
    const WakuRec& w = d.Waku[size_t(f)];
    // Writes the first line of the TO text keyed by (row, round r, frame f) into slot x0; a key
    // with no text leaves the slot as it was.
    auto matchNo = [&](int row, int x0) {
        if (x0 < 1 || x0 > E) return;
        if (const TextItem* t = textAt(d, toIndex.Get(row, r, f))) out.SlotMatchNo[size_t(x0)] = firstLine(t->Text);
    };

    // The final of a two-sided frame, from its live winner boxes.
    if (charIs(w.Type, '3') && r == w.RoundsL) {
        bool gave = false;
        // Boxes are the first LineCounts[2] items of BvItem; only shown boxes of this frame whose
        // StepCount equals this round are read.
        for (int b = 1; b <= d.Counts.LineCounts[2] && b < int(d.BvItem.size()); ++b) {
            const LineItem& box = d.BvItem[size_t(b)];
            if (box.Waku != f || !charIs(box.State, '0') || box.StepCount != r) continue;
            const QStringList fields = box.RowList.split(',');
            bool ok = false;
            const int x0 = fields.value(0).toInt(&ok);
            if (!ok || x0 < 1 || x0 > E) continue;
            // Set before the sides are counted, so a box with fewer than two decided rows keeps
            // "-x0" in its slot.
            out.SlotDesc[size_t(x0)] = QStringLiteral("-") + QString::number(x0);
            QString finalists;
            int count = 0;
            for (const QString& fx : fields) {
                bool num = false;
                const int x = fx.toInt(&num);
                if (!num) continue;
                const LineItem* k = lineAt(d, d.LineIndex.Get(f, int(LkStep), r, x));
                // A row is a finalist when its own round-r step line has it as WinRow; a box with
                // RowList "2,9" whose two step lines were won by rows 2 and 9 gives "2,9".
                if (k && k->WinRow == x) {
                    if (!finalists.isEmpty()) finalists += u',';
                    finalists += QString::number(x);
                    ++count;
                }
            }
            matchNo(x0, x0);
            if (count >= 2) {
                out.SlotDesc[size_t(x0)] = finalists;
                gave = true;
            }
        }
        // When no box yields two finalists, the final is described like any other round below.
        if (gave) return;
    }

    // The participants are found once per winner line.
    std::vector<char> seen(d.LnItem.size(), 0);
    for (int i = 1; i <= E; ++i) {
        const Long k = d.LineIndex.Get(f, int(LkRound), r + 1, i);
        const LineItem* win = lineAt(d, k);
        if (!win) continue;
        bool ok = false;
        // The slot is the first row of the winner line's RowList; a list without a comma reads as
        // empty, fails toInt and the row is skipped.
        const int x0 = QStringView(win->RowList).left(std::max<qsizetype>(win->RowList.indexOf(u','), 0)).toInt(&ok);
        if (!ok || x0 < 1 || x0 > E) continue;
        // Several rows lead to the same winner line; only the first of them builds the descriptor.
        if (!seen[size_t(k)]) {
            seen[size_t(k)] = 1;
            QStringList keptLists, keptRows;
            forEachField(win->RowList, [&](QStringView fx) {
                if (fx.isEmpty()) return;
                const LineItem* m = lineAt(d, d.LineIndex.Get(f, int(LkStep), r, fx.toInt()));
                // Rows sharing a step line have equal RowLists and give that side once: winner
                // RowList "3,4,5,6," with step lines "3,4," won by 4 and "5,6," undecided gives
                // "4,0".
                if (!m || keptLists.contains(m->RowList)) return;
                keptLists << m->RowList;
                keptRows << QString::number(m->WinRow);
            });
            // Fewer than two sides leaves "*".
            if (keptRows.size() >= 2) out.SlotDesc[size_t(x0)] = keptRows.join(u',');
        }
        // Runs for every row i, so the slot ends with the number of the last row, in row order,
        // under this winner line that has a TO text.
        matchNo(i, x0);
    }
}

// ---- list -------------------------------------------------------------------

void MatchNo_IndexList(const Document& d, TextKeyIndex& toIndex, TextKeyIndex& tyIndex)
{
    // Empty texts are left out here, unlike the card index.
    indexTexts(d, toIndex, "TO", false);
    indexTexts(d, tyIndex, "TY", false);
}

RowListTable RowListTable_Make(const Document& d)
{
    RowListTable t;
    t.Lists.resize(d.LnItem.size());
    for (size_t k = 1; k < d.LnItem.size() && Long(k) <= d.Counts.LineCounts[1]; ++k) {
        QString s = d.LnItem[k].RowList;
        // "3,4," is stored as "3,4".
        if (s.endsWith(u',')) s.chop(1);
        t.Lists[k] = s;
    }
    // Frame 0, and frames past the stored Waku, get an empty flag vector and so filter nothing.
    t.Out.resize(size_t(std::max<int>(d.Counts.WakuCount, 0)) + 1);
    for (int f = 1; f <= d.Counts.WakuCount && f < int(d.Waku.size()); ++f)
        t.Out[size_t(f)].assign(size_t(std::max<int>(d.Waku[size_t(f)].EntryCount, 0)) + 1, 0);
    return t;
}

std::vector<int> RowListTable::Rows(int k, int frame) const
{
    std::vector<int> rows;
    if (k < 1 || k >= int(Lists.size())) return rows;
    const std::vector<char>* out = frame >= 0 && frame < int(Out.size()) ? &Out[size_t(frame)] : nullptr;
    forEachField(Lists[size_t(k)], [&](QStringView fx) {
        if (fx.isEmpty()) return;
        bool ok = false;
        const int y = fx.toInt(&ok);
        if (!ok) return;
        // Non-numeric fields and rows flagged out are dropped; rows outside the frame's flag range
        // are kept.
        if (out && y >= 0 && y < int(out->size()) && (*out)[size_t(y)]) return;
        rows.push_back(y);
    });
    return rows;
}

void TimePlace_Split(const QString& text, QString& time, QString& place)
{
    if (text.isEmpty()) return;
    for (const QString& line : text.split(u'\n')) {
        // Each line goes to time when it holds ":" and to place otherwise, after a space,
        // appending to what is already there: "10:00\nHall\nB" adds "10:00" to time and "Hall B"
        // to place.
        QString& target = line.contains(u':') ? time : place;
        if (!target.isEmpty()) target += u' ';
        target += line;
    }
}

void Match_SlotsList(const Document& d, const TextKeyIndex& toIndex, const TextKeyIndex& tyIndex, int r, int f,
    RowListTable& table, ListSlots& out)
{
    const int E = f >= 1 && f < int(d.Waku.size()) ? std::max<int>(d.Waku[size_t(f)].EntryCount, 0) : 0;
    out.SlotDesc.assign(size_t(E) + 1, QStringLiteral("*"));
    out.SlotMatchNo.assign(size_t(E) + 1, QString());
    out.SlotTime.assign(size_t(E) + 1, QString());
    out.SlotPlace.assign(size_t(E) + 1, QString());
    if (E == 0) return;
    const WakuRec& w = d.Waku[size_t(f)];
    // One flag per LnItem position serves winner and step lines alike, so no line is described
    // twice within the round.
    std::vector<char> taken(d.LnItem.size(), 0);

    // A decided side shows its winner; an undecided one lists its rows still in contention, such
    // as "5 6".
    auto sidePart = [&](const LineItem& m, int k) {
        if (m.WinRow != 0) return QString::number(m.WinRow);
        QStringList rows;
        for (int y : table.Rows(k, f)) rows << QString::number(y);
        return rows.join(u' ');
    };
    // The TO text gives the match number on its first line and time and place on the lines after;
    // the TY text's lines are then added to the same time and place.
    auto numberTimePlace = [&](int x) {
        if (const TextItem* t = textAt(d, toIndex.Get(x, r, f))) {
            const qsizetype lf = t->Text.indexOf(u'\n');
            out.SlotMatchNo[size_t(x)] = lf < 0 ? t->Text : t->Text.left(lf);
            if (lf >= 0) TimePlace_Split(t->Text.mid(lf + 1), out.SlotTime[size_t(x)], out.SlotPlace[size_t(x)]);
        }
        if (const TextItem* t = textAt(d, tyIndex.Get(x, r, f)))
            TimePlace_Split(t->Text, out.SlotTime[size_t(x)], out.SlotPlace[size_t(x)]);
    };

    if (charIs(w.Type, '3') && r == w.RoundsL) {
        // Slot 1 carries both sides of the final, so it stays "" when neither end row has a
        // round-r line.
        out.SlotDesc[1] = QString();
        bool found = false;
        // The sides come from the round-r lines of the frame's first and last rows; with one entry
        // only row 1 is read.
        for (int x : {1, E}) {
            const Long k = d.LineIndex.Get(f, int(LkRound), r, x);
            if (const LineItem* m = lineAt(d, k)) {
                found = true;
                if (!out.SlotDesc[1].isEmpty()) out.SlotDesc[1] += u',';
                out.SlotDesc[1] += sidePart(*m, int(k));
            }
            if (E == 1) break;
        }
        numberTimePlace(1);
        // Without either side the final falls through to the ordinary walk.
        if (found) return;
    }

    // A reference into the table, so the flags set here hold for later rounds of this frame.
    std::vector<char>& outRows = table.Out[size_t(f)];
    for (int s = 1; s <= E; ++s) {
        const Long k = d.LineIndex.Get(f, int(LkRound), r + 1, s);
        // The slot is the lowest row s that leads to the winner line.
        if (!lineAt(d, k) || taken[size_t(k)]) continue;
        taken[size_t(k)] = 1;
        QString desc;
        for (int x : table.Rows(int(k), f)) {
            const Long mk = d.LineIndex.Get(f, int(LkStep), r, x);
            const LineItem* m = lineAt(d, mk);
            // The second row of a step line finds the line already taken, so each side appears
            // once.
            if (!m || taken[size_t(mk)]) continue;
            taken[size_t(mk)] = 1;
            if (!desc.isEmpty()) desc += u',';
            desc += sidePart(*m, int(mk));
            if (m->WinRow != 0) {
                // The other rows under a decided side are out for the later rounds.
                for (int y : table.Rows(int(mk), f))
                    if (y != m->WinRow && y >= 0 && y < int(outRows.size())) outRows[size_t(y)] = 1;
            }
        }
        out.SlotDesc[size_t(s)] = desc;
        numberTimePlace(s);
    }
}
