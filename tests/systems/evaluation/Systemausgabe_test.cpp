// The hand-over lines, the clipboard text and the fixed help texts of the system
// windows.
#include <gtest/gtest.h>

#include "systems/evaluation/Systemausgabe.h"
#include "systems/evaluation/Systemtexte.h"

namespace {

// Splits at each CRLF and always pushes the remainder after the last one. So "a\r\n" gives {"a",
// ""}, and an empty string gives one empty line.
std::vector<std::string> ZeilenVon(const std::string& s)
{
    std::vector<std::string> z;
    size_t a = 0;
    // The start index moves two characters past each separator.
    for (size_t e; (e = s.find("\r\n", a)) != std::string::npos; a = e + 2) z.push_back(s.substr(a, e - a));
    z.push_back(s.substr(a));
    return z;
}

}  // namespace

TEST(Systemausgabe, FullSystemHandOver)
{
    std::vector<int32_t> zahlen = {1, 2, 3, 4, 5, 6, 7};
    std::vector<Reihenzellen> reihen;
    const auto rs = VollsystemReihen(zahlen);
    // Seven numbers in a full 6-of-7 system give 7 rows, numbered from 1.
    for (size_t i = 0; i < rs.size(); ++i) reihen.push_back(Listenzellen(int32_t(i + 1), rs[i], "0000"));

    const Systemuebergabe s = SystemuebergabeBilden(
        Systemparameter(7, zahlen), VollVEWSystemkopf(false, 7, 7, "6 aus 7     (7)"), reihen);
    // The Tag is the count, a colon, then each number followed by '|'.
    EXPECT_EQ(s.Tag, "7:1|2|3|4|5|6|7|");
    // 15 lines are the 8 header lines plus the 7 rows.
    ASSERT_EQ(s.List2.size(), 15u);
    const std::string sterne(37, '*');
    EXPECT_EQ(std::vector<std::string>(s.List2.begin(), s.List2.begin() + 8),
              (std::vector<std::string>{sterne, "      Vollmathematisches System", sterne, "",
                                        "    7 Systemzahlen in 7 Reihen", "", " Vollsystem 6 aus 7     (7)", sterne}));
    // The row number is padded to four digits, each number to two, and a blank ends the line.
    EXPECT_EQ(s.List2[8], " Tipp:0001 01 02 03 04 05 06 ");
    // The last row drops 1, just as the first row drops 7.
    EXPECT_EQ(s.List2[14], " Tipp:0007 02 03 04 05 06 07 ");
    ASSERT_EQ(s.List3.size(), 7u);
    // List3 holds one line per row, with every number followed by '|'.
    EXPECT_EQ(s.List3[0], "01|02|03|04|05|06|");
    EXPECT_EQ(s.List3[6], "02|03|04|05|06|07|");
    EXPECT_FALSE(s.alsEigenes);

    const auto vew = VollVEWSystemkopf(true, 10, 30, "VEW  30 (10/30)");
    // With the VEW flag set, the header calls it a Teilsystem.
    EXPECT_EQ(vew[1], "          Teilsystem (VEW)");
    EXPECT_EQ(vew[4], "    10 Systemzahlen in 30 Reihen");
    EXPECT_EQ(vew[6], " Teilsystem VEW  30 (10/30)");
}

TEST(Systemausgabe, GuaranteeRowsAndClipboard)
{
    // The guarantee window numbers its rows with three digits; the line has four.
    const Reihenzellen r{"371", {"03", "11", "15", "18", "28", "31"}};
    // The three-digit number 371 appears padded as 0371.
    EXPECT_EQ(Anzeigezeile(r), " Tipp:0371 03 11 15 18 28 31 ");
    EXPECT_EQ(Reihenzeile(r), "03|11|15|18|28|31|");
    // Each row becomes its numbers with blanks, ended by CRLF.
    EXPECT_EQ(Zwischenablagetext({r, {"372", {"01", "02", "03", "04", "05", "49"}}}),
              "03 11 15 18 28 31 \r\n01 02 03 04 05 49 \r\n");
    // An empty row list gives an empty text.
    EXPECT_EQ(Zwischenablagetext({}), "");
}

TEST(Systemausgabe, HelpTexts)
{
    const auto spiel = ZeilenVon(SystemspielInfotext());
    // ZeilenVon counts any trailing piece as a line, so 26 includes it.
    ASSERT_EQ(spiel.size(), 26u);
    EXPECT_EQ(spiel[0], "1. Systemspielart auswählen (VEW oder Vollsystem).");
    EXPECT_EQ(spiel[1], "2. Mit den Optionsbuttons den Zahlenbereich des Systems wählen.    ");
    EXPECT_EQ(spiel[11], "Welche Vorteile sind mit dem Systemspiel verbunden ? ");
    // rfind with position 0 checks that the line starts with this text.
    EXPECT_EQ(spiel[20].rfind("Beim VEW-System (\"V erkürzte E ngere W ahl\") werden nicht alle möglichen "
                              "Kombinationen gebildet. Es werden die Spiele ", 0), 0u);
    EXPECT_EQ(spiel[22], "Das bedeutet:  ");
    // These lines are empty separators between paragraphs.
    for (size_t i : {3u, 6u, 8u, 10u, 12u, 16u, 18u, 21u, 24u}) EXPECT_EQ(spiel[i], "") << i;
    EXPECT_NE(spiel[25].find("Das Merkblatt ist in den Lotto Annahmestellen erhältlich."), std::string::npos);

    const auto datei = ZeilenVon(SystemdateiInfotext());
    ASSERT_EQ(datei.size(), 17u);
    EXPECT_EQ(datei[3], "# System mit 18 Zahlen in 18 Reihen\t <- Kommentarzeile");
    EXPECT_EQ(datei[4], "3,11,15,17,28,31\t\t\t <- Systemreihe");
    EXPECT_EQ(datei[6], "    ...");
    EXPECT_EQ(datei[12], "verglichen werden. ");
    EXPECT_EQ(datei[16], "Beim Vergleich des Systems mit allen Ziehungen oder mit einem Ziehungsbereich, kann nur die "
                         "Gesamtzahl der Gewinne in den einzelnen Gewinnklassen im Gewinnprotokoll angezeigt werden.");

    const std::string g = GarantiesystemInfotext();
    // The guarantee text starts with this heading and its first sentence.
    EXPECT_EQ(g.rfind("Was sind Garantie-Systeme?\r\nGarantie-Systeme sind Auswahlsysteme, ", 0), 0u);
    EXPECT_TRUE(g.ends_with("Es müssen die Normal-Tippscheine verwendet werden. "));
}
