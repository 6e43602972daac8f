/*
 * Builds the compact statistics page as a list of text lines from a filled Kompaktwerte.
 * Kompaktseite writes the head and style block through Kopf, then the sections in a fixed order,
 * each through small helpers that append to the same line vector. Zahlentabelle draws the two 7x7
 * number grids, with Stil turning their marks into cell colours. Nachbarabschnitt splits each run
 * line into group and draw, and Haeufigste frames a result list and its summary in preformatted
 * cells. Nothing is counted here: every value arrives as text and only gets markup around it.
 */
#include "export/Kompaktseite.h"

#include "core/draws/Serientexte.h"

namespace {

// Opening of a green header cell; each caller appends its title text followed by the closing th
// tag as the next line.
const char* const ThZeile =
    "        <th style=\"text-align: center; width:100%; background-color:#008000;color:#ffff00;font:bold 12px, "
    "verdana,arial\">";
// Opening of a white preformatted cell; the lines that follow are shown as they are until a caller
// closes pre, td and tr.
const char* const PreZeile =
    "    <tr><td style=\"text-align: center; width:100%; background-color:#fff;color:#000;font:12px, "
    "verdana,arial\"><pre>";
// Legend row for the minmax table that Zahlentabelle opens as its last line; this string also
// closes that table.
const char* const Legende = "<tr><td>&nbsp;</td><td>Maxima</td><td>&nbsp;</td><td>Minima</td></tr></table><br>";

using Zeilen = std::vector<std::string>;

// Appends the given lines in order; used for fixed runs of markup mixed with computed lines.
void Anhaengen(Zeilen& s, std::initializer_list<std::string> z) { s.insert(s.end(), z); }
// Appends a whole computed line list, for example the result lines of a search, after what is
// already there.
void Anhaengen(Zeilen& s, const Zeilen& z) { s.insert(s.end(), z.begin(), z.end()); }

// Maps a cell mark to an inline style with a leading space, so it can be spliced straight after
// "<td". Keine yields an empty string, which leaves a bare cell.
std::string Stil(Zellmarke m)
{
    if (m == Zellmarke::Maximum) return " style='background-color:red'";
    if (m == Zellmarke::Minimum) return " style='background-color:cyan'";
    return "";
}

// Writes everything up to the page headline: meta tags, one style block with screen, scrollbar and
// print rules, then the opening of the body.
void Kopf(Zeilen& s, Spielart spielart)
{
    Anhaengen(s, {"<html>", "<head>",
                  "<meta name=\"viewport\" content=\"initial-scale=1,maximum-scale=2,user-scalable=yes\"/>",
                  "<meta name=\"mobile-web-app-capable\" content=\"yes\">", "<meta http-equiv=\"Content-Type\"",
                  "content=\"text/html; charset=iso-8859-1\">", "<meta name=\"GENERATOR\" content=\"Tessaril\">",
                  "<meta name=\"format-detection\" content=\"telephone=no\">",
                  "<HTTP-EQUIV=\"PRAGMA\" CONTENT=\"NO-CACHE\">", "<title>Quantoria</title>",
                  "<style type=\"text/css\">", "<!--"});
    // The screen block.
    Anhaengen(s, {"@media screen  {body", "{", "background: #000005;", "font-family:verdana,sans-serif;",
                  "font-size:11px;", "color:#999999;", "scrollbar-base-color:#000005;",
                  "scrollbar-3d-light-color:#333333;", "scrollbar-arrow-color:#aabbcc;",
                  "scrollbar-darkshadow-color:#000005;", "scrollbar-face-color:#000005;",
                  "scrollbar-highlight-color:#333333;", "scrollbar-shadow-color:#333333;",
                  "scrollbar-track-color:#111;", "cursor:default;}",
                  "div.scroll{border:0px; height:360px; width:50%;overflow-x:hidden; overflow-y:auto;}", "}"});
    // The scrollbars, their arrows drawn as border triangles.
    Anhaengen(s, {" /* ... Scrollbars fuer Chrome... */", "::-webkit-scrollbar {width: 14px;background: #111;}",
                  "::-webkit-scrollbar-thumb {border: 1px solid #666;border-radius: 0px;}",
                  "::-webkit-scrollbar-thumb:hover {background: #222;}",
                  "::-webkit-scrollbar-thumb:active {background:#333;}", "/* Buttons */",
                  "::-webkit-scrollbar-button:single-button {", "  background-color: #111;", "  display: block;",
                  "  border-style: solid;", "  height: 13px;", "  width: 14px;", "}", "/* Up */",
                  "::-webkit-scrollbar-button:single-button:vertical:decrement {", "  border-width: 0 7px 7px 7px;",
                  "  border-color: transparent transparent #333 transparent;", "}",
                  "::-webkit-scrollbar-button:single-button:vertical:decrement:hover {",
                  "  border-color: transparent transparent #444 transparent;", "}", "/* Down */",
                  "::-webkit-scrollbar-button:single-button:vertical:increment {", "  border-width: 7px 7px 0 7px;",
                  "  border-color: #333 transparent transparent transparent;", "}"});
    // Table classes used further down: tabelle1 for the two number grids, group for the neighbour
    // sections, gu for even/odd and decades, minmax for the legend.
    Anhaengen(s, {"h1 {font: 18px verdana,sans-serif;color:#999;letter-spacing:5px}",
                  "h2 {font: 13px verdana,sans-serif;color:#999;}", "table {font: 13px verdana,sans-serif;color:#000;}",
                  "th {letter-spacing:2px;}", "p {font:13px verdana,sans-serif;color:#999;}",
                  ".tabelle1 {width:70%;font: 13px arial,verdana; border:1px solid  #333;}",
                  ".tabelle1 td{width:14%;text-align:center;}",
                  ".tabelle1 tr:nth-child(odd) {background-color: #008000;color:yellow;font-weight: bold;}",
                  ".tabelle1 tr:nth-child(even) {background-color: white;}",
                  ".group {border: 2px solid #000; width:70%;border-collapse: separate;}",
                  ".group th {padding:4px;letter-spacing:3px;text-align:center; "
                  "width:100%;background-color:#008000;font: bold 13px verdana,arial;color:#ffff00}",
                  ".group td {text-align:center;background-color:#fff}", ".group td:nth-child(1){width:40%;}",
                  ".group td:nth-child(2){width::60%;}",
                  ".gu {border: 2px solid #000; width:50%;border-collapse: separate;}",
                  ".gu th {padding:4px;letter-spacing:3px;text-align:center; width:100%;background-color:#008000;font: "
                  "bold 13px verdana,arial;color:#ffff00}",
                  ".gu td {width:50%;background-color:#fff}",
                  ".minmax {border: 0; width:70%;border-collapse: separate;}",
                  ".minmax td:nth-child(1){text-align:center;width:5%;background-color:red;}",
                  ".minmax td:nth-child(2){text-align:left;width:45%;background-color:#000;color:#999;}",
                  ".minmax td:nth-child(3){text-align:center;width:5%;background-color:cyan;}",
                  ".minmax td:nth-child(4){text-align:left;width:45%;background-color:#000;color:#999;}"});
    // When printing, the scroll box of section 10 grows to full width and shows all its lines.
    Anhaengen(s, {"@media print  {", "body{background-color: #fff;font: 11px verdana,sans-serif;color:#000;}",
                  "div.scroll{width:100%; text-align:left;overflow:visible;}", "}"});
    Anhaengen(s, {"-->", "</style>", "</head>", "<body bgcolor=\"#000000\">", "<center>"});
    // The three tests are independent. A series that matches none of them gets no headline.
    if (IstSamstag(spielart)) s.push_back("<h1>SAMSTAGSLOTTO</h1>");
    if (spielart == Spielart::MittwochA) s.push_back("<h1>MITTWOCHSLOTTO</h1>");
    if (spielart == Spielart::MittwochB) s.push_back("<h1>MITTWOCHSLOTTO (B)</h1>");
}

// The 7x7 table of the numbers with a value row under each row of numbers.
void Zahlentabelle(Zeilen& s, const std::array<std::string, 49>& wert, const std::array<Zellmarke, 49>& marke,
                   const std::string& zeilenende)
{
    // For row r, the number row shows 7r+1..7r+7 and the value row reads indices 7r..7r+6, because
    // index i holds number i+1. For r = 2 that is numbers 15..21 and indices 14..20.
    s.push_back("<table class='tabelle1'>");
    for (int r = 0; r < 7; ++r) {
        s.push_back("<tr>");
        for (int n = 7 * r + 1; n <= 7 * r + 7; ++n) s.push_back("<td>" + std::to_string(n) + "</td>");
        // The caller's text ends the number row. The two callers differ only in its indentation.
        s.push_back(zeilenende);
        s.push_back("<tr>");
        for (size_t i = static_cast<size_t>(7 * r); i < static_cast<size_t>(7 * r + 7); ++i)
            s.push_back("<td" + Stil(marke[i]) + ">" + wert[i] + "</td>");
        s.push_back("</tr>");
    }
    // After the grid this closes the centring and opens the minmax table, which Legende fills and
    // closes.
    Anhaengen(s, {"</table>", "</center></div><br>", "<center><table class=\"minmax\">", Legende});
}

// `beschriftung` must be a complete label cell, because the caller picks its alignment. The value
// always goes into a centred second cell.
void Tabellenzeile(Zeilen& s, const std::string& beschriftung, const std::string& wert)
{
    Anhaengen(s, {"    <tr>", beschriftung, "        <td align=\"center\">" + wert + "</td>", "    </tr>"});
}

// One run section for runs of `k` consecutive numbers. `keinName` selects a placeholder row for an
// empty list; with nullptr, an empty list leaves only the header row.
void Nachbarabschnitt(Zeilen& s, int k, const std::string& titel, const Zeilen& zeilen, const char* keinName)
{
    Anhaengen(s, {"<p><br></p>", "<div align=\"center\"><center>", "<table class=\"group\">", "    <tr>",
                  "        <th colspan=\"2\">" + titel + "</th>", "    </tr>"});
    // The placeholder is written only when the list is empty and a name was given. Any other
    // combination goes through the loop, which writes nothing for an empty list.
    if (keinName && zeilen.empty()) {
        Anhaengen(s, {std::string("        <td>") + keinName + "</td>", "        <td>Noch nicht aufgetreten!</td>"});
    } else {
        // The group is the first 3k-1 characters of a line, the draw the 29 after it.
        const size_t g = static_cast<size_t>(3 * k - 1);
        // With k = 5, g is 14: the first cell gets characters 0..13 and the second gets up to 29
        // characters from index 14. A line no longer than g gets all of itself in the first cell
        // and an empty second cell.
        for (const auto& z : zeilen)
            Anhaengen(s, {"    <tr>", "        <td>" + z.substr(0, g) + "</td>",
                          "        <td>" + (z.size() > g ? z.substr(g, 29) : std::string()) + "</td>", "    </tr>"});
    }
    s.push_back("</table>");
}

// The most frequent combinations in one preformatted cell, highest first as supplied, followed by
// the search summary in a second cell. `titel` is the word put before "-Kombinationen".
void Haeufigste(Zeilen& s, const std::string& titel, const Zeilen& oben, const std::string& zusammenfassung)
{
    Anhaengen(s, {"<p><br></p>", "<div align=\"center\"><center>", "<table style=\"border: solid 1px; width:50%\">",
                  "    <tr>", ThZeile, "        Die h&auml;ufigsten " + titel + "-Kombinationen</th>", "    </tr>",
                  PreZeile});
    // The lines come straight from Kompaktwerte::haeufigste and are inserted without escaping.
    Anhaengen(s, oben);
    Anhaengen(s, {"</pre></td></tr><tr><td style=\"background-color:#fff;width:100%\"><pre>", zusammenfassung,
                  "</pre>    </td></tr>", "</table>"});
}

}  // namespace

