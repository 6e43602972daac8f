/*
 * Tests the counting and listing of win cases. TabelleZaehlen goes over each k-subset of the
 * system numbers and records, as a Gewinnfall, how many rows reach each hit class, along with the
 * least and greatest number per class. Gewinnfallliste merges equal cases in the order they were
 * first registered, and Verschieben folds the Superzahl list into the plain one by dropping the
 * Zweier count. Auflisten and GruppiertBlock turn the cases into fixed-width lines with
 * percentages of all subsets. GewinntabellenErstellen runs the whole table through status and
 * progress callbacks that can cancel it.
 */
#include "systems/wintables/Gewinnfaelle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "systems/wintables/Gewinntabelle.h"
#include "systems/wintables/Gruppierung.h"
#include "systems/wintables/Vollsystem.h"

namespace {

// Eight Systemzahlen in four rows.
Gewinnsystem Achter()
{
    return {{3, 11, 15, 18, 28, 31, 40, 44},
            {{3, 11, 15, 18, 28, 31}, {3, 11, 15, 18, 40, 44}, {3, 11, 28, 31, 40, 44}, {15, 18, 28, 31, 40, 44}}};
}

// Systemzahlen 1 to 9 in four rows.
Gewinnsystem Neuner()
{
    return {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 7, 8, 9}, {4, 5, 6, 7, 8, 9}, {1, 2, 4, 5, 7, 8}}};
}

// A case as "sechser/fuenfer/vierer/dreier[/zweier]:anzahl".
std::vector<std::string> Texte(const std::vector<Gewinnfall>& f, bool zweier)
{
    std::vector<std::string> t;
    for (const auto& g : f)
        t.push_back(std::to_string(g.sechser) + "/" + std::to_string(g.fuenfer) + "/" + std::to_string(g.vierer) + "/" +
                    std::to_string(g.dreier) + (zweier ? "/" + std::to_string(g.zweier) : "") + ":" +
                    std::to_string(g.anzahl));
    return t;
}

// Never cancels, so each count runs over every subset.
const auto keinFortschritt = [](int32_t) { return false; };

// The key texts of a listing in their sorted order.
std::vector<std::string> Schluessel(const Auflistung& l)
{
    std::vector<std::string> k;
    for (size_t i = 0; i < l.Faelle().size(); ++i) k.push_back(l.Schluessel(i));
    return k;
}

// With mitSZ the Superzahl list is folded into ohneSZ before listing, so the plain list holds both
// sources; kombiZaehler gives the base for the percentages.
Auflistung Liste(const Gewinnsystem& s, int k, bool szListe, bool mitSZ)
{
    Tabellenergebnis t = TabelleZaehlen(s, k, mitSZ, keinFortschritt);
    if (mitSZ) Verschieben(t.mitSZListe, t.ohneSZ);
    return Auflisten(std::to_string(k), szListe ? t.mitSZListe.Faelle() : t.ohneSZ.Faelle(), t.kombiZaehler, szListe, mitSZ);
}

}  // namespace

