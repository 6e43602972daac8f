/*
 * Checks the neighbour HTML pages byte for byte against expected text built from shared pieces:
 * the single-series page from NachbarSeite, the combined page from ZusammenNachbarSeite, and the
 * heading and file name for each list kind. The expected text is written with plain newlines and
 * passed through CrLf before comparison, so the generators must emit CR LF line ends. The raw
 * strings below hold the head, styles and table header that both pages share. Only the scroll
 * size, the column widths, the generator meta line, the heading and the footer differ between the
 * two pages.
 */
#include <gtest/gtest.h>

#include <string>

#include "search/neighbours/NachbarnHtml.h"

namespace {
// The text with every "\n" written as CR LF.
std::string CrLf(const std::string& s)
{
    // A CR is inserted before each LF and nothing else changes, so "a\nb" becomes "a\r\nb"; a CR
    // already in the input is kept as well.
    std::string r;
    for (char c : s) {
        if (c == '\n') r += '\r';
        r += c;
    }
    return r;
}

// Kopf1 opens both pages; the combined page inserts its generator meta line right after it, before
// Kopf2.
const char* const Kopf1 = R"(<html>
<head>
<title>Zahlennachbarn</title>
<meta http-equiv="Content-Type" content="text/html; charset=iso-8859-1">
<meta name="author" content="vandrel">
)";

