/*
 * Sorts a range of strings in place by TextVergleichZeichencode, using a quicksort that recurses
 * only into the smaller partition. QuickSortStr clamps the bounds to the vector before handing the
 * range over.
 */
#include "core/kit/Sortieren.h"

#include <cstring>

namespace {

void sortStr(std::vector<std::string>& a, int32_t low, int32_t high)
{
    while (low <= high) {
        int32_t i = low, j = high;
        // The pivot is copied because the swaps below can move the element it came from.
        const std::string pivot = a[static_cast<size_t>(sortieren_detail::mitte(low, high))];
        while (i <= j) {
            while (TextVergleichZeichencode(a[static_cast<size_t>(i)], pivot) < 0 && i < high) ++i;
            while (TextVergleichZeichencode(pivot, a[static_cast<size_t>(j)]) < 0 && j > low) --j;
            if (i <= j) {
                std::swap(a[static_cast<size_t>(i)], a[static_cast<size_t>(j)]);
                ++i;
                --j;
            }
        }
        // Disjoint ranges: the smaller by recursion, the larger in this loop.
        const bool links = low < j, rechts = i < high;
        // Recursing only on the smaller part keeps the stack depth logarithmic in the size of the
        // range.
        if (links && rechts) {
            if (j - low < high - i) {
                sortStr(a, low, j);
                low = i;
            } else {
                sortStr(a, i, high);
                high = j;
            }
        } else if (links) {
            high = j;
        } else if (rechts) {
            low = i;
        } else {
            return;
        }
    }
}
}  // namespace

void QuickSortStr(std::vector<std::string>& a, int32_t low, int32_t high)
{
    if (a.empty()) return;
    if (low < 0) low = 0;
    // Bounds are inclusive indices. high is cut to the last index (at most INT32_MAX), and an
    // inverted range sorts nothing.
    const int32_t letzter = a.size() > static_cast<size_t>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(a.size()) - 1;
    if (high > letzter) high = letzter;
    if (low > high) return;
    sortStr(a, low, high);
}
