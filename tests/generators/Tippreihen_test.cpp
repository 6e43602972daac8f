/*
 * Checks the helpers behind the tip-row generators without any window. It covers the fixed-width
 * tip line and its parser, the fixed rows and clipboard text, the print steps with their page
 * breaks, and the three rankings built from a draw history. It also covers row assembly from
 * rankings and a random source, the field animation, and the title and range texts. Histories come
 * from TestHistorie with one date text for every draw. Random input is either a Folge over listed
 * values, where exact rows are asserted, or a live Zufallsgenerator, where only the shape of a row
 * is checked.
 */
#include <gtest/gtest.h>

#include <set>

#include "generators/Tippreihen.h"
#include "core/kit/Zufallsziehung.h"
#include "core/kit/Format.h"
#include "TestZiehungen.h"
#include "Zufallsfolgen.h"

namespace {

// Every test draw gets the same date text, since these tests look only at years, weeks and
// numbers.
DrawHistory Historie(const std::vector<TestZiehung>& d)
{
    return TestHistorie(d, [](int, const TestZiehung&) { return std::string("Sa, 01.01.2000"); });
}

}  // namespace

TEST(Tippreihenzeile, LayoutAndReadBack)
{
    // Layout: " Tip " (5 characters), the row number right-aligned in 3, ":", the first number in
    // 4 and the other five in 3 each. That gives 5 + 3 + 1 + 4 + 15 = 28.
    const std::string z = Tippreihenzeile(3, std::array<int32_t, 6>{5, 12, 19, 27, 38, 44});
    EXPECT_EQ(z, " Tip   3:   5 12 19 27 38 44");
    EXPECT_EQ(z.size(), 28u);
    EXPECT_EQ(Tippreihenzeile(12, std::array<int32_t, 6>{1, 2, 3, 4, 5, 6}), " Tip  12:   1  2  3  4  5  6");
    // A four-digit row number overflows its three places and makes the line one longer (29); the
    // string overload lays out the same way.
    EXPECT_EQ(Tippreihenzeile(1000, std::array<std::string, 6>{"1", "2", "3", "4", "5", "6"}).size(), 29u);

    EXPECT_EQ(TippreihenzeileLesen(z), (std::array<int32_t, 6>{5, 12, 19, 27, 38, 44}));
    EXPECT_EQ(TippreihenzeileLesen(" Tip  12:   1  2  3  4  5  6"), (std::array<int32_t, 6>{1, 2, 3, 4, 5, 6}));
    // The parser rejects an empty line and a line without the leading blank, so it relies on the
    // exact column layout.
    EXPECT_FALSE(TippreihenzeileLesen(""));
    EXPECT_FALSE(TippreihenzeileLesen("Tip   3:   5 12 19 27 38 44"));
}

TEST(Tippreihenzeile, FixedRowPerSeriesAndClipboardText)
{
    // A series has one fixed row whatever number labels it. Samstag and SamstagBeimStart share one
    // row, and both Wednesday series share another.
    EXPECT_EQ(FesteTippreihe(Spielart::Samstag, 4), " Tip   4:   4  8 15 30 38 43");
    EXPECT_EQ(FesteTippreihe(Spielart::SamstagBeimStart, 1), " Tip   1:   4  8 15 30 38 43");
    EXPECT_EQ(FesteTippreihe(Spielart::MittwochA, 13), " Tip  13:   9 19 24 26 38 47");
    EXPECT_EQ(FesteTippreihe(Spielart::MittwochB, 1), " Tip   1:   9 19 24 26 38 47");

    // An empty list gives an empty text. Otherwise every line ends in CR LF and two more CR LF
    // pairs follow.
    EXPECT_EQ(TippreihenText({}), "");
    EXPECT_EQ(TippreihenText({"a", "b", "c"}), "a\r\nb\r\nc\r\n\r\n\r\n");
}

