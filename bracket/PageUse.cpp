/*
 * Tells whether a page still holds a frame, a CT comment or a picture whose State is not "2", by
 * scanning each list up to its count.
 */
#include "bracket/PageUse.h"

namespace {

template <class T> bool AnyLiveOnPage(const std::vector<T>& list, int count, Integer page)
{
    for (int i = 1; i <= count; ++i)
        if (List_Has(list, count, i) && list[size_t(i)].Page == page && list[size_t(i)].State != "2") return true;
    return false;
}

}   // namespace

bool Page_InUse(const Document& d, Integer page)
{
    return AnyLiveOnPage(d.Waku, d.Counts.WakuCount, page) || AnyLiveOnPage(d.CtItem, d.Counts.KindCounts[6], page)
        || AnyLiveOnPage(d.PicItem, d.Counts.PictureCount, page);
}
