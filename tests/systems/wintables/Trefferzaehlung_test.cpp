/*
 * Checks that every counting method of Aufzaehlen gives, for each k-subset of Systemzahlen
 * positions in lexicographic order, the same hit distribution per row as a brute-force count in
 * Definition. Zufallssystem builds the systems, including rows with out-of-range or repeated
 * numbers, and Mit collects the callback's results in order. Further tests cover cancelling at a
 * progress point and parsing rows from list text.
 */
#include "systems/wintables/Trefferzaehlung.h"

#include <gtest/gtest.h>

#include <random>

#include "TestHelfer.h"
#include "Vergleiche.h"
#include "core/kit/Kombinatorik.h"

namespace {

// Straight from the definition: for every k-subset of positions (in lexicographic
// order), each row's distinct numbers 1..49 among the drawn numbers.
std::vector<Verteilung> Definition(const Gewinnsystem& s, int k)
{
    std::vector<Verteilung> v;
    const int n = int(s.Systemzahlen.size());
    // Positions are 1-based, starting at the first subset 1..k.
    std::vector<int> p(static_cast<size_t>(k), 0);
    for (int i = 0; i < k; ++i) p[size_t(i)] = i + 1;
    // With more positions than Systemzahlen there is no subset, and the result is empty.
    if (k > n) return v;
    while (true) {
        std::vector<int32_t> gezogen;
        for (int x : p) gezogen.push_back(s.Systemzahlen[size_t(x - 1)]);
        Verteilung e{};
        for (const Reihe6& r : s.Reihen) {
            int h = 0;
            // Counting over the values 1..49, not over the cells, means a number repeated in a row
            // or among the drawn ones counts once, and 0 or 50 never counts.
            for (int z = 1; z <= 49; ++z) {
                const bool inReihe = std::find(r.begin(), r.end(), z) != r.end();
                const bool drin = std::find(gezogen.begin(), gezogen.end(), z) != gezogen.end();
                h += inReihe && drin;
            }
            ++e[size_t(h)];
        }
        v.push_back(e);
        int i = k - 1;
        while (i >= 0 && p[size_t(i)] == n - k + i + 1) --i;
        if (i < 0) break;
        ++p[size_t(i)];
        for (int j = i + 1; j < k; ++j) p[size_t(j)] = p[size_t(j - 1)] + 1;
    }
    return v;
}

std::vector<Verteilung> Mit(const Gewinnsystem& s, int k, Zaehlverfahren v)
{
    std::vector<Verteilung> r;
    Aufzaehlung a;
    a.k = k;
    a.verfahren = v;
    Aufzaehlen(s, a, [&](const Verteilung& e) { r.push_back(e); });
    return r;
}

Gewinnsystem Zufallssystem(std::mt19937& g, int n, int reihen, bool unsauber)
{
    Gewinnsystem s;
    std::vector<int32_t> alle(49);
    for (int i = 0; i < 49; ++i) alle[size_t(i)] = i + 1;
    std::shuffle(alle.begin(), alle.end(), g);
    s.Systemzahlen.assign(alle.begin(), alle.begin() + n);  // not ascending on purpose
    // roh spans 0..51, so it also yields 0, 50 and 51.
    std::uniform_int_distribution<int> pos(0, n - 1), roh(0, 51);
    for (int r = 0; r < reihen; ++r) {
        Reihe6 z{};
        // roh is drawn twice: once to decide (8 in 52) and once for the value, which may still be
        // a Systemzahl. Even clean rows can repeat a number, because positions are drawn with
        // replacement.
        for (auto& x : z) x = unsauber && roh(g) < 8 ? roh(g) : s.Systemzahlen[size_t(pos(g))];
        s.Reihen.push_back(z);
    }
    return s;
}

}  // namespace

TEST(Trefferzaehlung, AlleVerfahrenGleichDerDefinition)
{
    std::mt19937 g(4711);
    struct Fall {
        int n, reihen;
        bool unsauber;  // repeated numbers, 0, 50 and numbers outside the system in rows
    };
    // n=6 with k up to 6 includes k equal to n, a single subset.
    for (const Fall f : {Fall{6, 1, false}, Fall{7, 7, false}, Fall{9, 12, true}, Fall{12, 40, true}, Fall{13, 150, false}}) {
        const Gewinnsystem s = Zufallssystem(g, f.n, f.reihen, f.unsauber);
        for (int k = 1; k <= 6; ++k) {
            SCOPED_TRACE(testing::Message() << "n=" << f.n << " k=" << k);
            const auto d = Definition(s, k);
            EXPECT_TRUE(GleicheFolge(Mit(s, k, Zaehlverfahren::Naiv), d));
            EXPECT_TRUE(GleicheFolge(Mit(s, k, Zaehlverfahren::Masken), d));
            EXPECT_TRUE(GleicheFolge(Mit(s, k, Zaehlverfahren::Tabellen), d));
            EXPECT_TRUE(GleicheFolge(Mit(s, k, Zaehlverfahren::Sechser), d));
        }
    }
}

