/*
 * Tests frequency counting and everything built on it: Haeufigkeit and HaeufigkeitZaehlen count
 * numbers per Zusatzzahl mode over a year range and up to a draw number, and Extremwertmarkierung
 * picks and colours the extremes. Bar geometry, axis values, titles, print lines, game-week
 * evaluations and per-year counts turn the counts into charts, lists and CRLF clipboard tables.
 * Histories come from Geschichte, and the last test checks the shipped Saturday file in LOTTO1.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "TestHelfer.h"
#include "core/stats/Haeufigkeit.h"
#include "Statistikfixture.h"

namespace {
// Three years: 1999 (two draws), 2000 (two draws, ZZ given up in the second), 2001 (one draw).
DrawHistory Drei()
{
    // Number 1 is a winning number in draws 1, 2, 3 and 5 and the Zusatzzahl of draw 2; number 2
    // wins in draws 1 and 3 and is the Zusatzzahl of draw 3.
    return Geschichte({
        {1999, 51, {1, 2, 3, 4, 5, 6}, 7, 0},
        {1999, 52, {1, 8, 9, 10, 11, 12}, 1, 0},
        {2000, 1, {1, 2, 13, 14, 15, 16}, 2, 0},
        {2000, 2, {20, 21, 22, 23, 24, 49}, 0, 0},
        {2001, 1, {1, 30, 31, 32, 33, 34}, 0, 0},
    });
}
}  // namespace

TEST(Haeufigkeit, ModesYearRangeAndLastDraw)
{
    const DrawHistory h = Drei();
    struct Fall {
        ZusatzzahlModus modus;
        int von, bis, letzte;
        int n1, n2, n7, ziehungen, letzteZiehung;
    } faelle[] = {
        {OhneZZ, 1999, 2001, 99, 4, 2, 0, 5, 5},  // letzte above N is cut to N
        {MitZZ, 1999, 2001, 5, 5, 3, 1, 5, 5},
        {NurZZ, 1999, 2001, 5, 1, 1, 1, 5, 5},    // ZZ 0 counts nothing, the draws still count
        {NurZZ, 2000, 2001, 5, 0, 1, 0, 3, 5},
        {OhneZZ, 2000, 2000, 5, 1, 1, 0, 2, 4},   // von = bis: one year
        {OhneZZ, 1999, 2001, 3, 3, 2, 0, 3, 3},   // draw-number range
        {OhneZZ, 2001, 1999, 5, 0, 0, 0, 0, 0},
    };
    for (const auto& f : faelle) {
        const auto z = Haeufigkeit(h, f.modus, f.von, f.bis, f.letzte);
        SCOPED_TRACE(testing::Message() << f.modus << " " << f.von << "-" << f.bis << " bis " << f.letzte);
        EXPECT_EQ(z.anzahl[0], f.n1);
        EXPECT_EQ(z.anzahl[1], f.n2);
        EXPECT_EQ(z.anzahl[6], f.n7);
        EXPECT_EQ(z.ziehungen, f.ziehungen);
        EXPECT_EQ(z.letzteZiehung, f.letzteZiehung);
    }
}

TEST(Haeufigkeit, OutOfRangeNumbersAreSkipped)
{
    // Numbers 0, 50, 99, -3 and Zusatzzahl 77 fall outside 1..49 and are skipped; number 2 counts
    // twice and Zusatzzahl 49 once.
    DrawHistory h = Geschichte({{2000, 1, {0, 2, 3, 4, 50, 99}, 77, 0}, {2000, 2, {-3, 2, 3, 4, 5, 6}, 49, 0}});
    const auto z = Haeufigkeit(h, MitZZ, 2000, 2000, 2);
    EXPECT_EQ(z.anzahl[1], 2);
    EXPECT_EQ(z.anzahl[48], 1);
    EXPECT_EQ(z.ziehungen, 2);
    // Arrays shorter than the count claims are never read past their end.
    h.AnzahlZiehungen = 10;
    EXPECT_EQ(Haeufigkeit(h, OhneZZ, 0, 9999, 10).ziehungen, 2);
}

TEST(Haeufigkeit, CombinedCountKeepsLatestYearAndWeek)
{
    // Series A runs to 2026, series B ended in 2000: the latest draw counted is A's.
    const DrawHistory a = Geschichte({{2000, 48, {1, 2, 3, 4, 5, 6}}, {2026, 5, {1, 2, 3, 4, 5, 7}}});
    const DrawHistory b = Geschichte({{2000, 47, {1, 2, 3, 4, 5, 6}}, {2000, 48, {1, 2, 3, 4, 5, 8}}});
    Haeufigkeitszaehlung z;
    // Both calls add into one result, so draws and counts sum across the series.
    HaeufigkeitZaehlen(a, OhneZZ, 1986, 2026, 99, z);
    HaeufigkeitZaehlen(b, OhneZZ, 1986, 2026, 99, z);
    EXPECT_EQ(z.ziehungen, 4);
    EXPECT_EQ(z.anzahl[0], 4);
    // The latest year and week keep A's 2026/5, since B's 2000/48 is older.
    EXPECT_EQ(z.letzteZiehung, 2);
    EXPECT_EQ(z.letztesJahr, 2026);
    EXPECT_EQ(z.letzteWoche, 5);
}

TEST(Extremwertmarkierung, TiesMarksAndChartNumbers)
{
    std::array<int32_t, 49> a{};
    a.fill(5);
    a[2] = 9;
    a[40] = 9;
    a[0] = 1;
    // Ties resolve to the highest number for the maximum; the minimum here is number 1 alone.
    auto e = Extremwertmarkierung(a);
    EXPECT_EQ(e.max, 9);
    EXPECT_EQ(e.maxZahl, 41);  // highest of the tied numbers
    EXPECT_EQ(e.min, 1);
    EXPECT_EQ(e.minZahl, 1);   // number 1 alone
    EXPECT_EQ(e.farbe[2], FarbeRot);
    EXPECT_EQ(e.farbe[40], FarbeRot);
    EXPECT_EQ(e.farbe[0], FarbeCyan);
    EXPECT_EQ(e.farbe[1], FarbeFensterHintergrund);

    // With all counts equal, every cell is both maximum and minimum, and the minimum colour wins.
    a.fill(0);  // mode 3 after the Zusatzzahl ended: all zero, all cyan, 49 both ways
    e = Extremwertmarkierung(a);
    EXPECT_EQ(e.maxZahl, 49);
    EXPECT_EQ(e.minZahl, 49);
    for (auto f : e.farbe) EXPECT_EQ(f, FarbeCyan);
}

TEST(Diagramm, BarsLabelsAndTitles)
{
    // A count of 0 or a maximum of 0 gives the baseline 3860, and a count equal to the maximum
    // gives the top 430.
    EXPECT_EQ(BalkenOben(0, 412), 3860);
    EXPECT_EQ(BalkenOben(412, 412), 430);
    EXPECT_EQ(BalkenOben(0, 0), 3860);
    EXPECT_EQ(BalkenOben(206, 412), 2160);
    EXPECT_EQ(BalkenOben(412, 412, 3500), 390);
    // The zoomed bar places the lowest count at the baseline and the highest at the top; equal
    // bounds fall back to the baseline.
    EXPECT_EQ(BalkenObenZoom(300, 412, 300), 3860);
    EXPECT_EQ(BalkenObenZoom(412, 412, 300), 430);
    EXPECT_EQ(BalkenObenZoom(7, 7, 7), 3860);
    // Counts at the limits of 32 bits: the span does not overflow.
    EXPECT_EQ(BalkenObenZoom(0, INT32_MAX, -INT32_MAX), 2160);
    EXPECT_EQ(BalkenObenZoom(INT32_MAX, INT32_MAX, INT32_MIN), 430);
    EXPECT_EQ(BalkenObenZoom(INT32_MIN, INT32_MAX, INT32_MIN), 3860);
    // Axis values print with two decimals and a decimal comma.
    EXPECT_EQ(Achsenwert(412), "412,00");
    EXPECT_EQ(Achsenwert(412 * 0.75), "309,00");
    EXPECT_EQ(Achsenwert(412 * 0.25), "103,00");
    EXPECT_EQ(Achsenwert(0.5), "0,50");
    EXPECT_EQ(Diagrammtitel(Spielart::Samstag, OhneZZ, true, "1955", "2026", "500", 500),
              "Samstagslotto: Auswertung von Ziehung 1 bis Ziehung 500 , ohne Zusatzzahl");
    EXPECT_EQ(Diagrammtitel(Spielart::MittwochA, NurZZ, false, "1990", "1995", "", 312),
              "Mittwochslotto : Auswertung von 1990 bis 1995 ; 312 Ziehungen; nur Zusatzzahl");
    EXPECT_EQ(DiagrammtitelAB(false, "1986", "2026", "", 4000),
              "Mittwochslotto (A+B): Auswertung von 1986 bis 2026 ; 4000 Ziehungen ohne Zusatzzahl");
    EXPECT_EQ(DiagrammtitelAB(true, "", "", "700", 0),
              "Mittwochslotto (A+B): Auswertung von Ziehung 1 bis Ziehung 700 ,ohne Zusatzzahl");
    // The weeks clause appears only when the flag is set; a count of "0" is followed by one blank
    // instead of two.
    EXPECT_EQ(Balkenhinweis(7, "412", true, 0, OhneZZ),
              "Zahl 7 -> 412 mal gezogen, zuletzt gezogen vor: 0 Wochen (ohne ZZ)");
    EXPECT_EQ(Balkenhinweis(49, "3", false, 0, MitZZ), "Zahl 49 -> 3 mal gezogen,  (mit ZZ)");
    EXPECT_EQ(Balkenhinweis(1, "0", false, 0, OhneZZ), "Zahl 1 -> 0 mal gezogen, (ohne ZZ)");
}

TEST(HaeufigkeitDruck, LinesAndHeadings)
{
    HaeufigkeitDruck d;
    d.spielart = Spielart::Samstag;
    d.modus = OhneZZ;
    d.text1 = "1955";
    d.text2 = "2026";
    d.jahrBis = "2026";
    d.endWoche = 5;
    d.gezaehlt = "3693";
    for (int i = 0; i < 49; ++i) d.anzahl[static_cast<size_t>(i)] = std::to_string(i * 10);
    auto z = HaeufigkeitDruckzeilen(d);
    ASSERT_EQ(z.size(), 53u);
    EXPECT_EQ(z[0], std::string(25, ' '));
    EXPECT_EQ(z[1], "*** Samstagslotto ***");
    // A Saturday year range starting in 1955 begins at week 41 in the heading.
    EXPECT_EQ(z[2], "  -- Häufigkeit (ohne ZZ) 1955/41 - 2026/5, 3693 Ziehungen --");
    EXPECT_EQ(z[3], std::string(26, ' '));
    EXPECT_EQ(z[4], "   Zahl 01 wurde     0 mal gezogen");
    EXPECT_EQ(z[52], "   Zahl 49 wurde   480 mal gezogen");

    struct Fall {
        Spielart spielart;
        ZusatzzahlModus modus;
        bool ab;
        const char* von;
        const char* serie;
        const char* kopfAnfang;
    } faelle[] = {
        {Spielart::Samstag, MitZZ, false, "1960", "*** Samstagslotto ***", "  -- Häufigkeit (mit ZZ) 1960/01 - "},
        {Spielart::MittwochA, NurZZ, false, "1986", "*** Mittwochslotto  ***", "  -- Häufigkeit (nur ZZ) 1986/23 - "},
        {Spielart::MittwochB, OhneZZ, false, "1987", "*** Mittwochslotto (B) ***", "  -- Häufigkeit (ohne ZZ) 1987/01 - "},
        {Spielart::MittwochA, MitZZ, true, "1986", "*** Mittwochslotto (A+B) ***", "  -- Häufigkeit (ohne ZZ) 1986/23 - "},
    };
    for (const auto& f : faelle) {
        d.spielart = f.spielart;
        d.modus = f.modus;
        d.mittwochAB = f.ab;
        d.text1 = f.von;
        z = HaeufigkeitDruckzeilen(d);
        EXPECT_EQ(z[1], f.serie);
        EXPECT_EQ(z[2].rfind(f.kopfAnfang, 0), 0u) << z[2];
    }
    d.mittwochAB = false;
    d.jahresbereich = false;
    d.modus = MitZZ;
    d.text3 = "500";
    // Without a year range the heading names the number of draws instead.
    EXPECT_EQ(HaeufigkeitDruckzeilen(d)[2], "  -- Häufigkeit (mit ZZ), nach 500 Ziehungen --");
}

TEST(Spielwoche, DefaultWeekLinesCountsAndOrder)
{
    DrawHistory h = Geschichte({
        {1999, 53, {1, 2, 3, 4, 5, 6}, 7, 0},
        {2000, 52, {1, 2, 3, 4, 5, 7}, 0, 0},
        {2001, 53, {2, 3, 4, 5, 6, 49}, 0, 0},
    });
    // Arrays are indexed from draw 1, so index 3 is the last draw; its week 53 is followed by week
    // 1, and week 52 by 53.
    EXPECT_EQ(VorgabeSpielwoche(h), 1);
    h.Spielwoche[3] = 52;
    EXPECT_EQ(VorgabeSpielwoche(h), 53);
    h.Spielwoche[3] = 53;

    auto a = SpielwocheAuswerten(h, 53, OhneZZ);
    ASSERT_EQ(a.liste1.size(), 2u);
    EXPECT_EQ(a.liste1[0], "1999/53  01 02 03 04 05 06");
    EXPECT_EQ(a.liste1[1], "2001/53  02 03 04 05 06 49");
    ASSERT_EQ(a.liste2.size(), 49u);
    // The second list runs from lowest to highest count, and within a tie the higher number comes
    // later.
    EXPECT_EQ(a.liste2[48], "  2 mal die  6");  // of the tied numbers the highest reads first from the end
    EXPECT_EQ(a.liste2[47], "  2 mal die  5");
    EXPECT_EQ(a.liste2[0], "  0 mal die  7");
    EXPECT_EQ(a.liste3[0], " Zahl  1 ->   1 mal");
    EXPECT_EQ(a.liste3[6], " Zahl  7 ->   0 mal");
    // The window offers only without and with; the other modes list and count as
    // without, also when the list's lines carry a Zusatzzahl column.
    for (ZusatzzahlModus m : {ZZNichtGewaehlt, NurZZ}) {
        const auto b = SpielwocheAuswerten(h, 53, m);
        EXPECT_EQ(b.liste1, a.liste1) << m;
        EXPECT_EQ(b.anzahl, a.anzahl) << m;
    }
    for (ZusatzzahlModus m : {ZZNichtGewaehlt, OhneZZ, MitZZ, NurZZ})
        EXPECT_EQ(SpielwochenzeilenZaehlen({"1999/53  01 02 03 04 05 06  07"}, m).anzahl[6], m == MitZZ ? 1 : 0) << m;

    a = SpielwocheAuswerten(h, 53, MitZZ);
    EXPECT_EQ(a.liste1[0], "1999/53  01 02 03 04 05 06  07");
    // With the Zusatzzahl, each line gains a column, and a draw without one shows "00".
    EXPECT_EQ(a.liste1[1], "2001/53  02 03 04 05 06 49  00");
    EXPECT_EQ(a.anzahl[6], 1);

    // A week with no draw gives an empty first list but still 49 count lines.
    a = SpielwocheAuswerten(h, 12, MitZZ);
    EXPECT_TRUE(a.liste1.empty());
    EXPECT_EQ(a.liste2.size(), 49u);
    EXPECT_EQ(a.liste3[48], " Zahl 49 ->   0 mal");
    EXPECT_EQ(SpielwochenInfo(h),
              "1. Es werden alle Ziehungen der ausgewählten Spielwoche angezeigt. (von 1999-2001)\n\r"
              "2. Es wird berechnet welche Gewinnzahlen in der ausgewählten (z.B. in der nächsten) \n\r"
              "    Spielwoche am häufigsten gezogen wurden.\n\r\n\r"
              "     (Unten vorgegebene Woche = letzte erfasste Spielwoche +1)");
}

TEST(JahreZaehlen, YearAndWeekLinesAndMaxima)
{
    // A Saturday history that starts in 1957: a 1955 line with 0 leads the list.
    const DrawHistory h = Geschichte({
        {1957, 1, {7, 2, 3, 4, 5, 6}, 0, 0},
        {1957, 2, {1, 2, 3, 4, 5, 6}, 7, 0},
        {1958, 1, {7, 2, 3, 4, 5, 6}, 0, 0},
        {1958, 53, {7, 2, 3, 4, 5, 6}, 0, 0},
    });
    // Only 1955 and years with draws get a line, so 1956 is absent; marks hold line indices of the
    // maximum.
    auto a = JahreZaehlen(h, 7, OhneZZ, Spielart::Samstag);
    ASSERT_EQ(a.jahreszeilen.size(), 3u);
    EXPECT_EQ(a.jahreszeilen[0], "  1955        0");
    EXPECT_EQ(a.jahreszeilen[1], "  1957        1");
    EXPECT_EQ(a.jahreszeilen[2], "  1958        2");
    ASSERT_EQ(a.wochenzeilen.size(), 53u);
    EXPECT_EQ(a.wochenzeilen[0], "    1         2");
    EXPECT_EQ(a.wochenzeilen[52], "   53         1");
    EXPECT_EQ(a.gesamt, 3);
    EXPECT_EQ(a.maxJahr, 2);
    EXPECT_EQ(a.jahrMarkiert, std::vector<int32_t>{2});
    EXPECT_EQ(a.maxWoche, 2);

    // Draw 2's Zusatzzahl 7 lifts 1957 to 2, tying with 1958.
    a = JahreZaehlen(h, 7, MitZZ, Spielart::Samstag);  // two years tie at 2
    EXPECT_EQ(a.jahrMarkiert, (std::vector<int32_t>{1, 2}));
    a = JahreZaehlen(h, 48, NurZZ, Spielart::Samstag);  // never drawn: every line marked
    EXPECT_EQ(a.maxJahr, 0);
    EXPECT_EQ(a.jahrMarkiert.size(), 3u);
    EXPECT_EQ(a.wocheMarkiert.size(), 53u);

    int32_t gesamt = 0;
    // Each year block lists its draws of the number, then a sum line between separators; the total
    // comes back through the last argument.
    const auto d = JahreDetail(h, 7, OhneZZ, Spielart::Samstag, gesamt);
    const std::vector<std::string> erwartet = {
        "----------------------------", "**1955 Summe=   0", "============================",
        "  1957   SW 01",
        "----------------------------", "**1957 Summe=   1", "============================",
        "  1958   SW 01", "  1958   SW 53",
        "----------------------------", "**1958 Summe=   2", "============================",
    };
    EXPECT_EQ(d, erwartet);
    EXPECT_EQ(gesamt, 3);
}

TEST(JahreZaehlen, ClipboardTexts)
{
    // The flag chooses per-year over per-game-week wording, and the Wednesday A series name keeps
    // a trailing blank.
    const std::string t = Haeufigkeitstabelle(true, 7, Spielart::MittwochA, OhneZZ, "2026/05", {"  1986        1", "  1987        0"}, "1");
    EXPECT_EQ(t,
              "*** WIE OFT WURDE DIE ZAHL 7 IM MITTWOCHSLOTTO  PRO JAHR GEZOGEN ? ***\r\n"
              "   (ohne Zusatzzahl,  Stand: 2026/05)\r\n\r\n"
              "  Jahr   Häufigkeit\r\n"
              "  1986        1\r\n  1987        0\r\n"
              "\r\n\r\n"
              "Ziehungen mit der ausgewählten Gewinnzahl: 1 (ohne Zusatzzahl) \r\n\r\n"
              "Hinweis: Falls die Spalten der Tabelle nicht ordentlich dargestellt werden, \r\n"
              "wählen sie für die Ansicht eine nichtproportionale Schriftart (z.B. Courier).");
    const std::string w = Haeufigkeitstabelle(false, 12, Spielart::MittwochB, NurZZ, "2000/48", {"    1         0"}, "0");
    EXPECT_EQ(w.substr(0, 72), "*** WIE OFT WURDE DIE ZAHL 12 IM MITTWOCHSLOTTO (B) PRO SPIELWOCHE GEZOG");
    EXPECT_NE(w.find("   (nur die Zusatzzahl,  Stand: 2000/48)\r\n\r\nSpielwoche   Häufigkeit\r\n"), std::string::npos);
    EXPECT_NE(w.find("Gewinnzahl: 0 (nur die Zusatzzahl)\r\n"), std::string::npos);
}

TEST(Haeufigkeit, ShippedSaturdayHistory)
{
    ProgrammUmgebung u;
    u.echteSamstagsdatei();
    ZiehungenLaden();
    ASSERT_EQ(LOTTO1.AnzahlZiehungen, 3693);
    const auto z = Haeufigkeit(LOTTO1, OhneZZ, 1955, 2026, 3693);
    int64_t summe = 0;
    for (auto c : z.anzahl) summe += c;
    // Every draw of the shipped file adds six numbers in range, so the counts sum to 6 times the
    // draw count.
    EXPECT_EQ(summe, 6 * 3693);
    EXPECT_EQ(z.ziehungen, 3693);
    EXPECT_EQ(Haeufigkeit(LOTTO1, NurZZ, 1955, 2026, 3693).anzahl, (std::array<int32_t, 49>{}));
    EXPECT_EQ(Haeufigkeit(LOTTO1, OhneZZ, 1955, 1955, 3693).ziehungen, 12);  // weeks 41..52
}
