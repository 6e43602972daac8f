/*
 * Tests JahreshaeufigkeitSeite, the page that counts each of the 49 numbers per year, and the
 * counting function JahrZaehlen behind it. The first test compares a whole page, joined line by
 * line through Verbinden. The others pick single lines by index or from the end of the page.
 * JahrZaehlen returns one entry per number, indexed by number minus one, with a count (Anzahl) and
 * a mark (Markierung). On the page those marks become red maxima and blue minima, and the year's
 * record is printed below the table.
 */
#include <gtest/gtest.h>

#include "HtmlZiehungen.h"
#include "TestHelfer.h"
#include "export/Jahreshaeufigkeit.h"

using namespace htmltest;

namespace {

// Concatenates `mal` copies of the cell; a count of zero or less gives an empty string.
std::string Wiederholt(const std::string& zelle, int mal)
{
    std::string s;
    for (int i = 0; i < mal; ++i) s += zelle;
    return s;
}

// The header row for the numbers 1 to 49. Single digits are padded with &nbsp;, and cells open
// with <th> but close with </td>, exactly as the generator writes them.
const std::string Kopf =
    "<th>&nbsp;1</td><th>&nbsp;2</td><th>&nbsp;3</td><th>&nbsp;4</td><th>&nbsp;5</td><th>&nbsp;6</td>"
    "<th>&nbsp;7</td><th>&nbsp;8</td><th>&nbsp;9</td><th>10</td><th>11</td><th>12</td><th>13</td><th>14</td>"
    "<th>15</td><th>16</td><th>17</td><th>18</td><th>19</td><th>20</td><th>21</td><th>22</td><th>23</td>"
    "<th>24</td><th>25</td><th>26</td><th>27</td><th>28</td><th>29</td><th>30</td><th>31</td><th>32</td>"
    "<th>33</td><th>34</td><th>35</td><th>36</td><th>37</td><th>38</td><th>39</td><th>40</td><th>41</td>"
    "<th>42</td><th>43</td><th>44</td><th>45</td><th>46</td><th>47</td><th>48</td><th>49</td>";

}  // namespace

// The whole page of two Wednesday B years "mit ZZ": the first year's seven numbers
// are its maxima, the second year has no Zusatzzahl, a year with equal counts
// everywhere would be all blue.
TEST(Jahreshaeufigkeit, SeiteMitZusatzzahlZeileFuerZeile)
{
    // Wednesday B: the 1999 draw has Zusatzzahl 7, and both 2000 draws have Zusatzzahl 0.
    const DrawHistory h = Historie({{1999, 52, {1, 2, 3, 4, 5, 6}, 7, 0, "Mi, 29.12.1999"},
                                    {2000, 1, {10, 20, 30, 40, 41, 49}, 0, 0, "Mi, 05.01.2000"},
                                    {2000, 2, {10, 11, 12, 13, 14, 15}, 0, 0, "Mi, 12.01.2000"}});
    int jahre = 0;
    // The callback runs once per year on the page; with 1999 and 2000 it must run twice.
    const auto s = JahreshaeufigkeitSeite(h, Spielart::MittwochB, MitZZ, true, [&] { ++jahre; });
    // Red marks a year's maximum and blue its minimum. Unmarked cells are plain <td>.
    const std::string rot1 = "<td><font color=red>1</font></td>", blau0 = "<td><font color=blue>0</font></td>";
    const std::vector<std::string> erwartet = {
        "<!doctype html public \"-//W3C//DTD HTML 4.0 //EN\">",
        "<html>",
        "<head>",
        "<title>Die Häufigkeit der Gewinnzahlen pro Spieljahr</title>",
        "<meta name=\"author\" content=\"vandrel\">",
        "<meta name=\"generator\" content=\"Tessaril\">",
        "<STYLE type=\"text/css\">",
        "<!--",
        "TH {background-color:bisque;border-style:solid;border-color:beige;border-width:1px;text-align: center; "
        "FONT-SIZE:11px; FONT-FAMILY:  Arial, Helvetica;}",
        "TD {border-style:solid;border-color:beige;border-width:1px;text-align: center; FONT-SIZE:11px; "
        "FONT-FAMILY:  Arial, Helvetica;}",
        "Table {background-color: white;border-style:solid;border-width:1px;border-color:black;}",
        "-->",
        "</style>",
        "</head>",
        "<body bgcolor='#FFFFD0'><center>",
        "<h5><font face='VERDANA,ARIAL,HELVETICA'>Mittwochslotto (B)- Häufigkeit der Gewinnzahlen pro Spieljahr "
        "(mit Zusatzzahl)</font></h5>",
        "<table><tr><th>&nbsp;&nbsp;GZ</td>",
        Kopf + "<th>&nbsp;&nbsp;GZ</td></tr>",
        "<tr><td bgcolor=beige>1999</td>" + Wiederholt(rot1, 7) + Wiederholt(blau0, 42) +
            "<td bgcolor=beige>1999</td></tr>",
        "<tr><td bgcolor=beige>2000</td>" + Wiederholt(blau0, 9) + "<td><font color=red>2</font></td>" +
            Wiederholt("<td>1</td>", 5) + Wiederholt(blau0, 4) + "<td>1</td>" + Wiederholt(blau0, 9) + "<td>1</td>" +
            Wiederholt(blau0, 9) + Wiederholt("<td>1</td>", 2) + Wiederholt(blau0, 7) + "<td>1</td>" +
            "<td bgcolor=beige>2000</td></tr>",
        "<tr><th>&nbsp;&nbsp;GZ</td>" + Kopf + "<th>&nbsp;&nbsp;GZ</td></tr></table>",
        "<font face='VERDANA, ARIAL, HELVETICA' size='1'>Legende: GZ-> die Gewinnzahlen (1-49); Ziehungshäufigkeit "
        "pro Spieljahr: Maxima \"rot\"; Minima \"blau\" dargestellt.<br>",
        "<font face='VERDANA, ARIAL, HELVETICA' size='1'>In einem Jahr am häufigsten gezogene Zahl: 10; Jahr: 2000 "
        "->  2 mal gezogen (mit Zusatzzahl)<br>",
        "<font face='VERDANA, ARIAL, HELVETICA' size='1'>Mittwochslotto Ziehung (B) wurde nach der 48. Ziehung 2000 "
        "(29.11) eingestellt. Seitdem wird nur noch eine Mittwochsziehung ausgespielt",
        "</center></body>",
        "</html>"};
    // Comparing the joined strings shows the first differing line in the failure message.
    EXPECT_EQ(Verbinden(s), Verbinden(erwartet));
    EXPECT_EQ(jahre, 2);
}

