// Property suite of the system row tables: every table is checked against the
// rules of the catalogue (row counts, text forms, orders, coverings, designs,
// VEW guarantees, rows per position, pinned rows and shared rows).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/systems/SystemTabellen.h"

namespace {

using Reihe = std::array<int, 6>;

// Splits at commas and keeps empty fields. getline drops a final empty field, so a trailing comma
// adds it back: "1,2," gives 1, 2 and an empty field, and an empty string gives no field.
std::vector<std::string> SplitKomma(const std::string& s)
{
    std::vector<std::string> teile;
    std::string feld;
    std::istringstream in(s);
    while (std::getline(in, feld, ',')) teile.push_back(feld);
    if (!s.empty() && s.back() == ',') teile.push_back("");
    return teile;
}

bool IstZahl(const std::string& s)
{
    // Accepts one or two digits only, so signs, blanks and three-digit numbers fail.
    return !s.empty() && s.size() <= 2 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Reads a row the way its user does; fails the test when it is no row of six positions.
Reihe Lesen(const SystemTabelle& tab, const std::string& text)
{
    // VEW rows (familie 0) are already comma text, while guarantee rows are blank-separated and go
    // through ReihentextNormalisieren first. A bad field fails the test and is read as 0.
    std::string komma = tab.familie == 0 ? text : ReihentextNormalisieren(text);
    std::vector<std::string> felder = SplitKomma(komma);
    Reihe r{};
    EXPECT_EQ(felder.size(), 6u) << "[" << text << "]";
    for (size_t i = 0; i < 6 && i < felder.size(); ++i) {
        EXPECT_TRUE(IstZahl(felder[i])) << "[" << text << "]";
        r[i] = IstZahl(felder[i]) ? std::stoi(felder[i]) : 0;
    }
    return r;
}

std::vector<Reihe> Reihen(const SystemTabelle& tab)
{
    std::vector<Reihe> rs;
    for (const std::string& t : Reihentexte(tab)) rs.push_back(Lesen(tab, t));
    return rs;
}

uint32_t Maske(const Reihe& r)
{
    uint32_t m = 0;
    // Bit p stands for position p, so bit 0 stays clear for rows in 1..N and positions must be
    // below 32; the largest N here is 26.
    for (int p : r) m |= 1u << p;
    return m;
}

std::vector<uint32_t> Masken(const std::vector<Reihe>& rs)
{
    std::vector<uint32_t> ms;
    for (const Reihe& r : rs) ms.push_back(Maske(r));
    return ms;
}

// Calls f for every k-subset of 1..n as a bit mask; f returns false to stop.
void Teilmengen(int n, int k, const std::function<bool(uint32_t)>& f)
{
    // Starts at 1..k, the first k-subset in lexicographic order.
    std::vector<int> c(k);
    for (int i = 0; i < k; ++i) c[i] = i + 1;
    while (true) {
        uint32_t m = 0;
        for (int x : c) m |= 1u << x;
        if (!f(m)) return;
        // The rightmost element below its maximum n-k+i+1 is raised and the ones after it follow
        // directly. For n = 4, k = 2 the order is 12, 13, 14, 23, 24, 34.
        int i = k - 1;
        while (i >= 0 && c[i] == n - k + i + 1) --i;
        if (i < 0) return;
        ++c[i];
        for (int j = i + 1; j < k; ++j) c[j] = c[j - 1] + 1;
    }
}

// The numbers of rows holding each t-set of 1..n, as the set of values that occur.
std::set<int> Haeufigkeiten(const std::vector<uint32_t>& ms, int n, int t)
{
    std::set<int> werte;
    Teilmengen(n, t, [&](uint32_t s) {
        int z = 0;
        // A row holds s when every bit of s is in its mask. A single value in the set means every
        // t-set lies in the same number of rows, which makes the table a t-design.
        for (uint32_t m : ms) z += (m & s) == s;
        werte.insert(z);
        return true;
    });
    return werte;
}

bool Ueberdeckt(const std::vector<uint32_t>& ms, int n, int t)
{
    bool alle = true;
    Teilmengen(n, t, [&](uint32_t s) {
        // The walk stops at the first t-set that lies in no row, so the result is false as soon as
        // one is found.
        alle = std::any_of(ms.begin(), ms.end(), [s](uint32_t m) { return (m & s) == s; });
        return alle;
    });
    return alle;
}

std::vector<uint32_t> Komplemente(const std::vector<uint32_t>& ms, int n)
{
    // Bits 1..n: for n = 9, (1 << 10) - 1 = 1023, and clearing bit 0 gives 1022.
    uint32_t alle = ((1u << (n + 1)) - 1) & ~1u;
    std::vector<uint32_t> k;
    for (uint32_t m : ms) k.push_back(alle & ~m);
    return k;
}

// g(m): least, over all m-sets D, of the largest number of positions one row shares with D.
// g(m) >= g(m-1), so the search for the least value stops once it reaches that bound.
int GWert(const std::vector<uint32_t>& ms, int n, int m, int untere)
{
    // Starts at m, the most a row can share with an m-set while m <= 6. The walk ends once best
    // falls to untere, since no smaller value can occur.
    int best = m;
    Teilmengen(n, m, [&](uint32_t d) {
        int mx = 0;
        // __builtin_popcount, a GCC/Clang builtin, counts the set bits, here the positions the row
        // shares with D.
        for (uint32_t x : ms) mx = std::max(mx, __builtin_popcount(x & d));
        best = std::min(best, mx);
        return best > untere;
    });
    return best;
}

int Schoenheim(int v, int k, int t)
{
    if (t == 0) return 1;
    int innen = Schoenheim(v - 1, k - 1, t - 1);
    // Schönheim bound L(v,k,t) = ceil(v/k × L(v-1,k-1,t-1)), with the ceiling taken as (v×inner +
    // k-1)/k. For v = 7, k = 6, t = 3 the steps give 1, 2, 3 and then 4, the row count of 3 aus 3
    // N=7.
    return (v * innen + k - 1) / k;
}

Reihe Schieben(const Reihe& r, int n)
{
    Reihe s;
    // Adds 1 to each position, with N wrapping to 1, then re-sorts. For N = 10, 1 2 3 4 5 7
    // becomes 2 3 4 5 6 8.
    for (int i = 0; i < 6; ++i) s[i] = r[i] == n ? 1 : r[i] + 1;
    std::sort(s.begin(), s.end());
    return s;
}

std::vector<Reihe> Laeufe(const std::vector<Reihe>& starts, int n)
{
    std::vector<Reihe> rs;
    for (const Reihe& s : starts) {
        Reihe r = s;
        // Emits each start and its shifts until the start recurs. An orbit can hold fewer than N
        // rows, and the rows come start by start.
        do {
            rs.push_back(r);
            r = Schieben(r, n);
        } while (r != s);
    }
    return rs;
}

// aufsteigend means rows in ascending lexicographic order; zyklisch means rows are exactly the
// orbits of the kZyklisch starts; gespeichert means no order is checked.
enum Ordnung { aufsteigend, zyklisch, gespeichert };

// Expected facts for one guarantee table: family t, N positions, R rows, its order, and whether R
// equals the Schönheim bound (otherwise R must exceed it).
struct Garantie {
    int t, n, r;
    Ordnung ordnung;
    bool kleinste;
};

// Families 3, 4 and 5 cover N = 7..24, 7..18 and 7..14: 18 + 12 + 8 = 38 tables, listed by family
// and then N.
const Garantie kGarantie[38] = {
    {3, 7, 4, aufsteigend, true},    {3, 8, 4, aufsteigend, true},    {3, 9, 7, gespeichert, false},
    {3, 10, 10, zyklisch, false},    {3, 11, 11, zyklisch, true},     {3, 12, 15, aufsteigend, false},
    {3, 13, 21, gespeichert, false}, {3, 14, 25, gespeichert, false}, {3, 15, 31, gespeichert, false},
    {3, 16, 38, aufsteigend, false}, {3, 17, 44, gespeichert, false}, {3, 18, 48, gespeichert, false},
    {3, 19, 60, aufsteigend, false}, {3, 20, 71, gespeichert, false}, {3, 21, 77, gespeichert, false},
    {3, 22, 77, aufsteigend, true},  {3, 23, 104, gespeichert, true}, {3, 24, 116, gespeichert, false},
    {4, 7, 5, aufsteigend, true},    {4, 8, 7, aufsteigend, true},    {4, 9, 12, gespeichert, false},
    {4, 10, 20, gespeichert, false}, {4, 11, 32, gespeichert, false}, {4, 12, 41, gespeichert, false},
    {4, 13, 66, gespeichert, false}, {4, 14, 80, gespeichert, false}, {4, 15, 117, gespeichert, false},
    {4, 16, 152, zyklisch, false},   {4, 17, 188, aufsteigend, false}, {4, 18, 236, aufsteigend, false},
    {5, 7, 6, aufsteigend, true},    {5, 8, 12, gespeichert, true},   {5, 9, 30, gespeichert, false},
    {5, 10, 50, gespeichert, false}, {5, 11, 100, gespeichert, false}, {5, 12, 132, gespeichert, true},
    {5, 13, 245, gespeichert, true}, {5, 14, 371, gespeichert, false},
};

// Start rows keyed by (t, N) for the tables whose order is zyklisch.
const std::map<std::pair<int, int>, std::vector<Reihe>> kZyklisch = {
    {{3, 10}, {{1, 2, 3, 4, 5, 7}}},
    {{3, 11}, {{2, 3, 4, 6, 7, 9}}},
    {{4, 16},
     {{2, 3, 5, 6, 7, 9}, {2, 3, 4, 5, 10, 12}, {2, 4, 7, 9, 10, 12}, {2, 6, 7, 8, 11, 12}, {2, 4, 5, 10, 11, 12},
      {2, 4, 6, 8, 9, 13}, {2, 3, 5, 8, 11, 13}, {2, 5, 8, 9, 12, 14}, {2, 3, 6, 10, 11, 14}, {2, 4, 6, 10, 12, 14},
      {2, 5, 6, 10, 13, 14}}},
};

// Expected facts for a VEW table, indexed as in VEWTabelle: label, N, R, g values, and the least
// and largest number of rows any position lies in.
struct VEW {
    const char* bezeichnung;
    int n, r;
    std::array<int, 4> g;  // g(3)..g(6)
    // When every position is used equally both bounds are equal, e.g. 12 rows × 6 / 9 = 8 for VEW
    // 12.
    int proPositionMin, proPositionMax;
    Ordnung ordnung;
};

const VEW kVEW[11] = {
    {"VEW  12 (9/12)", 9, 12, {3, 4, 4, 5}, 8, 8, aufsteigend},
    {"VEW  15 (10/15)", 10, 15, {3, 3, 4, 4}, 9, 9, aufsteigend},
    {"VEW  22 (12/22)", 12, 22, {3, 3, 4, 4}, 11, 11, aufsteigend},
    {"VEW  30 (10/30)", 10, 30, {3, 4, 4, 5}, 18, 18, aufsteigend},
    {"VEW  66 (11/66)", 11, 66, {3, 4, 4, 5}, 36, 36, gespeichert},
    {"VEW  77 (22/77)", 22, 77, {3, 3, 3, 3}, 21, 21, aufsteigend},
    {"VEW 112 (16/112)", 16, 112, {3, 3, 4, 4}, 42, 42, gespeichert},
    {"VEW 130 (26/130)", 26, 130, {3, 3, 3, 3}, 30, 30, gespeichert},
    {"VEW 132 (12/132)", 12, 132, {3, 4, 5, 5}, 66, 66, aufsteigend},
    {"VEW 101 (11/101)", 11, 101, {3, 4, 5, 5}, 51, 56, aufsteigend},
    {"VEW  50 (10/50)", 10, 50, {3, 4, 5, 5}, 30, 30, aufsteigend},
};

// Builds a label for failure messages: guarantee tables carry no bezeichnung, so it is made from
// family and N.
std::string Name(const SystemTabelle& tab)
{
    if (tab.familie == 0) return tab.bezeichnung;
    return std::to_string(tab.familie) + " aus " + std::to_string(tab.familie) + " N=" + std::to_string(tab.n);
}

std::vector<const SystemTabelle*> AlleTabellen()
{
    // Pointers into both static arrays, guarantee tables first.
    std::vector<const SystemTabelle*> alle;
    for (const SystemTabelle& t : GarantiesystemTabellen) alle.push_back(&t);
    for (const SystemTabelle& t : VEWTabellen) alle.push_back(&t);
    return alle;
}

}  // namespace

TEST(SystemTabellen, KatalogUndSuche)
{
    int summe[6] = {0, 0, 0, 0, 0, 0};
    for (const Garantie& g : kGarantie) {
        // Looks up each expected table by family and N; a missing table stops the test.
        const SystemTabelle* tab = GarantiesystemTabelle(g.t, g.n);
        ASSERT_NE(tab, nullptr) << g.t << " aus " << g.t << " N=" << g.n;
        EXPECT_EQ(tab->familie, g.t);
        EXPECT_EQ(tab->n, g.n);
        EXPECT_EQ(tab->r, g.r) << Name(*tab);
        // Guarantee tables carry no label, while VEW tables carry family 0 and a label.
        EXPECT_EQ(tab->bezeichnung, nullptr);
        summe[g.t] += tab->r;
    }
    for (int i = 0; i < 11; ++i) {
        const SystemTabelle* tab = VEWTabelle(i);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->familie, 0);
        EXPECT_STREQ(tab->bezeichnung, kVEW[i].bezeichnung);
        EXPECT_EQ(tab->n, kVEW[i].n);
        EXPECT_EQ(tab->r, kVEW[i].r);
        summe[0] += tab->r;
    }
    // Row sums per family pin the totals: 763 + 956 + 946 + 747 = 3412 rows in all.
    EXPECT_EQ(summe[3], 763);
    EXPECT_EQ(summe[4], 956);
    EXPECT_EQ(summe[5], 946);
    EXPECT_EQ(summe[0], 747);
    EXPECT_EQ(summe[0] + summe[3] + summe[4] + summe[5], 3412);

