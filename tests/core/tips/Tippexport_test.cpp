/*
 * Checks the export writers against exact expected text: CsvDateiname builds a file name from the
 * chosen numbers, ErgebnislisteCsv turns table rows into comma lines, and GewinnlisteHtml renders
 * a GewinnlisteDaten record as a page. The page is split into lines by the local Zeilen helper and
 * probed at fixed line indices. Adding or removing any line in the page therefore shifts every
 * later index and the total count asserted first. The Wednesday loop at the end reuses the same
 * record and changes only Serientitel.
 */
#include <gtest/gtest.h>

#include "core/tips/Tippexport.h"

namespace {
// Splits on CRLF. The text after the last separator is always pushed, so a string ending in CRLF
// yields a trailing empty element and an empty string yields one empty element. The page is
// expected to end without CRLF, so the last element is the closing html tag.
std::vector<std::string> Zeilen(const std::string& s)
{
    std::vector<std::string> r;
    size_t a = 0;
    for (;;) {
        size_t e = s.find("\r\n", a);
        if (e == std::string::npos) {
            r.push_back(s.substr(a));
            return r;
        }
        r.push_back(s.substr(a, e - a));
        a = e + 2;
    }
}
}  // namespace

TEST(ErgebnislisteCsv, LinesStopAtTheFirstEmptyCellAndLoseTheMarks)
{
    // The numbers are joined with hyphens after the fixed prefix. With no numbers the hyphen goes
    // too, leaving just the prefix and extension.
    EXPECT_EQ(CsvDateiname({3, 7, 12, 25, 33, 41}), "kombinationen-3-7-12-25-33-41.csv");
    EXPECT_EQ(CsvDateiname({5, 9, 40}), "kombinationen-5-9-40.csv");
    EXPECT_EQ(CsvDateiname({}), "kombinationen.csv");
    // Row 1 shows that cells lose their blanks ("07 " to "07", " 5 " to "5"). Row 2 ends at its
    // empty fifth cell, so the numbers after it are not written. The all-empty row becomes a bare
    // CRLF.
    const std::vector<std::vector<std::string>> z = {
        {"2026", "50", "Sa, 12.12.2026", "07 ", "11", "20 ", "30", "40", "49", " 5 "},
        {"1990", "02", "Sa, 13.01.1990", "01", "", "03", "04", "05", "06", "-"},
        {"", "", "", "", "", "", "", "", "", ""},
        {"1991", "01", "Sa, 05.01.1991", "01", "02", "03", "04", "05", "06", "-"},
    };
    // Every written cell is followed by a comma and every line by CRLF, the last line included.
    // The date cell keeps its inner comma without quotes.
    EXPECT_EQ(ErgebnislisteCsv(z),
              "2026,50,Sa, 12.12.2026,07,11,20,30,40,49,5,\r\n"
              "1990,02,Sa, 13.01.1990,01,\r\n"
              "\r\n"
              "1991,01,Sa, 05.01.1991,01,02,03,04,05,06,-,\r\n");
    // No rows give an empty string, not a lone CRLF.
    EXPECT_EQ(ErgebnislisteCsv({}), "");
}

