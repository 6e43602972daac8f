/*
 * Compares UTF-8 texts in the order of their UTF-16 code units and quicksorts string vectors by
 * that order. TextVergleichZeichencode skips the common bytes, steps back to the start of the
 * character holding the first difference and decodes both characters. Only a character above
 * U+FFFF facing one below it is settled by UTF-16 units; otherwise the differing byte decides.
 * QuickSortStr clamps the range for sortStr, a Hoare partition that recurses into the smaller
 * part.
 */
#include "core/Sortieren.h"

#include <cstring>

#include "core/Utf8.h"

namespace {
// The start of the character that holds byte i.
size_t zeichenAnfang(const std::string& s, size_t i)
{
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    return i;
}

// The first UTF-16 unit of a character.
uint32_t ersteEinheit(char32_t z)
{
    // E.g. U+1F600 gives 0xD800 + (0xF600 >> 10) = 0xD83D.
    return z >= 0x10000 ? 0xD800 + ((z - 0x10000) >> 10) : z;
}

void sortStr(std::vector<std::string>& a, int32_t low, int32_t high)
{
    while (low <= high) {
        int32_t i = low, j = high;
        // A copy, because the swaps below move the element at the middle index.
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

int TextVergleichZeichencode(const std::string& a, const std::string& b)
{
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    size_t i = 0;
    while (i < n && a[i] == b[i]) ++i;
    // When one text begins with the other, the shorter comes first.
    if (i == n) return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
    // Code points order like the bytes of UTF-8, and like UTF-16 units except that
    // characters above U+FFFF (surrogates D800..DFFF) come before U+E000..U+FFFF.
    size_t pa = zeichenAnfang(a, i), pb = zeichenAnfang(b, i);
    char32_t x, y;
    Utf8Lesen(a, pa, x);
    Utf8Lesen(b, pb, y);
    // E.g. U+FFFD (EF BF BD) and U+1F600 (F0 9F 98 80): the bytes put U+FFFD first, but the units
    // 0xFFFD and 0xD83D put U+1F600 first.
    if (x >= 0x10000 && y >= 0x10000) return x < y ? -1 : x > y ? 1 : 0;
    if (x >= 0x10000 || y >= 0x10000) {
        const uint32_t ex = ersteEinheit(x), ey = ersteEinheit(y);
        if (ex != ey) return ex < ey ? -1 : 1;
    }
    // a[i] and b[i] differ here, so the result is never 0.
    const unsigned char ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
    return ca < cb ? -1 : 1;
}

void QuickSortStr(std::vector<std::string>& a, int32_t low, int32_t high)
{
    if (a.empty()) return;
    if (low < 0) low = 0;
    // Vectors longer than int32_t can index are capped at INT32_MAX.
    const int32_t letzter = a.size() > static_cast<size_t>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(a.size()) - 1;
    if (high > letzter) high = letzter;
    if (low > high) return;
    sortStr(a, low, high);
}
