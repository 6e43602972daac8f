// Decade, last-digit and row/column classifications, their fixed tables and lines,
// and the table view's sort lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "MusterFixture.h"
#include "TestHelfer.h"
#include "stats/patterns/Dekade.h"
#include "stats/patterns/Endziffer.h"
#include "stats/patterns/Tabelle49.h"
#include "stats/patterns/Verteilung.h"

namespace {
// The number written in a possible-cases text ("2.887.500" -> 2887500).
int64_t Faelle(const std::string& text)
{
    // Faelle keeps every digit among the first 29 characters and skips the thousands dots, so
    // "2.887.500" builds up 2, 28, 288 and so on to 2887500. PossibleCasesTexts checks that the
    // count's last digit sits at index 28, so the cut drops the percentage that follows.
    int64_t v = 0;
    for (char c : text.substr(0, 29))
        if (c >= '0' && c <= '9') v = v * 10 + (c - '0');
    return v;
}
}  // namespace

// Every 6-of-49 combination, classified by decades, last digits, rows and columns.
TEST(Klassen, AllCombinationsMatchTheFixedTables)
{
    // The six nested loops visit all 13,983,816 combinations, so this check runs only when
    // LangsameTests() allows it.
    if (!LangsameTests()) GTEST_SKIP() << "exhaustive check";
    // One counter for each decade mask from 0 to 31, as returned by Dekadenkonstellation.
    std::array<int64_t, 32> dekaden{};
    // One counter for each of the ten entries of Endzifferkonstellationen.
    std::array<int64_t, 10> endziffern{};
    // One counter for each of the eleven distributions, kept separately for rows and for columns.
    std::array<int64_t, 11> zeilen{}, spalten{};
    int64_t andere = 0, alle = 0;
    int32_t z[6];
    // Each index runs strictly above the one before, with limits 44 to 49, so each unordered set
    // is visited exactly once. z[0] stops at 44 because five larger numbers must still follow it.
    for (z[0] = 1; z[0] <= 44; ++z[0])
        for (z[1] = z[0] + 1; z[1] <= 45; ++z[1])
            for (z[2] = z[1] + 1; z[2] <= 46; ++z[2])
                for (z[3] = z[2] + 1; z[3] <= 47; ++z[3])
                    for (z[4] = z[3] + 1; z[4] <= 48; ++z[4])
                        for (z[5] = z[4] + 1; z[5] <= 49; ++z[5]) {
                            ++alle;
                            // Per-combination tallies: c counts numbers per decade and a counts
                            // numbers per last digit. The {} initialiser zeroes both for every
                            // combination.
                            Dekadenzahlen c{};
                            Endzifferzahlen a{};
                            for (int k = 0; k < 6; ++k) {
                                // Dekade and Endziffer results serve directly as array positions.
                                // For 1..49 they are 0..4 and 0..9.
                                ++c[static_cast<size_t>(Dekade(z[k]))];
                                ++a[static_cast<size_t>(Endziffer(z[k]))];
                            }
                            ++dekaden[static_cast<size_t>(Dekadenkonstellation(c))];
                            // Konstellationszahl folds the ten last-digit counts into one value,
                            // which is compared with each table entry's zahl.
                            const int32_t kz = Konstellationszahl(a);
                            bool gefunden = false;
                            // The scan does not stop at the first match, so every matching entry
                            // is counted. andere records combinations that no entry covers.
                            for (size_t k = 0; k < 10; ++k)
                                if (Endzifferkonstellationen[k].zahl == kz) {
                                    ++endziffern[k];
                                    gefunden = true;
                                }
                            if (!gefunden) ++andere;
                            // Verteilungszahl reads the six numbers through the pointer; false
                            // classifies by rows of the 7x7 field and true by columns.
                            const int32_t vz = Verteilungszahl(z, false), vs = Verteilungszahl(z, true);
                            for (size_t k = 0; k < 11; ++k) {
                                if (Verteilungen[k].zahl == vz) ++zeilen[k];
                                if (Verteilungen[k].zahl == vs) ++spalten[k];
                            }
                        }
    // 13983816 is C(49,6). ASSERT stops the test here, because every count below depends on a
    // complete enumeration.
    ASSERT_EQ(alle, 13983816);
    EXPECT_EQ(andere, 0);
    // Last digits: the possible cases of the overview; options 8 and 9 share a text.
    for (size_t k = 0; k < 10; ++k)
        EXPECT_EQ(endziffern[k], Faelle(Endzifferkonstellationen[k].moeglicheFaelle)) << k;
    // Rows and columns give the same counts, all eleven distributions occur.
    const std::array<int64_t, 11> erwartet = {49,      6174,    30870,   180075,  25725, 1080450,
                                              1680700, 324135, 4537890, 5294205, 823543};
    // Rows and columns share one expected array, since transposing the field maps each row
    // distribution onto the same column distribution. Entry 0 (six in one line) is 7 lines x
    // C(7,6) = 49. Entry 10 (six different lines) is C(7,6) x 7^6 = 823543.
    EXPECT_EQ(zeilen, erwartet);
    EXPECT_EQ(spalten, erwartet);
    // Decades: mask 0 never occurs, every other of the 31 does.
    EXPECT_EQ(dekaden[0], 0);
    // A nonzero mask means at least one decade is hit, which every combination does.
    for (size_t m = 1; m < 32; ++m) EXPECT_GT(dekaden[m], 0) << m;
    // The mask puts decade 0 in bit 16 and decade 4 in bit 1, so mask 16 means all six numbers lie
    // in decade 0.
    EXPECT_EQ(dekaden[16], 84);  // six of the nine numbers 1-9
    EXPECT_EQ(dekaden[8], 210);  // six of the ten numbers 10-19
}

