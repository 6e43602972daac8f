/*
 * Tests renumbering a system, the number-frequency lines and their HTML field, drawing distinct
 * random numbers, and writing a win table as a text or HTML file. Each test builds its input by
 * hand, calls one function and compares the result with literal lines or strings. In the
 * renumbering test, Positionsmuster turns the old rows into positions of the old Systemzahlen, and
 * SystemUmnummerieren writes those positions back with the new numbers. The file tests fill a
 * Gewinntabelleninhalt field by field; fields left empty give no block.
 */
#include "systems/wintables/Systembearbeitung.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/kit/Zufallsziehung.h"
#include "systems/wintables/Garantie.h"
#include "systems/wintables/Gewinntabellendatei.h"

TEST(Systembearbeitung, UmnummerierenBehaeltDiePositionen)
{
    // One case: old and new Systemzahlen, the rows in list3 form, and the rows expected after
    // renumbering.
    struct Fall {
        std::vector<int32_t> alt, neu;
        std::vector<std::string> list3;
        std::vector<std::string> erwartet;
    };
    // The first case's second input row has no closing bar, but its expected row has one, so the
    // output rows are rebuilt rather than edited in place.
    const Fall faelle[] = {
        // Shifted up by one.
        {{3, 11, 15, 18, 28, 31, 40}, {4, 12, 16, 19, 29, 32, 41}, {"03|11|15|18|28|31|", "11|15|18|28|31|40"},
         {"04|12|16|19|29|32|", "12|16|19|29|32|41|"}},
        // 3 dropped, 40 chosen: every number moves one position down.
        {{3, 11, 15, 18, 28, 31}, {11, 15, 18, 28, 31, 40}, {"03|11|15|18|28|31|"}, {"11|15|18|28|31|40|"}},
        // A number that is no Systemzahl keeps its value.
        {{1, 2, 3, 4, 5, 6}, {11, 12, 13, 14, 15, 16}, {"01|02|03|04|05|44|"}, {"11|12|13|14|15|44|"}},
    };
    for (const Fall& f : faelle) {
        // A number keeps its position in the list: 03 is at position 1 of alt, so it becomes 04,
        // the number at position 1 of neu.
        const Umnummerierung u = SystemUmnummerieren(Positionsmuster(f.list3, f.alt), f.neu, f.list3);
        EXPECT_EQ(u.list3, f.erwartet);
        // list2 always has three more lines than list3; the last check shows these are a two-line
        // header and a dashed line before the tips.
        EXPECT_EQ(u.list2.size(), f.list3.size() + 3);
    }
    // With no list3 rows, the pattern alone gives the rows: positions 1..6 become the first six
    // new numbers.
    const Umnummerierung u = SystemUmnummerieren({{1, 2, 3, 4, 5, 6}}, {3, 11, 15, 18, 28, 31}, {});
    EXPECT_EQ(u.list2, (std::vector<std::string>{" *** Importiertes System mit ***", "    6 Systemzahlen in 1 Reihen ",
                                                 "-------------------------------------", " Tipp    1:  3 11 15 18 28 31 "}));
    EXPECT_EQ(u.list3, (std::vector<std::string>{"03|11|15|18|28|31|"}));
}

TEST(Systembearbeitung, HaeufigkeitUndHtmlFeld)
{
    // The full system 6 aus 7: every number in six rows.
    std::vector<std::string> list3;
    // Each pass leaves out one number, starting with 7. Over seven rows, every number is missing
    // from exactly one row and so appears six times. The leading "0" is correct only because all
    // numbers are single digits.
    for (int aus = 7; aus >= 1; --aus) {
        std::string z;
        for (int i = 1; i <= 7; ++i)
            if (i != aus) z += "0" + std::to_string(i) + "|";
        list3.push_back(z);
    }
    const auto h = Haeufigkeiten(list3);
    const auto zeilen = Haeufigkeitszeilen(h);
    // One line per Systemzahl; zeilen[2] is number 3 with its six rows.
    ASSERT_EQ(zeilen.size(), 7u);
    EXPECT_EQ(zeilen[2], "  3 =>          6");
    const auto html = HaeufigkeitHtml(h);
    // 7 cyan cells and 42 dash cells make 49 count cells, one per lottery number. The 42 numbers
    // outside the system show a dash.
    EXPECT_EQ(html.size(), 131u);
    EXPECT_EQ(std::count(html.begin(), html.end(), "<td bgcolor=\"cyan\">6 mal</td>"), 7);
    EXPECT_EQ(std::count(html.begin(), html.end(), "<td>-</td>"), 42);
    EXPECT_EQ(html[4], "<td>1</td>");
    EXPECT_EQ(html[13], "<td bgcolor=\"cyan\">6 mal</td>");
    EXPECT_EQ(html.back(), "</div>");
}