TEST(GewinnlisteHtml, PageLinesForTheSeriesTheRowsAndTheCounters)
{
    // Markiert is indexed by the number itself and Zaehler by class 1..9, as the Tippfeld lines
    // and the counter rows below show.
    GewinnlisteDaten d;
    d.Serientitel = "SAMSTAGSLOTTO";
    const char* tipp[6] = {"1", "2", "3", "4", "5", "6"};
    for (int j = 0; j < 6; ++j) d.Tippzahlen[j] = tipp[j];
    d.Superzahl = "5";
    // The blank in a number cell is what marks it. "01 " becomes a trimmed zahl_g cell, the
    // blank-framed " 5 " in the tenth cell a zahl_zg cell, while "10" and "-" stay plain; the
    // all-empty row still yields eleven empty cells.
    d.Zeilen = {{"1991", "50", "Sa, 14.12.1991", "01 ", "02 ", "03 ", "04 ", "05 ", "06 ", " 5 ", "Sechser+SZ"},
                {"1970", "07", "Sa, 14.02.1970", "01 ", "10", "20", "30", "40", "49", "-", "Sechser"},
                {"", "", "", "", "", "", "", "", "", "", ""}};
    for (int n = 1; n <= 6; ++n) d.Markiert[n] = true;
    d.Zaehler[1] = 1;
    d.Zaehler[2] = 2;
    d.Zaehler[9] = 40;
    // LetztesJahr, LetzteWoche and AnzahlZiehungen feed the status line checked at L[153], where
    // the week stays unpadded (5, not 05).
    d.LetztesJahr = 2026;
    d.LetzteWoche = 5;
    d.AnzahlZiehungen = 3693;
    const std::string html = GewinnlisteHtml(d);
    ASSERT_NE(html.substr(html.size() - 7), "\r\n");
    const auto L = Zeilen(html);
    // The sections add up to 156 lines. The head takes 107 (0..106), the heading and table
    // scaffolding 15 (107..121), the result rows 3 (122..124) and the closing text 5 (125..129).
    // The Tippfeld takes 7 (130..136), the Superzahl and counter table header 4 (137..140), the
    // class rows 9 (141..149) and the total and closing tags 6 (150..155).
    ASSERT_EQ(L.size(), 107u + 15 + 3 + 5 + 7 + 4 + 9 + 6);
    EXPECT_EQ(L[0], "<!DOCTYPE html>");
    EXPECT_EQ(L[2], "<title>Gewinnliste für die ausgewählte Tippkombination</title>");
    EXPECT_EQ(L[5], "<meta name=\"generator\" content=\"Tessaril\">");
    EXPECT_EQ(L[24], "");
    const char* stuecke[] = {
        "/* Buttons */", "::-webkit-scrollbar-button:single-button {", "  background-color: #111;",
        "  display: block;", "  border-style: solid;", "  height: 13px;", "  width: 14px;", "}", "/* Up */",
        "::-webkit-scrollbar-button:single-button:vertical:decrement {", "  border-width: 0 7px 7px 7px;",
        "  border-color: transparent transparent #333 transparent;", "}",
        "::-webkit-scrollbar-button:single-button:vertical:decrement:hover {",
        "  border-color: transparent transparent #444 transparent;", "}", "/* Down */",
        "::-webkit-scrollbar-button:single-button:vertical:increment {", "  border-width: 7px 7px 0 7px;",
        "  border-color: #333 transparent transparent transparent;", "}",
        "@media print  {body{background: #fff;font:11px verdana,sans-serif;color:#000;}}"};
    std::string l31;
    for (const char* s : stuecke) l31 += s;
    // This page writes the whole scrollbar-button block and the print rule as one line. That keeps
    // its head at 107 lines, with </head> at 105 and <body> at 106, two fewer than the Kopf of the
    // time-travel page.
    EXPECT_EQ(L[30], l31);
    EXPECT_EQ(L[39], "#title  th:nth-child(1){width:50px;}");
    EXPECT_EQ(L[52], "@media screen{#tabelle1 td.zahl_g{width:40px;color:black;background-color:#B0FDC4;}}");
    EXPECT_EQ(L[105], "</head>");
    EXPECT_EQ(L[106], "<body>");
    // Serientitel appears with only its first letter capital, and the first-draw year follows
    // after two blanks.
    EXPECT_EQ(L[107],
              "<div class=text1 align=\"center\">Samstagslotto - Gewinne der ausgewählten Zahlenkombination (1 2 3 4 "
              "5 6 Superzahl:5) seit der 1.Ziehung  1955 -<br></div>");
    EXPECT_EQ(L[121], "<table id=\"tabelle1\" align=\"left\" border=\"0\">");
    EXPECT_EQ(L[122],
              "<tr><td>1991</td><td>50</td><td>Sa, 14.12.1991</td><td class=zahl_g>01</td><td class=zahl_g>02</td>"
              "<td class=zahl_g>03</td><td class=zahl_g>04</td><td class=zahl_g>05</td><td class=zahl_g>06</td>"
              "<td class=zahl_zg>5</td><td>Sechser+SZ</td></tr>");
    EXPECT_EQ(L[123],
              "<tr><td>1970</td><td>07</td><td>Sa, 14.02.1970</td><td class=zahl_g>01</td><td>10</td><td>20</td>"
              "<td>30</td><td>40</td><td>49</td><td>-</td><td>Sechser</td></tr>");
    EXPECT_EQ(L[124], "<tr><td></td><td></td><td></td><td></td><td></td><td></td><td></td><td></td><td></td>"
                      "<td></td><td></td></tr>");
    EXPECT_EQ(L[125], "</table><!-- SCROLL-CONTENT END -->");
    EXPECT_EQ(L[126],
              "</div></td></tr></table> <hr align='center'><center><span style=width:80%;text-align:center;>Hätte "
              "man die ausgewählten 6 Zahlen im Samstagslotto ab der 1.&nbsp;Ziehung (9. Oktober 1955) ständig "
              "gespielt,<br>");
    // The Tippfeld has seven rows of seven numbers. Numbers set in Markiert get class zahl_gt, the
    // rest an empty attribute slot "<td >".
    EXPECT_EQ(L[130], "<tr><td class='zahl_gt'>1</td><td class='zahl_gt'>2</td><td class='zahl_gt'>3</td><td "
                      "class='zahl_gt'>4</td><td class='zahl_gt'>5</td><td class='zahl_gt'>6</td><td >7</td></tr>");
    EXPECT_EQ(L[131], "<tr><td >8</td><td >9</td><td >10</td><td >11</td><td >12</td><td >13</td><td >14</td></tr>");
    EXPECT_EQ(L[138], "<span style='font-size:13px;'>Superzahl: 5</span></td><td style='vertical-align: "
                      "text-top;border:0;'>");
    EXPECT_EQ(L[141], "<tr><td>1</td><td>Sechser mit Superzahl:</td><td>1</td></tr>");
    EXPECT_EQ(L[149], "<tr><td>9</td><td>Zweier mit Superzahl :</td><td>40</td></tr>");
    // The total is the sum of Zaehler[1..9]: 1 + 2 + 40 = 43.
    EXPECT_EQ(L[150], "<tr><td>&nbsp;</td><td>Gewinnf&auml;lle gesamt:</td><td>43</td></tr>");
    EXPECT_EQ(L[153], "<br><center>Erfassungsstand der Ziehungsdatei: 2026/5 [Spieljahr/Spielwoche], Anzahl der "
                      "Ziehungen: 3693");
    EXPECT_EQ(L[155], "</html>");

    // Wednesday: the series name keeps its trailing blank, the start is 1986.
    for (auto [titel, name] : {std::pair{"MITTWOCHSLOTTO ", "Mittwochslotto "},
                               std::pair{"MITTWOCHSLOTTO (B)", "Mittwochslotto (b)"}}) {
        d.Serientitel = titel;
        const auto W = Zeilen(GewinnlisteHtml(d));
        // With the trailing blank kept, the heading holds two blanks before the dash.
        EXPECT_NE(W[107].find(std::string(">") + name + " - Gewinne"), std::string::npos);
        EXPECT_NE(W[107].find("1.Ziehung  1986 -"), std::string::npos);
        EXPECT_NE(W[126].find(std::string("im ") + name + " ab der 1.&nbsp;Ziehung (4. Juni 1986)"),
                  std::string::npos);
    }
}
