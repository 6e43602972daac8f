/*
 * Tests TippformatSeite, which writes one year's draws of a series as 7x7 ticket fields. It takes
 * the history, the series as an int, the year and the cell font size in px, and returns the page
 * as lines; TippformatDateiname gives the file name for series and year. One test compares a whole
 * Saturday page, one checks the notes per series and year plus the font size, and one checks from
 * which draw on the Superzahl is shown.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "HtmlZiehungen.h"
#include "Vergleiche.h"
#include "export/Tippformatseiten.h"

using namespace htmltest;

namespace {

// The head of a Saturday page with cells of 16 px, as it stands in the file.
const char* const SamstagKopf = R"(<!DOCTYPE html>
<html lang="de">
<head>
<meta charset="UTF-8">
<meta name="GENERATOR" content="Tessaril">
<title>Die Historischen-Gewinnzahlen  im Samstagslotto</title>
<STYLE type="text/css">
body
{
background-color: #FFFFD0;
scrollbar-base-color:#000005;
scrollbar-3d-light-color:#333333;
scrollbar-arrow-color:#aabbcc;
scrollbar-darkshadow-color:#000005;
scrollbar-face-color:#000005;
scrollbar-highlight-color:#333333;
scrollbar-shadow-color:#333333;
scrollbar-track-color:#111;
font: 12px arial, helvetica;
}
 /* ... Scrollbars fuer Chrome... */