// The heading and the file name follow the series; only Wednesday B has the note.
TEST(Jahreshaeufigkeit, SerieBestimmtUeberschriftDateinameUndHinweis)
{
    // One Saturday draw; each case only changes the series and the Zusatzzahl mode.
    const DrawHistory h = Historie({{2001, 1, {1, 2, 3, 4, 5, 6}, 7, 1, "Sa, 06.01.2001"}});
    struct Fall {
        Spielart spielart;
        ZusatzzahlModus zzArt;
        const char *ueberschrift, *datei;
    } faelle[] = {
        {Spielart::Samstag, OhneZZ, "Samstagslotto- Häufigkeit der Gewinnzahlen pro Spieljahr (ohne Zusatzzahl)",
         "pro_jahr_samstag_ohne_ZZ.htm"},
        {Spielart::SamstagBeimStart, NurZZ,
         "Samstagslotto- Häufigkeit der Gewinnzahlen pro Spieljahr (nur Zusatzzahl)", "pro_jahr_samstag_nur_ZZ.htm"},
        {Spielart::MittwochA, MitZZ, "Mittwochslotto - Häufigkeit der Gewinnzahlen pro Spieljahr (mit Zusatzzahl)",
         "pro_jahr_mittwoch_mit_ZZ.htm"},
        {Spielart::MittwochB, OhneZZ,
         "Mittwochslotto (B)- Häufigkeit der Gewinnzahlen pro Spieljahr (ohne Zusatzzahl)",
         "pro_jahr_mittwoch-b_ohne_ZZ.htm"},
    };
    for (const Fall& f : faelle) {
        const auto s = JahreshaeufigkeitSeite(h, f.spielart, f.zzArt, false);
        // Index 15 is the heading: doctype, html, head, title, two meta lines, the seven style
        // lines, </head> and body come before it. SamstagBeimStart gets the same heading as
        // Samstag.
        EXPECT_EQ(s[15], std::string("<h5><font face='VERDANA,ARIAL,HELVETICA'>") + f.ueberschrift + "</font></h5>");
        EXPECT_EQ(JahreshaeufigkeitDateiname(f.spielart, f.zzArt), f.datei);
        // A page with one year has 24 lines; the Wednesday B closing note adds the 25th.
        EXPECT_EQ(s.size(), f.spielart == Spielart::MittwochB ? 25u : 24u) << f.spielart;
    }
}

