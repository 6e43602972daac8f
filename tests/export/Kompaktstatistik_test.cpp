/*
 * Tests KompaktwerteBerechnen, which fills a Kompaktwerte from a draw history for one series and
 * returns whether it finished. It announces each of its sections through
 * KompaktRueckmeldung::Abschnitt and asks Abbruch whether to stop. The first test checks a value
 * from every section against five hand-counted draws. The second shows that a cancel after any
 * section makes the call return false.
 */
#include <gtest/gtest.h>

#include "HtmlZiehungen.h"
#include "core/stats/Infotext.h"
#include "export/Kompaktstatistik.h"

using namespace htmltest;

namespace {

// Five draws: 1 2 3 4 5 6 twice (a repeated six), runs of four to six, 49 never drawn.
DrawHistory Fuenf()
{
    return Historie({{2000, 1, {1, 2, 3, 4, 5, 6}, 7, 1, "Sa, 01.01.2000"},
                     {2000, 2, {10, 11, 12, 13, 30, 40}, 8, 2, "Sa, 08.01.2000"},
                     {2000, 3, {1, 2, 3, 4, 5, 6}, 9, 3, "Sa, 15.01.2000"},
                     {2001, 1, {20, 21, 22, 23, 24, 48}, 0, 4, "Sa, 06.01.2001"},
                     {2001, 2, {2, 4, 15, 31, 33, 47}, 0, 5, "Sa, 13.01.2001"}});
}

}  // namespace

TEST(Kompaktstatistik, WerteAllerAbschnitte)
{
    const DrawHistory h = Fuenf();
    std::vector<int> abschnitte;
    KompaktRueckmeldung r;
    r.Abschnitt = [&](int z) { abschnitte.push_back(z); };
    Kompaktwerte w;
    ASSERT_TRUE(KompaktwerteBerechnen(h, Spielart::Samstag, "14.12.2026", 2026, w, r));
    // Eleven sections, reported once each and in order.
    EXPECT_EQ(abschnitte, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    EXPECT_EQ(w.bereich, ": 2000/01 bis: 2001/02    Anzahl der Ziehungen: 5");
    // 2 and 4 are each drawn three times (draws 1, 3 and 5), so both are maxima. 49 is never drawn
    // and marked Minimum, and 1, drawn twice, is unmarked.
    EXPECT_EQ(w.anzahl[1], "3");  // 2 in draws 1, 3, 5
    EXPECT_EQ(w.anzahlMarke[1], Zellmarke::Maximum);
    EXPECT_EQ(w.anzahlMarke[3], Zellmarke::Maximum);
    EXPECT_EQ(w.anzahlMarke[48], Zellmarke::Minimum);
    EXPECT_EQ(w.anzahlMarke[0], Zellmarke::Keine);
    // Weeks since last drawn, against the last draw; its numbers are the minimum.
    EXPECT_EQ(w.wochen[46], "0");
    EXPECT_EQ(w.wochenMarke[46], Zellmarke::Minimum);
    // Number 1 was last drawn in draw 3, two draws before the last.
    EXPECT_EQ(w.wochen[0], "2");
    // The Superzahl of the last draw.
    EXPECT_EQ(w.superzahl, "5");
    EXPECT_EQ(w.gerade, (std::array<std::string, 9>{"30", "16", "14", "5", "14", "5", "5", "3", "3"}));

    // Runs of four by group, then by draw: 1-4, 2-5, 3-6 in draws 1 and 3, 10-13, 20-23, 21-24.
    ASSERT_EQ(w.nachbarn[0].size(), 9u);
    EXPECT_EQ(w.nachbarn[0][0].substr(0, 11), "01 02 03 04");
    EXPECT_EQ(w.nachbarn[0][6].substr(0, 11), "10 11 12 13");
    // Runs of five: 1-5 and 2-6 in draws 1 and 3, plus 20-24, make 5. Runs of six: 1-6 twice,
    // making 2.
    EXPECT_EQ(w.nachbarn[1].size(), 5u);
    EXPECT_EQ(w.nachbarn[2].size(), 2u);
    EXPECT_EQ(w.nachbarn[2][0].substr(0, 17), "01 02 03 04 05 06");

    ASSERT_FALSE(w.haeufigste[0].empty());
    // The pair list holds at most 30 lines; the top pair is 02 04 with three draws.
    EXPECT_LE(w.haeufigste[0].size(), 30u);
    EXPECT_NE(w.haeufigste[0].front().find("3 mal -> 02 04"), std::string::npos);
    EXPECT_NE(w.zusammenfassung[0].find("Zweierkombinationen"), std::string::npos);
    EXPECT_EQ(w.nieAnzahl, std::to_string(w.nie.size()));
    EXPECT_EQ(w.nie.front(), "  01 02 07");

    EXPECT_EQ(w.sechserAnzahl, "1");
    EXPECT_FALSE(w.sechserDetails.empty());
    // The repeated 1 2 3 4 5 6 yields one Sechser repetition and its C(6,5) = 6 five-number
    // subsets.
    EXPECT_EQ(w.fuenferAnzahl, "6");

    const auto info = Infozeilen(Spielart::Samstag, 5, 2026);
    // The facts are Infozeilen for the same series and arguments without its first line and its
    // last four.
    ASSERT_EQ(w.fakten.size(), info.size() - 5);
    EXPECT_EQ(w.fakten.front(), info[1]);
    EXPECT_EQ(w.fakten.back(), info[info.size() - 5]);
}

// A cancel ends the computation; nothing may be written from what it left.
TEST(Kompaktstatistik, AbbruchEndetDieBerechnung)
{
    const DrawHistory h = Fuenf();
    for (int ab : {3, 6, 9, 10}) {
        int zuletzt = -1;
        KompaktRueckmeldung r;
        r.Abschnitt = [&](int z) { zuletzt = z; };
        // Cancels as soon as the section `ab` has been reported.
        r.Abbruch = [&] { return zuletzt >= ab; };
        Kompaktwerte w;
        EXPECT_FALSE(KompaktwerteBerechnen(h, Spielart::Samstag, "14.12.2026", 2026, w, r)) << ab;
        // The last reported section is exactly `ab`, so Abbruch is asked after a section is
        // reported and before the next starts. Even after the final section 10 the call returns
        // false.
        EXPECT_EQ(zuletzt, ab) << ab;
    }
}
