#include <gtest/gtest.h>

#include "core/kit/Zufallsziehung.h"

// The drawing rule itself is tested with the tip generators (tests/generators).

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
