// In-place quicksorts of the old program: ascending, not stable, the pivot taken
// from the middle index (a half rounded to the even neighbour).
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Textordnung.h"  // TextVergleichZeichencode

namespace sortieren_detail {
inline bool kleiner(const std::string& a, const std::string& b)
{
    return TextVergleichZeichencode(a, b) < 0;
}
template <class T>
bool kleiner(const T& a, const T& b)
{
    return a < b;
}
// (lo + hi) / 2 rounded to the nearest whole number, a half to the even one.
inline int64_t mitte(int64_t lo, int64_t hi)
{
    const int64_t s = lo + hi;
    if (s % 2 == 0) return s / 2;
    const int64_t unten = (s - 1) / 2;  // s odd: s - 1 even
    return unten % 2 == 0 ? unten : unten + 1;
}

template <class T>
void quickSort(std::vector<T>& a, int64_t lo, int64_t hi)
{
    while (lo < hi) {
        int64_t i = lo, j = hi;
        const T pivot = a[static_cast<size_t>(mitte(lo, hi))];
        do {
            while (kleiner(a[static_cast<size_t>(i)], pivot)) ++i;
            while (kleiner(pivot, a[static_cast<size_t>(j)])) --j;
            if (i <= j) {
                std::swap(a[static_cast<size_t>(i)], a[static_cast<size_t>(j)]);
                ++i;
                --j;
            }
        } while (i <= j);
        // The two ranges are disjoint, so sorting the smaller one first (by
        // recursion) and the larger one in this loop gives the same result as the
        // old order and keeps the recursion shallow.
        if (j - lo < hi - i) {
            if (lo < j) quickSort(a, lo, j);
            lo = i;
        } else {
            if (i < hi) quickSort(a, i, hi);
            hi = j;
        }
    }
}
}  // namespace sortieren_detail

// Sorts a[lo..hi] (inclusive) ascending; numbers by value, texts as TextVergleichZeichencode.
// Indexes outside the vector are clamped to it; lo > hi does nothing.
template <class T>
void QuickSort(std::vector<T>& a, int64_t lo, int64_t hi)
{
    if (a.empty()) return;
    if (lo < 0) lo = 0;
    if (hi > static_cast<int64_t>(a.size()) - 1) hi = static_cast<int64_t>(a.size()) - 1;
    if (lo >= hi) return;
    sortieren_detail::quickSort(a, lo, hi);
}
template <class T>
void QuickSort(std::vector<T>& a)
{
    QuickSort(a, 0, static_cast<int64_t>(a.size()) - 1);
}

// Sorts a[low..high] (inclusive) ascending by TextVergleichZeichencode; elements outside the
// range stay. Both scans stop at the range's ends. Indexes outside the vector are
// clamped to it; low > high does nothing.
void QuickSortStr(std::vector<std::string>& a, int32_t low, int32_t high);

// Sorts unsigned keys ascending whose bits above the lowest `bits` are all zero
// (ranks, packed keys): a few linear passes of up to 12 bits instead of a
// comparison sort.
template <class T>
void RadixSortieren(std::vector<T>& a, int bits)
{
    if (a.size() < 2 || bits <= 0) return;
    const int schritte = (bits + 11) / 12;
    const int breite = (bits + schritte - 1) / schritte;
    const T maske = static_cast<T>((T{1} << breite) - 1);
    std::vector<T> puffer(a.size());
    std::vector<size_t> zaehler((size_t{1} << breite) + 1);
    for (int s = 0; s < bits; s += breite) {
        std::fill(zaehler.begin(), zaehler.end(), 0);
        for (T x : a) ++zaehler[static_cast<size_t>((x >> s) & maske) + 1];
        for (size_t i = 1; i < zaehler.size(); ++i) zaehler[i] += zaehler[i - 1];
        for (T x : a) puffer[zaehler[static_cast<size_t>((x >> s) & maske)]++] = x;
        a.swap(puffer);
    }
}
