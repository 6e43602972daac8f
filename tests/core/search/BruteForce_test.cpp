#include <gtest/gtest.h>

#include "TestHelfer.h"
#include "Vergleiche.h"
#include "Zufallsfixtur.h"
#include "core/search/BruteForce.h"

namespace {
// What a run hands its window, and where it stops.
struct Lauf {
    BruteForceZaehler z;
    std::vector<std::string> mehrfach, nie;
    int ausweichen = 0;
    int animationen = 0;
    int stoppBeiAusweichen = 0;  // > 0: the stop request comes at that yield
    bool abbruch = false;

    BruteForceRueckmeldung rueckmeldung(bool animation)
    {
        BruteForceRueckmeldung r;
        r.Ausweichen = [this] {
            ++ausweichen;
            if (ausweichen == stoppBeiAusweichen) {
                abbruch = true;
                z.Suchlaeufe = 0;  // as the cancel button does
            }
        };
        if (animation) r.Animation = [this](const int32_t*, int) { ++animationen; };
        r.Abbruch = [this] { return abbruch; };
        r.Mehrfach = [this](std::string&& s) { mehrfach.push_back(std::move(s)); };
        r.Nie = [this](std::string&& s) { nie.push_back(std::move(s)); };
        return r;
    }
};

void vergleichen(const DrawHistory& h, int k, bool animation, int stoppBei)
{
    Lauf schnell, schleife;
    schnell.stoppBeiAusweichen = schleife.stoppBeiAusweichen = stoppBei;
    BruteForceSuche(h, k, schnell.z, schnell.rueckmeldung(animation));
    BruteForceSchleife(h, k, schleife.z, schleife.rueckmeldung(animation));
    const std::string fall = "k=" + std::to_string(k) + " stopp=" + std::to_string(stoppBei);
    EXPECT_EQ(schnell.z.Suchlaeufe, schleife.z.Suchlaeufe) << fall;
    EXPECT_EQ(schnell.z.AnzahlNie, schleife.z.AnzahlNie) << fall;
    EXPECT_EQ(schnell.z.AnzahlEinmal, schleife.z.AnzahlEinmal) << fall;
    EXPECT_TRUE(GleicheFolge(schnell.mehrfach, schleife.mehrfach)) << fall;
    EXPECT_TRUE(GleicheFolge(schnell.nie, schleife.nie)) << fall;
    EXPECT_EQ(schnell.ausweichen, schleife.ausweichen) << fall;
    EXPECT_EQ(schnell.animationen, schleife.animationen) << fall;
}
}  // namespace

TEST(BruteForce, FastSearchEqualsTheLoopOnMalformedHistories)
{
    // Histories of 40 draws, every third or so malformed; the last one repeats
    // eight different draws, so that whole draws occur several times.
    for (unsigned saat : {1u, 2u, 3u}) {
        DrawHistory h = Zufallshistorie(40, saat, saat == 3 ? 8 : 0);
        for (int k = 2; k <= (LangsameTests() ? 6 : 4); ++k) vergleichen(h, k, false, 0);
    }
    // A long history where pairs and triples repeat often.
    DrawHistory lang = Zufallshistorie(400, 7);
    for (int k = 2; k <= 3; ++k) vergleichen(lang, k, false, 0);
}

TEST(BruteForce, StopAtAYieldLeavesTheSamePartialResultsAsTheLoop)
{
    const DrawHistory h = Zufallshistorie(400, 11);
    // k = 2, 3, 5 count the combination of the stopping yield, k = 4 and 6 do not;
    // k = 2, 5, 6 also yield before every result line. With the animation every
    // combination is seen.
    struct Fall {
        int k;
        bool animation;
        int stoppBei;
    } faelle[] = {{2, false, 1}, {2, false, 300}, {2, true, 2000}, {3, false, 3}, {3, true, 10},
                  {4, false, 1}, {4, false, 7}, {4, true, 5}, {5, false, 2}, {5, true, 4}};
    for (const Fall& f : faelle) vergleichen(h, f.k, f.animation, f.stoppBei);

    // After a stop the cancel button's reset stays: 0 combinations reported.
    Lauf l;
    l.stoppBeiAusweichen = 1;
    BruteForceSuche(h, 4, l.z, l.rueckmeldung(false));
    EXPECT_EQ(l.z.Suchlaeufe, 0);
    EXPECT_EQ(l.z.AnzahlNie + l.z.AnzahlEinmal + static_cast<int32_t>(l.mehrfach.size()), 999);
}