TEST(Gewinnfaelle, BeispielMitAchtSystemzahlen)
{
    struct Fall {
        int k;
        bool mitSZ;
        int32_t C;
        std::vector<std::pair<int, int>> minmax;  // classes from k down
        std::vector<std::string> faelle;
    };
    // Reading the first case: of the C(8,3) = 56 three-subsets, 24 lie fully in two rows and 32 in
    // one, so every subset has 1 to 2 such rows (min 1, max 2). With SZ the fifth field counts
    // rows with exactly two hits.
    const Fall faelle[] = {
        {3, false, 56, {{1, 2}}, {"0/0/0/2:24", "0/0/0/1:32"}},
        {4, false, 70, {{0, 2}, {0, 4}}, {"0/0/2/0:6", "0/0/1/2:48", "0/0/0/4:16"}},
        {5, false, 56, {{0, 1}, {1, 3}, {1, 2}}, {"0/1/1/2:24", "0/0/3/1:32"}},
        {6, false, 28, {{0, 1}, {0, 2}, {2, 3}, {0, 0}}, {"1/0/3/0:4", "0/2/2/0:24"}},
        {2, true, 28, {{2, 3}}, {"0/0/0/0/3:4", "0/0/0/0/2:24"}},
        {3, true, 56, {{1, 2}, {1, 3}}, {"0/0/0/2/1:24", "0/0/0/1/3:32"}},
        {4, true, 70, {{0, 2}, {0, 4}, {0, 2}}, {"0/0/2/0/2:6", "0/0/1/2/1:48", "0/0/0/4/0:16"}},
        {5, true, 56, {{0, 1}, {1, 3}, {1, 2}, {0, 0}}, {"0/1/1/2/0:24", "0/0/3/1/0:32"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "k=" << f.k << " SZ=" << f.mitSZ);
        Tabellenergebnis t = TabelleZaehlen(Achter(), f.k, f.mitSZ, keinFortschritt);
        EXPECT_EQ(t.C, f.C);
        EXPECT_EQ(t.kombiZaehler, f.C);
        EXPECT_EQ(Texte(f.mitSZ ? t.mitSZListe.Faelle() : t.ohneSZ.Faelle(), f.mitSZ), f.faelle);
        int j = f.k;
        for (auto [lo, hi] : f.minmax) {
            EXPECT_EQ(t.min[size_t(j)], lo) << j;
            EXPECT_EQ(t.max[size_t(j)], hi) << j;
            --j;
        }
        // k = 2 is left out: its cases exist only with Superzahl, so there is no plain count to
        // compare.
        if (f.mitSZ && f.k >= 3) {
            // Folded over the Zweier count the cases without Superzahl come back.
            Verschieben(t.mitSZListe, t.ohneSZ);
            Tabellenergebnis ohne = TabelleZaehlen(Achter(), f.k, false, keinFortschritt);
            EXPECT_EQ(Texte(t.ohneSZ.Faelle(), false), Texte(ohne.ohneSZ.Faelle(), false));
        }
    }
}

TEST(Gewinnfaelle, VerschiebenFasstFaelleUeberDieZweierZusammen)
{
    Gewinnfallliste mit(true), ohne(false);
    for (const Gewinnfall& f : {Gewinnfall{0, 0, 0, 1, 3, 0}, Gewinnfall{0, 0, 0, 2, 1, 0}, Gewinnfall{0, 0, 0, 1, 2, 0},
                                Gewinnfall{0, 0, 0, 1, 3, 0}})
        mit.Registrieren(f);
    // The repeated case 1/3 is counted twice at its first place, not appended again.
    EXPECT_EQ(Texte(mit.Faelle(), true), (std::vector<std::string>{"0/0/0/1/3:2", "0/0/0/2/1:1", "0/0/0/1/2:1"}));
    Verschieben(mit, ohne);
    // Folding keeps the order of first appearance, and 1/3 and 1/2 add up to 3.
    EXPECT_EQ(Texte(ohne.Faelle(), false), (std::vector<std::string>{"0/0/0/1:3", "0/0/0/2:1"}));
}

TEST(Gewinnfaelle, ZaehlerUeberDenGrenzenIhrerBitsBleibenEigeneFaelle)
{
    // A system has up to 18,564 rows, so every count of a case can pass what its field
    // of the packed key holds (Sechser and Fünfer 4,096, Vierer and Dreier 8,192, Zweier
    // 16,384). Such a case must not meet the case whose key its carry into the next
    // field (or out of the key) would give: 16,387 Zweier are not 1 Dreier and 3 Zweier.
    struct Fall {
        const char* feld;
        bool mitZweier;
        Gewinnfall darueber, nachbar;
    };
    const Fall faelle[] = {
        {"Zweier an der Grenze", true, {0, 0, 0, 0, 16384, 0}, {0, 0, 0, 1, 0, 0}},
        {"Zweier", true, {0, 0, 0, 0, 16387, 0}, {0, 0, 0, 1, 3, 0}},
        {"Zweier aller Reihen", true, {0, 0, 0, 0, 18564, 0}, {0, 0, 0, 1, 2180, 0}},
        {"Dreier an der Grenze", false, {0, 0, 0, 8192, 0, 0}, {0, 0, 1, 0, 0, 0}},
        {"Dreier aller Reihen", true, {0, 0, 0, 18564, 7, 0}, {0, 0, 2, 2180, 7, 0}},
        {"Vierer an der Grenze", false, {0, 0, 8192, 1, 0, 0}, {0, 1, 0, 1, 0, 0}},
        {"Vierer aller Reihen", true, {0, 0, 18564, 0, 5, 0}, {0, 2, 2180, 0, 5, 0}},
        {"Fünfer an der Grenze", false, {0, 4096, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}},
        {"Fünfer aller Reihen", false, {0, 18564, 3, 0, 0, 0}, {4, 2180, 3, 0, 0, 0}},
        {"Sechser an der Grenze", false, {4096, 0, 0, 2, 0, 0}, {0, 0, 0, 2, 0, 0}},
        {"Sechser aller Reihen", true, {18564, 0, 0, 0, 1, 0}, {2180, 0, 0, 0, 1, 0}},
    };
    const auto text = [](const Gewinnfall& f, bool zweier, int anzahl) {
        Gewinnfall g = f;
        g.anzahl = anzahl;
        return Texte({g}, zweier)[0];
    };
    // Expected: two separate cases, darueber with count 3 and nachbar with 2, darueber first
    // because it came first.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld);
        // Registered while waiting in the queue, and again once both are in the table.
        Gewinnfallliste l(f.mitZweier);
        l.Registrieren(f.darueber);
        l.Registrieren(f.nachbar);
        l.Registrieren(f.darueber);
        ASSERT_EQ(l.Faelle().size(), 2u);
        l.Registrieren(f.nachbar);
        l.Registrieren(f.darueber);
        EXPECT_EQ(Texte(l.Faelle(), f.mitZweier),
                  (std::vector<std::string>{text(f.darueber, f.mitZweier, 3), text(f.nachbar, f.mitZweier, 2)}));
    }
}

