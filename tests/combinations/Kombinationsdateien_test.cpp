// Combination files: every line against a naive enumeration with the general
// formatter, names and parts, cancel, replacing old files and failed writes, the
// input checks and the stored options.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>

#include "TestHelfer.h"
#include "Vergleiche.h"
#include "combinations/Kombinationsdateien.h"
#include "core/kit/Format.h"
#include "core/kit/Ini.h"
#include "core/kit/Kombinatorik.h"

namespace {
// Splits file text at CR LF; a last piece without CR LF is kept with a marker appended, so a
// missing line ending makes a comparison fail instead of vanishing. Empty text gives no lines.
std::vector<std::string> zeilenVon(const std::string& inhalt)
{
    std::vector<std::string> z;
    size_t pos = 0;
    while (pos < inhalt.size()) {
        const size_t e = inhalt.find("\r\n", pos);
        if (e == std::string::npos) {
            z.push_back(inhalt.substr(pos) + "<ohne Zeilenende>");
            break;
        }
        z.push_back(inhalt.substr(pos, e - pos));
        pos = e + 2;
    }
    return z;
}

// The files of the folder with their line counts.
std::map<std::string, size_t> dateienMitZeilen(const TempOrdner& t)
{
    // Every entry of the folder counts, so a stray or temporary file shows up in a comparison; the
    // map orders by name, so the directory's order does not matter.
    std::map<std::string, size_t> m;
    for (const auto& e : std::filesystem::directory_iterator(t.pfad()))
        m[e.path().filename().string()] = zeilenVon(t.lesen(e.path().filename().string())).size();
    return m;
}

// k and the filter of a case: Bank numbers, or a range when `von` is given.
struct Filter {
    int k;
    std::vector<int32_t> bank = {};
    int32_t von = 0;
    int32_t bis = 0;
};

// A von above 0 switches on the range filter; with von 0 the range stays off and only the Bank
// numbers, if any, filter. Separator, numbering and parts keep the KombiAuftrag defaults.
KombiAuftrag auftrag(const TempOrdner& t, const Filter& f)
{
    KombiAuftrag a;
    a.k = f.k;
    a.ordner = t.pfad();
    a.bankzahlen = f.bank;
    a.bereich = f.von > 0;
    a.von = f.von;
    a.bis = f.bis;
    return a;
}

// Groups thousands with dots, as the expected lines show: 1176 becomes "1.176", 1 stays "1".
std::string gruppiert(int64_t n)
{
    return Format(n, "##,###,###");
}

// One line as the layout tables describe it, built with the general formatter.
std::string referenzZeile(const int32_t* z, const KombiAuftrag& a, int64_t lnr)
{
    std::string s;
    // Numbers are two digits joined by the chosen separator, e.g. 1 and 2 with ',' give "01,02".
    for (int i = 0; i < a.k; ++i) s += (i ? std::string(1, a.trenner) : std::string()) + Format(z[i], "00");
    if (!a.nummerierung) return s;
    // Unfiltered numbering: 6 numbers get "KNr" left-aligned in 10 places, 5 get "LNr" in 9, and 2
    // to 4 a tab and right-aligned widths 5, 6 and 7; so 1,176 for k 2 reads "\t LNr: 1.176".
    if (!a.Gefiltert()) {
        if (a.k == 6) return s + "  KNr: " + Linksbuendig(gruppiert(lnr), 10);
        if (a.k == 5) return s + "  LNr: " + Linksbuendig(gruppiert(lnr), 9);
        return s + "\t LNr: " + Rechtsbuendig(gruppiert(lnr), a.k == 4 ? 7 : a.k == 3 ? 6 : 5);
    }
    // Filtered numbering right-aligns the running number in ten places, e.g. 1 as nine spaces and
    // "1"; six numbers add their position among all 6 of 49 combinations, the others pad with five
    // or two trailing spaces.
    const std::string l = Format(gruppiert(lnr), "@@@@@@@@@@");
    if (a.k == 6) return s + "  [LNr:" + l + "]  [KNr: " + Format(gruppiert(Positionszahl(z, 6)), "@@@@@@@@@@") + "]";
    return s + "  LNr:" + (a.k == 5 ? " " : "  ") + l + (a.k == 5 ? "     " : "  ");
}

// Every k-subset of 1..49 in order, keeping those that pass the filter the naive way.
std::vector<std::array<int32_t, 6>> naiveKombinationen(const KombiAuftrag& a)
{
    // Each Bank number must appear among the first k entries, so an empty list keeps every
    // combination; with a range a combination is kept when its smallest number is at least von and
    // its largest at most bis.
    std::vector<std::array<int32_t, 6>> r;
    std::array<int32_t, 6> k = {1, 2, 3, 4, 5, 6};
    do {
        bool passt = true;
        for (int32_t b : a.bankzahlen) passt = passt && std::find(k.begin(), k.begin() + a.k, b) != k.begin() + a.k;
        if (a.bereich) passt = k[0] >= a.von && k[static_cast<size_t>(a.k - 1)] <= a.bis;
        if (passt) r.push_back(k);
    } while (NaechsteKombination(k.data(), a.k));
    return r;
}

std::vector<std::string> naiveZeilen(const KombiAuftrag& a, const std::vector<std::array<int32_t, 6>>& kombinationen)
{
    // Running numbers start at 1 and continue over all kept combinations, as a written run numbers
    // on across its parts. Filtered numbered runs end with a legend of three lines, five for 6
    // numbers: the 5 the tests add to counts.
    std::vector<std::string> z;
    int64_t lnr = 0;
    for (const auto& k : kombinationen) z.push_back(referenzZeile(k.data(), a, ++lnr));
    if (a.Gefiltert() && a.nummerierung) {
        for (const char* l : {" ", "Legende:", "LNr = Laufende Nummer der gefilterten Kombination."}) z.push_back(l);
        if (a.k == 6) {
            z.push_back("KNr = Kombinationsnummer. Die lexikographische Ordnungszahl der gefilterten ");
            z.push_back("      Kombination innerhalb der Auflistung aller Kombinationen 6aus49.");
        }
    }
    return z;
}

std::vector<std::string> naiveZeilen(const KombiAuftrag& a)
{
    return naiveZeilen(a, naiveKombinationen(a));
}

// The run's files in part order, concatenated.
std::vector<std::string> geschriebeneZeilen(const TempOrdner& t, const KombiAuftrag& a, int teile)
{
    // A part that does not exist reads as empty and adds no lines, so the sequence comparison then
    // reports the lines as missing.
    std::vector<std::string> z;
    for (int i = 1; i <= teile; ++i) {
        const auto teil = zeilenVon(t.lesen(KombiDateiname(a, i)));
        z.insert(z.end(), teil.begin(), teil.end());
    }
    return z;
}
}  // namespace

