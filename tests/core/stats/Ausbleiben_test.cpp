/*
 * Tests the statistics of when each number was last drawn and how long it stayed away, using small
 * histories built by Geschichte from TestZiehung records and, at the end, the shipped Saturday
 * file loaded into LOTTO1. LetztesAuftreten yields a 49-entry array of the last draw number
 * (1-based, 0 for never) within draws 1..reference. WochenSeitLetztemZug, ZuletztJahrWoche,
 * ZuletztWochen, ZuletztFarben and ZuletztDruckzeilen turn that array into weeks, labels, colours
 * and print lines. Abstaende, AbstandZellen and Ausbleibetabelle build the per-number gap table
 * and its clipboard text, while LaengsterAbstandSuchen and InFolge search gaps and runs across all
 * numbers.
 */
#include <gtest/gtest.h>

#include "TestHelfer.h"
#include "core/stats/Ausbleiben.h"
#include "core/kit/Format.h"
#include "Statistikfixture.h"

TEST(LetztesAuftreten, ScansFromTheFirstDrawUpToTheReference)
{
    // A short Saturday series: number 7 only in draw 2, number 9 in draws 1 and 4.
    std::vector<TestZiehung> d = {
        {1955, 41, {7, 9, 10, 11, 12, 13}, 0, 0},
        {1955, 42, {7, 20, 21, 22, 23, 24}, 0, 0},
        {1955, 43, {1, 2, 3, 4, 5, 6}, 8, 0},
        {1955, 44, {9, 20, 21, 22, 23, 25}, 0, 0},
    };
    // Replacing the 7 leaves number 7 only in draw 2, so the OhneZZ array reads l[6] = 2, l[7] = 1
    // for number 8 and l[8] = 4 for number 9.
    d[0].z[0] = 8;  // draw 1: 8 9 10 11 12 13
    const DrawHistory h = Geschichte(d);
    auto l = LetztesAuftreten(h, OhneZZ, 4);
    EXPECT_EQ(l[6], 2);
    EXPECT_EQ(l[8], 4);
    EXPECT_EQ(l[7], 1);
    EXPECT_EQ(l[48], 0);
    // Draw 3 carries Zusatzzahl 8, so both modes that count the Zusatzzahl move number 8 from draw
    // 1 to draw 3.
    EXPECT_EQ(LetztesAuftreten(h, MitZZ, 4)[7], 3);
    EXPECT_EQ(LetztesAuftreten(h, NurZZ, 4)[7], 3);
    EXPECT_EQ(LetztesAuftreten(h, NurZZ, 4)[0], 0);  // ZZ 0 counts for no number
    EXPECT_EQ(LetztesAuftreten(h, OhneZZ, 3)[8], 1);  // later draws are ignored
    EXPECT_EQ(LetztesAuftreten(h, OhneZZ, 99)[8], 4);
    // A reference of 0 scans no draw, so every entry stays 0 as for a number never drawn.
    EXPECT_EQ(LetztesAuftreten(h, OhneZZ, 0), (std::array<int32_t, 49>{}));
    // Weeks are N minus the last draw: with N = 4, number 9 gives 4 - 4 = 0, number 7 gives 4 - 2
    // = 2 and number 49 gives 4 - 0 = 4.
    auto w = WochenSeitLetztemZug(h, OhneZZ);
    EXPECT_EQ(w[8], 0);   // in the latest draw
    EXPECT_EQ(w[6], 2);
    EXPECT_EQ(w[48], 4);  // never drawn: N
}