TEST(Systembearbeitung, ZufallszahlenVerschieden)
{
    // The largest system the renumbering takes: 48 of the 49 numbers.
    Zufallsgenerator g;
    // A zero-initialised Gezogen, so no number is marked as drawn before the call.
    Gezogen gezogen{};
    const auto z = Zufallsziehung(48, gezogen, g);
    ASSERT_EQ(z.size(), 48u);
    std::vector<int32_t> s = z;
    std::sort(s.begin(), s.end());
    // After sorting, no equal neighbours means all 48 numbers are distinct, and front and back
    // bound the range to 1..49.
    EXPECT_EQ(std::adjacent_find(s.begin(), s.end()), s.end());
    EXPECT_GE(s.front(), 1);
    EXPECT_LE(s.back(), 49);
}

TEST(Gewinntabellendatei, HtmlZeileUndName)
{
    // Leading blanks and bars are dropped, each cell is trimmed, inner runs of blanks collapse ("3
    // entweder" becomes "3 entweder"), and < and & are escaped.
    EXPECT_EQ(HtmlZeile("| 3   entweder |  -  |    1 |"), "<tr><td>3 entweder</td><td>-</td><td>1</td></tr>");
    EXPECT_EQ(HtmlZeile(" | a<b & c |"), "<tr><td>a&lt;b &amp; c</td></tr>");
    EXPECT_EQ(GewinntabelleDateiname(18, 48), "Gewinntabelle-18Z-in-48R");
}

TEST(Gewinntabellendatei, TextdateiInDerReihenfolge)
{
    Gewinntabelleninhalt i;
    i.lstDetail = {"D1", "D2"};
    i.lstG1 = {"G1a"};  // one line only: not written
    i.lstG2 = {"G2a", "G2b"};
    i.list3 = {"01|02|03|04|05|06|"};
    i.lstZH = {"  1 =>          1"};
    i.n = 6;
    // Every line ends in CRLF. The list3 row is written with blanks in place of bars, and the box
    // counts 6 numbers (from n) and 1 row (matching list3's single row).
    const std::string t = GewinntabelleText(i);
    const std::string erwartet =
        "Falls die Tabellen nicht richtig dargestellt werden, wählen sie für die Ansicht eine nichtproportionale "
        "Schriftart (z.B. Courier New oder Courier)\r\n\r\n\r\nD1\r\nD2\r\n\r\n"
        "       K O M P A K T E , G R U P P I E R T E  D A R S T E L L U N G 2\r\n"
        "             Nur der höchste Gewinnrang gruppiert dargestellt.\r\n\r\nG2a\r\nG2b\r\n\r\n\r\n"
        " *** D A S  A U S G E W E R T E T E  S Y S T E M ***\r\n\r\n\r\n"
        "################################\r\n# Anzahl der Systemzahlen: 6\r\n# Anzahl der Systemreihen: 1\r\n"
        "################################\r\n01 02 03 04 05 06 \r\n\r\n"
        " *** H Ä U F I G K E I T   D E R   S Y S T E M Z A H L E N   I M   S Y S T E M ***\r\n\r\n"
        "                         Zahl     Häufigkeit\r\n"
        "                         -------------------\r\n"
        "                           1 =>          1\r\n";
    EXPECT_EQ(t, erwartet);
}