    // Sizes outside a family's range have no table.
    const std::pair<int, int> keine[] = {{3, 25}, {4, 19}, {5, 15}, {3, 6}, {4, 6}, {5, 6}, {6, 10}, {2, 9}, {0, 9}};
    // Family 3 ends at N = 24, family 4 at 18 and family 5 at 14; N = 6 and families 0, 2 and 6
    // have no table.
    for (auto [t, n] : keine) EXPECT_EQ(GarantiesystemTabelle(t, n), nullptr) << t << " " << n;
    EXPECT_EQ(VEWTabelle(-1), nullptr);
    EXPECT_EQ(VEWTabelle(11), nullptr);
    // Neighbouring N can share R: 3 aus 3 has 4 rows for both N = 7 and 8, and 77 for both N = 21
    // and 22.
    EXPECT_EQ(GarantiesystemTabelle(3, 7)->r, GarantiesystemTabelle(3, 8)->r);
    EXPECT_EQ(GarantiesystemTabelle(3, 21)->r, GarantiesystemTabelle(3, 22)->r);
}

TEST(SystemTabellen, LeserDerZeilentexte)
{
    struct Fall {
        const char* text;
        const char* komma;
    };
    const Fall faelle[] = {
        {"1  2  3  4  5  6 ", "1,2,3,4,5,6"},
        {" 1  2  3  4  5  7 ", "1,2,3,4,5,7"},
        {" 9 10 16 18 20 21", "9,10,16,18,20,21"},
        {" 4  5  6  7  8 10", "4,5,6,7,8,10"},
        {"13 14 19 20 23 24", "13,14,19,20,23,24"},
    };
    // The normaliser drops leading and trailing blanks and turns each run of blanks into one
    // comma.
    for (const Fall& f : faelle) EXPECT_EQ(ReihentextNormalisieren(f.text), f.komma) << f.text;
    EXPECT_EQ(SplitKomma("15,16,17,20,22,26"), (std::vector<std::string>{"15", "16", "17", "20", "22", "26"}));
}

