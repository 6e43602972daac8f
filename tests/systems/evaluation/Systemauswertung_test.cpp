// A system's rows against one draw and against every draw: prize classes, the
// eleven counters and the fast all-draws count against the row-by-row reference.
#include <gtest/gtest.h>

#include <random>

#include "TestZiehungen.h"
#include "systems/evaluation/Systemauswertung.h"

namespace {

// One draw's six numbers and its Superzahl.
struct Ziehung {
    std::array<int32_t, 6> z;
    int32_t sz;
};

// Builds a history from the draws through TestHistorie, with zeros in the other fields.
DrawHistory Verlauf(const std::vector<Ziehung>& ziehungen)
{
    std::vector<TestZiehung> z;
    for (const Ziehung& d : ziehungen) z.push_back({0, 0, d.z, 0, d.sz});
    return TestHistorie(z);
}

// Gives n draws of six distinct numbers from 1 to 49 and a Superzahl from 0 to 9. The same seed
// gives the same history.
DrawHistory Zufallsverlauf(std::mt19937& g, int n)
{
    std::vector<Ziehung> v;
    for (int i = 0; i < n; ++i) {
        std::vector<int32_t> alle(49);
        for (int k = 0; k < 49; ++k) alle[size_t(k)] = k + 1;
        std::shuffle(alle.begin(), alle.end(), g);
        // Only the six drawn numbers are sorted. The rest of the shuffle is discarded.
        std::sort(alle.begin(), alle.begin() + 6);
        v.push_back({{alle[0], alle[1], alle[2], alle[3], alle[4], alle[5]}, int32_t(g() % 10)});
    }
    return Verlauf(v);
}

}  // namespace

TEST(Systemauswertung, ClassTextsAndProtocolBoxes)
{
    const char* ohne[7] = {"", "", "", "Dreier", "Vierer", "Fünfer", "Sechser"};
    const char* mit[7] = {"", "", "Zweier+SZ", "Dreier+SZ", "Vierer+SZ", "Fünfer+SZ", "Sechser+SZ"};
    // Without Superzahl only 3 to 6 hits are named; with it, 2 to 6 are named.
    for (int h = 0; h <= 6; ++h) {
        EXPECT_EQ(Gewinntext(h, false), ohne[h]) << h;
        EXPECT_EQ(Gewinntext(h, true), mit[h]) << h;
    }

    // Every case with a hit lands in exactly one box; a Zweier+SZ not in txtZweier.
    Gewinnprotokoll p;
    for (int h = 0; h <= 6; ++h) {
        // Each case is counted with its own amount, so each box value shows which case it holds.
        p.Zaehlen(h, false, 10 + h);
        p.Zaehlen(h, true, 100 + h);
    }
    // The first box adds both Einer cases, 11 + 101. Boxes 2 to 6 hold the plain classes and the
    // rest the Superzahl ones. The zero-hit amounts appear nowhere.
    const std::array<int32_t, 11> boxen = {11 + 101, 12, 13, 14, 15, 16, 102, 103, 104, 105, 106};
    EXPECT_EQ(Protokollwerte(p), boxen);
    // Zweier counts both variants, 12 + 102, while its box shows only 12.
    EXPECT_EQ(p.Zweier, 12 + 102);
}

TEST(Systemauswertung, OneDraw)
{
    const std::vector<Systemreihe> reihen = {
        {1, 2, 3, 4, 5, 6}, {1, 2, 7, 8, 9, 10}, {7, 8, 9, 10, 11, 12}, {1, 7, 8, 9, 10, 11}, {2, 3, 4, 5, 6, 40}};
    const int32_t ziehung[6] = {1, 2, 3, 4, 5, 6};
    const Ziehungsvergleich ohne = SystemMitZiehung(reihen, ziehung, false);
    // One bit per row position is set when that number was drawn. Row 5 hits positions 0 to 4,
    // giving 0x1F, and row 4 hits only position 0, giving 0x01.
    EXPECT_EQ(ohne.treffer, (std::vector<uint8_t>{0x3F, 0x03, 0x00, 0x01, 0x1F}));
    EXPECT_EQ(Protokollwerte(ohne.protokoll), (std::array<int32_t, 11>{1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0}));

    const Ziehungsvergleich mit = SystemMitZiehung(reihen, ziehung, true);
    // With the flag set, every class from Zweier up moves to its Superzahl box, while Einer stays
    // in box 1.
    EXPECT_EQ(Protokollwerte(mit.protokoll), (std::array<int32_t, 11>{1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1}));
}

TEST(Systemauswertung, AllDrawsAroundTheSuperzahlEra)
{
    // Row 1..6, ticket Superzahl 4, the era from draw 2 on.
    const std::vector<Systemreihe> reihe = {{1, 2, 3, 4, 5, 6}};
    const DrawHistory h = Verlauf({
        {{1, 2, 3, 10, 20, 30}, 4},     // before the era: Dreier
        {{1, 2, 3, 10, 20, 30}, 4},     // Dreier+SZ
        {{1, 2, 7, 8, 9, 10}, 4},       // Zweier+SZ only
        {{1, 2, 7, 8, 9, 10}, 5},       // Zweier
        {{1, 11, 12, 13, 14, 15}, 4},   // Einer
        {{20, 21, 22, 23, 24, 25}, 4},  // nothing
        {{1, 2, 3, 4, 5, 6}, 3},        // Sechser
    });
    for (auto f : {SystemMitAllenZiehungen, SystemMitAllenZiehungenEinfach}) {
        const Gewinnprotokoll p = f(reihe, h, 2, 4);
        // Reading the boxes: Einer (draw 5), Zweier (draw 4, Superzahl 5), Dreier (draw 1, before
        // the era), Sechser (draw 7, Superzahl 3), Zweier+SZ (draw 3) and Dreier+SZ (draw 2).
        EXPECT_EQ(Protokollwerte(p), (std::array<int32_t, 11>{1, 1, 1, 0, 0, 1, 1, 1, 0, 0, 0}));
    }
    // From draw 8 on nothing counts as Superzahl class.
    EXPECT_EQ(Protokollwerte(SystemMitAllenZiehungen(reihe, h, 8, 4)),
              (std::array<int32_t, 11>{1, 2, 2, 0, 0, 1, 0, 0, 0, 0, 0}));
}

