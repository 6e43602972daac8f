// Repetitions in the following draws of the merged order, the per-year rows, the
// Superzahl counts per row and the numbers drawn together.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <random>

#include "TestHelfer.h"
#include "combined/DreiSerien.h"
#include "combined/frequency/Folgeziehung.h"
#include "combined/frequency/ZusammenBank.h"
#include "combined/frequency/ZusammenJahr.h"
#include "core/Cp1252.h"
#include "core/Spielartenwahl.h"
#include "TestZiehungen.h"

namespace {
// A history whose DatumZusammen holds the given date texts.
DrawHistory Historie(const std::vector<TestZiehung>& z, const std::vector<std::string>& daten)
{
    // TestHistorie passes a 1-based index, so daten[i - 1] is that draw's date, and daten needs at
    // least as many entries as z. DatumZusammen gets the same texts as Datum, so the merged-order
    // code reads these dates.
    DrawHistory h = TestHistorie(z, [&](int32_t i, const TestZiehung&) { return daten[static_cast<size_t>(i - 1)]; });
    h.DatumZusammen = h.Datum;
    return h;
}

// Saturday and Wednesday alternating: the pairs share 3, 6 and 1 numbers; the fifth
// draw brings 10 and 11 back after a gap.
std::vector<std::string> Fuenf(size_t n = 5)
{
    // The fourth and fifth draws share no number, so in Fuenf(4) every neighbouring pair shares at
    // least one number.
    const DrawHistory h = Historie({{2020, 1, {1, 2, 3, 4, 5, 6}},
                                    {2020, 1, {1, 2, 3, 10, 11, 12}},
                                    {2020, 2, {1, 2, 3, 10, 11, 12}},
                                    {2020, 2, {1, 20, 21, 22, 23, 24}},
                                    {2020, 3, {10, 11, 30, 31, 32, 33}}},
                                   {"Sa, 04.01.2020", "Mi, 08.01.2020", "Sa, 11.01.2020", "Mi, 15.01.2020", "Sa, 18.01.2020"});
    // Sortierliste turns the history into merged-order lines shaped like Z1 to Z5. resize(n) with
    // n up to 5 keeps only the first n draws.
    std::vector<std::string> z = Sortierliste(h);
    z.resize(n);
    return z;
}

// Z1 to Z5 are the merged lines of the five draws in Fuenf, in order. The detail reports copy
// these lines verbatim, so they must match Sortierliste's layout character for character.
const std::string Z1 = " 2020/01  01 02 03 04 05 06  Sa, 04.01.2020";
const std::string Z2 = " 2020/01  01 02 03 10 11 12  Mi, 08.01.2020";
const std::string Z3 = " 2020/02  01 02 03 10 11 12  Sa, 11.01.2020";
const std::string Z4 = " 2020/02  01 20 21 22 23 24  Mi, 15.01.2020";
const std::string Z5 = " 2020/03  10 11 30 31 32 33  Sa, 18.01.2020";
std::string S(char c, size_t n) { return std::string(n, c); }
}  // namespace

