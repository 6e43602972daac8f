/*
 * Tests the guarantee table and the check of six-number subsets. For a subset size m,
 * AbdeckungPruefen goes over every m-subset of the system numbers and counts those that some row
 * covers in each "j aus m" sense. Abdeckungszeilen turns that count into numbered lines, which
 * GarantierahmenEinsetzen's frame receives above the lines already there. Checker6 takes every
 * 6-subset and sums, for each hit class, the rows that reach it; the counting methods must agree,
 * including after a cancel. Both checks take a progress callback that is called with the running
 * count and cancels by returning true.
 */
#include "systems/wintables/Garantie.h"

#include <gtest/gtest.h>

#include <random>

#include "systems/wintables/Vollsystem.h"

namespace {

// Uses the numbers 1 to n as Systemzahlen; the rows are taken as given and not checked against
// them.
Gewinnsystem System(int n, std::vector<Reihe6> reihen)
{
    Gewinnsystem s;
    for (int i = 1; i <= n; ++i) s.Systemzahlen.push_back(i);
    s.Reihen = std::move(reihen);
    return s;
}

// Each row leaves out one of 7, 6, 5, 4.
Gewinnsystem Sieben() { return System(7, {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 6, 7}, {1, 2, 3, 5, 6, 7}}); }

// Starts from a single line " " so the tests can see where the frame puts the earlier content,
// then writes the lines for subset sizes 2 to 6 at the line numbers they come with.
std::vector<std::string> Tabelle(const Gewinnsystem& s)
{
    std::vector<std::string> z = {" "};
    GarantierahmenEinsetzen(z);
    for (int m = 2; m <= 6; ++m)
        for (const auto& [nr, text] : Abdeckungszeilen(AbdeckungPruefen(s, m, {}))) z[size_t(nr)] = text;
    return z;
}

}  // namespace

TEST(Garantie, BeispielAufSiebenZahlen)
{
    const std::vector<std::string> z = Tabelle(Sieben());
    ASSERT_EQ(z.size(), 22u);
    // Counts for 7 numbers: C(7,2) = 21, C(7,3) = C(7,4) = 35, C(7,5) = 21 and C(7,6) = 7 subsets,
    // here all covered.
    const std::string voll35 = "|           35|           35|  100,000000|            0|    0,000000|";
    const std::string voll21 = "|           21|           21|  100,000000|            0|    0,000000|";
    const std::string voll7 = "|            7|            7|  100,000000|            0|    0,000000|";
    const std::pair<int, std::string> erwartet[] = {
        {5, "  |  2aus2 " + voll21},
        {6, "  |  2aus3 " + voll35},
        {7, "  |  2aus4 " + voll35},
        {8, "  |  2aus5 " + voll21},
        {9, "  |  2aus6 " + voll7},
        {10, "  |  3aus3 " + voll35},
        {11, "  |  3aus4 " + voll35},
        {12, "  |  3aus5 " + voll21},
        {13, "  |  3aus6 " + voll7},
        {14, "  |  4aus4 |           35|           34|   97,142857|            1|    2,857143|"},
        {15, "  |  4aus5 " + voll21},
        {16, "  |  4aus6 " + voll7},
        {17, "  |  5aus5 |           21|           18|   85,714286|            3|   14,285714|"},
        {18, "  |  5aus6 " + voll7},
    };
    for (const auto& [nr, text] : erwartet) {
        EXPECT_EQ(z[size_t(nr)], text) << nr;
        EXPECT_EQ(z[size_t(nr)].size(), 80u);
    }
    EXPECT_EQ(z[0], "                     *** G A R A N T I E T A B E L L E ***");
    EXPECT_EQ(z[21], " ");  // the line that was there before
}

TEST(Garantie, ZweiAusZweiUndLeereZahlen)
{
    // Only the pair 6, 7 lies in no row; a covered count of 0 shows nothing.
    const Abdeckung a = AbdeckungPruefen(System(7, {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}}), 2, {});
    EXPECT_EQ(Abdeckungszeilen(a)[0].second, "  |  2aus2 |           21|           20|   95,238095|            1|    4,761905|");
    // Five subsets with none covered: the covered field stays blank, and all five count as
    // uncovered at 100 %.
    EXPECT_EQ(Garantiezeile(3, 3, 5, 0), "  |  3aus3 |            5|             |    0,000000|            5|  100,000000|");
}