// Text form: blank-separated fields of width two for the guarantee systems, plain
// comma-separated numbers for the VEW systems.
TEST(SystemTabellen, Textform)
{
    // Only these tables end every row with a blank.
    const std::set<std::pair<int, int>> mitLeerzeichenAmEnde = {{3, 7}, {3, 8}, {3, 12}, {4, 17}, {4, 18}, {5, 7}};
    int ersteOhneLeerzeichen = 0;
    for (const SystemTabelle& tab : GarantiesystemTabellen) {
        bool ende = mitLeerzeichenAmEnde.count({tab.familie, tab.n}) > 0;
        std::vector<Reihe> rs = Reihen(tab);
        for (int i = 0; i < tab.r; ++i) {
            std::string text = tab.reihen[i];
            std::string voll;
            for (int j = 0; j < 6; ++j) {
                char feld[4];
                // Rebuilds the expected text with each number right-aligned in width 2 and one
                // blank between, so 1 2 3 reads " 1  2  3".
                std::snprintf(feld, sizeof feld, "%2d", rs[i][j]);
                voll += (j ? " " : "") + std::string(feld);
            }
            if (ende) voll += ' ';
            // No gap may hold three blanks; a width-2 field after one separator never yields more
            // than two.
            EXPECT_EQ(text.find("   "), std::string::npos) << Name(tab) << " [" << text << "]";
            // A first row may lack only its leading blank; the number of such tables is checked
            // below.
            if (i == 0 && text != voll) {
                EXPECT_EQ(" " + text, voll) << Name(tab) << " first row";
                ++ersteOhneLeerzeichen;
            } else {
                EXPECT_EQ(text, voll) << Name(tab) << " row " << i + 1;
            }
            // HasFailure covers every check so far, so after the first wrong row no further table
            // is checked.
            if (HasFailure()) return;  // the first wrong row is enough
        }
    }
    EXPECT_GT(ersteOhneLeerzeichen, 19) << "most first rows lack the leading blank";
    for (const SystemTabelle& tab : VEWTabellen) {
        for (int i = 0; i < tab.r; ++i) {
            std::string erwartet;
            // VEW rows must round-trip: read and re-joined with commas, they equal the stored
            // text, so they hold no blanks or leading zeros.
            for (int p : Lesen(tab, tab.reihen[i])) erwartet += (erwartet.empty() ? "" : ",") + std::to_string(p);
            ASSERT_EQ(tab.reihen[i], erwartet) << Name(tab) << " row " << i + 1;
        }
    }
}