TEST(Folgeziehung, OverviewInBothModesAndThePairList)
{
    const std::vector<std::string> z = Fuenf(4);
    std::vector<std::string> u, d;
    // With a count of 0 no detail list is written, so d stays empty. In exact mode each of the
    // three neighbouring pairs lands in one row: draws 1 and 2 share 3 numbers, 2 and 3 share 6,
    // and 3 and 4 share 1.
    berechnung_folge(z, 0, true, u, d);
    EXPECT_TRUE(d.empty());
    EXPECT_EQ(u, (std::vector<std::string>{S('-', 80), " Übersicht - Wiederholung von:", S('-', 80),
                                           "    6 Zahlen in der Folgeziehung:    1 mal",
                                           "    5 Zahlen in der Folgeziehung:    0 mal",
                                           "    4 Zahlen in der Folgeziehung:    0 mal",
                                           "    3 Zahlen in der Folgeziehung:    1 mal",
                                           "    2 Zahlen in der Folgeziehung:    0 mal",
                                           "    1 Zahl   in der Folgeziehung:    1 mal"}));
    // In the "or more" mode each row adds up the pairs at or above it. For example, 3 or more = 2
    // (the pairs sharing 3 and 6), and 1 or more = 3. The first three lines of u are the heading,
    // so they are skipped.
    berechnung_folge(z, 3, false, u, d);
    EXPECT_EQ(std::vector<std::string>(u.begin() + 3, u.end()),
              (std::vector<std::string>{"6           Zahlen in der Folgeziehung:    1 mal",
                                        "5 oder mehr Zahlen in der Folgeziehung:    1 mal",
                                        "4 oder mehr Zahlen in der Folgeziehung:    1 mal",
                                        "3 oder mehr Zahlen in der Folgeziehung:    2 mal",
                                        "2 oder mehr Zahlen in der Folgeziehung:    2 mal",
                                        "1 oder mehr Zahlen in der Folgeziehung:    3 mal"}));
    EXPECT_EQ(d, (std::vector<std::string>{S('-', 69), " Wiederholung von Drei oder mehr Zahlen ", " in der Folgeziehung",
                                           S('-', 69), " Wiederholung der Zahlen: 01 02 03", Z1, Z2, "",
                                           " Wiederholung der Zahlen: 01 02 03 10 11 12", Z2, Z3, "", S('-', 69),
                                           " 2 mal aufgetreten", S('=', 69)}));
    // Exactly one number: the singular heading and line.
    d.clear();
    // Only draws 3 and 4 share exactly one number, which is 01.
    berechnung_folge(z, 1, true, u, d);
    EXPECT_EQ(d, (std::vector<std::string>{S('-', 69), " Wiederholung von Einer Zahl in der Folgeziehung", S('-', 69),
                                           " Wiederholung der Zahl: 01", Z3, Z4, "", S('-', 69), " 1 mal aufgetreten",
                                           S('=', 69)}));
    // Nothing found, and fewer than two draws.
    d.clear();
    // No neighbouring pair shares exactly five numbers, so only the heading and the footer remain,
    // with a count of 0.
    berechnung_folge(z, 5, true, u, d);
    EXPECT_EQ(d, (std::vector<std::string>{S('-', 69), " Wiederholung von Fuenf Zahlen in der Folgeziehung", S('-', 69),
                                           S('-', 69), " 0 mal aufgetreten", S('=', 69)}));
    // A single draw has no neighbour, so every row counts 0. u[3] is the first count row after the
    // heading and u[8] is the last.
    berechnung_folge(std::vector<std::string>(z.begin(), z.begin() + 1), 0, false, u, d);
    EXPECT_EQ(u[3], "6           Zahlen in der Folgeziehung:    0 mal");
    EXPECT_EQ(u[8], "1 oder mehr Zahlen in der Folgeziehung:    0 mal");
}