TEST(Gewinntabellendatei, HtmlMitGarantietabelleOhneGewinntabelle)
{
    Gewinntabelleninhalt i;
    std::vector<std::string> d = {" "};
    // A guarantee table whose first result line holds text from outside.
    GarantierahmenEinsetzen(d);
    d[5] = "  |  2aus2 |           21|           21|  100,000000|            0|    0,000000|";
    d[19] = "  |--------|-------------|-------------|------------|-------------|------------|";
    d[20] = "\t\t";
    i.lstDetail = d;
    i.list3 = {"01|02|03|04|05|06|"};
    i.lstZH = {"  1 =>          1"};
    i.lstHTMLtemp = {"<br><div id=\"sieben\">"};
    // A four-line lstG1 is written only with a win table in lstDetail; here lstDetail holds a
    // guarantee table, so no grouped view appears.
    i.lstG1 = {"a", "b", "c", "| x |"};
    std::vector<std::string> titel;
    const std::string h = GewinntabelleHtml(i, "14.12.2026", [&](const std::string& t) { titel.push_back(t); });
    EXPECT_EQ(h.rfind("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"", 0), 0u);
    EXPECT_NE(h.find("<h3>\r\n                      G A R A N T I E T A B E L L E \r\n</h3><table class='gewinnlisten "
                     "extra2'>\r\n<tr style='background-color: #999'><td><br>Garantie</td>"),
              std::string::npos);
    // The result row turns into a table row whose cells are trimmed, thousands formatting kept as
    // text.
    EXPECT_NE(h.find("<tr><td>2aus2</td><td>21</td><td>21</td><td>100,000000</td><td>0</td><td>0,000000</td></tr>\r\n"),
              std::string::npos);
    EXPECT_NE(h.find("</table><br>\r\n\t\t\r\n<br><br>\r\n"), std::string::npos);
    EXPECT_EQ(h.find("K O M P A K T E"), std::string::npos);  // no win table: no grouped views
    EXPECT_NE(h.find("<tr><td>Tipp 1</td><td>01 02 03 04 05 06 </td></tr>"), std::string::npos);
    // lstHTMLtemp is written right after the frequency table closes.
    EXPECT_NE(h.find("<tr><td>  1 =&gt;          1</td></tr>\r\n</table>\r\n<br><div id=\"sieben\">\r\n"),
              std::string::npos);
    EXPECT_NE(h.find("Subroutine Gewinntabellen am 14.12.2026 ::.</div> \r\n</center></body></html>\r\n"),
              std::string::npos);
    // The title callback runs exactly once, with the wait message.
    EXPECT_EQ(titel, (std::vector<std::string>{"Bitte warten. Die HTML-Datei wird aufbereitet..."}));
}

TEST(Gewinntabellendatei, HtmlDerGewinntabelle)
{
    Gewinntabelleninhalt i;
    // A detail block as the engine writes it: star lines around the heading, a dashed table with a
    // tab line after it, and a "<" in the title that must be escaped.
    i.lstDetail = {"              *** Gewinntabelle für <importiertes> System mit ***",
                   "                        8 Systemzahlen in 4 Reihen",
                   " ****",
                   " *   GEWINNFÄLLE FÜR 3 RICHTIGE OHNE SUPERZAHL   *",
                   " ****",
                   "     Dreier        min:   1, max:   2",
                   "\t",
                   " ",
                   "             Detaillierte, prozentuale Verteilung der Gewinnfälle",
                   " |--------------|-----|",
                   " | Richtige     | 6SZ |",
                   " |--------------|-----|",
                   " | 3   entweder |  -  |",
                   " |--------------|-----|",
                   "\t\t"};
    i.lstG1 = {"  t1", "  t2", "|---------------|", "| Richtige      |6SZ |", "|---------------|", "| 3 SZ          | -  |",
               "|---------------|"};
    // This form passes no title callback.
    const std::string h = GewinntabelleHtml(i, "01.01.2027");
    // The star lines lose their stars and go into a pre section, the dashed separators vanish, and
    // the row holding "Richtige" becomes the grey header row.
    const std::string erwartet =
        "<center>\r\n"
        "<h3>               Gewinntabelle für &lt;importiertes&gt; System mit \r\n"
        "                        8 Systemzahlen in 4 Reihen</h3><span>Detailierte, prozentuale Aufteilung der "
        "Gewinnfälle</span>\r\n"
        " \r\n"
        "<div><pre>\r\n"
        "    GEWINNFÄLLE FÜR 3 RICHTIGE OHNE SUPERZAHL   \r\n"
        " \r\n"
        "     Dreier        min:   1, max:   2\r\n"
        "</pre></div><table class='gewinnlisten'>\r\n"
        "\t\r\n"
        " \r\n"
        "<tr style='background-color: #999'><td>Richtige</td><td>6SZ</td></tr>\r\n"
        "<tr><td>3 entweder</td><td>-</td></tr>\r\n"
        "</table>\r\n"
        "\t\t\r\n"
        "</table><br>\r\n"
        "        K O M P A K T E , G R U P P I E R T E&nbsp&nbsp;D A R S T E L L U N G 1<br>\r\n"
        "  Die jeweiligen Gewinnränge mit gleicher Trefferanzahl gruppiert dargestellt.<br><br>\r\n"
        "<table class='gewinnlisten'><tr style='background-color: #999'><td style='text-align:left;'>Richtige</td>"
        "<td>6SZ</td></tr>\r\n"
        "<tr><td>3 SZ</td><td>-</td></tr>\r\n"
        "</table><br>\r\n";
    // Searched as a substring because the page head and the frequency tables surround it.
    EXPECT_NE(h.find(erwartet), std::string::npos) << h;
}