TEST(LetztesAuftreten, ResultsListsAndMarks)
{
    const DrawHistory h = Geschichte({
        {2023, 44, {1, 2, 3, 4, 5, 6}, 0, 0},
        {2023, 45, {1, 2, 3, 4, 5, 7}, 0, 0},
    });
    // Numbers 1 to 5 and 7 end in draw 2, number 6 in draw 1, and the other 42 numbers are never
    // drawn.
    const auto l = LetztesAuftreten(h, OhneZZ, 2);
    const auto a = ZuletztJahrWoche(h, l);
    EXPECT_EQ(a.beschriftung[0], "2023/45");
    EXPECT_EQ(a.beschriftung[5], "2023/44");
    EXPECT_EQ(a.beschriftung[48], "0000/00");
    EXPECT_EQ(a.nachZahl[0], " 1   2023/45  Sa, 2");
    EXPECT_EQ(a.nachZahl[48], "49   0000/00  ");
    // The sorted list orders by label, so the 42 never-drawn numbers take places 0 to 41, with
    // number 8 first.
    EXPECT_EQ(a.sortiert[0], "0000/00      8");  // never drawn first
    // Number 6, the only number last drawn in the older draw, follows the 42 never-drawn numbers
    // at place 42, and the six numbers of draw 2 fill places 43 to 48.
    EXPECT_EQ(a.sortiert[42], "2023/44  Sa, 1    6");
    EXPECT_EQ(a.sortiert[48], "2023/45  Sa, 2    7");
    // Labels equal to the latest draw are yellow, older ones keep the window background, and
    // "0000/00" labels are red.
    const auto f = ZuletztFarben(l, a.beschriftung);
    for (int i : {0, 1, 2, 3, 4, 6}) EXPECT_EQ(f[static_cast<size_t>(i)], FarbeGelb) << i;
    EXPECT_EQ(f[5], FarbeFensterHintergrund);
    EXPECT_EQ(f[7], FarbeRot);
    EXPECT_EQ(f[48], FarbeRot);

    // Labels hold 2 minus the last draw: number 1 gives 0, number 6 gives 1 and never-drawn
    // numbers give 2; the sorted list puts the smallest first.
    const auto w = ZuletztWochen(h, l, 2);
    EXPECT_EQ(w.beschriftung[0], "0");
    EXPECT_EQ(w.beschriftung[5], "1");
    EXPECT_EQ(w.beschriftung[48], "2");
    EXPECT_EQ(w.nachZahl[5], " 6      1  Sa, 1");
    EXPECT_EQ(w.sortiert[0], "   0  Sa, 2    1");
    EXPECT_EQ(w.sortiert[48], "   2     49");

    // A reference of 0 scans nothing: every label red, weeks equal W.
    const auto leer = LetztesAuftreten(h, OhneZZ, 0);
    const auto b = ZuletztJahrWoche(h, leer);
    for (auto c : ZuletztFarben(leer, b.beschriftung)) EXPECT_EQ(c, FarbeRot);
}

TEST(LetztesAuftreten, PrintLines)
{
    std::vector<TestZiehung> d = Fueller(5123, 2000, 1);
    d.back().jahr = 2024;
    d.back().woche = 22;
    const DrawHistory h = Geschichte(d);
    const auto l = LetztesAuftreten(h, OhneZZ, 5123);
    auto z = ZuletztDruckzeilen(h, Spielart::Samstag, OhneZZ, 5123, ZuletztJahrWoche(h, l).beschriftung);
    ASSERT_EQ(z.size(), 53u);
    EXPECT_EQ(z[0], std::string(25, ' '));
    EXPECT_EQ(z[1], "*** Samstagslotto ***");
    EXPECT_EQ(z[2], "-Wann zuletzt gezogen ?, (ohne ZZ) Stand: 2024/22, 5123 Ziehungen -");
    EXPECT_EQ(z[3], std::string(26, ' '));
    EXPECT_EQ(z[4], "   Zahl 01 zuletzt gezogen in Spielwoche: 0000/00");
    EXPECT_EQ(z[44], "   Zahl 41 zuletzt gezogen in Spielwoche: 2024/22");
    // The label array decides the wording of the number lines, here weeks since the last draw
    // instead of a year/week.
    z = ZuletztDruckzeilen(h, Spielart::MittwochA, MitZZ, 5123, ZuletztWochen(h, l, 5123).beschriftung);
    EXPECT_EQ(z[1], "*** Mittwochslotto  ***");
    EXPECT_EQ(z[44], "   Zahl 41 zuletzt gezogen vor (Wochen): 0");
    EXPECT_EQ(z[4], "   Zahl 01 zuletzt gezogen vor (Wochen): 5123");
    // A reference outside 0..N prints no heading line.
    z = ZuletztDruckzeilen(h, Spielart::MittwochB, NurZZ, -4, {});
    EXPECT_EQ(z.size(), 52u);
    EXPECT_EQ(z[1], "*** Mittwochslotto (B) ***");
}

