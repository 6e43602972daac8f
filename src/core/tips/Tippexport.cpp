/*
 * Exports a tip's result list as CSV and as an HTML prize page. Both take rows with cell 0 year, 1
 * week, 2 date, 3..8 the numbers, 9 the Superzahl and 10 the class text, where a blank marks a
 * hit. The page writes a fixed style head, a heading and a column header, then one table row per
 * result row. It closes with a sentence, a 7×7 tip field, the count per class with their sum, and
 * a footer. The time-travel variant changes some head lines and names several series instead of
 * one.
 */
#include "core/tips/Tippexport.h"

#include <cctype>
#include <utility>

#include "core/draws/Serientexte.h"
#include "core/kit/Exportdatei.h"
#include "core/tips/TippFormat.h"

std::string CsvDateiname(const std::vector<int32_t>& markiert)
{
    // Example: marked 3, 17, 22 gives "kombinationen-3-17-22.csv"; an empty list gives
    // "kombinationen.csv".
    std::string n = "kombinationen";
    for (int32_t z : markiert) {
        n += '-';
        n += std::to_string(z);
    }
    return n + ".csv";
}

namespace {
std::string OhneBlanks(const std::string& s)
{
    // Removing every blank drops the hit and Superzahl marks from a cell.
    std::string r;
    for (char c : s)
        if (c != ' ') r += c;
    return r;
}

// Lower case after the first character (ASCII; the series titles are ASCII).
std::string Titelschreibung(const std::string& s)
{
    std::string r = s;
    // Example: "SAMSTAGSLOTTO" becomes "Samstagslotto".
    for (size_t i = 1; i < r.size(); ++i) r[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(r[i])));
    return r;
}