TEST(Druck, AnimatedTipsBreakThePageAfterEvery53rdLine)
{
    const std::string titel = "** Computer - Zufallstips **";
    auto zeilen = [](int n) {
        std::vector<std::string> l;
        for (int i = 1; i <= n; ++i) l.push_back(Tippreihenzeile(i, std::array<int32_t, 6>{1, 2, 3, 4, 5, 6}));
        return l;
    };
    auto einfach = [](const std::vector<Druckschritt>& d) {
        std::vector<std::string> s;
        for (const auto& x : d) s.push_back((x.neueSeite ? "|" : "") + x.text);
        return s;
    };
    // With no lines, the steps are only the first-page heading: a 25-space line, a two-space line
    // and the title.
    EXPECT_EQ(einfach(TippsDruckschritte({}, 53)), (std::vector<std::string>{std::string(25, ' '), "  ", titel}));
    const auto eins = einfach(TippsDruckschritte(zeilen(1), 53));
    // Two 26-space lines close the first-page heading, so list line k lands at step 4 + k.
    EXPECT_EQ(eins, (std::vector<std::string>{std::string(25, ' '), "  ", titel, std::string(26, ' '),
                                              std::string(26, ' '), zeilen(1)[0]}));

    // Heading of each further page: the first step carries the page break (shown as "|" by
    // einfach), then 7 spaces, the title, 7 spaces and 29 spaces.
    const std::vector<std::string> kopf{"|" + std::string(7, ' '), titel, std::string(7, ' '), std::string(29, ' ')};
    for (int n : {53, 54, 106}) {
        const auto d = TippsDruckschritte(zeilen(n), 53);
        int seiten = 1;
        for (const auto& x : d) seiten += x.neueSeite;
        // A break follows every 53rd line, even when nothing comes after it: 53 lines give 2
        // pages, 54 give 2 and 106 give 3.
        EXPECT_EQ(seiten, 1 + n / 53) << n;
        const auto s = einfach(d);
        // the heading of the second page follows the 53rd list line
        const std::vector<std::string> nach53(s.begin() + 5 + 53, s.begin() + 5 + 53 + 4);
        EXPECT_EQ(nach53, kopf) << n;
        // Total steps are 5 heading steps, plus the lines, plus 4 per break; for 106 lines that is
        // 5 + 106 + 8 = 119.
        EXPECT_EQ(s.size(), 5u + static_cast<size_t>(n) + 4u * static_cast<size_t>(n / 53)) << n;
    }
}

TEST(Druck, GeneratorPrintsSixRowsUnderADatedHeading)
{
    // Each entry is right-aligned in 4, so six entries give 24 characters.
    const std::string reihe = Reihentext({" 5", "12", "19", "27", "38", "44"});
    EXPECT_EQ(reihe, "   5  12  19  27  38  44");
    std::array<std::string, 6> r;
    r.fill(reihe);
    r[2] = Reihentext({" 1", " 2", " 3", " 4", " 5", " 6"});
    // The result has 19 lines: a five-line heading whose title line ends in the given date, two
    // empty lines, then the six rows on indices 7, 9, …, 17, each followed by an empty line.
    const auto z = GeneratorDruckzeilen("14.12.2026", r);
    ASSERT_EQ(z.size(), 19u);
    EXPECT_EQ(z[0], std::string(25, ' '));
    EXPECT_EQ(z[1], "");
    EXPECT_EQ(z[2], "** Computer Zufalls-Tip's **" + std::string(21, ' ') + "14.12.2026");
    EXPECT_EQ(z[3], std::string(26, ' '));
    EXPECT_EQ(z[4] + z[5] + z[6], "");
    EXPECT_EQ(z[7], "Tipreihe 1  ->    5  12  19  27  38  44");
    // "Tipreihe 1  -> " has 15 characters; with the 24-character row that makes 39.
    EXPECT_EQ(z[7].size(), 39u);
    EXPECT_EQ(z[11], "Tipreihe 3  ->    1   2   3   4   5   6");
    EXPECT_EQ(z[17].substr(0, 15), "Tipreihe 6  -> ");
    for (size_t i = 8; i < 19; i += 2) EXPECT_EQ(z[i], "") << i;
}

TEST(Ranglisten, BestLastOfEqualValuesTheHigherNumber)
{
    // 5 drawn three times, 1..4 twice, 6 and 7 once; the week 10 draws hold 3 and 9.
    const DrawHistory h = Historie({
        {2000, 10, {1, 2, 3, 4, 5, 9}},
        {2000, 11, {1, 2, 3, 4, 5, 6}},
        {2001, 10, {3, 5, 7, 9, 11, 13}},
    });
    // The result has 49 lines "ccc nn" (count in three digits, number in two), ascending by count
    // and then by number, so the best is last. 3 and 5 are both drawn three times, so 05 ends the
    // list after 03; 8, the smallest number never drawn, starts it.
    const auto haeufig = RanglisteHaeufigkeit(h);
    ASSERT_EQ(haeufig.size(), 49u);
    EXPECT_EQ(haeufig.front(), "000 08");
    EXPECT_EQ(haeufig[48], "003 05");
    EXPECT_EQ(haeufig[47], "003 03");
    EXPECT_EQ(haeufig[46], "002 09");
    EXPECT_EQ(haeufig[45], "002 04");

    // weeks since: never drawn = all 3 draws; 3, 5, 7, 9, 11, 13 in the last draw
    const auto zuletzt = RanglisteZuletzt(h);
    ASSERT_EQ(zuletzt.size(), 49u);
    // The last draw's numbers 3, 5, 7, 9, 11 and 13 have 0 and fill indices 0 to 5. Next come 1,
    // 2, 4 and 6 from the draw before, with 1 at index 6. Numbers never drawn count all 3 draws
    // and end on 49.
    EXPECT_EQ(zuletzt.front(), "000 03");
    EXPECT_EQ(zuletzt[6], "001 01");
    EXPECT_EQ(zuletzt.back(), "003 49");

    // Week 10 holds {1,2,3,4,5,9} and {3,5,7,9,11,13}. That gives 9, 5 and 3 twice, then 13, 11,
    // 7, 4, 2 and 1 once, descending by count and then by number. The zeros follow from 49 down,
    // and the list is cut at 29 entries, so the last is 30.
    const auto woche = RanglisteSpielwoche(h, 10);
    ASSERT_EQ(woche.size(), 29u);
    EXPECT_EQ(woche[0], " 2 *  9");
    EXPECT_EQ(woche[1], " 2 *  5");
    EXPECT_EQ(woche[2], " 2 *  3");
    EXPECT_EQ(woche[3], " 1 * 13");
    EXPECT_EQ(woche[8], " 1 *  1");
    EXPECT_EQ(woche[9], " 0 * 49");  // then the numbers never drawn in week 10, from 49 down
    EXPECT_EQ(woche[28], " 0 * 30");
}