// The texts are trimmed and read with a decimal comma, halves round to the even neighbour (2,5 to
// 2, 3,5 to 4), and the accepted range is that of a signed 16-bit value, so 32768 fails while
// -32768 passes.
TEST(GerundeteZahlLesen, ReferenceTexts)
{
    struct Fall {
        const char* text;
        bool ok;
        int32_t wert;
    } faelle[] = {{"0753", true, 753}, {" 12 ", true, 12}, {"2,5", true, 2}, {"3,5", true, 4}, {"-7", true, -7},
                  {"abc", false, 0},   {"", false, 0},     {"32768", false, 0}, {"-32768", true, -32768}, {"1e3", false, 0}};
    for (const auto& f : faelle) {
        int32_t w = 0;
        EXPECT_EQ(GerundeteZahlLesen(f.text, w), f.ok) << f.text;
        if (f.ok) {
            EXPECT_EQ(w, f.wert) << f.text;
        }
    }
}

namespace {
// Number 7 is a winning number in draws 1, 3 and 6 and the Zusatzzahl of draw 2.
DrawHistory Abstandsgeschichte()
{
    return Geschichte({
        {1955, 41, {7, 8, 9, 10, 11, 12}, 0, 0},
        {1955, 42, {1, 2, 3, 4, 5, 6}, 7, 0},
        {1955, 43, {1, 2, 3, 4, 5, 7}, 0, 0},
        {1955, 44, {1, 2, 3, 4, 5, 6}, 0, 0},
        {1955, 45, {1, 2, 3, 4, 5, 6}, 0, 0},
        {1955, 46, {1, 2, 3, 7, 15, 16}, 0, 0},
    });
}
}  // namespace

TEST(Abstaende, RowsCellsAndClipboardLines)
{
    const DrawHistory h = Abstandsgeschichte();
    // One row per draw with the number: draw 1 shows 0, then 3 - 1 = 2 and 6 - 3 = 3 weeks.
    auto r = Abstaende(h, 7, OhneZZ);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].k, 1);
    EXPECT_EQ(r[0].wochen, 0);  // draw 1 shows 0
    EXPECT_EQ(r[1].wochen, 2);
    EXPECT_EQ(r[2].wochen, 3);
    // With the Zusatzzahl, draw 2 adds a fourth row.
    EXPECT_EQ(Abstaende(h, 7, MitZZ).size(), 4u);
    r = Abstaende(h, 15, OhneZZ);
    EXPECT_EQ(r[0].wochen, 6);  // a later first occurrence shows its own index
    r = Abstaende(h, 5, OhneZZ);
    EXPECT_EQ(r[1].wochen, 1);  // consecutive draws

    // The cells hold draw number, year, week, date, six numbers with the searched one padded by a
    // trailing blank, the Zusatzzahl cell and the weeks right-aligned in four places.
    auto c = AbstandZellen(h, {3, 1}, 7, OhneZZ);
    EXPECT_EQ(c[0], "3");
    EXPECT_EQ(c[1], "1955");
    EXPECT_EQ(c[2], "43");
    EXPECT_EQ(c[3], "Sa, 3");
    EXPECT_EQ(c[9], "07 ");  // the marked cell
    EXPECT_EQ(c[8], "05");
    // Without the Zusatzzahl mode the Zusatzzahl cell stays empty, while with it a Zusatzzahl of 0
    // prints as "-".
    EXPECT_EQ(c[10], "");
    EXPECT_EQ(c[11], "   1");
    EXPECT_EQ(AusbleibetabelleZeile(c), "   3  1955  43  Sa, 3  01  02  03  04  05  07         1  ");
    c = AbstandZellen(h, {3, 1}, 7, MitZZ);
    EXPECT_EQ(c[10], "-");
    EXPECT_EQ(AusbleibetabelleZeile(c).substr(47), " -     1  ");
    c = AbstandZellen(h, {2, 1}, 7, MitZZ);
    EXPECT_EQ(c[10], "07 ");
    // In the Zusatzzahl-only mode only the Zusatzzahl cell is marked; winning number 1 keeps its
    // plain text.
    c = AbstandZellen(h, {2, 1}, 7, NurZZ);
    EXPECT_EQ(c[10], "07 ");
    EXPECT_EQ(c[4], "01");
}

