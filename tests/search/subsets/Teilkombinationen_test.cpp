/*
 * Unit-tests the helpers behind the sub-combination windows without any widgets. A draw line is
 * built with its date and its numbers, year and week are read back from the text. Zerlegungssuche
 * splits chosen draws into k-subsets and counts repeats. Enthaelt checks that a draw contains a
 * subset. TeilkombiClip and Auswahlanzahl build the clipboard and label texts.
 */
#include <gtest/gtest.h>

#include "core/draws/Ziehungszeile.h"
#include "search/subsets/Teilkombinationen.h"
#include "core/search/Zerlegungssuche.h"
#include "TestZiehungen.h"

TEST(Teilkombinationen, LineReadBackAndSearchOverChosenDraws)
{
    // The date callback ignores its arguments, so every draw gets the same date text.
    const DrawHistory h = TestHistorie({{2001, 7, {3, 12, 17, 25, 38, 49}}, {2001, 8, {1, 2, 3, 4, 5, 6}}},
                                       [](int, const TestZiehung&) { return std::string("Sa, 17.02.2001"); });
    const std::string zeile = ZiehungszeileMitDatum(h, 1);
    EXPECT_EQ(zeile, "2001/07   03 12 17 25 38 49   Sa, 17.02.2001");
    EXPECT_EQ(ZeilenNummern(zeile), (Sechser{3, 12, 17, 25, 38, 49}));
    EXPECT_EQ(ZeilenJahr(zeile), 2001);
    EXPECT_EQ(ZeilenWoche(zeile), 7);
    // A line too short to hold six numbers yields an empty Sechser.
    EXPECT_EQ(ZeilenNummern("kurz"), Sechser{});

    // One chosen draw: its 15 pairs, each once, in ascending order.
    const std::vector<Sechser> eine = {{3, 7, 12, 25, 33, 48}};
    // C(6,2) = 15 pairs, listed in ascending order, each counted once.
    const auto paare = Zerlegungssuche(eine, 2, {2, true}).Zeilen;
    ASSERT_EQ(paare.size(), 15u);
    EXPECT_EQ(paare.front(), " 1 mal ->   3  7");
    EXPECT_EQ(paare.back(), " 1 mal ->  33 48");
    // C(6,5) = 6 five-subsets.
    EXPECT_EQ(Zerlegungssuche(eine, 5, {2, true}).Zeilen.size(), 6u);
    // Two draws sharing 1 and 2: 28 single pairs and (1 2) twice, last.
    const std::vector<Sechser> zwei = {{1, 2, 3, 4, 5, 6}, {1, 2, 7, 8, 9, 10}};
    const auto z = Zerlegungssuche(zwei, 2, {2, true}).Zeilen;
    // 2 × 15 = 30 pairs, with the shared (1 2) merged into one line: 29. Its count of 2 sorts it
    // last.
    ASSERT_EQ(z.size(), 29u);
    EXPECT_EQ(z.back(), " 2 mal ->   1  2");

    const int32_t eins_zwei[2] = {1, 2}, eins_sieben[2] = {1, 7};
    EXPECT_TRUE(Enthaelt(zwei[0], eins_zwei, 2));
    EXPECT_TRUE(Enthaelt(zwei[1], eins_zwei, 2));
    EXPECT_FALSE(Enthaelt(zwei[0], eins_sieben, 2));
    const int32_t null[2] = {0, 0};
    // An empty Sechser does not count as containing {0, 0}.
    EXPECT_FALSE(Enthaelt(Sechser{}, null, 2));
}

TEST(Teilkombinationen, ClipboardText)
{
    // Each non-empty section gets a headline with its count, its lines, and two blank lines, all
    // joined with CRLF.
    EXPECT_EQ(TeilkombiClip({"a", "b"}, {std::vector<std::string>{" 1 mal ->   1  2"}, {}, {}, {}}),
              "Die ausgewählten 2 Ziehungen:\r\na\r\nb\r\n\r\n\r\n"
              "Die enthaltenen 1 Zweierkombinationen:\r\n 1 mal ->   1  2\r\n\r\n\r\n");
    // Empty sections are left out entirely, and the fourth slot is headed as five-combinations.
    EXPECT_EQ(TeilkombiClip({}, {std::vector<std::string>{}, {}, {}, {"x"}}),
              "Die enthaltenen 1 Fünferkombinationen:\r\nx\r\n\r\n\r\n");
    // With nothing chosen and no results the text is empty.
    EXPECT_EQ(TeilkombiClip({}, {}), "");
    EXPECT_EQ(Auswahlanzahl(0), "Anzahl der Ausgewählte Ziehungen: 0");
}