TEST(Kombinationsdateien, PlainFilesHoldEveryCombinationInTheirLayout)
{
    struct Fall {
        int k;
        char trenner;
        bool nummerierung;
        int teile;
        const char* erste;
        const char* letzte;
    };
    // The last lines pin the counts Binom(49, k): 1,176, 18,424 and 211,876 lines, each in one
    // file.
    const Fall faelle[] = {
        {2, ' ', false, 1, "01 02", "48 49"},
        {2, ',', true, 1, "01,02\t LNr:     1", "48,49\t LNr: 1.176"},
        {3, ';', true, 1, "01;02;03\t LNr:      1", "47;48;49\t LNr: 18.424"},
        {4, '\t', true, 1, "01\t02\t03\t04\t LNr:       1", "46\t47\t48\t49\t LNr: 211.876"},
    };
    for (const Fall& f : faelle) {
        // 4 of 49 writes 211,876 lines, so it runs only with the slow checks.
        if (f.k == 4 && !LangsameTests()) continue;
        SCOPED_TRACE(f.k);
        TempOrdner t;
        KombiAuftrag a = auftrag(t, {f.k});
        a.trenner = f.trenner;
        a.nummerierung = f.nummerierung;
        const KombiErgebnis e = KombinationenSchreiben(a);
        EXPECT_FALSE(e.schreibfehler);
        EXPECT_EQ(e.zeilen, Binom(49, f.k));
        EXPECT_EQ(e.dateien.size(), static_cast<size_t>(f.teile));
        const auto z = geschriebeneZeilen(t, a, f.teile);
        // Asserted first, since front() and back() of an empty list would be undefined.
        ASSERT_EQ(z.size(), static_cast<size_t>(Binom(49, f.k)));
        EXPECT_EQ(z.front(), f.erste);
        EXPECT_EQ(z.back(), f.letzte);
        EXPECT_TRUE(GleicheFolge(z, naiveZeilen(a)));
        EXPECT_EQ(dateienMitZeilen(t).size(), static_cast<size_t>(f.teile));
    }
}