TEST(Systemauswertung, AllDrawsFastEqualsRowByRow)
{
    std::mt19937 g(20240517);
    // A fixed seed keeps the 600 draws the same on every run.
    const DrawHistory h = Zufallsverlauf(g, 600);
    std::vector<int32_t> fuenfzehn, sechsundzwanzig;
    for (int i = 1; i <= 15; ++i) fuenfzehn.push_back(3 * i);
    for (int i = 1; i <= 26; ++i) sechsundzwanzig.push_back(i + 20);
    // The systems are a full system, a VEW table mapped onto 26 numbers, a guarantee table mapped
    // onto 15 numbers, and an empty system.
    const std::vector<std::vector<Systemreihe>> systeme = {
        VollsystemReihen(fuenfzehn),
        TabelleAbbilden(*VEWTabelle(7), sechsundzwanzig),
        TabelleAbbilden(*GarantiesystemTabelle(5, 14), fuenfzehn),
        {},
    };
    // The era either starts at draw 1 with ticket Superzahl 0, or at draw 300 with ticket
    // Superzahl 7.
    const std::pair<int32_t, int32_t> superzahlen[] = {{1, 0}, {300, 7}};  // first Superzahl draw, ticket's
    for (const auto& s : systeme)
        for (auto [erste, sz] : superzahlen)
            EXPECT_EQ(SystemMitAllenZiehungen(s, h, erste, sz), SystemMitAllenZiehungenEinfach(s, h, erste, sz))
                << s.size() << " " << sz << " " << erste;
}

TEST(Systemauswertung, RangeCountsExactlyItsDraws)
{
    std::mt19937 g(4711);
    const DrawHistory h = Zufallsverlauf(g, 60);
    // A row read from a system file may hold a number twice.
    std::vector<Systemreihe> reihen = VollsystemReihen({2, 9, 13, 21, 30, 38, 44, 47});
    reihen.push_back({7, 7, 8, 9, 10, 11});
    // Copies draws von to bis into a new history numbered from 1, with their Superzahlen.
    const auto teil = [&h](int32_t von, int32_t bis) {
        std::vector<Ziehung> v;
        for (int32_t d = von; d <= bis; ++d) {
            Ziehung z{};
            h.Zahlen(d, z.z.data());
            z.sz = h.SZ[size_t(d)];
            v.push_back(z);
        }
        return Verlauf(v);
    };
    // The ranges cover a small inner range, the whole history, a single draw, and a range past
    // draw 60 that is cut at 60 for the reference.
    const std::pair<int32_t, int32_t> bereiche[] = {{5, 7}, {1, 60}, {33, 33}, {58, 80}};
    for (auto [von, bis] : bereiche)
        EXPECT_EQ(SystemImBereich(reihen, h, von, bis, 1, 3),
                  SystemMitAllenZiehungenEinfach(reihen, teil(von, std::min(bis, 60)), 1, 3))
            << von << ".." << bis;
    // Over the full range, the range count must equal the fast all-draws count.
    EXPECT_EQ(SystemImBereich(reihen, h, 1, 60, 1, 3), SystemMitAllenZiehungen(reihen, h, 1, 3));
}

TEST(Systemauswertung, DrawValuesOutOfRangeAndShortArrays)
{
    // The first draw holds 0 and 50, which are outside 1 to 49.
    DrawHistory h = Verlauf({{{0, 2, 3, 4, 5, 50}, 4}, {{1, 2, 3, 4, 5, 6}, 4}});
    const std::vector<Systemreihe> reihe = {{1, 2, 3, 4, 5, 6}};
    h.AnzahlZiehungen = 9;  // more than the arrays hold
    for (auto f : {SystemMitAllenZiehungen, SystemMitAllenZiehungenEinfach})
        EXPECT_EQ(Protokollwerte(f(reihe, h, 1, 4)), (std::array<int32_t, 11>{0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1}));
    h.Maske.clear();  // masks missing: the numbers are read instead
    // Without masks, both counts must still agree.
    EXPECT_EQ(SystemMitAllenZiehungen(reihe, h, 1, 4), SystemMitAllenZiehungenEinfach(reihe, h, 1, 4));
}

TEST(Systemauswertung, HitLine)
{
    const int32_t ziehung[6] = {3, 11, 20, 28, 40, 49};
    // 3, 11, 28 and 40 are drawn, which gives 4. An empty system gives 0.
    EXPECT_EQ(GezogeneSystemzahlen({3, 11, 15, 18, 28, 31, 40}, ziehung), 4);
    EXPECT_EQ(GezogeneSystemzahlen({}, ziehung), 0);
    EXPECT_EQ(Trefferzeile(3, false), "Übereinstimmungen: 3 ");
    // The Superzahl flag appends "   + SuperZ" to the hit line.
    EXPECT_EQ(Trefferzeile(0, true), "Übereinstimmungen: 0   + SuperZ");
}
