// The row/column filter over a combined load: lines carry the combined dates, the
// info text names the three series.
#include <gtest/gtest.h>

#include "TestZiehungen.h"
#include "core/stats/Bereichsfilter.h"

TEST(BereichsfilterZusammen, LinesOfAllSeriesCarryTheCombinedDates)
{
    // A Saturday and a Wednesday B draw in rows 2, 5 and 7, a Wednesday A draw
    // with one number in row 1, a damaged record whose 0 is never chosen.
    const DrawHistory h = TestHistorieZusammen({
        {{2020, 1, {8, 9, 29, 30, 43, 49}}, "Sa, 04.01.2020", "Mi, 01.01.2020"},
        {{2020, 1, {1, 9, 29, 30, 43, 49}}, "Mi, 01.01.2020", "Mi, 01.01.2020"},
        {{2020, 1, {10, 11, 12, 13, 14, 35}}, "Mi, 01.01.2020 (B)", "Mi, 01.01.2020"},
        {{2020, 2, {0, 8, 9, 10, 11, 12}}, "Mi, 08.01.2020 (B)", "Mi, 08.01.2020"},
    });
    const uint64_t auswahl = ZeilenBits(2) | ZeilenBits(5) | ZeilenBits(7);
    ASSERT_EQ(BereichSuchen(h, auswahl), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(BereichZeile(h, 1, Bereichsdatum::Zusammen), "2020/01   08 09 29 30 43 49     Sa, 04.01.2020");
    EXPECT_EQ(BereichZeile(h, 3, Bereichsdatum::Zusammen), "2020/01   10 11 12 13 14 35     Mi, 01.01.2020 (B)");
    // The single-series window keeps its own dates.
    EXPECT_EQ(BereichZeile(h, 1), "2020/01   08 09 29 30 43 49     Mi, 01.01.2020");
    EXPECT_EQ(BereichZaehlzeile(2, h.AnzahlZiehungen), " 2 Ziehungen (50%) von 4");
}

TEST(BereichsfilterZusammen, InfoTextNamesTheSeriesAfterTheCount)
{
    const std::string t = BereichBeschreibung(6544, " (Sa+Mi+Mi(B))");
    EXPECT_NE(t.find("Kombinationen erst 6544 (Sa+Mi+Mi(B)) gezogen wurden, müssen"), std::string::npos);
    EXPECT_EQ(t.rfind("Es werden alle bisherigen Ziehungen durchsucht", 0), 0u);
    EXPECT_NE(t.find("Tippfeldes befinden.\r\n\r\nBei Auswahl des Buttons \"Bereich\""), std::string::npos);
    EXPECT_NE(BereichBeschreibung(3693).find("erst 3693 gezogen"), std::string::npos);
}