// The page head, one entry per output line. Kopfzeilen edits some entries by matching their exact
// text, so changing an entry can stop its edit from applying.
const char* const Kopf[] = {
    "<!DOCTYPE html>",
    "<html lang=\"de\">",
    "<title>Gewinnliste für die ausgewählte Tippkombination</title>",
    "<meta charset=\"utf-8\" />",
    "<meta name=\"author\" content=\"vandrel\">",
    "<meta name=\"generator\" content=\"Tessaril\">",
    "<style type=\"text/css\">",
    "<!--",
    "@media screen  {body",
    "{",
    "background: #000005;",
    "font-family:verdana,sans-serif;",
    "font-size:11px;",
    "color:#999;",
    "scrollbar-base-color:#000005;",
    "scrollbar-3d-light-color:#333;",
    "scrollbar-arrow-color:#aabbcc;",
    "scrollbar-darkshadow-color:#000005;",
    "scrollbar-face-color:#000005;",
    "scrollbar-highlight-color:#333;",
    "scrollbar-shadow-color:#333;",
    "scrollbar-track-color:#111;",
    "cursor:default;",
    "}}",
    "",
    "::-webkit-scrollbar {width: 15px;background: #111;}",
    "::-webkit-scrollbar-thumb {border: 1px solid #666;border-radius: 0px;}",
    "::-webkit-scrollbar-thumb:hover {background: #222;}",
    "::-webkit-scrollbar-thumb:active {background: #333;}",
    "",
    "/* Buttons */::-webkit-scrollbar-button:single-button {  background-color: #111;  display: block;  "
    "border-style: solid;  height: 13px;  width: 14px;}/* Up */"
    "::-webkit-scrollbar-button:single-button:vertical:decrement {  border-width: 0 7px 7px 7px;  "
    "border-color: transparent transparent #333 transparent;}"
    "::-webkit-scrollbar-button:single-button:vertical:decrement:hover {  border-color: transparent "
    "transparent #444 transparent;}/* Down */::-webkit-scrollbar-button:single-button:vertical:increment {  "
    "border-width: 7px 7px 0 7px;  border-color: #333 transparent transparent transparent;}"
    "@media print  {body{background: #fff;font:11px verdana,sans-serif;color:#000;}}",
    "div.text1{font: 13px verdana,sans-serif;color:#999;}",
    "div.text_klein{font: 10px verdana,sans-serif;color:#999;}",
    "@media screen  {div.scroll{height:253px; width:605px; overflow:auto;text-align:left;}}",
    "@media print {div.scroll{width:605px; text-align:left;}}",
    "hr {height:1px;border-width:0;border-color:#333; border-style:solid;background-color:#333;color:#333;"
    "width:630px;}",
    "table{border-collapse:collapse;}",
    "",
    "#title  th{border:1px solid #666;text-align:center;font:12px arial;color:#999;background-color:#333;}",
    "#title  th:nth-child(1){width:50px;}",
    "#title  th:nth-child(2){width:40px;}",
    "#title  th:nth-child(3){width:100px;}",
    "#title th:nth-child(n+4):nth-child(-n+10){width:40px;}",
    "#title  th:nth-child(11){width:80px;}",
    "#title  th:nth-child(12){width:18px;}",
    "",
    "#tabelle1  td{border:1px solid #333;text-align:center;font:12px arial;}",
    "#tabelle1 td:nth-child(1){width:50px;color:#999;}",
    "#tabelle1 td:nth-child(2){width:40px;color:#999;}",
    "#tabelle1 td:nth-child(3){width:100px;color:#999;}",
    "#tabelle1 td:nth-child(n+4):nth-child(-n+10){width:40px;}",
    "#tabelle1 td:nth-child(11){width:80px;color:black;background-color:#999;}",
    "@media screen{#tabelle1 td.zahl_g{width:40px;color:black;background-color:#B0FDC4;}}",
    "@media screen{#tabelle1 td.zahl_zg{width:40px;color:black;background-color:#FFFF78;}}",
    "",
    "@media print{#tabelle1 td:nth-child(n+1):nth-child(-n+3){color:#333;}}",
    "@media print{#tabelle1 td.zahl_g{width:40px;color:blue;font:bold 12px arial;}}",
    "@media print{#tabelle1 td.zahl_zg{width:40px;color:orange;font:bold 12px arial;}}",
    "",
    "/* ... Formatdefinitionen Tippfeld, table id=ts ... */",
    "#ts {border:2px solid red;border-collapse:separate;background-color:beige;border-spacing:1px;}",
    "#ts td{height:22px;width:22px;border:1px solid red;text-align:center;font:13px arial, verdana;"
    "color:black;background-color:beige;}",
    "@media screen{ #ts td.zahl_gt{background-color:#90FDC4;}}",
    "",
    "@media print{ #ts td.zahl_gt{color:blue;font:bold 13px arial, verdana;}}",
    "",
    "/* ... Formatdefinitionen GewinnTabelle, table id=gt ... */",
    "#gt {border-collapse:collapse;background-color:#000005;}",
    "#gt th,td{text-align:center; font:12px arial, verdana, sans-serif;border:1px solid #333;}",
    "#gt th{background-color:#333;color:#999;border:1px solid #666;}",
    "#gt td {color:#999;}",
    "#gt th:nth-child(2) {letter-spacing:3px;}",
    "#gt td:nth-child(3) {width:30px;}",
    "#gt td:nth-child(1){width:20px;letter-spacing:1px;}",
    "#gt td:nth-child(2) {width:190px; letter-spacing:1px;}",
    "",
    "@media print{#gt th {color:black;}}",
    "@media print{#gt td {color:black;}}",
    "",
    ".button {",
    "cursor:ns-resize;",
    "border:0;",
    "color:#999;",
    "background-color:#333;",
    "}",
    ".button:hover{",
    "background-color:#222;",
    "color:#eee;",
    "}",
    "-->",
    "</style>",
    "",
    "<script>",
    "function klapp() {",
    "var x=document.getElementById('scroll');",
    "if(x.style.overflow == 'auto' || x.style.overflow == ''){",
    "    x.style.overflow = 'visible';",
    "    }",
    "    else",
    "    {",
    "    x.style.overflow = 'auto';",
    "    }",
    "}",
    "</script>",
    "",
    "</head>",
    "<body>",
};

// The head of the page; the time travel's page has its own widths and print colours.
std::vector<std::string> Kopfzeilen(bool zeitreise)
{
    std::vector<std::string> k;
    for (const char* z : Kopf) {
        std::string l = z;
        if (zeitreise) {
            if (l.rfind("/* Buttons */", 0) == 0) l = l.substr(l.find("@media print"));
            const std::pair<std::string, std::string> breiter[] = {
                {"width:605px", "width:615px"},
                {"#title  th:nth-child(1){width:50px", "#title  th:nth-child(1){width:60px"},
                {"#tabelle1 td:nth-child(1){width:50px", "#tabelle1 td:nth-child(1){width:60px"}};
            // Each pattern is replaced at its first place in the line. "width:605px" occurs in
            // both the screen and the print scroll rule, so both widen to 615; the hr width of 630
            // is untouched.
            for (const auto& [alt, neu] : breiter)
                if (const size_t p = l.find(alt); p != std::string::npos) l.replace(p, alt.size(), neu);
        }
        k.push_back(std::move(l));
        // The print colour for the column header follows right after its last width rule.
        if (zeitreise && k.back() == "#title  th:nth-child(12){width:18px;}") {
            k.emplace_back("");
            k.emplace_back("@media print{#title th{color:#333;}}");
        }
    }
    return k;
}