// Every table: six distinct ascending positions in 1..N, no row twice, every position used.
TEST(SystemTabellen, ReihenSindGueltig)
{
    for (const SystemTabelle* tab : AlleTabellen()) {
        std::vector<Reihe> rs = Reihen(*tab);
        ASSERT_EQ((int)rs.size(), tab->r);
        std::set<Reihe> verschieden(rs.begin(), rs.end());
        EXPECT_EQ((int)verschieden.size(), tab->r) << Name(*tab) << ": a row occurs twice";
        uint32_t benutzt = 0;
        for (const Reihe& r : rs) {
            // Sorted with no equal neighbours means strictly ascending, so the row holds six
            // distinct positions from 1 to N.
            const bool gueltig = r[0] >= 1 && r[5] <= tab->n && std::is_sorted(r.begin(), r.end()) &&
                                 std::adjacent_find(r.begin(), r.end()) == r.end();
            ASSERT_TRUE(gueltig) << Name(*tab) << ": row " << &r - rs.data() + 1 << " is " << r[0] << " " << r[1] << " "
                                 << r[2] << " " << r[3] << " " << r[4] << " " << r[5];
            benutzt |= Maske(r);
        }
        // Every position 1..N must occur in some row, which means the union of the masks is bits
        // 1..N.
        EXPECT_EQ(benutzt, ((1u << (tab->n + 1)) - 1) & ~1u) << Name(*tab) << ": a position is unused";
    }
}

