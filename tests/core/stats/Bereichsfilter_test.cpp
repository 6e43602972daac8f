// The row/column filter over a combined load: lines carry the combined dates, the
// info text names the three series.
#include <gtest/gtest.h>

#include "core/stats/Bereichsfilter.h"

namespace {
struct Ziehung {
    int jahr, woche;
    std::array<int32_t, 6> z;
    const char* datum;          // of the series itself
    const char* datumZusammen;  // of the combined load
};

DrawHistory ZusammenGeladen(std::initializer_list<Ziehung> ziehungen)
{
    DrawHistory h;
    h.Groesse(static_cast<int32_t>(ziehungen.size()));
    h.DatumZusammen.resize(ziehungen.size() + 1);
    h.Datum.resize(ziehungen.size() + 1);
    int32_t k = 0;
    for (const Ziehung& d : ziehungen) {
        const auto i = static_cast<size_t>(++k);
        h.Spieljahr[i] = d.jahr;
        h.Spielwoche[i] = d.woche;
        std::vector<int32_t>* spalten[6] = {&h.Z1, &h.Z2, &h.Z3, &h.Z4, &h.Z5, &h.Z6};
        for (size_t j = 0; j < 6; ++j) (*spalten[j])[i] = d.z[j];
        h.Datum[i] = d.datum;
        h.DatumZusammen[i] = d.datumZusammen;
    }
    h.AnzahlZiehungen = k;
    h.MaskenBilden();
    return h;
}
}  // namespace

TEST(BereichsfilterZusammen, LinesOfAllSeriesCarryTheCombinedDates)
{
    // A Saturday and a Wednesday B draw in rows 2, 5 and 7, a Wednesday A draw
    // with one number in row 1, a damaged record whose 0 is never chosen.
    const DrawHistory h = ZusammenGeladen({
        {2020, 1, {8, 9, 29, 30, 43, 49}, "Mi, 01.01.2020", "Sa, 04.01.2020"},
        {2020, 1, {1, 9, 29, 30, 43, 49}, "Mi, 01.01.2020", "Mi, 01.01.2020"},
        {2020, 1, {10, 11, 12, 13, 14, 35}, "Mi, 01.01.2020", "Mi, 01.01.2020 (B)"},
        {2020, 2, {0, 8, 9, 10, 11, 12}, "Mi, 08.01.2020", "Mi, 08.01.2020 (B)"},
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
