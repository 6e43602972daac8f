// The merged date order of the combined windows and the series choice's load step.
#include <gtest/gtest.h>

#include <algorithm>

#include "TestHelfer.h"
#include "combined/DreiSerien.h"
#include "core/draws/Serientexte.h"
#include "core/draws/Sortierliste.h"
#include "core/draws/Spielartenwahl.h"
#include "core/kit/Textordnung.h"

namespace {
// The shipped Saturday history and three draws of each Wednesday series; on
// 04.06.1986 Wednesday B's numbers are smaller than Wednesday A's.
struct Gemischt : ProgrammUmgebung {
    Gemischt()
    {
        echteSamstagsdatei();
        schreiben("MALOTTO.DAT", Ziehungsdateizeile(1986, 23, {5, 6, 7, 8, 9, 10}, 11, 3) +
                                     Ziehungsdateizeile(1986, 24, {1, 2, 3, 4, 5, 6}, 7, 4) +
                                     Ziehungsdateizeile(1986, 25, {1, 2, 3, 4, 5, 6}, 0, 5));
        schreiben("MBLOTTO.DAT", Ziehungsdateizeile(1986, 23, {4, 16, 17, 18, 19, 20}, 21, 6) +
                                     Ziehungsdateizeile(1986, 24, {1, 2, 3, 4, 5, 6}, 7, 4));
    }
};

std::vector<std::string> mitSchluessel(const std::vector<std::string>& z, const std::string& anfang)
{
    std::vector<std::string> r;
    for (const auto& s : z)
        if (s.rfind(anfang, 0) == 0) r.push_back(s);
    return r;
}
}  // namespace

TEST(Sortierliste, MergesTheSeriesInDateOrder)
{
    Gemischt u;
    DrawHistory h;
    const Ladebericht b = SerienLaden(SerieSamstag | SerieMittwochA | SerieMittwochB, h);
    EXPECT_EQ(b.teile[0], "3693  [2026/29]");
    EXPECT_EQ(b.teile[1], "3  [1986/25]");
    EXPECT_EQ(b.teile[2], "2  [1986/24]");
    EXPECT_EQ(h.Blockgroesse, (std::array<int32_t, 3>{3693, 3, 2}));
    EXPECT_EQ(Blockanfang(h, 1), 3694);
    EXPECT_EQ(Blockanfang(h, 2), 3697);

    const std::vector<std::string> z = Sortierliste(h);
    ASSERT_EQ(z.size(), 3698u);
    EXPECT_TRUE(std::is_sorted(z.begin(), z.end()));
    // The first Saturday draw: its date key and its tag, the Superzahl 11 of a draw
    // before the first Superzahl draw.
    EXPECT_EQ(z[0], "1955-10-09 So|1955|41|03|12|13|16|23|41|00|11|Sa  |So, 09.10.1955");
    // A Saturday-series draw held on a Tuesday keeps "Di" in its key and "Sa" as tag.
    const auto di = mitSchluessel(z, "1961-12-26");
    ASSERT_EQ(di.size(), 1u);
    EXPECT_EQ(SortierFelder(di[0])[0], "1961-12-26 Di");
    EXPECT_EQ(SortierFelder(di[0])[11], "Sa  ");

    // Around the first Wednesday draws the series interleave by date; the two draws
    // of 04.06.1986 share their key and are ordered by their numbers (B first here).
    const auto sa = std::find(z.begin(), z.end(), mitSchluessel(z, "1986-05-31")[0]);
    ASSERT_NE(sa, z.end());
    const std::vector<std::string> folge(sa, sa + 6);
    EXPECT_EQ(folge[1], "1986-06-04 Mi|1986|23|04|16|17|18|19|20|21|11|Mi(B)  |Mi, 04.06.1986 (B)");
    EXPECT_EQ(folge[2], "1986-06-04 Mi|1986|23|05|06|07|08|09|10|11|11|Mi  |Mi, 04.06.1986");
    EXPECT_EQ(folge[3].substr(0, 13), "1986-06-07 Sa");
    // Equal numbers on a shared date: the lines differ only in their tags, Mi before Mi(B).
    EXPECT_EQ(SortierFelder(folge[4])[11], "Mi  ");
    EXPECT_EQ(SortierFelder(folge[5])[11], "Mi(B)  ");

    // The lines read back; only Saturday lines hold "Sa", only Wednesday B "(B)".
    const Sortierziehung d = SortierzeileLesen(folge[1]);
    EXPECT_EQ(d.jahr, 1986);
    EXPECT_EQ(d.woche, 23);
    EXPECT_EQ(d.z[0], 4);
    EXPECT_EQ(d.z[5], 20);
    EXPECT_EQ(d.zz, 21);
    EXPECT_EQ(d.sz, 11);
    EXPECT_EQ(d.kennung, "Mi(B)");
    EXPECT_EQ(d.datum, "Mi, 04.06.1986 (B)");
    EXPECT_TRUE(d.MittwochB());
    EXPECT_FALSE(d.Samstag());
    EXPECT_TRUE(SortierzeileLesen(z[0]).Samstag());
    EXPECT_EQ(SortierzeileLesen(z.back()).datum, "Sa, 18.07.2026");
}

