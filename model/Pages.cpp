/*
 * Keeps page and round numbers consistent after bulk changes. A frame moves to a page together
 * with its texts, lines and pictures, and pages no longer in use are dropped. The surviving pages
 * get new numbers through a PageMap that is applied to every element list and to the frames. A
 * round shift moves a frame's texts or results by a delta. Every loop reads only records that
 * List_Has accepts within the list's count.
 */
#include "model/Pages.h"
#include "bracket/PageUse.h"

namespace {

// The text lists that follow their frame: every list but the page numbers.
constexpr int kFrameTextLists[] = {1, 2, 3, 4, 5, 6, 7, 9, 10};

// Records match on Waku alone, whatever their state. This is how deleted and hidden elements
// follow their frame as well.
template <class T> void SetPage(std::vector<T>& list, int count, Integer w, Integer p)
{
    for (int i = 1; i <= count; ++i)
        if (List_Has(list, count, i) && list[size_t(i)].Waku == w) list[size_t(i)].Page = p;
}

template <class T> void RenumberPages(std::vector<T>& list, int count, const PageMap& map)
{
    for (int i = 1; i <= count; ++i) {
        if (!List_Has(list, count, i)) continue;
        const Integer q = list[size_t(i)].Page;
        // A page number outside the map is left as it is. A map value of 0 means the page keeps
        // its number.
        if (q < 0 || size_t(q) >= map.size()) continue;
        if (map[size_t(q)] != 0) list[size_t(i)].Page = map[size_t(q)];
    }
}

template <class T> void MarkOnPages(std::vector<T>& list, int count, const std::vector<char>& removed)
{
    for (int i = 1; i <= count; ++i) {
        if (!List_Has(list, count, i)) continue;
        const Integer q = list[size_t(i)].Page;
        // Page 0 never counts as removed, so page-level records with no page stay untouched.
        if (q >= 1 && size_t(q) < removed.size() && removed[size_t(q)]) list[size_t(i)].State = "2";
    }
}

}   // namespace

void Texts_SetPage(std::vector<TextItem>& list, Integer count, Integer w, Integer p)
{
    SetPage(list, count, w, p);
}
void Lines_SetPage(std::vector<LineItem>& list, Integer count, Integer w, Integer p)
{
    SetPage(list, count, w, p);
}
void Pictures_SetPage(std::vector<PictureItem>& list, Integer count, Integer w, Integer p)
{
    SetPage(list, count, w, p);
}

void Waku_SetPage(Document& d, Integer w, Integer p)
{
    for (int k : kFrameTextLists) Texts_SetPage(*d.TextList(k), *d.TextCountRef(k), w, p);
    for (int k = 1; k <= 5; ++k) Lines_SetPage(*d.LineList(k), *d.LineCountRef(k), w, p);
    // The frame record itself changes only when frame w exists in the frame list.
    if (List_Has(d.Waku, d.Counts.WakuCount, w)) d.Waku[size_t(w)].Page = p;
    if (d.Counts.PictureCount > 0) Pictures_SetPage(d.PicItem, d.Counts.PictureCount, w, p);
}

PageMap Pages_RemoveEmpty(Document& d)
{
    // A negative page count is treated as zero, so the map holds only slot 0 and nothing is
    // removed.
    const int pages = d.Counts.PageCount < 0 ? 0 : d.Counts.PageCount;
    PageMap map(size_t(pages) + 1, 0);
    std::vector<char> removed(size_t(pages) + 1, 0);
    bool anyRemoved = false, anyMoved = false;
    // k counts the pages kept so far, and each kept page takes that number. Example: with pages
    // 1..4 and page 2 unused, page 1 stays (map 0), page 2 is removed, 3 maps to 2, 4 maps to 3,
    // and PageCount becomes 3.
    int k = 0;
    for (int p = 1; p <= pages; ++p) {
        if (Page_InUse(d, Integer(p))) {
            ++k;
            if (k != p) {
                map[size_t(p)] = Integer(k);
                anyMoved = true;
            }
        } else {
            removed[size_t(p)] = 1;
            anyRemoved = true;
        }
    }
    // The marking runs before renumbering, so it compares old page numbers. It covers all ten text
    // lists, list 8 included, while Pages_Renumber skips list 8.
    if (anyRemoved) {
        for (int t = 1; t <= 10; ++t) MarkOnPages(*d.TextList(t), *d.TextCountRef(t), removed);
        for (int t = 1; t <= 5; ++t) MarkOnPages(*d.LineList(t), *d.LineCountRef(t), removed);
        MarkOnPages(d.PicItem, d.Counts.PictureCount, removed);
    }
    // A removed page maps to 0, so its marked elements keep their old page number.
    Pages_Renumber(d, map);
    d.Counts.PageCount = Integer(k);
    // When only trailing pages were removed, the result is an empty map even though PageCount
    // shrank. Example: pages 1..3 with page 3 unused gives an empty map and a PageCount of 2.
    return anyMoved ? map : PageMap{};
}

void Texts_RenumberPages(std::vector<TextItem>& list, Integer count, const PageMap& map)
{
    RenumberPages(list, count, map);
}
void Lines_RenumberPages(std::vector<LineItem>& list, Integer count, const PageMap& map)
{
    RenumberPages(list, count, map);
}
void Pictures_RenumberPages(std::vector<PictureItem>& list, Integer count, const PageMap& map)
{
    RenumberPages(list, count, map);
}
void Waku_RenumberPages(std::vector<WakuRec>& list, Integer count, const PageMap& map)
{
    RenumberPages(list, count, map);
}

void Pages_Renumber(Document& d, const PageMap& map)
{
    for (int k : kFrameTextLists) Texts_RenumberPages(*d.TextList(k), *d.TextCountRef(k), map);
    for (int k = 1; k <= 5; ++k) Lines_RenumberPages(*d.LineList(k), *d.LineCountRef(k), map);
    if (d.Counts.PictureCount > 0) Pictures_RenumberPages(d.PicItem, d.Counts.PictureCount, map);
    Waku_RenumberPages(d.Waku, d.Counts.WakuCount, map);
}

void Texts_ShiftMatchNo(Document& d, std::vector<TextItem>& list, Integer count, Integer w, Integer delta)
{
    const bool hasFrame = List_Has(d.Waku, d.Counts.WakuCount, w);
    // top is RoundsL + 1 when the frame exists. Without the frame, the rounds shift but no text is
    // marked.
    const int top = hasFrame ? d.Waku[size_t(w)].RoundsL + 1 : 0;
    for (int i = 1; i <= count; ++i) {
        if (!List_Has(list, count, i)) continue;
        TextItem& t = list[size_t(i)];
        if (t.Waku != w) continue;
        t.Round = Integer(t.Round + delta);
        // Example: RoundsL 3 gives top 4, so round 4 shifted by +1 becomes 5 and the text is
        // marked "2". Round 1 shifted by −1 becomes 0 and is marked too.
        if (hasFrame && (t.Round < 1 || t.Round > top)) t.State = "2";
    }
}

void Kekka_ShiftMatchNo(std::vector<KekkaRec>& list, Integer count, Integer w, Integer delta)
{
    // Results shift without any range check, so a result can end up on a round outside the frame.
    for (int i = 1; i <= count; ++i)
        if (List_Has(list, count, i) && list[size_t(i)].Waku == w)
            list[size_t(i)].Round = Integer(list[size_t(i)].Round + delta);
}
