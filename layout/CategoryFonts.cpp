/*
 * Changes the font of one category of texts at once. Font_CategoryCmd opens the font dialog on the
 * font the category now shows, interns the choice, records it as the category's style and passes
 * it to Font_ApplyToTexts. That function sets the font on the picked text, on one frame's texts or
 * on every frame's, remeasures them and relays out the frames it touched. An undo step is saved
 * afterwards.
 */
#include "layout/CategoryFonts.h"

#include "layout/FontDialog.h"
#include "layout/Relayout.h"
#include "layout/TextAnchor.h"
#include "layout/TextMeasure.h"
#include "model/Kinds.h"
#include "model/Styles.h"
#include "model/Undo.h"
#include "render/DisplayFlags.h"

#include <algorithm>

namespace {

bool hasWaku(const Document& d, int w)
{
    return List_Has(d.Waku, d.Counts.WakuCount, w);
}

// Copies frame w and its metrics into the document's single backup slot; each call overwrites the
// previous copy.
void backup(Document& d, int w)
{
    if (!hasWaku(d, w)) return;
    d.WakuBackup = d.Waku[size_t(w)];
    if (size_t(w) < d.WakuMetricsList.size()) d.MetricsBackup = d.WakuMetricsList[size_t(w)];
}

void relayout(Document& d, int w)
{
    if (hasWaku(d, w)) Waku_Relayout(d, w);
}

TextItem* at(std::vector<TextItem>& list, int count, int i)
{
    return List_Has(list, count, i) ? &list[size_t(i)] : nullptr;
}

// Sets, measures and anchors one text against frame w.
void setAnchored(Document& d, TextItem& t, int i, int w)
{
    t.FontNo = Integer(i);
    Text_Measure(d, t);
    Text_Anchor(d, t, w);
}

}   // namespace

TextCategoryInfo TextCategory_Info(int c)
{
    // Indexed by category 0..14: name, text list, style slot, scope (P the picked text or row, W
    // one frame, A all frames) and kind. Categories 11 and 13 both use list 10 and share slot 8
    // with category 8; category 12 uses list 3 and slot 6, as category 6 does.
    static const TextCategoryInfo table[15] = {
        {QStringLiteral("結果詳細"), 9, 0, "P", ""},
        {QStringLiteral("番号"), 1, 1, "P", ""},
        {QStringLiteral("名前"), 1, 2, "P", ""},
        {QStringLiteral("所属"), 1, 3, "P", ""},
        {QStringLiteral("その他"), 1, 4, "P", ""},
        {QStringLiteral("得点"), 5, 5, "P", ""},
        {QStringLiteral("試合番号"), 3, 6, "P", ""},
        {QStringLiteral("単語"), 7, 7, "P", ""},
        {QStringLiteral("ページ数"), 8, 8, "A", ""},
        {QStringLiteral("優勝者"), 2, 9, "W", ""},
        {QStringLiteral("コメント"), 6, 10, "P", ""},
        {QStringLiteral("現在時刻"), 10, 8, "P", "TM"},
        {QStringLiteral("試合進行予定表"), 3, 6, "P", "TY"},
        {QStringLiteral("分割日付"), 10, 8, "P", "BT"},
        {QStringLiteral("勝ち上がりチーム名"), 4, 14, "P", "TK"},
    };
    // Out of range gives an empty record, and its empty name makes Font_CategoryCmd refuse.
    if (c < 0 || c > 14) return {};
    return table[c];
}

Integer Texts_FontOfCat(const Document& d, const std::vector<TextItem>& list, int count, int c)
{
    const QString kind = KindOfCat(c);
    // Looks only at the current frame d.CurWaku, not a passed frame; the first text of the
    // category's kind wins, and 0 comes back when there is none.
    for (int i = 1; List_Has(list, count, i); ++i) {
        const TextItem& t = list[size_t(i)];
        if (t.Waku == d.CurWaku && t.Kind == kind) return t.FontNo;
    }
    return 0;
}

bool Font_CategoryCmd(Document& d, int c, int w)
{
    const TextCategoryInfo info = TextCategory_Info(c);
    std::vector<TextItem>* list = d.TextList(info.List);
    if (info.Name.isEmpty() || !list) return false;
    const int count = d.Counts.KindCounts[size_t(info.List)];

    // Starting font: for a name column, the current frame's; for 9, the font of the text found in
    // the hit line's box; otherwise the hit text's. An index outside the table falls back to font
    // 0.
    int f = 0;
    if (c >= 1 && c <= 4) {
        f = Texts_FontOfCat(d, d.NameItem, d.Counts.KindCounts[1], c);
    } else if (c == 9) {
        if (const auto k = Box_FindText(d, d.Canvas.HitLine))
            if (List_Has(d.TvItem, d.Counts.KindCounts[2], *k)) f = d.TvItem[size_t(*k)].FontNo;
    } else {
        f = d.Canvas.HitText.FontNo;
    }
    if (f < 0 || size_t(f) >= d.FontTable.size()) f = 0;
    FontRec work = d.FontTable[size_t(f)];
    if (!Font_Dialog(work)) return false;

    const Integer i = Font_Intern(d, work);
    if (i == 0) return false;   // the font table is full: nothing changed
    // The dialog's result is stored at the interned index and recorded as the category's style in
    // its slot.
    d.FontTable[size_t(i)] = work;
    d.Counts.CatStyle[size_t(info.Slot)] = i;
    Font_ApplyToTexts(d, *list, count, i, c, info.Scope, info.Kind, w);
    // Undo is saved after the change, so the step holds the new font.
    Undo_Save(d, info.Name + QStringLiteral("変更"));
    return true;
}