const char* const Kopf2 = R"(<style type="text/css">
<!--
@media screen  {body
{
background: #000005;
font-family:verdana,sans-serif;
font-size:11px;
color:#999999;
scrollbar-base-color:#000005;
scrollbar-3d-light-color:#333333;
scrollbar-arrow-color:#aabbcc;
scrollbar-darkshadow-color:#000005;
scrollbar-face-color:#000005;
scrollbar-highlight-color:#333333;
scrollbar-shadow-color:#333333;
scrollbar-track-color:#111;
cursor:default;
}}
@media print  {body{background: #fff;font-family:verdana,sans-serif;font-size:11px;color:#000;}}
div.text1{font-family:verdana,sans-serif;color:#999999;font-size:13px;}
div.text_klein{font-family:verdana,sans-serif;color:#999999;font-size:10px;}
)";

// Stile1 sits between the page-specific scroll rules and the page-specific cell widths.
const char* const Stile1 = R"(hr {height:1px;border-width:0;border-color:#333333; border-style:solid;background-color:#333333;color:#333333;width:630px;}
table{border-collapse:collapse;}
a{color:#999999;text-decoration:none;padding-left:3px;padding-right:3px;}
td.zahl_n{width:30px;border:1px solid #333333;text-align:center;font-size:12px;font-family:arial;color:#999999;}
td.zahl_nt{width:16px;border:1px solid red;text-align:center;font-size:12px;font-family:arial;color:black;background-color:beige;}
td.zahl_g{width:30px;border:1px solid #333333;text-align:center;font-size:12px;font-family:arial;color:black;background-color:#B0FDC4;}
@media screen  {td.zahl_gt{width:15px;border:1px solid red;text-align:center;font-size:11px;font-family:arial;color:black;background-color:#90FDC4;}}
@media print  {td.zahl_gt{width:15px;border:1px solid red;text-align:center;font-size:11px;font-family:arial;font-weight:bold;color:black;background-color:#90FDC4;}}
td.zahl_z{width:30px;border:1px solid #333333;text-align:center;font-size:12px;font-family:arial;color:#999999;}
td.zahl_zg{width:30px;border:1px solid #333333;text-align:center;font-size:12px;font-family:arial;color:black;background-color:#FFFF78;}
)";

// Schluss closes the style block and the head and opens the body; each page's heading div follows
// straight after it.
const char* const Schluss = R"(::-webkit-scrollbar {width: 15px;background: #111;}
::-webkit-scrollbar-thumb {border: 1px solid #666;border-radius: 0px;}
::-webkit-scrollbar-thumb:hover {background: #222;}
::-webkit-scrollbar-thumb:active {background: #333;}
-->
</style>
</head>
<body bgcolor="#000000">
)";

// Tabellenkopf follows the three page-specific header cells, closes the header table and opens the
// scroll area that the rows go into.
const char* const Tabellenkopf = R"(<th class=datum_h>Datum</th><th class=zahl>Z1</th><th class=zahl>Z2</th><th class=zahl>Z3</th><th class=zahl>Z4</th><th class=zahl>Z5</th><th class=zahl>Z6</th><th class=zahl>SZ</th>
</tr>
</table>
</td></tr>
<tr><td style="text-align:left;border:0px;">
<div class="scroll">
<!-- SCROLL-CONTENT START -->
<table align=left border="0">
)";
}  // namespace

// Builds one Wednesday page with five rows, the fourth of them empty, and compares the whole
// output. Each row lists group, year, week and date, then seven cells for the Z1 to Z6 and SZ
// columns.
TEST(NachbarnHtml, SeiteEinerSerieBytegenau)
{
    NachbarSeite d;
    // The trailing space in the title is kept, so the heading reads "MITTWOCHSLOTTO :".
    d.serientitel = "MITTWOCHSLOTTO ";
    d.anzahl = "3";
    // k supplies the "2-er" in the heading, while anzahl is inserted as the given text.
    d.k = 2;
    // MittwochA makes the heading give 1986 as the year of the first draw.
    d.spielart = Spielart::MittwochA;
    // The footer prints year and week as 2024/5, without padding the week, followed by
    // anzahlZiehungen.
    d.letztesJahr = 2024;
    d.letzteWoche = 5;
    d.anzahlZiehungen = 1234;
    // The second row repeats the first row's group, so its group cell becomes "-", and its week
    // "7" is padded to "07". Number cells written with spaces around them, such as " 05 ", come
    // out trimmed in class zahl_g; the others come out in zahl_n. The empty fourth row ends the
    // table, so the row for 13 14 never appears.
    d.zeilen = {
        {"05 06", "1990", "07", "Mi, 14.02.1990", " 05 ", " 06 ", "12", "30", "41", "49", "-"},
        {"05 06", "2001", "7", "Mi, 14.02.2001", "01", " 05 ", " 06 ", "17", "30", "33", "9"},
        {"11 12", "2001", "08", "Mi, 21.02.2001", " 11 ", " 12 ", "20", "21", "30", "44", "0"},
        {},
        {"13 14", "2001", "09", "Mi, 28.02.2001", " 13 ", " 14 ", "20", "24", "30", "44", "0"},
    };
    const std::string erwartet =
        CrLf(std::string(Kopf1) + Kopf2 +
             R"(@media screen  {div.scroll{height:506px; width:550px; overflow:auto;text-align:left;}}
@media print {div.scroll{width:415px; text-align:left;}}
)" + Stile1 +
             R"(td.jahr{width:40px;border:1px solid #333333;text-align:center;font-size:12px;font-family:arial;color:#999999;}
td.gruppe{width:100px;border:1px solid #333333;text-align:center;font-size:12px;font-family:arial;color:#999999;}
td.woche{width:40px;border:1px solid #333333;text-align:center;font-size:12px;font-family:arial;color:#999999;}
td.gewinn{width:70px;border:1px solid #333333;text-align:center;font-size:12px;font-family:arial;color:black;background-color:#999999;}
th.jahr_h{width:40px;border:1px solid #666666;text-align:center;font-size:12px;font-family:arial;color:#999999;background-color:#333333;}
th.gruppe_h{width:100px;border:1px solid #666666;text-align:center;font-size:12px;font-family:arial;color:#999999;background-color:#333333;}
th.datum_h{width:90px;border:1px solid #666666;text-align:center;font-size:12px;font-family:arial;color:#999999;background-color:#333333;}
td.datum_n{width:90px;border:1px solid #333333;text-align:center;font-size:12px;font-family:arial;color:#999999;}
th.zahl{width:30px;border:1px solid #666666;text-align:center;font-size:12px;font-family:arial;color:#999999;background-color:#333333;}
th.gewinn_h{width:70px;border:1px solid #666666;text-align:center;font-size:12px;font-family:arial;color:#999999;background-color:#333333;}
td.list{width:190px;border:1px solid #333333;text-align:center;font-size:11px;font-family:arial;letter-spacing:1px;color:#999999;}
)" + Schluss +
             R"(<div class=text1 align="center">MITTWOCHSLOTTO :    3 2-er Zahlennachbarn seit der 1.Ziehung  1986<br></div>
<hr align="center">
<table align="center">
<tr>
<td style="width:450px;border:0px;">
<table align="left" border="0">
<tr>
<th class=gruppe_h>Gruppe</th><th class=jahr_h>Jahr</th><th class=jahr_h>SW</th>)" +
             Tabellenkopf +
             R"(<tr><td class=gruppe>05 06</td><td class=jahr>1990</td><td class=woche>07</td><td class=datum_n>Mi, 14.02.1990</td><td class=zahl_g>05</td><td class=zahl_g>06</td><td class=zahl_n>12</td><td class=zahl_n>30</td><td class=zahl_n>41</td><td class=zahl_n>49</td><td class=zahl_n>-</td></tr>
<tr><td class=gruppe>-</td><td class=jahr>2001</td><td class=woche>07</td><td class=datum_n>Mi, 14.02.2001</td><td class=zahl_n>01</td><td class=zahl_g>05</td><td class=zahl_g>06</td><td class=zahl_n>17</td><td class=zahl_n>30</td><td class=zahl_n>33</td><td class=zahl_n>9</td></tr>
<tr><td class=gruppe>11 12</td><td class=jahr>2001</td><td class=woche>08</td><td class=datum_n>Mi, 21.02.2001</td><td class=zahl_g>11</td><td class=zahl_g>12</td><td class=zahl_n>20</td><td class=zahl_n>21</td><td class=zahl_n>30</td><td class=zahl_n>44</td><td class=zahl_n>0</td></tr>
</table></div><!-- SCROLL-CONTENT END -->
</td></tr></table>
<br><center>Erfassungsstand der Ziehungsdatei: 2024/5 [Spieljahr/Spielwoche], Anzahl der Ziehungen: 1234
</center></body>
</html>
)");
    EXPECT_EQ(NachbarnHtml(d), erwartet);

    // Saturday starts in 1955; a list without rows keeps the frame.
    d.serientitel = "SAMSTAGSLOTTO";
    // SamstagBeimStart gives 1955 as the first-draw year; without a trailing space the title meets
    // the colon directly.
    d.spielart = Spielart::SamstagBeimStart;
    // Thirteen empty rows: the first one ends the list at once, leaving only the table's opening
    // and closing tags.
    d.zeilen.assign(13, Nachbarzellen{});
    const std::string leer = NachbarnHtml(d);
    EXPECT_NE(leer.find("SAMSTAGSLOTTO:    3 2-er Zahlennachbarn seit der 1.Ziehung  1955<br></div>\r\n"),
              std::string::npos);
    EXPECT_NE(leer.find("<table align=left border=\"0\">\r\n</table></div><!-- SCROLL-CONTENT END -->\r\n"),
              std::string::npos);
    // The single-series file name carries the number passed in, here 4.
    EXPECT_EQ(NachbarnDateiname(4), "nachbarn-4er.htm");
}

// The combined page adds the generator meta line, a wider scroll area and wider columns, the
// series names in its heading, and a footer copied verbatim from fuss.
TEST(NachbarnHtml, SeiteMehrererSerienBytegenau)
{
    ZusammenNachbarSeite d;
    // The heading turns "Samstag" into "Samstagslotto" and keeps "Mittwoch (B)" unchanged.
    d.serien = {{Spielart::Samstag, "Samstag"}, {Spielart::MittwochB, "Mittwoch (B)"}};
    d.anzahl = "2";
    // List kind 9 makes the heading end in "2 mal 1 Zwill.+1 Drill." after the series names.
    d.listenart = 9;
    d.fuss = "Anzahl der ausgewerteten Ziehungen: 4352";
    // Here a trailing space marks a hit: "05 " and "13  " become trimmed zahl_g cells, while "40"
    // stays zahl_n. The second row's repeated group shows as "-", and the empty third row ends the
    // table.
    d.zeilen = {
        {"1 Zwill. + 1 Drill.", "1998/07", "Sa", "Sa, 14.02.1998", "05 ", "06 ", "12 ", "13  ", "14 ", "40", "3"},
        {"1 Zwill. + 1 Drill.", "1999/11", "MiB", "Mi, 17.03.1999", "01 ", "02  ", "03 ", "20", "33 ", "34 ", "-"},
        {},
    };
    // Compared with the single-series page, the jahr and woche cells here are 60px wide and the
    // datum cells 100px.
    const std::string erwartet =
        CrLf(std::string(Kopf1) + R"(<meta name="generator" content="Tessaril">
)" + Kopf2 +
             R"(@media screen  {div.scroll{height:505px; width:600px; overflow:auto;text-align:left;}}
@media print {div.scroll{width:545px; text-align:left;}}
)" + Stile1 +
             R"(td.jahr{width:60px;border:1px solid #333333;text-align:center;font-size:12px;font-family:arial;color:#999999;}
td.gruppe{width:100px;border:1px solid #333333;text-align:center;font-size:12px;font-family:arial;color:#999999;}
td.woche{width:60px;border:1px solid #333333;text-align:center;font-size:12px;font-family:arial;color:#999999;}
td.gewinn{width:70px;border:1px solid #333333;text-align:center;font-size:12px;font-family:arial;color:black;background-color:#999999;}
th.jahr_h{width:60px;border:1px solid #666666;text-align:center;font-size:12px;font-family:arial;color:#999999;background-color:#333333;}
th.gruppe_h{width:100px;border:1px solid #666666;text-align:center;font-size:12px;font-family:arial;color:#999999;background-color:#333333;}
{width:60px;border:1px solid #666666;text-align:center;font-size:12px;font-family:arial;color:#999999;background-color:#333333;}
th.datum_h{width:100px;border:1px solid #666666;text-align:center;font-size:12px;font-family:arial;color:#999999;background-color:#333333;}
td.datum_n{width:100px;border:1px solid #333333;text-align:center;font-size:12px;font-family:arial;color:#999999;}
th.zahl{width:30px;border:1px solid #666666;text-align:center;font-size:12px;font-family:arial;color:#999999;background-color:#333333;}
th.gewinn_h{width:70px;border:1px solid #666666;text-align:center;font-size:12px;font-family:arial;color:#999999;background-color:#333333;}
td.list{width:190px;border:1px solid #333333;text-align:center;font-size:11px;font-family:arial;letter-spacing:1px;color:#999999;}
)" + Schluss +
             R"(<div class=text1 align="center"> - Samstagslotto - Mittwoch (B) - 2 mal 1 Zwill.+1 Drill.<br></div>
<hr align="center">
<table align="center">
<tr>
<td style="width:500px;border:0px;">
<table align="left" border="0">
<tr>
<th class=gruppe_h>Gruppe</th><th class=jahr_h>Jahr/SW</th><th class=jahr_h>SArt</th>)" +
             Tabellenkopf +
             R"(<tr><td class=gruppe>1 Zwill. + 1 Drill.</td><td class=jahr>1998/07</td><td class=woche>Sa</td><td class=datum_n>Sa, 14.02.1998</td><td class=zahl_g>05</td><td class=zahl_g>06</td><td class=zahl_g>12</td><td class=zahl_g>13</td><td class=zahl_g>14</td><td class=zahl_n>40</td><td class=zahl_n>3</td></tr>
<tr><td class=gruppe>-</td><td class=jahr>1999/11</td><td class=woche>MiB</td><td class=datum_n>Mi, 17.03.1999</td><td class=zahl_g>01</td><td class=zahl_g>02</td><td class=zahl_g>03</td><td class=zahl_n>20</td><td class=zahl_g>33</td><td class=zahl_g>34</td><td class=zahl_n>-</td></tr>
</table></div><!-- SCROLL-CONTENT END -->
</td></tr></table>
<br><center>Anzahl der ausgewerteten Ziehungen: 4352
</center></body>
</html>
)");
    EXPECT_EQ(ZusammenNachbarnHtml(d), erwartet);
}

// Checks the heading line and the file name for seven list kinds. Kinds 2, 3 and 6 read "k-er
// Zahlennachbarn" with two trailing spaces; kinds 7 and up read "mal" followed by the group
// pattern.
TEST(NachbarnHtml, UeberschriftUndDateinameJeListenart)
{
    // One case per list kind: its series, count, expected heading and expected file name. The case
    // for kind 6 has no series, so its heading goes straight from " - " to the count.
    struct Fall {
        int listenart;
        std::vector<std::pair<Spielart, std::string>> serien;
        const char* anzahl;
        const char* titel;
        const char* datei;
    } faelle[] = {
        {2,
         {{Spielart::Samstag, "Samstag"}, {Spielart::MittwochA, "Mittwoch"}, {Spielart::MittwochB, "Mittwoch (B)"}},
         "17",
         " - Samstagslotto - Mittwochslotto - Mittwoch (B) - 17 2-er Zahlennachbarn  ",
         "nachbarn-2er.htm"},
        {3,
         {{Spielart::Samstag, "Samstag"}},
         "120",
         " - Samstagslotto - 120 3-er Zahlennachbarn  ",
         "nachbarn-3er.htm"},
        {6, {}, "0", " - 0 6-er Zahlennachbarn  ", "nachbarn-6er.htm"},
        {7, {{Spielart::MittwochA, "Mittwoch"}}, "5", " - Mittwochslotto - 5 mal 2 Zwillinge", "2-Zwillinge.htm"},
        {8, {{Spielart::Samstag, "Samstag"}}, "1", " - Samstagslotto - 1 mal 3 Zwillinge", "3-Zwillinge.htm"},
        {10, {{Spielart::Samstag, "Samstag"}}, "4", " - Samstagslotto - 4 mal 2 Drillinge", "2-Drillinge.htm"},
        {11,
         {{Spielart::Samstag, "Samstag"}},
         "7",
         " - Samstagslotto - 7 mal 1 Zwill.+1 Vierl.",
         "1-Zwilling+1-Vierling.htm"},
    };
    // Only the heading line is searched for, framed by CR LF and the div, so the styles around it
    // need not be restated.
    for (const auto& f : faelle) {
        ZusammenNachbarSeite d;
        d.serien = f.serien;
        d.anzahl = f.anzahl;
        d.listenart = f.listenart;
        const std::string s = ZusammenNachbarnHtml(d);
        // Streaming the list kind into the failure message names the case that failed.
        EXPECT_NE(s.find(std::string("\r\n<div class=text1 align=\"center\">") + f.titel + "<br></div>\r\n"),
                  std::string::npos)
            << f.listenart;
        EXPECT_EQ(ZusammenNachbarnDateiname(f.listenart), f.datei);
    }
    // The heading for kind 9 is already checked byte for byte above, so only its file name is
    // checked here; unlike kind 11, its name has no plus sign between the two parts.
    EXPECT_EQ(ZusammenNachbarnDateiname(9), "1-Zwilling1-Drilling.htm");
}