// The file name depends only on the series. Any value other than MittwochA and MittwochB gets the
// Saturday name.
std::string KompaktDateiname(Spielart spielart)
{
    if (spielart == Spielart::MittwochA) return "Lottokma.htm";
    if (spielart == Spielart::MittwochB) return "Lottokmb.htm";
    return "Lottoksa.htm";
}

// Writes the sections in page order, each reading only its own fields of `w`. The result is never
// empty, because the head and the frame are fixed.
std::vector<std::string> Kompaktseite(const Kompaktwerte& w)
{
    // The series name without brackets, used in the first heading and in the text above the
    // never-drawn triples.
    const std::string name = SeriennameOhneKlammern(w.spielart);
    // Every section appends to this vector, so the order of the calls below is the order of the
    // page.
    Zeilen s;
    Kopf(s, w.spielart);

    // 1: frequencies.
    Anhaengen(s,
              {"<h2>Ausgewertete Ziehungen" + w.bereich + " " + name + " (ohne Zusatzzahl)</h2>", "<h2>H&auml;ufigkeit",
               w.spielart == Spielart::MittwochB
                   ? std::string(" der gezogenen Gewinnzahlen (Stand: 29.11.2000, Mittwochsziehung B "
                                 "wurde danach eingestellt)</h2>")
                   : " der gezogenen Gewinnzahlen (Stand: " + w.heute + ")</h2>"});
    // The first grid closes its number rows with a bare "</tr>"; the second grid, below, uses an
    // indented one.
    Zahlentabelle(s, w.anzahl, w.anzahlMarke, "</tr>");
    // Each marked number gets its own paragraph in number order. Several equal maxima therefore
    // give several maximum lines.
    for (size_t i = 0; i < 49; ++i) {
        const std::string n = std::to_string(i + 1);
        if (w.anzahlMarke[i] == Zellmarke::Maximum)
            s.push_back("<p>Maximum Zahl " + n + " -> " + w.anzahl[i] + " mal gezogen</p>");
        if (w.anzahlMarke[i] == Zellmarke::Minimum)
            s.push_back("<p>Minimum Zahl " + n + " ->  " + w.anzahl[i] + " mal gezogen</p>");
    }

    // 2: last drawn.
    s.push_back("<h2>Vor wieviel Wochen wurden die Gewinnzahlen zuletzt gezogen ?</h2>");
    // Section 2 reuses the grid with the weeks since each number's last draw. Its minimum marks
    // are the numbers of the newest draw.
    Zahlentabelle(s, w.wochen, w.wochenMarke, "    </tr>");
    std::string zuletzt;
    // Maxima get one paragraph each, while every minimum is collected into a single line. Minima 3
    // and 17 give "3 17 ", trailing space included.
    for (size_t i = 0; i < 49; ++i) {
        if (w.wochenMarke[i] == Zellmarke::Maximum)
            s.push_back("<p>Maximum Zahl " + std::to_string(i + 1) + " -> vor " + w.wochen[i] + "  Wochen gezogen</p>");
        if (w.wochenMarke[i] == Zellmarke::Minimum) zuletzt += std::to_string(i + 1) + " ";
    }
    // This line is written even when no number is marked minimum; `zuletzt` is then empty.
    s.push_back("<p>" + zuletzt + " Superzahl: " + w.superzahl + "  <- Diese Zahlen wurden zuletzt gezogen</p>");

    // 3: even/odd and decades.
    Anhaengen(s, {"<p><br></p>", "<div align=\"center\"><center>", "<table class=\"gu\">", "    <tr>",
                  "        <th colspan=\"2\">Gewinnzahlen (gerade/ungerade)</th>", "    </tr>"});
    // Labels for gerade[0..3], in the order KompaktwerteBerechnen stores total, even, odd and
    // evaluated draws.
    const char* const links[4] = {"Gesamtzahl", "davon gerade Zahlen", "davon ungerade Zahlen", "Ausgewertete Ziehungen"};
    // Each label is wrapped into a left cell here, so Tabellenzeile receives a finished cell.
    for (size_t i = 0; i < 4; ++i) Tabellenzeile(s, std::string("        <td>") + links[i] + "</td>", w.gerade[i]);
    Anhaengen(s, {"    <tr>", "        <th colspan=\"2\">Zehnergruppen</th>", "    </tr>"});
    // The decade labels pair with gerade[4..8], one per group of ten.
    const char* const dekaden[5] = {"Einer (1-9):", "Zehner (10-19):", "Zwanziger (20-29):", "Drei&szlig;iger (30-39):",
                                    "Vierziger(40-49):"};
    // The offset 4 skips the four even/odd values that fill the start of the array.
    for (size_t i = 0; i < 5; ++i)
        Tabellenzeile(s, std::string("        <td align=\"right\">") + dekaden[i] + "</td>", w.gerade[4 + i]);
    // This closes the table together with the centring that the section opened before it.
    Anhaengen(s, {"</table>", "</center></div>"});

    // 4-6: runs of consecutive numbers.
    Nachbarabschnitt(s, 4, "Bisher aufgetretene Vierernachbarn", w.nachbarn[0], nullptr);
    Nachbarabschnitt(s, 5, "Bisher aufgetretene F&uuml;nfernachbarn", w.nachbarn[1], "Fünfernachbarn");
    Nachbarabschnitt(s, 6, "Bisher aufgetretene Sechserernachbarn", w.nachbarn[2], "Sechsernachbarn");

    // 7, 8: pairs, triples, and the never-drawn triples.
    Haeufigste(s, "Zweier", w.haeufigste[0], w.zusammenfassung[0]);
    Haeufigste(s, "Dreier", w.haeufigste[1], w.zusammenfassung[1]);
    // The count appears twice, in the text and in the table title. Both come from nieAnzahl, not
    // from the size of `nie`.
    Anhaengen(s, {"<br><a name=\"ngd\"><br>", "<div style=\"text-align:center; font: 14px verdana,arial\"><center>",
                  "Von den insgesamt 18424 möglichen Dreierkombinationen wurden die folgenden " + w.nieAnzahl +
                      " Kombinationen im " + name + " noch nicht gezogen! <br>(Stand: " + w.heute + ")<br><br>",
                  "<table style=\"border: solid 1px; width:50%\">", "    <tr>", ThZeile,
                  "        Bisher noch nie gezogene Dreierkombinationen (" + w.nieAnzahl + ")</th>", "    </tr>",
                  PreZeile});
    // Four triples to a line; the rest, empty or not, closes the table.
    std::string puffer;
    // Each triple is followed by " * ". The length test runs after appending, so the triple that
    // pushes a line past 51 characters stays on that line. If triple and separator took 13
    // characters, the fourth would reach 52 and end the line.
    for (const auto& z : w.nie) {
        puffer += z + " * ";
        if (puffer.size() > 51) {
            s.push_back(puffer);
            puffer.clear();
        }
    }
    // This pushes whatever is left, even an empty string when the last flush took everything, so
    // the pre block always ends with this line.
    s.push_back(puffer);
    Anhaengen(s, {"</pre></td></tr>", "</table>", "<br>"});

    // 9: 4-combinations.
    Haeufigste(s, "Vierer", w.haeufigste[2], w.zusammenfassung[2]);

    // 10: repetitions of five.
    Anhaengen(s, {"<p><br></p>", "<table style=\"border: solid 1px; width:50%\">",
                  "<tr><th style=\"text-align: center; width:100%; background-color:#008000;color:#ffff00;font:bold "
                  "12px, verdana,arial\">",
                  "Bisher aufgetretene F&uuml;nferwiederholungen (" + w.fuenferAnzahl + ")</th>", "</tr></table>",
                  "<div class=\"scroll\">", "<table style=\"border: solid 1px; width:100%\">",
                  "<tr><td style=\"text-align:center; background-color:#FFFFFF;\"><pre>"});
    // The details go in unchanged; an empty list leaves an empty preformatted cell inside the
    // scroll box.
    Anhaengen(s, w.fuenferDetails);
    Anhaengen(s, {"</pre></td></tr><tr><td style=\"width:100%;background-color:#FFFFFF;\"><pre>",
                  w.fuenferZusammenfassung, "</pre></td></tr>", "</table></div>", "<br>"});

    // 11: repetitions of six.
    Anhaengen(s, {"<p><br></p>", "<div align=\"center\"><center>", "<table style=\"border: solid 1px; width:50%\">",
                  "    <tr><th style=\"text-align: center; width:100%; background-color:#008000;color:#ffff00;font:bold "
                  "12px, verdana,arial\">",
                  "     Bisher aufgetretene Sechserwiederholungen (" + w.sechserAnzahl + ")</th>", "    </tr>",
                  "    <tr><td style=\"text-align:center; width:100%; background-color:#FFFFFF;\"><pre>"});
    // Unlike section 10, an empty list of six-number repetitions is shown as a fixed sentence.
    if (w.sechserDetails.empty())
        s.push_back("Bisher keine Sechserwiederholungen.");
    else
        Anhaengen(s, w.sechserDetails);
    // The summary goes in as a single line, even though it may hold several lines of text.
    Anhaengen(s, {"</pre></td></tr><tr><td style=\"width:100%; background-color:#FFFFFF;\"><pre>",
                  w.sechserZusammenfassung, "</pre>    </td></tr>", "</table>", "<br>"});

    // Facts and the end of the page.
    Anhaengen(s, {"<table style=\"border: solid 1px; width:50%\">", "    <tr>", ThZeile,
                  "        Fakten, Fakten, Fakten ...</th>", "    </tr>",
                  "    <tr><td style=\"text-align:left; width:100%; background-color:#FFFFFF;\"><pre>"});
    // The facts are inserted as they come from KompaktwerteBerechnen, one vector element per line.
    Anhaengen(s, w.fakten);
    Anhaengen(s, {"</pre>    </td></tr>", "</table>",
                  "<span><a style=\"color:#999\" href=\"javascript:history.back()\">&laquo; zurück</a></span>",
                  "<span style='width:50px;'>&nbsp;&nbsp;</span>",
                  "<span><a style=\"color:#999\" href=\"#\">Zum Seitenanfang</a><script></a></span>", "</body>",
                  "</html>"});
    // The lines carry no line ends; the writer adds them and chooses the encoding.
    return s;
}