TEST(Abstaende, ClipboardText)
{
    const DrawHistory h = Abstandsgeschichte();
    AusbleibetabelleDaten d;
    d.fenstertitel = "Ausbleibestatistik, nach wieviel Wochen wurde eine Gewinnzahl wieder gezogen?";
    d.zahl = 7;
    d.serie = "MITTWOCHSLOTTO ";
    d.modus = "ohne Zusatzzahl";
    // Every row of the gap table for number 7 becomes one line of cells for the clipboard text.
    for (const auto& z : Abstaende(h, 7, OhneZZ)) d.zeilen.push_back(AbstandZellen(h, z, 7, OhneZZ));
    d.stand = "1955/46";
    d.datumLetzte = "Sa, 6";
    d.anzahl = "6";
    d.treffer = "3";
    // The window title is upper-cased between asterisks, and lines end in CRLF, the last one
    // without.
    EXPECT_EQ(Ausbleibetabelle(d),
              "\r\n*** AUSBLEIBESTATISTIK, NACH WIEVIEL WOCHEN WURDE EINE GEWINNZAHL WIEDER GEZOGEN? ***\r\n\r\n\r\n"
              "Statistik für die Gewinnzahl: 7  MITTWOCHSLOTTO  (ohne Zusatzzahl)\r\n\r\n"
              " ZNr. Jahr  SW  Datum           Z1  Z2  Z3  Z4  Z5  Z6  ZZ   Wochen\r\n"
              "   1  1955  41  Sa, 1  07  08  09  10  11  12         0  \r\n"
              "   3  1955  43  Sa, 3  01  02  03  04  05  07         2  \r\n"
              "   6  1955  46  Sa, 6  01  02  03  07  15  16         3  \r\n"
              "\r\n"
              "Erfassungsstand: 1955/46  Sa, 6\r\n"
              "Anzahl der ausgewerteten Ziehungen: 6\r\n"
              "Anzahl der Ziehungen mit der ausgewählten Gewinnzahl: 3  MITTWOCHSLOTTO  (ohne Zusatzzahl)\r\n\r\n"
              "Hinweis: Falls die Spalten der Tabelle nicht ordentlich dargestellt werden, \r\n"
              "wählen sie für die Ansicht eine nichtproportionale Schriftart (z.B. Courier).");
}

