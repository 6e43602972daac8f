// Class counts of the combined pattern windows on a small history.
#include <gtest/gtest.h>

#include "TestZiehungen.h"
#include "combined/patterns/Klassenzaehlung.h"

// Each case is a history of one draw. KlasseVon gives how many of draw 1's numbers are in the set:
// the low numbers 1..24, the field's edge numbers, the primes, or the even numbers. For example,
// 2, 47 and 23 make three primes.
TEST(Klassenzaehlung, BoundariesOfEachSet)
{
    struct Fall {
        Klassenart art;
        std::array<int32_t, 6> z;
        int klasse;
    };
    const Fall faelle[] = {
        {Klassenart::HochTief, {24, 25, 30, 31, 40, 49}, 1},  // 24 is low, 25 high
        {Klassenart::HochTief, {1, 2, 3, 4, 5, 24}, 6},
        {Klassenart::Rand, {9, 10, 11, 12, 13, 16}, 0},       // inner numbers only
        {Klassenart::Rand, {8, 14, 15, 21, 1, 49}, 6},
        {Klassenart::Prim, {1, 2, 9, 47, 49, 23}, 3},         // 1, 9, 49 are no primes
        {Klassenart::GeradeUngerade, {2, 4, 48, 1, 3, 49}, 3},
        {Klassenart::GeradeUngerade, {0, 50, 2, 4, 6, 8}, 4},  // numbers outside 1..49 count nowhere
    };
    for (const Fall& f : faelle) {
        // TestHistorieZusammen takes year, week and six numbers per draw, plus its date text.
        const DrawHistory h = TestHistorieZusammen({{{2020, 1, f.z}, "Sa, 04.01.2020"}});
        EXPECT_EQ(KlasseVon(h, f.art, 1), f.klasse) << f.z[0] << " " << static_cast<int>(f.art);
    }
}

TEST(Klassenzaehlung, CountsAddUpAndChosenClassIsListed)
{
    const DrawHistory h = TestHistorieZusammen({
        {{2020, 12, {1, 2, 3, 4, 5, 6}}, "Sa, 21.03.2020"},
        {{2020, 5, {1, 2, 3, 30, 31, 32}}, "Mi, 29.01.2020 (B)"},
        {{2020, 5, {25, 26, 27, 28, 29, 30}}, "Sa, 01.02.2020"},
        {{2019, 40, {7, 8, 9, 40, 41, 42}}, "Mi, 02.10.2019"},
    });
    // anzahl[i] counts draws with i numbers in the set. Here the draw 1..6 has six low numbers,
    // 25..30 has none, and the two draws with three low numbers land in anzahl[3]. Only those two
    // are listed, in history order.
    const Klassenergebnis r = KlassenZaehlen(h, Klassenart::HochTief, 3);
    EXPECT_EQ(r.anzahl, (std::array<int32_t, 7>{1, 0, 0, 2, 0, 0, 1}));
    ASSERT_EQ(r.zeilen.size(), 2u);
    EXPECT_EQ(r.zeilen[0], "2020/05   01 02 03 30 31 32  Mi, 29.01.2020 (B)");
    EXPECT_EQ(r.zeilen[0].substr(29), "Mi, 29.01.2020 (B)");
    EXPECT_EQ(r.zeilen[1], "2019/40   07 08 09 40 41 42  Mi, 02.10.2019");
    // A class of -1 matches no draw.
    EXPECT_TRUE(KlassenZaehlen(h, Klassenart::HochTief, -1).zeilen.empty());

    // The table runs from class 6 at row 2 down to class 0 at row 8. Shares use a decimal comma,
    // for example 2 of 4 draws gives 50,000 %.
    const std::vector<std::string> t = Klassentabelle(Klassenart::HochTief, r.anzahl, h.AnzahlZiehungen);
    ASSERT_EQ(t.size(), 9u);
    EXPECT_EQ(t[0], " davon Tief : Hoch      %");
    EXPECT_EQ(t[1], std::string(29, '-'));
    EXPECT_EQ(t[2], "     1     6:0   25,000 %");
    EXPECT_EQ(t[5], "     2     3:3   50,000 %");
    EXPECT_EQ(t[8], "     1     0:6   25,000 %");
    EXPECT_EQ(KlassenUeberschrift(2, "Drei Zahlen tief  3:3"), " 2 Ziehungen [Drei Zahlen tief  3:3]");
}

TEST(Klassenzaehlung, TableLayoutsAndShares)
{
    // A class holding every draw needs seven characters and makes its row longer.
    const std::array<int32_t, 7> alle{0, 0, 0, 3, 0, 0, 0};
    // 3 of 3 draws gives 100,000 %, one character more than the 25 of a share below 100.
    const std::vector<std::string> gu = Klassentabelle(Klassenart::GeradeUngerade, alle, 3);
    EXPECT_EQ(gu[0], " davon    G : U         %");
    EXPECT_EQ(gu[5], "     3     3:3   100,000 %");
    EXPECT_EQ(gu[2].size(), 25u);
    EXPECT_EQ(gu[5].size(), 26u);

    const std::array<int32_t, 7> drei{1, 0, 0, 0, 0, 1, 1};
    // The prime table has its own heading, a 31-character dash line and labelled rows; the edge
    // table's dash line is 32 characters.
    const std::vector<std::string> prim = Klassentabelle(Klassenart::Prim, drei, 3);
    EXPECT_EQ(prim[0], " davon Ziehungen mit:  ");
    EXPECT_EQ(prim[1], std::string(31, '-'));
    EXPECT_EQ(prim[2], "  6 PrimZ.     1  33,333 %");
    EXPECT_EQ(prim[8], "  0 PrimZ.     1  33,333 %");
    EXPECT_EQ(Klassentabelle(Klassenart::Rand, drei, 3)[1], std::string(32, '-'));

    // No draws loaded: every share reads 0,000 instead of a failed division.
    const std::vector<std::string> leer = Klassentabelle(Klassenart::Rand, {}, 0);
    for (size_t i = 2; i < leer.size(); ++i) EXPECT_EQ(leer[i].substr(17), " 0,000 %") << i;
    EXPECT_EQ(Klassentabelle(Klassenart::Prim, {}, 0)[2], "  6 PrimZ.     0   0,000 %");
}
