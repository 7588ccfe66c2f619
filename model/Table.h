// Zero-filled multi-dimensional tables with inclusive upper bounds, indexed
// from 0 like the document's derived tables. Reads outside the bounds give 0;
// writes outside the bounds are dropped, so a bad index never corrupts memory.
#pragma once

#include <array>
#include <vector>

template <class T, int N> class Table {
public:
    using Bounds = std::array<int, N>;

    Table() { ub_.fill(-1); }

    // Re-dimension to 0..upper[d] in every dimension; every cell becomes 0.
    void Redim(const Bounds& upper)
    {
        ub_ = upper;
        size_t n = 1;
        for (int d = 0; d < N; ++d) n *= size_t(ub_[d] < 0 ? 0 : ub_[d] + 1);
        data_.assign(n, T{});
    }

    // Re-dimension keeping every cell that still fits.
    void RedimPreserve(const Bounds& upper)
    {
        if (upper == ub_ && !data_.empty()) return;   // same bounds: every cell stays
        Table old = *this;
        Redim(upper);
        if (old.data_.empty() || data_.empty()) return;
        Bounds idx{};
        copyRec(old, idx, 0);
    }

    void Clear()
    {
        ub_.fill(-1);
        data_.clear();
    }
    bool Empty() const { return data_.empty(); }
    int UBound(int dim) const { return ub_[dim]; }
    const Bounds& UBounds() const { return ub_; }

    template <class... I> bool InRange(I... i) const
    {
        static_assert(sizeof...(I) == N);
        Bounds idx{int(i)...};
        for (int d = 0; d < N; ++d)
            if (idx[d] < 0 || idx[d] > ub_[d]) return false;
        return true;
    }

    template <class... I> T Get(I... i) const
    {
        if (!InRange(i...)) return T{};
        return data_[offset(Bounds{int(i)...})];
    }

    template <class... I> void Set(T v, I... i)
    {
        if (!InRange(i...)) return;
        data_[offset(Bounds{int(i)...})] = v;
    }

    // The cells of the last dimension under the leading indices i (the last
    // index running 0..UBound(N − 1)); null when i lies outside the bounds.
    template <class... I> T* Run(I... i)
    {
        static_assert(sizeof...(I) == N - 1);
        const Bounds idx{int(i)..., 0};
        for (int d = 0; d + 1 < N; ++d)
            if (idx[d] < 0 || idx[d] > ub_[d]) return nullptr;
        if (ub_[N - 1] < 0) return nullptr;
        return data_.data() + offset(idx);
    }

    // Reference access; an index outside the bounds yields a scratch cell.
    template <class... I> T& operator()(I... i)
    {
        if (!InRange(i...)) {
            scratch_ = T{};
            return scratch_;
        }
        return data_[offset(Bounds{int(i)...})];
    }

    bool operator==(const Table& o) const { return ub_ == o.ub_ && data_ == o.data_; }

private:
    size_t offset(const Bounds& idx) const
    {
        size_t off = 0;
        for (int d = 0; d < N; ++d) off = off * size_t(ub_[d] + 1) + size_t(idx[d]);
        return off;
    }
    void copyRec(const Table& old, Bounds& idx, int d)
    {
        int top = std::min(old.ub_[d], ub_[d]);
        for (int k = 0; k <= top; ++k) {
            idx[d] = k;
            if (d + 1 == N) data_[offset(idx)] = old.data_[old.offset(idx)];
            else copyRec(old, idx, d + 1);
        }
    }

    Bounds ub_;
    std::vector<T> data_;
    T scratch_{};
};
