/*
 * Builds one HTML page per game year showing each draw as a 7x7 ticket grid, with every page
 * linked to all the others. TippformatSerie maps the integer series code to its file ending and
 * texts. TippformatDateiname and Jahreslinks use the same ending, which keeps the links in step
 * with the file names. TippformatSeite puts together a page's head and style, the year links above
 * and below, one Ziehungsblock per draw of the requested year, and series notes at the end.
 * TippformatErklaerung supplies the window's explanation text.
 */
#include "export/Tippformatseiten.h"

#include <array>

#include "core/kit/Format.h"

const Tippformatserie& TippformatSerie(int spielart)
{
    // Built once, on the first call. Index 0 is the Saturday series, 1 the Wednesday series, 2 the
    // old Wednesday draw B.
    static const Tippformatserie serien[3] = {
        {"sahtml", "sa.html", " im Samstagslotto", "Die \"Historischen-Gewinnzahlen\" im Samstagslotto",
         "Samstagslotto"},
        {"mahtml", "ma.html", " im Mittwochslotto", "Die \"Historischen-Gewinnzahlen\" im Mittwochslotto",
         "Mittwochslotto"},
        {"mbhtml", "mb.html", " im Mittwochslotto (alte Ziehung B)",
         "Die \"Historischen-Gewinnzahlen\" im Mittwochslotto (alte Ziehung B)", "Mittwochslotto (B)"},
    };
    // Code 2 selects index 1 and code 3 selects index 2. Every other value, 0 and 1 included,
    // falls back to the Saturday entry.
    return serien[spielart == 2 ? 1 : spielart == 3 ? 2 : 0];
}

std::string TippformatDateiname(int spielart, int32_t jahr)
{
    // The year number followed by the series ending, the same form Jahreslinks uses for its href
    // targets.
    return std::to_string(jahr) + TippformatSerie(spielart).endung;
}

namespace {

void Jahreslinks(std::vector<std::string>& s, const DrawHistory& h, int spielart)
{
    const std::string& endung = TippformatSerie(spielart).endung;
    // The links run from the year of draw 1 to the year of the last held draw. Every year in
    // between gets a link, whether or not a page has draws for it.
    const int32_t letztes = h.Jahr(h.GehalteneZiehungen());
    for (int32_t k = h.Jahr(1); k <= letztes; ++k) {
        const std::string j = std::to_string(k);
        s.push_back("<a href=\"" + j + endung + "\">[" + j + "]</a>");
    }
}

void Ziehungsblock(std::vector<std::string>& s, const DrawHistory& h, int spielart, int32_t i)
{
    // Draws before the series' first superzahl draw show "-" instead of the stored value.
    const std::string sz =
        i < ErsteSuperzahlZiehung(spielart) ? std::string("-") : std::to_string(h.SZ[static_cast<size_t>(i)]);
    // Indexed by the number itself, with index 0 unused by the grid. 1 marks a winning number and
    // 2 the Zusatzzahl.
    std::array<int, 50> marke{};
    for (int k = 1; k <= 6; ++k) {
        const int32_t n = h.Zahl(i, k);
        // Numbers outside 1..49 are skipped, so they cannot index outside the array.
        if (n >= 1 && n <= 49) marke[static_cast<size_t>(n)] = 1;
    }
    // A draw with no entry in ZZ is treated as Zusatzzahl 0. It lands on the unused index 0, so no
    // cell turns yellow.
    const int32_t zz = static_cast<size_t>(i) < h.ZZ.size() ? h.ZZ[static_cast<size_t>(i)] : 0;
    // Set after the six numbers, so a Zusatzzahl equal to a winning number shows yellow, not cyan.
    if (zz >= 0 && zz <= 49) marke[static_cast<size_t>(zz)] = 2;

    // Game year and week, followed by the draw's date text. The span order matters because the
    // style rules select the spans by position.
    s.push_back("<div><center><span>" + std::to_string(h.Jahr(i)) + "/" + MitNullen(h.Woche(i), 2) +
                " </span><span> " + h.DatumVon(i) + "</span>");
    s.push_back("<table>");
    for (int r = 0; r < 7; ++r) {
        s.push_back("<tr>");
        for (int c = 1; c <= 7; ++c) {
            // Row r, column c gives 7r+c. Row 0 shows 1..7 and row 6 shows 43..49.
            const int n = 7 * r + c;
            const std::string t = std::to_string(n) + "</td>";
            if (marke[static_cast<size_t>(n)] == 1)
                s.push_back("<td style=\"background-color:cyan\">" + t);
            else if (marke[static_cast<size_t>(n)] == 2)
                s.push_back("<td style=\"background-color:yellow\">" + t);
            else
                s.push_back("<td>" + t);
        }
        s.push_back("</tr>");
    }
    s.push_back("</table>");
    // The fourth span of the block, which the nth-child(4) style rule formats.
    s.push_back("<span>Ziehungsnr.:" + std::to_string(i) + "  Superzahl: " + sz + "</span>");
    s.push_back("</center></div>");
}

}  // namespace