void Font_ApplyToTexts(
    Document& d, std::vector<TextItem>& list, int count, int i, int c, const QString& scope, const QString& kind, int w)
{
    backup(d, w);
    // The frame's fixed pitch flag stays cleared while the texts change, so every relayout here
    // runs with it off; it is put back at the end.
    Integer manual = 0;
    if (hasWaku(d, w) && size_t(w) < d.WakuMetricsList.size()) {
        manual = d.WakuMetricsList[size_t(w)].PitchFixed;
        d.WakuMetricsList[size_t(w)].PitchFixed = 0;
    }
    const bool nameCol = c >= 1 && c <= 4;

    if (scope == QStringLiteral("P")) {
        if (c == 0) {
            if (TextItem* t = at(list, count, d.Canvas.HitText.No)) {
                t->FontNo = Integer(i);
                Detail_Measure(d, *t);
            }
        } else if (nameCol) {
            // Scope P with a name column touches only the current element's row on frame w.
            const int ni = d.NameIndex.Get(w, d.CurElem.Row, c);
            if (TextItem* t = at(d.NameItem, d.Counts.KindCounts[1], ni)) {
                t->FontNo = Integer(i);
                Text_Measure(d, *t);
            }
            relayout(d, w);
        } else if (c == 9) {
            if (const auto k = Box_FindText(d, d.Canvas.HitLine))
                if (TextItem* t = at(d.TvItem, d.Counts.KindCounts[2], *k)) {
                    t->FontNo = Integer(i);
                    Text_Measure(d, *t);
                }
            relayout(d, w);
        } else if (TextItem* t = at(list, count, d.Canvas.HitText.No)) {
            setAnchored(d, *t, i, w);
        }
    } else if (scope == QStringLiteral("W")) {
        if (nameCol) {
            // Every row gets the font, but only the last one set is measured before the frame
            // relays out.
            TextItem* last = nullptr;
            const int rows = hasWaku(d, w) ? d.Waku[size_t(w)].EntryCount : 0;
            for (int r = 1; r <= rows; ++r)
                if (TextItem* t = at(d.NameItem, d.Counts.KindCounts[1], d.NameIndex.Get(w, r, c))) {
                    t->FontNo = Integer(i);
                    last = t;
                }
            if (last) Text_Measure(d, *last);
            relayout(d, w);
        } else if (c == 9) {
            // Category 9 on one frame: each of its texts is measured, and all then take the widest
            // width, so widths 40 and 55 both become 55. With no text on the frame there is no
            // relayout.
            Single widest = 0;
            bool any = false;
            for (int k = 1; k <= count; ++k)
                if (TextItem* t = at(list, count, k); t && t->Waku == w) {
                    t->FontNo = Integer(i);
                    Text_Measure(d, *t);
                    widest = std::max(widest, t->W);
                    any = true;
                }
            if (any) {
                for (int k = 1; k <= count; ++k)
                    if (TextItem* t = at(list, count, k); t && t->Waku == w) t->W = widest;
                relayout(d, w);
            }
        } else {
            for (int k = 1; k <= count; ++k) {
                TextItem* t = at(list, count, k);
                if (!t || t->Waku != w) continue;
                // Categories 11 and 12 change only texts of their own kind, which leaves alone the
                // texts of the category sharing their list.
                if ((c == 11 || c == 12) && t->Kind != kind) continue;
                if (c == 0) {
                    t->FontNo = Integer(i);
                    Detail_Measure(d, *t);
                } else {
                    setAnchored(d, *t, i, w);
                }
            }
        }
    } else if (scope == QStringLiteral("A")) {
        if (nameCol) {
            // Walks the frames from 1 for as long as they exist, anchoring names to their own
            // frame. Each frame is then backed up and relaid out, so the backup ends up holding
            // the last frame.
            for (int n = 1; hasWaku(d, n); ++n) {
                for (int r = 1; r <= d.Waku[size_t(n)].EntryCount; ++r)
                    if (TextItem* t = at(d.NameItem, d.Counts.KindCounts[1], d.NameIndex.Get(n, r, c)))
                        setAnchored(d, *t, i, n);
                backup(d, n);
                relayout(d, n);
            }
        } else if (c == 9) {
            // Every text of the list is measured here, but only those on frame w take the widest
            // width and only w relays out; a widest of 0 skips both steps.
            Single widest = 0;
            for (int k = 1; k <= count; ++k)
                if (TextItem* t = at(list, count, k)) {
                    t->FontNo = Integer(i);
                    Text_Measure(d, *t);
                    widest = std::max(widest, t->W);
                }
            if (widest != 0) {
                for (int k = 1; k <= count; ++k)
                    if (TextItem* t = at(list, count, k); t && t->Waku == w) t->W = widest;
                relayout(d, w);
            }
        } else {
            for (int k = 1; k <= count; ++k) {
                TextItem* t = at(list, count, k);
                if (!t) continue;
                if ((c == 11 || c == 12) && t->Kind != kind) continue;
                if (c == 0) {
                    t->FontNo = Integer(i);
                    Detail_Measure(d, *t);
                } else {
                    // Each text anchors to its own frame, not to w.
                    setAnchored(d, *t, i, t->Waku);
                }
            }
        }
    }

    // Restored only when the frame and its metrics exist, matching the condition under which the
    // flag was cleared.
    if (hasWaku(d, w) && size_t(w) < d.WakuMetricsList.size()) d.WakuMetricsList[size_t(w)].PitchFixed = manual;
}