TEST(SystemTabellen, Reihenfolge)
{
    for (const Garantie& g : kGarantie) {
        const SystemTabelle& tab = *GarantiesystemTabelle(g.t, g.n);
        std::vector<Reihe> rs = Reihen(tab);
        if (g.ordnung == aufsteigend) {
            // std::array compares lexicographically, by the first position that differs.
            EXPECT_TRUE(std::is_sorted(rs.begin(), rs.end())) << Name(tab);
        }
        if (g.ordnung == zyklisch) {
            // The rows must equal the orbits exactly and in order, starting with each listed start
            // row.
            EXPECT_EQ(rs, Laeufe(kZyklisch.at({g.t, g.n}), g.n)) << Name(tab);
        }
    }
    for (int i = 0; i < 11; ++i) {
        std::vector<Reihe> rs = Reihen(VEWTabellen[i]);
        if (kVEW[i].ordnung == aufsteigend) {
            EXPECT_TRUE(std::is_sorted(rs.begin(), rs.end())) << kVEW[i].bezeichnung;
        }
    }
}

// The guarantee of each family: every t positions lie together in some row;
// the tables marked least have exactly the Schoenheim bound of rows.
TEST(SystemTabellen, GarantieUeberdeckung)
{
    for (const Garantie& g : kGarantie) {
        const SystemTabelle& tab = *GarantiesystemTabelle(g.t, g.n);
        // A covering C(N,6,t) means every t-subset of 1..N lies in at least one row.
        EXPECT_TRUE(Ueberdeckt(Masken(Reihen(tab)), g.n, g.t)) << Name(tab) << " is no covering C(N,6,t)";
        if (g.kleinste) {
            // Tables marked kleinste reach the Schönheim lower bound, and all others lie strictly
            // above it.
            EXPECT_EQ(tab.r, Schoenheim(g.n, 6, g.t)) << Name(tab);
        } else {
            EXPECT_GT(tab.r, Schoenheim(g.n, 6, g.t)) << Name(tab);
        }
    }
}

