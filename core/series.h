#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace resotron {

struct SeriesPoint {
    double first = 0.0;
    double second = 0.0;
};

// Growable contiguous array of points: appended at the end or written in
// place, read by index, cleared with its storage kept for the next run or
// released with it freed.
class Series {
public:
    void Append(double first, double second) { m_points.push_back({first, second}); }
    // Room for n more points at the end, left unwritten: the caller writes
    // each of them (or cuts them off with Truncate) before anything reads it.
    SeriesPoint* Extend(std::size_t n)
    {
        const std::size_t size = m_points.size();
        m_points.resize(size + n);
        return m_points.data() + size;
    }
    // Keeps the first n points.
    void Truncate(std::size_t n) { m_points.resize(n); }
    const SeriesPoint& operator[](std::size_t i) const { return m_points[i]; }
    int Count() const { return static_cast<int>(m_points.size()); }
    bool Empty() const { return m_points.empty(); }
    void Clear() { m_points.clear(); }
    void Reserve(std::size_t n) { m_points.reserve(n); }
    const SeriesPoint* Data() const { return m_points.data(); }

private:
    // Grows without writing zeros first: a run fills tens of thousands of
    // points at once, and zeroing would double its memory traffic. Points
    // are aggregates, so allocated storage holds them without construction.
    template <class T>
    struct UnwrittenAllocator : std::allocator<T> {
        template <class U>
        struct rebind {
            using other = UnwrittenAllocator<U>;
        };
        UnwrittenAllocator() = default;
        template <class U>
        UnwrittenAllocator(const UnwrittenAllocator<U>&) noexcept {}

        template <class U>
        void construct(U*) noexcept {}
        template <class U, class... Args>
        void construct(U* p, Args&&... args)
        {
            ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
        }
    };
    using Storage = std::vector<SeriesPoint, UnwrittenAllocator<SeriesPoint>>;

    Storage m_points;
};

} // namespace resotron
