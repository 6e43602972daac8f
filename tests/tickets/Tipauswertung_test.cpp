// Evaluation of ticket files against the draws, around the first Superzahl draw of
// the Saturday series, and the frequency of the tipped numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "TestHelfer.h"
#include "tickets/Tipauswertung.h"

namespace {
// The Saturday history up to draw 1889 (1887 is the first with a Superzahl).
void bisZiehung1889(const ProgrammUmgebung& u)
{
    // The history is read in binary so a CR stays part of each line. The loop copies at most the
    // first 1889 lines, each ended with LF, and stops early if the file is shorter, which the
    // count check below then shows.
    std::ifstream ein(std::string(TESSARIL_SOURCE_DIR) + "/data/SALOTTO.DAT", std::ios::binary);
    std::string zeile, inhalt;
    for (int i = 0; i < 1889 && std::getline(ein, zeile); ++i) inhalt += zeile + "\n";
    // Spielart is set before ZiehungenLaden, which loads the history of the game then chosen.
    u.schreiben("SALOTTO.DAT", inhalt);
    LOTTO1.Spielart = Spielart::Samstag;
    ZiehungenLaden();
    ASSERT_EQ(LOTTO1.AnzahlZiehungen, 1889);
}

// Every line holds the year-week, six two-character numbers joined by dots, a colon and the
// Superzahl, which may be empty. The lines become Tip0001 to Tip0005 in this order.
const std::vector<std::string> Datei = {
    "199150. 6.12.16.17.41.42:7",  // 3 hits before the first SZ draw, 5 + SZ on it
    "199150. 1. 8.12.30.39.44:4",  // 3 + SZ, then 3 with another SZ
    "199150. 6.16.29.31.32.43:",   // no Superzahl: two hits never count
    "199150. 6.12.20.21.22.23:0",  // 2 hits + the stored 0 before the first SZ draw
    "199150. 6.16.20.21.22.23:7",  // 2 hits + SZ on the first SZ draw
};
}  // namespace

TEST(Tipauswertung, EineDateiUmDieErsteSuperzahlZiehung)
{
    ProgrammUmgebung u;
    bisZiehung1889(u);
    // The evaluation starts at draw 1885, and 1889 is the last loaded draw. The expected hits show
    // that draws 1886 to 1889 are 1991/48 to 1991/51, so 1887, the first Superzahl draw, is
    // 1991/49.
    Tipauswertung a(Tipauswertung::Art::EineDatei, LOTTO1, 1885, ErsteSuperzahlZiehung(Spielart::Samstag));
    a.DateiBeginnen("S_199150.dat");
    for (const auto& z : Datei) a.ZeileAuswerten(z);

    // In one-file mode the title box is 30 characters wide, and each tip line keeps its Superzahl,
    // an empty one included.
    const std::vector<std::string> liste1 = {
        std::string(30, '*'),
        "*    Tipschein S_1991/50     *",
        std::string(30, '*'),
        "Tip0001:   6.12.16.17.41.42:7",
        "Tip0002:   1. 8.12.30.39.44:4",
        "Tip0003:   6.16.29.31.32.43:",
        "Tip0004:   6.12.20.21.22.23:0",
        "Tip0005:   6.16.20.21.22.23:7",
    };
    EXPECT_EQ(a.liste1, liste1);
    // Separators are 46 dashes here and 40 in all-files mode, where the tip header has no
    // Superzahl column.
    const std::string t(46, '-');
    // Each tip gives a header, a separator, its hit lines and a closing separator, so a tip
    // without hits shows two separators in a row (tips 3 and 4). The empty Superzahl of tip 3
    // appears as -1. The stored 0 of tip 4 earns nothing on 1991/48, whose Superzahl shows as -.
    // The two numbers of tip 5 count only with the Superzahl on 1991/49.
    const std::vector<std::string> liste3 = {
        "**Tip    06 12 16 17 41 42   7 **1991/50-0001", t,
        "1991/48  06 12 15 16 28 48   - (3er)",
        "1991/49  06 16 17 41 42 49   7 (5er+SZ)", t,
        "**Tip    01 08 12 30 39 44   4 **1991/50-0002", t,
        "1991/50  01 37 39 43 44 47   4 (3er+SZ)",
        "1991/51  08 12 30 32 45 49   9 (3er)", t,
        "**Tip    06 16 29 31 32 43   -1 **1991/50-0003", t, t,
        "**Tip    06 12 20 21 22 23   0 **1991/50-0004", t, t,
        "**Tip    06 16 20 21 22 23   7 **1991/50-0005", t,
        "1991/49  06 16 17 41 42 49   7 (2er+SZ)", t,
    };
    EXPECT_EQ(a.liste3, liste3);
    Gewinnzaehler z;
    z.Einer = 6;
    z.ZZ = 1;
    // Dreier is 2 for the two plain (3er) lines: tip 1 on 1991/48 and tip 2 on 1991/51.
    z.Dreier = 2;
    z.DZ = 1;
    z.FZ = 1;
    EXPECT_EQ(a.zaehler, z);

    // GroesserGewinn picks only the 5er+SZ line. Headers, separators and the 3er, 3er+SZ and
    // 2er+SZ lines stay unmarked.
    std::vector<std::string> markiert;
    for (const auto& l : a.liste3)
        if (GroesserGewinn(l)) markiert.push_back(l);
    EXPECT_EQ(markiert, std::vector<std::string>{"1991/49  06 16 17 41 42 49   7 (5er+SZ)"});

    // Only the latest draw.
    Tipauswertung b(Tipauswertung::Art::EineDatei, LOTTO1, LOTTO1.AnzahlZiehungen,
                    ErsteSuperzahlZiehung(Spielart::Samstag));
    // Starting at the last draw, 1889, only 1991/51 is compared. Tip 2 then yields header,
    // separator, its one 3er line and separator: four lines.
    b.DateiBeginnen("S_199150.dat");
    b.ZeileAuswerten(Datei[1]);
    EXPECT_EQ(b.liste3[2], "1991/51  08 12 30 32 45 49   9 (3er)");
    EXPECT_EQ(b.liste3.size(), 4u);
}