::-webkit-scrollbar {width: 15px;background: #111;}
::-webkit-scrollbar-thumb {border: 1px solid #444;border-radius: 0px;}
::-webkit-scrollbar-thumb:hover {background: #222;}
::-webkit-scrollbar-thumb:active {background:#333;}
table{background-color: white;margin:2px; border:solid red 2px;}
td {padding: 2px 3px 2px 3px; border:1px solid red;text-align: center; font: 16px  Arial, Helvetica;}
div span:nth-child(1){font:bold 14px arial;}     /* SJ/SW */
div span:nth-child(2){font: 11px  Arial, vedana; text-align: right; color:#333;} /* Datum*/
div span:nth-child(4){font:12px arial;}       /* ZiehungsNr. SZ */
form{margin:0px;}
a{font: 11px arial, helvetica;padding:1px;}

/* ... FLEX BOX ... */
#main {
  width: 100%;
  border: 0; //1px solid #c3c3c3;
  display: -webkit-flex; /* Safari */
  -webkit-flex-wrap: wrap; /* Safari 6.1+ */
  display: flex;
  flex-wrap: wrap;
  justify-content: center;
}
#main div {
    margin: 4px;
    padding:2px;
    border: 1px  solid red;
    text-align: center;
}

#titel {color:red;font: 17px verdana,arial;}
</style>
<body>
)";

// A 7x7 field with the numbers of `cyan` on cyan and `gelb` on yellow.
std::string Feld(std::vector<int> cyan, int gelb)
{
    // Row r holds the numbers 7r+1 to 7r+7. A number in `cyan` wins over `gelb`, and a `gelb` of 0
    // marks nothing.
    std::string s = "<table>\n";
    for (int r = 0; r < 7; ++r) {
        s += "<tr>\n";
        for (int n = 7 * r + 1; n <= 7 * r + 7; ++n) {
            if (std::find(cyan.begin(), cyan.end(), n) != cyan.end())
                s += "<td style=\"background-color:cyan\">";
            else if (n == gelb)
                s += "<td style=\"background-color:yellow\">";
            else
                s += "<td>";
            s += std::to_string(n) + "</td>\n";
        }
        s += "</tr>\n";
    }
    return s + "</table>\n";
}

// Four draws over 1955 to 1957; only the second and third fall in 1956, and only the third has a
// Zusatzzahl (17).
const DrawHistory Fixture = Historie({{1955, 41, {3, 12, 13, 16, 23, 41}, 0, 0, "So, 09.10.1955"},
                                      {1956, 5, {1, 7, 8, 22, 43, 49}, 0, 0, "So, 29.01.1956"},
                                      {1956, 25, {2, 9, 30, 31, 44, 45}, 17, 0, "So, 17.06.1956"},
                                      {1957, 1, {4, 5, 6, 7, 8, 9}, 10, 0, "So, 06.01.1957"}});

}  // namespace

TEST(Tippformatseiten, SamstagsseiteZeileFuerZeile)
{
    // The year links list every year in the history, not only the one shown, and appear above and
    // below the fields.
    const std::string links = "<a href=\"1955sa.html\">[1955]</a>\n<a href=\"1956sa.html\">[1956]</a>\n"
                              "<a href=\"1957sa.html\">[1957]</a>\n";
    const std::string erwartet =
        std::string(SamstagKopf) +
        "<center><div id='titel'>Die \"Historischen-Gewinnzahlen\" im Samstagslotto<span></center>\n"
        "<center><div>Spieljahre:\n" +
        links + "</font></div>\n</center>\n<div id='main'>\n" +
        "<div><center><span>1956/05 </span><span> So, 29.01.1956</span>\n" + Feld({1, 7, 8, 22, 43, 49}, 0) +
        "<span>Ziehungsnr.:2  Superzahl: -</span>\n</center></div>\n" +
        "<div><center><span>1956/25 </span><span> So, 17.06.1956</span>\n" + Feld({2, 9, 30, 31, 44, 45}, 17) +
        "<span>Ziehungsnr.:3  Superzahl: -</span>\n</center></div>\n" +
        "</div>\n<center><div>Spieljahre:\n" + links +
        "</div>\n</center>\n<br><span style=\"font: 11px verdana,arilal\">\n"
        "Die Superzahl (SZ) wurde im Samstagslotto erst ab dem 07.12.1991 ermittelt. Die gelb dargestellte Zahl ist "
        "die früher ausgespielte Zusatzzahl. Die Zahl in Klammern ist die Ziehungsnummer.\n"
        "<br>Hinweis: Im Samstagslotto wurde die Zusatzzahl (gelb) erst ab der 37. Ausspielung 1956 ermittelt "
        "(also ab der 25.Spielwoche, 17.06.1956). <br>\n"
        "</span></body>\n</html>\n";
    // Font size 16 matches the 16px of the td line in SamstagKopf.
    EXPECT_EQ(Verbinden(TippformatSeite(Fixture, 1, 1956, 16)), erwartet);
    EXPECT_EQ(TippformatDateiname(1, 1956), "1956sa.html");
}

// The notes by series and year; the font size changes the one style line.
TEST(Tippformatseiten, HinweiseNachSerieUndJahr)
{
    const std::string sz = "Die Superzahl (SZ) wurde im", zz = "<br>Hinweis: Im Samstagslotto",
                      b = "<br>Hinweis: Das Mittwochslotto Ziehung(B)";
    struct Fall {
        int spielart;
        int32_t jahr;
        bool superzahl, zusatzzahl, mittwochB;
    } faelle[] = {{1, 1955, true, true, false}, {0, 1956, true, true, false}, {1, 1957, true, false, false},
                  {2, 1956, false, false, false}, {3, 1956, true, false, true}};
    for (const Fall& f : faelle) {
        const std::string s = Verbinden(TippformatSeite(Fixture, f.spielart, f.jahr, 16));
        EXPECT_EQ(s.find(sz) != std::string::npos, f.superzahl) << f.spielart << " " << f.jahr;
        EXPECT_EQ(s.find(zz) != std::string::npos, f.zusatzzahl) << f.spielart << " " << f.jahr;
        EXPECT_EQ(s.find(b) != std::string::npos, f.mittwochB) << f.spielart << " " << f.jahr;
    }
    // Index 5 is the title line, which names the series.
    EXPECT_EQ(TippformatSeite(Fixture, 3, 1956, 16)[5],
              "<title>Die Historischen-Gewinnzahlen  im Mittwochslotto (alte Ziehung B)</title>");
    EXPECT_EQ(TippformatDateiname(2, 2001), "2001ma.html");
    const auto a = TippformatSeite(Fixture, 1, 1957, 16), c = TippformatSeite(Fixture, 1, 1957, 8);
    ASSERT_EQ(a.size(), c.size());
    // Only line 26 (the font size) differs.
    EXPECT_TRUE(GleicheWerte(a.size(), [&](size_t i) { return a[i] == c[i]; }, [](size_t i) { return i != 26; }));
}

// The Superzahl shows from the series' first Superzahl draw on.
TEST(Tippformatseiten, SuperzahlAbDerErstenSuperzahlZiehung)
{
    std::vector<Zug> zuege;
    // 498 draws, year 1990 + i / 100, so 1994 holds draws 400 to 498, each with Superzahl 9.
    for (int i = 1; i <= 498; ++i) zuege.push_back({1990 + i / 100, i % 50 + 1, {1, 2, 3, 4, 5, 6}, 7, 9, "x"});
    const DrawHistory h = Historie(zuege);
    const std::string s = Verbinden(TippformatSeite(h, 2, 1994, 16));
    EXPECT_NE(s.find("Ziehungsnr.:496  Superzahl: -</span>"), std::string::npos);
    // For series 2 the Superzahl appears from draw 497 on; draw 496 still shows "-".
    EXPECT_NE(s.find("Ziehungsnr.:497  Superzahl: 9</span>"), std::string::npos);
    const std::string sa = Verbinden(TippformatSeite(h, 1, 1994, 16));
    // For series 1 draw 497 still shows "-", so its first Superzahl draw lies later.
    EXPECT_NE(sa.find("Ziehungsnr.:497  Superzahl: -</span>"), std::string::npos);
}
