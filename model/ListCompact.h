// Record list helpers. Closing a list up in place: the records a test keeps move down over
// the ones that go, in order, and are numbered 1..n again.
#pragma once

#include "model/Document.h"

#include <algorithm>
#include <utility>

// Makes room for `more` records after record `count`, so that appending them
// one by one moves the list at most once. A list that has to move gets an
// eighth more room than asked, so that the few records a command appends
// afterwards (the final page after a group's names and lines) do not move the
// whole list again.
template <class T> void List_Reserve(std::vector<T>& list, int count, long more)
{
    const long want = std::min<long>(long(std::max(count, 0)) + std::max(more, 0L), MaxListCount) + 1;
    if (size_t(want) <= list.capacity()) return;
    const long room = std::min<long>(want + want / 8 + 16, MaxListCount + 1);
    list.reserve(std::max(size_t(room), list.capacity() * 2));
}

// Keeps the records of list 1..count that `keep` accepts, in order, numbering
// them 1..n through `setNo`; count becomes n and the list holds 0..n, element
// 0 a fresh record. Records the list does not hold (past its end) are skipped.
// Nothing is copied: kept records move only when an earlier one went.
template <class T, class Keep, class SetNo>
void List_Compact(std::vector<T>& list, Integer& count, Keep keep, SetNo setNo)
{
    int n = 0;
    for (int i = 1; i <= count; ++i) {
        if (!List_Has(list, count, i)) continue;
        T& rec = list[size_t(i)];
        if (!keep(rec)) continue;
        ++n;
        if (n != i) list[size_t(n)] = std::move(rec);
        setNo(list[size_t(n)], n);
    }
    list.resize(size_t(n) + 1);
    list[0] = T{};
    count = Integer(n);
}