TEST(Tipauswertung, AlleDateienMitJahresdatei)
{
    ProgrammUmgebung u;
    bisZiehung1889(u);
    Tipauswertung a(Tipauswertung::Art::AlleDateien, LOTTO1, 1885, ErsteSuperzahlZiehung(Spielart::Samstag));
    // The lowercase annual file name still gives the box title S_1991/AL, while the liste3 headers
    // keep its lowercase al. The blanks around the first line are dropped.
    a.DateiBeginnen("s_1991al.dat");
    a.ZeileAuswerten("  199149. 1. 8.12.30.39.44:4  ");
    a.ZeileAuswerten("199150. 6.16.20.21.22.23:7");
    a.DateiBeginnen("S_199150.dat");
    a.ZeileAuswerten(Datei[0]);

    const std::string s(28, '*');
    // Annual lines show their own year-week and a blank instead of a TipNNNN label. Numbering runs
    // on across files, so the weekly file's tip is Tip0003. The box is 28 characters wide here.
    EXPECT_EQ(a.liste1, (std::vector<std::string>{s, "*    Tipschein S_1991/AL   *", s, "199149 :   1. 8.12.30.39.44",
                                                  "199150 :   6.16.20.21.22.23", s, "*    Tipschein S_1991/50   *", s,
                                                  "Tip0003:   6.12.16.17.41.42"}));
    // liste1 holds nine lines, and LetzteTipzeile gives the index of the last one: 8.
    EXPECT_EQ(a.LetzteTipzeile(), 8);
    const std::string t(40, '-');
    EXPECT_EQ(a.liste3, (std::vector<std::string>{
                            "**Tip 01 08 12 30 39 44 **1991/al-0001", t,
                            "1991/50  01 37 39 43 44 47   4 (3er+SZ)",
                            "1991/51  08 12 30 32 45 49   9 (3er)", t,
                            "**Tip 06 16 20 21 22 23 **1991/al-0002", t,
                            "1991/49  06 16 17 41 42 49   7 (2er+SZ)", t,
                            "**Tip 06 12 16 17 41 42 **1991/50-0003", t,
                            "1991/48  06 12 15 16 28 48   - (3er)",
                            "1991/49  06 16 17 41 42 49   7 (5er+SZ)", t}));
}