TEST(Garantie, RahmenErsetztEineFruehereTabelle)
{
    std::vector<std::string> z = {"Gewinntabelle", "x"};
    GarantierahmenEinsetzen(z);
    z[5] = "alt";
    GarantierahmenEinsetzen(z);
    ASSERT_EQ(z.size(), 23u);
    EXPECT_EQ(z[5], "  |        |             |             |            |             |            |");
    EXPECT_EQ(z[19], " ");
    EXPECT_EQ(z[21], "Gewinntabelle");
    EXPECT_EQ(Garantiezeilennummer(2, 6), 9);
    EXPECT_EQ(Garantiezeilennummer(5, 6), 18);
    EXPECT_EQ(Garantiezeilennummer(6, 6), -1);
}

TEST(Garantie, AbbruchWertetDieTeilmengeNoch)
{
    Gewinnsystem s = System(49, {{1, 2, 3, 4, 5, 6}});
    std::vector<int32_t> punkte;
    // Called every 1,000 subsets of C(49,3) = 18,424. Returning true at 2,000 stops the run, and
    // the count includes the subset at which it stopped.
    const Abdeckung a = AbdeckungPruefen(s, 3, [&](int32_t z) {
        punkte.push_back(z);
        return z == 2000;
    });
    EXPECT_TRUE(a.abgebrochen);
    EXPECT_EQ(a.getestet, 2000);
    EXPECT_EQ(a.C, 18424);
    EXPECT_EQ(punkte, (std::vector<int32_t>{1000, 2000}));
}

TEST(Garantie, SechserpruefungBeispiele)
{
    struct Fall {
        Gewinnsystem s;
        int32_t getestet;
        std::array<int64_t, 4> treffer;  // 3, 4, 5, 6
    };
    const Fall faelle[] = {
        {Sieben(), 7, {0, 0, 24, 4}},
        {Vollsystem(7), 7, {0, 0, 42, 7}},
        {Vollsystem(8), 28, {0, 420, 336, 28}},
        {System(6, {{1, 2, 3, 4, 5, 6}}), 1, {0, 0, 0, 1}},
    };
    for (const Fall& f : faelle) {
        for (Zaehlverfahren v : {Zaehlverfahren::Automatisch, Zaehlverfahren::Naiv, Zaehlverfahren::Tabellen}) {
            // Each of the three counting methods must give the same result. Worked example for the
            // full 8-number system: each of the 28 subsets has one row equal to it, 6·2 = 12 rows
            // with five hits (336 in all) and C(6,4) = 15 rows with four (420 in all).
            const Sechserpruefung p = Checker6(f.s, {}, v);
            EXPECT_EQ(p.getestet, f.getestet);
            EXPECT_EQ((std::array<int64_t, 4>{p.treffer[3], p.treffer[4], p.treffer[5], p.treffer[6]}), f.treffer);
        }
    }
    const Sechserpruefung p = Checker6(Vollsystem(8), {});
    // A hit class with a count of zero shows an empty number field.
    EXPECT_EQ(Checker6Zeilen(p), (std::vector<std::string>{"  Dreier:             ", "  Vierer:          420",
                                                          "  Fünfer:          336", " Sechser:           28"}));
}

TEST(Garantie, SechserpruefungGeschlossenGleichDerSchleife)
{
    std::mt19937 g(7);
    std::uniform_int_distribution<int> z(1, 49);
    Gewinnsystem s;
    // 16 numbers spaced 3 apart give C(16,6) = 8,008 subsets.
    for (int i = 0; i < 16; ++i) s.Systemzahlen.push_back(3 * i + 1);
    for (int r = 0; r < 60; ++r) {
        Reihe6 reihe;
        for (auto& x : reihe) x = z(g);  // also numbers twice and numbers outside the system
        s.Reihen.push_back(reihe);
    }
    const Sechserpruefung a = Checker6(s, {}), b = Checker6(s, {}, Zaehlverfahren::Naiv);
    EXPECT_EQ(a.treffer, b.treffer);
    EXPECT_EQ(a.getestet, 8008);
    // A cancel at a progress point: the loop counts up to the end of that run.
    Gewinnsystem gross = s;
    for (int i = 0; i < 4; ++i) gross.Systemzahlen.push_back(3 * i + 2);  // C(20, 6) = 38,760
    const auto beiZwanzigtausend = [](int32_t zaehler) { return zaehler == 20000; };
    const Sechserpruefung c = Checker6(gross, beiZwanzigtausend), d = Checker6(gross, beiZwanzigtausend, Zaehlverfahren::Naiv);
    EXPECT_TRUE(c.abgebrochen);
    // Both methods must stop at the same count, at 20,000 or beyond, with equal hits.
    EXPECT_EQ(c.getestet, d.getestet);
    EXPECT_GE(c.getestet, 20000);
    EXPECT_EQ(c.treffer, d.treffer);
}
