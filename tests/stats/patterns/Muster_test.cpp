// Row/column/number filter, even/odd count, sums and the shared line formats.
#include <gtest/gtest.h>

#include "MusterFixture.h"
#include "core/stats/Gerade.h"
#include "stats/patterns/Muster.h"
#include "stats/patterns/Summen.h"
#include "stats/patterns/ZeileSpalte.h"

TEST(MusterFormate, ShortShares)
{
    // 12 / 44.75 = 0.268.. rounds to "0,27". Trailing zeros and the comma are dropped, as in "100"
    // and "12,5".
    EXPECT_EQ(muster::KurzProzent(12.0 / 44.75), "0,27");
    EXPECT_EQ(muster::KurzProzent(100), "100");
    EXPECT_EQ(muster::KurzProzent(12.5), "12,5");
    EXPECT_EQ(muster::KurzProzent(0), "0");
    // A zero total gives a share of 0 rather than dividing by zero.
    EXPECT_EQ(muster::Anteil(5, 0), 0.0);
}

TEST(ZeileSpalte, FindsDrawsInsideTheChosenNumbersOnly)
{
    // Rows 2, 5 and 7: 8-14, 29-35, 43-49.
    DrawHistory h = Historie({
        {2020, 1, {8, 9, 29, 30, 43, 49}, 1},    // inside; the Zusatzzahl lies outside
        {2020, 2, {8, 9, 29, 30, 43, 42}},       // 42 is row 6
        {2020, 3, {10, 11, 12, 13, 14, 35}, 0},  // inside
        {2020, 4, {1, 2, 3, 4, 5, 6}},
        {2020, 5, {8, 9, 10, 11, 12, 99}},       // a number outside the field never matches
    });
    // ZeilenBits sets bit n for each number n of the row. Draw 2 fails on 42 (row 6) and draw 4
    // lies in row 1. The Zusatzzahl of draw 1 is not tested.
    const uint64_t auswahl = ZeilenBits(2) | ZeilenBits(5) | ZeilenBits(7);
    EXPECT_EQ(BereichSuchen(h, auswahl), (std::vector<int32_t>{1, 3}));
    // All rows: every valid draw.
    uint64_t alle = 0;
    for (int r = 1; r <= 7; ++r) alle |= ZeilenBits(r);
    // Draw 5 is the only one excluded, because 99 is not on the field.
    EXPECT_EQ(BereichSuchen(h, alle).size(), 4u);
    // Row 1 and column 1 together hold 13 numbers.
    EXPECT_EQ(__builtin_popcountll(ZeilenBits(1) | SpaltenBits(1)), 13);
    // 43 = 6 x 7 + 1 starts row 7, so it lies in column 1.
    EXPECT_EQ(SpaltenBits(1) >> 43 & 1, 1u);
    // Fewer than six numbers chosen: nothing.
    EXPECT_TRUE(BereichSuchen(h, ZeilenBits(1) & SpaltenBits(1)).empty());

    const std::string zeile = BereichZeile(h, 3);
    // Index 3 is dated 1 + 3 = 4, giving "04.01.2020". The line has a fixed width of 46.
    EXPECT_EQ(zeile, "2020/03   10 11 12 13 14 35     Sa, 04.01.2020");
    EXPECT_EQ(zeile.size(), 46u);
}

TEST(ZeileSpalte, CountLines)
{
    // Unlike the last-digit lines, the singular here is used for 0 as well as 1, and the share is
    // shortened by KurzProzent style.
    EXPECT_EQ(BereichZaehlzeile(12, 4475), " 12 Ziehungen (0,27%) von 4475");
    EXPECT_EQ(BereichZaehlzeile(1, 4475), " 1 Ziehung (0,02%) von 4475");
    EXPECT_EQ(BereichZaehlzeile(0, 4475), " 0 Ziehung (0%) von 4475");
    EXPECT_EQ(BereichZaehlzeile(3693, 3693), " 3693 Ziehungen (100%) von 3693");
    // No draws loaded: the share is 0, not a division by zero.
    EXPECT_EQ(BereichZaehlzeile(0, 0), " 0 Ziehung (0%) von 0");
    // Given only the total, the line reports 0 draws with two spaces before the share.
    EXPECT_EQ(BereichModusZaehlzeile(3693), " 0 Ziehungen  (0%) von 3693");
    EXPECT_NE(BereichBeschreibung(3693).find("Kombinationen erst 3693 gezogen wurden"), std::string::npos);
    EXPECT_EQ(ZeileSpalteTitel(Spielart::MittwochA), "Zeilen-, Spalten- oder Zahlenbereichsfilter - Mittwochslotto ");
}

