/*
 * Pins the time-travel variant of GewinnlisteHtml byte for byte, together with ErgebnislisteCsv
 * output for its rows. The expected page is built from the Kopf head lines, the fixed table
 * scaffolding, one line per result row, Tippfeld row and class counter, and the footer. Seite then
 * joins these lines the same way the exporter does. A second run drops Saturday and checks only
 * the start year, the first-draw sentence and the series list in the footer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tips/Tippexport.h"

namespace {

// The head of the time travel's win list, line by line.
const char* const Kopf[] = {
        R"(<!DOCTYPE html>)",
        R"(<html lang="de">)",
        R"(<title>Gewinnliste für die ausgewählte Tippkombination</title>)",
        R"(<meta charset="utf-8" />)",
        R"(<meta name="author" content="vandrel">)",
        R"(<meta name="generator" content="Tessaril">)",
        R"(<style type="text/css">)",
        R"(<!--)",
        R"(@media screen  {body)",
        R"({)",
        R"(background: #000005;)",
        R"(font-family:verdana,sans-serif;)",
        R"(font-size:11px;)",
        R"(color:#999;)",
        R"(scrollbar-base-color:#000005;)",
        R"(scrollbar-3d-light-color:#333;)",
        R"(scrollbar-arrow-color:#aabbcc;)",
        R"(scrollbar-darkshadow-color:#000005;)",
        R"(scrollbar-face-color:#000005;)",
        R"(scrollbar-highlight-color:#333;)",
        R"(scrollbar-shadow-color:#333;)",
        R"(scrollbar-track-color:#111;)",
        R"(cursor:default;)",
        R"(}})",
        R"()",
        R"(::-webkit-scrollbar {width: 15px;background: #111;})",
        R"(::-webkit-scrollbar-thumb {border: 1px solid #666;border-radius: 0px;})",
        R"(::-webkit-scrollbar-thumb:hover {background: #222;})",
        R"(::-webkit-scrollbar-thumb:active {background: #333;})",
        R"()",
        R"(@media print  {body{background: #fff;font:11px verdana,sans-serif;color:#000;}})",
        R"(div.text1{font: 13px verdana,sans-serif;color:#999;})",
        R"(div.text_klein{font: 10px verdana,sans-serif;color:#999;})",
        R"(@media screen  {div.scroll{height:253px; width:615px; overflow:auto;text-align:left;}})",
        R"(@media print {div.scroll{width:615px; text-align:left;}})",
        R"(hr {height:1px;border-width:0;border-color:#333; border-style:solid;background-color:#333;color:#333;width:630px;})",
        R"(table{border-collapse:collapse;})",
        R"()",
        R"(#title  th{border:1px solid #666;text-align:center;font:12px arial;color:#999;background-color:#333;})",
        R"(#title  th:nth-child(1){width:60px;})",
        R"(#title  th:nth-child(2){width:40px;})",
        R"(#title  th:nth-child(3){width:100px;})",
        R"(#title th:nth-child(n+4):nth-child(-n+10){width:40px;})",
        R"(#title  th:nth-child(11){width:80px;})",
        R"(#title  th:nth-child(12){width:18px;})",
        R"()",
        R"(@media print{#title th{color:#333;}})",
        R"()",
        R"(#tabelle1  td{border:1px solid #333;text-align:center;font:12px arial;})",
        R"(#tabelle1 td:nth-child(1){width:60px;color:#999;})",
        R"(#tabelle1 td:nth-child(2){width:40px;color:#999;})",
        R"(#tabelle1 td:nth-child(3){width:100px;color:#999;})",
        R"(#tabelle1 td:nth-child(n+4):nth-child(-n+10){width:40px;})",
        R"(#tabelle1 td:nth-child(11){width:80px;color:black;background-color:#999;})",
        R"(@media screen{#tabelle1 td.zahl_g{width:40px;color:black;background-color:#B0FDC4;}})",
        R"(@media screen{#tabelle1 td.zahl_zg{width:40px;color:black;background-color:#FFFF78;}})",
        R"()",
        R"(@media print{#tabelle1 td:nth-child(n+1):nth-child(-n+3){color:#333;}})",
        R"(@media print{#tabelle1 td.zahl_g{width:40px;color:blue;font:bold 12px arial;}})",
        R"(@media print{#tabelle1 td.zahl_zg{width:40px;color:orange;font:bold 12px arial;}})",
        R"()",
        R"(/* ... Formatdefinitionen Tippfeld, table id=ts ... */)",
        R"(#ts {border:2px solid red;border-collapse:separate;background-color:beige;border-spacing:1px;})",
        R"(#ts td{height:22px;width:22px;border:1px solid red;text-align:center;font:13px arial, verdana;color:black;background-color:beige;})",
        R"(@media screen{ #ts td.zahl_gt{background-color:#90FDC4;}})",
        R"()",
        R"(@media print{ #ts td.zahl_gt{color:blue;font:bold 13px arial, verdana;}})",
        R"()",
        R"(/* ... Formatdefinitionen GewinnTabelle, table id=gt ... */)",
        R"(#gt {border-collapse:collapse;background-color:#000005;})",
        R"(#gt th,td{text-align:center; font:12px arial, verdana, sans-serif;border:1px solid #333;})",
        R"(#gt th{background-color:#333;color:#999;border:1px solid #666;})",
        R"(#gt td {color:#999;})",
        R"(#gt th:nth-child(2) {letter-spacing:3px;})",
        R"(#gt td:nth-child(3) {width:30px;})",
        R"(#gt td:nth-child(1){width:20px;letter-spacing:1px;})",
        R"(#gt td:nth-child(2) {width:190px; letter-spacing:1px;})",
        R"()",
        R"(@media print{#gt th {color:black;}})",
        R"(@media print{#gt td {color:black;}})",
        R"()",
        R"(.button {)",
        R"(cursor:ns-resize;)",
        R"(border:0;)",
        R"(color:#999;)",
        R"(background-color:#333;)",
        R"(})",
        R"(.button:hover{)",
        R"(background-color:#222;)",
        R"(color:#eee;)",
        R"(})",
        R"(-->)",
        R"(</style>)",
        R"()",
        R"(<script>)",
        R"(function klapp() {)",
        R"(var x=document.getElementById('scroll');)",
        R"(if(x.style.overflow == 'auto' || x.style.overflow == ''){)",
        R"(    x.style.overflow = 'visible';)",
        R"(    })",
        R"(    else)",
        R"(    {)",
        R"(    x.style.overflow = 'auto';)",
        R"(    })",
        R"(})",
        R"(</script>)",
        R"()",
        R"(</head>)",
        R"(<body>)",
};

