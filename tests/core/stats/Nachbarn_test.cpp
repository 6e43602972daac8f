/*
 * Tests the neighbour search, which for each pass s finds the draws holding every number of the
 * group s+1..s+k. It also tests the text forms of the hits: single lines, table cells with the
 * group marked, and pipe-separated sort lines that merge several series. A second part covers the
 * search for draws with runs of two or more numbers (Mehrlinge), their types and their marks.
 * Cancel and progress callbacks are checked for how many passes and comparisons still happen after
 * a cancel. Histories are built from TestZiehung records, used as year, week, six numbers, a value
 * left at 0 and the Superzahl.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "TestHelfer.h"
#include "core/kit/Texte.h"
#include "core/stats/Nachbarn.h"
#include "TestZiehungen.h"

namespace {
// `vorne` draws of 40 42 44 46 47 49 (no neighbours of 2 or more except 46 47),
// then the given draws; dates "Sa, <index>".
DrawHistory Historie(const std::vector<TestZiehung>& d, int vorne = 0)
{
    // Filler draws are 1 3 5 7 9 11, which holds no two consecutive numbers, so they add
    // comparisons but never a hit. They move the given draws to indices vorne+1 onward.
    std::vector<TestZiehung> alle(static_cast<size_t>(vorne), TestZiehung{1960, 1, {1, 3, 5, 7, 9, 11}, 0, 0});
    alle.insert(alle.end(), d.begin(), d.end());
    // Every draw's date text is "Sa, " plus its 1-based index, whatever series the history is
    // later used for.
    return TestHistorie(alle, [](int32_t k, const TestZiehung&) { return "Sa, " + std::to_string(k); });
}

const std::vector<TestZiehung> Drei = {
    {2001, 23, {5, 11, 12, 13, 14, 40}, 0, 3},
    {1999, 7, {1, 2, 17, 30, 48, 49}, 0, 7},
    {1988, 40, {19, 20, 21, 22, 23, 24}, 0, 1},
    {2002, 1, {0, 0, 0, 0, 0, 0}, 0, 0},  // a broken record holds no group
};

// Wraps Nachbarsuche without cancel or progress callbacks and returns the hits, while st collects
// the pass, comparison and hit counts.
std::vector<NachbarTreffer> Suche(const DrawHistory& h, int k, NachbarStand& st)
{
    std::vector<NachbarTreffer> t;
    Nachbarsuche(h, k, t, st);
    return t;
}
}  // namespace

TEST(Nachbarsuche, TrefferJeGruppengroesseInDurchlaufFolge)
{
    const DrawHistory h = Historie(Drei);
    // A hit is {s, i}: pass s, whose group is s+1..s+k, and 1-based draw i, sorted by pass and
    // then by draw. For k = 2, draw 2 (1 2 … 48 49) gives passes 0 and 47, draw 1 gives 10, 11 and
    // 12, and draw 3 gives 18..22. The all-zero draw gives none.
    struct Fall {
        int k;
        std::vector<NachbarTreffer> erwartet;
    } faelle[] = {
        {2, {{0, 2}, {10, 1}, {11, 1}, {12, 1}, {18, 3}, {19, 3}, {20, 3}, {21, 3}, {22, 3}, {47, 2}}},
        {3, {{10, 1}, {11, 1}, {18, 3}, {19, 3}, {20, 3}, {21, 3}}},
        {4, {{10, 1}, {18, 3}, {19, 3}, {20, 3}}},
        {5, {{18, 3}, {19, 3}}},
        {6, {{18, 3}}},
    };
    for (const auto& f : faelle) {
        NachbarStand st;
        EXPECT_EQ(Suche(h, f.k, st), f.erwartet) << "k=" << f.k;
        // Passes run s = 0..49-k, which is 50-k of them, and every pass compares every draw, the
        // zero record included. For k = 3 that is 47 × 4 = 188 comparisons.
        EXPECT_EQ(st.durchlaeufe, 50 - f.k);
        EXPECT_EQ(st.vergleiche, int64_t{50 - f.k} * 4);
        EXPECT_EQ(st.treffer, static_cast<int32_t>(f.erwartet.size()));
    }
}

TEST(Nachbarsuche, GleichDerSchleifeUeberAlleGruppenMitglieder)
{
    // The shipped history, searched by the plain loop over the group's members.
    ProgrammUmgebung u;
    // Points the environment at the shipped Saturday history and loads it into the global LOTTO1
    // before it is read.
    u.echteSamstagsdatei();
    LOTTO1.Spielart = 1;
    ZiehungenLaden(0);
    const DrawHistory& h = LOTTO1;
    ASSERT_GT(h.AnzahlZiehungen, 3000);
    for (int k = 2; k <= 6; ++k) {
        std::vector<NachbarTreffer> schleife;
        for (int s = 0; s <= 49 - k; ++s)
            for (int32_t i = 1; i <= h.AnzahlZiehungen; ++i) {
                // Draws are taken as sorted ascending. If the smallest number exceeds s+1 or the
                // largest is below s+k, the group cannot lie inside the draw.
                if (h.Zahl(i, 1) > s + 1 || h.Zahl(i, 6) < s + k) continue;
                bool alle = true;
                for (int n = s + 1; n <= s + k && alle; ++n) {
                    bool da = false;
                    for (int j = 1; j <= 6; ++j) da = da || h.Zahl(i, j) == n;
                    alle = da;
                }
                // Pushing in pass-then-draw order yields the order the search must return.
                if (alle) schleife.push_back({s, i});
            }
        NachbarStand st;
        EXPECT_EQ(Suche(h, k, st), schleife) << "k=" << k;
        // The comparison count ignores the shortcut above, because the search must compare each
        // draw in each pass.
        EXPECT_EQ(st.vergleiche, int64_t{50 - k} * h.AnzahlZiehungen);
    }
}

TEST(Nachbarsuche, AbbruchLaesstDieRestlichenDurchlaeufeLeer)
{
    // 19..24 in every draw: one hit per draw in the passes 18..21 for k = 3.
    std::vector<TestZiehung> d(5, TestZiehung{2000, 1, {19, 20, 21, 22, 23, 24}, 0, 0});
    d.push_back({2000, 2, {1, 2, 3, 30, 31, 40}, 0, 0});
    const DrawHistory h = Historie(d);
    // The cancel callback is asked once per pass, before comparing. It returns true from call
    // abAbbruch+1 on, so exactly passes 0..abAbbruch-1 compare all six draws.
    for (const int abAbbruch : {0, 1, 10, 19, 47}) {
        int gefragt = 0, gemeldet = 0;
        NachbarStand st;
        std::vector<NachbarTreffer> t;
        Nachbarsuche(
            h, 3, t, st, [&] { return gefragt++ >= abAbbruch; },
            [&](const NachbarStand& s) { EXPECT_EQ(s.durchlaeufe, ++gemeldet); });
        // After a cancel the remaining passes still run and report progress, with durchlaeufe
        // counting 1..47, but they compare nothing.
        EXPECT_EQ(gemeldet, 47);
        EXPECT_EQ(st.durchlaeufe, 47);
        EXPECT_EQ(st.vergleiche, int64_t{abAbbruch} * 6) << abAbbruch;
        EXPECT_TRUE(std::all_of(t.begin(), t.end(), [&](const NachbarTreffer& x) { return x.s < abAbbruch; }));
        // Pass 0 (1 2 3) hits the last draw, and passes 18..21 (19-21 up to 22-24) each hit the
        // five equal draws. So abAbbruch 19 gives 1 + 5 = 6, 47 gives 1 + 20 = 21, and 10 gives 1.
        const int erwartet = (abAbbruch > 0 ? 1 : 0) + 5 * std::clamp(abAbbruch - 18, 0, 4);
        EXPECT_EQ(st.treffer, erwartet) << abAbbruch;
        EXPECT_EQ(static_cast<int>(t.size()), erwartet);
    }
}

TEST(Nachbarsuche, ZeilenUndZellen)
{
    const DrawHistory h = Historie(Drei);
    // A line holds the group, three blanks, year/week with a two-digit week, two blanks, the six
    // numbers, then a gap and "(k-Gr.)".
    EXPECT_EQ(Nachbarzeile(h, 4, {10, 1}), "11 12 13 14   2001/23  05 11 12 13 14 40   (4-Gr.)");
    struct Fall {
        int k;
        const char* zeile;
    } faelle[] = {
        {2, "19 20   1988/40  19 20 21 22 23 24   (2-Gr.)"},
        {3, "19 20 21   1988/40  19 20 21 22 23 24   (3-Gr.)"},
        {4, "19 20 21 22   1988/40  19 20 21 22 23 24   (4-Gr.)"},
        {5, "19 20 21 22 23   1988/40  19 20 21 22 23 24  (5-Gr.)"},
        {6, "19 20 21 22 23 24   1988/40  19 20 21 22 23 24 (6-Gr.)"},
    };
    // The gap before the marker is three blanks up to k = 4, then two and then one, so lengths
    // grow by 3 and then by 2. For k = 2: 5 + 3 + 7 + 2 + 17 + 3 + 7 = 44.
    const size_t laengen[] = {44, 47, 50, 52, 54};
    for (const auto& f : faelle) {
        const std::string z = Nachbarzeile(h, f.k, {18, 3});
        EXPECT_EQ(z, f.zeile);
        EXPECT_EQ(z.size(), laengen[f.k - 2]);
    }

    // Only the members of the row's group are marked; before the first Superzahl draw "-".
    EXPECT_EQ(NachbarZellen(h, 1, 3, {11, 1}),
              (Nachbarzellen{"12 13 14", "2001", "23", "Sa, 1", "05", "11", " 12 ", " 13 ", " 14 ", "40", "-"}));
    // The cells are group, year, week, date, the six numbers and the Superzahl text. Here group 48
    // 49 is padded to " 48 " and " 49 ".
    EXPECT_EQ(NachbarZellen(h, 1, 2, {47, 2}),
              (Nachbarzellen{"48 49", "1999", "07", "Sa, 2", "01", "02", "17", "30", " 48 ", " 49 ", "-"}));
}

TEST(Nachbarsuche, SuperzahlAbDerErstenSuperzahlziehungDerSerie)
{
    // 1887 filler draws put the given draw at index 1888, and the filler Superzahlen are 0.
    const DrawHistory h = Historie({{1991, 49, {1, 2, 3, 4, 5, 6}, 0, 4}}, 1887);
    struct Fall {
        int spielart;
        int32_t i;
        const char* text;
    } faelle[] = {{1, 1886, "-"}, {1, 1887, "0"}, {1, 1888, "4"}, {0, 1888, "4"},
                  {2, 496, "-"},  {2, 497, "0"},  {3, 1888, "4"}};
    for (const auto& f : faelle) EXPECT_EQ(SuperzahlText(h, f.spielart, f.i), f.text) << f.spielart << "/" << f.i;
}

TEST(ZusammenNachbarsuche, SortierzeileUndIhreZellen)
{
    const DrawHistory h = Historie({{1999, 7, {5, 11, 12, 13, 14, 40}, 0, 7}}, 1887);
    // The sort line joins the cells with "|", keeps year/week as one field and adds the series
    // tag, "Sa" for Spielart 1. The Superzahl 7 shows because 1888 is past draw 1887.
    const std::string z = Nachbarsortierzeile(h, 1, 4, {10, 1888});
    EXPECT_EQ(z, "11 12 13 14|1999/07|Sa|Sa, 1888|05|11|12|13|14|40|7");
    // SortierzeileZellen splits the line back into cells and pads the numbers listed in its first
    // field. It needs no history, as the second call shows.
    EXPECT_EQ(SortierzeileZellen(z), (Nachbarzellen{"11 12 13 14", "1999/07", "Sa", "Sa, 1888", "05", " 11 ", " 12 ",
                                                    " 13 ", " 14 ", "40", "7"}));
    EXPECT_EQ(SortierzeileZellen("21 22|1990/03|MiB|Mi, 17.01.1990|20|21|22|23|24|25|-"),
              (Nachbarzellen{"21 22", "1990/03", "MiB", "Mi, 17.01.1990", "20", " 21 ", " 22 ", "23", "24", "25", "-"}));
}

TEST(ZusammenNachbarsuche, ReihenDerSerienGemischtNachGruppeJahrWocheSerie)
{
    // The same game year and week in all three series: Mi before MiB before Sa.
    const DrawHistory sa = Historie({{1990, 3, {21, 22, 30, 40, 41, 45}, 0, 0}, {1989, 50, {1, 2, 10, 21, 22, 33}, 0, 0}});
    const DrawHistory mi = Historie({{1990, 3, {3, 21, 22, 23, 30, 31}, 0, 0}});
    const DrawHistory mib = Historie({{1990, 3, {21, 22, 25, 27, 29, 31}, 0, 0}});
    // Series are passed as {Spielart, history} pairs; the search runs k = 2 in each series and
    // merges the sort lines.
    const auto e = ZusammenNachbarsuche({{1, &sa}, {2, &mi}, {3, &mib}}, 2);
    // The expected order is also the plain string order of the lines: group first, then year/week
    // in fixed width, then the tags Mi < MiB < Sa.
    const std::vector<std::string> erwartet = {
        "01 02|1989/50|Sa|Sa, 2|01|02|10|21|22|33|-",
        "21 22|1989/50|Sa|Sa, 2|01|02|10|21|22|33|-",
        "21 22|1990/03|Mi|Sa, 1|03|21|22|23|30|31|-",
        "21 22|1990/03|MiB|Sa, 1|21|22|25|27|29|31|-",
        "21 22|1990/03|Sa|Sa, 1|21|22|30|40|41|45|-",
        "22 23|1990/03|Mi|Sa, 1|03|21|22|23|30|31|-",
        "30 31|1990/03|Mi|Sa, 1|03|21|22|23|30|31|-",
        "40 41|1990/03|Sa|Sa, 1|21|22|30|40|41|45|-",
    };
    EXPECT_EQ(e.zeilen, erwartet);
    EXPECT_EQ(e.stand.treffer, 8);
    // Comparisons add up over the series: 48 passes for k = 2 times 2 + 1 + 1 draws. ziehungen
    // counts the draws of all series.
    EXPECT_EQ(e.stand.vergleiche, 48 * 4);
    EXPECT_EQ(e.ziehungen, 4);
}

TEST(ZusammenNachbarsuche, AbbruchImErstenDerSerien)
{
    const DrawHistory a = Historie({{2000, 1, {1, 2, 3, 4, 5, 6}, 0, 0}, {2000, 2, {40, 41, 42, 43, 44, 45}, 0, 0}});
    const DrawHistory b = Historie({{2000, 1, {1, 2, 3, 4, 5, 6}, 0, 0}});
    int gefragt = 0;
    std::vector<int> serien;
    // The cancel callback answers true from its third call on. The progress callback records a
    // series when its pass count is 1, so it shows that every series still starts after the
    // cancel.
    const auto e = ZusammenNachbarsuche(
        {{1, &a}, {2, &b}, {3, &b}}, 3, [&] { return ++gefragt > 2; },
        [&](int s, const NachbarStand& st) {
            if (st.durchlaeufe == 1) serien.push_back(s);
        });
    // Passes 0 and 1 of the first series ran: 01 02 03 and 02 03 04.
    EXPECT_EQ(e.zeilen, (std::vector<std::string>{"01 02 03|2000/01|Sa|Sa, 1|01|02|03|04|05|06|-",
                                                  "02 03 04|2000/01|Sa|Sa, 1|01|02|03|04|05|06|-"}));
    EXPECT_EQ(e.stand.vergleiche, 2 * 2);
    // durchlaeufe is 47, the pass count of one series for k = 3, not a sum over the three series.
    EXPECT_EQ(e.stand.durchlaeufe, 47);
    // ziehungen still counts all 2 + 1 + 1 draws, though only the first series compared any.
    EXPECT_EQ(e.ziehungen, 4);
    EXPECT_EQ(serien, (std::vector<int>{1, 2, 3}));
}

// ---- Several separate runs ----

namespace {
// The six numbers whose gaps are 1 where the pattern has a 1 and 2 elsewhere.
std::array<int32_t, 6> ZahlenAusMuster(int wert)
{
    std::array<int32_t, 6> z{};
    z[0] = 1;
    // Bit 4-j of wert makes gap j equal 1, otherwise 2, starting from 1. For example, wert 21 =
    // 10101 gives gaps 1 2 1 2 1 and the numbers 1 2 4 5 7 8; the largest number is at most 11.
    for (int j = 0; j < 5; ++j) z[static_cast<size_t>(j + 1)] = z[static_cast<size_t>(j)] + ((wert >> (4 - j)) & 1 ? 1 : 2);
    return z;
}

// The type by the lengths of the runs of two or more, counted from the numbers.
int TypNachLaeufen(const std::array<int32_t, 6>& z)
{
    // Collects the lengths of maximal runs of consecutive numbers and drops single numbers; j = 6
    // closes the last run.
    std::multiset<int> laeufe;
    int lauf = 1;
    for (int j = 1; j <= 6; ++j) {
        if (j < 6 && z[static_cast<size_t>(j)] - z[static_cast<size_t>(j - 1)] == 1) {
            ++lauf;
            continue;
        }
        if (lauf >= 2) laeufe.insert(lauf);
        lauf = 1;
    }
    using M = std::multiset<int>;
    if (laeufe == M{2, 2}) return 22;
    if (laeufe == M{2, 2, 2}) return 222;
    if (laeufe == M{2, 3}) return 23;
    if (laeufe == M{3, 3}) return 33;
    if (laeufe == M{2, 4}) return 24;
    // Any other set of runs is type 0: no run, a single run, or 1..6 as one run of six.
    return 0;
}
}  // namespace

TEST(Mehrlinge, AlleZweiunddreissigLueckenmuster)
{
    std::vector<TestZiehung> d;
    std::map<int, std::vector<int32_t>> erwartet;
    // Each pattern becomes one draw with week wert+1. With no filler that is also its draw index,
    // which MehrlingsTreffer returns.
    for (int wert = 0; wert < 32; ++wert) {
        const auto z = ZahlenAusMuster(wert);
        std::string muster;
        for (int j = 4; j >= 0; --j) muster += (wert >> j) & 1 ? '1' : '0';
        EXPECT_EQ(Lueckenmuster(z.data()), muster);
        EXPECT_EQ(BinToLong(muster), wert);
        const int typ = TypNachLaeufen(z);
        // MehrlingsTyp sees only the pattern value and must agree with the runs counted from the
        // numbers.
        EXPECT_EQ(MehrlingsTyp(wert), typ) << muster;
        d.push_back({2000, wert + 1, {z[0], z[1], z[2], z[3], z[4], z[5]}, 0, 0});
        erwartet[typ].push_back(wert + 1);
    }
    // Six patterns have two non-adjacent 1 bits, which make two separate pairs. Only 21 = 10101
    // has three pairs and 27 = 11011 two triples. 23 = 10111 and 29 = 11101 have a pair and a
    // quadruple, at draws 24 and 30.
    EXPECT_EQ(erwartet[22].size(), 6u);
    EXPECT_EQ(erwartet[222], std::vector<int32_t>{22});
    EXPECT_EQ(erwartet[23].size(), 6u);
    EXPECT_EQ(erwartet[33], std::vector<int32_t>{28});
    EXPECT_EQ(erwartet[24], (std::vector<int32_t>{24, 30}));
    // A record with numbers outside 1..49 is passed over, whatever its gaps.
    d.push_back({2000, 40, {1, 2, 5, 6, 50, 51}, 0, 0});
    const DrawHistory h = Historie(d);
    for (const int typ : MehrlingsTypen) EXPECT_EQ(MehrlingsTreffer(h, typ), erwartet[typ]) << typ;
}

TEST(Mehrlinge, BeispieleAusDerZiehungsliste)
{
    struct Fall {
        std::array<int32_t, 6> z;
        int typ;
        std::array<const char*, 6> marken;
    } faelle[] = {
        {{1, 2, 3, 4, 5, 6}, 0, {"01 ", "02  ", "03  ", "04  ", "05  ", "06 "}},
        {{1, 2, 10, 11, 20, 21}, 222, {"01 ", "02 ", "10 ", "11 ", "20 ", "21 "}},
        {{1, 2, 3, 10, 11, 12}, 33, {"01 ", "02  ", "03 ", "10 ", "11  ", "12 "}},
        {{1, 2, 3, 4, 20, 21}, 24, {"01 ", "02  ", "03  ", "04 ", "20 ", "21 "}},
        {{7, 8, 20, 21, 22, 23}, 24, {"07 ", "08 ", "20 ", "21  ", "22  ", "23 "}},
        {{7, 8, 12, 30, 31, 45}, 22, {"07 ", "08 ", "12", "30 ", "31 ", "45"}},
        {{7, 8, 12, 25, 30, 31}, 22, {"07 ", "08 ", "12", "25", "30 ", "31 "}},
        {{5, 6, 12, 13, 14, 40}, 23, {"05 ", "06 ", "12 ", "13  ", "14 ", "40"}},
        {{5, 6, 17, 18, 30, 31}, 222, {"05 ", "06 ", "17 ", "18 ", "30 ", "31 "}},
    };
    for (const auto& f : faelle) {
        // Gaps wider than 2 are 0 bits as well: 7 8 12 30 31 45 has gaps 1 4 18 1 14, which gives
        // pattern 10010 and two pairs.
        EXPECT_EQ(MehrlingsTyp(BinToLong(Lueckenmuster(f.z.data()))), f.typ) << f.z[0] << " " << f.z[1];
        // Marks ignore the type. A number in a run of two or more gets one trailing blank, an
        // inner member of a longer run gets two, and all others get none; 1..6, type 0, is still
        // marked.
        const auto m = Mehrlingsmarken(f.z.data());
        for (size_t j = 0; j < 6; ++j) EXPECT_EQ(m[j], f.marken[j]) << f.z[0] << " " << f.z[1] << " #" << j;
    }
}

TEST(Mehrlinge, ZeileEinerZiehung)
{
    const DrawHistory h = Historie({{1998, 7, {5, 6, 12, 13, 14, 40}, 0, 3}}, 496);
    // Draw 497 is the first Superzahl draw for Spielart 2, so its Superzahl 3 shows, and Spielart
    // 2 has the series tag Mi.
    EXPECT_EQ(MehrlingsZellen(h, 2, 23, 497), (Nachbarzellen{"1 Zwill. + 1 Drill.", "1998/07", "Mi", "Sa, 497", "05 ",
                                                             "06 ", "12 ", "13  ", "14 ", "40", "3"}));
    // The label follows the typ argument, not the draw. Asked for 24 it names a twin and a
    // quadruplet, though the draw holds a pair and a triple.
    EXPECT_EQ(MehrlingsZellen(h, 1, 24, 497)[0], "1 Zwill. und 1 Vierl.");
    EXPECT_EQ(MehrlingsZellen(h, 1, 24, 497)[2], "Sa");
    // For Spielart 1, draw 497 lies before 1887, so the Superzahl cell is "-".
    EXPECT_EQ(MehrlingsZellen(h, 1, 24, 497)[10], "-");
    EXPECT_EQ(MehrlingsKeinTreffer(23), "1 Zwilling + 1 Drilling zusammen");
    EXPECT_EQ(MehrlingsKeinTreffer(24), "1 Zwilling +1 Vierling zusammen");
    EXPECT_EQ(MehrlingsKeinTreffer(22), "2 Zwillinge");
}
