/*
 * Tests the win evaluation of a tip against a draw history, the combination search, the cell
 * colouring of result rows, the rank of a 6-of-49 combination and the small text formatters. Most
 * cases run on the synthetic history from UmErsteSuperzahl, whose chosen draws straddle the first
 * Superzahl draw that ErsteSuperzahlZiehung reports for Spielart 1. A single history thus yields
 * classes both with and without the Superzahl. GewinneNeu is cross-checked against
 * GewinneNeuEinfach on the real file and on damaged records. The row builders ErgebniszeileNeu and
 * ErgebniszeileAlt mark hits with a trailing blank, which is what the ZellfarbeNeu and
 * ZellfarbeAlt cases key on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "TestHelfer.h"
#include "TestZiehungen.h"
#include "core/draws/LOTTO1.h"
#include "core/tips/Tippauswertung.h"
#include "core/kit/Kombinatorik.h"
#include "core/tips/Positionsrechner.h"
#include "core/kit/Format.h"
#include "core/tips/TippFormat.h"

namespace {

// Writes one draw straight into the history arrays at index i. The tests that edit draws this way
// call MaskenBilden afterwards, before evaluating.
void Setze(DrawHistory& h, int i, std::array<int, 6> z, int zz, int sz, int jahr = 1991, int woche = 48)
{
    h.Z1[i] = z[0]; h.Z2[i] = z[1]; h.Z3[i] = z[2]; h.Z4[i] = z[3]; h.Z5[i] = z[4]; h.Z6[i] = z[5];
    h.ZZ[i] = zz; h.SZ[i] = sz; h.Spieljahr[i] = jahr; h.Spielwoche[i] = woche;
}

// 1889 draws: the ones at 1884..1889 are chosen, all others have no hit on 1..6.
DrawHistory UmErsteSuperzahl()
{
    std::vector<TestZiehung> d;
    // Filler draw i has week i % 52 + 1 and year 1955 + i / 52; for example, draw 60 is week 9 of
    // year 1956. None of its numbers lies in 1..6, so each filler counts as Null for the tip 1..6.
    for (int i = 1; i <= 1883; ++i) d.push_back({1955 + i / 52, i % 52 + 1, {10, 20, 30, 40, 44, 45}, 0, 5});
    d.push_back({1991, 48, {1, 20, 30, 40, 44, 45}, 2, 5});  // 1884: one hit
    d.push_back({1991, 46, {1, 2, 3, 4, 5, 6}, 7, 5});       // 1885: six before the first Superzahl draw
    d.push_back({1991, 47, {1, 2, 40, 41, 42, 43}, 0, 5});   // 1886: two hits, Superzahl 5 not yet drawn
    d.push_back({1991, 49, {1, 2, 40, 41, 42, 43}, 0, 5});   // 1887: two hits, Superzahl matches
    d.push_back({1991, 50, {1, 2, 3, 4, 5, 6}, 0, 5});       // 1888: six and Superzahl
    d.push_back({1991, 51, {1, 2, 3, 7, 41, 42}, 0, 4});     // 1889: three, other Superzahl
    // Only draw 1887 gets its own date, so the row test can tell its date cell from the others.
    return TestHistorie(d, [](int32_t i, const TestZiehung&) {
        return std::string(i == 1887 ? "Sa, 07.12.1991" : "Sa, 01.01.2000");
    });
}

const int32_t Tipp123456[6] = {1, 2, 3, 4, 5, 6};

}  // namespace

TEST(GewinnklassenNeu, ClassOfEveryHitCountAndSuperzahl)
{
    struct Fall { int treffer; bool sz; int klasse; const char* text; };
    // From three hits up, the class is 2 * (6 - hits) + 1 with the Superzahl and + 2 without; four
    // hits without it give 2 * 2 + 2 = 6. Two hits rank only with the Superzahl (class 9), fewer
    // hits never, and class 0 has empty text.
    const Fall faelle[] = {
        {0, false, 0, ""}, {0, true, 0, ""}, {1, true, 0, ""}, {2, false, 0, ""}, {2, true, 9, "Zweier+SZ"},
        {3, false, 8, "Dreier"}, {3, true, 7, "Dreier+SZ"}, {4, false, 6, "Vierer"}, {4, true, 5, "Vierer+SZ"},
        {5, false, 4, "Fünfer"}, {5, true, 3, "Fünfer+SZ"}, {6, false, 2, "Sechser"}, {6, true, 1, "Sechser+SZ"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(GewinnklasseNeu(f.treffer, f.sz), f.klasse) << f.treffer << f.sz;
        EXPECT_STREQ(GewinnklassenNeuText(f.klasse), f.text);
    }
    // Spielart 0 and 1 share first Superzahl draw 1887, while 2 and 3 use 497. The next test shows
    // draws before it never count the Superzahl.
    EXPECT_EQ(ErsteSuperzahlZiehung(0), 1887);
    EXPECT_EQ(ErsteSuperzahlZiehung(1), 1887);
    EXPECT_EQ(ErsteSuperzahlZiehung(2), 497);
    EXPECT_EQ(ErsteSuperzahlZiehung(3), 497);
}

TEST(GewinnklassenNeu, DrawsAroundTheFirstSuperzahlDraw)
{
    const DrawHistory h = UmErsteSuperzahl();
    // With alle false only draws that have a class are listed. 1884 (one hit) and 1886 (two hits,
    // before 1887) drop out.
    const auto e = GewinneNeu(h, 1, Tipp123456, 5, false);
    ASSERT_EQ(e.Ziehung, (std::vector<int32_t>{1885, 1887, 1888, 1889}));
    EXPECT_EQ(e.Klasse, (std::vector<uint8_t>{2, 9, 1, 8}));
    const auto& z = e.Zaehler;
    // The counters split the history without overlap: 1883 fillers in Null, 1884 in Einer, 1886 in
    // Zweier and one draw each in classes 9, 8, 2 and 1. The sum check below adds them up to 1889.
    EXPECT_EQ(z.Null, 1889 - 6);
    EXPECT_EQ(z.Einer, 1);
    EXPECT_EQ(z.Zweier, 1);   // 1886 only; 1887 is class 9
    EXPECT_EQ(z.Klasse[9], 1);
    EXPECT_EQ(z.Klasse[8], 1);
    EXPECT_EQ(z.Klasse[2], 1);
    EXPECT_EQ(z.Klasse[1], 1);
    int summe = z.Null + z.Einer + z.Zweier;
    for (int k = 1; k <= 9; ++k) summe += z.Klasse[k];
    EXPECT_EQ(summe, h.AnzahlZiehungen);
    // Haeufigkeit counts, per tip number, the draws containing it, whatever their class. Number 1
    // is in draws 1884 to 1889 (6), 2 misses 1884 (5), and 3 is in 1885, 1888 and 1889 (3).
    EXPECT_EQ(std::vector<int32_t>(z.Haeufigkeit, z.Haeufigkeit + 6), (std::vector<int32_t>{6, 5, 3, 2, 2, 2}));

    const int32_t erste = ErsteSuperzahlZiehung(1);
    const uint64_t m = ZahlenMaske(Tipp123456, 6);
    // The row alternates values with empty separator cells: year, week, date, the six numbers at
    // 6..16, the Superzahl at 18 and the class text at 20. Hits carry a trailing blank, and draw
    // 1885 shows "-" because it precedes erste.
    EXPECT_EQ(ErgebniszeileNeu(h, 1885, erste, m, 2),
              (std::vector<std::string>{"1991", "", "46", "", "Sa, 01.01.2000", "", "01 ", "", "02 ", "", "03 ", "", "04 ", "",
                                        "05 ", "", "06 ", "", "-", "", "Sechser"}));
    EXPECT_EQ(ErgebniszeileNeu(h, 1887, erste, m, 9),
              (std::vector<std::string>{"1991", "", "49", "", "Sa, 07.12.1991", "", "01 ", "", "02 ", "", "40", "",
                                        "41", "", "42", "", "43", "", " 5 ", "", "Zweier+SZ"}));
    // A matching Superzahl in a Superzahl class is framed in blanks, while 1889's differing value
    // 4 stays plain.
    EXPECT_EQ(ErgebniszeileNeu(h, 1888, erste, m, 1)[18], " 5 ");
    EXPECT_EQ(ErgebniszeileNeu(h, 1889, erste, m, 8)[18], "4");

    // Every draw gets a row for the all-draws list; the one-hit draw has no class.
    const auto alle = GewinneNeu(h, 1, Tipp123456, 5, true);
    ASSERT_EQ(alle.Ziehung.size(), 1889u);
    EXPECT_EQ(alle.Klasse[1883], 0);
    // A class-0 row still marks its hit number.
    EXPECT_EQ(ErgebniszeileNeu(h, 1884, erste, m, 0)[6], "01 ");
    // With alle set, Klasse follows list position, so index 1886 is draw 1887.
    EXPECT_EQ(alle.Klasse[1886], 9);

    // The Wednesday series count the Superzahl from draw 497: 1885 becomes "Sechser+SZ".
    for (int spielart : {2, 3}) {
        // From draw 497 on, 1885 becomes class 1 and both two-hit draws, 1886 and 1887, become
        // class 9.
        const auto w = GewinneNeu(h, spielart, Tipp123456, 5, false);
        EXPECT_EQ(w.Klasse[0], 1) << spielart;
        EXPECT_EQ(w.Zaehler.Klasse[9], 2) << spielart;
    }
}

TEST(GewinnklassenNeu, FastMatchesTheMarkerTableOnTheRealHistory)
{
    ProgrammUmgebung u;
    u.echteSamstagsdatei();
    // Loads the real Saturday file into the global LOTTO1, whose 3693 draws the later asserts rely
    // on.
    ZiehungenLaden(0);
    ASSERT_EQ(LOTTO1.AnzahlZiehungen, 3693);
    // The fixed seed keeps the 200 tips reproducible. Each tip is the sorted first six of a
    // shuffled 1..49, and sz cycles through 0..9.
    std::mt19937 rng(7);
    for (int lauf = 0; lauf < 200; ++lauf) {
        int32_t t[6];
        std::vector<int> v(49);
        for (int i = 0; i < 49; ++i) v[i] = i + 1;
        std::shuffle(v.begin(), v.end(), rng);
        std::sort(v.begin(), v.begin() + 6);
        for (int i = 0; i < 6; ++i) t[i] = v[i];
        const int sz = lauf % 10;
        for (bool alle : {false, true}) {
            const auto a = GewinneNeu(LOTTO1, 1, t, sz, alle);
            const auto b = GewinneNeuEinfach(LOTTO1, 1, t, sz, alle);
            ASSERT_EQ(a.Ziehung, b.Ziehung);
            ASSERT_EQ(a.Klasse, b.Klasse);
            // Zaehler is compared byte for byte, so every counter field, Haeufigkeit included,
            // must agree between both evaluations.
            ASSERT_EQ(0, std::memcmp(&a.Zaehler, &b.Zaehler, sizeof a.Zaehler));
        }
    }
    // A tip equal to the last draw is at least a "Sechser".
    int32_t t[6];
    // Zahlen fills t with the six numbers of draw 3693. Passing that draw's own SZ value must then
    // give class 1.
    LOTTO1.Zahlen(3693, t);
    const auto e = GewinneNeu(LOTTO1, 1, t, LOTTO1.SZ[3693], false);
    EXPECT_EQ(e.Ziehung.back(), 3693);
    EXPECT_EQ(e.Klasse.back(), 1);
}

TEST(GewinnklassenNeu, FastMatchesTheMarkerTableOnDamagedRecords)
{
    // The record of a hand-edited file that repeats a number: the comparison loop
    // counts 3 three times, so the tip 3 12 13 16 23 41 has a "Dreier".
    std::vector<TestZiehung> d = {{2024, 1, {3, 3, 3, 10, 20, 30}}};
    std::mt19937 rng(11);
    // Draws with repeats, zeros and numbers beyond 49 among ordinary ones.
    const int werte[] = {0, 1, 2, 3, 7, 12, 13, 16, 23, 41, 48, 49, 50, 99, -1};
    for (int i = 2; i <= 400; ++i) {
        std::array<int, 6> z{};
        for (int& x : z) x = werte[rng() % std::size(werte)];
        const int sz = static_cast<int>(rng() % 12);
        const int zz = werte[rng() % std::size(werte)];
        d.push_back({1991, 48, z, zz, sz});
    }
    const DrawHistory h = TestHistorie(d);
    const int32_t tipp[6] = {3, 12, 13, 16, 23, 41};
    // Draw 1 comes first in the list, so Klasse[0] is its class. All 400 draw indices here stay
    // below 1887, the first Superzahl draw of Spielart 1.
    const auto erste = GewinneNeuEinfach(h, 1, tipp, 0, true);
    EXPECT_EQ(erste.Klasse[0], 8);  // "Dreier"
    for (int sz = 0; sz < 10; ++sz)
        for (bool alle : {false, true}) {
            const auto a = GewinneNeu(h, 1, tipp, sz, alle);
            const auto b = GewinneNeuEinfach(h, 1, tipp, sz, alle);
            ASSERT_EQ(a.Ziehung, b.Ziehung) << sz;
            ASSERT_EQ(a.Klasse, b.Klasse) << sz;
            ASSERT_EQ(0, std::memcmp(&a.Zaehler, &b.Zaehler, sizeof a.Zaehler)) << sz;
        }
}

TEST(GewinnklassenNeu, ValuesOutOfRangeAreSkippedNotRead)
{
    DrawHistory h;
    h.Groesse(3);
    h.Datum.assign(2, "x");  // shorter than the arrays
    h.AnzahlZiehungen = 10;  // more than the arrays hold
    Setze(h, 1, {1, 2, 3, 4, 5, 99}, 0, 0);
    Setze(h, 2, {-4, 0, 3, 4, 5, 6}, 77, 0);
    h.MaskenBilden();
    // Only numbers in range count. Draw 1 has five of 1..6 next to 99 (class 4), and draw 2 has
    // 3..6 next to -4 and 0 (class 6).
    const auto e = GewinneNeu(h, 1, Tipp123456, 0, true);
    EXPECT_EQ(e.Ziehung.size(), 3u);
    EXPECT_EQ(e.Klasse[0], 4);
    EXPECT_EQ(e.Klasse[1], 6);
    // Draw 3 lies beyond the two Datum entries, so its date cell comes back empty.
    EXPECT_EQ(ErgebniszeileNeu(h, 3, 1887, 0, 0)[4], "");
    const auto a = GewinneAlt(h, 1, Tipp123456, 0);
    EXPECT_EQ(a.Ziehung.size(), 2u);
}

TEST(GewinnklassenAlt, ClassesAndMarksOfTheFormerScheme)
{
    struct Fall { int treffer; bool zz, sz; int spielart; const char* text; };
    // The text depends on hits, the zz and sz flags and Spielart. Two hits never rank. sz makes a
    // six "Sechser+SZ" in Spielart 1 but not in 3. Spielart 3 drops zz from four hits but keeps it
    // for three and five.
    const Fall faelle[] = {
        {2, true, true, 1, ""},          {3, true, false, 1, "Dreier+ZZ"}, {3, false, false, 3, "Dreier"},
        {3, true, false, 3, "Dreier+ZZ"}, {4, true, false, 2, "Vierer+ZZ"}, {4, true, false, 3, "Vierer"},
        {5, true, false, 3, "Fünfer+ZZ"}, {5, false, true, 1, "Fünfer"},    {6, false, true, 1, "Sechser+SZ"},
        {6, false, true, 3, "Sechser"},   {6, false, false, 0, "Sechser"},
    };
    for (const auto& f : faelle)
        EXPECT_STREQ(GewinnklassenAltText(GewinnklasseAlt(f.treffer, f.zz, f.sz, f.spielart)), f.text)
            << f.treffer << f.zz << f.sz << f.spielart;

    DrawHistory h = UmErsteSuperzahl();
    Setze(h, 1880, {1, 2, 3, 4, 40, 41}, 6, 3);   // four hits, Zusatzzahl 6 in the tip
    Setze(h, 1881, {1, 2, 3, 40, 41, 42}, 0, 3);  // three hits, Zusatzzahl 0
    h.MaskenBilden();
    // 1880 ranks AltViererZZ, 1881 and 1889 AltDreier, 1885 AltSechser (before the first Superzahl
    // draw) and 1888 AltSechserSZ. Two-hit draws are not listed here.
    const auto e = GewinneAlt(h, 1, Tipp123456, 5);
    ASSERT_EQ(e.Ziehung, (std::vector<int32_t>{1880, 1881, 1885, 1888, 1889}));
    EXPECT_EQ(e.Klasse, (std::vector<uint8_t>{AltViererZZ, AltDreier, AltSechser, AltSechserSZ, AltDreier}));
    EXPECT_EQ(e.Zaehler.Zweier, 2);   // 1886 and 1887 alike
    EXPECT_EQ(e.Zaehler.Einer, 1);
    const int32_t erste = ErsteSuperzahlZiehung(1);
    const uint64_t m = ZahlenMaske(Tipp123456, 6);
    const auto z = ErgebniszeileAlt(h, 1880, erste, m, AltViererZZ);
    // The former row has 23 cells. The extra cell at 18 holds the value stored in ZZ, which moves
    // the Superzahl to 20 and the class text to 22. A ZZ value found in the tip gets a trailing
    // blank; 0 shows "-".
    ASSERT_EQ(z.size(), 23u);
    EXPECT_EQ(z[18], "06 ");
    EXPECT_EQ(z[20], "-");
    EXPECT_EQ(z[22], "Vierer+ZZ");
    EXPECT_EQ(ErgebniszeileAlt(h, 1881, erste, m, AltDreier)[18], "-");
    EXPECT_EQ(ErgebniszeileAlt(h, 1888, erste, m, AltSechserSZ)[20], " 5 ");
    // Wednesday B: the four-hit draw with the Zusatzzahl in the tip is a plain "Vierer", six is "Sechser".
    const auto b = GewinneAlt(h, 3, Tipp123456, 5);
    // Klasse[0] is draw 1880 and Klasse[3] is 1888, the first and fourth listed draws.
    EXPECT_EQ(b.Klasse[0], AltVierer);
    EXPECT_EQ(b.Klasse[3], AltSechser);
    EXPECT_EQ(b.Zaehler.Klasse[AltViererZZ], 0);
    // The mark on cell 18 follows the class passed in, not the draw alone: with AltVierer the 6
    // stays unmarked.
    EXPECT_EQ(ErgebniszeileAlt(h, 1880, erste, m, AltVierer)[18], "06");
}

TEST(KombinationSuchen, DrawsHoldingAllChosenNumbers)
{
    const DrawHistory h = UmErsteSuperzahl();
    struct Fall { std::vector<int32_t> zahlen; std::vector<int32_t> ziehungen; std::vector<int32_t> haeufig; };
    // A draw is listed only when it holds every chosen number. Haeufigkeit counts each chosen
    // number over all draws and leaves unused slots at 0. For example, 7 appears only in 1889,
    // while no draw has both 7 and 49. An empty choice finds nothing.
    const Fall faelle[] = {
        {{}, {}, {0, 0, 0, 0, 0, 0}},
        {{3}, {1885, 1888, 1889}, {3, 0, 0, 0, 0, 0}},
        {{1, 2, 41}, {1886, 1887, 1889}, {6, 5, 3, 0, 0, 0}},
        {{1, 2, 3, 4, 5, 6}, {1885, 1888}, {6, 5, 3, 2, 2, 2}},
        {{7, 49}, {}, {1, 0, 0, 0, 0, 0}},
    };
    for (const auto& f : faelle) {
        int32_t s[6] = {};
        for (size_t j = 0; j < f.zahlen.size(); ++j) s[j] = f.zahlen[j];
        const auto e = KombinationSuchen(h, s, static_cast<int>(f.zahlen.size()));
        EXPECT_EQ(e.Ziehung, f.ziehungen);
        EXPECT_EQ(std::vector<int32_t>(e.Haeufigkeit, e.Haeufigkeit + 6), f.haeufig);
    }
    const int32_t s[6] = {3, 17, 22, 0, 0, 0};
    // Suchtext joins the first n numbers with single blanks; n = 0 gives empty text.
    EXPECT_EQ(Suchtext(s, 3), "3 17 22");
    EXPECT_EQ(Suchtext(s, 0), "");
    // A combination row marks the chosen numbers and never the Superzahl.
    const auto z = ErgebniszeileNeu(h, 1888, 1887, ZahlenMaske(s, 3), 0);
    EXPECT_EQ(z[10], "03 ");
    EXPECT_EQ(z[18], "5");
    EXPECT_EQ(z[20], "");
}

TEST(Zellfarben, RowTintSeparatorsAndHits)
{
    struct Fall { int zeile, spalte; bool sel; const char* text; int32_t hinten, vorne; bool alt; };
    // Even rows get 0xFDFCD9, odd rows 0xFFFFFF and a selected row 0x80C0FF. Separator columns get
    // 0xC0C0C0 even when selected. A hit cell, marked by its trailing blank, gets 0xFFFF80 with
    // foreground 0x0000FF even in a selected row, and every other case expects the foreground at
    // -1. A blank-framed value in column 18, and in the old scheme a marked cell in 18 or 20, gets
    // 0x00FFFF.
    const Fall faelle[] = {
        {0, 0, false, "1991", 0xFDFCD9, -1, false},  {1, 0, false, "1991", 0xFFFFFF, -1, false},
        {1, 3, false, "", 0xC0C0C0, -1, false},      {2, 19, true, "", 0xC0C0C0, -1, false},
        {4, 8, false, "07 ", 0xFFFF80, 0x0000FF, false}, {4, 8, false, "07", 0xFDFCD9, -1, false},
        {5, 8, true, "07 ", 0xFFFF80, 0x0000FF, false},  {5, 0, true, "", 0x80C0FF, -1, false},
        {0, 18, false, "-", 0xFDFCD9, -1, false},    {0, 18, false, "5", 0xFDFCD9, -1, false},
        {0, 18, false, " 5 ", 0x00FFFF, -1, false},  {0, 4, false, "Sa, 01.01.2000", 0xFDFCD9, -1, false},
        {0, 20, false, "Sechser", 0xFDFCD9, -1, false}, {0, 4, false, "Sa, 01.01.2000", 0xFDFCD9, -1, true},
        {0, 21, false, "", 0xC0C0C0, -1, true},      {0, 18, false, "06 ", 0x00FFFF, -1, true},
        {0, 20, false, " 5 ", 0x00FFFF, -1, true},   {0, 20, false, "5", 0xFDFCD9, -1, true},
        {1, 16, false, "49 ", 0xFFFF80, 0x0000FF, true},
    };
    for (const auto& f : faelle) {
        // Both outputs start at -1, the value expected wherever no colour is set.
        int32_t h = -1, v = -1;
        (f.alt ? ZellfarbeAlt : ZellfarbeNeu)(f.zeile, f.spalte, f.sel, f.text, h, v);
        EXPECT_EQ(h, f.hinten) << f.zeile << "/" << f.spalte << " " << f.text;
        EXPECT_EQ(v, f.vorne) << f.zeile << "/" << f.spalte << " " << f.text;
    }
}

TEST(Positionszahl, NumbersOfTheExamples)
{
    struct Fall { std::array<int, 6> z; int64_t pos; };
    // Ranks count from 1 in lexicographic order. With 1..5 fixed, the last number runs 6..49,
    // giving ranks 1..44, so {1,2,3,4,6,7} is 45. All sets starting with 1 take C(48,5) = 1712304
    // ranks, so {2..7} is 1712305, and the last set is C(49,6) = 13983816.
    const Fall faelle[] = {
        {{1, 2, 3, 4, 5, 6}, 1},           {{1, 2, 3, 4, 5, 7}, 2},           {{1, 2, 3, 4, 5, 8}, 3},
        {{1, 2, 3, 4, 5, 49}, 44},         {{1, 2, 3, 4, 6, 7}, 45},          {{1, 2, 3, 5, 6, 7}, 991},
        {{1, 45, 46, 47, 48, 49}, 1712304}, {{2, 3, 4, 5, 6, 7}, 1712305},    {{5, 10, 20, 30, 40, 49}, 6324251},
        {{7, 13, 21, 28, 36, 42}, 8339148}, {{11, 12, 23, 34, 35, 48}, 10771741},
        {{43, 45, 46, 47, 48, 49}, 13983815}, {{44, 45, 46, 47, 48, 49}, 13983816},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Positionszahl(f.z.data(), 6), f.pos);
        std::array<int, 6> z{};
        AusPositionszahl(f.pos, 6, z.data());
        EXPECT_EQ(z, f.z) << f.pos;
    }
    // Gruppiert inserts a dot every three digits counted from the right.
    EXPECT_EQ(Gruppiert(13983816), "13.983.816");
    EXPECT_EQ(Gruppiert(991), "991");
    EXPECT_EQ(Gruppiert(1712304), "1.712.304");
}

TEST(Positionszahl, RoundTripOverAllCombinations)
{
    if (!LangsameTests()) GTEST_SKIP() << "exhaustive check runs in the optimised build";
    int64_t n = 0;
    int a[6];
    int b[6];
    // The nested loops visit combinations in lexicographic order, so the running count n must
    // equal each rank, and each rank must decode back to the same six numbers.
    for (a[0] = 1; a[0] <= 44; ++a[0])
        for (a[1] = a[0] + 1; a[1] <= 45; ++a[1])
            for (a[2] = a[1] + 1; a[2] <= 46; ++a[2])
                for (a[3] = a[2] + 1; a[3] <= 47; ++a[3])
                    for (a[4] = a[3] + 1; a[4] <= 48; ++a[4])
                        for (a[5] = a[4] + 1; a[5] <= 49; ++a[5]) {
                            ++n;
                            if (Positionszahl(a, 6) != n) FAIL() << "rank of combination " << n;
                            AusPositionszahl(n, 6, b);
                            if (!std::equal(a, a + 6, b)) FAIL() << "combination of rank " << n;
                        }
    EXPECT_EQ(n, 13983816);
}

TEST(TippFormat, TextsOfNumbersAndTimes)
{
    // Times use a decimal comma, at most two decimals and no trailing zeros.
    EXPECT_EQ(SuchzeitTextMs(0.374), "Suchzeit: 0,37 ms");
    EXPECT_EQ(SuchzeitTextMs(12.5), "Suchzeit: 12,5 ms");
    EXPECT_EQ(SuchzeitTextMs(3.0), "Suchzeit: 3 ms");
    // A single digit gets a leading zero, while empty text and "-" pass through unchanged.
    EXPECT_EQ(ZweistelligText("7"), "07");
    EXPECT_EQ(ZweistelligText(""), "");
    EXPECT_EQ(ZweistelligText("-"), "-");
    // Halves round to the even neighbour: 2.5 to 2, 3.5 to 4.
    EXPECT_EQ(RundenGerade(2.5), 2);
    EXPECT_EQ(RundenGerade(3.5), 4);
}

TEST(Positionsrechner, LinesAndChecksOfTheWindows)
{
    const int32_t a[6] = {1, 2, 3, 4, 5, 6};
    const int32_t b[6] = {44, 45, 46, 47, 48, 49};
    // The rank is right-aligned and grouped in 11 characters, followed by "  ->  ", year/two-digit
    // week, two blanks and the numbers two-digit. That makes 11 + 6 + 7 + 19 = 43 characters.
    EXPECT_EQ(Positionszeile(1, 1955, 41, a), "          1  ->  1955/41  01 02 03 04 05 06");
    EXPECT_EQ(Positionszeile(13983816, 2026, 5, b), " 13.983.816  ->  2026/05  44 45 46 47 48 49");
    EXPECT_EQ(Positionszeile(1, 1955, 41, a).size(), 43u);
    int z[6];
    // ZahlenAusPositionszeile reads the six numbers back from such a line and fails on empty text.
    ASSERT_TRUE(ZahlenAusPositionszeile(Positionszeile(13983816, 2026, 5, b), z));
    EXPECT_EQ(std::vector<int>(z, z + 6), (std::vector<int>{44, 45, 46, 47, 48, 49}));
    EXPECT_FALSE(ZahlenAusPositionszeile("", z));

    const int k1[6] = {1, 2, 3, 4, 5, 6};
    const int k2[6] = {44, 45, 46, 47, 48, 49};
    // Each number takes three characters, right-aligned, and the position is grouped like
    // Gruppiert.
    EXPECT_EQ(Kombinationszeile(k1, 1), "Die Kombination:   1  2  3  4  5  6 -> steht an Position: 1");
    EXPECT_EQ(Kombinationszeile(k2, 13983816), "Die Kombination:  44 45 46 47 48 49 -> steht an Position: 13.983.816");

    // Only ranks 1 to 13983816 decode.
    for (int64_t falsch : {int64_t{0}, int64_t{13983817}, int64_t{-5}}) EXPECT_FALSE(KombinationAusPosition(falsch, z));
    ASSERT_TRUE(KombinationAusPosition(6324251, z));
    EXPECT_EQ(std::vector<int>(z, z + 6), (std::vector<int>{5, 10, 20, 30, 40, 49}));
    int64_t p = 0;
    const int auf[6] = {1, 2, 3, 4, 5, 7};
    ASSERT_TRUE(PositionAusKombination(auf, 6, p));
    EXPECT_EQ(p, 2);
    const int ab[6] = {7, 5, 4, 3, 2, 1};
    // Encoding needs the numbers ascending and exactly six of them.
    EXPECT_FALSE(PositionAusKombination(ab, 6, p));
    EXPECT_FALSE(PositionAusKombination(auf, 5, p));
}

TEST(TippFormat, ZeroPaddingMatchesTheSharedPattern)
{
    // MitNullen must agree with Format's zero pattern of the same width, including negative values
    // and values wider than the width.
    for (int64_t n : {int64_t{0}, int64_t{7}, int64_t{10}, int64_t{49}, int64_t{123}, int64_t{-5}, int64_t{2026}})
        for (int stellen : {2, 4}) EXPECT_EQ(MitNullen(n, stellen), Format(n, std::string(size_t(stellen), '0')));
}
