/*
 * Tests Kompaktseite, which turns a Kompaktwerte into the lines of the compact statistics page.
 * The values come from Werte, filled by hand rather than computed, so only layout and marking are
 * checked. Lines are found by their exact text through Stelle and then read at fixed offsets from
 * there. KompaktDateiname gives each series its file name.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "HtmlZiehungen.h"
#include "TestHelfer.h"
#include "export/Kompaktseite.h"

using namespace htmltest;

namespace {

// Fixed values for every section. Counts cycle i % 3 and weeks i % 4, while the marks are set
// apart from those values.
Kompaktwerte Werte(Spielart spielart)
{
    Kompaktwerte w;
    w.spielart = spielart;
    w.bereich = ": 1955/41 bis: 1955/43    Anzahl der Ziehungen: 3";
    w.heute = "14.12.2026";
    for (size_t i = 0; i < 49; ++i) {
        w.anzahl[i] = std::to_string(i % 3);
        w.wochen[i] = std::to_string(i % 4);
    }
    // Number 7 (index 6, count 6 % 3 = 0) is marked Maximum despite its zero. The page takes marks
    // as given and does not derive them from the values.
    w.anzahlMarke[6] = w.anzahlMarke[48] = Zellmarke::Maximum;
    w.anzahlMarke[0] = Zellmarke::Minimum;
    w.wochenMarke[10] = Zellmarke::Maximum;
    w.wochenMarke[2] = w.wochenMarke[40] = Zellmarke::Minimum;
    w.superzahl = "7";
    w.gerade = {"18", "8", "10", "3", "2", "4", "5", "3", "4"};
    w.nachbarn[0] = {"11 12 13 14   1955/41  03 11 12 13 14 40   (4-Gr.)"};
    w.haeufigste[0] = {"   2 mal -> 11 12", "   2 mal -> 12 13"};
    w.haeufigste[1] = {"      2 mal -> 11 12 13"};
    w.haeufigste[2] = {" 2 mal ->  11  12  13  14"};
    w.zusammenfassung = {"      Zweierkombinationen\r\n--\r\n", "      Dreierkombinationen\r\n--\r\n", "Vierer\r\n"};
    w.nieAnzahl = "4";
    w.nie = {"  01 02 03", "  01 02 04", "  01 02 05", "  01 02 06"};
    w.fuenferAnzahl = "0";
    w.sechserAnzahl = "0";
    w.fuenferZusammenfassung = "F\r\n";
    w.sechserZusammenfassung = "S\r\n";
    w.fakten = {"Fakt 1", "Fakt 2"};
    return w;
}

// Returns the index of the first line that equals `zeile`, or s.size() when none does, hence the
// ASSERT_LT checks after it.
size_t Stelle(const std::vector<std::string>& s, const std::string& zeile)
{
    return static_cast<size_t>(std::find(s.begin(), s.end(), zeile) - s.begin());
}

}  // namespace

// Heading, series name and the date of the frequency heading by series; the
// Wednesday A name's trailing blank doubles the blank after it.
TEST(Kompaktseite, SerieInUeberschriftenUndTexten)
{
    struct Fall {
        Spielart spielart;
        const char *h1, *bereich, *stand, *nie, *datei;
    } faelle[] = {
        {Spielart::Samstag, "<h1>SAMSTAGSLOTTO</h1>", "Samstagslotto (ohne Zusatzzahl)</h2>",
         "(Stand: 14.12.2026)</h2>", " Kombinationen im Samstagslotto noch nicht gezogen!", "Lottoksa.htm"},
        {Spielart::MittwochA, "<h1>MITTWOCHSLOTTO</h1>", "Mittwochslotto  (ohne Zusatzzahl)</h2>",
         "(Stand: 14.12.2026)</h2>", " Kombinationen im Mittwochslotto  noch nicht gezogen!", "Lottokma.htm"},
        {Spielart::MittwochB, "<h1>MITTWOCHSLOTTO (B)</h1>", "Mittwochslotto B (ohne Zusatzzahl)</h2>",
         "(Stand: 29.11.2000, Mittwochsziehung B wurde danach eingestellt)</h2>",
         " Kombinationen im Mittwochslotto B noch nicht gezogen! <br>(Stand: 14.12.2026)", "Lottokmb.htm"},
    };
    for (const Fall& f : faelle) {
        const auto s = Kompaktseite(Werte(f.spielart));
        // Guards the fixed indexes 86 to 89 below.
        ASSERT_GT(s.size(), 90u);
        EXPECT_EQ(s[86], f.h1);
        EXPECT_EQ(s[87], std::string("<h2>Ausgewertete Ziehungen: 1955/41 bis: 1955/43    Anzahl der Ziehungen: 3 ") +
                             f.bereich);
        // Wednesday B's heading shows its fixed final date, and its never-drawn line carries
        // today's date instead.
        EXPECT_EQ(s[89], std::string(" der gezogenen Gewinnzahlen ") + f.stand);
        EXPECT_NE(Verbinden(s).find(f.nie), std::string::npos) << f.spielart;
        EXPECT_EQ(KompaktDateiname(f.spielart), f.datei);
    }
    // A Spielart of 7, none of the three above, writes no h1 line, so the h2 moves up to index 86.
    // With an empty series name only the blank before "(ohne Zusatzzahl)" remains.
    EXPECT_EQ(Kompaktseite(Werte(static_cast<Spielart>(7)))[86],
              "<h2>Ausgewertete Ziehungen: 1955/41 bis: 1955/43    Anzahl der Ziehungen: 3 "
              " (ohne Zusatzzahl)</h2>");
}

// The two number tables: cells styled by their marks, the extreme lines in number
// order, and the numbers of the last draw in the closing line of the second.
TEST(Kompaktseite, TabellenUndExtremwerte)
{
    const auto s = Kompaktseite(Werte(Spielart::Samstag));
    // The first table, the draw counts; its rows alternate between the numbers and their values.
    const size_t t1 = Stelle(s, "<table class='tabelle1'>");
    ASSERT_LT(t1, s.size());
    // Number 1 is cyan for its Minimum mark and 7 red for its Maximum. Both show the value 0,
    // while 2 to 6 show i % 3.
    const std::vector<std::string> ersteZeile = {"<tr>",
                                                 "<td>1</td>",
                                                 "<td>2</td>",
                                                 "<td>3</td>",
                                                 "<td>4</td>",
                                                 "<td>5</td>",
                                                 "<td>6</td>",
                                                 "<td>7</td>",
                                                 "</tr>",
                                                 "<tr>",
                                                 "<td style='background-color:cyan'>0</td>",
                                                 "<td>1</td>",
                                                 "<td>2</td>",
                                                 "<td>0</td>",
                                                 "<td>1</td>",
                                                 "<td>2</td>",
                                                 "<td style='background-color:red'>0</td>",
                                                 "</tr>"};
    EXPECT_TRUE(std::equal(ersteZeile.begin(), ersteZeile.end(), s.begin() + static_cast<std::ptrdiff_t>(t1) + 1));
    // The minimum line comes first with two blanks after "->", then the maxima in number order (7,
    // then 49) with one blank.
    const size_t p = Stelle(s, "<p>Minimum Zahl 1 ->  0 mal gezogen</p>");
    ASSERT_LT(p + 2, s.size());
    EXPECT_EQ(s[p + 1], "<p>Maximum Zahl 7 -> 0 mal gezogen</p>");
    EXPECT_EQ(s[p + 2], "<p>Maximum Zahl 49 -> 0 mal gezogen</p>");
    EXPECT_EQ(s[p + 3], "<h2>Vor wieviel Wochen wurden die Gewinnzahlen zuletzt gezogen ?</h2>");
    const size_t t2 = Stelle(s, "<h2>Vor wieviel Wochen wurden die Gewinnzahlen zuletzt gezogen ?</h2>");
    // Offset 10 closes the header row of the weeks table (the seven header cells end at offset 9).
    // Offset 14 is the cell of number 3, Minimum-marked, with value 2 % 4 = 2.
    EXPECT_EQ(s[t2 + 10], "    </tr>");
    EXPECT_EQ(s[t2 + 14], "<td style='background-color:cyan'>2</td>");
    // Number 11 (index 10) is the weeks maximum with value 10 % 4 = 2.
    const size_t max = Stelle(s, "<p>Maximum Zahl 11 -> vor 2  Wochen gezogen</p>");
    ASSERT_LT(max + 1, s.size());
    // The numbers listed are those with a Minimum mark in the weeks table (indexes 2 and 40,
    // numbers 3 and 41), not those with value 0, followed by the Superzahl.
    EXPECT_EQ(s[max + 1], "<p>3 41  Superzahl: 7  <- Diese Zahlen wurden zuletzt gezogen</p>");
}

// Runs of five and six not yet seen get their two cells; the never-drawn triples
// stand four to a line, and a count divisible by four leaves an empty last line.
TEST(Kompaktseite, NachbarnUndNieGezogeneDreier)
{
    // Only the runs of four have an entry; the runs of five and six are left empty.
    Kompaktwerte w = Werte(Spielart::Samstag);
    const auto s = Kompaktseite(w);
    const size_t vier = Stelle(s, "        <th colspan=\"2\">Bisher aufgetretene Vierernachbarn</th>");
    ASSERT_LT(vier + 6, s.size());
    // The entry splits into two cells. The 11 characters of the run go into the first; the rest,
    // with its leading blanks but without the "(4-Gr.)" suffix, goes into the second.
    EXPECT_EQ(s[vier + 3], "        <td>11 12 13 14</td>");
    EXPECT_EQ(s[vier + 4], "        <td>   1955/41  03 11 12 13 14 40</td>");
    const size_t fuenf = Stelle(s, "        <th colspan=\"2\">Bisher aufgetretene F&uuml;nfernachbarn</th>");
    EXPECT_EQ(s[fuenf + 2], "        <td>Fünfernachbarn</td>");
    // An empty group still gets one row with its label and "Noch nicht aufgetreten!", and the
    // table closes right after.
    EXPECT_EQ(s[fuenf + 3], "        <td>Noch nicht aufgetreten!</td>");
    EXPECT_EQ(s[fuenf + 4], "</table>");
    const size_t sechs = Stelle(s, "        <th colspan=\"2\">Bisher aufgetretene Sechserernachbarn</th>");
    EXPECT_EQ(s[sechs + 2], "        <td>Sechsernachbarn</td>");

    const size_t nie = Stelle(s, "        Bisher noch nie gezogene Dreierkombinationen (4)</th>");
    ASSERT_LT(nie + 5, s.size());
    // Triples stand four to a line, each followed by " * ".
    EXPECT_EQ(s[nie + 3], "  01 02 03 *   01 02 04 *   01 02 05 *   01 02 06 * ");
    // With four triples the last line is full, so an empty line follows before the block closes.
    EXPECT_EQ(s[nie + 4], "");
    EXPECT_EQ(s[nie + 5], "</pre></td></tr>");
    w.nie.pop_back();
    const auto drei = Kompaktseite(w);
    const size_t n3 = Stelle(drei, "        Bisher noch nie gezogene Dreierkombinationen (4)</th>");
    // With three triples the heading still shows nieAnzahl (4), since that count is printed as
    // given and not taken from the list.
    EXPECT_EQ(drei[n3 + 3], "  01 02 03 *   01 02 04 *   01 02 05 * ");
    EXPECT_EQ(drei[n3 + 4], "</pre></td></tr>");
}

// The most frequent combinations, the repetitions, the facts and the end of the page.
TEST(Kompaktseite, HaeufigsteWiederholungenUndSchluss)
{
    Kompaktwerte w = Werte(Spielart::Samstag);
    w.sechserAnzahl = "1";
    // Turns on the Sechser details so the repetitions block has content to list.
    w.sechserDetails = {"Kombination: 1 2 3 4 5 6", "---"};
    const auto s = Kompaktseite(w);
    const size_t zweier = Stelle(s, "        Die h&auml;ufigsten Zweier-Kombinationen</th>");
    ASSERT_LT(zweier + 8, s.size());
    EXPECT_EQ(s[zweier + 3], "   2 mal -> 11 12");
    // After the list of pairs a new cell opens for the summary text, which is printed verbatim
    // with its \r\n.
    EXPECT_EQ(s[zweier + 5], "</pre></td></tr><tr><td style=\"background-color:#fff;width:100%\"><pre>");
    EXPECT_EQ(s[zweier + 6], "      Zweierkombinationen\r\n--\r\n");
    const size_t fuenf = Stelle(s, "Bisher aufgetretene F&uuml;nferwiederholungen (0)</th>");
    EXPECT_EQ(s[fuenf + 4], "<tr><td style=\"text-align:center; background-color:#FFFFFF;\"><pre>");
    // With count 0 and no details, the Fünfer block stays empty: the list cell opens and the
    // summary cell follows directly.
    EXPECT_EQ(s[fuenf + 5], "</pre></td></tr><tr><td style=\"width:100%;background-color:#FFFFFF;\"><pre>");
    const size_t sechs = Stelle(s, "     Bisher aufgetretene Sechserwiederholungen (1)</th>");
    EXPECT_EQ(s[sechs + 3], "Kombination: 1 2 3 4 5 6");
    w.sechserAnzahl = "0";
    w.sechserDetails.clear();
    const auto keine = Kompaktseite(w);
    // Sechser repetitions without details print a sentence instead of an empty block.
    EXPECT_EQ(keine[Stelle(keine, "     Bisher aufgetretene Sechserwiederholungen (0)</th>") + 3],
              "Bisher keine Sechserwiederholungen.");
    const std::vector<std::string> schluss = {
        "Fakt 1",
        "Fakt 2",
        "</pre>    </td></tr>",
        "</table>",
        "<span><a style=\"color:#999\" href=\"javascript:history.back()\">&laquo; zurück</a></span>",
        "<span style='width:50px;'>&nbsp;&nbsp;</span>",
        "<span><a style=\"color:#999\" href=\"#\">Zum Seitenanfang</a><script></a></span>",
        "</body>",
        "</html>"};
    // Compared from the end with reverse iterators: the facts are the last content, followed by
    // the fixed links and the closing tags.
    EXPECT_TRUE(std::equal(schluss.rbegin(), schluss.rend(), s.rbegin()));
}