TEST(Sortierliste, LayoutsOfTheOtherWindows)
{
    Gemischt u;
    DrawHistory h;
    SerienLaden(SerieMittwochA | SerieMittwochB, h);
    // The frequency window's line has no tag.
    const auto ohne = Sortierliste(h, Sortierlayout::OhneKennung);
    ASSERT_EQ(ohne.size(), 5u);
    EXPECT_EQ(ohne[0], "1986-06-04 Mi|1986|23|04|16|17|18|19|20|21|11|Mi, 04.06.1986 (B)");
    EXPECT_EQ(SortierzeileLesen(ohne[0], Sortierlayout::OhneKennung).datum, "Mi, 04.06.1986 (B)");
    // The system evaluation's line: "B" or a blank in field 1, so that Wednesday A
    // comes first on a shared date whatever the numbers; "-" for no Superzahl.
    const auto sys = Sortierliste(h, Sortierlayout::System);
    ASSERT_EQ(sys.size(), 5u);
    EXPECT_EQ(sys[0], "1986-06-04 Mi| |1986|23|05|06|07|08|09|10|11|-|Mi, 04.06.1986");
    EXPECT_EQ(sys[1], "1986-06-04 Mi|B|1986|23|04|16|17|18|19|20|21|-|Mi, 04.06.1986 (B)");
    const Sortierziehung s = SortierzeileLesen(sys[1], Sortierlayout::System);
    EXPECT_EQ(s.jahr, 1986);
    EXPECT_EQ(s.z[0], 4);
    EXPECT_EQ(s.zz, 21);
    EXPECT_EQ(s.sz, KeineSuperzahl);
    EXPECT_EQ(s.datum, "Mi, 04.06.1986 (B)");
    // A filter leaves draws out by their index in the arrays.
    EXPECT_EQ(Sortierliste(h, Sortierlayout::Referenz, [](int32_t i) { return i > 3; }).size(), 2u);
}

TEST(Sortierliste, OnlyWednesdayAHasNoSaturdayOrBLines)
{
    ProgrammUmgebung u;
    DreiSerienSchreiben(u, 900, 757);
    DrawHistory h;
    SerienLaden(SerieMittwochA, h);
    const auto z = Sortierliste(h);
    ASSERT_EQ(z.size(), 900u);
    for (const auto& s : z) {
        ASSERT_NE(s.find("Mi"), std::string::npos) << s;
        ASSERT_EQ(s.find("Sa"), std::string::npos) << s;
        ASSERT_EQ(s.find("(B)"), std::string::npos) << s;
    }
    // The lines come in the order of a sorted list box.
    for (size_t i = 1; i < z.size(); ++i) ASSERT_LE(ListBoxOrdnung(z[i - 1], z[i]), 0);
}

