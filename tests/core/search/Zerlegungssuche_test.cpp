/*
 * Checks Zerlegungssuche, which counts for each k-combination how many draws hold it and returns
 * text lines for the repeated ones. Also checks the helpers that format lines and summaries, parse
 * numbers back out of a line, build detail blocks listing the draws behind a line and assemble
 * clipboard texts. The rank-counting search is compared with ZerlegungssucheText on random draws,
 * and Detailliste with DetaillisteEinzeln. Test histories come from historie, whose dates identify
 * each draw in a block and whose DatumZusammen copies carry a " (B)" suffix.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "Vergleiche.h"
#include "core/kit/Kombinatorik.h"
#include "core/search/Zerlegungssuche.h"
#include "TestZiehungen.h"

namespace {
DrawHistory historie(const std::vector<TestZiehung>& z)
{
    // Dates read "Sa, i.01.2000", where i is the index TestHistorie passes; the detail blocks show
    // it as 1 for the first draw.
    DrawHistory h = TestHistorie(z, [](int i, const TestZiehung&) { return "Sa, " + std::to_string(i) + ".01.2000"; });
    h.DatumZusammen = h.Datum;
    for (auto& d : h.DatumZusammen) d += " (B)";
    return h;
}

// `n` random draws of six ascending numbers from 1..`bis`.
std::vector<Sechser> zufallsZiehungen(int n, int bis, unsigned seed)
{
    std::mt19937 g(seed);
    std::vector<Sechser> aus;
    std::vector<int32_t> pool(static_cast<size_t>(bis));
    for (int i = 0; i < bis; ++i) pool[static_cast<size_t>(i)] = i + 1;
    for (int i = 0; i < n; ++i) {
        std::shuffle(pool.begin(), pool.end(), g);
        Sechser s;
        std::copy(pool.begin(), pool.begin() + 6, s.begin());
        std::sort(s.begin(), s.end());
        aus.push_back(s);
    }
    return aus;
}

DrawHistory ausZeilen(const std::vector<Sechser>& zeilen)
{
    std::vector<TestZiehung> z;
    for (size_t i = 0; i < zeilen.size(); ++i)
        z.push_back({2000 + static_cast<int>(i / 52), static_cast<int>(i % 52) + 1,
                     {zeilen[i][0], zeilen[i][1], zeilen[i][2], zeilen[i][3], zeilen[i][4], zeilen[i][5]}});
    return historie(z);
}
}  // namespace

TEST(Zerlegungszeile, Layouts)
{
    const int32_t paar[2] = {3, 17}, fuenf[5] = {1, 9, 10, 48, 49}, sechs[6] = {15, 25, 27, 30, 42, 48};
    struct Fall {
        int64_t n;
        const int32_t* z;
        int k, breite;
        const char* zeile;
    } faelle[] = {
        {5, paar, 2, 2, " 5 mal ->   3 17"},
        {5, paar, 2, 3, "  5 mal ->   3 17"},
        {100, paar, 2, 2, "100 mal ->   3 17"},
        {12, fuenf, 5, 2, "12 mal ->   1  9 10 48 49"},
        {2, sechs, 6, 2, " 2 mal-> 15 25 27 30 42 48"},
    };
    // Counts are right-aligned to breite but widen past it (100 at width 2), and each number takes
    // a three-character field. Six numbers use " mal->" with no blank after the arrow, two
    // characters shorter than the layout for fewer numbers.
    for (const Fall& f : faelle) EXPECT_EQ(Zerlegungszeile(f.n, f.z, f.k, f.breite), f.zeile);
    EXPECT_EQ(Kombinationsschluessel(paar, 2), "3,17");
}

TEST(Zusammenfassung, CountsAndEmptyForm)
{
    // The arguments after k are the never, once and repeatedly drawn counts; with k = 2 the total
    // is C(49, 2) = 1176.
    EXPECT_EQ(Zusammenfassung(2, 0, 12, 1164),
              "      Zweierkombinationen\r\n--------------------------------\r\n  überhaupt mögliche: 1176\r\n"
              "   noch nie gezogene: 0\r\n     einmal gezogene: 12\r\n   mehrfach gezogene: 1164\r\n");
    EXPECT_EQ(Zusammenfassung(5, 1906884, 0, 0),
              "      Fünferkombinationen\r\n--------------------------------\r\n  überhaupt mögliche: 1.906.884\r\n"
              "   noch nie gezogene: 1.906.884\r\n     einmal gezogene: 0\r\n   mehrfach gezogene: 0\r\n");
    EXPECT_EQ(LeereZusammenfassung(),
              "      Kombinationen\r\n--------------------------------\r\n  überhaupt mögliche: -\r\n"
              "   noch nie gezogene: -\r\n     einmal gezogene: -\r\n   mehrfach gezogene: -\r\n");
    // Milliseconds in, seconds out: 2471 gives 2,47 with a decimal comma, and a whole 12000 drops
    // the decimals.
    EXPECT_EQ(SuchzeitTextSekunden(2471), "Suchzeit = 2,47 s");
    EXPECT_EQ(SuchzeitTextSekunden(12000), "Suchzeit = 12 s");
}

TEST(Zerlegungssuche, LinesSummaryAndNoRepeatedSix)
{
    const DrawHistory h = historie({
        {2000, 1, {1, 2, 3, 4, 5, 6}},
        {2000, 2, {1, 2, 3, 4, 5, 7}},
        {2000, 3, {1, 2, 3, 10, 20, 30}},
    });
    const Zerlegungsergebnis z = Zerlegungssuche(h, 2);
    // (1 2), (1 3), (2 3) in all three draws; the other pairs among 1..5 in two.
    std::vector<std::string> erwartet;
    // Pairs within 1..5 other than those of 1, 2, 3 are held by draws 1 and 2 only; lines with
    // count 2 come before those with count 3.
    const int32_t zweimal[7][2] = {{1, 4}, {1, 5}, {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}};
    for (const auto& p : zweimal) erwartet.push_back(Zerlegungszeile(2, p, 2, 2));
    const int32_t dreimal[3][2] = {{1, 2}, {1, 3}, {2, 3}};
    for (const auto& p : dreimal) erwartet.push_back(Zerlegungszeile(3, p, 2, 2));
    EXPECT_EQ(z.Zeilen, erwartet);
    EXPECT_EQ(z.Mehrfach, 10);
    // Each draw has C(6, 2) = 15 pairs, 45 in all. The three pairs held three times take 9 and the
    // seven held twice take 14, leaving 22 held once.
    EXPECT_EQ(z.Einmal, 45 - 3 * 3 - 7 * 2);  // 15 pairs per draw
    EXPECT_EQ(z.Nie + z.Einmal + z.Mehrfach, 1176);

    for (int k = 3; k <= 6; ++k) {
        const Zerlegungsergebnis e = Zerlegungssuche(h, k);
        EXPECT_EQ(e.Nie + e.Einmal + e.Mehrfach, Binom(49, k)) << k;
    }
    const Zerlegungsergebnis sechs = Zerlegungssuche(h, 6);
    // No six-number draw repeats, so the single line is KeineSechser, while the three draws count
    // as drawn once.
    EXPECT_EQ(sechs.Zeilen, std::vector<std::string>{KeineSechser});
    EXPECT_EQ(sechs.Mehrfach, 0);
    EXPECT_EQ(sechs.Einmal, 3);

    const Zerlegungsergebnis leer = Zerlegungssuche(DrawHistory(), 6);
    EXPECT_EQ(leer.Zeilen, std::vector<std::string>{KeineSechser});
    // C(49, 6) = 13983816, all never drawn; unlike k = 6, an empty search for k = 3 gives no
    // lines.
    EXPECT_EQ(leer.Nie, 13983816);
    EXPECT_TRUE(Zerlegungssuche(DrawHistory(), 3).Zeilen.empty());
}

// The rank-counting search gives the lines of the text-key method, in the same
// order, for every size, both count widths and the search over chosen draws;
// numbers from a small pool push pair counts past 100.
TEST(Zerlegungssuche, SameLinesAsTextKeys)
{
    // Pairs of draw count and pool size. With 400 draws from only 10 numbers, each pair is
    // expected in 400 · 15 / 45 ≈ 133 draws, so counts need three characters.
    const std::vector<std::pair<int, int>> fixtures = {{400, 49}, {400, 10}, {60, 12}};
    for (const auto& [n, bis] : fixtures) {
        const std::vector<Sechser> zeilen = zufallsZiehungen(n, bis, static_cast<unsigned>(n * 100 + bis));
        for (int k = 2; k <= 6; ++k)
            for (int breite : {2, 3})
                for (bool alle : {false, true}) {
                    SCOPED_TRACE(testing::Message() << n << "/" << bis << " k=" << k << " breite=" << breite << " alle=" << alle);
                    const Zerlegungsart art{breite, alle};
                    const Zerlegungsergebnis schnell = Zerlegungssuche(zeilen, k, art);
                    const Zerlegungsergebnis text = ZerlegungssucheText(zeilen, k, art);
                    ASSERT_TRUE(GleicheFolge(schnell.Zeilen, text.Zeilen));
                    EXPECT_EQ(schnell.Nie, text.Nie);
                    EXPECT_EQ(schnell.Einmal, text.Einmal);
                    EXPECT_EQ(schnell.Mehrfach, text.Mehrfach);
                }
    }
    // A count of 100 stands after those of 10 and before those of 11.
    const std::vector<Sechser> klein = zufallsZiehungen(400, 10, 40010);
    const auto z = Zerlegungssuche(klein, 2).Zeilen;
    // A 17-character line has a three-digit count, while " 5 mal ->   3 17" has 16 with a
    // two-digit one. From the first such line on, no shorter line may follow.
    const auto hundert = std::find_if(z.begin(), z.end(), [](const std::string& s) { return s.size() == 17; });
    ASSERT_NE(hundert, z.end());
    EXPECT_TRUE(std::all_of(hundert, z.end(), [](const std::string& s) { return s.size() == 17; }));
}

TEST(Zerlegungssuche, MalformedDrawsHoldEachNumberOnce)
{
    const DrawHistory h = historie({
        {2000, 1, {3, 3, 7, 12, 25, 33}},
        {2000, 2, {0, 0, 0, 0, 0, 0}},
        {2000, 3, {3, 7, 12, 25, 33, 48}},
    });
    const Zerlegungsergebnis z = Zerlegungssuche(h, 2);
    // Draw 1 holds 3, 7, 12, 25, 33: its ten pairs are all in draw 3, each once.
    ASSERT_EQ(z.Zeilen.size(), 10u);
    // Each of the ten pairs of 3 7 12 25 33 is in draws 1 and 3, so every line begins with count
    // 2.
    for (const std::string& s : z.Zeilen) EXPECT_EQ(s.substr(0, 2), " 2");
    EXPECT_EQ(z.Nie + z.Einmal + z.Mehrfach, 1176);
    // The details list each draw once.
    const auto block = Detailblock(h, &z.Zeilen.front(), 2, false);
    // The block is the header, two dash lines and draws 1 and 3, with draw 1 listed once despite
    // its repeated 3.
    EXPECT_EQ(block.size(), 5u);
}

TEST(Zerlegungssuche, CancelWhileSplittingOrCounting)
{
    const std::vector<Sechser> zeilen = zufallsZiehungen(50, 20, 5);
    int aufrufe = 0;
    // Returning false from the callback cancels; here the third call, made with 3, cancels before
    // any line exists.
    const Zerlegungsergebnis frueh = Zerlegungssuche(zeilen, 2, {}, [&](int32_t d) {
        ++aufrufe;
        return d != 3;
    });
    EXPECT_TRUE(frueh.Abgebrochen);
    EXPECT_TRUE(frueh.Zeilen.empty());
    EXPECT_EQ(aufrufe, 3);

    const Zerlegungsergebnis ganz = Zerlegungssuche(zeilen, 2);
    int gezaehlt = 0;
    // Calls with a positive argument always go on, and the 40th call with a non-positive one
    // cancels after some lines are built. Each partial line must also be in the full result.
    const Zerlegungsergebnis spaet = Zerlegungssuche(zeilen, 2, {}, [&](int32_t d) { return d > 0 || ++gezaehlt < 40; });
    EXPECT_TRUE(spaet.Abgebrochen);
    EXPECT_FALSE(spaet.Zeilen.empty());
    EXPECT_LT(spaet.Zeilen.size(), ganz.Zeilen.size());
    for (const std::string& s : spaet.Zeilen)
        EXPECT_NE(std::find(ganz.Zeilen.begin(), ganz.Zeilen.end(), s), ganz.Zeilen.end()) << s;

    // A cancelled Sechser search has no "Keine" line.
    EXPECT_TRUE(Zerlegungssuche(zeilen, 6, {}, [](int32_t) { return false; }).Zeilen.empty());
}

TEST(Details, BlockLayout)
{
    const DrawHistory h = historie({
        {1998, 7, {3, 17, 22, 30, 41, 49}},
        {1998, 8, {1, 2, 3, 4, 5, 6}},
        {1999, 17, {3, 9, 17, 22, 40, 41}},
    });
    const std::string zeile = Zerlegungszeile(2, std::array<int32_t, 3>{3, 17, 22}.data(), 3, 2);
    const std::string strich(43, '-');
    // A block is the header with the line's numbers, 43 dashes, one row per draw holding 3 17 22
    // (year/number, two-digit numbers and date) and closing dashes. Draw 1998/08 lacks the triple
    // and is left out.
    EXPECT_EQ(Detailblock(h, &zeile, 3, false),
              (std::vector<std::string>{"Kombination:  3 17 22", strich,
                                        "1998/07  03 17 22 30 41 49   Sa, 1.01.2000", "1999/17  03 09 17 22 40 41   Sa, 3.01.2000",
                                        strich}));
    // A three-character count: one more blank in the header; the series together
    // take their dates from DatumZusammen and draw 48 dashes.
    const std::string breit = Zerlegungszeile(2, std::array<int32_t, 3>{3, 17, 22}.data(), 3, 3);
    const auto zusammen = Detailblock(h, &breit, 3, true);
    EXPECT_EQ(zusammen.front(), "Kombination:   3 17 22");
    EXPECT_EQ(zusammen[1], std::string(48, '-'));
    EXPECT_EQ(zusammen[2], "1998/07  03 17 22 30 41 49   Sa, 1.01.2000 (B)");

    const std::string sechs = Zerlegungszeile(2, std::array<int32_t, 6>{1, 2, 3, 4, 5, 6}.data(), 6, 2);
    const auto b6 = Detailblock(h, &sechs, 6, false);
    // Only draw 1998/08 holds 1..6, so the header, dashes, that draw and dashes make four lines.
    EXPECT_EQ(b6.front(), "Kombination:  1  2  3  4  5  6");
    EXPECT_EQ(b6.size(), 4u);
    EXPECT_EQ(b6[2].substr(0, 7), "1998/08");

    EXPECT_EQ(Detailblock(h, nullptr, 3, false), (std::vector<std::string>{strich, strich}));
    int32_t z[6];
    EXPECT_TRUE(ZeilenZahlen("100 mal ->   3 17 22", 3, z));
    EXPECT_EQ(z[2], 22);
    EXPECT_FALSE(ZeilenZahlen(KeineSechser, 6, z));
    // A number field is three characters wide: digits beyond them begin the next number.
    EXPECT_TRUE(ZeilenZahlen("1 mal->123456", 2, z));
    EXPECT_EQ(z[0], 123);
    EXPECT_EQ(z[1], 456);
    // A field that is not a number fails, and z[0] is then 0, not the 123 left by the call before.
    EXPECT_FALSE(ZeilenZahlen("1 mal -> 1 x", 2, z));
    EXPECT_EQ(z[0], 0);
    // A size beyond six writes nothing: the callers hold six places.
    std::array<int32_t, 8> mehr;
    mehr.fill(99);
    EXPECT_FALSE(ZeilenZahlen("1 mal->  1  2  3  4  5  6  7", 7, mehr.data()));
    EXPECT_EQ(mehr, (std::array<int32_t, 8>{99, 99, 99, 99, 99, 99, 99, 99}));
}

// All blocks at once equal one pass per line, on draws that changed since the
// search (the details follow the draws as loaded now) and with malformed records.
TEST(Details, AllBlocksEqualOnePassPerLine)
{
    std::vector<Sechser> zeilen = zufallsZiehungen(120, 16, 77);
    for (int k = 2; k <= 6; ++k) {
        SCOPED_TRACE(k);
        const Zerlegungsergebnis e = Zerlegungssuche(zeilen, k);
        std::vector<Sechser> jetzt = zeilen;
        // Truncating to 100 draws and spoiling rows 10 and 11 makes the blocks follow draws that
        // differ from those searched.
        jetzt.resize(100);
        jetzt[10] = {3, 3, 7, 12, 25, 33};
        jetzt[11] = {0, 0, 0, 0, 0, 0};
        const DrawHistory h = ausZeilen(jetzt);
        const auto alle = Detailliste(h, e.Zeilen, k, false);
        EXPECT_EQ(alle, DetaillisteEinzeln(h, e.Zeilen, k, false));
        if (k < 6) {
            // Each block has three fixed lines, the header and two dash rows, so more than 3 per
            // line means some blocks list draws.
            EXPECT_GT(alle.size(), 3 * e.Zeilen.size());
        }
        // On the draws searched, each block holds as many draws as its count.
        const auto gleich = Detailliste(ausZeilen(zeilen), e.Zeilen, k, false);
        size_t zeilenGesamt = 0;
        for (const std::string& s : e.Zeilen)
            if (s != KeineSechser) zeilenGesamt += 3 + static_cast<size_t>(std::stoi(s.substr(0, 3)));
        // A lone KeineSechser line is taken to give a three-line block.
        EXPECT_EQ(gleich.size(), zeilenGesamt + (e.Zeilen == std::vector<std::string>{KeineSechser} ? 3 : 0));
    }
}

TEST(NieGezogeneDreier, ListsTheTriplesNoDrawHolds)
{
    const auto eine = NieGezogeneDreier(historie({{2000, 1, {1, 2, 3, 4, 5, 6}}}));
    // The one draw holds C(6, 3) = 20 triples, so 18424 - 20 = 18404. The first missing triple is
    // 01 02 07 because 01 02 03 through 01 02 06 all lie within 1..6.
    ASSERT_EQ(eine.size(), 18404u);
    EXPECT_EQ(eine.front(), "   01 02 07");
    EXPECT_EQ(eine.back(), "   47 48 49");
    EXPECT_TRUE(std::is_sorted(eine.begin(), eine.end()));
    EXPECT_EQ(NieGezogeneDreier(DrawHistory()).size(), 18424u);

    bool abgebrochen = false;
    // A callback returning false cancels, leaves the list empty and sets the flag.
    EXPECT_TRUE(NieGezogeneDreier(DrawHistory(), [](int32_t) { return false; }, &abgebrochen).empty());
    EXPECT_TRUE(abgebrochen);
}

TEST(Clips, TitlesAndLastLines)
{
    EXPECT_EQ(Listenclip("Zweierwiederholungen(Samstagslotto):", {}, "Erfassungstand der Ziehungen: 1998 / 17"),
              "Erfassungstand der Ziehungen: 1998 / 17");
    // Lines are joined by CRLF, with an empty line after the title and two before the last line.
    EXPECT_EQ(Listenclip("T:", {" 2 mal ->   1  2"}, "L"), "T:\r\n\r\n 2 mal ->   1  2\r\n\r\n\r\nL");
    struct {
        bool a, b, c;
        const char* titel;
    } faelle[] = {
        {true, true, true, "Samstagslotto - Mittwochslotto - Mittwochslotto(B)"},
        {true, true, false, "Samstagslotto - Mittwochslotto - "},
        {true, false, true, "Samstagslotto - Mittwochslotto(B)"},
        {false, true, true, "Mittwochslotto - Mittwochslotto(B)"},
        {true, false, false, "Samstagslotto - "},
        {false, false, true, "Mittwochslotto(B)"},
        {false, false, false, ""},
    };
    // Each of the first two kinds adds its name and " - ", the third only its name, so a missing
    // third leaves a trailing dash.
    for (const auto& f : faelle) EXPECT_EQ(Spielartentitel(f.a, f.b, f.c), f.titel);
    EXPECT_EQ(NieGezogenClip("Samstagslotto - ", {"   01 02 07"}, "1", "Anzahl der auszuwertenden Ziehugen: 6000"),
              "Nie gezogene Dreierkombinationen (Samstagslotto - ):\r\n\r\n   01 02 07\r\n\r\n\r\n"
              "Anzahl der nie gezogenen Dreierkombinationen: 1\r\n\r\nAnzahl der auszuwertenden Ziehugen: 6000");
    EXPECT_EQ(NieGezogenClip("x", {}, "0", "y"), "");

    const DrawHistory h = historie({{1955, 41, {1, 2, 3, 4, 5, 6}}, {1957, 36, {1, 2, 3, 4, 5, 7}}});
    EXPECT_EQ(Ziehungsbereich(h), "2 Ziehungen von 1955/41 bis 1957/36");
    EXPECT_EQ(Erfassungsstand(h), "Erfassungstand der Ziehungen: 1957 / 36");
    EXPECT_EQ(Ziehungsbereich(DrawHistory()), "0 Ziehungen");
}
