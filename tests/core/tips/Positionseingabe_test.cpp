#include <gtest/gtest.h>

#include "core/tips/Positionsrechner.h"

TEST(Positionseingabe, ParseAndStep)
{
    const std::pair<const char*, int64_t> eingaben[] = {
        {"1", 1}, {"13983816", 13983816}, {"13.983.816", 13983816}, {"0", 0}, {"13983817", 0}, {"abc", 0}, {"", 0}};
    for (auto [t, p] : eingaben) EXPECT_EQ(PositionAusEingabe(t), p) << t;
    EXPECT_EQ(PositionSchritt("41", 1), "42");
    EXPECT_EQ(PositionSchritt("41", -10), "31");
    EXPECT_EQ(PositionSchritt("", 1), "");
    EXPECT_EQ(PositionSchritt("abc", 1), "abc");
    EXPECT_EQ(PositionSchritt("2,5", 1), "3,5");
}

TEST(Positionseingabe, NumbersBeyond64BitsAreOutOfRange)
{
    // Checked against the range before any conversion to a whole number.
    for (const char* t : {"888888888888888888888", "-888888888888888888888", "1e300", "9223372036854775808"}) {
        EXPECT_EQ(PositionAusEingabe(t), 0) << t;
        EXPECT_NE(PositionSchritt(t, 1), "") << t;
    }
    EXPECT_EQ(PositionSchritt("9223372036854775807", -1000).substr(0, 5), "9,223");
    // Beyond whole 64-bit numbers the step writes the C library's form with a comma.
    EXPECT_EQ(PositionSchritt("1E+20", 1), "1e+20");
    EXPECT_EQ(PositionSchritt("0,00001", 0), "1e-05");
    EXPECT_EQ(PositionSchritt("0,25", -1), "-0,75");
}
