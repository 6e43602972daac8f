// Systems on chosen numbers: stored tables mapped onto the numbers, full systems,
// the list cells and the header texts of the guarantee systems.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/kit/Kombinatorik.h"
#include "core/systems/Systemreihen.h"

namespace {

// Turns a brace list into a vector, so numbers can be written inline where a vector is expected.
std::vector<int32_t> Zahlen(std::initializer_list<int32_t> z) { return z; }

// Returns 1..n; a table mapped onto it gives its stored positions unchanged. For n below 1 it is
// empty.
std::vector<int32_t> EinsBis(int n)
{
    std::vector<int32_t> z;
    for (int i = 1; i <= n; ++i) z.push_back(i);
    return z;
}

}  // namespace

TEST(Systemreihen, RowTexts)
{
    struct Fall {
        const char* text;
        int n;
        bool gut;
        Systemreihe pos;
    };
    const Fall faelle[] = {
        {"1  2  3  4  5  6 ", 7, true, {1, 2, 3, 4, 5, 6}},
        {" 1  2  3  4  5  7 ", 7, true, {1, 2, 3, 4, 5, 7}},
        {" 9 10 16 18 20 21", 24, true, {9, 10, 16, 18, 20, 21}},
        {"15,16,17,20,22,26", 26, true, {15, 16, 17, 20, 22, 26}},
        {"15,16,17,20,22,26", 25, false, {}},   // a position beyond N
        {" 1  2  3  4  5", 7, false, {}},        // five positions
        {"1,2,3,4,5,6,7", 7, false, {}},         // seven
        {"1   2  3  4  5  6", 7, false, {}},     // three blanks leave an empty field
        {"1,2,x,4,5,6", 7, false, {}},
        {"0,1,2,3,4,5", 7, false, {}},
    };
    // The flag is checked for every case, but the row only for cases that parse. A failing case
    // has no expected row.
    for (const Fall& f : faelle) {
        Systemreihe p{};
        EXPECT_EQ(ReihentextLesen(f.text, f.n, p), f.gut) << f.text;
        if (f.gut) {
            EXPECT_EQ(p, f.pos) << f.text;
        }
    }
}

TEST(Systemreihen, StoredTablesOnTheirNumbers)
{
    // Position p stands for the p-th smallest number.
    const auto dreier = TabelleAbbilden(*GarantiesystemTabelle(3, 7), Zahlen({3, 11, 15, 18, 28, 31, 40}));
    // The 3-out-of-7 table has 4 rows. Numbers are mapped by rank, so its first row takes the six
    // smallest numbers.
    ASSERT_EQ(dreier.size(), 4u);
    EXPECT_EQ(dreier[0], (Systemreihe{3, 11, 15, 18, 28, 31}));
    EXPECT_EQ(dreier[1], (Systemreihe{3, 11, 15, 18, 28, 40}));

    // The nine even numbers 2..18 stand for positions 1..9.
    std::vector<int32_t> gerade;
    for (int i = 1; i <= 9; ++i) gerade.push_back(2 * i);
    const auto vew = TabelleAbbilden(*VEWTabelle(0), gerade);
    ASSERT_EQ(vew.size(), 12u);
    EXPECT_EQ(vew[0], (Systemreihe{2, 4, 6, 8, 10, 12}));
    // Position 7 maps to 14 and position 8 to 16.
    EXPECT_EQ(vew[1], (Systemreihe{2, 4, 6, 8, 14, 16}));   // "1,2,3,4,7,8"

    // Every stored row reads as six positions: on 1..N the rows are the positions.
    for (const SystemTabelle& t : GarantiesystemTabellen)
        EXPECT_EQ(TabelleAbbilden(t, EinsBis(t.n)).size(), size_t(t.r)) << t.familie << " " << t.n;
    // Each table must yield all of its r rows on 1..n. A stored row that failed to read as six
    // positions would be missing from the count.
    for (const SystemTabelle& t : VEWTabellen) EXPECT_EQ(TabelleAbbilden(t, EinsBis(t.n)).size(), size_t(t.r)) << t.n;
    EXPECT_EQ(TabelleAbbilden(*VEWTabelle(7), EinsBis(26)).back(), (Systemreihe{15, 16, 17, 20, 22, 26}));

    // Too few numbers for the table: no rows.
    EXPECT_TRUE(TabelleAbbilden(*GarantiesystemTabelle(3, 8), EinsBis(7)).empty());
}