TEST(Gewinnfaelle, ListenzeilenUndSchluessel)
{
    // One row of three hits and three of two hits in 60 of 84 subsets.
    const std::vector<Gewinnfall> f = {{0, 0, 0, 1, 3, 60}};
    const Auflistung sz = Auflisten("3", f, 84, true, true);
    const Auflistung p = Auflisten("3", {{0, 0, 0, 1, 0, 60}}, 84, false, true);
    const Auflistung n = Auflisten("3", {{0, 0, 0, 1, 0, 60}}, 84, false, false);
    // 60 of 84 subsets gives 71.428571 %. The SZ listing marks its columns by the 3SZ label; p
    // fills the other columns with "-"; n, listed without SZ, leaves the SZ columns blank.
    EXPECT_EQ(sz.Zeile(6), " | 3SZ entweder |   - |  -  |   - |  -  |    - |   -  |    1 |   -  |    3 | 71,428571% |");
    EXPECT_EQ(p.Zeile(6), " | 3   entweder |  -  |   - |  -  |   - |   -  |    - |   -  |    1 |   -  | 71,428571% |");
    EXPECT_EQ(n.Zeile(6), " | 3   entweder |     |   - |     |   - |      |    - |      |    1 |      | 71,428571% |");
    EXPECT_EQ(Schluessel(sz), (std::vector<std::string>{"0 0 0 0 0 0 1 3|60"}));
    const std::vector<std::string> kopf = {
        "\t", " ", "             Detaillierte, prozentuale Verteilung der Gewinnfälle",
        " |--------------|-----|-----|-----|-----|------|------|------|------|------|------------|",
        " | Richtige     |     | 6er |     | 5er |      | 4er  |      |  3er |      |      %     |",
        " |--------------|-----|-----|-----|-----|------|------|------|------|------|------------|"};
    const std::vector<std::string> nz = n.Zeilen();
    ASSERT_EQ(nz.size(), n.Anzahl());
    EXPECT_EQ(std::vector<std::string>(nz.begin(), nz.begin() + 6), kopf);
    EXPECT_EQ(nz[7], " " + kopf[3].substr(1));
    EXPECT_EQ(nz.back(), "\t\t");
    EXPECT_EQ(n.Zeile(9), "");

    // Later cases read "oder"; counts of 10 and 100 keep their zeros; 100 percent fills the field.
    const Auflistung z = Auflisten("6", {{1, 0, 10, 100, 0, 7}, {0, 2, 0, 0, 0, 7}}, 14, false, true);
    EXPECT_EQ(z.Zeile(6), " | 6   entweder |  -  |   1 |  -  |   - |   -  |   10 |   -  |  100 |   -  | 50,000000% |");
    EXPECT_EQ(z.Zeile(7), " | 6   oder     |  -  |   - |  -  |   2 |   -  |    - |   -  |    - |   -  | 50,000000% |");
    // 35 of 35 gives 100,000000 %, which fills the percent field from character 76.
    EXPECT_EQ(Auflisten("3", {{0, 0, 0, 4, 0, 35}}, 35, false, true).Zeile(6).substr(76), "100,000000% |");
    // Sorted by character code: "1 0 ..." before "10 ..."? The blank sorts before digits.
    const Auflistung s = Auflisten("3", {{0, 0, 0, 12, 0, 1}, {0, 0, 0, 2, 0, 1}, {0, 0, 0, 1, 0, 1}}, 3, false, false);
    EXPECT_EQ(Schluessel(s), (std::vector<std::string>{"0 0 0 0 0 0 1 0|1", "0 0 0 0 0 0 12 0|1", "0 0 0 0 0 0 2 0|1"}));
}

