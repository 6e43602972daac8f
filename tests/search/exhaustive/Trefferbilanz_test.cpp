/*
 * Tests the search for the combinations with the most and fewest hits over a draw history.
 * TrefferzahlenAlle and TrefferSuchen are each compared with the plain loop, TrefferzahlenSchleife
 * and TrefferSchleife, including when a progress callback stops them. Further tests cover the
 * rules that sort one combination's counts into the lists, the threshold table, the line text and
 * its sort order, the window and clipboard texts, and the detail rows Gewinnfaelle builds for one
 * combination with their series tags.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TestHelfer.h"
#include "Zufallsfixtur.h"
#include "core/draws/Serientexte.h"
#include "core/kit/Kombinatorik.h"
#include "search/exhaustive/Trefferbilanz.h"

namespace {
// Compares every field of two result sets, labelling failures with fall.
void gleicheListen(const TrefferListen& a, const TrefferListen& b, const std::string& fall)
{
    EXPECT_EQ(a.Kombinationen, b.Kombinationen) << fall;
    EXPECT_EQ(a.OhneHoeher, b.OhneHoeher) << fall;
    EXPECT_EQ(a.Abgebrochen, b.Abgebrochen) << fall;
    EXPECT_EQ(a.Loser, b.Loser) << fall;
    EXPECT_EQ(a.Drei, b.Drei) << fall;
    EXPECT_EQ(a.Vier, b.Vier) << fall;
    EXPECT_EQ(a.Fuenf, b.Fuenf) << fall;
    EXPECT_EQ(a.Sechs, b.Sechs) << fall;
}

// A progress callback that asks to stop once the running combination count reaches the given
// number. A true return ends the search.
TrefferFortschritt stoppBei(int64_t kombinationen)
{
    return [kombinationen](const TrefferListen& s) { return s.Kombinationen == kombinationen; };
}
}  // namespace

TEST(Trefferbilanz, FastCountsEqualTheLoopOnMalformedHistories)
{
    // Each history walks all 13,983,816 combinations twice, so the test only runs when slow tests
    // are enabled.
    if (!LangsameTests()) GTEST_SKIP() << "all 13,983,816 combinations twice";
    // Histories with malformed records (a number twice or three times, zeros,
    // numbers outside 1..49) and one where whole draws repeat, so that Sechser
    // counts above 1 occur. The fast counts of every combination, packed, are
    // compared with the loop's.
    struct Fall {
        int n;
        unsigned saat;
        int verschiedene;
    } faelle[] = {{24, 5, 0}, {30, 6, 6}};
    for (const Fall& f : faelle) {
        // The fields of f are passed straight to Zufallshistorie.
        const DrawHistory h = Zufallshistorie(f.n, f.saat, f.verschiedene);
        // The counts packed into 10, 7, 7 and 8 bits; a count outside its field is
        // a difference by itself.
        auto packen = [](const Trefferzahlen& t) {
            // Dreier take bits 0..9, Vierer 10..16, Fünfer 17..23 and Sechser 24..31. One uint32_t
            // per combination holds the whole fast walk in about 56 MB. Example: 12/3/1/0 packs to
            // 12 + 3·1024 + 1·131072 = 134,156.
            return static_cast<uint32_t>(t.dreier) | static_cast<uint32_t>(t.vierer) << 10 |
                   static_cast<uint32_t>(t.fuenfer) << 17 | static_cast<uint32_t>(t.sechser) << 24;
        };
        auto auspacken = [](uint32_t p) {
            return Trefferzahlen{static_cast<int32_t>(p & 1023), static_cast<int32_t>(p >> 10 & 127),
                                 static_cast<int32_t>(p >> 17 & 127), static_cast<int32_t>(p >> 24)};
        };
        // Packing only when every count fits its field keeps a count that is too wide from being
        // cut down into a false match.
        auto passt = [](const Trefferzahlen& t) {
            return t.dreier >= 0 && t.dreier < 1024 && t.vierer >= 0 && t.vierer < 128 && t.fuenfer >= 0 &&
                   t.fuenfer < 128 && t.sechser >= 0 && t.sechser < 256;
        };
        auto zahlen = [](const Trefferzahlen& t) {
            return std::to_string(t.dreier) + "/" + std::to_string(t.vierer) + "/" + std::to_string(t.fuenfer) + "/" +
                   std::to_string(t.sechser);
        };
        // Turns the rank back into its six numbers for the failure message.
        auto abweichung = [&](int64_t rang, const Trefferzahlen& schnell, const std::string& sonst) {
            int32_t k[6] = {};
            AusPositionszahl(rang, 6, k);
            ADD_FAILURE() << "saat " << f.saat << ", erste abweichende Kombination " << rang << " (" << k[0] << " "
                          << k[1] << " " << k[2] << " " << k[3] << " " << k[4] << " " << k[5]
                          << "): Dreier/Vierer/Fünfer/Sechser schnell " << zahlen(schnell) << ", " << sonst;
        };
        // Both walks stop at their first difference and report that one.
        std::vector<uint32_t> schnell;
        schnell.reserve(13983816);
        int64_t sechser = 0, falscherRang = 0;
        Trefferzahlen ausserhalb;
        // The fast walk must deliver ranks 1, 2, 3 and so on with no gap. Returning true from the
        // callback ends the walk at the first wrong rank or unpackable count.
        TrefferzahlenAlle(h, [&](int64_t rang, const Trefferzahlen& t) {
            if (rang != static_cast<int64_t>(schnell.size()) + 1 || !passt(t)) {
                falscherRang = rang;
                ausserhalb = t;
                return true;
            }
            schnell.push_back(packen(t));
            sechser += t.sechser;
            return false;
        });
        // A rank out of sequence and a count too wide are reported apart. The loop comparison is
        // skipped because schnell is incomplete.
        if (falscherRang != 0) {
            const int64_t soll = static_cast<int64_t>(schnell.size()) + 1;
            if (falscherRang != soll)
                ADD_FAILURE() << "saat " << f.saat << ": die Kombination " << soll << " kam mit dem Rang " << falscherRang;
            else
                abweichung(falscherRang, ausserhalb, "eine Zahl außerhalb ihres Bereichs");
            continue;
        }
        // Every combination came, once each and in order.
        ASSERT_EQ(schnell.size(), 13983816u);
        int64_t erster = 0;
        Trefferzahlen schleife;
        // The loop's counts are compared with the stored fast counts by rank. A rank outside
        // 1..13,983,816 is never used as an index and ends the walk as a difference.
        TrefferzahlenSchleife(h, [&](int64_t rang, const Trefferzahlen& t) {
            if (rang >= 1 && rang <= 13983816 && schnell[static_cast<size_t>(rang - 1)] == packen(t)) return false;
            erster = rang;
            schleife = t;
            return true;
        });
        // erster stays 0 when the loop matched everywhere. Any other value outside the range is a
        // bad rank from the loop.
        if (erster >= 1 && erster <= 13983816)
            abweichung(erster, auspacken(schnell[static_cast<size_t>(erster - 1)]), "Schleife " + zahlen(schleife));
        else
            EXPECT_EQ(erster, 0) << "saat " << f.saat << ": die Schleife kam mit dem Rang " << erster;
        // Every draw of six different numbers is one Sechser.
        EXPECT_GT(sechser, 0);
    }
}

// Combination 1000 is worked out like this. The 990 combinations 1 2 3 4 x y come first, since
// C(45,2) = 990, so 991 is 1 2 3 5 6 7 and 1000 is 1 2 3 5 6 16.
TEST(Trefferbilanz, StopAtAProgressUpdateCountsThatCombination)
{
    // The stop comes at the 1000th and at the 2000th combination; both searches
    // end there with the same partial lists; the combination of the stop is still
    // listed, the one after it is not generated.
    DrawHistory h = TestHistorie({{2000, 1, {1, 2, 3, 4, 5, 44}}, {2000, 2, {1, 2, 3, 9, 10, 11}}});
    // The fields are schlecht, dreier, vierer and fuenfer. With every limit at 1, nearly any hit
    // puts a combination on a list.
    const TrefferSchwellen s{1, 1, 1, 1};
    for (int64_t stopp : {1000, 2000}) {
        TrefferListen schnell, schleife;
        // true asks for lists with higher wins as well. The loop and the fast search must stop at
        // the same point with equal lists.
        TrefferSuchen(h, s, true, schnell, stoppBei(stopp));
        TrefferSchleife(h, s, true, schleife, stoppBei(stopp));
        gleicheListen(schnell, schleife, std::to_string(stopp));
        EXPECT_EQ(schnell.Kombinationen, stopp);
        EXPECT_TRUE(schnell.Abgebrochen);
    }
    // A separate run keeps the 1000-stop lists to look at their last Vierer entry.
    TrefferListen e;
    TrefferSuchen(h, s, true, e, stoppBei(1000));
    // Combination 1000 is 1 2 3 5 6 16: four hits in the first draw, three in the second.
    ASSERT_FALSE(e.Vier.empty());
    // The row order is Sechser, Fünfer, Vierer, Dreier: 1 2 3 5 6 16 has four hits in the first
    // draw and three in the second.
    EXPECT_EQ(Trefferzeile(e.Vier.back()), " 0 |  0 |  1 |   1 |    01 02 03 05 06 16");
}

TEST(Trefferbilanz, ListRulesWithAndWithoutHigherWins)
{
    // Worst means fewer than 5 Dreier. The list limits are 10 Dreier, 2 Vierer and 1 Fünfer.
    const TrefferSchwellen s{5, 10, 2, 1};
    struct Fall {
        Trefferzahlen t;
        bool hoeher;
        // Loser, Drei, Vier, Fuenf, Sechs; counted without a higher win
        int listen[5];
        int ohne;
    } faelle[] = {
        {{4, 0, 0, 0}, true, {1, 0, 0, 0, 0}, 1},     // few Dreier, nothing higher: worst
        {{5, 0, 0, 0}, true, {0, 0, 0, 0, 0}, 1},     // the worst limit is exclusive
        {{12, 3, 1, 0}, true, {0, 1, 1, 1, 0}, 0},    // in all three lists with higher wins
        {{12, 3, 1, 0}, false, {0, 0, 0, 1, 0}, 0},   // only the list of its highest win
        {{12, 0, 0, 0}, false, {0, 1, 0, 0, 0}, 1},
        {{12, 1, 0, 0}, false, {0, 0, 0, 0, 0}, 0},   // one Vierer keeps it from the Dreier
        {{0, 0, 0, 1}, true, {0, 0, 0, 0, 0}, 0},     // one Sechser alone is not listed
        {{0, 0, 1, 1}, true, {0, 0, 0, 1, 1}, 0},     // with a Fünfer it is
        {{0, 0, 0, 2}, false, {0, 0, 0, 0, 1}, 0},    // drawn twice
    };
    for (const Fall& f : faelle) {
        TrefferListen e;
        // TrefferEinordnen takes the counts, the rank, the thresholds and whether higher wins are
        // listed too. It adds entries to e.
        TrefferEinordnen(f.t, 1, s, f.hoeher, e);
        const int istIn[5] = {static_cast<int>(e.Loser.size()), static_cast<int>(e.Drei.size()),
                              static_cast<int>(e.Vier.size()), static_cast<int>(e.Fuenf.size()),
                              static_cast<int>(e.Sechs.size())};
        EXPECT_TRUE(std::equal(istIn, istIn + 5, f.listen)) << f.t.dreier << "/" << f.t.vierer << "/" << f.t.fuenfer
                                                            << "/" << f.t.sechser << " " << f.hoeher;
        // In every case shown, OhneHoeher is 1 exactly when there are Dreier and no higher hit.
        EXPECT_EQ(e.OhneHoeher, f.ohne);
    }
}

TEST(Trefferbilanz, ThresholdTable)
{
    struct Fall {
        bool sa, ma, mb;
        TrefferSchwellen s;
    } faelle[] = {{true, true, true, {70, 135, 17, 4}},  {true, false, false, {34, 90, 11, 3}},
                  {true, true, false, {60, 115, 14, 4}}, {true, false, true, {60, 110, 14, 4}},
                  {false, false, true, {1, 30, 6, 3}},   {false, true, false, {10, 50, 9, 3}},
                  {false, true, true, {20, 65, 10, 3}},  {false, false, false, {0, 0, 0, 0}}};
    for (const Fall& f : faelle) {
        // Covers all eight settings of the three flags. With none set, every threshold is 0.
        const TrefferSchwellen s = TrefferSchwellenFuer(f.sa, f.ma, f.mb);
        EXPECT_EQ(s.schlecht, f.s.schlecht);
        EXPECT_EQ(s.dreier, f.s.dreier);
        EXPECT_EQ(s.vierer, f.s.vierer);
        EXPECT_EQ(s.fuenfer, f.s.fuenfer);
    }
}

TEST(Trefferbilanz, LinesSortLikeTheListBoxAlsoWithWideCounts)
{
    const int32_t a[6] = {1, 2, 3, 4, 5, 6}, b[6] = {7, 8, 9, 10, 11, 12};
    // The field widths are 2, 2, 2 and 3. A wider count, such as 1000, takes more places instead
    // of being cut.
    EXPECT_EQ(Trefferzeile({135, 17, 4, 1}, a), " 1 |  4 | 17 | 135 |    01 02 03 04 05 06");
    EXPECT_EQ(Trefferzeile({1000, 0, 0, 0}, b), " 0 |  0 |  0 | 1000 |    07 08 09 10 11 12");
    // Built from a rank alone, Trefferzeile rebuilds the six numbers from it.
    const int32_t ra = 1, rb = static_cast<int32_t>(Positionszahl(b, 6));
    EXPECT_EQ(Trefferzeile(Treffereintrag{rb, {3, 0, 0, 0}}), " 0 |  0 |  0 |   3 |    07 08 09 10 11 12");

    // Counts inside their fields order the lines by count, then by combination;
    // a count wider than its field sorts by its text.
    auto zeilen = [](const std::vector<Treffereintrag>& l) {
        std::vector<std::string> z;
        for (const Treffereintrag& e : TrefferlisteSortiert(l)) z.push_back(Trefferzeile(e));
        return z;
    };
    // The expected order comes from the text. ra sorts before rb at equal counts, and the single
    // Vierer line comes last because its '1' sits in an earlier column than any Dreier digit.
    std::vector<Treffereintrag> liste = {{rb, {999, 0, 0, 0}}, {rb, {7, 0, 0, 0}}, {ra, {35, 0, 0, 0}},
                                         {rb, {35, 0, 0, 0}}, {ra, {0, 1, 0, 0}}};
    EXPECT_EQ(zeilen(liste), (std::vector<std::string>{" 0 |  0 |  0 |   7 |    07 08 09 10 11 12",
                                                                     " 0 |  0 |  0 |  35 |    01 02 03 04 05 06",
                                                                     " 0 |  0 |  0 |  35 |    07 08 09 10 11 12",
                                                                     " 0 |  0 |  0 | 999 |    07 08 09 10 11 12",
                                                                     " 0 |  0 |  1 |   0 |    01 02 03 04 05 06"}));
    liste.push_back({ra, {1000, 0, 0, 0}});
    const std::vector<std::string> breit = zeilen(liste);
    std::vector<std::string> sortiert = breit;
    std::sort(sortiert.begin(), sortiert.end());
    // The sorted list equals the character-code order the list box uses, even with a count wider
    // than its field.
    EXPECT_EQ(breit, sortiert);
    // 1000 does not fit its three places and stands before 999.
    ASSERT_EQ(breit.size(), 6u);
    EXPECT_EQ(breit[3], " 0 |  0 |  0 | 1000 |    01 02 03 04 05 06");
}

TEST(Trefferbilanz, TextsOfTheWindow)
{
    // A total of zero prints as an empty string, not "0".
    EXPECT_EQ(TrefferAnzahlGesamt(0, 70, 0), "Anzahl gesamt:  davon Kombinationen mit Anz. < 70: 0");
    EXPECT_EQ(TrefferAnzahlGesamt(1234567, 1, 12), "Anzahl gesamt: 1.234.567 davon Kombinationen mit Anz. < 1: 12");
    EXPECT_EQ(TrefferKombinationenText(13983816), "13.983.816 von 13.983.816");
    // Comparisons are combinations times draws: 13,983,816 · 6,500 = 90,894,804,000.
    EXPECT_EQ(TrefferVergleicheText(13983816, 6500), "90.894.804.000");
    EXPECT_EQ(TrefferSuchzeit(2500), "Suchzeit: 00:00:02");
    // Milliseconds are cut, not rounded: 3,725,499 ms is 1 h 2 min 5.499 s, shown as 01:02:05.
    EXPECT_EQ(TrefferSuchzeit(3725499), "Suchzeit: 01:02:05");
    EXPECT_EQ(TrefferTitelLoser(70), "Die schlechtesten Kombinationen, keine 6-,5-,4-er, 3-er (<70):");
    EXPECT_EQ(TrefferTitelFuenf(4), "Kombinationen, die die meisten Fuenfer erbracht hätten (>=4):");
}

TEST(Trefferbilanz, ClipboardText)
{
    // Only series whose first field is true are listed, so Samstag is left out. The title is
    // upper-cased and lines end in CRLF. With the default data the question in hoeherText gets the
    // answer "nein".
    TrefferClipDaten d;
    d.titel = "Suche nach Kombinationen, die in der Lottogeschichte die meisten oder wenigsten Treffer erbracht hätten";
    d.serien[0] = {false, "Samstagsziehungen", "3693  [2026/29]"};
    d.serien[2] = {true, "Mittwochsziehungen (B)", "763  [2000/48]"};
    d.tipp = "Anzahl der auszuwertenden Ziehugen: 763";
    d.hoeherText = "Auch?";
    d.kopf = "6er  5er  4er  3er      Kombination";
    const std::string anfang =
        "SUCHE NACH KOMBINATIONEN, DIE IN DER LOTTOGESCHICHTE DIE MEISTEN ODER WENIGSTEN TREFFER ERBRACHT HÄTTEN\r\n"
        "\r\nIn die Auswertung einbezogene Ziehungen:\r\n"
        "Mittwochsziehungen (B):  \tAnzahl:  763  [2000/48]\r\n"
        "\r\nAnzahl der auszuwertenden Ziehugen: 763\r\n\r\nAuch? nein\r\n\r\n";
    EXPECT_EQ(TrefferClip(d), anfang);
    d.listen[3] = {"Sechser:", {KeineSechserZeilen[0], KeineSechserZeilen[1]}};
    // A list with a title adds the title, the header, each line and then three line ends. Lists
    // without a title add nothing.
    EXPECT_EQ(TrefferClip(d), anfang + "Sechser:\r\n" + d.kopf + "\r\n" + KeineSechserZeilen[0] + "\r\n" +
                                  KeineSechserZeilen[1] + "\r\n\r\n\r\n");
}

TEST(Trefferbilanz, DetailRowsKeepTheTuesdayOfASaturdayDraw)
{
    // The merged date order tags this draw "Sa"; the detail rows show its own day.
    DrawHistory h = TestHistorie({{1962, 52, {1, 2, 3, 4, 5, 6}, 0, KeineSuperzahl},
                                  {1962, 52, {1, 2, 3, 7, 8, 9}, 0, KeineSuperzahl}});
    // Index 0 is left empty so that entry i belongs to draw i. The Monday date of the second draw
    // comes out as "Sa".
    h.DatumZusammen = {"", "Di, 25.12.1962", "Mo, 31.12.1962"};
    const int32_t k[6] = {1, 2, 3, 4, 5, 6};
    const auto faelle = Gewinnfaelle(h, k, OhneSuperzahl);
    ASSERT_EQ(faelle.size(), 2u);
    EXPECT_EQ(faelle[0].serie, "Di");
    EXPECT_EQ(faelle[1].serie, "Sa");
}

TEST(Trefferbilanz, DetailRowsMarkHitsAndClasses)
{
    // With Superzahl 7 the draws come out as follows. Draw 1 has six hits with SZ 7, so it is
    // 6-SZ. Draw 2 has two hits with SZ 7, so it is 2-SZ. Draw 3 has no Superzahl, so it is 3-er.
    // Draw 4 holds 3 twice, giving four hits, and its SZ 2 does not match, so it is 4-er.
    DrawHistory h = TestHistorie({{1998, 3, {1, 2, 3, 4, 5, 6}, 0, 7},
                                  {1998, 3, {1, 2, 10, 11, 12, 13}, 0, 7},
                                  {1998, 4, {1, 2, 3, 20, 21, 22}, 0, KeineSuperzahl},
                                  {1998, 5, {1, 2, 3, 3, 30, 31}, 0, 2}});
    h.DatumZusammen = {"", "Sa, 17.01.1998", "Mi, 14.01.1998", "Mo, 19.01.1998", "Di, 27.01.1998 (B)"};
    const int32_t k[6] = {1, 2, 3, 4, 5, 6};
    int32_t klassen[9];
    const auto mit7 = Gewinnfaelle(h, k, 7, klassen);
    ASSERT_EQ(mit7.size(), 4u);
    EXPECT_EQ(mit7[0].klasse, "6-SZ");
    // A matching Superzahl is shown padded with spaces, and a number hit by the combination gets a
    // trailing space.
    EXPECT_EQ(mit7[0].superzahl, " 7 ");
    EXPECT_EQ(mit7[0].zahlen[5], "06 ");
    EXPECT_EQ(mit7[1].klasse, "2-SZ");  // two hits with the chosen Superzahl
    EXPECT_EQ(mit7[1].zahlen[2], "10");
    EXPECT_EQ(mit7[1].serie, "Mi");
    EXPECT_EQ(mit7[2].superzahl, "-");  // no Superzahl yet
    EXPECT_EQ(mit7[2].klasse, "3-er");
    EXPECT_EQ(mit7[2].serie, "Sa");
    EXPECT_EQ(mit7[2].jahrWoche, "1998/04");
    EXPECT_EQ(mit7[3].klasse, "4-er");  // the 3 it holds twice counts twice
    EXPECT_EQ(mit7[3].serie, "Di(B)");
    // In detail order 3..6, 2-SZ..6-SZ this is one each of 3-er, 4-er, 2-SZ and 6-SZ.
    EXPECT_EQ(std::vector<int32_t>(klassen, klassen + 9), (std::vector<int32_t>{1, 1, 0, 0, 1, 0, 0, 0, 1}));

    // Without a chosen Superzahl two hits win nothing; six zeros match nothing.
    EXPECT_EQ(Gewinnfaelle(h, k, OhneSuperzahl).size(), 3u);
    const int32_t null[6] = {};
    EXPECT_TRUE(Gewinnfaelle(h, null, OhneSuperzahl).empty());

    struct Fall {
        const char* datum;
        const char* kuerzel;
    } faelle[] = {{"So, 09.10.1955", "Sa"}, {"Mo, 12.12.1955", "Sa"}, {"Di, 25.12.1962", "Di"},
                  {"Sa, 18.07.2026", "Sa"}, {"Mi, 04.06.1986", "Mi"}, {"Mi, 29.11.2000 (B)", "Mi(B)"}, {"", ""}};
    // With DienstagImKuerzel::Di a Tuesday keeps "Di", "(B)" joins the tag as "Mi(B)", Sunday and
    // Monday dates become "Sa", and an empty date gives an empty tag.
    for (const Fall& f : faelle) EXPECT_EQ(SerienkuerzelAusDatum(f.datum, DienstagImKuerzel::Di), f.kuerzel);
}