// `schrift` sets the pixel size of the grid cells' font. `jahr` selects the draws shown, and a
// year without draws gives a page with links and notes only.
std::vector<std::string> TippformatSeite(const DrawHistory& h, int spielart, int32_t jahr, int schrift)
{
    const Tippformatserie& serie = TippformatSerie(spielart);
    std::vector<std::string> s = {
        "<!DOCTYPE html>",
        "<html lang=\"de\">",
        "<head>",
        "<meta charset=\"UTF-8\">",
        "<meta name=\"GENERATOR\" content=\"Tessaril\">",
        "<title>Die Historischen-Gewinnzahlen " + serie.titeltext + "</title>",
        "<STYLE type=\"text/css\">",
        "body",
        "{",
        "background-color: #FFFFD0;",
        "scrollbar-base-color:#000005;",
        "scrollbar-3d-light-color:#333333;",
        "scrollbar-arrow-color:#aabbcc;",
        "scrollbar-darkshadow-color:#000005;",
        "scrollbar-face-color:#000005;",
        "scrollbar-highlight-color:#333333;",
        "scrollbar-shadow-color:#333333;",
        "scrollbar-track-color:#111;",
        "font: 12px arial, helvetica;",
        "}",
        " /* ... Scrollbars fuer Chrome... */",
        "::-webkit-scrollbar {width: 15px;background: #111;}",
        "::-webkit-scrollbar-thumb {border: 1px solid #444;border-radius: 0px;}",
        "::-webkit-scrollbar-thumb:hover {background: #222;}",
        "::-webkit-scrollbar-thumb:active {background:#333;}",
        "table{background-color: white;margin:2px; border:solid red 2px;}",
        "td {padding: 2px 3px 2px 3px; border:1px solid red;text-align: center; font: " + std::to_string(schrift) +
            "px  Arial, Helvetica;}",
        "div span:nth-child(1){font:bold 14px arial;}     /* SJ/SW */",
        "div span:nth-child(2){font: 11px  Arial, vedana; text-align: right; color:#333;} /* Datum*/",
        "div span:nth-child(4){font:12px arial;}       /* ZiehungsNr. SZ */",
        "form{margin:0px;}",
        "a{font: 11px arial, helvetica;padding:1px;}",
        "",
        "/* ... FLEX BOX ... */",
        "#main {",
        "  width: 100%;",
        "  border: 0; //1px solid #c3c3c3;",
        "  display: -webkit-flex; /* Safari */",
        "  -webkit-flex-wrap: wrap; /* Safari 6.1+ */",
        "  display: flex;",
        "  flex-wrap: wrap;",
        "  justify-content: center;",
        "}",
        "#main div {",
        "    margin: 4px;",
        "    padding:2px;",
        "    border: 1px  solid red;",
        "    text-align: center;",
        "}",
        "",
        "#titel {color:red;font: 17px verdana,arial;}",
        "</style>",
        "<body>",
        "<center><div id='titel'>" + serie.ueberschrift + "<span></center>",
        "<center><div>Spieljahre:",
    };
    // The same link row appears again below the draws so that the reader can move on from the end
    // of the page.
    Jahreslinks(s, h, spielart);
    s.insert(s.end(), {"</font></div>", "</center>", "<div id='main'>"});
    // The draw file runs in ascending game years: the scan ends at the first later year.
    const int32_t n = h.GehalteneZiehungen();
    // Each draw of the year gets one block inside the flex container, in file order.
    for (int32_t i = 1; i <= n && h.Jahr(i) <= jahr; ++i)
        if (h.Jahr(i) == jahr) Ziehungsblock(s, h, spielart, i);
    s.insert(s.end(), {"</div>", "<center><div>Spieljahre:"});
    Jahreslinks(s, h, spielart);
    s.insert(s.end(), {"</div>", "</center>", "<br><span style=\"font: 11px verdana,arilal\">"});
    // Codes 0 and 1 get the Saturday superzahl note and code 3 the draw-B note. Code 2 gets no
    // note.
    if (spielart == 0 || spielart == 1)
        s.push_back("Die Superzahl (SZ) wurde im Samstagslotto erst ab dem 07.12.1991 ermittelt. Die gelb dargestellte "
                    "Zahl ist die früher ausgespielte Zusatzzahl. Die Zahl in Klammern ist die Ziehungsnummer.");
    else if (spielart == 3)
        s.push_back("Die Superzahl (SZ) wurde im Mittwochslotto erst ab dem 06.12.1995 ermittelt. Die gelb dargestellte "
                    "Zahl ist die früher ausgespielte Zusatzzahl. ");
    // The extra Zusatzzahl note appears only for the Saturday codes and only for the two years
    // named in the test.
    if ((spielart == 0 || spielart == 1) && (jahr == 1955 || jahr == 1956))
        s.push_back("<br>Hinweis: Im Samstagslotto wurde die Zusatzzahl (gelb) erst ab der 37. Ausspielung 1956 "
                    "ermittelt (also ab der 25.Spielwoche, 17.06.1956). <br>");
    if (spielart == 3)
        s.push_back("<br>Hinweis: Das Mittwochslotto Ziehung(B) wurde nur bis zur 48. Ziehung 2000 (29.11.2000) "
                    "ausgespielt. Die Ziehung (B) wurde danach eingestellt und es gibt seitdem nur noch eine "
                    "Mittwochsziehung. <br>");
    // The lines carry no line ends; the page declares UTF-8 in its head.
    s.push_back("</span></body>");
    s.push_back("</html>");
    return s;
}

std::string TippformatErklaerung()
{
    // Lines are separated with CR LF so that a multi-line text box shows them as separate lines.
    return " Was wird nach dem Start geschehen ?\r\n"
           " - Es wird für jedes Spieljahr eine HTML-Seite erzeugt.\r\n"
           " - Die HTML-Seiten enthalten für jede Spielwoche die gezogenen Zahlen im 7*7 Tippfeldformat.\r\n"
           " - Die einzelnen HTML-Seiten sind verlinkt, so dass von Spieljahr zu Spieljahr navigiert werden kann.\r\n"
           " - Für die HTML-Seiten wird im Lotto-Ordner ein Unterordner erstellt.\r\n"
           " - Sind alle Seiten erstellt, startet der Standardbrowser und zeigt die Html-Seiten an.\r\n"
           " - Die Html-Seiten stehen auch nach Programmende weiter zur Verfügung.";
}
