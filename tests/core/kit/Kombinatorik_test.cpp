/*
 * Tests Binom and the 1-based lexicographic rank of an ascending subset of 1..n. Positionszahl
 * gives the rank, with n defaulting to 49 and 0 meaning invalid input. AusPositionszahl turns a
 * rank back into the subset. NaechsteKombination steps to the next subset in the same order and
 * returns false at the last one, leaving that subset in place. Rank, unrank and stepping are
 * checked against each other and against plain nested loops.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "TestHelfer.h"
#include "core/kit/Kombinatorik.h"

TEST(Binom, TableAndEdges)
{
    // 13983816 is the number of 6-of-49 subsets and so the highest rank for k = 6.
    EXPECT_EQ(Binom(49, 6), 13983816);
    EXPECT_EQ(Binom(49, 0), 1);
    EXPECT_EQ(Binom(49, 49), 1);
    // C(49,24) is about 6.3e13, and C(60,30) below is about 1.18e17. Both need 64-bit results, and
    // the second shows that Binom is not limited to n of 49.
    EXPECT_EQ(Binom(49, 24), 63205303218876);
    EXPECT_EQ(Binom(18, 6), 18564);
    EXPECT_EQ(Binom(0, 0), 1);
    // A k above n, a negative k or a negative n gives 0 rather than an error.
    EXPECT_EQ(Binom(5, 6), 0);
    EXPECT_EQ(Binom(5, -1), 0);
    EXPECT_EQ(Binom(-1, 0), 0);
    EXPECT_EQ(Binom(60, 30), 118264581564861424);
    // Pascal's rule is checked for every entry up to n = 49.
    for (int n = 1; n <= 49; ++n)
        for (int k = 1; k <= n; ++k) ASSERT_EQ(Binom(n, k), Binom(n - 1, k - 1) + Binom(n - 1, k)) << n << " " << k;
}

TEST(Positionszahl, KnownPositions)
{
    const int32_t erste[6] = {1, 2, 3, 4, 5, 6};
    const int32_t letzte[6] = {44, 45, 46, 47, 48, 49};
    const int32_t zweite[6] = {1, 2, 3, 4, 5, 7};
    // Subsets 1 2 3 4 5 x take x from 6 to 49, which is 44 of them, so this subset is number 45.
    const int32_t block2[6] = {1, 2, 3, 4, 6, 7};  // after the 44 subsets (1 2 3 4 5 x)
    const int32_t mitte[6] = {2, 3, 4, 5, 6, 7};   // after all C(48,5) subsets with 1
    EXPECT_EQ(Positionszahl(erste, 6), 1);
    EXPECT_EQ(Positionszahl(letzte, 6), 13983816);
    EXPECT_EQ(Positionszahl(zweite, 6), 2);
    EXPECT_EQ(Positionszahl(block2, 6), 45);
    EXPECT_EQ(Positionszahl(mitte, 6), Binom(48, 5) + 1);
    const int32_t alle[49] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                              18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34,
                              35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49};
    // For k = 49 the only subset is 1..49, at rank 1.
    EXPECT_EQ(Positionszahl(alle, 49), 1);
    const int32_t eins[1] = {49};
    EXPECT_EQ(Positionszahl(eins, 1), 49);
    const int32_t klein[3] = {16, 17, 18};
    // With n = 18, {16,17,18} is the last subset, at rank C(18,3) = 816.
    EXPECT_EQ(Positionszahl(klein, 3, 18), Binom(18, 3));
}

TEST(Positionszahl, RefusesInvalidInput)
{
    const int32_t unsortiert[6] = {2, 1, 3, 4, 5, 6};
    const int32_t doppelt[6] = {1, 1, 3, 4, 5, 6};
    const int32_t zuGross[6] = {1, 2, 3, 4, 5, 50};
    const int32_t null[6] = {0, 2, 3, 4, 5, 6};
    EXPECT_EQ(Positionszahl(unsortiert, 6), 0);
    EXPECT_EQ(Positionszahl(doppelt, 6), 0);
    EXPECT_EQ(Positionszahl(zuGross, 6), 0);
    EXPECT_EQ(Positionszahl(null, 6), 0);
    EXPECT_EQ(Positionszahl(unsortiert, 0), 0);
    // An n of 50 is refused, even though 50 would then be in range.
    EXPECT_EQ(Positionszahl(zuGross, 6, 50), 0);

    int32_t z[6] = {9, 9, 9, 9, 9, 9};
    // Rank 0 fails and sets every output entry to 0, as the next line checks.
    EXPECT_FALSE(AusPositionszahl(0, 6, z));
    for (int32_t v : z) EXPECT_EQ(v, 0);
    // 13983817 is one past the last 6-of-49 rank.
    EXPECT_FALSE(AusPositionszahl(13983817, 6, z));
    int32_t unberuehrt[2] = {5, 5};
    // A k of 0 or of 50 fails without touching the output array.
    EXPECT_FALSE(AusPositionszahl(1, 0, unberuehrt));
    EXPECT_FALSE(AusPositionszahl(1, 50, unberuehrt));
    EXPECT_EQ(unberuehrt[0], 5);
}

// All subsets of small k, in lexicographic order by nested stepping, against rank
// and unrank; k = 49 has exactly one.
TEST(Positionszahl, AllSubsetsOfSmallK)
{
    // Both ends of k keep the count small: C(49,4) = 211876 and C(49,47) = 1176.
    for (int k : {1, 2, 3, 4, 47, 48, 49}) {
        std::vector<int32_t> z(static_cast<size_t>(k));
        for (int i = 0; i < k; ++i) z[static_cast<size_t>(i)] = i + 1;
        std::vector<int32_t> u(static_cast<size_t>(k));
        int64_t pos = 0;
        // do-while counts the first subset before NaechsteKombination steps, so pos ends at
        // Binom(49,k).
        do {
            ++pos;
            ASSERT_EQ(Positionszahl(z.data(), k), pos) << k;
            ASSERT_TRUE(AusPositionszahl(pos, k, u.data()));
            ASSERT_EQ(u, z) << k << " " << pos;
        } while (NaechsteKombination(z.data(), k));
        EXPECT_EQ(pos, Binom(49, k)) << k;
        // The last subset stays when there is no next one.
        for (int i = 0; i < k; ++i) EXPECT_EQ(z[static_cast<size_t>(i)], 49 - k + i + 1);
    }
}

TEST(Positionszahl, RandomRoundTripsForEveryK)
{
    // A fixed seed makes any failing rank repeat on the next run.
    std::mt19937_64 rng(4711);
    for (int k = 1; k <= 49; ++k) {
        std::uniform_int_distribution<int64_t> d(1, Binom(49, k));
        std::vector<int32_t> z(static_cast<size_t>(k));
        for (int r = 0; r < 200; ++r) {
            const int64_t p = d(rng);
            ASSERT_TRUE(AusPositionszahl(p, k, z.data()));
            // Every unranked subset must be strictly ascending.
            for (int i = 1; i < k; ++i) ASSERT_LT(z[static_cast<size_t>(i - 1)], z[static_cast<size_t>(i)]);
            ASSERT_EQ(Positionszahl(z.data(), k), p) << k;
        }
    }
}

// Every 6-of-49 combination by plain nested loops, in lexicographic order.
TEST(Positionszahl, AllSixOf49AgainstPlainEnumeration)
{
    // The loops run 13983816 times, so the test is skipped unless LangsameTests allows it.
    if (!LangsameTests()) GTEST_SKIP() << "exhaustive check only in the optimised build";
    int64_t pos = 0;
    int32_t schritt[6] = {1, 2, 3, 4, 5, 6};
    int32_t u[6];
    for (int32_t a = 1; a <= 44; ++a)
        for (int32_t b = a + 1; b <= 45; ++b)
            for (int32_t c = b + 1; c <= 46; ++c)
                for (int32_t d = c + 1; d <= 47; ++d)
                    for (int32_t e = d + 1; e <= 48; ++e)
                        for (int32_t f = e + 1; f <= 49; ++f) {
                            ++pos;
                            const int32_t z[6] = {a, b, c, d, e, f};
                            ASSERT_EQ(Positionszahl(z, 6), pos);
                            ASSERT_TRUE(AusPositionszahl(pos, 6, u));
                            ASSERT_TRUE(std::equal(z, z + 6, u)) << pos;
                            // schritt is stepped once per loop pass, which checks that
                            // NaechsteKombination follows the order of the nested loops.
                            ASSERT_TRUE(std::equal(z, z + 6, schritt)) << pos;
                            NaechsteKombination(schritt, 6);
                        }
    EXPECT_EQ(pos, 13983816);
}