TEST(Klassen, PossibleCasesTexts)
{
    // The ten option counts taken from the texts must add up to all combinations.
    int64_t summe = 0;
    for (const auto& e : Endzifferkonstellationen) {
        const std::string t = e.moeglicheFaelle;
        // Every text has a fixed width of 38: the count ends at index 28, the decimal comma is at
        // 33 and '%' is at 37. Faelle relies on this layout.
        ASSERT_EQ(t.size(), 38u);
        EXPECT_TRUE(t[28] >= '0' && t[28] <= '9');  // last digit in column 29
        EXPECT_EQ(t[37], '%');
        EXPECT_EQ(t[33], ',');
        summe += Faelle(t);
    }
    EXPECT_EQ(summe, 13983816);
    // Options 8 and 9 share a text, so the exhaustive test expects equal counts for both.
    EXPECT_STREQ(Endzifferkonstellationen[8].moeglicheFaelle, Endzifferkonstellationen[9].moeglicheFaelle);
    // Six different last digits: 126 x 4 x 5^5 + 84 x 5^6.
    EXPECT_EQ(Faelle(Endzifferkonstellationen[0].moeglicheFaelle), 126 * 4 * 3125 + 84 * 15625);
}

TEST(Dekaden, LinesFiltersAndOverview)
{
    // Historie numbers the draws 1..n in the order given; year and week appear only in the printed
    // label.
    DrawHistory h = Historie({
        {2001, 1, {9, 10, 40, 41, 42, 49}},      // 1, 1, 0, 0, 4 -> mask 16+8+1
        {2001, 2, {1, 2, 3, 10, 11, 12}},        // 3, 3 -> listed in two lists with n = 3
        {2001, 3, {1, 2, 3, 4, 5, 6}},           // all in 1-9
        {2001, 4, {5, 15, 25, 35, 45, 46}},      // all five decades
    });
    EXPECT_EQ(Dekade(9), 0);
    EXPECT_EQ(Dekade(10), 1);
    EXPECT_EQ(Dekade(40), 4);
    EXPECT_EQ(Dekade(49), 4);
    // 0 lies outside the field and gives -1.
    EXPECT_EQ(Dekade(0), -1);

    const std::string z = Dekadenzeile(h, 1);
    // Each decade column shows its count, or '-' for zero, in a line of fixed width 60.
    EXPECT_EQ(z, "2001/01   09 10 40 41 42 49  |  1  |  1  |  -  |  -  |  4  |");
    EXPECT_EQ(z.size(), 60u);

    // With n = 3, draw 2 (three numbers in 1-9 and three in 10-19) appears in both list 0 and list
    // 1.
    auto listen = DekadenAnzahlFilter(h, 3);
    EXPECT_EQ(listen[0], (std::vector<int32_t>{2}));
    EXPECT_EQ(listen[1], (std::vector<int32_t>{2}));
    // Draw 1 holds four numbers in 40-49.
    listen = DekadenAnzahlFilter(h, 4);
    EXPECT_EQ(listen[4], (std::vector<int32_t>{1}));
    listen = DekadenAnzahlFilter(h, 6);
    EXPECT_EQ(listen[0], (std::vector<int32_t>{3}));
    EXPECT_TRUE(listen[4].empty());

    // The mask must match exactly: draw 1 hits decades 0, 1 and 4, giving 16+8+1. Draw 4 hits all
    // five, giving 31. No draw has mask 0.
    EXPECT_EQ(DekadenMusterFilter(h, 16 + 8 + 1), (std::vector<int32_t>{1}));
    EXPECT_EQ(DekadenMusterFilter(h, 31), (std::vector<int32_t>{4}));
    EXPECT_TRUE(DekadenMusterFilter(h, 0).empty());
    // The "no hit" text has two lines for Samstag and one for MittwochB.
    EXPECT_EQ(DekadenKeinTreffer(Spielart::Samstag).size(), 2u);
    EXPECT_EQ(DekadenKeinTreffer(Spielart::Samstag)[0],
              " Die Konstellationan alle \"6 Gewinnzahlen in nur einer Dekade\"");
    EXPECT_EQ(DekadenKeinTreffer(Spielart::MittwochB),
              std::vector<std::string>{" Die Konstellationan ist noch nicht aufgetreten."});

    // The fixed overview: 63 lines, every mask 1..31 exactly once, in the sections' order.
    const auto v = KonstellationsuebersichtVorlage();
    // Each mask line of the template ends in ":mask", which the loop reads back with atoi.
    ASSERT_EQ(v.size(), 63u);
    std::vector<int> masken;
    for (const auto& l : v)
        if (l.find(':') != std::string::npos) masken.push_back(std::atoi(l.c_str() + l.find(':') + 1));
    // Sections follow the number of decades hit (one to five bits), with masks descending inside
    // each section.
    EXPECT_EQ(masken, (std::vector<int>{16, 8, 4, 2, 1, 24, 20, 18, 17, 12, 10, 9, 6, 5, 3, 28, 26, 25, 22, 21, 19, 14,
                                        13, 11, 7, 30, 29, 27, 23, 15, 31}));
    EXPECT_EQ(v[3], " Alle 6 Gewinnzahlen in nur einer Dekade");
    EXPECT_EQ(v[6], "|-------|-------|-------|-------|-------|---------|");
    EXPECT_EQ(v[7], "|   x   |   -   |   -   |   -   |   -   |  :16");
    EXPECT_EQ(v[13], "");
    EXPECT_EQ(v[17], "--------|-------|-------|-------|-------|---------|");
    EXPECT_EQ(v[33], "|-------|-------|-------|-------|-------|---------|\"");
    EXPECT_EQ(v[44], "--------|-------|-------|-------|-------|---------|");
    EXPECT_EQ(v.back(), "|-------|-------|-------|-------|-------|---------|");

    // Filling in the template adds one total line and replaces ":16" with the right-aligned count.
    // Draw 3 is the only draw in mask 16.
    const auto u = Konstellationsuebersicht(h);
    ASSERT_EQ(u.size(), 64u);
    EXPECT_EQ(u[7], "|   x   |   -   |   -   |   -   |   -   |       1 |");
    EXPECT_EQ(u.back(), "                        Ziehungen gesamt:       4");
    // The total line is two characters shorter than a row ending in " |", so the digits of both
    // end in the same column.
    EXPECT_EQ(u.back().size(), u[7].size() - 2);  // last digits in one column
    // An empty history: zeros everywhere.
    EXPECT_EQ(Konstellationsuebersicht(DrawHistory()).back(), "                        Ziehungen gesamt:       0");
}