TEST(Gerade, CountsNumbersIntoClassesAndGroups)
{
    DrawHistory h = Historie({
        {1999, 1, {7, 8, 14, 15, 42, 43}, 0},
        {2000, 1, {1, 2, 3, 4, 5, 6}, 0},
        {2000, 2, {10, 20, 30, 40, 41, 49}, 9},
        {2001, 3, {1, 2, 3, 4, 5, 6}, 12},
    });
    // One draw in range: Septiden 1, 2, 1, 0, 0, 1, 1; Zehnergruppen 2, 2, 0, 0, 2.
    GeradeZaehlung e = GeradeZaehlen(h, 1999, 1999, OhneZZ);
    EXPECT_EQ(e.septide, (std::array<int32_t, 7>{1, 2, 1, 0, 0, 1, 1}));
    EXPECT_EQ(e.zehnergruppe, (std::array<int32_t, 5>{2, 2, 0, 0, 2}));
    EXPECT_EQ(e.gerade, 3);
    EXPECT_EQ(e.ungerade, 3);
    EXPECT_EQ(e.gesamt, 6);

    // With Zusatzzahl over 2000: one of two draws has none.
    e = GeradeZaehlen(h, 2000, 2000, MitZZ);
    EXPECT_EQ(e.ausgewertet, 2);
    EXPECT_EQ(e.ohneZusatzzahl, 1);
    EXPECT_EQ(e.gesamt, 13);
    EXPECT_EQ(e.gerade + e.ungerade, 13);
    int summe = 0;
    for (int32_t v : e.zehnergruppe) summe += v;
    EXPECT_EQ(summe, 13);
    // letzteZiehung is the history index of the last evaluated draw, here 3.
    EXPECT_EQ(e.letzteZiehung, 3);

    // Only the Zusatzzahl, all of them 0: nothing counted but the draws.
    e = GeradeZaehlen(h, 1999, 2000, NurZZ);
    EXPECT_EQ(e.ausgewertet, 3);
    EXPECT_EQ(e.gesamt, 1);
    EXPECT_EQ(e.ungerade, 1);
    e = GeradeZaehlen(h, 1999, 1999, NurZZ);
    EXPECT_EQ(e.gesamt + e.gerade + e.ungerade + e.septide[0], 0);
    EXPECT_EQ(e.ausgewertet, 1);

    // Start after end: nothing.
    e = GeradeZaehlen(h, 2001, 1999, OhneZZ);
    EXPECT_EQ(e.ausgewertet, 0);
    EXPECT_EQ(e.letzteZiehung, 0);

    // The range runs from the first to the last stored draw. An empty history prints zeros.
    EXPECT_EQ(GeradeBestandText(h), "Gespeicherte Ziehungen: 1999/01 bis: 2001/03    Anzahl der Ziehungen: 4");
    EXPECT_EQ(GeradeBestandText(DrawHistory()),
              "Gespeicherte Ziehungen: 0000/00 bis: 0000/00    Anzahl der Ziehungen: 0");
}

TEST(Gerade, YearInputAndReport)
{
    struct {
        const char* text;
        bool gut;
    } jahre[] = {{"1955", true}, {"0000", true}, {"195", false}, {"19555", false}, {"19a5", false}, {" 195", false},
                 {"", false}};
    // JahreszahlGueltig accepts exactly four digits: "0000" passes, while a leading space or a
    // letter fails.
    for (const auto& j : jahre) EXPECT_EQ(JahreszahlGueltig(j.text), j.gut) << j.text;

    GeradeDruckdaten d;
    d.spielart = Spielart::MittwochA;
    d.modus = MitZZ;
    d.anfang = "1986";
    d.ende = "2000";
    d.letzteSpielwoche = 7;
    d.gesamt = "70";
    d.gerade = "30";
    d.ungerade = "40";
    d.ausgewertet = "10";
    d.zehnergruppe = {"1", "2", "3", "4", "5"};
    d.septide = {"a", "b", "c", "d", "e", "f", "g"};
    // Values are passed in as text and laid out into 44 lines.
    const auto z = GeradeDruckzeilen(d);
    ASSERT_EQ(z.size(), 44u);
    EXPECT_EQ(z[0], std::string(25, ' '));
    EXPECT_EQ(z[1], "Mittwochslotto ");
    EXPECT_EQ(z[2], "** Wieviele gerade/ungerade Zahlen - Zehnergruppen **  mit ZZ  Mittwochslotto ");
    EXPECT_EQ(z[3], std::string(26, ' '));
    // The range line reads anfang-ende/letzteSpielwoche.
    EXPECT_EQ(z[4], "                 von 1986-2000/7");
    EXPECT_EQ(z[9], "Gesamtzahl der gezogenen Gewinnzahlen: 70");
    EXPECT_EQ(z[25], "Davon in Dreißigergruppe (30-39)     : 4");
    EXPECT_EQ(z[30], "Septiden:");
    EXPECT_EQ(z[43], "                         (43-49)     : g");
    // Every value starts in column 40.
    for (int i : {9, 11, 13, 15, 19, 21, 23, 25, 27, 31, 33, 35, 37, 39, 41, 43}) {
        const std::string& s = z[static_cast<size_t>(i)];
        // Zeichen counts UTF-8 characters, since a label such as "Dreißigergruppe" holds the
        // two-byte ß.
        EXPECT_EQ(Zeichen(s.substr(0, s.find(": ") + 2)), 39u) << i;
    }
    for (int i : {5, 6, 7, 8, 10, 16, 17, 18, 28, 29}) EXPECT_EQ(z[static_cast<size_t>(i)], "") << i;
    EXPECT_EQ(GeradeBereichsmeldung(Spielart::Samstag),
              "Anfang ->  nicht kleiner als 1955, Ende -> nicht größer als aktueller Erfassungsstand.");
}