TEST(Systemreihen, FullSystems)
{
    // Seven numbers give C(7,6) = 7 rows. Each row leaves out one number: the first row leaves out
    // 40 and the last leaves out 3.
    const auto sieben = VollsystemReihen(Zahlen({3, 11, 15, 18, 28, 31, 40}));
    const std::vector<Systemreihe> erwartet = {
        {3, 11, 15, 18, 28, 31}, {3, 11, 15, 18, 28, 40}, {3, 11, 15, 18, 31, 40}, {3, 11, 15, 28, 31, 40},
        {3, 11, 18, 28, 31, 40}, {3, 15, 18, 28, 31, 40}, {11, 15, 18, 28, 31, 40},
    };
    EXPECT_EQ(sieben, erwartet);

    // Row i holds the positions of the i-th 6-subset of 1..N in lexicographic order.
    for (int n = 7; n <= 15; ++n) {
        // Numbers 3, 6, ..., 3n make each mapped number three times its position, so each row can
        // be checked against AusPositionszahl.
        std::vector<int32_t> z;
        for (int i = 1; i <= n; ++i) z.push_back(3 * i);
        const auto reihen = VollsystemReihen(z);
        // For example, n = 15 must give C(15,6) = 5005 rows.
        ASSERT_EQ(int64_t(reihen.size()), Binom(n, 6)) << n;
        for (size_t i = 0; i < reihen.size(); ++i) {
            int32_t p[6];
            // AusPositionszahl takes a 1-based index, hence i + 1.
            AusPositionszahl(int64_t(i) + 1, 6, p, n);
            for (int j = 0; j < 6; ++j) ASSERT_EQ(reihen[i][size_t(j)], 3 * p[j]) << n << " " << i;
        }
    }
    // Fewer than six numbers give no rows.
    EXPECT_TRUE(VollsystemReihen(EinsBis(5)).empty());
}

TEST(Systemreihen, ListCells)
{
    const Systemreihe r = {3, 11, 15, 18, 28, 31};
    // The pattern's length sets the width: 1 becomes "001" under "000" and 7 becomes "0007" under
    // "0000". Each number becomes a two-digit cell.
    const Reihenzellen a = Listenzellen(1, r, "000");
    EXPECT_EQ(a.tipp, "001");
    EXPECT_EQ(a.zahlen, (std::array<std::string, 6>{"03", "11", "15", "18", "28", "31"}));
    EXPECT_EQ(Listenzellen(371, r, "000").tipp, "371");
    EXPECT_EQ(Listenzellen(5005, r, "0000").tipp, "5005");
    EXPECT_EQ(Listenzellen(7, r, "0000").tipp, "0007");
}

TEST(Systemreihen, GuaranteeHeaders)
{
    // Six lines: a rule of 37 asterisks, two boxed lines, the count line, the design line, and a
    // closing rule.
    EXPECT_EQ(Garantiesystemkopf(3, 7, 4), (std::vector<std::string>{
                                               std::string(37, '*'),
                                               "**  Dreiergarantiesystem 3 aus 3   **",
                                               "**  100% Garantie bei 3 Treffern   **",
                                               "    7 Systemzahlen in 4 Reihen",
                                               "    CoveringDesign C(7,6,3)",
                                               std::string(37, '*'),
                                           }));
    EXPECT_EQ(Garantiesystemzeile(3, 7, 4), "CoveringDesign C(7,6,3), in 4 Reihen");
    EXPECT_EQ(Garantiesystemkopf(3, 24, 116)[3], "    24 Systemzahlen in 116 Reihen");

    const auto vier = Garantiesystemkopf(4, 9, 12);
    EXPECT_EQ(vier[1], "**  Vierergarantiesystem 4 aus 4  **");
    EXPECT_EQ(vier[2], "**  100% Garantie bei 4 Treffern  **");
    // From a guarantee of 4 upward the design line reads "Design", while Garantiesystemzeile still
    // writes "CoveringDesign".
    EXPECT_EQ(vier[4], "    Design C(9,6,4)");
    EXPECT_EQ(Garantiesystemzeile(4, 9, 12), "CoveringDesign C(9,6,4), in 12 Reihen");

    const auto fuenf = Garantiesystemkopf(5, 14, 371);
    EXPECT_EQ(fuenf[1], "**  Fünfergarantiesystem 5 aus 5  **");
    EXPECT_EQ(fuenf[3], "    14 Systemzahlen in 371 Reihen");
    EXPECT_EQ(fuenf[4], "    Design C(14,6,5)");

    // The boxes: 37 characters wide for 3 aus 3, 36 for the others.
    for (int t : {4, 5})
        for (int z : {0, 1, 2, 5}) {
            const std::string s = Garantiesystemkopf(t, 9, 12)[size_t(z)];
            EXPECT_EQ(s.size() - (s.find("ü") != std::string::npos ? 1 : 0), 36u) << t << " " << z;
        }
    // A guarantee of 6 gives no header.
    EXPECT_TRUE(Garantiesystemkopf(6, 9, 12).empty());
}