TEST(Endziffern, LinesAndOverviewRows)
{
    DrawHistory h = Historie({
        {2002, 1, {3, 13, 17, 23, 25, 33}},   // 4, 1, 1
        {2002, 2, {10, 20, 30, 40, 41, 42}},  // 4, 1, 1
        {2002, 3, {3, 13, 23, 33, 43, 44}},   // 5, 1
        {2002, 4, {1, 2, 3, 4, 5, 6}},        // six different
    });
    EXPECT_EQ(Endziffer(49), 9);
    EXPECT_EQ(Endziffer(40), 0);
    // The last character of the decimal text, also of a damaged record's negative number.
    EXPECT_EQ(Endziffer(-7), 7);
    EXPECT_EQ(Endziffer(INT32_MIN), 8);
    // Draws 1 and 2 (4, 1, 1) match option 4, draw 3 (5, 1) matches option 6, draw 4 matches
    // option 0, and no draw matches option 9.
    EXPECT_EQ(EndzifferFilter(h, 4), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(EndzifferFilter(h, 6), (std::vector<int32_t>{3}));
    EXPECT_EQ(EndzifferFilter(h, 0), (std::vector<int32_t>{4}));
    EXPECT_TRUE(EndzifferFilter(h, 9).empty());

    const std::string z = Endzifferzeile(h, 1);
    // For draw 1, digit 3 occurs four times and digits 5 and 7 once each. The second box group
    // shows that two digits occur once and one digit occurs four times. The date uses 1 + 1 % 28 =
    // 2.
    EXPECT_EQ(z, "2002/01   03 13 17 23 25 33   Sa, 02.01.2002    |-|-|-|4|-|1|-|1|-|-|    |2|-|-|1|-|");
    EXPECT_EQ(z.size(), 84u);
    EXPECT_EQ(EndzifferKopfzeile().size(), 84u);
    // Every '|' of the header must stand above a '|' of the line, which keeps the columns aligned.
    for (size_t p = 0; p < z.size(); ++p) {
        if (EndzifferKopfzeile()[p] == '|') {
            EXPECT_EQ(z[p], '|') << p;
        }
    }

    // The singular is padded with a space so the parenthesis stays in place. Shares have three
    // decimals, and 0 of 0 gives 0,000%.
    EXPECT_EQ(EndzifferZaehlzeile(2, 4), " 2 Ziehungen (50,000%) von 4");
    EXPECT_EQ(EndzifferZaehlzeile(1, 4), " 1 Ziehung  (25,000%) von 4");
    EXPECT_EQ(EndzifferZaehlzeile(0, 0), " 0 Ziehungen (0,000%) von 0");

    // Rows of the overview keep their columns for 0, 1 and many draws.
    const std::string r1 = EndzifferUebersichtszeile(6, 1, 4);
    EXPECT_EQ(r1, " 1 x 5 gleiche und 1 x 1 Ziffer:" + std::string(13, ' ') + "1 Ziehung    25,000%" +
                      "                          396   0,003%");
    // The row keeps a width of 103 whatever the number of digits in the count.
    for (int32_t n : {0, 1, 2, 3693}) EXPECT_EQ(EndzifferUebersichtszeile(6, n, 3693).size(), 103u) << n;
    EXPECT_EQ(EndzifferUebersichtszeile(9, 0, 0).substr(40, 25), "     0 Ziehungen   0,000%");

    const auto u = EndzifferUebersicht(h);
    ASSERT_EQ(u.size(), 16u);
    EXPECT_EQ(u[0], std::string(122, '-'));
    EXPECT_EQ(u[7], EndzifferUebersichtszeile(4, 2, 4));
    EXPECT_EQ(u[14], std::string(41, ' ') + "    4 Ziehungen 100,000%                   13.983.816 100,000%          ");
    // The total sits under the counts, "13.983.816" under the possible cases.
    EXPECT_EQ(u[14].find("13.983.816") + 9, 65u + 28u);
    EXPECT_EQ(u[14][64], '%');
    EXPECT_EQ(u[7][64], '%');
}

TEST(Verteilungen, ExamplesLinesAndOverview)
{
    // {1..6} lies in row 1 (option 0) and in six different columns (option 10). {1, 8, .., 36} is
    // the reverse.
    struct Fall {
        std::array<int32_t, 6> z;
        int zeile, spalte;  // option indexes
    } faelle[] = {
        {{1, 2, 3, 4, 5, 6}, 0, 10},       {{1, 8, 15, 22, 29, 36}, 10, 0}, {{43, 44, 45, 46, 47, 48}, 0, 10},
        {{1, 2, 3, 4, 10, 11}, 2, 8},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Verteilungszahl(f.z.data(), false), Verteilungen[static_cast<size_t>(f.zeile)].zahl);
        EXPECT_EQ(Verteilungszahl(f.z.data(), true), Verteilungen[static_cast<size_t>(f.spalte)].zahl);
    }
    // Row and column shares have two decimals: 27 / 4567 gives 0,59%.
    EXPECT_EQ(VerteilungZaehlzeile(27, 4567), " 27 Ziehungen (0,59%) von 4567");
    EXPECT_EQ(VerteilungZaehlzeile(1, 4567), " 1 Ziehung  (0,02%) von 4567");
    EXPECT_EQ(VerteilungZaehlzeile(0, 0), " 0 Ziehungen (0,00%) von 0");
    // {1, 2, 3, 4, 10, 11} puts four numbers in row 1 and two in row 2, which is option 2.
    EXPECT_EQ(Verteilungszeile(2, false, 27, 4567), " 1 x 4 Zahlen, 1 x 2 Zahlen:    27 Ziehungen   0,59%");
    EXPECT_EQ(Verteilungszeile(0, true, 3, 4567), " 6 Zahlen in einer Spalte:       3 Ziehungen   0,07%");
    EXPECT_EQ(Verteilungszeile(0, true, 1, 4567).size(), 51u);

    DrawHistory h = Historie({{2003, 1, {1, 2, 3, 4, 5, 6}}, {2003, 2, {1, 2, 3, 4, 10, 11}}});
    // Arguments are the history, the option index and whether to use columns.
    EXPECT_EQ(VerteilungFilter(h, 0, false), (std::vector<int32_t>{1}));
    EXPECT_EQ(VerteilungFilter(h, 8, true), (std::vector<int32_t>{2}));
    const auto u = Verteilungsuebersicht(h);
    // The row section starts with its title at index 1 and option lines from 3. The column section
    // has its title at 15 and option 0 at 17.
    ASSERT_EQ(u.size(), 28u);
    EXPECT_EQ(u[1], " Verteilung der Gewinnzahlen auf die Tippfeld-Zeilen");
    EXPECT_EQ(u[3], Verteilungszeile(0, false, 1, 2));
    EXPECT_EQ(u[15], " Verteilung der Gewinnzahlen auf die Tippfeld-Spalten");
    EXPECT_EQ(u[17].substr(0, 26), " 6 Zahlen in einer Spalte:");
    // A Spielart value outside the ones used elsewhere in this file still gets a title.
    EXPECT_EQ(VerteilungTitel(static_cast<Spielart>(9)), "Zeilen / Spalten Filter 2");
}