TEST(SystemTabellen, DesignsDerGarantiesysteme)
{
    auto ms = [](int t, int n) { return Masken(Reihen(*GarantiesystemTabelle(t, n))); };
    // In 3 aus 3 N = 11 every pair lies in exactly 3 rows. In N = 22 every triple lies in exactly
    // one, the Steiner system S(3,6,22).
    EXPECT_EQ(Haeufigkeiten(ms(3, 11), 11, 2), std::set<int>{3});
    EXPECT_EQ(Haeufigkeiten(ms(3, 22), 22, 3), std::set<int>{1});
    // In 4 aus 4 N = 9 every pair lies in exactly 5 rows.
    EXPECT_EQ(Haeufigkeiten(ms(4, 9), 9, 2), std::set<int>{5});
    // the three positions missing from each row: the 12 lines of an affine plane of order 3
    EXPECT_EQ(Haeufigkeiten(Komplemente(ms(4, 9), 9), 9, 2), std::set<int>{1});
    // In 5 aus 5 N = 12 every 5-set lies in exactly one row, the Steiner system S(5,6,12).
    EXPECT_EQ(Haeufigkeiten(ms(5, 12), 12, 5), std::set<int>{1});

    // 5 aus 5, N = 14: the shift of every row is again a row; 25 orbits of 14 rows and 3 of 7.
    std::vector<Reihe> rs = Reihen(*GarantiesystemTabelle(5, 14));
    std::set<Reihe> menge(rs.begin(), rs.end());
    std::map<int, int> bahnen;
    std::set<Reihe> gesehen;
    for (const Reihe& r : rs) {
        // Shift invariance: the shift of each row is also in the table.
        EXPECT_TRUE(menge.count(Schieben(r, 14))) << "5 aus 5 N=14 not shift invariant";
        // Each row is counted in one orbit only, and each orbit is walked until it closes.
        if (gesehen.count(r)) continue;
        int laenge = 0;
        Reihe x = r;
        do {
            gesehen.insert(x);
            x = Schieben(x, 14);
            ++laenge;
        } while (x != r);
        bahnen[laenge]++;
    }
    // 25 × 14 + 3 × 7 = 371 rows, the whole table.
    EXPECT_EQ(bahnen, (std::map<int, int>{{7, 3}, {14, 25}}));
}