// Each malformed line still counts as a tip and gets a header. Unreadable fields appear as 00 and
// an unreadable Superzahl as -1, while a value such as 99 is shown as it stands.
TEST(Tipauswertung, FehlerhafteZeilenMarkierenNichtsAusserhalb)
{
    ProgrammUmgebung u;
    bisZiehung1889(u);
    Tipauswertung a(Tipauswertung::Art::EineDatei, LOTTO1, 1885, ErsteSuperzahlZiehung(Spielart::Samstag));
    a.DateiBeginnen("S_199150.dat");
    for (const char* z : {"", "199150.99.xx", "199150. 6.16:abc", "1991.50.60.70.80.90.100.110:7"}) a.ZeileAuswerten(z);
    EXPECT_EQ(a.tipzaehler, 4);
    // The headers stand at 0, 3 and 6 because a tip without hits takes three lines: header and two
    // separators.
    EXPECT_EQ(a.liste3[0], "**Tip    00 00 00 00 00 00   -1 **1991/50-0001");
    EXPECT_EQ(a.liste3[3], "**Tip    99 00 00 00 00 00   -1 **1991/50-0002");
    EXPECT_EQ(a.liste3[6], "**Tip    06 16 00 00 00 00   -1 **1991/50-0003");
    EXPECT_EQ(a.zaehler.ZZ, 0);
}

TEST(Tipauswertung, HaeufigkeitDerGetipptenZahlen)
{
    TippHaeufigkeitZaehlung h;
    // Box titles show the prefix and AL in capitals whatever the case of the file name, as the
    // later m_2004al.dat shows.
    h.DateiBeginnen("S_200412.dat");
    h.ZeileZaehlen("200412. 1. 2. 3. 4. 5. 6:9");
    h.ZeileZaehlen("200412. 1.49.49.60.xx. 0:1");
    h.DateiBeginnen("m_2004al.dat");
    h.ZeileZaehlen("200413. 2.10.11.12.13.14:");
    EXPECT_EQ(h.liste1[1], "*    Tipschein S_2004/12   *");
    EXPECT_EQ(h.liste1[3], "Tip0001:   1. 2. 3. 4. 5. 6");
    EXPECT_EQ(h.liste1[6], "*    Tipschein M_2004/AL   *");
    EXPECT_EQ(h.liste1[8], "Tip0003:   2.10.11.12.13.14");
    // 1 and 2 each come from two different lines: 1 from both Saturday lines, 2 from the first and
    // the third.
    EXPECT_EQ(h.TippHaeufigkeit[1], 2);
    EXPECT_EQ(h.TippHaeufigkeit[2], 2);
    EXPECT_EQ(h.TippHaeufigkeit[49], 2);  // twice in one line counts twice
    EXPECT_EQ(h.TippHaeufigkeit[9], 0);   // the Superzahl is not counted
    EXPECT_EQ(h.TippHaeufigkeit[7], 0);

    // ZeilenNachZahl gives one line for each number from 1 to 49 in that order, zero counts
    // included.
    const auto nachZahl = h.ZeilenNachZahl();
    ASSERT_EQ(nachZahl.size(), 49u);
    EXPECT_EQ(nachZahl[0], " Zahl   1 ->    2  mal");
    EXPECT_EQ(nachZahl[48], " Zahl  49 ->    2  mal");
    auto nachAnzahl = h.ZeilenNachAnzahl();
    // The test does not fix the order within equal counts, so the lines are sorted. Count and
    // number are right-aligned to fixed widths, so string order equals numeric order. The untipped
    // 7, 8 and 9 come first, and 49, one of the three numbers tipped twice, comes last.
    std::sort(nachAnzahl.begin(), nachAnzahl.end());
    EXPECT_EQ(nachAnzahl[0], "   0   mal die   7");
    EXPECT_EQ(nachAnzahl[1], "   0   mal die   8");
    EXPECT_EQ(nachAnzahl[2], "   0   mal die   9");
    EXPECT_EQ(nachAnzahl[48], "   2   mal die  49");
}
