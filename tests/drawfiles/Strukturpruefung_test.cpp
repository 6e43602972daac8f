/*
 * Tests the structure check for draw records. Datensatzfehler gives the error number of one
 * comma-separated record, with 0 meaning correct. DateiPruefen walks a whole file line by line: it
 * counts the correct records, formats every failing line together with the year/week of the last
 * correct record before it, and passes each line's year/week to an optional callback.
 * Fehlerbeschreibungen holds one text per error number. The last two tests feed arbitrary bytes
 * and the shipped Saturday history.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "drawfiles/Strukturpruefung.h"

// One record and the error number Datensatzfehler must return for it.
struct PruefFall {
    const char* satz;
    int fehler;
};

TEST(Strukturpruefung, ErrorNumbersOfRecords)
{
    // A trailing blank gives 3 and a missing field gives 2. Week 00 and 53 pass, while 54 and 60
    // give different numbers. Semicolons are accepted among the first separators but give 23 or 26
    // later in the record. A Zusatzzahl of 00 passes unless a main number is also 00, which gives
    // 40.
    const PruefFall faelle[] = {
        {"1998,13,02,08,10,12,22,35,46,3", 0},
        {"1998,13,02,08,10,12,22,35,46,3 ", 3},
        {"1998,13,02,08,10,12,22,35,46", 2},
        {"", 1},
        {"     ", 1},
        {" 998,13,02,08,10,12,22,35,46,3", 1},
        {"19x8,13,02,08,10,12,22,35,46,3", 4},
        {"1959,53,08,17,25,31,47,48,00,0", 0},
        {"1998,54,02,08,10,12,22,35,46,3", 38},
        {"1998,60,02,08,10,12,22,35,46,3", 30},
        {"1998,00,02,08,10,12,22,35,46,3", 0},
        {"1998,1a,02,08,10,12,22,35,46,3", 38},
        {"1998,13,08,02,10,12,22,35,46,3", 39},
        {"1998,13,02,02,10,12,22,35,46,3", 39},
        {"1998,13,02,0a,10,12,22,35,46,3", 39},
        {"1998,13,02,08,10,12,22,35,08,3", 40},
        {"1998,13,02,08,10,12,22,35,00,3", 0},
        {"1998,13,00,08,10,12,22,35,00,3", 40},
        {"1998;13;02;08;10;12;22,35,46,3", 0},
        {"1998,13,02,08,10;12;22,35,46,3", 0},
        {"1998,13,02,08,10,12,22;35,46,3", 23},
        {"1998,13,02,08,10,12,22,35;46,3", 26},
        {"1998,13,02,08,10,12,22,35,46;3", 26},
        {"1998,13,02,08,10,12,22,35,46,x", 28},
        {"1998,13,02,08,10,12,22,3x,46,3", 25},
        {"1998,13,02,08,10,12,22,35,5x,3", 28},
        {"1998,13,52,08,10,12,22,35,46,3", 31},
        {"1998,13,02,08,10,12,22,35,56,3", 37},
    };
    // The record is printed in quotes so that a trailing blank shows in a failure message.
    for (const auto& f : faelle) EXPECT_EQ(Datensatzfehler(f.satz), f.fehler) << '"' << f.satz << '"';
}

// The first line fails before any correct record, so its prefix shows 1955/4X instead of a real
// year/week. The blank line is an error 01 with an empty record, and it reports "/" to the
// callback as the fourth call.
TEST(Strukturpruefung, ErrorLinesCarryLastCorrectYearWeek)
{
    const std::string datei =
        "1998,14,02,08,10,12,22,35,08,3\r\n"
        "1998,13,02,08,10,12,22,35,46,3\r\n"
        "1998,14,02,08,10,12,22,35,08,3\r\n"
        "\r\n"
        "1998,15,02,08,10,12,22,35,46,3\r\n";
    std::vector<std::string> fortschritt;
    const Pruefergebnis r = DateiPruefen(datei, [&](const std::string& jw) {
        fortschritt.push_back(jw);
        return true;
    });
    // Only the second and the fifth line are correct.
    EXPECT_EQ(r.korrekt, 2);
    ASSERT_EQ(r.fehlerzeilen.size(), 3u);
    EXPECT_EQ(r.fehlerzeilen[0], "Error 40 nach Ziehung: 1955/4X >> 1998,14,02,08,10,12,22,35,08,3 <<");
    EXPECT_EQ(r.fehlerzeilen[1], "Error 40 nach Ziehung: 1998/13 >> 1998,14,02,08,10,12,22,35,08,3 <<");
    EXPECT_EQ(r.fehlerzeilen[2], "Error 01 nach Ziehung: 1998/13 >>  <<");
    EXPECT_EQ(fortschritt[3], "/");
    EXPECT_EQ(fortschritt[4], "1998/15");
}

// An empty file reports no error line, unlike a blank line inside a file.
TEST(Strukturpruefung, EmptyFileAndExplanations)
{
    const Pruefergebnis r = DateiPruefen("");
    EXPECT_EQ(r.korrekt, 0);
    EXPECT_TRUE(r.fehlerzeilen.empty());
    const auto& b = Fehlerbeschreibungen();
    // Index 0 is a placeholder; indices 1 to 40 hold one text per error number.
    ASSERT_EQ(b.size(), 41u);
    EXPECT_EQ(b[0], " ");
    EXPECT_EQ(b[5], "Error 05: ");
    EXPECT_EQ(b[40], "Error 40: Zusatzzahl muß ungleich Zahl1-Zahl6 sein.");
    // The first nine characters of "Error 05:" match Fehlerzeile's eight-character prefix plus a
    // colon, so each number is written with two digits.
    for (int k = 1; k <= 40; ++k) EXPECT_EQ(b[k].substr(0, 9), Fehlerzeile(k, "", "").substr(0, 8) + ":") << k;
}

TEST(Strukturpruefung, SurvivesAnyBytes)
{
    std::string muell;
    // Because 7919 is odd, i*7919 mod 256 runs through every byte value, including NUL, CR and LF.
    for (int i = 0; i < 200000; ++i) muell.push_back(static_cast<char>((i * 7919) % 256));
    muell += std::string(100000, 'x');  // a huge line without line end
    const Pruefergebnis r = DateiPruefen(muell);
    EXPECT_GT(r.fehlerzeilen.size(), 0u);
    for (const auto& z : r.fehlerzeilen) EXPECT_EQ(z.substr(0, 6), "Error ");
}

TEST(Strukturpruefung, ShippedSaturdayHistoryIsCorrect)
{
    // The history holds years with a week 53; none of them may be reported.
    std::ifstream f(std::filesystem::path(TESSARIL_SOURCE_DIR) / "data" / "SALOTTO.DAT", std::ios::binary);
    const std::string inhalt((std::istreambuf_iterator<char>(f)), {});
    ASSERT_FALSE(inhalt.empty());
    EXPECT_NE(inhalt.find("\n1959,53,"), std::string::npos);
    const Pruefergebnis r = DateiPruefen(inhalt);
    // The message is only built when the check fails, and then the list is not empty, so front()
    // has an element.
    EXPECT_TRUE(r.fehlerzeilen.empty()) << r.fehlerzeilen.front();
    // The same 3693 records that the display test counts for this history.
    EXPECT_EQ(r.korrekt, 3693);
}
