// Guarded re-dimensioning of the derived tables: bounds read from a damaged
// document could ask for more memory than the machine has, so a table whose
// size would pass a fixed limit is left empty (every read gives 0) instead.
#pragma once

#include "model/Table.h"

#include <cstdint>
#include <new>

// The largest derived table allowed, in bytes.
constexpr uint64_t MaxTableBytes = uint64_t(1) << 30;

// Redim (or RedimPreserve when keep is set) unless the table would pass
// MaxTableBytes or cannot be allocated; then the table is cleared and false returned.
template <class T, int N>
bool Table_RedimChecked(Table<T, N>& t, const typename Table<T, N>::Bounds& upper, bool keep = false)
{
    uint64_t cells = 1;
    for (int d = 0; d < N; ++d) {
        cells *= uint64_t(upper[d] < 0 ? 0 : upper[d] + 1);
        if (cells * sizeof(T) > MaxTableBytes) {
            t.Clear();
            return false;
        }
    }
    try {
        if (keep) t.RedimPreserve(upper);
        else t.Redim(upper);
    } catch (const std::bad_alloc&) {
        t.Clear();
        return false;
    }
    return true;
}