TEST(Kombinationsdateien, PartsOfFiveAndSixNumbers)
{
    // 6 of 49, stopped right after the first part: the second holds the one line in hand.
    TempOrdner s;
    KombiAuftrag b = auftrag(s, {6});
    b.nummerierung = true;
    // The callback is asked at progress points and returns false at 200,000, so the run stops
    // there; the line in hand is still written, and as the first part is full it opens a second.
    const KombiErgebnis e = KombinationenSchreiben(b, [](int64_t n) { return n < 200000; });
    EXPECT_TRUE(e.abgebrochen);
    EXPECT_EQ(e.zeilen, 200001);
    EXPECT_EQ(dateienMitZeilen(s), (std::map<std::string, size_t>{{"6aus49_Teil_1.txt", 200000}, {"6aus49_Teil_2.txt", 1}}));
    const auto teil1 = zeilenVon(s.lesen("6aus49_Teil_1.txt"));
    EXPECT_EQ(teil1.front(), "01 02 03 04 05 06  KNr: 1         ");
    EXPECT_EQ(teil1.back(), "01 03 05 16 23 31  KNr: 200.000   ");
    EXPECT_EQ(s.lesen("6aus49_Teil_2.txt"), "01 03 05 16 23 32  KNr: 200.001   \r\n");
    // Each line is 17 characters of numbers, "  KNr: ", a 10-wide number and CR LF: 36 bytes.
    EXPECT_EQ(std::filesystem::file_size(s.datei("6aus49_Teil_1.txt")), 200000u * 36);

    // All of 5 of 49 (61 MB).
    if (!LangsameTests()) return;
    TempOrdner t;
    KombiAuftrag a = auftrag(t, {5});
    a.nummerierung = true;
    KombinationenSchreiben(a);
    // 5 of 49 is 1,906,884 lines: nine full parts of 200,000 and 106,884 left for the tenth.
    const std::map<std::string, size_t> erwartet = {
        {"5aus49_Teil_1.txt", 200000}, {"5aus49_Teil_2.txt", 200000}, {"5aus49_Teil_3.txt", 200000},
        {"5aus49_Teil_4.txt", 200000}, {"5aus49_Teil_5.txt", 200000}, {"5aus49_Teil_6.txt", 200000},
        {"5aus49_Teil_7.txt", 200000}, {"5aus49_Teil_8.txt", 200000}, {"5aus49_Teil_9.txt", 200000},
        {"5aus49_Teil_10.txt", 106884}};
    EXPECT_EQ(dateienMitZeilen(t), erwartet);
    EXPECT_EQ(zeilenVon(t.lesen("5aus49_Teil_1.txt")).back(), "02 03 10 14 23  LNr: 200.000  ");
    EXPECT_EQ(zeilenVon(t.lesen("5aus49_Teil_2.txt")).front(), "02 03 10 14 24  LNr: 200.001  ");
    EXPECT_EQ(zeilenVon(t.lesen("5aus49_Teil_10.txt")).front().substr(0, 14), "21 27 29 32 37");
    // Lines of 5 numbers are 14 characters, "  LNr: ", 9 places and CR LF: 32 bytes.
    EXPECT_EQ(std::filesystem::file_size(t.datei("5aus49_Teil_10.txt")), 106884u * 32);
}