TEST(Folgeziehung, RunsOfSingleNumbersAndOfCombinations)
{
    const std::vector<std::string> z = Fuenf();
    // 1 in the first four draws; 2 and 3 in three. A run of 4 is not one of 3.
    EXPECT_EQ(eins(z, 4), (std::vector<std::string>{"--------------- Gewinnzahlzahl 1 - " + S('-', 31) + "\"",
                                                    S(' ', 18) + "4 mal in Folge gezogen", Z1, Z2, Z3, Z4, S('-', 81),
                                                    " 1 mal aufgetreten", S('=', 81)}));
    // The number 1 runs through draws 1 to 4, so the search for runs of 3 leaves it out. Numbers 2
    // and 3 run through draws 1 to 3. Each gives a block of heading, count line and three draws,
    // which makes 2 × 5 lines plus a three-line footer.
    const std::vector<std::string> drei = eins(z, 3);
    ASSERT_EQ(drei.size(), 2u * 5 + 3);
    EXPECT_EQ(drei[0], "--------------- Gewinnzahlzahl 2 - " + S('-', 31) + "\"");
    EXPECT_EQ(drei[5], "--------------- Gewinnzahlzahl 3 - " + S('-', 31) + "\"");
    // Only five draws exist, so no number can run through six; the result is just the
    // not-yet-occurred line.
    EXPECT_EQ(eins(z, 6), std::vector<std::string>{NochNichtAufgetreten});

    // Pairs in two or more neighbouring draws, in the text order of their keys: 1,10
    // before 1,2 and 1,2 before 10,11. The run of 10,11 in draws 2 and 3 is followed
    // by draw 5, so its line keeps the blank after "gezogen".
    const std::vector<std::string> paare = berechnung_multi_folge(z, 2, 2);
    std::vector<std::string> koepfe;
    for (const std::string& s : paare)
        if (s.rfind("--------------- Gewinnzahlzahl ", 0) == 0) koepfe.push_back(s.substr(31, s.size() - 31 - 35));
    EXPECT_EQ(koepfe, (std::vector<std::string>{"1 10", "1 11", "1 12", "1 2", "1 3", "10 11", "10 12", "11 12",
                                                 "2 10", "2 11", "2 12", "2 3", "3 10", "3 11", "3 12"}));
    EXPECT_EQ(paare[0], "--------------- Gewinnzahlzahl 1 10 " + S('-', 32) + "  ");
    const auto zehn = std::find(paare.begin(), paare.end(), "--------------- Gewinnzahlzahl 10 11 " + S('-', 32) + "  ");
    ASSERT_NE(zehn, paare.end());
    // The blank after "gezogen" marks a run that is not the key's last occurrence. Here 10 and 11
    // come back in draw 5.
    EXPECT_EQ(*(zehn + 1), S(' ', 16) + "2 mal in Folge gezogen ");
    EXPECT_EQ(*(zehn + 2), Z2);
    EXPECT_EQ(*(zehn + 3), Z3);
    const auto einsZwei = std::find(paare.begin(), paare.end(), "--------------- Gewinnzahlzahl 1 2 " + S('-', 32) + "  ");
    ASSERT_NE(einsZwei, paare.end());
    // The pair 1 2 occurs only in draws 1 to 3, so this run ends the key's list and its line has
    // no trailing blank.
    EXPECT_EQ(*(einsZwei + 1), S(' ', 16) + "3 mal in Folge gezogen");
    // The footer is 83 dashes, the total count and 83 '=', each rule line with two trailing
    // blanks.
    EXPECT_EQ(paare[paare.size() - 3], S('-', 83) + "  ");
    EXPECT_EQ(paare[paare.size() - 2], " 15 mal aufgetreten");
    EXPECT_EQ(paare.back(), S('=', 83) + "  ");
    // Six numbers in two neighbouring draws; nothing found, no draws at all.
    const std::vector<std::string> sechs = berechnung_multi_folge(z, 6, 2);
    // Only draws 2 and 3 share all six numbers. That gives 7 lines: heading, count line, two draws
    // and the three-line footer.
    ASSERT_EQ(sechs.size(), 7u);
    EXPECT_EQ(sechs[0], "--------------- Gewinnzahlzahl 1 2 3 10 11 12 " + S('-', 32) + "  ");
    EXPECT_EQ(berechnung_multi_folge(z, 5, 3), std::vector<std::string>{NochNichtAufgetreten});
    EXPECT_EQ(berechnung_multi_folge({}, 2, 3), std::vector<std::string>{NochNichtAufgetreten});
}

namespace {
// The search as the old text-key method does it: every key text of every draw,
// sorted and made distinct, then each key's draws in merged order.
std::vector<std::string> MitTextschluesseln(const std::vector<std::string>& z, int k, int mal)
{
    // std::map keeps the keys in text order, which is why "1,10" sorts before "1,2". Each value
    // lists the ascending indices of the draws holding that key.
    std::map<std::string, std::vector<size_t>> schluessel;
    // Folgetabelle parses the merged lines into rows whose z holds the six numbers.
    const std::vector<Sortierziehung> t = Folgetabelle(z);
    for (size_t d = 0; d < t.size(); ++d)
        for (unsigned m = 0; m < 64; ++m) {
            // Each 6-bit mask with exactly k bits set picks one k-combination of the six
            // positions. For k = 2 that is 15 masks.
            if (__builtin_popcount(m) != k) continue;
            std::string s;
            for (int i = 0; i < 6; ++i)
                if (m >> i & 1) s += (s.empty() ? "" : ",") + std::to_string(t[d].z[i]);
            auto& v = schluessel[s];
            // d only grows, so the list stays ascending, and a draw index is entered once even if
            // the same key text arises again in that draw.
            if (v.empty() || v.back() != d) v.push_back(d);
        }
    std::vector<std::string> aus;
    int gesamt = 0;
    for (const auto& [s, p] : schluessel) {
        std::string zahlen = s;
        std::replace(zahlen.begin(), zahlen.end(), ',', ' ');
        for (size_t a = 0; a < p.size();) {
            size_t e = a + 1;
            while (e < p.size() && p[e] == p[e - 1] + 1) ++e;
            if (e - a >= static_cast<size_t>(mal)) {
                ++gesamt;
                aus.push_back("--------------- Gewinnzahlzahl " + zahlen + " " + std::string(32, '-') + "  ");
                aus.push_back(std::string(16, ' ') + std::to_string(e - a) +
                              (e == p.size() ? " mal in Folge gezogen" : " mal in Folge gezogen "));
                for (size_t j = a; j < e; ++j) aus.push_back(Folgezeile(t[p[j]]));
            }
            a = e;
        }
    }
    // If no run reaches mal, the result is only the not-yet-occurred line, with no footer.
    if (aus.empty()) return {NochNichtAufgetreten};
    aus.push_back(std::string(83, '-') + "  ");
    aus.push_back(" " + std::to_string(gesamt) + " mal aufgetreten");
    aus.push_back(std::string(83, '=') + "  ");
    return aus;
}
}  // namespace

