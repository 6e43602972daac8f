// The evaluations of the combined frequency windows: last drawn, frequency with the
// 7-aus-38 totals and the chart's order, and the Superzahl counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <random>

#include "TestHelfer.h"
#include "combined/DreiSerien.h"
#include "combined/frequency/SuperzahlZusammen.h"
#include "combined/frequency/ZusammenHaeufigkeit.h"
#include "combined/frequency/ZusammenZuletzt.h"
#include "core/draws/Sortierliste.h"
#include "core/draws/Spielartenwahl.h"

namespace {
// A merged line in the reference layout for a draw on day `tag` after 01.01.2001.
std::string zeile(int tag, bool samstag, std::array<int, 6> z, int zz = 0,
                  Sortierlayout layout = Sortierlayout::Referenz)
{
    const Datumswert d = AusTagesNummer(TagesNummer(2001, 1, 1) + tag);
    const std::string datum = std::string(samstag ? "Sa" : "Mi") + DatumText(d.jahr, d.monat, d.tag).substr(2);
    return Sortierzeile(TestHistorieZusammen({{{d.jahr, 1 + tag / 7 % 52, z, zz}, datum}}), 1, layout);
}

// The chart table's quicksort written out as the old program has it: 1-based rows,
// recursion on both sides, the pivot the middle row rounded half to even.
void altesSortieren(Diagrammtabelle& t, int c, int first, int last)
{
    int i = first, j = last;
    const int s = first + last;
    const int m = s % 2 == 0 ? s / 2 : ((s - 1) / 2 % 2 == 0 ? (s - 1) / 2 : (s + 1) / 2);
    const int32_t p = t[static_cast<size_t>(m)][static_cast<size_t>(c)];
    do {
        while (t[static_cast<size_t>(i)][static_cast<size_t>(c)] < p) ++i;
        while (t[static_cast<size_t>(j)][static_cast<size_t>(c)] > p) --j;
        if (i <= j) {
            std::swap(t[static_cast<size_t>(i)], t[static_cast<size_t>(j)]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (first < j) altesSortieren(t, c, first, j);
    if (i < last) altesSortieren(t, c, i, last);
}
}  // namespace

TEST(ZusammenZuletzt, LinesAndTheCountOrder)
{
    EXPECT_EQ(Zuletztzeile(7, 12, "Sa, 01.02.2003"), " 7  12  Sa, 01.02.2003");
    EXPECT_EQ(Zuletztzeile(49, 0, "Mi, 05.02.2003"), "49   0  Mi, 05.02.2003");
    EXPECT_EQ(Zuletztzeile(3, 110, ""), " 3  110  ");

    // Descending by text: equal counts by number descending; a count of 110 sorts
    // between 12 and 11 like its text.
    std::vector<std::string> z = {" 5   1  a", "12   2  b", " 5   3  c", "110   4  d", "11   5  e"};
    sort_list(z, "ab");
    EXPECT_EQ(z, (std::vector<std::string>{"12   2  b", "110   4  d", "11   5  e", " 5   3  c", " 5   1  a"}));
    sort_list(z, "auf");
    EXPECT_EQ(z.front(), " 5   1  a");
    auto unveraendert = z;
    sort_list(z, "ab ");
    EXPECT_EQ(z, unveraendert);
}

TEST(ZusammenZuletzt, CountsDatesAndMarks)
{
    // 300 merged draws, Saturday and Wednesday alternating; 49 is drawn only in the
    // first draw, far outside the latest 201; the latest draw is a Wednesday draw.
    std::vector<std::string> l;
    l.push_back(zeile(0, true, {1, 2, 3, 4, 5, 49}));
    for (int i = 1; i < 299; ++i) l.push_back(zeile(i * 3, i % 2 == 0, {1 + i % 43, 2 + i % 43, 3 + i % 43, 4 + i % 43, 5 + i % 43, 6 + i % 43}));
    l.push_back(zeile(900, false, {10, 11, 12, 13, 14, 15}));

    const Zuletztergebnis beide = zuletzt_berechnen(l, true, true);
    EXPECT_EQ(beide.anzahl[10], 0);
    EXPECT_TRUE(beide.cyan[10]);
    EXPECT_EQ(beide.nachZahl[9], "10   0  " + SortierzeileLesen(l.back()).datum);
    EXPECT_EQ(beide.anzahl[49], 299);
    EXPECT_EQ(beide.datum[49], SortierzeileLesen(l[0]).datum);
    EXPECT_TRUE(beide.rot[49]);
    EXPECT_EQ(beide.groesste, 299);
    // The count order holds the same lines, descending by their count's text.
    std::vector<std::string> a = beide.nachAnzahl, b = beide.nachZahl;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);
    for (size_t i = 1; i < beide.nachAnzahl.size(); ++i) {
        const std::string vorher = beide.nachAnzahl[i - 1].substr(4), jetzt = beide.nachAnzahl[i].substr(4);
        EXPECT_GE(vorher.substr(0, vorher.find("  ")), jetzt.substr(0, jetzt.find("  "))) << i;
    }

    // Saturday only: the Wednesday draws in between still count.
    const Zuletztergebnis sa = zuletzt_berechnen(l, true, false);
    const Sortierziehung letzterSamstag = SortierzeileLesen(l[298]);
    for (int32_t z : letzterSamstag.z) {
        EXPECT_EQ(sa.anzahl[static_cast<size_t>(z)], 1) << z;
        EXPECT_TRUE(sa.cyan[static_cast<size_t>(z)]) << z;
    }
    // A number that no counted line holds: all lines, no date.
    const Zuletztergebnis mi = zuletzt_berechnen(l, false, true);
    EXPECT_EQ(mi.anzahl[49], 300);
    EXPECT_EQ(mi.datum[49], "");
}

TEST(ZusammenHaeufigkeit, SevenOutOf38TotalsAndTheirRange)
{
    EXPECT_EQ(std::accumulate(Zaehlung7aus38.begin(), Zaehlung7aus38.end(), 0), 7 * 214);
    EXPECT_EQ(std::accumulate(Zaehlung7aus38mitZZ.begin(), Zaehlung7aus38mitZZ.end(), 0), 8 * 214);

    Haeufigkeitswahl w;
    w.serie = false;
    w.samstag = false;
    const Haeufigkeitsergebnis nur = berechnung({}, w);
    EXPECT_FALSE(nur.abgebrochen);
    EXPECT_EQ(nur.rahmen, "Auswertung von: Mi, 28.04.1982 bis 28.05.1986 (7aus38)");
    EXPECT_EQ(nur.lblAnz, "Anzahl der ausgewerteten Ziehungen: 214");
    EXPECT_EQ(nur.anzahl[6], 63);
    EXPECT_EQ(nur.anzahl[34], 25);
    for (size_t k = 39; k <= 49; ++k) {
        EXPECT_EQ(nur.anzahl[k], 0);
        EXPECT_TRUE(nur.cyan[k]);
    }
    EXPECT_TRUE(nur.rot[6]);
    w.zusatzzahl = false;
    EXPECT_EQ(berechnung({}, w).anzahl[6], 57);

    // With Wednesday draws, without Saturday: the period runs from 1982 to the latest draw.
    const std::vector<std::string> l = {zeile(0, false, {1, 2, 3, 4, 5, 6}, 7, Sortierlayout::OhneKennung),
                                        zeile(7, false, {1, 2, 3, 4, 5, 6}, 0, Sortierlayout::OhneKennung)};
    w.serie = true;
    w.zusatzzahl = true;
    const Haeufigkeitsergebnis mi = berechnung(l, w);
    EXPECT_EQ(mi.rahmen, "Auswertung von: Mi, 28.04.1982 (7aus38) bis " + SortierzeileLesen(l[1], Sortierlayout::OhneKennung).datum);
    EXPECT_EQ(mi.lblAnz, "Anzahl der ausgewerteten Ziehungen: 216");
    EXPECT_EQ(mi.anzahl[6], 63 + 2);
    EXPECT_EQ(mi.anzahl[7], 51 + 1);  // the Zusatzzahl "00" of the second draw never counts
    // Nothing ticked at all: nothing to count.
    w.serie = false;
    w.siebenAus38 = false;
    const Haeufigkeitsergebnis leer = berechnung(l, w);
    EXPECT_TRUE(leer.abgebrochen);
    EXPECT_EQ(leer.lblAnz, "Anzahl der ausgewerteten Ziehungen: 0");
    EXPECT_EQ(leer.rahmen, "");
}

TEST(ZusammenHaeufigkeit, TheLatestDrawsOnly)
{
    std::vector<std::string> l;
    for (int i = 0; i < 60; ++i) l.push_back(zeile(i * 4, i % 2 == 0, {1, 2, 3, 4, 5, 7 + i % 40}, 0, Sortierlayout::OhneKennung));
    Haeufigkeitswahl w;
    w.siebenAus38 = false;
    w.zusatzzahl = false;
    w.nurLetzte = true;
    w.anzahlText = " 52";
    const Haeufigkeitsergebnis r = berechnung(l, w);
    EXPECT_EQ(r.anzahl[1], 52);
    EXPECT_EQ(r.lblAnz, "Anzahl der ausgewerteten Ziehungen:  52");
    EXPECT_EQ(r.rahmen, "Auswertung von: " + SortierzeileLesen(l[8], Sortierlayout::OhneKennung).datum + " bis " + SortierzeileLesen(l[59], Sortierlayout::OhneKennung).datum);
    // More asked for than there are: every line counts, and the label says how many.
    w.anzahlText = "104";
    const Haeufigkeitsergebnis alle = berechnung(l, w);
    EXPECT_EQ(alle.anzahl[1], 60);
    EXPECT_EQ(alle.lblAnz, "Anzahl der ausgewerteten Ziehungen: 60");
    EXPECT_EQ(alle.rahmen.substr(0, 30), "Auswertung von: " + SortierzeileLesen(l[0], Sortierlayout::OhneKennung).datum);
}

TEST(ZusammenHaeufigkeit, WednesdayFrom2000LeavesOutOnlyWednesdayA)
{
    ProgrammUmgebung u;
    DreiSerienSchreiben(u, 800, 757);
    DrawHistory h;
    SerienLaden(7, h);
    const auto alle = HaeufigkeitSortierliste(h, false);
    const auto ab2000 = HaeufigkeitSortierliste(h, true);
    EXPECT_EQ(alle.size() - ab2000.size(), 757u);
    size_t b = 0;
    for (const auto& z : ab2000) {
        const Sortierziehung d = SortierzeileLesen(z, Sortierlayout::OhneKennung);
        if (d.MittwochB()) {
            ++b;
        } else if (!d.Samstag()) {
            ASSERT_GE(d.datum.substr(10), "2000") << d.datum;
        }
    }
    EXPECT_EQ(b, 757u);
    // A Wednesday A file shorter than 757 draws: the Wednesday B block stays whole.
    DreiSerienSchreiben(u, 100, 757);
    SerienLaden(SerieMittwochA | SerieMittwochB, h);
    EXPECT_EQ(HaeufigkeitSortierliste(h, true).size(), 757u);
}

TEST(ZusammenHaeufigkeit, ChartOrderAndBars)
{
    // A pinned case: ties keep the order exactly these quicksort steps give.
    std::array<int32_t, 50> a{};
    for (size_t k = 1; k <= 49; ++k) a[k] = static_cast<int32_t>(10 + k % 3);
    Diagrammtabelle t = DiagrammtabelleNachZahl(a);
    tabelle_sortieren(t, 1);
    Diagrammtabelle v = DiagrammtabelleNachZahl(a);
    altesSortieren(v, 1, 1, 49);
    EXPECT_EQ(t, v);
    for (size_t i = 1; i <= 16; ++i) EXPECT_EQ(t[i][1], 10) << i;
    // The same as the old steps on many random tables, and back by number.
    std::mt19937 zufall(7);
    for (int runde = 0; runde < 300; ++runde) {
        for (size_t k = 1; k <= 49; ++k) a[k] = static_cast<int32_t>(zufall() % (1 + runde % 30));
        Diagrammtabelle x = DiagrammtabelleNachZahl(a), y = x;
        tabelle_sortieren(x, 1);
        altesSortieren(y, 1, 1, 49);
        ASSERT_EQ(x, y) << runde;
        tabelle_sortieren(x, 0);
        ASSERT_EQ(x, DiagrammtabelleNachZahl(a));
    }

    // The longest bar takes 98 % of the width; zoomed, the least frequent one unit.
    const auto l = Balkenlaengen({10, 20, 15}, 500, false);
    EXPECT_DOUBLE_EQ(l[1], 490);
    EXPECT_DOUBLE_EQ(l[0], 245);
    const auto z = Balkenlaengen({10, 20, 15}, 500, true);
    EXPECT_DOUBLE_EQ(z[1], 490);
    EXPECT_DOUBLE_EQ(z[0], 490.0 / 11);
    // Every count 0: no bars instead of a division by zero.
    EXPECT_EQ(Balkenlaengen({0, 0, 0}, 500, false), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(Balkenlaengen({0, 0, 0}, 500, true), (std::vector<double>{490, 490, 490}));
}

TEST(SuperzahlZusammen, LinesOfTheLists)
{
    EXPECT_EQ(SZZuletztzeile(3, 0, "Sa, 18.07.2026"), "Superzahl: 3 vor   0 Wochen,Sa, 18.07.2026");
    EXPECT_EQ(SZZuletztzeile(3, 1, "Sa, 11.07.2026"), "Superzahl: 3 vor   1 Woche, Sa, 11.07.2026");
    EXPECT_EQ(SZZusammenzeile(0, 12, 1), "Superzahl: 0 vor  12 Wochen,  1 Ziehung");
    EXPECT_EQ(SZZusammenzeile(0, 1, 2), "Superzahl: 0 vor   1 Woche,   2 Ziehungen");
    EXPECT_EQ(SZZusammenzeile(9, 1000, -1), "Superzahl: 9 vor 1000 Wochen,    Ziehungen");
    EXPECT_EQ(SZAuswahlteil("Superzahl: 0 vor  12 Wochen,  1 Ziehung"), " 12 Wochen");
}

TEST(SuperzahlZusammen, CountsFromTheFirstSuperzahlDrawOfEachSeries)
{
    ProgrammUmgebung u;
    DreiSerienSchreiben(u, 2000, 757);
    auto lesen = [&](int spielart) {
        DrawHistory h;
        ZiehungenLesen(u.pfad(), spielart, h);
        return h;
    };
    const DrawHistory sa = lesen(0), mi = lesen(2), mib = lesen(3);

    SZSerien s;
    s.samstag = &sa;
    s.mittwochA = &mi;
    s.mittwochB = &mib;
    const SZErgebnis r = SuperzahlAuswerten(s);
    const int32_t summe = std::accumulate(r.haeufigkeit.begin(), r.haeufigkeit.end(), 0);
    EXPECT_EQ(summe, (3693 - 1886) + (2000 - 496) + (757 - 496));
    EXPECT_EQ(r.bericht.back(), std::string(111, '='));
    EXPECT_EQ(r.bericht[r.bericht.size() - 2],
              "= 6450 Ziehungen gesamt  , davon   3572 Ziehungen mit Superzahl ausgewertet");
    EXPECT_NE(std::find(r.bericht.begin(), r.bericht.end(),
                        "  3693 Samstagsziehungen , davon   1807 Ziehungen mit Superzahl"),
              r.bericht.end());
    EXPECT_NE(std::find(r.bericht.begin(), r.bericht.end(),
                        "  2000 Mittwochsziehungen, davon   1504 Ziehungen mit Superzahl (alle)"),
              r.bericht.end());
    EXPECT_NE(std::find(r.bericht.begin(), r.bericht.end(),
                        "   757 Mittwochsz.(B)    , davon    261 Ziehungen mit Superzahl"),
              r.bericht.end());
    ASSERT_EQ(r.samstag.size(), 10u);
    ASSERT_EQ(r.zusammen.size(), 10u);
    // The Superzahl of the latest Saturday draw (6) was drawn 0 weeks ago.
    EXPECT_EQ(r.samstag[6].substr(0, 28), "Superzahl: 6 vor   0 Wochen,");
    // Together: the smaller of the two series' weeks, and the draws of both since.
    for (size_t k = 0; k <= 9; ++k) {
        const int wsa = std::atoi(r.samstag[k].substr(17, 3).c_str());
        const int wmi = std::atoi(r.mittwoch[k].substr(17, 3).c_str());
        EXPECT_EQ(std::atoi(r.zusammen[k].substr(17, 3).c_str()), std::min(wsa, wmi)) << k;
    }

    // Wednesday A from 06.12.2000 only: 261 draws fewer, and the range in its line.
    s.mittwochNurAb2000 = true;
    s.samstag = nullptr;
    s.mittwochB = nullptr;
    const SZErgebnis ab = SuperzahlAuswerten(s);
    EXPECT_EQ(std::accumulate(ab.haeufigkeit.begin(), ab.haeufigkeit.end(), 0), 2000 - 757);
    EXPECT_NE(std::find(ab.bericht.begin(), ab.bericht.end(),
                        "  2000 Mittwochsziehungen, davon   1243 Ziehungen mit Superzahl (Ziehungen ab 06.12.2000)"),
              ab.bericht.end());
    EXPECT_TRUE(ab.zusammen.empty());
    EXPECT_TRUE(ab.samstag.empty());
}

TEST(SuperzahlZusammen, EqualCountsAreMaximumAndMinimum)
{
    // Ten Saturday draws from the first Superzahl draw on, one per Superzahl.
    std::vector<TestZiehung> d(static_cast<size_t>(ErsteSuperzahlZiehungSamstag + 9));
    for (int sz = 0; sz <= 9; ++sz) d[static_cast<size_t>(ErsteSuperzahlZiehungSamstag - 1 + sz)].sz = sz;
    const DrawHistory h = TestHistorie(d);
    SZSerien s;
    s.samstag = &h;
    const SZErgebnis r = SuperzahlAuswerten(s);
    ASSERT_EQ(r.bericht.size(), 20u + 5u);
    EXPECT_EQ(r.bericht[0], " Superzahl 0 ->     1 mal gezogen (Maximum)");
    EXPECT_EQ(r.bericht[1], " Superzahl 0 ->     1 mal gezogen (Minimum)");
    EXPECT_EQ(r.maximum, 1);
    EXPECT_EQ(r.minimum, 1);
}