// Puts CRLF between lines and none after the last, so the expected page ends with the closing html
// tag, like the exporter's output.
std::string Seite(const std::vector<std::string>& zeilen)
{
    std::string s;
    for (size_t i = 0; i < zeilen.size(); ++i) s += zeilen[i] + (i + 1 < zeilen.size() ? "\r\n" : "");
    return s;
}

}  // namespace

// The whole page of an evaluation over all three series, byte for byte.
TEST(Zeitreiseexport, GewinnlisteHtml)
{
    // Zeitreise switches to the multi-series layout. Rows carry year/week in the first cell and
    // the series in the second, and the heading, sentence and footer come from Serien, MitSamstag
    // and Titel.
    GewinnlisteDaten d;
    d.Zeitreise = true;
    const char* tipp[6] = {"2", "10", "12", "17", "30", "41"};
    for (int j = 0; j < 6; ++j) d.Tippzahlen[j] = tipp[j];
    d.Superzahl = "3";
    // Blanks still mark cells, here leading ones. " 02" becomes a trimmed zahl_g cell and " 3 " in
    // the tenth cell a zahl_zg cell, while "08" and "-" stay plain.
    d.Zeilen = {{"1998/13", "Sa", "Sa, 28.03.1998", " 02", "08", " 10", " 12", "22", "35", " 3 ", "Dreier+SZ"},
                {"1990/07", "Mi(B)", "Mi, 14.02.1990", " 02", " 10", " 12", "20", "33", "44", "-", "Dreier"}};
    for (int n : {2, 10, 12, 17, 30, 41}) d.Markiert[n] = true;
    d.Zaehler[7] = 1;
    d.Zaehler[8] = 12;
    d.Zaehler[9] = 40;
    // The Serien entries appear in the page exactly as given, as the joined serien string below
    // shows.
    d.Serien = {"Samstagslotto", "Mittwochslotto", "Mttwochslotto (B)"};
    d.MitSamstag = true;
    d.Titel = "Lottozeitreise - Die Treffer der ausgewählten Tippkombination von 1955/41 bis 2026/29";
    // AnzahlZiehungen goes into the footer as the count of evaluated draws.
    d.AnzahlZiehungen = 6544;

    // Kopf holds 109 head lines, two more than the head of the single-series page.
    std::vector<std::string> z(std::begin(Kopf), std::end(Kopf));
    // The heading and the closing sentence both join Serien with a comma and a blank.
    const std::string serien = "Samstagslotto, Mittwochslotto, Mttwochslotto (B)";
    z.push_back("<div class=text1 align=\"center\">" + serien +
                " - Gewinne der ausgewählten Zahlenkombination (2 10 12 17 30 41 Superzahl:3) seit der 1.Ziehung  1955 -<br></div>");
    // The header row has a twelfth cell whose button calls klapp(). That script in Kopf switches
    // div#scroll between overflow auto and visible, i.e. between a scrolling box and the full
    // list.
    for (const char* k :
         {R"(<hr align="center">)", R"(<table align="center">)", "<tr>", R"(<td style="text-align:left;border:0px;">)",
          R"(<table id="title" border="0">)", "<tr>",
          "<th>Jahr</th><th>SW</th><th>Datum</th><th>Z1</th><th>Z2</th><th>Z3</th><th>Z4</th><th>Z5</th><th>Z6</th><th>SZ</th>"
          "<th>Gewinn</th><th><button class='button' title='Liste auf- oder zuklappen' onClick='klapp()'>&#x2195;</button></th>",
          "</tr>", "</table>", "</td></tr>", R"(<tr><td style="text-align:left;border:0px;">)",
          R"(<div id="scroll" class="scroll">)", "<!-- SCROLL-CONTENT START -->",
          R"(<table id="tabelle1" align="left" border="0">)"})
        z.emplace_back(k);
    z.emplace_back("<tr><td>1998/13</td><td>Sa</td><td>Sa, 28.03.1998</td><td class=zahl_g>02</td><td>08</td>"
                   "<td class=zahl_g>10</td><td class=zahl_g>12</td><td>22</td><td>35</td><td class=zahl_zg>3</td>"
                   "<td>Dreier+SZ</td></tr>");
    z.emplace_back("<tr><td>1990/07</td><td>Mi(B)</td><td>Mi, 14.02.1990</td><td class=zahl_g>02</td>"
                   "<td class=zahl_g>10</td><td class=zahl_g>12</td><td>20</td><td>33</td><td>44</td><td>-</td>"
                   "<td>Dreier</td></tr>");
    z.emplace_back("</table><!-- SCROLL-CONTENT END -->");
    // With MitSamstag set, the sentence and the heading name the first Saturday draw as start.
    z.push_back("</div></td></tr></table> <hr align='center'><center><span style=width:80%;text-align:center;>Hätte man "
                "die ausgewählten 6 Zahlen im " + serien +
                " ab der 1.&nbsp;Ziehung (9. Oktober 1955) ständig gespielt,<br>");
    z.emplace_back("wären also folgende Gewinne erzielt worden:</span>");
    z.emplace_back("<table style='margin:7px' cellspacing='5' cellpadding='5'><tr><td style='border:0; 'align='center'>");
    z.emplace_back(R"(<table id="ts">)");
    // The Tippfeld has seven rows of seven, row r holding 7r+1..7r+7 (row 1 holds 8..14). The
    // chosen numbers get zahl_gt.
    for (int r = 0; r < 7; ++r) {
        std::string l = "<tr>";
        for (int n = 7 * r + 1; n <= 7 * r + 7; ++n) {
            const bool m = n == 2 || n == 10 || n == 12 || n == 17 || n == 30 || n == 41;
            l += std::string(m ? "<td class='zahl_gt'>" : "<td >") + std::to_string(n) + "</td>";
        }
        z.push_back(l + "</tr>");
    }
    z.emplace_back("</table>");
    z.emplace_back("<span style='font-size:13px;'>Superzahl: 3</span></td><td style='vertical-align: text-top;border:0;'>");
    z.emplace_back(R"(<table  id="gt">)");
    z.emplace_back("<tr><th>GK</th><th>Richtige</th><th>Anz.</th></tr>");
    // Classes 1..9 show Zaehler[1..9] and the total is 1 + 12 + 40 = 53. The unset counters print
    // 0.
    for (const char* k : {"<tr><td>1</td><td>Sechser mit Superzahl:</td><td>0</td></tr>",
                          "<tr><td>2</td><td>Sechser :</td><td>0</td></tr>",
                          "<tr><td>3</td><td>Fünfer mit Superzahl:</td><td>0</td></tr>",
                          "<tr><td>4</td><td>Fünfer :</td><td>0</td></tr>",
                          "<tr><td>5</td><td>Vierer mit Superzahl:</td><td>0</td></tr>",
                          "<tr><td>6</td><td>Vierer :</td><td>0</td></tr>",
                          "<tr><td>7</td><td>Dreier mit Superzahl:</td><td>1</td></tr>",
                          "<tr><td>8</td><td>Dreier :</td><td>12</td></tr>",
                          "<tr><td>9</td><td>Zweier mit Superzahl :</td><td>40</td></tr>",
                          "<tr><td>&nbsp;</td><td>Gewinnf&auml;lle gesamt:</td><td>53</td></tr>", "</table>",
                          "</td></tr></table>"})
        z.emplace_back(k);
    // The footer is Titel plus the draw count and the Serien entries, each followed by a blank, so
    // the list closes with " )".
    z.push_back("<br><center>" + d.Titel +
                ", Anzahl der ausgewerteten Ziehungen: 6544  (Samstagslotto Mittwochslotto Mttwochslotto (B) )");
    z.emplace_back("</body>");
    z.emplace_back("</html>");
    // The whole page is compared, so any change to a single character or line break fails here.
    EXPECT_EQ(GewinnlisteHtml(d), Seite(z));

    // Without Saturday the page starts with the first Wednesday draw.
    d.Serien = {"Mittwochslotto"};
    // Only Serien and MitSamstag change; the rows, counters and Titel are reused.
    d.MitSamstag = false;
    const std::string ohne = GewinnlisteHtml(d);
    EXPECT_NE(ohne.find("(2 10 12 17 30 41 Superzahl:3) seit der 1.Ziehung  1986 -<br></div>"), std::string::npos);
    EXPECT_NE(ohne.find("im Mittwochslotto ab der 1.&nbsp;Ziehung (4. Juni 1986) ständig gespielt,<br>"), std::string::npos);
    // The footer list still ends with a blank before the parenthesis, and the page continues with
    // CRLF and </body>.
    EXPECT_NE(ohne.find("  (Mittwochslotto )\r\n</body>"), std::string::npos);
}

TEST(Zeitreiseexport, ErgebnislisteCsv)
{
    // Leading blanks are trimmed like trailing ones. The empty third row adds a bare CRLF, which
    // gives the doubled line break at the end.
    const std::vector<std::vector<std::string>> zeilen = {
        {"1998/13", "Sa", "Sa, 28.03.1998", "02", " 08", "10", "12", " 22", "35", "3"},
        {"1990/07", "Mi(B)", "Mi, 14.02.1990", " 08", "10", "12", "20", " 22", "44", "-"},
        {"", "", "", "", "", "", "", "", "", ""}};
    EXPECT_EQ(ErgebnislisteCsv(zeilen), "1998/13,Sa,Sa, 28.03.1998,02,08,10,12,22,35,3,\r\n"
                                        "1990/07,Mi(B),Mi, 14.02.1990,08,10,12,20,22,44,-,\r\n\r\n");
    // The file name uses only the chosen numbers, whatever the rows hold.
    EXPECT_EQ(CsvDateiname({8, 22}), "kombinationen-8-22.csv");
    EXPECT_EQ(CsvDateiname({}), "kombinationen.csv");
}