TEST(Gewinnfaelle, Tabellenkopf)
{
    const std::vector<std::string> list2 = {" ****", " *** Vollsystem 6 aus 9 ***", "x", "   ", "  84 Tippreihen  ", "Tipp"};
    // With true the heading names the system from the second line with its stars trimmed and the
    // row count from the fifth; with false the number count and row count are used.
    EXPECT_EQ(Tabellenkopf(true, list2, 9, 84),
              (std::vector<std::string>{"       ***       Gewinntabelle für Vollsystem 6 aus 9     ***",
                                        "                 84 Tippreihen", "    "}));
    EXPECT_EQ(Tabellenkopf(false, list2, 9, 12),
              (std::vector<std::string>{"              *** Gewinntabelle für importiertes System mit ***",
                                        "                        9 Systemzahlen in 12 Reihen"}));
}

TEST(Gewinnfaelle, GruppierteAnsichten)
{
    // Percentages are taken over Teilmengenzahl, e.g. C(9,4) = 126 for Neuner: 3/126 = 2.380952 %
    // and 54/126 = 42.857143 %. View 1 merges cases into ranges such as "0-2". View 2 also merges
    // the last two lines of view 1: 36 + 33 = 69 subsets, 54.761905 %.
    const auto bloecke = [](const Gewinnsystem& s, int k, bool szListe, bool mitSZ, int ansicht) {
        const Auflistung l = Liste(s, k, szListe, mitSZ);
        const std::string klasse = std::to_string(k) + (szListe ? " SZ" : "   ");
        return GruppiertBlock(ansicht, klasse, l, Teilmengenzahl(int(s.Systemzahlen.size()), k), mitSZ);
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(bloecke(Neuner(), 4, true, true, 1),
              (V{"| 4 SZ entweder | -  | -  |   - |   - |    2  |    -  |     -   |     -   |     2   |  2,380952|        3 |",
                 "| 4 SZ oder     | -  | -  |   - |   - |    1  |    -  |   0-2   |     -   |   0-3   | 42,857143|       54 |",
                 "| 4 SZ oder     | -  | -  |   - |   - |    -  |    -  |     3   |     -   |     1   | 28,571429|       36 |",
                 "| 4 SZ oder     | -  | -  |   - |   - |    -  |    -  |     2   |     -   |   1-2   | 26,190476|       33 |"}));
    EXPECT_EQ(bloecke(Neuner(), 4, true, true, 2),
              (V{"| 4 SZ entweder | -  | -  |   - |   - |    2  |    -  |     -   |     -   |     2   |  2,380952|        3 |",
                 "| 4 SZ oder     | -  | -  |   - |   - |    1  |    -  |   0-2   |     -   |   0-3   | 42,857143|       54 |",
                 "| 4 SZ oder     | -  | -  |   - |   - |    -  |    -  |   2-3   |     -   |   1-2   | 54,761905|       69 |"}));
    // Without the SZ list the two hits move to the next column; without SZ at all the SZ columns
    // stay blank.
    EXPECT_EQ(bloecke(Neuner(), 4, false, true, 1)[0],
              "| 4    entweder | -  | -  |   - |   - |    -  |    2  |    -    |     -   |     -   |  2,380952|        3 |");
    EXPECT_EQ(bloecke(Neuner(), 4, false, false, 1)[0],
              "| 4    entweder |    | -  |     |   - |       |    2  |         |     -   |         |  2,380952|        3 |");
    const V achter = {
        "| 4 SZ entweder | -  | -  |   - |   - |    2  |    -  |     -   |     -   |     2   |  8,571429|        6 |",
        "| 4 SZ oder     | -  | -  |   - |   - |    1  |    -  |     2   |     -   |     1   | 68,571429|       48 |",
        "| 4 SZ oder     | -  | -  |   - |   - |    -  |    -  |     4   |     -   |     -   | 22,857143|       16 |"};
    // For Achter, with C(8,4) = 70 subsets, both views give the same three lines.
    EXPECT_EQ(bloecke(Achter(), 4, true, true, 1), achter);
    EXPECT_EQ(bloecke(Achter(), 4, true, true, 2), achter);
    const V voll = {"| 3 SZ          | -  | -  |   - |   - |    -  |    -  |     4   |     -   |     3   |100,000000|       35 |"};
    // The full 7-number system has only one case, so there is no "entweder": 35 of 35 at 100 %.
    EXPECT_EQ(bloecke(Vollsystem(7), 3, true, true, 1), voll);
    EXPECT_EQ(bloecke(Vollsystem(7), 3, true, true, 2), voll);
    // Values 1, 2 and 12 in the grouping field come in text order 2, 12, 1.
    const V ordnung =
        GruppiertBlock(2, "3   ", Auflisten("3", {{0, 0, 0, 1, 0, 1}, {0, 0, 0, 12, 0, 1}, {0, 0, 0, 2, 0, 1}}, 3, false, false), 3, false);
    ASSERT_EQ(ordnung.size(), 3u);
    EXPECT_NE(ordnung[0].find("|     2   |"), std::string::npos);
    EXPECT_NE(ordnung[1].find("|     12  |"), std::string::npos);
    EXPECT_NE(ordnung[2].find("|     1   |"), std::string::npos);
}

TEST(Gewinnfaelle, GanzerLaufInDieDetailansicht)
{
    Gewinntabellenstand st;
    Gewinntabellenangaben a;
    a.mitSZ = true;
    std::vector<std::string> stati;
    Gewinntabellenmeldung m;
    m.status = [&](const std::string& t) { stati.push_back(t); };
    // With SZ the run starts at 2 hits and ends at 6, so the last subset count is C(8,6) = 28.
    GewinntabellenErstellen(Achter(), a, st, m);
    EXPECT_FALSE(st.abgebrochen);
    const std::vector<std::string> d = st.lstDetail.Alle();
    ASSERT_EQ(d.size(), st.lstDetail.size());
    ASSERT_GT(d.size(), 20u);
    EXPECT_EQ(d[0], "              *** Gewinntabelle für importiertes System mit ***");
    EXPECT_EQ(d[1], "                        8 Systemzahlen in 4 Reihen");
    EXPECT_EQ(d[2], " " + std::string(88, '*'));
    EXPECT_EQ(d[3], " *                        GEWINNFÄLLE FÜR 2 RICHTIGE MIT SUPERZAHL                      *");
    EXPECT_EQ(d[5], "     Zweier mit SZ   min:   2, max:   3");
    EXPECT_EQ(d[6], "\t");
    // The blocks follow in the order 2, 3, 3 SZ, 4, 4 SZ, 5, 5 SZ, 6, 6 SZ.
    std::vector<std::string> titel;
    for (const auto& z : d)
        if (const size_t p = z.find("GEWINNFÄLLE FÜR "); p != std::string::npos)
            titel.push_back(z.substr(p + std::string("GEWINNFÄLLE FÜR ").size(), 25));
    EXPECT_EQ(titel, (std::vector<std::string>{"2 RICHTIGE MIT SUPERZAHL ", "3 RICHTIGE OHNE SUPERZAHL",
                                               "3 RICHTIGE MIT SUPERZAHL ", "4 RICHTIGE OHNE SUPERZAHL",
                                               "4 RICHTIGE MIT SUPERZAHL ", "5 RICHTIGE OHNE SUPERZAHL",
                                               "5 RICHTIGE MIT SUPERZAHL ", "6 RICHTIGE OHNE SUPERZAHL",
                                               "6 RICHTIGE MIT SUPERZAHL "}));
    const auto it = std::find(d.begin(), d.end(), "     Sechser min:   0, max:   1");
    ASSERT_NE(it, d.end());
    // Exactly one empty line separates the previous block from the block of six, four lines above
    // its min/max line.
    EXPECT_EQ(*(it - 4), "");  // the one empty line before the block of six
    EXPECT_EQ(*(it + 1), "     Fünfer  min:   0, max:   2");
    EXPECT_EQ(stati.back(), "Prüfe: 28 von 28 Sechserkombinationen, Die Ergebnisse werden aufbereitet ...");
    EXPECT_EQ(st.kombiZaehler, 28);
    // The assembled views: title lines, heading, the nine blocks each closed by the separator.
    EXPECT_EQ(st.lstG1[0], "  " + d[0]);
    EXPECT_EQ(st.lstG1[1], "  " + d[1]);
    EXPECT_EQ(st.lstG1[3].substr(0, 22), "| Richtige      |6SZ |");
    EXPECT_EQ(std::count(st.lstG2.begin(), st.lstG2.end(), st.lstG2[2]), 11);
}

TEST(Gewinnfaelle, AbbruchBeimZaehlen)
{
    Gewinnsystem s;
    // Without SZ the run starts at three hits, C(20,3) = 1,140 subsets, and the first progress
    // call at 1,000 cancels it.
    for (int i = 1; i <= 20; ++i) s.Systemzahlen.push_back(i);  // C(20, 3) = 1,140
    s.Reihen = {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}};
    Gewinntabellenstand st;
    Gewinntabellenangaben a;
    a.mitSZ = false;
    Gewinntabellenmeldung m;
    std::vector<std::string> texte;
    m.fortschritt = [&](const std::string& t) {
        texte.push_back(t);
        return true;
    };
    GewinntabellenErstellen(s, a, st, m);
    EXPECT_TRUE(st.abgebrochen);
    EXPECT_EQ(texte, (std::vector<std::string>{"Prüfe: 1.000 von 1.140 Dreierkombinationen"}));
    // The subset at the progress point is counted but not scored; the table still
    // lists what it found, the percentages of 1,000 subsets adding up to 99.9.
    EXPECT_EQ(st.kombiZaehler, 1000);
    EXPECT_EQ(st.status, texte.back());
    double summe = 0;
    const std::vector<std::string> d = st.lstDetail.Alle();
    for (const auto& z : d)
        if (z.rfind(" | 3   ", 0) == 0) {
            std::string p = z.substr(z.size() - 13, 10);
            std::replace(p.begin(), p.end(), ',', '.');
            summe += std::stod(p);
        }
    EXPECT_NEAR(summe, 99.9, 1e-5);
    EXPECT_EQ(std::count(d.begin(), d.end(),
                         "     Berechnung abgebrochen nach 1.000 von 1.140 Kombinationen."),
              1);
    EXPECT_EQ(std::count_if(d.begin(), d.end(),
                            [](const std::string& z) { return z.find("4 RICHTIGE") != std::string::npos; }),
              0);
    // An aborted run before six leaves the grouped view with the last block alone.
    EXPECT_EQ(st.lstG1.size(), st.zeilenG1[size_t(Klassenindex("3   "))].size());
}