TEST(Kombinationsdateien, FilteredFilesHoldWhatTheNaiveFilterKeeps)
{
    struct Fall {
        Filter filter;
        char trenner;
        bool langsam;
    };
    // Bank numbers stand in any order here; the cases marked slow hold 5 or 6 numbers.
    const Fall faelle[] = {
        {{6, {30, 7, 12}}, ' ', true},
        {{6, {49, 1}}, '\t', true},
        {{6, {5, 4, 3, 2, 1}}, ';', true},
        {{6, {}, 10, 30}, ';', true},
        {{5, {7}}, ' ', true},
        {{5, {}, 1, 32}, ',', true},
        {{4, {17, 3, 40}}, ' ', false},
        {{3, {}, 40, 49}, ' ', false},
        {{2, {49}}, ' ', false},
    };
    for (const Fall& f : faelle) {
        if (f.langsam && !LangsameTests()) continue;
        TempOrdner t;
        KombiAuftrag a = auftrag(t, f.filter);
        a.trenner = f.trenner;
        // Which combinations pass does not depend on numbering, so the naive list is built once
        // per case and serves both settings.
        const auto kombinationen = naiveKombinationen(a);
        for (bool nummerierung : {true, false}) {
            SCOPED_TRACE(testing::Message() << f.filter.k << " aus 49, von " << f.filter.von << ", Nummern " << nummerierung);
            a.nummerierung = nummerierung;
            const KombiErgebnis e = KombinationenSchreiben(a);
            const auto naiv = naiveZeilen(a, kombinationen);
            EXPECT_EQ(e.zeilen, KombiZeilenzahl(a));
            // The part count comes from the run itself, so the comparison covers however many
            // parts it wrote.
            const int teile = static_cast<int>(e.dateien.size());
            EXPECT_TRUE(GleicheFolge(geschriebeneZeilen(t, a, teile), naiv));
        }
    }
}

TEST(Kombinationsdateien, FilteredLinesAsPinned)
{
    TempOrdner t;
    KombiAuftrag a = auftrag(t, {6});
    a.nummerierung = true;
    a.bereich = true;
    a.von = 10;
    a.bis = 15;
    a.trenner = ';';
    KombinationenSchreiben(a);
    // Only one 6-combination fits 10..15, so its KNr, 10,145,437, is its rank among all 6 of 49.
    EXPECT_EQ(zeilenVon(t.lesen("Bereich_von_10_bis_15_6aus49.txt")).front(),
              "10;11;12;13;14;15  [LNr:         1]  [KNr: 10.145.437]");

    a.bereich = false;
    a.bankzahlen = {7};
    a.k = 5;
    a.trenner = ' ';
    KombinationenSchreiben(a);
    EXPECT_EQ(zeilenVon(t.lesen("Bank_B7_5aus49.txt")).front(), "01 02 03 04 07  LNr:          1     ");
    a.k = 2;
    KombinationenSchreiben(a);
    const auto zweier = zeilenVon(t.lesen("Bank_B7_2aus49.txt"));
    EXPECT_EQ(zweier.front(), "01 07  LNr:           1  ");
    // With 7 fixed, 2 of 49 has 48 lines, 01 07 to 07 49; index 47 is the last combination before
    // the legend.
    EXPECT_EQ(zweier[47], "07 49  LNr:          48  ");
    a.k = 6;
    a.bankzahlen = {30, 12, 7};
    KombinationenSchreiben(a);
    // The file name lists the Bank numbers ascending, though they were given as 30, 12, 7.
    const auto sechser = zeilenVon(t.lesen("Bank_B7_B12_B30_6aus49.txt"));
    // Three fixed numbers leave C(46, 3) = 15,180 combinations, followed by five legend lines.
    ASSERT_EQ(sechser.size(), 15180u + 5);
    EXPECT_EQ(sechser.front(), "01 02 03 07 12 30  [LNr:         1]  [KNr:      3.015]");
    EXPECT_EQ(sechser[15179], "07 12 30 47 48 49  [LNr:    15.180]  [KNr:  8.298.257]");
}