// The ticked series named in the heading and in the closing sentence.
std::string Serienliste(const std::vector<std::string>& serien)
{
    std::string s;
    // Example: {"A", "B"} gives "A, B"; no series gives an empty text.
    for (size_t i = 0; i < serien.size(); ++i) s += (i ? ", " : "") + serien[i];
    return s;
}

// Index 0 is empty so the index equals the class number. Each entry opens the count cell, which
// the caller fills and closes.
const char* const KlassenZeilen[10] = {
    "",
    "<tr><td>1</td><td>Sechser mit Superzahl:</td><td>",
    "<tr><td>2</td><td>Sechser :</td><td>",
    "<tr><td>3</td><td>Fünfer mit Superzahl:</td><td>",
    "<tr><td>4</td><td>Fünfer :</td><td>",
    "<tr><td>5</td><td>Vierer mit Superzahl:</td><td>",
    "<tr><td>6</td><td>Vierer :</td><td>",
    "<tr><td>7</td><td>Dreier mit Superzahl:</td><td>",
    "<tr><td>8</td><td>Dreier :</td><td>",
    "<tr><td>9</td><td>Zweier mit Superzahl :</td><td>",
};
}  // namespace

std::string ErgebnislisteCsv(const std::vector<std::vector<std::string>>& zeilen)
{
    Exportdatei d(Exportdatei::Cp1252);
    for (const auto& z : zeilen) {
        std::string l;
        // At most 10 cells are written, and the row stops at its first empty cell. The first three
        // cells are kept as they are; the later ones lose their blanks, so "07 " is written as
        // "07". Every cell is followed by a comma, the last one too.
        for (size_t c = 0; c < z.size() && c < 10; ++c) {
            if (z[c].empty()) break;
            l += (c < 3 ? z[c] : OhneBlanks(z[c])) + ",";
        }
        d.Zeile(std::move(l));
    }
    return d.Bytes();
}