TEST(Trefferzaehlung, SystemzahlenDoppeltOderUngueltigZaehlenWieBeiDerDefinition)
{
    // A malformed parameter text gives repeated Systemzahlen or zeros; the tables
    // cannot map such numbers to positions and step back to the masks.
    Gewinnsystem s{{5, 9, 9, 0, 12, 13, 14}, {{5, 9, 12, 13, 14, 20}, {9, 9, 9, 1, 2, 3}, {0, 5, 12, 13, 40, 41}}};
    for (int k = 2; k <= 6; ++k) {
        // Compared with EXPECT_EQ, so order and every count must match exactly.
        EXPECT_EQ(Mit(s, k, Zaehlverfahren::Tabellen), Definition(s, k)) << k;
        EXPECT_EQ(Mit(s, k, Zaehlverfahren::Sechser), Definition(s, k)) << k;
        EXPECT_EQ(Mit(s, k, Zaehlverfahren::Naiv), Definition(s, k)) << k;
    }
}

TEST(Trefferzaehlung, GrosseSystemeGleichMitBeidenSchnellenVerfahren)
{
    if (!LangsameTests()) GTEST_SKIP();
    std::mt19937 g(99);
    const Gewinnsystem s = Zufallssystem(g, 24, 1500, true);
    for (int k : {4, 6}) {
        std::vector<Verteilung> a = Mit(s, k, Zaehlverfahren::Masken), b = Mit(s, k, Zaehlverfahren::Tabellen);
        // Teilmengenzahl(24, k) is the number of k-subsets, one Verteilung each.
        EXPECT_EQ(a.size(), size_t(Teilmengenzahl(24, k)));
        EXPECT_TRUE(GleicheFolge(a, b)) << k;
        if (k == 6) {
            EXPECT_TRUE(GleicheFolge(Mit(s, k, Zaehlverfahren::Sechser), a));
        }
    }
}

TEST(Trefferzaehlung, AbbruchPunkteUndArten)
{
    Gewinnsystem s;
    for (int i = 1; i <= 12; ++i) s.Systemzahlen.push_back(i);  // C(12, 6) = 924 subsets
    s.Reihen = {{1, 2, 3, 4, 5, 6}};
    // The cancel is seen at subset 100; the innermost loop's run then ends where the
    // last position reaches 12.
    int32_t zahlen[6];
    // zahlen receives the positions of subset 100. rest is how far its last position still runs up
    // to 12.
    ASSERT_TRUE(AusPositionszahl(100, 6, zahlen, 12));
    const int32_t rest = 12 - zahlen[5];
    struct Fall {
        Abbruchart art;
        int32_t gezaehlt, gewertet;
    };
    // OhneWertung stops with the 100th subset counted but not passed on; MitWertung passes it on;
    // InnererLauf finishes the innermost loop first, adding rest more subsets.
    const Fall faelle[] = {{Abbruchart::OhneWertung, 100, 99}, {Abbruchart::MitWertung, 100, 100},
                           {Abbruchart::InnererLauf, 100 + rest, 100 + rest}};
    for (const auto verfahren : {Zaehlverfahren::Masken, Zaehlverfahren::Sechser})
    for (const Fall& f : faelle) {
        Aufzaehlung a;
        a.k = 6;
        a.verfahren = verfahren;
        // With takt 10, progress is reported every ten subsets, so the first point is 10.
        a.takt = 10;
        a.abbruch = f.art;
        std::vector<int32_t> punkte;
        a.fortschritt = [&](int32_t z) {
            punkte.push_back(z);
            // Returning true asks for the cancel, here only at subset 100.
            return z == 100;
        };
        int32_t gewertet = 0;
        const auto r = Aufzaehlen(s, a, [&](const Verteilung&) { ++gewertet; });
        EXPECT_TRUE(r.abgebrochen);
        EXPECT_EQ(r.gezaehlt, f.gezaehlt);
        EXPECT_EQ(gewertet, f.gewertet);
        EXPECT_EQ(punkte.front(), 10);
        EXPECT_EQ(punkte.back(), 100);
    }
}

TEST(Trefferzaehlung, ReihenAusDerListe)
{
    // A leading blank is accepted, and "x" leaves a 0 in its slot. Short rows are padded with
    // zeros, and an empty line gives an all-zero row.
    const auto r = ReihenLesen({"03|11|15|18|28|31|", " 1|2|3|4|5|6 ", "7|8|x|9", ""});
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0], (Reihe6{3, 11, 15, 18, 28, 31}));
    EXPECT_EQ(r[1], (Reihe6{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(r[2], (Reihe6{7, 8, 0, 9, 0, 0}));
    EXPECT_EQ(r[3], (Reihe6{}));
    EXPECT_EQ(Teilmengenzahl(49, 6), 13983816);
    // More positions than elements gives zero subsets.
    EXPECT_EQ(Teilmengenzahl(3, 4), 0);
}