TEST(SystemTabellen, VEWGarantienUndReihenProPosition)
{
    for (int i = 0; i < 11; ++i) {
        const SystemTabelle& tab = VEWTabellen[i];
        std::vector<uint32_t> ms = Masken(Reihen(tab));
        // Each g(m) is searched with g(m-1) as its lower bound, starting from 0 for g(3).
        int untere = 0;
        for (int m = 3; m <= 6; ++m) {
            int g = GWert(ms, tab.n, m, untere);
            EXPECT_EQ(g, kVEW[i].g[m - 3]) << tab.bezeichnung << " g(" << m << ")";
            untere = g;
        }
        std::vector<int> pro(tab.n + 1, 0);
        for (uint32_t m : ms)
            for (int p = 1; p <= tab.n; ++p) pro[p] += (m >> p) & 1;
        // Takes minimum and maximum over positions 1..N only. VEW 101 spreads from 51 to 56
        // because its 101 × 6 = 606 row positions do not split evenly over 11.
        auto [lo, hi] = std::minmax_element(pro.begin() + 1, pro.end());
        EXPECT_EQ(*lo, kVEW[i].proPositionMin) << tab.bezeichnung;
        EXPECT_EQ(*hi, kVEW[i].proPositionMax) << tab.bezeichnung;
    }
}

TEST(SystemTabellen, DesignsDerVEWSysteme)
{
    auto ms = [](int i) { return Masken(Reihen(VEWTabellen[i])); };
    // In VEW 12 every pair lies in 5 rows. The three positions missing from each row form 12
    // triples that hold every pair once, as in 4 aus 4 N = 9.
    EXPECT_EQ(Haeufigkeiten(ms(0), 9, 2), std::set<int>{5});
    EXPECT_EQ(Haeufigkeiten(Komplemente(ms(0), 9), 9, 2), std::set<int>{1});
    EXPECT_EQ(Haeufigkeiten(ms(1), 10, 2), std::set<int>{5});
    EXPECT_EQ(Haeufigkeiten(Komplemente(ms(1), 10), 10, 2), std::set<int>{2});
    EXPECT_EQ(Haeufigkeiten(ms(2), 12, 3), std::set<int>{2});
    EXPECT_EQ(Haeufigkeiten(ms(3), 10, 3), std::set<int>{5});
    EXPECT_EQ(Haeufigkeiten(Komplemente(ms(3), 10), 10, 3), std::set<int>{1});
    EXPECT_EQ(Haeufigkeiten(ms(4), 11, 4), std::set<int>{3});
    EXPECT_EQ(Haeufigkeiten(Komplemente(ms(4), 11), 11, 4), std::set<int>{1});
    EXPECT_EQ(Haeufigkeiten(ms(5), 22, 3), std::set<int>{1});
    EXPECT_EQ(Haeufigkeiten(ms(6), 16, 3), std::set<int>{4});
    EXPECT_EQ(Haeufigkeiten(ms(7), 26, 3), std::set<int>{1});
    EXPECT_EQ(Haeufigkeiten(ms(8), 12, 5), std::set<int>{1});
    // VEW 101 and VEW 50 are checked only as coverings of all 5-sets.
    EXPECT_TRUE(Ueberdeckt(ms(9), 11, 5));
    EXPECT_TRUE(Ueberdeckt(ms(10), 10, 5));

    // VEW 12 with six drawn Systemzahlen: some tip always has five hits, six for 12 of the 84 draws.
    std::vector<uint32_t> v0 = ms(0);
    int sechser = 0, ziehungen = 0;
    // Walks all C(9,6) = 84 draws of six of the nine positions.
    Teilmengen(9, 6, [&](uint32_t d) {
        int mx = 0;
        for (uint32_t m : v0) mx = std::max(mx, __builtin_popcount(m & d));
        EXPECT_GE(mx, 5);
        sechser += mx == 6;
        ++ziehungen;
        return true;
    });
    EXPECT_EQ(ziehungen, 84);
    // A six needs the draw to equal a row, so the 12 distinct rows give exactly 12 of the 84
    // draws.
    EXPECT_EQ(sechser, 12);
}

