// The frequency grid: row marks, cell texts, the overall maximum and the colours.
#include <gtest/gtest.h>

#include "core/stats/Haeufigkeitsraster.h"
#include "TestZiehungen.h"

namespace {
std::vector<Zaehlwert> zeile(std::initializer_list<int16_t> anzahlen)
{
    std::vector<Zaehlwert> z;
    for (int16_t a : anzahlen) z.push_back({a, Marke_Keine});
    return z;
}
std::vector<int16_t> marken(const std::vector<Zaehlwert>& z)
{
    std::vector<int16_t> m;
    for (const auto& w : z) m.push_back(w.Marke);
    return m;
}
}  // namespace

TEST(Haeufigkeitsraster, RowMarksAndCellTexts)
{
    auto a = zeile({3, 1, 3, 2, 1});
    ZeileMarkieren(a);
    EXPECT_EQ(marken(a), (std::vector<int16_t>{2, 1, 2, 0, 1}));
    // All counts equal: the minimum mark, painted last, wins.
    auto b = zeile({0, 0, 0});
    ZeileMarkieren(b);
    EXPECT_EQ(marken(b), (std::vector<int16_t>{1, 1, 1}));

    EXPECT_EQ(Zelltext({7, Marke_Keine}), "7");
    EXPECT_EQ(Zelltext({17, Marke_Maximum}), "17\n");
    EXPECT_EQ(Zelltext({0, Marke_Minimum}), "\n0");
    // The marks are blanks to the reading of the count.
    for (auto [text, wert] : std::vector<std::pair<std::string, int32_t>>{
             {"7", 7}, {"17\n", 17}, {"\n0", 0}, {"17\n\x1D", 17}, {"\n3\x1D", 3}, {"", 0}, {" 12 ", 12}})
        EXPECT_EQ(Zellwert(text), wert) << text;
}

TEST(Haeufigkeitsraster, OverallMaximumAndItsYellowMark)
{
    // A row maximum with a larger count wins; a tie keeps the earlier cell; cells
    // that are no row maximum never count.
    Gesamtmaximum g;
    g.Beachten(0, 4, {5, Marke_Maximum});
    g.Beachten(0, 9, {9, Marke_Keine});
    g.Beachten(3, 1, {5, Marke_Maximum});
    EXPECT_EQ(g.zeile, 0);
    EXPECT_EQ(g.wert, 4);
    g.Beachten(7, 2, {6, Marke_Maximum});
    EXPECT_EQ(g.anzahl, 6);
    EXPECT_EQ(g.zeile, 7);

    // "M" marks every cell of that count, removes old marks, and gives the same text twice.
    struct Fall {
        std::string vorher;
        int32_t maximum;
        std::string nachher;
    };
    const Fall faelle[] = {
        {"6\n", 6, "6\n\x1D"},
        {"6\n\x1D", 6, "6\n\x1D"},
        {"6\n\x1D", 7, "6\n"},
        {"\n6", 6, "\n6\x1D"},
        {"6", 6, "6\x1D"},
        {"5", 6, "5"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Gesamtmarke(f.vorher, f.maximum), f.nachher) << f.vorher;
}

TEST(Haeufigkeitsraster, CellColours)
{
    const int32_t Auswahl = 0x80C0FF, Letzte = 100;
    struct Fall {
        std::string text;
        int32_t zeile, spalte;
        bool ausgewaehlt;
        int32_t hinter, vorder;
    };
    const Fall faelle[] = {
        {"3", 0, 2, false, 0xFDFCD9, -1},                       // even rows tinted
        {"3", 1, 2, false, 0xFFFFFF, -1},                       // odd rows white
        {"3", 1, 2, true, Auswahl, -1},                         // a selected row
        {"", 4, 0, false, static_cast<int32_t>(0x80000016u), -1},  // label columns
        {"", 4, Letzte, true, static_cast<int32_t>(0x80000016u), -1},
        {"", 4, 1, false, 0xC0C0C0, -1},                        // separators
        {"", 4, 99, false, 0xC0C0C0, -1},
        {"9\n", 4, 8, true, 0x0000FF, 0xFFFFFF},                // row maximum red
        {"\n1", 4, 8, false, 0xF8756D, 0xFFFFFF},               // row minimum blue
        {"9\n\x1D", 4, 8, false, 0x00FFFF, 0},                  // yellow stays yellow
        {"\n9\x1D", 4, 8, false, 0xF8756D, 0xFFFFFF},           // a yellow row minimum shows blue
    };
    for (const Fall& f : faelle) {
        const Zellfarbe z = RasterZellfarbe(f.text, f.zeile, f.spalte, Letzte, f.ausgewaehlt, Auswahl);
        EXPECT_EQ(z.hinter, f.hinter) << f.spalte << " " << f.text;
        EXPECT_EQ(z.vorder, f.vorder) << f.spalte << " " << f.text;
    }
}

TEST(Haeufigkeitsraster, CountsPerRowInTheThreeZusatzzahlModes)
{
    // Weeks 1, 1, 2 and one draw with a week outside the grid; a Zusatzzahl 0 and a
    // number out of range never count.
    const DrawHistory h = TestHistorie(
        {{2000, 1, {1, 2, 3, 4, 5, 6}, 7, 0}, {2001, 1, {1, 2, 3, 4, 5, 60}, 0, 0},
         {2000, 2, {10, 20, 30, 40, 41, 49}, 1, 0}, {2000, 54, {1, 2, 3, 4, 5, 6}, 7, 0}});
    const auto woche = [&](int32_t i) { return h.Spielwoche[static_cast<size_t>(i)] - 1; };
    const auto ohne = ZahlenProZeile(h, 53, OhneZZ, woche);
    ASSERT_EQ(ohne.size(), 53u);
    ASSERT_EQ(ohne[0].size(), 49u);
    EXPECT_EQ(ohne[0][0].Anzahl, 2);
    EXPECT_EQ(ohne[0][0].Marke, Marke_Maximum);
    EXPECT_EQ(ohne[0][5].Anzahl, 1);
    EXPECT_EQ(ohne[0][6].Anzahl, 0);
    EXPECT_EQ(ohne[0][6].Marke, Marke_Minimum);
    EXPECT_EQ(ohne[52][0].Marke, Marke_Minimum);  // a week without draws is all minimum
    const auto mit = ZahlenProZeile(h, 53, MitZZ, woche);
    EXPECT_EQ(mit[0][6].Anzahl, 1);
    EXPECT_EQ(mit[1][0].Anzahl, 1);
    const auto nur = ZahlenProZeile(h, 53, NurZZ, woche);
    EXPECT_EQ(nur[0][6].Anzahl, 1);
    EXPECT_EQ(nur[0][6].Marke, Marke_Maximum);
    EXPECT_EQ(nur[0][0].Anzahl, 0);
    EXPECT_EQ(ZZWahlText(NurZZ), "nur Zusatzzahl");
}
