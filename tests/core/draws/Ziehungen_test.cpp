/*
 * Checks how draw files are found, parsed and loaded, both into the global LOTTO1 history and into
 * local DrawHistory objects. It also covers what the arrays keep after failed or short loads, the
 * fixed date tables, and the combined read of several series. Most tests build a ProgrammUmgebung,
 * write files into its folder, and then call ZiehungenLaden, which loads the series chosen by
 * LOTTO1.Spielart, or ZiehungenLesen/ZiehungenLesenAlle with an explicit folder. Tests that change
 * LOTTO1.Spielart and load again depend on the state the previous load left in LOTTO1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "TestHelfer.h"
#include "Vergleiche.h"
#include "core/draws/LOTTO1.h"
#include "core/draws/Ziehungen.h"
#include "core/draws/Ziehungsleser.h"

namespace {
// Builds n CRLF-ended records of ten fields: year, week, the six numbers, then ZZ and SZ. The week
// is i modulo 54 with 0 turned into 1, zero-padded only while i is below 10. For example, i=3
// gives "2000,03,01,02,03,04,05,9,00,03", and i=54 gives week "1". Z6 runs 6..45 and SZ is i
// modulo 10.
std::string zeilen(int n, int jahr = 2000)
{
    std::string s;
    for (int i = 1; i <= n; ++i)
        s += std::to_string(jahr) + "," + (i < 10 ? "0" : "") + std::to_string(i % 54 == 0 ? 1 : i % 54) +
             ",01,02,03,04,05," + std::to_string(6 + i % 40) + ",00,0" + std::to_string(i % 10) + "\r\n";
    return s;
}
}  // namespace

TEST(ZiehungenLaden, ShippedSaturdayHistory)
{
    ProgrammUmgebung u;
    // The count and dates asserted below are those of the Saturday file this helper puts in the
    // folder.
    u.echteSamstagsdatei();
    ZiehungenLaden();
    ASSERT_EQ(LOTTO1.AnzahlZiehungen, 3693);
    EXPECT_EQ(LOTTO1.Datum[1], "So, 09.10.1955");
    // Draw 956 lies past the fixed table of 955 dates, so its text is not one of the table's
    // entries.
    EXPECT_EQ(LOTTO1.Datum[956], "Sa, 02.02.1974");
    EXPECT_EQ(LOTTO1.Datum[3693], "Sa, 18.07.2026");
    // Arrays are indexed from 1 and index 0 is unused, so the size is the count plus one: 3693 + 1
    // = 3694.
    EXPECT_EQ(LOTTO1.Z1.size(), 3694u);
    EXPECT_EQ(LOTTO1.Spieljahr[1], 1955);
    EXPECT_EQ(LOTTO1.Spielwoche[1], 41);
    EXPECT_EQ(LOTTO1.Spielwoche[37], 25);
    EXPECT_EQ(LOTTO1.Pfad, u.pfad());
    EXPECT_EQ(LOTTO1.GeladeneSerien, SerieSamstag);
    EXPECT_TRUE(u.meldungen.empty());
    // One mask bit per winning number.
    for (int k = 1; k <= LOTTO1.AnzahlZiehungen; ++k) {
        uint64_t m = 0;
        // Zahl(k, i) is the i-th winning number of draw k; a 49 sets bit 49, so the mask needs 64
        // bits.
        for (int i = 1; i <= 6; ++i) m |= uint64_t{1} << LOTTO1.Zahl(k, i);
        ASSERT_EQ(LOTTO1.Maske[k], m) << k;
    }
}

TEST(ZiehungenLaden, MissingFileShowsError53AndKeepsArrays)
{
    ProgrammUmgebung u;
    u.schreiben("SALOTTO.DAT", zeilen(3));
    // A first successful load fills the arrays with three draws, so the failed load after it can
    // be checked for what it leaves behind.
    ZiehungenLaden();
    ASSERT_EQ(LOTTO1.AnzahlZiehungen, 3);
    LOTTO1.Spielart = Spielart::MittwochA;
    ZiehungenLaden();
    ASSERT_EQ(u.meldungen.size(), 1u);
    EXPECT_EQ(u.meldungen[0],
              "ERROR 53: Die Ziehungsdatei MALOTTO.DAT wurde nicht gefunden. Die Datei MALOTTO.DAT muß sich im "
              "gleichen Verzeichnis wie das Programm TESSARIL.EXE befinden.");
    // The count drops to 0, but Z1 keeps its old size (3 + 1) and Datum keeps the Saturday table.
    // Code reading the arrays must bound itself by AnzahlZiehungen, not by their sizes.
    EXPECT_EQ(LOTTO1.AnzahlZiehungen, 0);
    EXPECT_EQ(LOTTO1.Z1.size(), 4u);
    EXPECT_EQ(LOTTO1.Datum[1], "So, 09.10.1955");
    // A failed load does not put Spielart back to the previous series.
    EXPECT_EQ(LOTTO1.Spielart, Spielart::MittwochA);
}

TEST(ZiehungenLaden, FileNameIgnoresCaseAndSeries)
{
    ProgrammUmgebung u;
    u.schreiben("Malotto.dat", zeilen(2));
    u.schreiben("salotto.DAT", zeilen(5));
    LOTTO1.Spielart = Spielart::MittwochA;
    // MittwochA finds Malotto.dat despite its spelling and never falls back to the Saturday file,
    // which holds a different count.
    ZiehungenLaden();
    EXPECT_EQ(LOTTO1.AnzahlZiehungen, 2);
    // A Wednesday load builds count + 1 dates; draw 2 falls a week after the first Wednesday,
    // 04.06.1986.
    EXPECT_EQ(LOTTO1.Datum.size(), 3u);
    EXPECT_EQ(LOTTO1.Datum[2], "Mi, 11.06.1986");
    LOTTO1.Spielart = Spielart::Samstag;
    ZiehungenLaden();
    EXPECT_EQ(LOTTO1.AnzahlZiehungen, 5);
    // A Saturday load keeps the whole fixed table (index 0 plus 955 dates) even for five draws.
    EXPECT_EQ(LOTTO1.Datum.size(), 956u);
    EXPECT_TRUE(u.meldungen.empty());
}

TEST(ZiehungenLaden, OfNamesThatDifferOnlyInCaseOneFileForEverySeries)
{
    // Every reader and writer of a series' file finds it by one rule: the loader's own
    // spelling first, otherwise the first spelling in byte order.
    const struct {
        Spielart spielart;
        std::vector<std::pair<const char*, int>> dateien;  // name, draws
        const char* gefunden;
    } faelle[] = {
        {Spielart::Samstag, {{"Salotto.dat", 2}, {"SALOTTO.DAT", 3}, {"salotto.dat", 4}}, "SALOTTO.DAT"},
        {Spielart::Samstag, {{"salotto.dat", 4}, {"Salotto.dat", 2}}, "Salotto.dat"},
        {Spielart::MittwochA, {{"Malotto.dat", 2}, {"MALOTTO.DAT", 3}}, "MALOTTO.DAT"},
        {Spielart::MittwochA, {{"malotto.DAT", 2}, {"Malotto.dat", 5}, {"MAlotto.dat", 3}}, "MAlotto.dat"},
        {Spielart::MittwochB, {{"Mblotto.dat", 2}, {"MBLOTTO.DAT", 3}}, "MBLOTTO.DAT"},
        {Spielart::MittwochB, {{"mblotto.dat", 2}, {"Mblotto.dat", 4}}, "Mblotto.dat"},
    };
    // Byte order puts upper case before lower case. So when no exact MALOTTO.DAT exists,
    // MAlotto.dat beats Malotto.dat ('A' before 'a'), and both beat malotto.DAT.
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::PrintToString(f.spielart) + ": " + f.gefunden);
        ProgrammUmgebung u;
        int anzahl = 0;
        for (const auto& [name, n] : f.dateien) {
            u.schreiben(name, zeilen(n));
            // anzahl ends as the draw count of the file the rule must pick, so a wrong pick shows
            // up as a wrong count.
            if (std::string(name) == f.gefunden) anzahl = n;
        }
        // The finder, the single-series reader and the all-series reader (given only this series'
        // bit) must all settle on the same file.
        EXPECT_EQ(ZiehungsdateiFinden(u.pfad(), f.spielart), u.datei(f.gefunden));
        DrawHistory h;
        EXPECT_TRUE(ZiehungenLesen(u.pfad(), f.spielart, h));
        EXPECT_EQ(h.AnzahlZiehungen, anzahl);
        DrawHistory alle;
        ZiehungenLesenAlle(u.pfad(), SerienbitVon(f.spielart), alle);
        EXPECT_EQ(alle.AnzahlZiehungen, anzahl);
    }
}

TEST(ZiehungenLaden, LeftoversOfInterruptedWritesOfTheDrawFilesGo)
{
    ProgrammUmgebung u;
    for (const char* n : {"SALOTTO.DAT", "SALOTTO.DAT.tmpa1B2c3", "Malotto.dat.tmpZZZZZZ", "MBLOTTO.DAT.tmp000000",
                          "SALOTTO.DAT.tmpa1B2c", "Tipps.dat.tmpa1B2c3", "SALOTTO.DAT.kopie"})
        u.schreiben(n, "x");
    // Expected: the three six-character .tmp leftovers of the series files go in any case. The
    // file itself, a five-character suffix, a leftover of Tipps.dat and another ending stay.
    ZiehungsdateiResteEntfernen(u.pfad());
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(u.pfad())) namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen, (std::vector<std::string>{"SALOTTO.DAT", "SALOTTO.DAT.kopie", "SALOTTO.DAT.tmpa1B2c",
                                               "Tipps.dat.tmpa1B2c3"}));
}

// One case for the parametrised test: the raw SALOTTO.DAT content, and the count and highest Z1
// index expected after loading it.
struct LeseFall {
    const char* name;
    std::string inhalt;
    int anzahl;  // AnzahlZiehungen afterwards
    // -1 stands for an empty Z1, as in the "empty" case.
    int groesse; // upper index of Z1 afterwards
};

// gtest prints the case by this overload, so failures show its name.
void PrintTo(const LeseFall& f, std::ostream* os) { *os << f.name; }

class ZiehungsdateiLesen : public ::testing::TestWithParam<LeseFall> {};

TEST_P(ZiehungsdateiLesen, Records)
{
    ProgrammUmgebung u;
    u.schreiben("SALOTTO.DAT", GetParam().inhalt);
    ZiehungenLaden();
    EXPECT_EQ(LOTTO1.AnzahlZiehungen, GetParam().anzahl);
    // Size minus one is the highest index; an empty Z1 gives -1.
    EXPECT_EQ(static_cast<int>(LOTTO1.Z1.size()) - 1, GetParam().groesse);
    // Each load keeps the mask array the same length as the number arrays.
    EXPECT_EQ(LOTTO1.Maske.size(), LOTTO1.Z1.size());
    EXPECT_TRUE(u.meldungen.empty());
}

// Line ends separate fields like commas do, so a record split across lines still reads whole, and
// a last record without a line end counts. Blank or space-only lines add nothing. A truncated or
// overflowing record makes the count 0 while both records stay in the arrays (index 2). Garbage
// still fills index 1 with count 0.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ZiehungsdateiLesen,
    ::testing::Values(
        LeseFall{"crlf", "2001,01,1,2,3,4,5,6,7,8\r\n2001,02,1,2,3,4,5,6,7,8\r\n", 2, 2},
        LeseFall{"trailing_blank_lines", "2001,01,1,2,3,4,5,6,7,8\r\n\r\n\r\n  \r\n", 1, 1},
        LeseFall{"lf_and_cr", "2001,01,1,2,3,4,5,6,7,8\n2001,02,1,2,3,4,5,6,7,8\r2001,03,1,2,3,4,5,6,7,8", 3, 3},
        LeseFall{"broken_over_lines", "2001,01,1,2,3\r\n4,5,6,7,8\r\n2001,02,1,2,3,4,5,6,7,8\r\n", 2, 2},
        LeseFall{"truncated_record", "2001,01,1,2,3,4,5,6,7,8\r\n2001,02,1,2\r\n", 0, 2},
        LeseFall{"overflow", "2001,01,1,2,3,4,5,6,7,8\r\n2001,99999999999,1,2,3,4,5,6,7,8\r\n", 0, 2},
        LeseFall{"empty", "", 0, -1},
        LeseFall{"binary_garbage", std::string("\x01\x02\xff,,,\0\0zz\r\n", 12), 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ZiehungenLaden, EmptyFieldsAndLettersReadAsZero)
{
    ProgrammUmgebung u;
    // Z2 is empty and Z4 is a letter, so both read as 0; the ZZ field " 7 " has blanks around it
    // and reads as 7.
    u.schreiben("SALOTTO.DAT", "2001,01,1,,3,x,5,6, 7 ,8\r\n");
    ZiehungenLaden();
    ASSERT_EQ(LOTTO1.AnzahlZiehungen, 1);
    EXPECT_EQ(LOTTO1.Z2[1], 0);
    EXPECT_EQ(LOTTO1.Z4[1], 0);
    EXPECT_EQ(LOTTO1.ZZ[1], 7);
    EXPECT_EQ(LOTTO1.SZ[1], 8);
    // Numbers outside 1..49 are stored as they stand but set no mask bit.
    EXPECT_EQ(LOTTO1.Maske[1], (1ull << 1) | (1ull << 3) | (1ull << 5) | (1ull << 6));
}

// Fields off the usual digits-and-comma form: blanks and tabs around, a sign, more
// than nine digits, the bounds of 32 bits.
TEST(Ziehungsleser, FieldsBeyondTheUsualForm)
{
    // Stands in for the Ueberlauf result, which is compared instead of w.
    constexpr int32_t ueberlauf = -1;
    struct {
        const char* text;
        int32_t wert;
    } faelle[] = {
        {" \t-5\t ,", -5},     {"+7", 7},               {"+", 0},                {"-", 0},
        {" ", 0},               {"1 2", 0},              {"12x", 0},              {"- 5", 0},
        {"0000000000049", 49},  {"1234567890", 1234567890}, {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN}, {"2147483648", ueberlauf}, {"-2147483649", ueberlauf},
        {"99999999999999999999999", ueberlauf}, {"-99999999999999999999999", ueberlauf},
        {"99999999999999999999999x", 0},
    };
    for (const auto& f : faelle) {
        const std::string text = f.text;
        Ziehungsleser l(text);
        // The start value -99 shows whether Feld wrote w: each case expecting 0 needs w
        // overwritten.
        int32_t w = -99;
        // "2147483648", one past INT32_MAX, overflows while "-2147483648" fits. A trailing letter
        // after 23 digits gives 0 rather than Ueberlauf.
        const auto e = l.Feld(w);
        EXPECT_EQ(e == Ziehungsleser::Ueberlauf ? ueberlauf : w, f.wert) << f.text;
    }
}

TEST(ZiehungenLaden, SmallerSeriesAfterLargerLeavesExactSize)
{
    ProgrammUmgebung u;
    u.schreiben("SALOTTO.DAT", zeilen(20));
    u.schreiben("MALOTTO.DAT", zeilen(4));
    ZiehungenLaden();
    LOTTO1.Spielart = Spielart::MittwochA;
    // A successful smaller load must shrink every array to exactly 4 + 1, not keep the 21 slots of
    // the Saturday load.
    ZiehungenLaden();
    EXPECT_EQ(LOTTO1.AnzahlZiehungen, 4);
    for (auto* v : {&LOTTO1.Z1, &LOTTO1.Z6, &LOTTO1.ZZ, &LOTTO1.SZ, &LOTTO1.Spieljahr, &LOTTO1.Spielwoche})
        EXPECT_EQ(v->size(), 5u);
}

TEST(ZiehungenLaden, RecordLimit)
{
    ProgrammUmgebung u;
    u.schreiben("SALOTTO.DAT", zeilen(32767));
    ZiehungenLaden();
    EXPECT_EQ(LOTTO1.AnzahlZiehungen, 32767);
    // 32768 records are one more than the largest count that loads.
    u.schreiben("SALOTTO.DAT", zeilen(32768));
    ZiehungenLaden();
    EXPECT_EQ(LOTTO1.AnzahlZiehungen, 0);
    // Size 32768 is 32767 draws plus index 0: the extra record is not stored, and the load counts
    // nothing.
    EXPECT_EQ(LOTTO1.Z1.size(), 32768u);
}

TEST(ZiehungenLaden, EmptyFileKeepsArraysAndRebuildsDates)
{
    ProgrammUmgebung u;
    u.schreiben("SALOTTO.DAT", zeilen(3));
    u.schreiben("MBLOTTO.DAT", "");
    ZiehungenLaden();
    LOTTO1.Spielart = Spielart::MittwochB;
    // Unlike a missing file, an empty one still rebuilds the Wednesday dates. Datum shrinks to
    // index 0 plus one date, as for one draw, while Z1 keeps the Saturday size 4.
    ZiehungenLaden();
    EXPECT_EQ(LOTTO1.AnzahlZiehungen, 0);
    EXPECT_EQ(LOTTO1.Z1.size(), 4u);
    EXPECT_EQ(LOTTO1.Datum.size(), 2u);
    EXPECT_EQ(LOTTO1.Datum[1], "Mi, 04.06.1986");
}

TEST(Datum, SaturdayTable)
{
    ProgrammUmgebung u;
    const std::pair<int, const char*> faelle[] = {
        {1, "So, 09.10.1955"},   {12, "Mo, 26.12.1955"},  {64, "So, 23.12.1956"},  {65, "So, 06.01.1957"},
        {324, "Di, 26.12.1961"}, {504, "Mo, 07.06.1965"}, {516, "So, 29.08.1965"}, {517, "Sa, 04.09.1965"},
        {533, "Sa, 25.12.1965"}, {534, "So, 02.01.1966"}, {955, "So, 27.01.1974"}};
    // With count 0, DatumSamstag builds the fixed table alone: 956 entries with index 0 empty.
    LOTTO1.AnzahlZiehungen = 0;
    DatumSamstag();
    ASSERT_EQ(LOTTO1.Datum.size(), 956u);
    EXPECT_EQ(LOTTO1.Datum[0], "");
    for (auto [k, t] : faelle) EXPECT_EQ(LOTTO1.Datum[k], t) << k;
    // No week holds two draws, and every text has 14 characters.
    EXPECT_TRUE(GleicheWerte(955, [](size_t i) { return LOTTO1.Datum[i + 1].size(); }, [](size_t) { return size_t{14}; }));
    // A count of 956 extends the table by exactly one entry past draw 955.
    LOTTO1.AnzahlZiehungen = 956;
    DatumSamstag();
    EXPECT_EQ(LOTTO1.Datum.size(), 957u);
    EXPECT_EQ(LOTTO1.Datum[956], "Sa, 02.02.1974");
    // DatumMittwoch replaces the Saturday table with count + 1 entries; draw 3 falls two weeks
    // after 04.06.1986.
    LOTTO1.AnzahlZiehungen = 1;
    DatumMittwoch();
    EXPECT_EQ(LOTTO1.Datum.size(), 2u);
    LOTTO1.AnzahlZiehungen = 3;
    DatumMittwoch();
    EXPECT_EQ(LOTTO1.Datum[3], "Mi, 18.06.1986");
}

TEST(ZiehungenLesenAlle, CombinedReportSuperzahlAndDates)
{
    ProgrammUmgebung u;
    u.schreiben("SALOTTO.DAT", zeilen(1890, 1990));
    u.schreiben("MALOTTO.DAT", zeilen(500, 2000));
    u.schreiben("MBLOTTO.DAT", zeilen(498, 2001));
    // Set only to check that it survives: ZiehungenLesenAlle goes by the mask, not by the loaded
    // series.
    LOTTO1.Spielart = Spielart::MittwochA;
    DrawHistory h;
    const std::string bericht = ZiehungenLesenAlle(u.pfad(), 7, h);
    // Each block gives its count and the year/week of its last draw, two-digit week, in the order
    // Saturday, A, B. Example: 1890 modulo 54 is 0, so week 1 gives "1990/01"; 500 gives week 14
    // and 498 gives week 12.
    EXPECT_EQ(bericht, "1890  [1990/01]:500  [2000/14]:498  [2001/12]");
    ASSERT_EQ(h.AnzahlZiehungen, 2888);
    // 1890 + 500 + 498 = 2888 draws, plus index 0.
    EXPECT_EQ(h.Z1.size(), 2889u);
    // In each block the Superzahl reads 11 up to the asserted draw and differs at the next one.
    EXPECT_EQ(h.SZ[1886], 11);
    EXPECT_NE(h.SZ[1887], 11);
    EXPECT_EQ(h.SZ[1890 + 496], 11);
    EXPECT_NE(h.SZ[1890 + 497], 11);
    EXPECT_EQ(h.SZ[2390 + 496], 11);
    EXPECT_NE(h.SZ[2390 + 497], 11);
    EXPECT_EQ(h.DatumZusammen[1], "So, 09.10.1955");
    EXPECT_EQ(h.DatumZusammen[1891], "Mi, 04.06.1986");
    // DatumZusammen runs across the blocks; the B block's dates carry the "(B)" mark, the A
    // block's none.
    EXPECT_EQ(h.DatumZusammen[2391], "Mi, 04.06.1986 (B)");
    // Datum has 499 entries, matching the 498 draws of the B block read last.
    EXPECT_EQ(h.Datum.size(), 499u);
    EXPECT_EQ(LOTTO1.Spielart, Spielart::MittwochA);
    EXPECT_EQ(h.GeladeneSerien, 7);
    EXPECT_TRUE(u.meldungen.empty());
}

TEST(ZiehungenLesenAlle, MissingFileKeepsBlocksRead)
{
    ProgrammUmgebung u;
    u.schreiben("SALOTTO.DAT", zeilen(10));
    u.schreiben("MALOTTO.DAT", zeilen(6));
    DrawHistory h;
    const std::string bericht = ZiehungenLesenAlle(u.pfad(), 7, h);
    ASSERT_EQ(u.meldungen.size(), 1u);
    // The message names the missing file with its full path, while the 10 + 6 draws already read
    // stay and its report slot is "-".
    EXPECT_EQ(u.meldungen[0], "Die Datei " + u.pfad() + "MBLOTTO.DAT wurde nicht gefunden!");
    EXPECT_EQ(h.AnzahlZiehungen, 16);
    EXPECT_EQ(bericht.substr(bericht.rfind(':')), ":-");
    EXPECT_EQ(bericht.substr(0, 2), "10");
}

TEST(ZiehungenLesenAlle, MaskZeroAndEmptyBlocks)
{
    ProgrammUmgebung u;
    DrawHistory h;
    // Mask 0 reads nothing and reports all three blocks as "-".
    EXPECT_EQ(ZiehungenLesenAlle(u.pfad(), 0, h), "-:-:-");
    EXPECT_EQ(h.AnzahlZiehungen, 0);
    u.schreiben("MALOTTO.DAT", "");
    u.schreiben("MBLOTTO.DAT", zeilen(2));
    // Mask 6 skips Saturday; the empty A file gives "-" with no message, and the B draws start at
    // index 1.
    EXPECT_EQ(ZiehungenLesenAlle(u.pfad(), 6, h), "-:-:2  [2000/02]");
    EXPECT_EQ(h.AnzahlZiehungen, 2);
    EXPECT_EQ(h.SZ[1], 11);
    EXPECT_EQ(h.DatumZusammen[2], "Mi, 11.06.1986 (B)");
    EXPECT_TRUE(u.meldungen.empty());
}

TEST(ZiehungenLesenAlle, TrailingEmptyLineIsNoExtraRecord)
{
    ProgrammUmgebung u;
    u.schreiben("SALOTTO.DAT", zeilen(3) + "\r\n");
    DrawHistory h;
    // Mask 1 reads only the Saturday block; the extra CRLF adds no record.
    EXPECT_EQ(ZiehungenLesenAlle(u.pfad(), 1, h), "3  [2000/03]:-:-");
    EXPECT_EQ(h.AnzahlZiehungen, 3);
}

TEST(ZiehungenLaden, FieldFormsAndTheTruncatedLastRecord)
{
    ProgrammUmgebung u;
    // Long runs of leading zeros, signs and the largest 32-bit values read as numbers.
    u.schreiben("SALOTTO.DAT", "2001,0000000001,+3,-4,0000000000049,2147483647,-2147483648,6,007,9");
    ZiehungenLaden();
    ASSERT_EQ(LOTTO1.AnzahlZiehungen, 1);
    EXPECT_EQ(LOTTO1.Spielwoche[1], 1);
    EXPECT_EQ(LOTTO1.Z1[1], 3);
    EXPECT_EQ(LOTTO1.Z2[1], -4);
    EXPECT_EQ(LOTTO1.Z3[1], 49);
    EXPECT_EQ(LOTTO1.Z4[1], 2147483647);
    EXPECT_EQ(LOTTO1.Z5[1], INT32_MIN);
    EXPECT_EQ(LOTTO1.ZZ[1], 7);
    EXPECT_EQ(LOTTO1.SZ[1], 9);

    // A record cut short keeps the fields read; its other fields are 0.
    u.schreiben("SALOTTO.DAT", zeilen(5));
    // A larger load first, so the failed load must still shrink the arrays to two records plus
    // index 0.
    ZiehungenLaden();
    u.schreiben("SALOTTO.DAT", "2001,01,1,2,3,4,5,6,0,1\r\n2002,02,11,12\r\n");
    ZiehungenLaden();
    EXPECT_EQ(LOTTO1.AnzahlZiehungen, 0);
    ASSERT_EQ(LOTTO1.Z1.size(), 3u);
    EXPECT_EQ(LOTTO1.Spieljahr[2], 2002);
    EXPECT_EQ(LOTTO1.Z2[2], 12);
    EXPECT_EQ(LOTTO1.Z3[2], 0);
    EXPECT_EQ(LOTTO1.SZ[2], 0);
    // The complete first record stays beside the partial second one.
    EXPECT_EQ(LOTTO1.Z6[1], 6);
}

TEST(ZiehungenLesen, FillsALocalHistoryAndLeavesTheLoadedSeries)
{
    ProgrammUmgebung u;
    u.schreiben("SALOTTO.DAT", zeilen(3));
    u.schreiben("MALOTTO.DAT", zeilen(5, 1999));
    ZiehungenLaden();
    TempOrdner anderer;
    // A folder outside the program's own, with the file name in lower case.
    anderer.schreiben("mblotto.dat", zeilen(2, 1998));

    DrawHistory mi;
    EXPECT_TRUE(ZiehungenLesen(u.pfad(), Spielart::MittwochA, mi));
    EXPECT_EQ(mi.AnzahlZiehungen, 5);
    EXPECT_EQ(mi.GeladeneSerien, SerieMittwochA);
    // JahrWoche writes four-digit year and two-digit week: year 1999, week 5 gives "1999/05".
    EXPECT_EQ(mi.JahrWoche(5), "1999/05");
    EXPECT_EQ(mi.DatumVon(1), "Mi, 04.06.1986");
    // Any folder, the file found ignoring case; a missing one is reported and leaves nothing.
    DrawHistory b;
    EXPECT_TRUE(ZiehungenLesen(anderer.pfad(), Spielart::MittwochB, b));
    EXPECT_EQ(b.AnzahlZiehungen, 2);
    // With no Saturday file, the reader returns false, empties the history's count and series
    // bits, and posts one message.
    EXPECT_FALSE(ZiehungenLesen(anderer.pfad(), Spielart::Samstag, b));
    EXPECT_EQ(b.AnzahlZiehungen, 0);
    EXPECT_EQ(b.GeladeneSerien, 0);
    EXPECT_EQ(u.meldungen.size(), 1u);

    DrawHistory alle;
    EXPECT_EQ(ZiehungenLesenAlle(u.pfad(), SerieSamstag | SerieMittwochA, alle), "3  [2000/03]:5  [1999/05]:-");
    EXPECT_EQ(alle.AnzahlZiehungen, 8);
    // The A block starts at index 4, right after the three Saturday draws.
    EXPECT_EQ(alle.DatumZusammen[4], "Mi, 04.06.1986");

    // The series loaded before is untouched.
    EXPECT_EQ(LOTTO1.AnzahlZiehungen, 3);
    EXPECT_EQ(LOTTO1.GeladeneSerien, SerieSamstag);
    EXPECT_EQ(LOTTO1.JahrWoche(3), "2000/03");
    // Draw 4 lies outside the arrays of three draws, so the text is zeros.
    EXPECT_EQ(LOTTO1.JahrWoche(4), "0000/00");
    EXPECT_EQ(LOTTO1.DatumVon(956), "");  // the fixed dates reach draw 955
}

TEST(DrawHistory, DrawsHeldNeverPassAnArray)
{
    DrawHistory h;
    // Makes room for draws 1..5.
    h.Groesse(5);
    h.AnzahlZiehungen = 5;
    EXPECT_EQ(h.GehalteneZiehungen(), 5);
    h.AnzahlZiehungen = 3;
    EXPECT_EQ(h.GehalteneZiehungen(), 3);
    EXPECT_TRUE(h.Gueltig(3));
    EXPECT_FALSE(h.Gueltig(4));
    h.AnzahlZiehungen = 9;
    // GehalteneZiehungen takes the smaller of the count and the draws the arrays hold: a count of
    // 9 with 5 slots gives 5.
    EXPECT_EQ(h.GehalteneZiehungen(), 5);
    EXPECT_TRUE(h.Gueltig(5));
    EXPECT_FALSE(h.Gueltig(6));
    EXPECT_FALSE(h.Gueltig(0));
    // Each of the ten arrays bounds the count when it is the shortest.
    for (auto feld : {&DrawHistory::Z1, &DrawHistory::Z2, &DrawHistory::Z3, &DrawHistory::Z4, &DrawHistory::Z5,
                      &DrawHistory::Z6, &DrawHistory::ZZ, &DrawHistory::SZ, &DrawHistory::Spieljahr,
                      &DrawHistory::Spielwoche}) {
        // A copy per field, so each array is shortened alone.
        DrawHistory k = h;
        (k.*feld).resize(3);
        // resize(3) leaves indices 0..2, so 2 draws are held.
        EXPECT_EQ(k.GehalteneZiehungen(), 2);
        // A valid index can be read in every array: callers index them directly after it.
        EXPECT_TRUE(k.Gueltig(2));
        EXPECT_FALSE(k.Gueltig(3));
        (k.*feld).clear();
        EXPECT_FALSE(k.Gueltig(1));
        EXPECT_EQ(k.GehalteneZiehungen(), 0);
    }
    // A negative count holds no draws.
    h.AnzahlZiehungen = -4;
    EXPECT_EQ(h.GehalteneZiehungen(), 0);
    EXPECT_EQ(DrawHistory().GehalteneZiehungen(), 0);
}

TEST(DrawHistory, ExtraNumbersAsStoredAndZeroOutsideTheArrays)
{
    DrawHistory h;
    h.Groesse(3);
    h.AnzahlZiehungen = 3;
    h.ZZ = {0, 7, 77, -2};  // values outside their range stay as the file held them
    h.SZ = {0, 5, 11, -3};
    // ZZ now ends before index 3, so Zusatzzahl(3) is 0 while Superzahl(3) still reads -3.
    h.ZZ.resize(3);  // a shorter array bounds only its own reads
    struct Fall {
        int32_t k, zz, sz;
    };
    for (const Fall& f : {Fall{1, 7, 5}, Fall{2, 77, 11}, Fall{3, 0, -3}, Fall{0, 0, 0}, Fall{4, 0, 0},
                          Fall{-1, 0, 0}, Fall{INT32_MAX, 0, 0}, Fall{INT32_MIN, 0, 0}}) {
        EXPECT_EQ(h.Zusatzzahl(f.k), f.zz) << f.k;
        EXPECT_EQ(h.Superzahl(f.k), f.sz) << f.k;
    }
    EXPECT_EQ(DrawHistory().Zusatzzahl(1), 0);
    EXPECT_EQ(DrawHistory().Superzahl(0), 0);
}

// Each value of the series reads its own file into its own block, with its mask bit
// and its date table; both Saturday values read the Saturday series.
TEST(ZiehungenLesen, EachSeriesItsFileBlockBitAndDates)
{
    ProgrammUmgebung u;
    u.schreiben("SALOTTO.DAT", zeilen(3));
    u.schreiben("MALOTTO.DAT", zeilen(4, 1999));
    u.schreiben("MBLOTTO.DAT", zeilen(5, 1998));
    struct Fall {
        Spielart spielart;
        bool samstag, mittwoch;
        size_t block;
        uint8_t bit;
        int32_t anzahl;
        const char* datum;
    } faelle[] = {
        {Spielart::SamstagBeimStart, true, false, 0, SerieSamstag, 3, "So, 09.10.1955"},
        {Spielart::Samstag, true, false, 0, SerieSamstag, 3, "So, 09.10.1955"},
        {Spielart::MittwochA, false, true, 1, SerieMittwochA, 4, "Mi, 04.06.1986"},
        {Spielart::MittwochB, false, true, 2, SerieMittwochB, 5, "Mi, 04.06.1986"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::PrintToString(f.spielart));
        EXPECT_EQ(IstSamstag(f.spielart), f.samstag);
        EXPECT_EQ(IstMittwoch(f.spielart), f.mittwoch);
        EXPECT_EQ(Serienblock(f.spielart), f.block);
        EXPECT_EQ(SerienbitVon(f.spielart), f.bit);
        // Serienfolge lists a series per block; block 0 names Samstag, so SamstagBeimStart is not
        // checked there.
        if (!f.samstag) {
            EXPECT_EQ(Serienfolge[f.block], f.spielart);
        }
        DrawHistory h;
        ASSERT_TRUE(ZiehungenLesen(u.pfad(), f.spielart, h));
        EXPECT_EQ(h.AnzahlZiehungen, f.anzahl);
        EXPECT_EQ(h.GeladeneSerien, f.bit);
        // Blockgroesse has one slot per block; only the series' own block holds its count.
        std::array<int32_t, 3> bloecke{};
        bloecke[f.block] = f.anzahl;
        EXPECT_EQ(h.Blockgroesse, bloecke);
        EXPECT_EQ(h.DatumVon(1), f.datum);
    }
    EXPECT_EQ(Serienfolge[0], Spielart::Samstag);
}