std::string GewinnlisteHtml(const GewinnlisteDaten& d)
{
    // The page declares UTF-8; no line end after its last line.
    Exportdatei L(Exportdatei::Utf8, false);
    for (std::string& k : Kopfzeilen(d.Zeitreise)) L.Zeile(std::move(k));

    // The single series title is shown with its first letter upper case. It is then compared in
    // lower case, so any casing of "samstagslotto" selects the Saturday texts.
    const std::string serie = d.Zeitreise ? Serienliste(d.Serien) : Titelschreibung(d.Serientitel);
    std::string klein = serie;
    for (char& c : klein) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool samstag = d.Zeitreise ? d.MitSamstag : klein == "samstagslotto";
    // The page names the first year of its earliest series; both Wednesday series began together.
    const std::string startjahr = StartjahrText(samstag ? Spielart::Samstag : Spielart::MittwochA);
    std::string tipp;
    for (int j = 0; j < 6; ++j) {
        if (j) tipp += ' ';
        // The tip numbers are joined with single blanks and used as they come.
        tipp += d.Tippzahlen[j];
    }

    L.Zeile("<div class=text1 align=\"center\">" + HtmlText(serie) +
                " - Gewinne der ausgewählten Zahlenkombination (" + HtmlText(tipp) + " Superzahl:" + HtmlText(d.Superzahl) +
                ") seit der 1.Ziehung  " + startjahr + " -<br></div>");
    for (const char* k : {"<hr align=\"center\">", "<table align=\"center\">", "<tr>",
                          "<td style=\"text-align:left;border:0px;\">", "<table id=\"title\" border=\"0\">", "<tr>",
                          "<th>Jahr</th><th>SW</th><th>Datum</th><th>Z1</th><th>Z2</th><th>Z3</th><th>Z4</th><th>Z5"
                          "</th><th>Z6</th><th>SZ</th><th>Gewinn</th><th><button class='button' title='Liste auf- "
                          "oder zuklappen' onClick='klapp()'>&#x2195;</button></th>",
                          "</tr>", "</table>", "</td></tr>", "<tr><td style=\"text-align:left;border:0px;\">",
                          "<div id=\"scroll\" class=\"scroll\">", "<!-- SCROLL-CONTENT START -->",
                          "<table id=\"tabelle1\" align=\"left\" border=\"0\">"})
        L.Zeile(k);

    for (const auto& z : d.Zeilen) {
        // Missing cells read as empty, so a short row still yields all eleven columns.
        auto zelle = [&](size_t c) { return c < z.size() ? z[c] : std::string(); };
        // The week goes through "00", so "5" becomes "05".
        std::string l = "<tr><td>" + HtmlText(zelle(0)) + "</td><td>" + HtmlText(ZweistelligText(zelle(1))) + "</td><td>" +
                        HtmlText(zelle(2)) + "</td>";
        for (size_t c = 3; c <= 8; ++c) {
            const std::string t = zelle(c);
            // A blank marks a hit; the cell takes the zahl_g style without the blank.
            if (t.find(' ') != std::string::npos)
                l += "<td class=zahl_g>" + HtmlText(ZweistelligText(OhneBlanks(t))) + "</td>";
            else
                l += "<td>" + HtmlText(ZweistelligText(t)) + "</td>";
        }
        const std::string sz = zelle(9);
        // A framed Superzahl takes the zahl_zg style, again with the blanks removed.
        if (sz.find(' ') != std::string::npos)
            l += "<td class=zahl_zg>" + HtmlText(OhneBlanks(sz)) + "</td>";
        else
            l += "<td>" + HtmlText(sz) + "</td>";
        l += "<td>" + HtmlText(zelle(10)) + "</td></tr>";
        L.Zeile(std::move(l));
    }

    L.Zeile("</table><!-- SCROLL-CONTENT END -->");
    // The first-draw text of the closing sentence follows the same Saturday choice as the start
    // year.
    L.Zeile("</div></td></tr></table> <hr align='center'><center><span style=width:80%;text-align:center;>"
                "Hätte man die ausgewählten 6 Zahlen im " +
                HtmlText(serie) +
                (samstag ? " ab der 1.&nbsp;Ziehung (9. Oktober 1955) ständig gespielt,<br>"
                                          : " ab der 1.&nbsp;Ziehung (4. Juni 1986) ständig gespielt,<br>"));
    L.Zeile("wären also folgende Gewinne erzielt worden:</span>");
    L.Zeile(std::string(d.Zeitreise ? "<table style='margin:7px' " : "<table style='margin:7px;' ") +
            "cellspacing='5' cellpadding='5'><tr><td style='border:0; 'align='center'>");
    L.Zeile("<table id=\"ts\">");
    // Row i holds 7i+1..7i+7 (row 2: 15..21). Markiert is indexed by the number itself, so it
    // needs entries up to 49.
    for (int i = 0; i < 7; ++i) {
        std::string l = "<tr>";
        for (int n = 7 * i + 1; n <= 7 * i + 7; ++n)
            l += std::string("<td ") + (d.Markiert[n] ? "class='zahl_gt'" : "") + ">" + std::to_string(n) + "</td>";
        L.Zeile(l + "</tr>");
    }
    L.Zeile("</table>");
    L.Zeile("<span style='font-size:13px;'>Superzahl: " + HtmlText(d.Superzahl) +
                "</span></td><td style='vertical-align: text-top;border:0;'>");
    L.Zeile("<table  id=\"gt\">");
    L.Zeile("<tr><th>GK</th><th>Richtige</th><th>Anz.</th></tr>");
    // The total is the sum of the nine class counts, kept in 64 bits.
    int64_t summe = 0;
    for (int k = 1; k <= 9; ++k) {
        L.Zeile(std::string(KlassenZeilen[k]) + std::to_string(d.Zaehler[k]) + "</td></tr>");
        summe += d.Zaehler[k];
    }
    L.Zeile("<tr><td>&nbsp;</td><td>Gewinnf&auml;lle gesamt:</td><td>" + std::to_string(summe) + "</td></tr>");
    L.Zeile("</table>");
    L.Zeile("</td></tr></table>");
    // The time-travel footer names its title, the count and each series followed by a blank. The
    // other footer names the last recorded year and week.
    if (d.Zeitreise) {
        std::string serien;
        for (const std::string& t : d.Serien) serien += t + " ";
        L.Zeile("<br><center>" + HtmlText(d.Titel) + ", Anzahl der ausgewerteten Ziehungen: " +
                std::to_string(d.AnzahlZiehungen) + "  (" + HtmlText(serien) + ")");
    } else {
        L.Zeile("<br><center>Erfassungsstand der Ziehungsdatei: " + std::to_string(d.LetztesJahr) + "/" +
                std::to_string(d.LetzteWoche) +
                " [Spieljahr/Spielwoche], Anzahl der Ziehungen: " + std::to_string(d.AnzahlZiehungen));
    }
    L.Zeile("</body>");
    L.Zeile("</html>");

    return L.Bytes();
}
