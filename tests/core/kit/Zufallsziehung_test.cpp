/*
 * Checks the number-drawing helpers. A seeded Zufallsgenerator yields values in [0, 1), and
 * Zufallszahl turns each value into a candidate from 1 to 49. Zufallsziehung takes candidates
 * until it has the requested count of numbers not yet marked in a Gezogen table, marking each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "Zufallsfolgen.h"
#include "core/kit/Zufallsziehung.h"

TEST(Zufallsgenerator, FixedSeedRepeatsItsDraws)
{
    // All 49 numbers in drawing order: the same seed gives the same order, another
    // seed another one.
    Zufallsgenerator a(4711), b(4711), c(4712);
    Gezogen ga{}, gb{}, gc{};
    const std::vector<int32_t> za = Zufallsziehung(49, ga, a);
    EXPECT_EQ(za.size(), 49u);
    EXPECT_EQ(Zufallsziehung(49, gb, b), za);
    EXPECT_NE(Zufallsziehung(49, gc, c), za);
}

TEST(Zufallsziehung, CandidateCoversOneToFortyNine)
{
    // The expected values fit 49·r rounded down plus one: 0.0204·49 = 0.9996 gives 1, 0.0205·49 =
    // 1.0045 gives 2, and the float just below 1 gives 49.
    const struct { float r; int z; } faelle[] = {
        {0.0f, 1}, {0.0204f, 1}, {0.0205f, 2}, {0.5f, 25}, {std::nextafter(1.0f, 0.0f), 49},
    };
    for (const auto& f : faelle) EXPECT_EQ(Zufallszahl(f.r), f.z) << f.r;
}

TEST(Zufallsziehung, RepeatsAreDrawnAgainAndDrawingOrderIsKept)
{
    Folge q(Fuer({7, 7, 3, 49, 3, 1, 20, 7, 12}));
    Gezogen g{};
    g[20] = 1;  // preset
    int vorher = 0;
    // Of the queued 7, 7, 3, 49, 3, 1, 20, 7, 12, the repeats of 7 and 3 and the preset 20 are
    // skipped.
    const auto z = Zufallsziehung(5, g, q, [&] { ++vorher; });
    EXPECT_EQ(z, (std::vector<int32_t>{7, 3, 49, 1, 12}));
    EXPECT_EQ(vorher, 5);  // once per number, not per repeat
    EXPECT_EQ(Aufsteigend(g), (std::vector<int32_t>{1, 3, 7, 12, 20, 49}));
}

TEST(Zufallsziehung, AsksNeverForMoreThanTheFreeNumbers)
{
    Zufallsgenerator q;
    Gezogen g{};
    for (int n = 1; n <= 46; ++n) g[static_cast<size_t>(n)] = 1;
    auto z = Zufallsziehung(6, g, q);
    std::sort(z.begin(), z.end());
    EXPECT_EQ(z, (std::vector<int32_t>{47, 48, 49}));
}

TEST(Zufallsziehung, GeneratorValuesStayBelowOne)
{
    Zufallsgenerator q;
    std::set<int32_t> gesehen;
    for (int i = 0; i < 20000; ++i) {
        const float r = q.Naechster();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        gesehen.insert(Zufallszahl(r));
    }
    EXPECT_EQ(gesehen.size(), 49u);
}