TEST(Kombinationsdateien, NamesAndParts)
{
    struct Fall {
        Filter filter;
        bool teildateien;
        std::map<std::string, size_t> dateien;
    };
    // Parts hold 200,000 lines: C(25, 6) = 177,100 fits one unsuffixed file, C(26, 6) = 230,230
    // splits into 200,000 and 30,230, or stays whole yet named Teil_1. For 5 of 1..32, 201,376
    // lines, the first part has no suffix; 4 of 49 stays one file.
    const Fall faelle[] = {
        {{6, {}, 1, 25}, true, {{"Bereich_von_1_bis_25_6aus49.txt", 177100}}},
        {{6, {}, 1, 26}, true, {{"Bereich_von_1_bis_26_6aus49_Teil_1.txt", 200000}, {"Bereich_von_1_bis_26_6aus49_Teil_2.txt", 30230}}},
        {{6, {}, 1, 26}, false, {{"Bereich_von_1_bis_26_6aus49_Teil_1.txt", 230230}}},
        {{6, {9, 8}}, true, {{"Bank_B8_B9_6aus49.txt", 178365}}},
        {{5, {}, 1, 32}, true, {{"Bereich_von_1_bis_32_5aus49.txt", 200000}, {"Bereich_von_1_bis_32_5aus49_Teil_2.txt", 1376}}},
        {{5, {}, 1, 33}, true, {{"Bereich_von_1_bis_33_5aus49_Teil_1.txt", 200000}, {"Bereich_von_1_bis_33_5aus49_Teil_2.txt", 37336}}},
        {{5, {3}}, true, {{"Bank_B3_5aus49.txt", 194580}}},
        {{4, {}, 1, 49}, true, {{"Bereich_von_1_bis_49_4aus49.txt", 211876}}},
    };
    // One Bank number: its first file is a first part even when one file is chosen.
    KombiAuftrag eins;
    eins.bankzahlen = {7};
    eins.teildateien = false;
    // A default order writes 6 of 49, so the name ends in 6aus49.
    EXPECT_EQ(KombiDateiname(eins, 1), "Bank_B7_6aus49_Teil_1.txt");

    if (!LangsameTests()) return;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.dateien.begin()->first);
        TempOrdner t;
        KombiAuftrag a = auftrag(t, f.filter);
        a.teildateien = f.teildateien;
        KombinationenSchreiben(a);
        EXPECT_EQ(dateienMitZeilen(t), f.dateien);
    }

    // The legend stands only at the end of the last part.
    TempOrdner t;
    KombiAuftrag a = auftrag(t, {6, {}, 1, 26});
    a.nummerierung = true;
    KombinationenSchreiben(a);
    // The first part ends on a combination; the legend's last line closes only the second.
    EXPECT_EQ(zeilenVon(t.lesen("Bereich_von_1_bis_26_6aus49_Teil_1.txt")).back(),
              "07 11 18 20 23 24  [LNr:   200.000]  [KNr:  8.200.619]");
    EXPECT_EQ(zeilenVon(t.lesen("Bereich_von_1_bis_26_6aus49_Teil_2.txt")).back(),
              "      Kombination innerhalb der Auflistung aller Kombinationen 6aus49.");

    // One Bank number in parts: nine of them.
    a = auftrag(t, {6, {7}});
    a.nummerierung = true;
    a.endung = ".csv";
    const KombiErgebnis e = KombinationenSchreiben(a);
    EXPECT_EQ(e.zeilen, 1712304);
    ASSERT_EQ(e.dateien.size(), 9u);
    EXPECT_EQ(zeilenVon(t.lesen("Bank_B7_6aus49_Teil_8.csv")).back().substr(0, 17), "07 21 24 28 40 41");
    const auto letzte = zeilenVon(t.lesen("Bank_B7_6aus49_Teil_9.csv"));
    ASSERT_EQ(letzte.size(), 112304u + 5);
    EXPECT_EQ(letzte[112303], "07 45 46 47 48 49  [LNr: 1.712.304]  [KNr:  8.738.030]");
    // The line right after the last combination is the legend's blank line.
    EXPECT_EQ(letzte[112304], " ");
}