TEST(Sortierliste, KeysTagsAndUnreadableDates)
{
    struct Fall {
        const char* datum;
        const char* schluessel;
        const char* kennung;
    };
    const Fall faelle[] = {
        {"So, 09.10.1955", "1955-10-09 So", "Sa"},     {"Mo, 26.12.1960", "1960-12-26 Mo", "Sa"},
        {"Di, 26.12.1961", "1961-12-26 Di", "Sa"},     {"Sa, 18.07.2026", "2026-07-18 Sa", "Sa"},
        {"Mi, 06.12.2000", "2000-12-06 Mi", "Mi"},     {"Mi, 29.11.2000 (B)", "2000-11-29 Mi", "Mi(B)"},
        {"Mi, 31.02.2000", "", "Mi"},                  {"", "", ""},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Datumsschluessel(f.datum), f.schluessel) << f.datum;
        EXPECT_EQ(SerienkuerzelAusDatum(f.datum, DienstagImKuerzel::Sa), f.kennung) << f.datum;
    }
    // A draw whose date cannot be read gets no line; the others do.
    DrawHistory h = TestHistorieZusammen({{{}, "Sa, 01.01.2000"}, {{}, "kaputt"}, {{}, "Sa, 08.01.2000"}});
    const auto z = Sortierliste(h);
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[1].substr(0, 10), "2000-01-08");
    // More draws counted than dates stored: the extra ones get no line.
    h.AnzahlZiehungen = 3;
    h.DatumZusammen.resize(2);
    EXPECT_EQ(Sortierliste(h).size(), 1u);
}

TEST(Spielartenwahl, MaskReportPartsAndCountText)
{
    EXPECT_EQ(Spielartenmaske({1, 1, 1}), 7);
    EXPECT_EQ(Spielartenmaske({1, 0, 1}), 5);
    EXPECT_EQ(Spielartenmaske({0, 1, 0}), 2);
    // A greyed box (2) does not count.
    EXPECT_EQ(Spielartenmaske({2, 2, 0}), 0);

    const Ladebericht b = LadeberichtTeilen("12  [2000/12]:-:3  [1986/25]");
    EXPECT_EQ(b.teile, (std::array<std::string, 3>{"12  [2000/12]", "-", "3  [1986/25]"}));
    // A report of one part leaves the other labels at "-".
    EXPECT_EQ(LadeberichtTeilen("Falsch").teile, (std::array<std::string, 3>{"Falsch", "-", "-"}));
    EXPECT_EQ(AuszuwertendeZiehungen(6450), "Anzahl der auszuwertenden Ziehugen: 6450");
}

TEST(Spielartenwahl, MaskZeroKeepsTheArraysAndAMissingFileItsBlocks)
{
    Gemischt u;
    DrawHistory h;
    SerienLaden(SerieMittwochA, h);
    const Ladebericht leer = SerienLaden(0, h);
    EXPECT_EQ(leer.teile, (std::array<std::string, 3>{"-", "-", "-"}));
    EXPECT_EQ(h.AnzahlZiehungen, 3);
    EXPECT_EQ(h.Blockgroesse, (std::array<int32_t, 3>{0, 3, 0}));

    std::remove(u.datei("MBLOTTO.DAT").c_str());
    const Ladebericht b = SerienLaden(7, h);
    ASSERT_EQ(u.meldungen.size(), 1u);
    EXPECT_EQ(b.teile[2], "-");
    EXPECT_EQ(h.AnzahlZiehungen, 3696);
    EXPECT_EQ(h.Blockgroesse, (std::array<int32_t, 3>{3693, 3, 0}));
    // A single-series load holds one block.
    LOTTO1.Spielart = Spielart::MittwochA;
    ZiehungenLaden();
    EXPECT_EQ(LOTTO1.Blockgroesse, (std::array<int32_t, 3>{0, 3, 0}));
}
