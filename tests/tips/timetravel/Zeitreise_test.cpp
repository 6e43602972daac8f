/*
 * Tests the time-travel evaluation, which checks one tip against the draw histories of several
 * series. Reihe builds synthetic histories of filler draws that share no number with the tip,
 * overriding chosen indices. The tests then pass pairs of series and history pointer to
 * ZeitreiseAuswerten or ZeitreiseSuchen. They check the returned rows, counters, span and
 * headings. Each row is a vector of strings whose columns hold date, series tag, numbers,
 * Superzahl cell and class.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "TestZiehungen.h"
#include "core/draws/LOTTO1.h"
#include "core/draws/Serientexte.h"
#include "tips/timetravel/Zeitreise.h"

namespace {

// One draw that replaces the filler at its index: six numbers, Superzahl, and optional year and
// week.
struct Gezogen {
    std::array<int32_t, 6> z;
    int32_t sz = 0;
    int32_t jahr = 0, woche = 0;  // 0: from the index
};

// `n` draws of 43, 45..49 (no number of the tips below) with Superzahl 9; the draws of
// `besondere` at their index. Year 1900 + i / 50, week i % 50 + 1 unless given.
DrawHistory Reihe(int32_t n, const std::map<int32_t, Gezogen>& besondere = {})
{
    std::vector<TestZiehung> d;
    for (int32_t i = 1; i <= n; ++i) {
        Gezogen g{{43, 45, 46, 47, 48, 49}, 9};
        if (auto it = besondere.find(i); it != besondere.end()) g = it->second;
        // A zero year or week falls back to the index; for example i = 65 gives year 1900 + 65 /
        // 50 = 1901 and week 65 % 50 + 1 = 16.
        d.push_back({g.jahr ? g.jahr : 1900 + i / 50, g.woche ? g.woche : i % 50 + 1, g.z, 0, g.sz});
    }
    // Each draw's date text is "Sa, " plus its index, which the row test expects in column 4.
    return TestHistorie(d, [](int32_t i, const TestZiehung&) { return "Sa, " + std::to_string(i); });
}

// The filler numbers 43 and 45..49 never meet this tip, so only the placed draws can hit.
const int32_t Tipp[6] = {3, 9, 17, 25, 30, 44};

}  // namespace

// Each series has its own first Superzahl draw: before it the Superzahl is never
// looked at ("-" in the list), from it on a matching one lifts the class.
TEST(Zeitreise, KlassenUmDieErsteSuperzahlZiehungJederSerie)
{
    struct Fall {
        Spielart spielart;
        int32_t index;           // relative to the series' first Superzahl draw
        std::array<int32_t, 6> zahlen;
        int32_t sz;
        const char* klasse;      // "" = no row
        const char* szZelle;
    };
    const std::array<int32_t, 6> sechs{3, 9, 17, 25, 30, 44}, zwei{3, 9, 40, 41, 42, 43},
        drei{3, 9, 17, 40, 41, 42};
    // Each case places one draw just before (-1) or at (0) the series' first Superzahl draw. Two
    // hits without a matching Superzahl give no row.
    const Fall faelle[] = {
        {Spielart::Samstag, -1, sechs, 5, "Sechser", "-"},     {Spielart::Samstag, 0, sechs, 5, "Sechser+SZ", " 5 "},
        {Spielart::Samstag, 0, sechs, 4, "Sechser", "4"},      {Spielart::Samstag, -1, zwei, 5, "", ""},
        {Spielart::Samstag, 0, zwei, 5, "Zweier+SZ", " 5 "},   {Spielart::Samstag, 0, zwei, 4, "", ""},
        {Spielart::MittwochA, -1, sechs, 5, "Sechser", "-"},   {Spielart::MittwochA, 0, sechs, 5, "Sechser+SZ", " 5 "},
        {Spielart::MittwochA, 0, drei, 5, "Dreier+SZ", " 5 "}, {Spielart::MittwochA, -1, drei, 5, "Dreier", "-"},
        {Spielart::MittwochB, -1, sechs, 5, "Sechser", "-"},   {Spielart::MittwochB, 0, zwei, 5, "Zweier+SZ", " 5 "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(static_cast<int>(f.spielart)) + "/" + std::to_string(f.index) + " " + f.klasse);
        const int32_t erste = ErsteSuperzahlZiehung(f.spielart);
        const int32_t i = erste + f.index;
        // erste + 2 draws keep the placed draw inside the history, and every draw is expected to
        // be evaluated.
        const DrawHistory h = Reihe(erste + 2, {{i, {f.zahlen, f.sz}}});
        const ZeitreiseAuswertung e = ZeitreiseAuswerten({{f.spielart, &h}}, Tipp, 5);
        EXPECT_EQ(e.Ausgewertet, erste + 2);
        // An empty class means no row; the draw then only adds to the two-hit counter.
        if (*f.klasse == 0) {
            EXPECT_TRUE(e.Zeilen.empty());
            EXPECT_EQ(e.Zaehler.Zweier, 1);
            continue;
        }
        ASSERT_EQ(e.Zeilen.size(), 1u);
        // Column 20 holds the class, 18 the Superzahl cell and 2 the series tag.
        EXPECT_EQ(e.Zeilen[0][20], f.klasse);
        EXPECT_EQ(e.Zeilen[0][18], f.szZelle);
        EXPECT_EQ(e.Zeilen[0][2], SerienkuerzelMitKlammern(f.spielart));
    }
}

TEST(Zeitreise, ZeileTraegtDieTreffermarkenUndZaehltJedeZiehungEinmal)
{
    // Index 1890 holds 3, 9 and 17 of the tip with Superzahl 5, dated 1998/03. Index 10 holds only
    // 3 and 9, which gives no row. The other 1898 draws hit nothing.
    const DrawHistory sa = Reihe(1900, {{1890, {{3, 8, 9, 17, 22, 35}, 5, 1998, 3}}, {10, {{3, 9, 1, 2, 4, 5}, 5}}});
    const ZeitreiseAuswertung e = ZeitreiseAuswerten({{Spielart::Samstag, &sa}}, Tipp, 5);
    ASSERT_EQ(e.Zeilen.size(), 1u);
    // Hit numbers carry a leading space and misses do not; the odd columns stay empty.
    const std::vector<std::string> erwartet = {"1998/03", "", "Sa", "", "Sa, 1890", "", " 03", "", "08", "", " 09",
                                               "", " 17", "", "22", "", "35", "", " 5 ", "", "Dreier+SZ"};
    EXPECT_EQ(e.Zeilen[0], erwartet);
    const GewinnZaehlerNeu& z = e.Zaehler;
    EXPECT_EQ(z.Klasse[7], 1);
    EXPECT_EQ(z.Zweier, 1);  // the early two hits
    EXPECT_EQ(z.Null, 1898);
    // Every evaluated draw lands in exactly one counter, so the counters sum to Ausgewertet: 1898
    // + 1 + 1 = 1900.
    int32_t summe = z.Null + z.Einer + z.Zweier;
    for (int k = 1; k <= 9; ++k) summe += z.Klasse[k];
    EXPECT_EQ(summe, e.Ausgewertet);
    // The Haeufigkeit index follows the tip position: 3 is Tipp[0] and 44 is Tipp[5].
    EXPECT_EQ(z.Haeufigkeit[0], 2);  // 3 in two draws
    EXPECT_EQ(z.Haeufigkeit[5], 0);  // 44 in none
}

// Rows of several series come in year/week order; the span compares year and week
// as numbers, so week 10 of a year is later than week 9.
TEST(Zeitreise, SerienGemischtUndSpanneNachZahlen)
{
    const std::array<int32_t, 6> drei{3, 9, 17, 40, 41, 42};
    const DrawHistory sa = Reihe(3, {{1, {drei, 0, 2023, 50}}, {2, {drei, 0, 2024, 2}}, {3, {drei, 0, 2024, 10}}});
    const DrawHistory mi = Reihe(2, {{1, {drei, 0, 2022, 7}}, {2, {drei, 0, 2024, 9}}});
    const DrawHistory leer;  // a series whose file was missing
    const ZeitreiseAuswertung e = ZeitreiseAuswerten(
        {{Spielart::Samstag, &sa}, {Spielart::MittwochA, &mi}, {Spielart::MittwochB, &leer}}, Tipp, 0);
    std::vector<std::string> folge;
    for (const auto& z : e.Zeilen) folge.push_back(z[0] + " " + z[2]);
    EXPECT_EQ(folge, (std::vector<std::string>{"2022/07 Mi", "2023/50 Sa", "2024/02 Sa", "2024/09 Mi", "2024/10 Sa"}));
    EXPECT_EQ(e.Ausgewertet, 5);
    // Von and Bis print the week without zero padding, unlike the row dates.
    EXPECT_EQ(e.Spanne.Von(), "2022/7");
    EXPECT_EQ(e.Spanne.Bis(), "2024/10");
    EXPECT_EQ(Zeitreisetitel(e.Spanne),
              "Lottozeitreise - Die Treffer der ausgewählten Tippkombination von 2022/7 bis 2024/10");

    const ZeitreiseAuswertung nichts = ZeitreiseAuswerten({{Spielart::MittwochB, &leer}}, Tipp, 0);
    EXPECT_EQ(nichts.Ausgewertet, 0);
    // With no draws, the span keeps its starting values 9999/99 and 0000/00.
    EXPECT_EQ(Zeitreisetitel(nichts.Spanne),
              "Lottozeitreise - Die Treffer der ausgewählten Tippkombination von 9999/99 bis 0000/00");
}

TEST(Zeitreise, KombinationssucheUeberMehrereSerien)
{
    const std::array<int32_t, 6> mit{8, 22, 30, 31, 32, 33}, ohne{8, 21, 30, 31, 32, 33};
    const int32_t e = ErsteSuperzahlZiehungMittwoch;
    // Index e - 1 holds 8 and 22 before the first Superzahl draw, and index e holds them from it
    // on. Index 3 holds 8 but not 22.
    const DrawHistory mi = Reihe(e, {{e - 1, {mit, 4, 2000, 5}}, {e, {mit, 7, 2000, 6}}, {3, {ohne, 1}}});
    const DrawHistory mb = Reihe(4, {{2, {mit, 2, 1990, 1}}});
    // The zeros only pad the choice; the count 2 limits the search to 8 and 22.
    const int32_t wahl[6] = {8, 22, 0, 0, 0, 0};
    const ZeitreiseSuche s = ZeitreiseSuchen({{Spielart::MittwochA, &mi}, {Spielart::MittwochB, &mb}}, wahl, 2);
    ASSERT_EQ(s.Zeilen.size(), 3u);
    EXPECT_EQ(s.Zeilen[0][0], "1990/01");
    EXPECT_EQ(s.Zeilen[0][2], "Mi(B)");
    EXPECT_EQ(s.Zeilen[1][18], "-");   // before the first Superzahl draw
    EXPECT_EQ(s.Zeilen[2][18], "7");   // from it on: the digit, never marked
    EXPECT_EQ(s.Zeilen[2][6], " 08");
    EXPECT_EQ(s.Zeilen[2][8], " 22");
    EXPECT_EQ(s.Zeilen[2][10], "30");
    EXPECT_EQ(s.Zeilen[2][20], "");
    // Counts per chosen number over all draws: 8 appears in four draws (the three rows plus index
    // 3), and 22 in three.
    EXPECT_EQ(s.Haeufigkeit[0], 4);
    EXPECT_EQ(s.Haeufigkeit[1], 3);
    EXPECT_EQ(s.Haeufigkeit[2], 0);
    EXPECT_EQ(s.Ausgewertet, e + 4);
    // The third argument is the number of rows found; zero switches to the "noch nicht gezogen"
    // wording.
    EXPECT_EQ(Suchueberschrift(wahl, 2, 3), "Ziehungen mit der gesuchten Kombination 8 22:   3 mal");
    const int32_t nie[6] = {1, 2, 3, 4, 5, 6};
    EXPECT_TRUE(ZeitreiseSuchen({{Spielart::MittwochA, &mi}}, nie, 6).Zeilen.empty());
    EXPECT_EQ(Suchueberschrift(nie, 6, 0),
              "Ziehungen mit der gesuchten Kombination 1 2 3 4 5 6: 0 (noch nicht gezogen)");
}