TEST(Folgeziehung, CombinationRunsMatchTheTextKeyMethodOnThreeSeries)
{
    ProgrammUmgebung u;
    // Writes the three series files into the test environment, and SerienLaden then merges the
    // three flagged series into one history.
    DreiSerienSchreiben(u);
    DrawHistory h;
    SerienLaden(SerieSamstag | SerieMittwochA | SerieMittwochB, h);
    const std::vector<std::string> z = Sortierliste(h);
    // The expected total is the sum of the three series' draw counts, 3693 + MittwochAZiehungen +
    // 757.
    ASSERT_EQ(z.size(), 3693u + MittwochAZiehungen + 757);
    // Each pair is the combination size k and the minimum run length mal.
    for (const auto& [k, mal] : {std::pair{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 2}, {2, 2}, {3, 2}})
        EXPECT_EQ(berechnung_multi_folge(z, k, mal), MitTextschluesseln(z, k, mal)) << k << " " << mal;
}

// Random draws of the three series from a small pool of numbers, so that
// combinations come back in neighbouring draws of the merged order: the fast
// search gives every line the mark-table loop gives.
TEST(Folgeziehung, CombinationRunsMatchTheMarkTableLoopOnRandomThreeSeries)
{
    // Each pair is a seed and a pool size. Small pools make combinations repeat in neighbouring
    // draws, while the 49-number pool stays sparse.
    for (const auto& [saat, vorrat] : {std::pair{1u, 8}, {2u, 10}, {3u, 13}, {4u, 49}}) {
        ProgrammUmgebung u;
        std::mt19937 g(saat);
        const auto datei = [&](int anzahl) {
            std::vector<TestZiehung> d;
            for (int i = 0; i < anzahl; ++i) {
                std::vector<int> v(static_cast<size_t>(vorrat));
                // Pools across 9 and 10, where text order and number order part.
                std::iota(v.begin(), v.end(), std::min(1 + 2 * static_cast<int>(saat), 50 - vorrat));
                std::shuffle(v.begin(), v.end(), g);
                std::array<int, 6> z{};
                std::copy(v.begin(), v.begin() + 6, z.begin());
                // The first six numbers of the shuffled pool, sorted ascending, form one draw.
                std::sort(z.begin(), z.end());
                // The year steps every 52 draws and the week runs from 1 to 52. The last field
                // takes a value from 0 to 9 from the same generator.
                d.push_back({1990 + i / 52, 1 + i % 52, z, 0, static_cast<int>(g() % 10)});
            }
            return Ziehungsdatei(d);
        };
        u.schreiben("SALOTTO.DAT", datei(160));
        u.schreiben("MALOTTO.DAT", datei(120));
        u.schreiben("MBLOTTO.DAT", datei(70));
        DrawHistory h;
        SerienLaden(SerieSamstag | SerieMittwochA | SerieMittwochB, h);
        const std::vector<std::string> z = Sortierliste(h);
        // The three files hold 160 + 120 + 70 = 350 draws.
        ASSERT_EQ(z.size(), 350u);
        for (const auto& [k, mal] : {std::pair{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 2}, {2, 2}, {4, 2}}) {
            const std::vector<std::string> schnell = berechnung_multi_folge(z, k, mal);
            EXPECT_EQ(schnell, MultiFolgeSchleife(z, k, mal)) << saat << " " << k << " " << mal;
            // For small pools and k ≤ 4 the result must hold real runs, not just the
            // not-yet-occurred line, so two empty results cannot match by accident.
            if (vorrat <= 10 && k <= 4) {
                EXPECT_GT(schnell.size(), 3u) << saat << " " << k;
            }
        }
    }
}

