/*
 * Tests the numbering of all six-of-49 combinations in ascending order, from 1 to 13,983,816, in
 * both directions. It also covers the parsing of typed number and combination searches, the 30-row
 * page text, and whether Kombizaehler's nine row counters agree with the classes Gewinnfaelle
 * reports for the same draws.
 */
#include <gtest/gtest.h>

#include <random>

#include "TestHelfer.h"
#include "Zufallsfixtur.h"
#include "core/kit/Kombinatorik.h"
#include "search/exhaustive/AlleKombis.h"
#include "search/exhaustive/Trefferbilanz.h"

// The numbering is lexicographic. With 1..5 fixed, the last number runs 6..49, so 44 is 1 2 3 4 5
// 49 and 45 moves on to 1 2 3 4 6 7. The last combination starting with 1 is Combine(48,5) =
// 1,712,304.
TEST(AlleKombis, NumbersAndCombinations)
{
    struct Fall {
        int32_t nr;
        std::array<int32_t, 6> k;
    } faelle[] = {{1, {1, 2, 3, 4, 5, 6}},          {44, {1, 2, 3, 4, 5, 49}},
                  {45, {1, 2, 3, 4, 6, 7}},         {1712304, {1, 45, 46, 47, 48, 49}},
                  {1712305, {2, 3, 4, 5, 6, 7}},    {12000000, {13, 26, 33, 34, 35, 40}},
                  {10833125, {11, 13, 24, 35, 46, 48}}, {13983787, {41, 44, 46, 47, 48, 49}},
                  {13983816, {44, 45, 46, 47, 48, 49}}};
    for (const Fall& f : faelle) {
        // Each case checks both create_kombi and Positionszahl, so each is the other's inverse on
        // these numbers.
        EXPECT_EQ(create_kombi(f.nr), f.k) << f.nr;
        EXPECT_EQ(Positionszahl(f.k.data(), 6), f.nr);
    }
    // Outside its range the conversion takes the nearest end instead of looping.
    EXPECT_EQ(create_kombi(0), faelle[0].k);
    // 13983817 is one past the last number.
    EXPECT_EQ(create_kombi(13983817), faelle[8].k);
    EXPECT_EQ(Combine(48, 5), 1712304);
    EXPECT_EQ(Combine(1, 1), 1);
}

// Periods are read as thousands separators. A comma fraction rounds, and in the two cases shown
// the half goes to the even neighbour: 12,5 gives 12 and 13,5 gives 14. Zero, one past the end,
// empty, non-numeric and too-long input are refused.
TEST(AlleKombis, NumberSearchInput)
{
    struct Fall {
        const char* text;
        bool gut;
        int32_t nr;
    } faelle[] = {{"13.983.816", true, 13983816}, {"1", true, 1},     {"12.000.000", true, 12000000},
                  {"12,5", true, 12},             {"13,5", true, 14}, {"0", false, 0},
                  {"13983817", false, 0},         {"", false, 0},     {"abc", false, 0},
                  {"99999999999", false, 0}};
    for (const Fall& f : faelle) {
        int32_t nr = 0;
        EXPECT_EQ(KombinummerLesen(f.text, nr), f.gut) << f.text;
        // On refusal the value left in nr is not checked.
        if (f.gut) {
            EXPECT_EQ(nr, f.nr) << f.text;
        }
    }
}

// Spaces and commas both separate numbers. "1, 2, ..." yields the count message, and "1 2 2,4 4 5
// 6" splits into seven numbers, so it fails the count check before the duplicate check. Each
// out-of-range number adds its own message, so 0 and 50 give two. A refused search has nummer 0.
TEST(AlleKombis, CombinationSearchInput)
{
    const std::string sechs =
        "Falsche Zahleneingabe! Es müssen 6 Zahlen durch Komma oder Leerzeichen getrennt eingegeben werden.";
    const std::string bereich = "Falsche Zahleneingabe. Die einzelnen Zahlen müssen grösser 1 und kleiner 49 sein.";
    const std::string doppelt = "Falsche Zahleneingabe. Jede Zahl darf nur einmal vorkommen.";
    struct Fall {
        const char* text;
        int32_t nr;
        std::vector<std::string> meldungen;
    } faelle[] = {
        {"6 5 4 3 2 1", 1, {}},
        {"1,2,3,4,5,6", 1, {}},
        {"  1   2 3  4,5     6 ", 1, {}},
        {"11 13 24 35 46 48", 10833125, {}},
        {"1, 2, 3, 4, 5, 6", 0, {sechs}},
        {"1 2 3 4 5", 0, {sechs}},
        {"0 2 3 4 5 50", 0, {bereich, bereich}},
        {"x 2 3 4 5 6", 0, {bereich}},
        {"1 1 1 1 1 1", 0, {doppelt}},
        {"1 2 2,4 4 5 6", 0, {sechs}},
    };
    for (const Fall& f : faelle) {
        const Kombisuche s = KombinationSuchen(f.text);
        EXPECT_EQ(s.meldungen, f.meldungen) << f.text;
        EXPECT_EQ(s.nummer, f.nr) << f.text;
    }
}