TEST(Summen, LinesSortedBySumAndFrequentSum)
{
    DrawHistory h = Historie({
        {2024, 5, {3, 12, 18, 25, 33, 41}, 0},   // 132
        {2023, 1, {1, 2, 3, 4, 5, 6}, 7},        // 21
        {2022, 9, {10, 11, 12, 13, 14, 72}, 1},  // 132 with an odd number; only the sum matters here
        {2021, 2, {1, 2, 3, 4, 5, 6}, 0},        // 21
        {2020, 3, {44, 45, 46, 47, 48, 49}, 9},  // 279
    });
    // The sum is right-aligned to width 6, then year/week and numbers of width 4. With the
    // Zusatzzahl flag, a 0 shows as "-".
    EXPECT_EQ(Summenzeile(h, 1, false), "   132       2024/05   3  12  18  25  33  41");
    EXPECT_EQ(Summenzeile(h, 1, true), "   132       2024/05   3  12  18  25  33  41     -");
    EXPECT_EQ(Summenzeile(h, 2, true).size(), 50u);
    // Draw 2 with Zusatzzahl 7 sums to 21 + 7 = 28.
    EXPECT_EQ(Summenzeile(h, 2, true).substr(0, 7), "    28 ");

    Summenliste l = SummenBerechnen(h, false);
    ASSERT_EQ(l.zeilen.size(), 5u);
    // Lines are sorted by sum, with ties ordered by year and week, so 2021/02 comes before
    // 2023/01.
    EXPECT_EQ(l.zeilen[0].substr(13, 7), "2021/02");  // equal sums by year and week
    EXPECT_EQ(l.zeilen[1].substr(13, 7), "2023/01");
    EXPECT_EQ(SummenMinimum(l), "Minimum:     21 ");
    EXPECT_EQ(SummenMaximum(l), "Maximum:    279 ");
    EXPECT_EQ(l.gesamt, 21 + 21 + 132 + 132 + 279);
    // Two sums occur twice: the smaller wins.
    HaeufigsteSumme s = HaeufigsteSummeSuchen(l.zeilen);
    EXPECT_EQ(s.summe, 21);
    EXPECT_EQ(s.anzahl, 2);
    EXPECT_EQ(HaeufigsteSummeText(s, false), "Häufigste Summe: 21 ->  Sie ist 2 mal aufgetreten. (ohne Zusatzzahl)");
    EXPECT_EQ(SummenGesamtText(585, true), "Gesamtsumme der gezogenen Zahlen (mit Zusatzzahl): 585");

    // With Zusatzzahl a draw without one keeps its six-number sum.
    l = SummenBerechnen(h, true);
    // A Zusatzzahl of 0 adds nothing and is shown as "-".
    EXPECT_EQ(l.zeilen[0], "    21       2021/02   1   2   3   4   5   6     -");

    // The list holds the draws loaded, not what the arrays could hold beyond them.
    h.AnzahlZiehungen = 1;
    l = SummenBerechnen(h, false);
    ASSERT_EQ(l.zeilen.size(), 1u);
    EXPECT_EQ(l.ausgewertet, 1);
    EXPECT_EQ(SummenAusgewertetText(l.ausgewertet), "1 Ziehungen ausgewertet");
    // With one line, minimum and maximum show the same sum.
    EXPECT_EQ(SummenMinimum(l).substr(9), SummenMaximum(l).substr(9));
    s = HaeufigsteSummeSuchen(l.zeilen);
    EXPECT_EQ(s.summe, 132);
    EXPECT_EQ(s.anzahl, 1);
    EXPECT_EQ(SummenBereichText(h), "Auswertung von 2024/05 bis 2024/05");
    EXPECT_TRUE(SummenBerechnen(DrawHistory(), false).zeilen.empty());
}

TEST(Summen, ExtremeValuesOfADamagedFileAddUpWithoutOverflow)
{
    DrawHistory h = Historie({
        {2024, 5, {1, 2, 3, 4, 5, 2147483647}, 10},
        {2024, 6, {1500000000, 2, 3, 4, 5, 6}, 0},
        {2024, 7, {1500000000, 2, 3, 4, 5, 6}, 0},
    });
    // Sums are 64-bit: 2147483647 + 1+2+3+4+5 + 10 = 2147483647 + 25.
    EXPECT_EQ(Ziehungssumme(h, 1, true), 2147483647LL + 25);
    EXPECT_EQ(Summenzeile(h, 1, false).substr(0, 13), "   2147483662");
    const Summenliste l = SummenBerechnen(h, false);
    // The total 2147483662 + 2 x 1500000020 = 5147483702 also exceeds int32.
    EXPECT_EQ(l.gesamt, 2147483647LL + 15 + 2 * (1500000000LL + 20));
    EXPECT_EQ(SummenGesamtText(l.gesamt, false), "Gesamtsumme der gezogenen Zahlen (ohne Zusatzzahl): 5147483702");
}