TEST(Kombinationsdateien, CancelKeepsTheLinesWrittenAndTheLegend)
{
    TempOrdner t;
    KombiAuftrag a = auftrag(t, {6});
    std::vector<int64_t> punkte;
    // The first progress point for 6 of 49 comes at 10,000; answering false cancels there, and the
    // line in hand is still written.
    KombiErgebnis e = KombinationenSchreiben(a, [&](int64_t n) {
        punkte.push_back(n);
        return false;
    });
    EXPECT_TRUE(e.abgebrochen);
    EXPECT_EQ(punkte, std::vector<int64_t>{10000});
    EXPECT_EQ(e.zeilen, 10001);
    // Unnumbered 6-number lines are 17 characters and CR LF: 19 bytes each.
    EXPECT_EQ(std::filesystem::file_size(t.datei("6aus49_Teil_1.txt")), 10001u * 19);
    EXPECT_EQ(KombiEndtext(a, e.zeilen), "Generierte Kombinationen: 10.001");

    // The progress points of 2 of 49 lie every 100 lines; a filtered run's every 10,000.
    punkte.clear();
    a.k = 2;
    e = KombinationenSchreiben(a, [&](int64_t n) {
        punkte.push_back(n);
        return true;
    });
    EXPECT_FALSE(e.abgebrochen);
    // 2 of 49 has 1,176 lines, with points at 100, 200 and so on up to 1,100: eleven calls.
    EXPECT_EQ(punkte.size(), 11u);
    EXPECT_EQ(punkte.back(), 1100);
    EXPECT_EQ(KombiFortschrittstext(a, 1100), "Generierte Kombinationen: 1.100");

    a.k = 6;
    a.bankzahlen = {7};
    a.nummerierung = true;
    a.teildateien = false;
    // Filtered and in one file: cancelled at 20,000, the file still gets the 20,001st line and the
    // five-line legend, and the texts say "Gefilterte".
    e = KombinationenSchreiben(a, [](int64_t n) { return n < 20000; });
    EXPECT_EQ(e.zeilen, 20001);
    const auto z = zeilenVon(t.lesen("Bank_B7_6aus49_Teil_1.txt"));
    ASSERT_EQ(z.size(), 20001u + 5);
    EXPECT_EQ(z[20001], " ");
    EXPECT_EQ(KombiFortschrittstext(a, 20000), "Suche läuft -> Gefilterte Kombinationen: 20.000");
    EXPECT_EQ(KombiEndtext(a, e.zeilen), "Gefilterte Kombinationen: 20.001");
}

TEST(Kombinationsdateien, OldFilesAreReplacedAndFailedWritesStopTheRun)
{
    TempOrdner t;
    KombiAuftrag a = auftrag(t, {3});
    // A longer old file is replaced, not appended to; files of other names stay.
    t.schreiben("3aus49.txt", std::string(1000000, 'x'));
    t.schreiben("3aus49.csv", "alt");
    t.schreiben("5aus49_Teil_11.txt", "alt");
    KombiErgebnis e = KombinationenSchreiben(a);
    EXPECT_FALSE(e.schreibfehler);
    // 3 of 49 lines are 8 characters and CR LF; the million-byte old content is gone.
    EXPECT_EQ(std::filesystem::file_size(t.datei("3aus49.txt")), 18424u * 10);
    EXPECT_EQ(t.lesen("3aus49.csv"), "alt");
    EXPECT_EQ(t.lesen("5aus49_Teil_11.txt"), "alt");
    // An old file whose name differs only in case is the one replaced.
    t.schreiben("2AUS49.TXT", "alt");
    a.k = 2;
    // The written file keeps the old name's upper case, and no lower-case twin appears.
    KombinationenSchreiben(a);
    EXPECT_EQ(std::filesystem::file_size(t.datei("2AUS49.TXT")), 1176u * 7);
    EXPECT_FALSE(std::filesystem::exists(t.datei("2aus49.txt")));

    // A read-only third part stops the run there: two parts stay, the third is
    // untouched, nothing follows, and the count names the lines in the two parts.
    a.k = 5;
    t.schreiben("5aus49_Teil_3.txt", "alt");
    ::chmod(t.datei("5aus49_Teil_3.txt").c_str(), 0444);
    e = KombinationenSchreiben(a);
    EXPECT_TRUE(e.schreibfehler);
    EXPECT_EQ(e.fehlerDatei, t.datei("5aus49_Teil_3.txt"));
    EXPECT_EQ(e.zeilen, 400000);
    EXPECT_EQ(e.dateien.size(), 2u);
    EXPECT_EQ(t.lesen("5aus49_Teil_3.txt"), "alt");
    EXPECT_FALSE(std::filesystem::exists(t.datei("5aus49_Teil_4.txt")));
    // Expected: 3aus49.txt, 3aus49.csv, 5aus49_Teil_11.txt, 2AUS49.TXT and parts 1 to 3 of 5 of
    // 49, seven in all.
    size_t dateien = 0;
    for (const auto& d : std::filesystem::directory_iterator(t.pfad())) dateien += d.is_regular_file();
    EXPECT_EQ(dateien, 7u);  // no temporary file is left behind

    // A save folder that is gone: nothing written, and the run says so.
    a.ordner = t.pfad() + "fehlt/";
    a.k = 4;
    // The missing folder is not created, and the count stays 0.
    e = KombinationenSchreiben(a);
    EXPECT_TRUE(e.schreibfehler);
    EXPECT_EQ(e.zeilen, 0);
    EXPECT_FALSE(std::filesystem::exists(a.ordner));
}