namespace {
// Rankings whose best numbers are known: the week ranking lists 10, 11, ..., 38 from
// the top; the sorted ones end on 49, 48, ... and on 20, 19, ... .
Ranglisten Testranglisten()
{
    Ranglisten l;
    // The lines run " 5 * 10" to " 5 * 38", 29 in all, so the r-th best in the week ranking is 9 +
    // r.
    for (int n = 10; n <= 38; ++n) l.spielwoche.push_back(" 5 *" + Rechtsbuendig(std::to_string(n), 3));
    for (int i = 0; i < 49; ++i) {
        // Line i has count i and number i + 1, so the last (best) lines hold 49, 48, and so on.
        l.haeufigkeit.push_back(MitNullen(i, 3) + " " + MitNullen(i + 1, 2));
        // Number (i + 20) % 49 + 1: i = 48 gives 20 and i = 47 gives 19, while i = 0 gives 21.
        l.zuletzt.push_back(MitNullen(i, 3) + " " + MitNullen((i + 20) % 49 + 1, 2));
    }
    return l;
}
using Reihe = std::optional<std::array<int32_t, 6>>;
}  // namespace

TEST(Tippreihen, SourcesInOrderThenRandomNumbersAscending)
{
    const Ranglisten l = Testranglisten();
    // The three flags pick the week, frequency and last-drawn rankings, and the two ints are the
    // Bankzahlen. In "all five" row 1, week's best 10 is taken by Bankzahl 1 and gives 11,
    // frequency's 49 is taken and gives 48, last-drawn gives 20, and random 10 is skipped for 25.
    const struct {
        const char* fall;
        Reihenwahl w;
        int32_t r;
        std::vector<float> zufall;
        Reihe reihe;
    } faelle[] = {
        {"no box: six random numbers", {}, 1, Fuer({3, 3, 44, 1, 17, 9, 30}), std::array<int32_t, 6>{1, 3, 9, 17, 30, 44}},
        // Bankzahl 1 is the week ranking's best and Bankzahl 2 the overall best: both
        // rankings give their next number; the random number skips what is taken.
        {"all five", {true, true, true, 10, 49}, 1, Fuer({10, 25}), std::array<int32_t, 6>{10, 11, 20, 25, 48, 49}},
        {"all five, row 2", {true, true, true, 10, 49}, 2, Fuer({25}), std::array<int32_t, 6>{10, 11, 19, 25, 48, 49}},
        {"row 12 starts at the twelfth best", {false, true, false, 0, 0}, 12, Fuer({1, 2, 3, 4, 5}),
         std::array<int32_t, 6>{1, 2, 3, 4, 5, 38}},
        {"Bankzahl 1 is the ranking's best", {false, false, true, 20, 0}, 1, Fuer({1, 2, 3, 4}),
         std::array<int32_t, 6>{1, 2, 3, 4, 19, 20}},
        {"only Bankzahl 1", {false, false, false, 7, 0}, 1, Fuer({7, 1, 2, 3, 4, 5}), std::array<int32_t, 6>{1, 2, 3, 4, 5, 7}},
        {"equal Bankzahlen", {false, false, false, 12, 12}, 1, Fuer({1}), std::nullopt},
    };
    // Each case gets a fresh Folge, so every row starts from the first listed value.
    for (const auto& f : faelle) {
        Folge q(f.zufall);
        EXPECT_EQ(TippreiheBauen(f.w, f.r, l, q), f.reihe) << f.fall;
    }
    // the same best number in two rankings: the later ranking gives its next one
    Ranglisten zweimal = l;
    // Both rankings now have 49 as their best. Frequency takes 49 and last-drawn, read after it,
    // takes 48.
    zweimal.zuletzt = l.haeufigkeit;
    Folge q(Fuer({1, 2, 3, 4}));
    EXPECT_EQ(TippreiheBauen({false, true, true, 0, 0}, 1, zweimal, q), (std::array<int32_t, 6>{1, 2, 3, 4, 48, 49}));

    EXPECT_TRUE(GleicheBankzahlen({false, false, false, 12, 12}));
    EXPECT_FALSE(GleicheBankzahlen({false, false, false, 12, 0}));
    // A Bankzahl of 0 counts as none, so two zeros are not a clash.
    EXPECT_FALSE(GleicheBankzahlen({false, false, false, 0, 0}));
}