TEST(AlleKombis, PageRows)
{
    DrawHistory leer;
    // Kombiseite(history, first number, Superzahl) builds 30 rows of 87 characters each.
    const auto erste = Kombiseite(leer, 1, 0);
    ASSERT_EQ(erste.size(), 30u);
    EXPECT_EQ(erste[0], "         1   01 02 03 04 05 06  |  0 |  0 |  0 |  0 |  0 |  0 |  0 |   0 |  0 | GF: 000");
    EXPECT_EQ(erste[0].size(), 87u);
    // The highest page start gives 13,983,787..13,983,816, which is the last 30 numbers.
    const auto letzte = Kombiseite(leer, HoechsteSeitennummer, 0);
    ASSERT_EQ(letzte.size(), 30u);
    EXPECT_EQ(letzte.front().substr(0, 30), "13.983.787   41 44 46 47 48 49");
    EXPECT_EQ(letzte.back().substr(0, 30), "13.983.816   44 45 46 47 48 49");
    // A page starting at AlleKombinationen - 2 holds only the three numbers up to the end.
    EXPECT_EQ(Kombiseite(leer, AlleKombinationen - 2, 0).size(), 3u);

    // A draw with the chosen Superzahl and exactly two of the numbers counts in
    // 2-SZ; under another Superzahl it counts nowhere. Draws without a Superzahl
    // (11) only count from three hits on, never with SZ.
    DrawHistory h = TestHistorie({{2000, 1, {1, 2, 10, 11, 12, 13}, 0, 4}, {2000, 2, {1, 2, 3, 4, 5, 6}, 0, 11}});
    // Draw 1 shares 1 2 with k and has Superzahl 4, so with Superzahl 4 it is 2-SZ. Draw 2 holds
    // all six and has no Superzahl, so it counts as 6. That makes GF 002, and with Superzahl 5
    // only draw 2 is left.
    const Kombizaehler z(h);
    const int32_t k[6] = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(Kombinationszeile(1, k, z.Zaehlen(k, 4)),
              "         1   01 02 03 04 05 06  |  0 |  1 |  0 |  0 |  0 |  0 |  0 |   0 |  1 | GF: 002");
    EXPECT_EQ(z.Zaehlen(k, 5).GF, 1);
}

TEST(AlleKombis, RowCountsEqualTheDetailView)
{
    // The row's nine counters and the detail view's classes describe the same
    // draws, malformed records included.
    const DrawHistory h = Zufallshistorie(300, 21, 0, 3);
    const Kombizaehler z(h);
    // A fixed seed keeps the 300 sampled combinations the same on every run. The modulo plus one
    // keeps the numbers within 1..AlleKombinationen.
    std::mt19937 g(5);
    for (int i = 0; i < 300; ++i) {
        const auto k = create_kombi(static_cast<int32_t>(g() % AlleKombinationen) + 1);
        for (int32_t sz : {0, 2}) {
            const Kombitreffer t = z.Zaehlen(k.data(), sz);
            int32_t klassen[9];
            // Gewinnfaelle fills klassen in detail order and returns one entry per winning draw,
            // so its size must equal GF.
            const auto faelle = Gewinnfaelle(h, k.data(), sz, klassen);
            // Row order 6-SZ, 6, 5-SZ, 5, 4-SZ, 4, 3-SZ, 3, 2-SZ; detail order 3..6, 2-SZ..6-SZ.
            const std::array<int32_t, 9> alsZeile = {klassen[8], klassen[3], klassen[7], klassen[2], klassen[6],
                                                     klassen[1], klassen[5], klassen[0], klassen[4]};
            EXPECT_EQ(t.klasse, alsZeile) << "Rang " << Positionszahl(k.data(), 6) << ", Superzahl " << sz;
            EXPECT_EQ(t.GF, static_cast<int32_t>(faelle.size())) << "Rang " << Positionszahl(k.data(), 6);
            // Stops at the first failing case rather than reporting up to 600 of them.
            if (::testing::Test::HasFailure()) return;  // the first difference is enough
        }
    }
}
