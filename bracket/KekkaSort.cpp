/*
 * Orders match results by one text key made of frame, round, pair number and entry row, each
 * padded with zeros so the texts compare like the numbers within those widths. Kekka_Sort reorders
 * the document's list in place by exchange, while Kekka_SortList sorts a given list stably through
 * an order of indexes. Both use elements 1..n only.
 */
#include "bracket/KekkaSort.h"

#include "platform/Runtime.h"

#include <algorithm>
#include <numeric>
#include <utility>

QString Kekka_SortKey(const KekkaRec& k)
{
    // For example frame 3, round 2, pair 15 and row 7 give "000302001500007".
    return rt::Format(int(k.Waku), QStringLiteral("0000")) + rt::Format(int(k.Round), QStringLiteral("00"))
        + rt::Format(int(k.PairNo), QStringLiteral("0000")) + rt::Format(int(k.No), QStringLiteral("00000"));
}

void Kekka_Sort(Document& d)
{
    // n never exceeds the elements the list holds, so a count larger than the list is cut back.
    const int n = std::min<int>(d.Counts.KekkaCount, int(d.KekkaList.size()) - 1);
    std::vector<QString> keys(size_t(std::max(n, 0)) + 1);
    for (int i = 1; i <= n; ++i) keys[size_t(i)] = Kekka_SortKey(d.KekkaList[size_t(i)]);
    // Exchange sort: record i is swapped with every later record whose key is
    // smaller, so equal keys end where this rule puts them.
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (keys[size_t(i)] > keys[size_t(j)]) {
                std::swap(d.KekkaList[size_t(i)], d.KekkaList[size_t(j)]);
                std::swap(keys[size_t(i)], keys[size_t(j)]);
            }
}

void Kekka_SortList(std::vector<KekkaRec>& list, int count)
{
    const int n = std::min<int>(count, int(list.size()) - 1);
    if (n < 2) return;
    std::vector<QString> keys(size_t(n) + 1);
    for (int i = 1; i <= n; ++i) keys[size_t(i)] = Kekka_SortKey(list[size_t(i)]);
    // order holds the indexes 1..n; stable_sort keeps records with equal keys in their first
    // order.
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[size_t(a)] < keys[size_t(b)]; });
    std::vector<KekkaRec> sorted(1);
    sorted.reserve(size_t(n) + 1);
    for (int i : order) sorted.push_back(std::move(list[size_t(i)]));
    for (int i = 1; i <= n; ++i) list[size_t(i)] = std::move(sorted[size_t(i)]);
}