TEST(Tippreihen, ARankingTooShortEndsTheRow)
{
    Ranglisten l = Testranglisten();
    // With only 5 frequency lines, row 6 would need the sixth best and gets no row, while row 5
    // still works.
    l.haeufigkeit.resize(5);
    Zufallsgenerator q;
    EXPECT_EQ(TippreiheBauen({false, true, false, 0, 0}, 6, l, q), std::nullopt);
    EXPECT_NE(TippreiheBauen({false, true, false, 0, 0}, 5, l, q), std::nullopt);
    l.spielwoche.resize(2);
    EXPECT_EQ(TippreiheBauen({true, false, false, 0, 0}, 3, l, q), std::nullopt);
}

TEST(Tippreihen, RowsFromTheRealHistoryAreSixAscendingNumbers)
{
    Ranglisten l = Testranglisten();
    Zufallsgenerator q;
    for (int32_t r = 1; r <= 12; ++r) {
        // Bankzahlen 3 and 12 with all rankings and live random numbers. Only order and range can
        // be checked.
        const auto reihe = TippreiheBauen({true, true, true, 3, 12}, r, l, q);
        ASSERT_TRUE(reihe);
        for (size_t k = 1; k < 6; ++k) EXPECT_LT((*reihe)[k - 1], (*reihe)[k]);
        EXPECT_EQ((*reihe)[0] >= 1 && (*reihe)[5] <= 49, true);
    }
}

TEST(Tippfeld, AnimationEndsOnSixNumbersOutsideItsLastPass)
{
    Zufallsgenerator q;
    // Fifty runs, because each animation draws live random numbers.
    for (int lauf = 0; lauf < 50; ++lauf) {
        std::vector<std::vector<int32_t>> durchgaenge;
        int leeren = 0, ereignisse = 0;
        TippfeldAnimation(
            q, [&] { ++leeren; durchgaenge.emplace_back(); }, [&](int32_t z) { durchgaenge.back().push_back(z); },
            [&] { ++ereignisse; });
        // One clear per pass: 15 animation passes plus the final field.
        ASSERT_EQ(leeren, 16);
        ASSERT_EQ(ereignisse, 15 + 156);
        // The 15th pass marks 10 numbers and the final field 6.
        const auto& letzter = durchgaenge[14];
        const auto& schluss = durchgaenge[15];
        ASSERT_EQ(letzter.size(), 10u);
        ASSERT_EQ(schluss.size(), 6u);
        std::set<int32_t> alle(letzter.begin(), letzter.end());
        alle.insert(schluss.begin(), schluss.end());
        // Sixteen distinct values means the final six differ from each other and from every number
        // of the last pass.
        EXPECT_EQ(alle.size(), 16u);
    }
}

TEST(Vorschlag, TitleAndStoredRange)
{
    EXPECT_EQ(Vorschlagstitel(Spielart::SamstagBeimStart), "SAMSTAGSLOTTO-TIPPREIHEN");
    EXPECT_EQ(Vorschlagstitel(Spielart::Samstag), "SAMSTAGSLOTTO-TIPPREIHEN");
    // The MittwochA title keeps a trailing blank that MittwochB lacks.
    EXPECT_EQ(Vorschlagstitel(Spielart::MittwochA), "MITTWOCHSLOTTO-TIPPREIHEN ");
    EXPECT_EQ(Vorschlagstitel(Spielart::MittwochB), "MITTWOCHSLOTTO-TIPPREIHEN");
    const DrawHistory h = Historie({{1955, 41, {1, 2, 3, 4, 5, 6}}, {1999, 7, {1, 2, 3, 4, 5, 6}},
                                    {2026, 50, {1, 2, 3, 4, 5, 6}}});
    // The text gives the draw count, then the first and last draw as year/week.
    EXPECT_EQ(Gespeichert(h), "3 Ziehungen, von: 1955/41 bis: 2026/50 gespeichert");
}
