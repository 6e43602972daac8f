/*
 * Checks Ziehungszeile, which writes draw k as year/week, three blanks, then the six numbers
 * padded to two digits and separated by blanks. That gives 27 characters for ordinary values, and
 * values wider than the padding are written whole.
 */
#include <gtest/gtest.h>

#include "TestZiehungen.h"
#include "core/draws/LOTTO1.h"
#include "core/draws/Ziehungszeile.h"

namespace {
DrawHistory historie()
{
    return TestHistorie({{1955, 41, {2, 8, 10, 12, 22, 35}}, {2024, 3, {1, 7, 19, 33, 41, 49}}});
}
}  // namespace

TEST(Ziehungszeile, SpaltenEinsBisSiebenundzwanzig)
{
    const DrawHistory h = historie();
    EXPECT_EQ(Ziehungszeile(h, 1), "1955/41   02 08 10 12 22 35");
    EXPECT_EQ(Ziehungszeile(h, 2), "2024/03   01 07 19 33 41 49");
    const std::string z = Ziehungszeile(h, 1);
    ASSERT_EQ(z.size(), 27u);
    // The display reads the numbers back from these columns.
    const char* erwartet[6] = {"02", "08", "10", "12", "22", "35"};
    // The column numbers count from 1, hence the -1 before substr.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(z.substr(static_cast<size_t>(ZiehungszeileSpalten[i] - 1), 2), erwartet[i]);
}

TEST(Ziehungszeile, IndexAusserhalbGibtLeereZeile)
{
    const DrawHistory h = historie();
    // Index 0, a negative index and any index past the two draws give an empty line.
    for (int32_t k : {0, -1, 3, 1000}) EXPECT_EQ(Ziehungszeile(h, k), "") << k;
    DrawHistory leer;
    EXPECT_EQ(Ziehungszeile(leer, 1), "");
}

TEST(Ziehungszeile, WerteAusDerDateiWerdenNichtAbgeschnitten)
{
    DrawHistory h = historie();
    h.Z6[1] = 123;  // stored as the file held it
    EXPECT_EQ(Ziehungszeile(h, 1), "1955/41   02 08 10 12 22 123");
}

TEST(Ziehungszeile, ExtremeValuesAreWrittenWhole)
{
    struct Fall {
        int32_t jahr, zahl;
        const char* zeile;
    };
    // Wide values lengthen the line and shift the columns; a negative year keeps four digits after
    // its sign, so -5 becomes "-0005".
    const Fall faelle[] = {
        {INT32_MIN, 2, "-2147483648/41   02 08 10 12 22 35"},
        {INT32_MAX, 2, "2147483647/41   02 08 10 12 22 35"},
        {-5, INT32_MIN, "-0005/41   -2147483648 08 10 12 22 35"},
    };
    for (const Fall& f : faelle) {
        DrawHistory h = historie();
        h.Spieljahr[1] = f.jahr;
        h.Z1[1] = f.zahl;
        EXPECT_EQ(Ziehungszeile(h, 1), f.zeile);
    }
}