TEST(Tabelle49, SortLinesMergeByDate)
{
    // LOTTO1 is global, so Spielart must be set before ZiehungenLaden reads the Saturday file.
    ProgrammUmgebung u;
    u.echteSamstagsdatei();
    LOTTO1.Spielart = Spielart::SamstagBeimStart;
    ZiehungenLaden();
    std::vector<std::string> zeilen;
    // One sort line per loaded draw.
    Sortierzeilen49(LOTTO1, true, zeilen);
    ASSERT_EQ(zeilen.size(), 3693u);
    // The line starts with an ISO date and weekday, so comparing plain strings orders lines by
    // date. A missing Superzahl shows as "-".
    EXPECT_EQ(zeilen[0], "1955-10-09 So|1955|41|03|12|13|16|23|41|00|-  |So, 09.10.1955");
    // The first draw with a Superzahl carries its digit.
    const std::string z1887 = Sortierzeile49(LOTTO1, 1887, true);
    // Draw 1887 shows its Superzahl digit, while draw 1886 shows "-".
    EXPECT_NE(z1887.find("|" + std::to_string(LOTTO1.SZ[1887]) + "  |"), std::string::npos);
    EXPECT_NE(Sortierzeile49(LOTTO1, 1886, true).find("|-  |"), std::string::npos);
    // The weekday/date text is reordered into the sort key, and text that is not a date gives "".
    EXPECT_EQ(Datumsschluessel("Di, 26.12.1961"), "1961-12-26 Di");
    EXPECT_EQ(Datumsschluessel("kein Datum"), "");

    // Zeile49Lesen parses a sort line back: numbers become a bitmask with bit n set for number n.
    const Zeile49 r = Zeile49Lesen("2026-07-18 Sa|2026|29|05|17|33|35|39|47|00|0  |Sa, 18.07.2026");
    EXPECT_EQ(r.datum, "Sa, 18.07.2026");
    EXPECT_EQ(r.superzahl, 0);
    EXPECT_EQ(r.zahlen, (uint64_t{1} << 5) | (uint64_t{1} << 17) | (uint64_t{1} << 33) | (uint64_t{1} << 35) |
                            (uint64_t{1} << 39) | (uint64_t{1} << 47));
    // The "-" of a missing Superzahl reads back as -1.
    EXPECT_EQ(Zeile49Lesen(zeilen[0]).superzahl, -1);

    // With false, a table of 100 lines and 40 rows shows the last 40 (start 60). Fewer than 40
    // lines start at 0, and true always starts at 0.
    EXPECT_EQ(Tabelle49Start(100, false, 40), 60);
    EXPECT_EQ(Tabelle49Start(30, false, 40), 0);
    EXPECT_EQ(Tabelle49Start(100, true, 40), 0);
}