TEST(SystemTabellen, FestgelegteReihen)
{
    auto texte = [](const SystemTabelle* t) { return Reihentexte(*t); };
    using V = std::vector<std::string>;
    // First rows lack the leading blank the other rows have. 3 aus 3 and 5 aus 5 N = 7 end with a
    // blank; 4 aus 4 N = 7 does not.
    EXPECT_EQ(texte(GarantiesystemTabelle(3, 7)),
              (V{"1  2  3  4  5  6 ", " 1  2  3  4  5  7 ", " 1  2  3  4  6  7 ", " 1  2  3  5  6  7 "}));
    EXPECT_EQ(texte(GarantiesystemTabelle(4, 7)),
              (V{"1  2  3  4  5  6", " 1  2  3  4  5  7", " 1  2  3  4  6  7", " 1  2  3  5  6  7", " 1  2  4  5  6  7"}));
    EXPECT_EQ(texte(GarantiesystemTabelle(5, 7)), (V{"1  2  3  4  5  6 ", " 1  2  3  4  5  7 ", " 1  2  3  4  6  7 ",
                                                     " 1  2  3  5  6  7 ", " 1  2  4  5  6  7 ", " 1  3  4  5  6  7 "}));
    EXPECT_EQ(texte(VEWTabelle(0)),
              (V{"1,2,3,4,5,6", "1,2,3,4,7,8", "1,2,3,6,7,9", "1,2,4,5,8,9", "1,2,5,6,7,8", "1,3,4,6,8,9",
                 "1,3,5,7,8,9", "1,4,5,6,7,9", "2,3,4,5,7,9", "2,3,5,6,8,9", "2,4,6,7,8,9", "3,4,5,6,7,8"}));
    // 3 aus 3 N = 10 is the orbit of 1 2 3 4 5 7. Row 10 is that start shifted nine times: 10 1 2
    // 3 4 6, sorted.
    V n10 = texte(GarantiesystemTabelle(3, 10));
    EXPECT_EQ(V(n10.begin(), n10.begin() + 3), (V{"1  2  3  4  5  7", " 2  3  4  5  6  8", " 3  4  5  6  7  9"}));
    EXPECT_EQ(n10[9], " 1  2  3  4  6 10");

    struct ErsteLetzte {
        const SystemTabelle* tab;
        const char* erste;
        const char* letzte;
    };
    const ErsteLetzte faelle[] = {
        {GarantiesystemTabelle(3, 24), "1  2  3  4  5  6", "13 14 19 20 23 24"},
        {GarantiesystemTabelle(4, 18), "1  2  3  4 11 15 ", " 9 11 14 15 16 18 "},
        {GarantiesystemTabelle(5, 14), "2  3  4  5  6 11", " 3  4 10 12 13 14"},
        {VEWTabelle(7), "1,2,3,4,5,6", "15,16,17,20,22,26"},
        {VEWTabelle(8), "1,2,3,4,5,6", "7,8,9,10,11,12"},
    };
    for (const ErsteLetzte& f : faelle) {
        // reihen is indexed from 0 to r-1 and compared as C strings.
        EXPECT_STREQ(f.tab->reihen[0], f.erste) << Name(*f.tab);
        EXPECT_STREQ(f.tab->reihen[f.tab->r - 1], f.letzte) << Name(*f.tab);
    }
}

// Tables of equal N and R in different families are different tables with a fixed number of shared rows.
TEST(SystemTabellen, GemeinsameReihen)
{
    struct Fall {
        int vew, t, n, gemeinsam;
    };
    // VEW index, family and N of the tables with equal N and R: VEW 77 with 3 aus 3 N = 22, VEW
    // 132 with 5 aus 5 N = 12, VEW 50 with 5 aus 5 N = 10, and VEW 12 with 4 aus 4 N = 9.
    const Fall faelle[] = {{5, 3, 22, 9}, {8, 5, 12, 12}, {10, 5, 10, 9}, {0, 4, 9, 3}};
    for (const Fall& f : faelle) {
        std::vector<Reihe> a = Reihen(VEWTabellen[f.vew]);
        std::vector<Reihe> b = Reihen(*GarantiesystemTabelle(f.t, f.n));
        std::set<Reihe> sa(a.begin(), a.end());
        int z = 0;
        // Counts the rows of the guarantee table that also occur in the VEW table.
        for (const Reihe& r : b) z += sa.count(r) > 0;
        EXPECT_EQ(z, f.gemeinsam) << kVEW[f.vew].bezeichnung << " and " << f.t << " aus " << f.t << " N=" << f.n;
    }
}
