/*
 * Tests the computer-lotto core without its window: how a raw random value becomes a number, the
 * six-number bitmask of a computer draw, the format of list lines, fast block counting against
 * one-by-one counting past the list limit, parsing of the wanted draw count and its conversion to
 * a time span.
 */
#include <gtest/gtest.h>

#include <bit>
#include <string>

#include "Vergleiche.h"
#include "tips/timetravel/Computerlotto.h"

TEST(Computerlotto, KandidatBleibtIn1Bis49)
{
    EXPECT_EQ(Zufallsquelle::Kandidat(0), 1);
    // 0xFFFFFFFF scaled to 49 gives about 48.99, so the top stays 49 and never reaches 50.
    EXPECT_EQ(Zufallsquelle::Kandidat(0xFFFFFFFFu), 49);
    EXPECT_EQ(Zufallsquelle::Kandidat(0x80000000u), 25);  // r = 0.5: Int(24.5) + 1
}

TEST(Computerlotto, ZiehungHatSechsVerschiedeneZahlen)
{
    Zufallsquelle q(7);
    int treffer[50] = {};
    for (int d = 0; d < 20000; ++d) {
        int z[6];
        // Bit n of the mask is set for each drawn number n, so bit 0 and bits from 50 upward must
        // stay clear.
        const uint64_t m = Computerziehung(q, z);
        ASSERT_EQ(std::popcount(m), 6);
        ASSERT_EQ(m & 1u, 0u);
        ASSERT_EQ(m >> 50, 0u);
        for (int n : z) {
            ASSERT_TRUE((m >> n) & 1u);
            ++treffer[n];
        }
    }
    // every number comes up about 20000 * 6 / 49 = 2449 times
    for (int n = 1; n <= 49; ++n) EXPECT_NEAR(treffer[n], 2449, 300) << n;
}

TEST(Computerlotto, Listenzeilen)
{
    const uint64_t m = (1ull << 3) | (1ull << 11) | (1ull << 17) | (1ull << 25) | (1ull << 38) | (1ull << 44);
    EXPECT_EQ(Zufallstipreihe(1, m), "00001   03 11 17 25 38 44");
    EXPECT_EQ(Gewinnreihe(17, m, 3), "00017   03 11 17 25 38 44 (3-er)");
    // A draw number wider than five digits is printed in full rather than cut.
    EXPECT_EQ(Gewinnreihe(123456, m, 6), "123456   03 11 17 25 38 44 (6-er)");
}

// The lists stop at 32735 lines while every draw is counted; the fast counting
// after both lists are full gives the counts of drawing the same numbers one by one.
TEST(Computerlotto, ZaehltUeberDieListengrenzeHinaus)
{
    const int32_t tipp[6] = {2, 9, 11, 16, 33, 47};
    // Checks exactly at the limit, one past it, and far past it.
    for (int64_t n : {int64_t{Listengrenze}, int64_t{Listengrenze} + 1, int64_t{2500000}}) {
        SCOPED_TRACE(n);
        Zufallsquelle q1(42), q2(42);
        Computerlotto schnell(tipp), einzeln(tipp);
        schnell.Ziehen(q1, 1, 1999);  // the window draws in blocks of 2000
        schnell.Ziehen(q1, 2000, n);
        int z[6];
        // A second source with the same seed yields the same draws, counted one at a time.
        for (int64_t i = 1; i <= n; ++i) einzeln.Auswerten(i, Computerziehung(q2, z));
        const ComputerlottoStand& a = schnell.Stand();
        const ComputerlottoStand& b = einzeln.Stand();
        EXPECT_EQ(a.Durchgefuehrt, n);
        EXPECT_EQ(b.Durchgefuehrt, n);
        int64_t mitTreffer = 0, summeH = 0, summeC = 0;
        for (int h = 1; h <= 6; ++h) {
            EXPECT_EQ(a.Klasse[h], b.Klasse[h]);
            mitTreffer += a.Klasse[h];
            summeH += int64_t{h} * a.Klasse[h];
        }
        for (int j = 0; j < 6; ++j) {
            EXPECT_EQ(a.Haeufigkeit[j], b.Haeufigkeit[j]);
            summeC += a.Haeufigkeit[j];
        }
        // Each hit is counted once in the frequency of the matching tip number, so the frequencies
        // add up to the hits summed over the classes.
        EXPECT_EQ(summeC, summeH);
        EXPECT_LT(mitTreffer, n);
        EXPECT_TRUE(GleicheFolge(a.Liste1, b.Liste1));
        EXPECT_EQ(a.Liste2.size(), b.Liste2.size());
        EXPECT_EQ(a.Liste1.size(), size_t(std::min<int64_t>(n, Listengrenze)));
        EXPECT_EQ(a.Liste1Voll, n > Listengrenze);
        EXPECT_EQ(a.Liste1.back().substr(0, 5), std::to_string(std::min<int64_t>(n, Listengrenze)));
        // every winning line stands in the first list too
        for (size_t k = 0; k < a.Liste2.size() && k < 50; ++k) {
            const std::string& g = a.Liste2[k];
            const size_t nr = std::stoul(g.substr(0, g.find(' ')));
            if (nr <= a.Liste1.size()) {
                // Cutting the 7 characters of " (3-er)" from a winning line leaves the matching
                // line of Liste1.
                EXPECT_EQ(g.substr(0, g.size() - 7), a.Liste1[nr - 1]);
            }
        }
    }
}

TEST(Computerlotto, Eingabe)
{
    struct Fall {
        const char* text;
        int64_t ganz, anfang;
        const char* gruppiert;
    };
    const Fall faelle[] = {
        {"10000", 10000, 10000, "10.000"}, {"10.000", 10000, 10000, "10.000"}, {"1.000", 1000, 1000, "1.000"},
        {"abc", 0, 0, "abc"},              {"", 0, 0, ""},                     {"0", 0, 0, ""},
        {"2,5", 2, 2, "3"},                {"3,5", 4, 3, "4"},                  {"12abc", 0, 12, "12abc"},
        {"-5", -5, -5, "-5"},              {"999999999", 999999999, 999999999, "999.999.999"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(GewuenschteZiehungen(f.text, true), f.ganz);
        EXPECT_EQ(GewuenschteZiehungen(f.text, false), f.anfang);
        EXPECT_EQ(EingabeGruppiert(f.text), f.gruppiert);
    }
}

TEST(Computerlotto, Zeitspanne)
{
    struct Fall {
        double n;
        int64_t j, m, w;
    };
    // 52 draws make one year and 10000 make 192 years and some months. A negative count gives a
    // negative year with positive months and weeks.
    const Fall faelle[] = {{10000, 192, 3, 4}, {1000, 19, 2, 4}, {52, 1, 0, 0}, {17, 0, 3, 4}, {51, 0, 11, 4},
                           {5, 0, 1, 1},       {4, 0, 0, 4},     {0, 0, 0, 0},  {-5, -1, 10, 4}};
    for (const Fall& f : faelle) {
        const Zeitspanne z = ZeitspanneVon(f.n);
        EXPECT_EQ(z.Jahre, f.j) << f.n;
        EXPECT_EQ(z.Monate, f.m) << f.n;
        EXPECT_EQ(z.Wochen, f.w) << f.n;
    }
    EXPECT_EQ(EingabeAmAnfang("10.000"), 10000);
    EXPECT_EQ(EingabeAmAnfang("abc"), 0);
}