TEST(Folgeziehung, RemoveDupsKeepsTheFirstOfEveryRunOfEqualNeighbours)
{
    using V = std::vector<std::string>;
    // The third case shows that only neighbours collapse: an "a" that comes back after "b" stays.
    const std::pair<V, V> faelle[] = {{{"a", "a", "b", "b", "c"}, {"a", "b", "c"}},
                                      {{"a"}, {"a"}},
                                      {{"a", "b", "a"}, {"a", "b", "a"}},
                                      {{}, {}}};
    for (const auto& [ein, aus] : faelle) EXPECT_EQ(RemoveDups(ein), aus);
}

TEST(Folgeziehung, ReportBytes)
{
    Folgeziehungsbericht b;
    b.List2 = {" Übersicht - Wiederholung von:"};
    b.List1 = {"x"};
    b.lblTipp = "Anzahl der auszuwertenden Ziehugen: 4450";
    // gehakt picks which series rows appear in the report. The second series is unticked here, so
    // its row is missing from the expected text.
    b.gehakt = {true, false, true};
    b.kasten = {"Samstagslotto", "Mittwochslotto", "Mittwochslotto (B)"};
    b.lblZ = {"3693  [2026/29]", "-", "757  [2000/48]"};
    // The text is encoded in CP1252 (\xDC, \xE4, \xFC) with CRLF line ends. Each lblZ value is
    // right-aligned to 16 characters: "757  [2000/48]" gains two leading blanks.
    EXPECT_EQ(FolgeziehungsberichtText(b),
              "\r\n \xDC" "bersicht - Wiederholung von:\r\n\r\nx\r\n\r\n"
              "Anzahl der auszuwertenden Ziehugen: 4450\r\n\r\n"
              "Samstagslotto      \t 3693  [2026/29]\r\n"
              "Mittwochslotto (B)  \t  757  [2000/48]\r\n\r\n\r\n" +
                  std::string(83, '-') +
                  "\r\nFalls die Tabellen nicht richtig dargestellt werden, w\xE4hlen sie f\xFCr die Ansicht \r\n"
                  "eine nichtproportionale Schriftart (z.B. Courier New oder Courier)\r\n");
    // Without an overview the detail lines follow the first empty line directly; a
    // caption longer than 16 characters stands whole.
    b.List2.clear();
    b.gehakt = {false, true, false};
    // This value is 17 characters long, over the 16-character width, so it is written without
    // padding.
    b.lblZ[1] = "12345  [2026/29]x";
    const std::string t = FolgeziehungsberichtText(b);
    // With List2 empty, the text starts with the empty line and then the List1 line "x".
    EXPECT_EQ(t.substr(0, 5), "\r\nx\r\n");
    EXPECT_NE(t.find("Mittwochslotto     \t12345  [2026/29]x\r\n\r\n\r\n---"), std::string::npos);
}

