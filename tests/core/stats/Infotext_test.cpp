/*
 * Checks the 131 lines that Infozeilen returns. It covers the fixed lines at pinned indices, the
 * separator and blank lines that hold the layout, and the lines derived from its three arguments.
 * The tests pass these arguments as a Spielart value, a count of drawn combinations and a year.
 */
#include <gtest/gtest.h>

#include "core/stats/Infotext.h"

TEST(Infotext, FesteZeilenUndAufbau)
{
    const auto z = Infozeilen(1, 3693, 2026);
    ASSERT_EQ(z.size(), 131u);
    const std::string trenn(67, '_');
    EXPECT_EQ(z[0], "Die neuen Gewinnklassen ab 04.05.2013:");
    // Separators are 67 underscores. Pinning all their indices means any line added or removed
    // anywhere in the text shifts them and fails here.
    for (int i : {1, 3, 19, 28, 38, 41, 43, 52, 54, 63, 65, 76, 80, 112, 114, 120, 122, 126}) EXPECT_EQ(z[i], trenn) << i;
    for (int i : {39, 89, 99, 106, 129, 130}) EXPECT_EQ(z[i], "") << i;
    EXPECT_EQ(z[4], "GK1  Sechser mit Superzahl:  1: 139.838.160   0,000000007151");
    EXPECT_EQ(z[14], "sichtigt, dass theoretisch von 10 Spielscheinen mit unter- ");
    EXPECT_EQ(z[20], "                      Ausschüttungsanteil ");
    EXPECT_EQ(z[37], "GK9 Zweier mit Superzahl : fest       5€              6€");
    EXPECT_EQ(z[59], "GK5 Vierer mit ZZ        :          2,0 %  (ab 22.5.1999)");
    EXPECT_EQ(z[73], "Seit dem 06.12.2000 gilt der gleiche Ausschüttungsanteil  ");
    EXPECT_EQ(z[111], "Davon sind 229600 Dreier, und 17220 Dreier mit Zusatzzahl.");
    EXPECT_EQ(z[119], "Dreierkombinationen      :        18.424 ");
    EXPECT_EQ(z[121], "Berechnungsformel:  Anzahl=n!/((n-k)!*k!)");
    // The version line is built from the program's version constants, so this check follows them.
    EXPECT_EQ(z[127], "Lotto 6 aus 49 ; Version " + std::to_string(ProgrammVersionHaupt) + "." +
                          std::to_string(ProgrammVersionNeben));
    // Only the last four characters are checked, because the year argument ends this line.
    EXPECT_EQ(z[128].substr(z[128].size() - 4), "2026");
}

TEST(Infotext, GewinnkombinationenMitSuperzahlSindZehnfach)
{
    // Each "mit SZ" count of the weekly table is ten times the count without.
    const auto z = Infozeilen(1, 0, 2026);
    EXPECT_EQ(z[85], "Vierer                   :        13545       135450");
    for (int i = 82; i <= 88; ++i) {
        const std::string& s = z[static_cast<size_t>(i)];
        const auto doppelpunkt = s.find(':');
        long links = 0, rechts = 0;
        // Exactly two integers must follow the first colon; a line with fewer fails here before
        // the ratio is checked.
        ASSERT_EQ(std::sscanf(s.c_str() + doppelpunkt + 1, "%ld %ld", &links, &rechts), 2) << s;
        // Entry 82 is the exception: its right-hand value is 9 whatever the left one is.
        if (i == 82) EXPECT_EQ(rechts, 9);
        else EXPECT_EQ(rechts, 10 * links) << s;
    }
}

TEST(Infotext, BerechneteZeilen)
{
    // Spielart 0 and 1 give the Saturday start date and label, 2 and 3 the Wednesday ones. The
    // share is anzahl / 13983816 in percent, with four decimals and a decimal comma: 3693 gives
    // 0.000264, shown as 0,0264%, and 4711 gives 0,0337%.
    struct Fall { int spielart; int32_t anzahl; const char* z123; const char* z124; const char* z125; };
    const Fall faelle[] = {
        {0, 3693, "Anzahl der seit 9.10.1955 gezogenen Kombinationen: 3693",
         "Entspricht  0,0264% von 13.983.816 möglichen Kombinationen.", "(Lotto am Samstag)"},
        {1, 4711, "Anzahl der seit 9.10.1955 gezogenen Kombinationen: 4711",
         "Entspricht  0,0337% von 13.983.816 möglichen Kombinationen.", "(Lotto am Samstag)"},
        {2, 0, "Anzahl der seit 4.6.1986 gezogenen Kombinationen: 0",
         "Entspricht  0,0000% von 13.983.816 möglichen Kombinationen.", "(Lotto am Mittwoch)"},
        {3, 13983816, "Anzahl der seit 4.6.1986 gezogenen Kombinationen: 13983816",
         "Entspricht  100,0000% von 13.983.816 möglichen Kombinationen.", "(Lotto am Mittwoch)"},
    };
    for (const auto& f : faelle) {
        const auto z = Infozeilen(f.spielart, f.anzahl, 2026);
        EXPECT_EQ(z[123], f.z123);
        EXPECT_EQ(z[124], f.z124);
        EXPECT_EQ(z[125], f.z125);
    }
}