TEST(Kombinationsdateien, InputChecksComeBeforeAnyFile)
{
    struct Fall {
        Filter filter;
        KombiEingabe erwartet;
        const char* meldung;
    };
    // Equal bounds count as too small, not reversed; a range must span at least k numbers, bis >=
    // von + k - 1: 10..14 is one short for 6, 10..11 one short for 3. The messages name Z or Zahl
    // with k.
    const Fall faelle[] = {
        {{6, {5, 12, 5}}, KombiEingabe::BankzahlenDoppelt, "Es wurden Bankzahlen doppelt ausgewählt!"},
        {{6, {}, 31, 30}, KombiEingabe::BereichVerkehrt, "Der Bereichsanfang, die Zahl1, muss kleiner als Zahl6 sein!"},
        {{6, {}, 30, 30}, KombiEingabe::BereichZuKlein, "Der gewählte Bereich ist zu klein! Z6 muss >= Z1+5 sein "},
        {{6, {}, 10, 14}, KombiEingabe::BereichZuKlein, "Der gewählte Bereich ist zu klein! Z6 muss >= Z1+5 sein "},
        {{3, {}, 10, 11}, KombiEingabe::BereichZuKlein, "Der gewählte Bereich ist zu klein! Z3 muss >= Z1+2 sein "},
        {{2, {}, 49, 1}, KombiEingabe::BereichVerkehrt, "Der Bereichsanfang, die Zahl1, muss kleiner als Zahl2 sein!"},
    };
    for (const Fall& f : faelle) {
        TempOrdner t;
        KombiAuftrag a = auftrag(t, f.filter);
        const KombiErgebnis e = KombinationenSchreiben(a);
        EXPECT_EQ(e.eingabe, f.erwartet);
        EXPECT_EQ(KombiEingabeMeldung(e.eingabe, f.filter.k), f.meldung);
        // The checks come before anything is written: the folder stays empty.
        EXPECT_TRUE(std::filesystem::is_empty(t.pfad()));
    }
    // A range of exactly k numbers is one line.
    TempOrdner t;
    KombiAuftrag a = auftrag(t, {6});
    a.bereich = true;
    a.von = 10;
    a.bis = 15;
    // 10..15 is exactly 6 numbers, the smallest range that passes.
    EXPECT_EQ(KombinationenSchreiben(a).zeilen, 1);
}