// A draw around the turn of the year belongs to the year of its date or to its game year.
TEST(Jahreshaeufigkeit, DatumOderSpieljahr)
{
    // The draw of week 53 of game year 1992 is dated 02.01.1993 and holds the number 7.
    const DrawHistory h = Historie({{1992, 52, {1, 2, 3, 4, 5, 6}, 0, 0, "Sa, 26.12.1992"},
                                    {1992, 53, {7, 8, 9, 10, 11, 12}, 0, 0, "Sa, 02.01.1993"},
                                    {1993, 1, {13, 14, 15, 16, 17, 18}, 0, 0, "Sa, 09.01.1993"}});
    struct Fall {
        bool nachDatum;
        int32_t jahr, zahl, anzahl;
    } faelle[] = {{true, 1993, 7, 1}, {true, 1992, 7, 0}, {false, 1992, 7, 1}, {false, 1993, 7, 0}};
    for (const Fall& f : faelle)
        EXPECT_EQ(JahrZaehlen(h, f.jahr, OhneZZ, f.nachDatum)[static_cast<size_t>(f.zahl - 1)].Anzahl, f.anzahl)
            << f.nachDatum << " " << f.jahr;
}

// Equal counts everywhere end as minima (no record); ties for the record keep the
// earliest year and the lowest number; a Zusatzzahl of 0 is never counted.
TEST(Jahreshaeufigkeit, MarkierungenUndRekord)
{
    // Two draws per year, all with Zusatzzahl 0. In 2000, 1 and 2 are drawn twice, 3 to 10 once
    // and 11 never; in 2001, 3 and 4 are drawn twice.
    const DrawHistory h = Historie({{2000, 1, {1, 2, 3, 4, 5, 6}, 0, 0, "Sa, 01.01.2000"},
                                    {2000, 2, {1, 2, 7, 8, 9, 10}, 0, 0, "Sa, 08.01.2000"},
                                    {2001, 1, {3, 4, 5, 6, 7, 8}, 0, 0, "Sa, 06.01.2001"},
                                    {2001, 2, {3, 4, 9, 10, 11, 12}, 0, 0, "Sa, 13.01.2001"}});
    const Zahlhaeufigkeit nur = JahrZaehlen(h, 2000, NurZZ, false);
    // With Zusatzzahl 0 everywhere every count in NurZZ mode is zero. Equal counts end as minima,
    // mark 1, and none as a maximum.
    for (const auto& e : nur) EXPECT_EQ(e.Markierung, 1);
    const Zahlhaeufigkeit z = JahrZaehlen(h, 2000, OhneZZ, false);
    // Mark 2 is a maximum (numbers 1 and 2), mark 0 none (number 3, drawn once), and mark 1 a
    // minimum (number 11, never drawn).
    EXPECT_EQ(z[0].Markierung, 2);
    EXPECT_EQ(z[1].Markierung, 2);
    EXPECT_EQ(z[2].Markierung, 0);
    EXPECT_EQ(z[10].Markierung, 1);
    const auto s = JahreshaeufigkeitSeite(h, Spielart::Samstag, OhneZZ, false);
    // The record line is third from the end on non-Wednesday-B pages. The 2000/2001 tie at two
    // draws goes to 2000, and the tie between 1 and 2 goes to 1.
    EXPECT_NE(s[s.size() - 3].find("Zahl: 1; Jahr: 2000 ->  2 mal gezogen (ohne Zusatzzahl)"), std::string::npos);
    const auto nurZZ = JahreshaeufigkeitSeite(h, Spielart::Samstag, NurZZ, false);
    // With no Zusatzzahl ever counted the record stays at number 0, year 0 and count 0.
    EXPECT_NE(nurZZ[nurZZ.size() - 3].find("Zahl: 0; Jahr: 0 ->  0 mal gezogen (nur Zusatzzahl)"), std::string::npos);
}

TEST(Jahreshaeufigkeit, OhneZiehungenKeineSeite)
{
    // An empty history yields no lines at all, not an empty table.
    EXPECT_TRUE(JahreshaeufigkeitSeite(DrawHistory{}, Spielart::Samstag, OhneZZ, true).empty());
}
