/*
 * Tests TextVergleichZeichencode, which orders texts by UTF-16 code units. It also tests
 * QuickSort, which sorts a whole vector or a clamped index range, and QuickSortStr, which sorts an
 * inclusive range of texts. Both sort texts in that code order. The pivot helper
 * sortieren_detail::mitte is checked on its own. The sorts are compared with std::sort on random
 * data and run on large equal and descending inputs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/kit/Sortieren.h"

using Texte = std::vector<std::string>;

TEST(TextVergleichZeichencode, OrderOfCharacterCodes)
{
    EXPECT_LT(TextVergleichZeichencode("10", "9"), 0);
    // Upper case comes before lower case, because 'B' and 'Z' have lower codes than 'a'.
    EXPECT_LT(TextVergleichZeichencode("B", "a"), 0);
    EXPECT_LT(TextVergleichZeichencode("Z", "a"), 0);
    EXPECT_LT(TextVergleichZeichencode("ab", "abc"), 0);
    EXPECT_LT(TextVergleichZeichencode("", "a"), 0);
    EXPECT_EQ(TextVergleichZeichencode("abc", "abc"), 0);
    EXPECT_GT(TextVergleichZeichencode("ä", "z"), 0);          // U+00E4 after ASCII
    EXPECT_LT(TextVergleichZeichencode("ä", "€"), 0);          // U+00E4 before U+20AC
    EXPECT_LT(TextVergleichZeichencode("a ", "a0"), 0);         // a blank before every digit
    // UTF-16 order: a character above U+FFFF (a surrogate pair) before U+FFFD.
    EXPECT_LT(TextVergleichZeichencode("\xF0\x9F\x98\x80", "\xEF\xBF\xBD"), 0);
    // U+1F600 is the surrogate pair D83D DE00. D83D is above D7FF but below FFFD, which sets both
    // results.
    EXPECT_GT(TextVergleichZeichencode("\xF0\x9F\x98\x80", "\xED\x9F\xBF"), 0);  // but after U+D7FF
    EXPECT_LT(TextVergleichZeichencode("\xF0\x9F\x98\x80", "\xF0\x9F\x98\x81"), 0);
}

TEST(QuickSort, TextsAndNumbers)
{
    Texte t{"10", "9", "01"};
    QuickSort(t);
    // Texts sort by code, so "01" < "10" < "9". The integers below sort by value.
    EXPECT_EQ(t, (Texte{"01", "10", "9"}));
    std::vector<int32_t> z{10, 9, 1};
    QuickSort(z);
    EXPECT_EQ(z, (std::vector<int32_t>{1, 9, 10}));
    std::vector<int32_t> eins{5};
    QuickSort(eins);
    EXPECT_EQ(eins, std::vector<int32_t>{5});
    std::vector<int32_t> leer;
    QuickSort(leer);
    EXPECT_TRUE(leer.empty());

    // Only the given range; indexes beyond the vector are clamped.
    std::vector<int32_t> teil{9, 8, 7, 6, 5, 4};
    // The range is inclusive: indexes 1 to 3 turn 8 7 6 into 6 7 8.
    QuickSort(teil, 1, 3);
    EXPECT_EQ(teil, (std::vector<int32_t>{9, 6, 7, 8, 5, 4}));
    // A start after the end leaves the vector as it is.
    QuickSort(teil, 3, 1);
    EXPECT_EQ(teil, (std::vector<int32_t>{9, 6, 7, 8, 5, 4}));
    // -5 and 100 are clamped to 0 and 5, so the whole vector is sorted.
    QuickSort(teil, -5, 100);
    EXPECT_EQ(teil, (std::vector<int32_t>{4, 5, 6, 7, 8, 9}));
}

TEST(QuickSortStr, RangesAndCase)
{
    Texte t{"B", "a", "C"};
    QuickSortStr(t, 0, 2);
    // Case counts, so "B" and "C" come before "a".
    EXPECT_EQ(t, (Texte{"B", "C", "a"}));
    Texte r{"z", "d", "c", "b", "a", "y"};
    QuickSortStr(r, 1, 4);
    EXPECT_EQ(r, (Texte{"z", "a", "b", "c", "d", "y"}));
    QuickSortStr(r, 2, 2);
    EXPECT_EQ(r, (Texte{"z", "a", "b", "c", "d", "y"}));
    QuickSortStr(r, 3, 2);
    EXPECT_EQ(r, (Texte{"z", "a", "b", "c", "d", "y"}));
    Texte leer;
    // An empty vector with end index -1 is an empty range.
    QuickSortStr(leer, 0, -1);
    EXPECT_TRUE(leer.empty());
}

TEST(QuickSortStr, PivotIndexRoundsHalfToEven)
{
    using sortieren_detail::mitte;
    // mitte rounds (lo + hi) / 2 half to even: 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2.
    EXPECT_EQ(mitte(0, 1), 0);
    EXPECT_EQ(mitte(0, 3), 2);
    EXPECT_EQ(mitte(2, 3), 2);
    EXPECT_EQ(mitte(0, 5), 2);
    EXPECT_EQ(mitte(1, 2), 2);
    EXPECT_EQ(mitte(4, 4), 4);
    EXPECT_EQ(mitte(1, 4), 2);
    EXPECT_EQ(mitte(0, 2), 1);
}

// Random texts, many of them equal, sorted like std::sort with the same order.
TEST(QuickSortStr, AgreesWithAReferenceSort)
{
    std::mt19937 rng(17);
    const std::vector<std::string> teile{"a", "B", "ä", "0", " ", "Z", "9", "€", "aa"};
    for (int runde = 0; runde < 50; ++runde) {
        // Up to 300 texts of 0 to 3 parts each, so empty texts and many duplicates occur.
        const int n = 1 + static_cast<int>(rng() % 300);
        Texte t;
        for (int i = 0; i < n; ++i) {
            std::string s;
            const int l = static_cast<int>(rng() % 4);
            for (int k = 0; k < l; ++k) s += teile[rng() % teile.size()];
            t.push_back(s);
        }
        Texte ref = t, viaTemplate = t;
        // Equal texts are identical, so std::sort not being stable cannot change the result.
        std::sort(ref.begin(), ref.end(), [](const std::string& a, const std::string& b) { return TextVergleichZeichencode(a, b) < 0; });
        QuickSortStr(t, 0, n - 1);
        QuickSort(viaTemplate);
        ASSERT_EQ(t, ref);
        ASSERT_EQ(viaTemplate, ref);
    }
    std::vector<int32_t> z(5000);
    for (auto& v : z) v = static_cast<int32_t>(rng() % 100) - 50;
    std::vector<int32_t> zr = z;
    std::sort(zr.begin(), zr.end());
    QuickSort(z);
    EXPECT_EQ(z, zr);
}

// Equal keys split near the middle, sorted and reversed inputs stay shallow: a
// large list of each kind finishes.
TEST(QuickSortStr, LargeSpecialInputs)
{
    const int n = 200000;
    // 200000 identical texts must still finish.
    Texte gleich(n, "07 mal");
    QuickSortStr(gleich, 0, n - 1);
    EXPECT_EQ(gleich.front(), "07 mal");
    Texte absteigend;
    for (int i = n; i > 0; --i) {
        char b[16];
        // Zero-padding to seven digits makes code order equal numeric order for the descending
        // input.
        std::snprintf(b, sizeof b, "%07d", i);
        absteigend.push_back(b);
    }
    QuickSortStr(absteigend, 0, n - 1);
    EXPECT_TRUE(std::is_sorted(absteigend.begin(), absteigend.end()));
    EXPECT_EQ(absteigend.front(), "0000001");
}