TEST(Kombinationsdateien, StoredOptions)
{
    TempOrdner t;
    const std::string ini = t.datei("druck_settings.ini");
    KombiEinstellungen e;
    // Reading a file that does not exist reports false.
    EXPECT_FALSE(KombiEinstellungenLesen(ini, e));

    std::filesystem::create_directory(t.datei("Kombi"));
    KombiEinstellungen s;
    s.speicherpfad = t.datei("Kombi/");
    s.optSep = {false, false, true, false};
    s.optEx = {false, true};
    s.optAll = {true, false};
    s.chkKN = true;
    s.von = 0;
    s.bis = 48;
    t.schreiben("druck_settings.ini", "[Druck_Settings]\r\nSpiel_77=Ja\r\n");
    // The existing section stays in front; the new sections follow in a fixed order with CR LF,
    // flags as True or False and chkKN as 1.
    ASSERT_TRUE(KombiEinstellungenSchreiben(ini, s));
    EXPECT_EQ(t.lesen("druck_settings.ini"),
              "[Druck_Settings]\r\nSpiel_77=Ja\r\n"
              "[SavePath]\r\nSave_Path=" + t.datei("Kombi/") + "\r\n"
              "[Bereich]\r\nvon=0\r\nbis=48\r\n"
              "[Separator]\r\noptSep(0)=False\r\noptSep(1)=False\r\noptSep(2)=True\r\noptSep(3)=False\r\n"
              "[Extension]\r\noptEx(0)=False\r\noptEx(1)=True\r\n"
              "[EineDatei]\r\noptAll(0)=True\r\noptAll(1)=False\r\n"
              "[Nummerierung]\r\nchkKN=1\r\n");
    ASSERT_TRUE(KombiEinstellungenLesen(ini, e));
    EXPECT_EQ(e.speicherpfad, s.speicherpfad);
    EXPECT_EQ(e.optSep, s.optSep);
    EXPECT_EQ(e.optEx, s.optEx);
    EXPECT_EQ(e.optAll, s.optAll);
    EXPECT_EQ(e.chkKN, s.chkKN);
    EXPECT_EQ(e.von, s.von);
    EXPECT_EQ(e.bis, s.bis);

    // Words of either language; what reads as nothing leaves its control alone; a
    // folder is normalised, and one that is gone reads as none.
    t.schreiben("druck_settings.ini",
                "[SavePath]\r\nSave_Path=" + t.pfad() + "Kombi/../Kombi\r\n"
                "[Separator]\r\noptSep(0)=Falsch\r\noptSep(1)=wahr\r\noptSep(2)=ja\r\noptSep(3)=-1\r\n"
                "[Extension]\r\noptEx(0)=0\r\n"
                "[Bereich]\r\nvon=60\r\nbis=-1\r\n[Nummerierung]\r\nchkKN=x\r\n");
    // Reset so that a value left from the earlier read cannot pass for one read now.
    e = KombiEinstellungen{};
    ASSERT_TRUE(KombiEinstellungenLesen(ini, e));
    // Kombi/../Kombi is normalised to the folder with one trailing slash.
    EXPECT_EQ(e.speicherpfad, t.datei("Kombi/"));
    // Falsch, wahr and -1 read as booleans and 0 as false; ja, x, a missing key, von 60 and bis -1
    // read as nothing.
    EXPECT_EQ(e.optSep[0], false);
    EXPECT_EQ(e.optSep[1], true);
    EXPECT_EQ(e.optSep[2], std::nullopt);
    EXPECT_EQ(e.optSep[3], true);
    EXPECT_EQ(e.optEx[0], false);
    EXPECT_EQ(e.optEx[1], std::nullopt);
    EXPECT_EQ(e.optAll[0], std::nullopt);
    EXPECT_EQ(e.chkKN, std::nullopt);
    EXPECT_EQ(e.von, std::nullopt);
    EXPECT_EQ(e.bis, std::nullopt);
    std::filesystem::remove(t.datei("Kombi"));
    // With the folder gone the read still succeeds but yields an empty path.
    ASSERT_TRUE(KombiEinstellungenLesen(ini, e));
    EXPECT_EQ(e.speicherpfad, "");
}

TEST(Kombinationsdateien, TimeTextAndPositions)
{
    // Times are milliseconds shown as seconds with a decimal comma, up to two decimals and no
    // trailing zeros: 12341.7 gives 12,34 and 3000.2 gives 3.
    EXPECT_EQ(KombiZeittext(2500), "Zeit = 2,5 s");
    EXPECT_EQ(KombiZeittext(12341.7), "Zeit = 12,34 s");
    EXPECT_EQ(KombiZeittext(3000.2), "Zeit = 3 s");
    EXPECT_EQ(KombiZeittext(125), "Zeit = 0,12 s");  // a half goes to the even digit
    // Ranks count from 1 in lexicographic order: 1 3 5 16 23 31 is the 200,000th, as the first
    // part's last line shows; 2 to 7 follows all C(48, 5) = 1,712,304 combinations starting with
    // 1.
    EXPECT_EQ(positionszahl(1, 3, 5, 16, 23, 31), 200000);
    EXPECT_EQ(positionszahl(2, 3, 4, 5, 6, 7), 1712305);
    EXPECT_EQ(positionszahl(44, 45, 46, 47, 48, 49), 13983816);
    // BinomialCoeff returns a double; k above n gives 0, and 0 of 0 gives 1.
    EXPECT_EQ(BinomialCoeff(49, 6), 13983816.0);
    EXPECT_EQ(BinomialCoeff(0, 0), 1.0);
    EXPECT_EQ(BinomialCoeff(3, 5), 0.0);
    EXPECT_EQ(BinomialCoeff(43, 1), 43.0);
}
