// The merged draw list and the frequency list of the system-file evaluation window.
#include <gtest/gtest.h>

#include "TestZiehungen.h"
#include "systems/evaluation/Systemdateiauswertung.h"

TEST(Systemdateiauswertung, MergedListInDateOrder)
{
    // As a combined load leaves the arrays: Saturday, Wednesday A, Wednesday B blocks.
    struct Ziehung {
        const char* datum;
        int32_t jahr, woche, erste, sz;
    };
    const Ziehung geladen[] = {
        {"Sa, 07.06.1986", 1986, 23, 1, KeineSuperzahl}, {"Sa, 14.06.1986", 1986, 24, 2, 4},
        {"Mi, 04.06.1986", 1986, 23, 3, KeineSuperzahl}, {"Mi, 11.06.1986", 1986, 24, 4, 2},
        {"Mi, 04.06.1986 (B)", 1986, 23, 5, KeineSuperzahl}, {"Mi, 11.06.1986 (B)", 1986, 24, 6, 5},
    };
    std::vector<TestZiehungZusammen> z;
    for (const Ziehung& d : geladen) {
        TestZiehung t{d.jahr, d.woche, {}, 49, d.sz};
        for (size_t j = 0; j < 6; ++j) t.z[j] = d.erste + 7 * int32_t(j);
        z.push_back({t, d.datum});
    }
    const DrawHistory h = TestHistorieZusammen(z);

    std::vector<std::string> zeilen;
    const DrawHistory a = Auswertungsliste(h, &zeilen);
    ASSERT_EQ(a.AnzahlZiehungen, 6);
    // Wednesday A before Wednesday B on the same date.
    const int32_t reihenfolge[6] = {3, 5, 1, 4, 6, 2};
    for (int32_t k = 1; k <= 6; ++k) {
        const Ziehung& d = geladen[reihenfolge[k - 1] - 1];
        EXPECT_EQ(a.DatumZusammen[size_t(k)], d.datum) << k;
        EXPECT_EQ(a.Zahl(k, 1), d.erste) << k;
        EXPECT_EQ(a.Zahl(k, 6), d.erste + 35) << k;
        EXPECT_EQ(a.SZ[size_t(k)], d.sz) << k;
        EXPECT_EQ(a.Woche(k), d.woche) << k;
    }
    EXPECT_EQ(zeilen[1], "1986-06-04 Mi|B|1986|23|05|12|19|26|33|40|49|-|Mi, 04.06.1986 (B)");
    EXPECT_EQ(a.Maske[1], (uint64_t{1} << 3) | (uint64_t{1} << 10) | (uint64_t{1} << 17) | (uint64_t{1} << 24) |
                              (uint64_t{1} << 31) | (uint64_t{1} << 38));

    EXPECT_EQ(Ziehungstag("Mi, 04.06.1986 (B)"), "Mi B");
    EXPECT_EQ(Ziehungstag("Sa, 07.12.1991"), "Sa");
}

TEST(Systemdateiauswertung, FrequencyOfTheRowNumbers)
{
    // A number twice in one row counts twice; numbers that do not occur are left out.
    EXPECT_EQ(Haeufigkeitszeilen({"07|07|08|09|10|11", "01|07|08|20|30|49", "03|11|15|18|28|31|"}),
              (std::vector<std::string>{"  1 =>          1", "  3 =>          1", "  7 =>          3",
                                        "  8 =>          2", "  9 =>          1", " 10 =>          1",
                                        " 11 =>          2", " 15 =>          1", " 18 =>          1",
                                        " 20 =>          1", " 28 =>          1", " 30 =>          1",
                                        " 31 =>          1", " 49 =>          1"}));
    EXPECT_TRUE(Haeufigkeitszeilen({}).empty());
}