TEST(ZusammenJahr, YearsOfTheDrawsAndSuperzahlCountsPerRow)
{
    // The last draw of game year 2010 was held on 01.01.2011; one date is too short
    // to hold a year.
    const DrawHistory h = Historie({{2010, 51, {1, 2, 3, 4, 5, 6}, 0, 3},
                                    {2010, 52, {1, 2, 3, 4, 5, 6}, 0, 3},
                                    {2011, 1, {1, 2, 3, 4, 5, 6}, 0, 11},
                                    {2011, 2, {1, 2, 3, 4, 5, 6}, 0, 9}},
                                   {"Sa, 25.12.2010", "Sa, 01.01.2011", "Mi, 05.01.2011 (B)", "Sa, 08"});
    EXPECT_EQ(JahrDerZiehung(h, 2, true), 2011);
    // Draw 2 belongs to game year 2010 but was held on 01.01.2011. true reads the date's year and
    // false reads the game year.
    EXPECT_EQ(JahrDerZiehung(h, 2, false), 2010);
    EXPECT_EQ(JahrDerZiehung(h, 3, true), 2011);
    // The date "Sa, 08" has no year, and index 5 lies past the four draws; both give 0.
    EXPECT_EQ(JahrDerZiehung(h, 4, true), 0);
    EXPECT_EQ(JahrDerZiehung(h, 5, true), 0);
    const Jahresbereich d = JahreDerZiehungen(h, true), s = JahreDerZiehungen(h, false);
    EXPECT_FALSE(d.leer);
    EXPECT_EQ(d.erstes, 2010);
    EXPECT_EQ(d.letztes, 2011);
    EXPECT_EQ(s.letztes, 2011);
    EXPECT_TRUE(JahreDerZiehungen(DrawHistory(), true).leer);
    EXPECT_EQ(Jahresbeschriftungen(2010, 2011), (std::vector<std::string>{"2010", "2011"}));
    // A start year after the end year gives no labels.
    EXPECT_TRUE(Jahresbeschriftungen(2011, 2010).empty());

    // Per date year: 2010 holds one Superzahl 3, 2011 one 3 (the draw of 01.01.2011);
    // the draw without a Superzahl and the one without a year count nowhere.
    const auto t = SuperzahlenProZeile(h, 2, [&](int32_t i) { return JahrDerZiehung(h, i, true) - 2010; });
    ASSERT_EQ(t.size(), 2u);
    // Each row has ten columns, one per Superzahl from 0 to 9.
    ASSERT_EQ(t[0].size(), 10u);
    EXPECT_EQ(t[0][3].Anzahl, 1);
    // In row 0 only column 3 holds a count, so it gets the maximum mark and the empty column 0
    // gets the minimum mark.
    EXPECT_EQ(t[0][3].Marke, Marke_Maximum);
    EXPECT_EQ(t[0][0].Marke, Marke_Minimum);
    EXPECT_EQ(t[1][3].Anzahl, 1);
    EXPECT_EQ(t[1][9].Anzahl, 0);
}

TEST(ZusammenBank, PartnerCountsInBothOrders)
{
    const DrawHistory h = Historie({{2020, 1, {1, 2, 3, 4, 5, 6}},
                                    {2020, 2, {1, 2, 9, 10, 11, 12}},
                                    {2020, 3, {1, 5, 9, 20, 30, 40}},
                                    {2020, 4, {2, 5, 7, 8, 12, 49}}},
                                   {"", "", "", ""});
    // The arguments ask for 2-number combinations starting from number 1, so List3 lists the 48
    // partners of 1 in number order. 1 and 2 meet in draws 1 and 2, which gives 2. lstTemp holds
    // the count and the numbers separated by '|'.
    const Bankergebnis r = bank_berechnung(h, 2, 1, 0);
    ASSERT_EQ(r.List3.size(), 48u);
    EXPECT_EQ(r.List3[0], "01 02  ->   2");
    EXPECT_EQ(r.List3[47], "01 49  ->   0");
    EXPECT_EQ(r.lstTemp[0], "  2|1|2");
    ASSERT_EQ(r.List2.size(), 48u);
    // By count, then by the partner's decimal text descending: 9 above 5 above 2,
    // 6 above 40 above 4 above 30.
    EXPECT_EQ(std::vector<std::string>(r.List2.begin(), r.List2.begin() + 7),
              (std::vector<std::string>{"01 09   ->   2", "01 05   ->   2", "01 02   ->   2", "01 06   ->   1",
                                        "01 40   ->   1", "01 04   ->   1", "01 30   ->   1"}));
    // Number 1 has 12 partners with a count of at least 1, so index 12 is the first zero. Among
    // the zeros, "8" is the highest text in descending decimal-text order.
    EXPECT_EQ(r.List2[12], "01 08   ->   0");

    // Two numbers in the order chosen; 47 partners.
    const Bankergebnis z = bank_berechnung(h, 3, 12, 2);
    ASSERT_EQ(z.List3.size(), 47u);
    EXPECT_EQ(z.List3[0], "12 02 01  ->   1");
    EXPECT_EQ(z.List2[0], "12 02 09  ->   1");
    EXPECT_EQ(z.List2[7], "12 02 01  ->   1");
    EXPECT_EQ(z.lstTemp[0], "  1|12|2|1");
    // A 4-number combination gives an empty list.
    EXPECT_TRUE(bank_berechnung(h, 4, 1, 2).List3.empty());
}