TEST(LaengsterAbstand, TieBreakFirstOccurrenceAndEarlyZusatzzahl)
{
    // 40 draws of 1..6; number 7 first in draw 30; Zusatzzahl 8 in draw 2 and in draw 38.
    std::vector<TestZiehung> d;
    // Week k % 52 + 1 gives draws 1..40 the weeks 2..41, so draw 30 reads 1955/31 in the line
    // below.
    for (int k = 1; k <= 40; ++k) d.push_back({1955, k % 52 + 1, {1, 2, 3, 4, 5, 6}, 0, 0});
    d[29].z = {1, 2, 3, 4, 5, 7};
    d[1].zz = 8;
    d[37].zz = 8;
    const DrawHistory h = Geschichte(d);
    std::vector<LaengsterAbstand> neu;
    std::vector<int32_t> zahlen;
    // The first callback sees each of the 49 numbers; the second sees each strictly longer gap,
    // which is why numbers 2 to 5, also at gap 1, bring no entry.
    auto r = LaengsterAbstandSuchen(
        h, Spielart::Samstag, OhneZZ, [&](int32_t i) { zahlen.push_back(i); return true; },
        [&](const LaengsterAbstand& x) { neu.push_back(x); });
    // Numbers 8 to 49 never appear, yet the result stays number 7, so a number never drawn yields
    // no gap here.
    EXPECT_EQ(zahlen.size(), 49u);
    EXPECT_EQ(r.zahl, 7);
    EXPECT_EQ(r.k, 30);
    EXPECT_EQ(r.wochen, 30);  // the first occurrence counts from the start
    ASSERT_EQ(neu.size(), 3u);
    EXPECT_EQ(neu[0].zahl, 1);
    EXPECT_EQ(neu[0].wochen, 1);  // draw 1 as a first occurrence: 1
    // Number 6 is missing only from draw 30, giving the gap 31 - 29 = 2.
    EXPECT_EQ(neu[1].zahl, 6);
    EXPECT_EQ(neu[1].wochen, 2);
    EXPECT_EQ(LaengsterAbstandZeile(h, r, OhneZZ), "Die Gewinnzahl 07 wurde mit Zieh.Nr.   30 1955/31, nach   30 Wochen wieder gezogen\n");
    EXPECT_EQ(LaengsterAbstandSchluss(MitZZ), " *** Längster Ausbleibezeitraum überhaupt (mit Zusatzzahl) ***");

    // Saturday: the Zusatzzahl of draw 2 does not count; Wednesday: it does.
    r = LaengsterAbstandSuchen(h, Spielart::Samstag, NurZZ);
    EXPECT_EQ(r.zahl, 8);
    EXPECT_EQ(r.k, 38);
    EXPECT_EQ(r.wochen, 38);
    r = LaengsterAbstandSuchen(h, Spielart::MittwochA, NurZZ);
    // On Wednesday draw 2 counts as well, so the gap shrinks to 38 - 2 = 36.
    EXPECT_EQ(r.wochen, 36);
    EXPECT_EQ(LaengsterAbstandZeile(h, r, NurZZ).substr(0, 18), "Die Zusatzzahl 08 ");

    // Only Zusatzzahlen count in that mode, and on Saturdays from draw 37 on: 8 drawn as a
    // winning number in draw 10 is no Zusatzzahl, its Zusatzzahl in draw 37 is the first one.
    d[1].zz = 0;
    d[9].z = {1, 2, 3, 4, 5, 8};
    d[36].zz = 8;
    d[37].zz = 0;
    d[39].zz = 8;
    const DrawHistory nurZZ = Geschichte(d);
    // The Zusatzzahl in draw 40 gives only 40 - 37 = 3, so the first occurrence at 37 stays the
    // longest gap.
    r = LaengsterAbstandSuchen(nurZZ, Spielart::Samstag, NurZZ);
    EXPECT_EQ(r.zahl, 8);
    EXPECT_EQ(r.k, 37);
    EXPECT_EQ(r.wochen, 37);

    // Two numbers with the same longest gap: the smaller one wins; stopping early.
    r = LaengsterAbstandSuchen(h, Spielart::Samstag, OhneZZ, [](int32_t i) { return i <= 3; });
    EXPECT_EQ(r.zahl, 1);
}