TEST(BruteForce, NoDrawsListsEveryTripleAsNeverDrawn)
{
    DrawHistory leer;
    Lauf l;
    BruteForceSuche(leer, 3, l.z, l.rueckmeldung(false));
    ASSERT_EQ(l.nie.size(), 18424u);
    EXPECT_EQ(l.nie.front(), "  01 02 03");
    EXPECT_EQ(l.nie.back(), "  47 48 49");
    EXPECT_TRUE(l.mehrfach.empty());
    EXPECT_EQ(Zusammenfassung(3, l.z, 0), "      Dreierkombinationen\r\n--------------------------------\r\n"
                                          "überhaupt mögliche: 18.424\r\n noch nie gezogene: 18.424\r\n"
                                          "   einmal gezogene: 0\r\n mehrfach gezogene: 0\r\n");
}

TEST(BruteForce, CountsOnlyDrawsThatSpanTheCombination)
{
    // The second draw is out of order: 40 is its first number, so it is examined
    // for no combination starting below 40, and 2 is its last.
    DrawHistory h = TestHistorie({{2000, 1, {2, 3, 10, 20, 30, 40}}, {2000, 2, {40, 3, 10, 20, 30, 2}},
                                  {2000, 3, {2, 3, 10, 20, 30, 45}}, {2000, 4, {3, 10, 11, 12, 13, 14}}});
    Lauf l;
    BruteForceSuche(h, 2, l.z, l.rueckmeldung(false));
    // Pairs of 2 3 10 20 30 held by draws 1 and 3 (twice each), 3 10 also by draw 4.
    ASSERT_EQ(l.mehrfach.size(), 10u);
    EXPECT_EQ(l.mehrfach[0], "   2 mal -> 02 03");
    EXPECT_EQ(l.mehrfach[4], "   3 mal -> 03 10");
    EXPECT_EQ(l.z.AnzahlEinmal, 5 + 5 + 14);
    EXPECT_EQ(l.z.AnzahlNie, 1176 - 10 - 24);
}

TEST(BruteForce, LinesAndSummary)
{
    const int32_t k6[] = {1, 2, 3, 4, 5, 49};
    struct Fall {
        int k;
        int32_t n;
        const char* zeile;
    } faelle[] = {{2, 9, "   9 mal -> 01 02"},        {2, 10, "  10 mal -> 01 02"},
                  {3, 12, "     12 mal -> 01 02 03"}, {4, 3, "   3 mal -> 01 02 03 04"},
                  {5, 2, "    2 mal -> 01 02 03 04 05"}, {6, 123456, "123456 mal -> 01 02 03 04 05 49"},
                  {4, 12345, "12345 mal -> 01 02 03 04"}};
    for (const Fall& f : faelle) EXPECT_EQ(BruteForceZeile(f.n, k6, f.k), f.zeile);

    BruteForceZaehler z{211876, 200000, 11000};
    EXPECT_EQ(Zusammenfassung(4, z, 876), "      Vierekombinationen\r\n--------------------------------\r\n"
                                          "überhaupt mögliche: 211.876\r\n noch nie gezogene: 200.000\r\n"
                                          "   einmal gezogene: 11.000\r\n mehrfach gezogene: 876\r\n");
    EXPECT_EQ(Zusammenfassungsvorlage(), "        Kombinationen\r\n--------------------------------\r\n"
                                         "überhaupt mögliche: -\r\n noch nie gezogene: -\r\n"
                                         "   einmal gezogene: -\r\n mehrfach gezogene: -\r\n");
    EXPECT_EQ(SuchlaufzeileStart(1176), "Suchläufe: 0 von 1.176");
    EXPECT_EQ(SuchlaufzeileEnde(1176), "Suchläufe: 1.176 von 1.176  100%");
}

TEST(BruteForce, ProgressTickAndTimeFormat)
{
    // 21,188 of 211,876 quadruples after 9 clock seconds: shown as 10 seconds,
    // estimated 99 seconds.
    BruteForceTick t = BruteForceFortschritt(9, 21188, 211876);
    EXPECT_EQ(t.Sekunden, 10);
    EXPECT_EQ(t.Label4, "00:00:10");
    EXPECT_EQ(t.Label5, "00:01:39");
    EXPECT_EQ(t.lblSL, "Suchläufe: 21.188 von 211.876  10,00%");
    // The first tick never shows less than 2 seconds; a clock past midnight
    // gives a negative difference, raised the same way.
    for (int32_t s : {0, -86000}) EXPECT_EQ(BruteForceFortschritt(s, 500, 1176).Label4, "00:00:02");

    struct Fall {
        int32_t s;
        const char* text;
    } faelle[] = {{0, "00:00:00"}, {59, "00:00:59"}, {60, "00:01:00"}, {3725, "01:02:05"}, {360000, "100:00:00"}};
    for (const Fall& f : faelle) EXPECT_EQ(zeitformat(f.s), f.text) << f.s;
}

TEST(BruteForce, ClipboardText)
{
    EXPECT_EQ(BruteForceClip("Dreierwiederholungen im Samstagslotto", {"a", "b"}, "S\r\n", "E"),
              "Dreierwiederholungen im Samstagslotto\r\n\r\na\r\nb\r\n\r\n\r\nS\r\n\r\nE");
}