TEST(InFolge, RunsBlocksAndClosingLines)
{
    std::vector<TestZiehung> d = Fueller(14, 1990, 1);
    for (int k : {10, 11, 13}) d[static_cast<size_t>(k - 1)].z = {3, 9, 10, 11, 12, 13};
    d[13].z = {1, 2, 4, 5, 6, 9};  // number 9 in draws 13, 14: a run reaching the last draw
    d[11].zz = 9;                  // with ZZ draw 12 joins 9's runs
    d[10].sz = 4;
    const DrawHistory h = Geschichte(d);
    // With a minimum run length of 2, each number gets a heading line, a count line and one line
    // per draw of each run.
    auto z = InFolge(h, Spielart::MittwochB, OhneZZ, 2);
    // Numbers 3, 10..13: one block for draws 10,11; number 9: blocks 10-11 and 13-14.
    const std::string kopf9 = "---------------------------- Gewinnzahlzahl 9 --------------------------------  ";
    ASSERT_GE(z.size(), 3u);
    EXPECT_EQ(z[0], "---------------------------- Gewinnzahlzahl 3 --------------------------------  ");
    EXPECT_EQ(z[1], std::string(18, ' ') + "2 mal in Folge gezogen (ohne die ZZ) ");
    EXPECT_EQ(z[2], " 1990/10  03 09 10 11 12 13   00   -      Sa, 10   Nr.    10");
    EXPECT_EQ(z[2].size(), 60u);
    EXPECT_EQ(z[4], kopf9);
    EXPECT_EQ(z[8], kopf9);
    EXPECT_EQ(z[11], " 1990/14  01 02 04 05 06 09   00   -      Sa, 14   Nr.    14");
    EXPECT_EQ(z.back(), std::string(83, '-') + "  ");
    // Numbers 40..45 of the filler run through draws 1..9 and 12: their blocks come last.
    EXPECT_EQ(z.size(), 1u + 4 + 8 + 4 * 4 + 6 * (2 + 9));
    // The window offers only without and with; the other modes search as without.
    for (ZusatzzahlModus m : {ZZNichtGewaehlt, NurZZ}) EXPECT_EQ(InFolge(h, Spielart::MittwochB, m, 2), z) << m;

    // The Zusatzzahl of draw 12 joins 9's runs 10-11 and 13-14 into one run of five draws.
    z = InFolge(h, Spielart::MittwochB, MitZZ, 3);
    bool gefunden = false;
    for (size_t i = 0; i < z.size(); ++i)
        if (z[i] == kopf9) {
            gefunden = true;
            EXPECT_EQ(z[i + 1], std::string(18, ' ') + "5 mal in Folge gezogen (mit ZZ) ");
        }
    EXPECT_TRUE(gefunden);

    // When no number reaches the minimum, a single placeholder line is returned.
    EXPECT_EQ(InFolge(h, Spielart::Samstag, OhneZZ, 100),
              std::vector<std::string>{"---------------------- noch nicht aufgetreten -------------------------------------  "});
    // The Superzahl column from the limit on.
    DrawHistory m = Geschichte(Fueller(500));
    // Column 35 of a line holds the Superzahl: for Wednesday A from index 497 on, otherwise "-".
    m.SZ[497] = 0;
    EXPECT_EQ(Folgezeile(m, 497, Spielart::MittwochA).substr(35, 1), "0");
    EXPECT_EQ(Folgezeile(m, 496, Spielart::MittwochA).substr(35, 1), "-");
    EXPECT_EQ(Folgezeile(m, 497, Spielart::Samstag).substr(35, 1), "-");
}

TEST(Ausbleiben, ShippedSaturdayHistory)
{
    ProgrammUmgebung u;
    u.echteSamstagsdatei();
    ZiehungenLaden();
    const auto& h = LOTTO1;
    // The shipped history's last draw is number 3693, so its six numbers must report 3693.
    const auto l = LetztesAuftreten(h, OhneZZ, h.AnzahlZiehungen);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(l[static_cast<size_t>(h.Zahl(3693, i) - 1)], 3693);
    const auto w = WochenSeitLetztemZug(h, OhneZZ);
    for (size_t i = 0; i < 49; ++i) EXPECT_EQ(w[i], 3693 - l[i]);
    // The longest gap found by the search is the largest gap of the per-number tables.
    const auto r = LaengsterAbstandSuchen(h, Spielart::Samstag, OhneZZ);
    int32_t groesster = 0;
    for (int n = 1; n <= 49; ++n)
        for (const auto& z : Abstaende(h, n, OhneZZ)) groesster = std::max(groesster, z.k == 1 ? 1 : z.wochen);
    EXPECT_EQ(r.wochen, groesster);
    EXPECT_GT(r.wochen, 20);
}
