/*
 * Builds the two exported neighbour pages as text: kopf writes the head with its style sheet, the
 * title and the header table, then opens the scroll box. zeilen writes one table line per list
 * row, and seite closes what kopf opened and appends the footer. An Aufbau value carries what the
 * single-series page and the several-series page differ in. NachbarnHtml and ZusammenNachbarnHtml
 * each keep one as a static and compose their own title and footer before calling seite.
 */
#include "search/neighbours/NachbarnHtml.h"

#include "core/draws/Serientexte.h"
#include "core/kit/Exportdatei.h"
#include "core/kit/Format.h"

namespace {
// What the two pages' heads and frames differ in.
struct Aufbau {
    bool generator;        // the generator meta tag after the author
    const char* scroll;    // the two scroll-box rules
    const char* druck;
    const char* jahr;      // width of the year and week cells
    const char* datum;     // width of the date cells
    bool leererBlock;      // the declaration block without a selector after th.gruppe_h
    const char* tabelle;   // width of the header table's cell
    const char* kopf;      // the header cells of year and week/series
};

// Body cells take the darker border and header cells the lighter one, chosen through zelle's kopf
// flag.
const char* const Rahmen = "border:1px solid #333333;text-align:center;font-size:12px;font-family:arial;";
const char* const KopfRahmen = "border:1px solid #666666;text-align:center;font-size:12px;font-family:arial;";

// Returns a CSS declaration block to put after a selector: zelle("30", false) gives "{width:30px;"
// + Rahmen + "color:#999999;}", while kopf true uses KopfRahmen and closes with
// "background-color:#333333;}".
std::string zelle(const std::string& breite, bool kopf)
{
    return "{width:" + breite + "px;" + (kopf ? KopfRahmen : Rahmen) + "color:#999999;" +
           (kopf ? "background-color:#333333;}" : "}");
}

// Leaves a scroll div, an inner table and the outer table's cell, row and table open; seite closes
// them after the rows, innermost first.
void kopf(Exportdatei& s, const Aufbau& a, const std::string& titelzeile)
{
    for (const char* z : {"<html>", "<head>", "<title>Zahlennachbarn</title>",
                          "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">",
                          "<meta name=\"author\" content=\"vandrel\">"})
        s.Zeile(z);
    if (a.generator) s.Zeile("<meta name=\"generator\" content=\"Tessaril\">");
    for (const char* z :
         {"<style type=\"text/css\">", "<!--", "@media screen  {body", "{", "background: #000005;",
          "font-family:verdana,sans-serif;", "font-size:11px;", "color:#999999;", "scrollbar-base-color:#000005;",
          "scrollbar-3d-light-color:#333333;", "scrollbar-arrow-color:#aabbcc;", "scrollbar-darkshadow-color:#000005;",
          "scrollbar-face-color:#000005;", "scrollbar-highlight-color:#333333;", "scrollbar-shadow-color:#333333;",
          "scrollbar-track-color:#111;", "cursor:default;", "}}",
          "@media print  {body{background: #fff;font-family:verdana,sans-serif;font-size:11px;color:#000;}}",
          "div.text1{font-family:verdana,sans-serif;color:#999999;font-size:13px;}",
          "div.text_klein{font-family:verdana,sans-serif;color:#999999;font-size:10px;}"})
        s.Zeile(z);
    s.Zeile(a.scroll);
    s.Zeile(a.druck);
    s.Zeile("hr {height:1px;border-width:0;border-color:#333333; border-style:solid;background-color:#333333;"
            "color:#333333;width:630px;}");
    s.Zeile("table{border-collapse:collapse;}");
    s.Zeile("a{color:#999999;text-decoration:none;padding-left:3px;padding-right:3px;}");
    s.Zeile("td.zahl_n" + zelle("30", false));
    s.Zeile("td.zahl_nt{width:16px;border:1px solid red;text-align:center;font-size:12px;font-family:arial;"
            "color:black;background-color:beige;}");
    s.Zeile(std::string("td.zahl_g{width:30px;") + Rahmen + "color:black;background-color:#B0FDC4;}");
    s.Zeile("@media screen  {td.zahl_gt{width:15px;border:1px solid red;text-align:center;font-size:11px;"
            "font-family:arial;color:black;background-color:#90FDC4;}}");
    s.Zeile("@media print  {td.zahl_gt{width:15px;border:1px solid red;text-align:center;font-size:11px;"
            "font-family:arial;font-weight:bold;color:black;background-color:#90FDC4;}}");
    s.Zeile("td.zahl_z" + zelle("30", false));
    s.Zeile(std::string("td.zahl_zg{width:30px;") + Rahmen + "color:black;background-color:#FFFF78;}");
    s.Zeile("td.jahr" + zelle(a.jahr, false));
    s.Zeile("td.gruppe" + zelle("100", false));
    s.Zeile("td.woche" + zelle(a.jahr, false));
    s.Zeile(std::string("td.gewinn{width:70px;") + Rahmen + "color:black;background-color:#999999;}");
    s.Zeile("th.jahr_h" + zelle(a.jahr, true));
    s.Zeile("th.gruppe_h" + zelle("100", true));
    // With leererBlock set, a header-cell block of the year width is written with no selector in
    // front of it.
    if (a.leererBlock) s.Zeile(zelle(a.jahr, true));
    s.Zeile("th.datum_h" + zelle(a.datum, true));
    s.Zeile("td.datum_n" + zelle(a.datum, false));
    s.Zeile("th.zahl" + zelle("30", true));
    s.Zeile("th.gewinn_h" + zelle("70", true));
    s.Zeile("td.list{width:190px;border:1px solid #333333;text-align:center;font-size:11px;font-family:arial;"
            "letter-spacing:1px;color:#999999;}");
    for (const char* z : {"::-webkit-scrollbar {width: 15px;background: #111;}",
                          "::-webkit-scrollbar-thumb {border: 1px solid #666;border-radius: 0px;}",
                          "::-webkit-scrollbar-thumb:hover {background: #222;}",
                          "::-webkit-scrollbar-thumb:active {background: #333;}", "-->", "</style>", "</head>",
                          "<body bgcolor=\"#000000\">"})
        s.Zeile(z);
    s.Zeile("<div class=text1 align=\"center\">" + titelzeile + "<br></div>");
    s.Zeile("<hr align=\"center\">");
    s.Zeile("<table align=\"center\">");
    s.Zeile("<tr>");
    s.Zeile(std::string("<td style=\"width:") + a.tabelle + "px;border:0px;\">");
    s.Zeile("<table align=\"left\" border=\"0\">");
    s.Zeile("<tr>");
    // The header has 11 cells (Gruppe, the two cells of a.kopf, Datum, Z1 to Z6, SZ), matching the
    // 11 cells zeilen writes per row from r[0] to r[10].
    s.Zeile(std::string("<th class=gruppe_h>Gruppe</th>") + a.kopf +
            "<th class=datum_h>Datum</th><th class=zahl>Z1</th><th class=zahl>Z2</th><th class=zahl>Z3</th>"
            "<th class=zahl>Z4</th><th class=zahl>Z5</th><th class=zahl>Z6</th><th class=zahl>SZ</th>");
    for (const char* z : {"</tr>", "</table>", "</td></tr>", "<tr><td style=\"text-align:left;border:0px;\">",
                          "<div class=\"scroll\">", "<!-- SCROLL-CONTENT START -->", "<table align=left border=\"0\">"})
        s.Zeile(z);
}

// One table line per list row up to the first row without a group; a group that
// repeats the row before it is shown as "-".
void zeilen(Exportdatei& s, const std::vector<Nachbarzellen>& liste)
{
    // Starts empty, and a row with an empty group ends the loop, so the first row's group is
    // always written in full.
    std::string vorige;
    for (const Nachbarzellen& r : liste) {
        // Everything from the first row with an empty group cell on is left out, even later rows
        // that are filled.
        if (r[0].empty()) break;
        std::string z = "<tr><td class=gruppe>" + (r[0] == vorige ? std::string("-") : r[0]) +
                        "</td><td class=jahr>" + r[1] + "</td><td class=woche>" + Format(r[2], "00") +
                        "</td><td class=datum_n>" + r[3] + "</td>";
        for (size_t c = 4; c <= 9; ++c) {
            // A number cell longer than two characters counts as a marked run number: its spaces
            // are stripped and it gets the green zahl_g class, so " 12 " (size 4, a = 1, e = 2)
            // becomes "12", and an all-space cell becomes an empty cell. Shorter cells go through
            // Format with "00" in the plain class.
            if (r[c].size() > 2) {
                const size_t a = r[c].find_first_not_of(' ');
                const size_t e = r[c].find_last_not_of(' ');
                z += "<td class=zahl_g>" + (a == std::string::npos ? std::string() : r[c].substr(a, e - a + 1)) +
                     "</td>";
            } else {
                z += "<td class=zahl_n>" + Format(r[c], "00") + "</td>";
            }
        }
        // The last cell, r[10], is written as it stands, without the "00" format.
        s.Zeile(z + "<td class=zahl_n>" + r[10] + "</td></tr>");
        vorige = r[0];
    }
}

// Assembles the whole page in one Exportdatei and returns its bytes; the order kopf, rows, closing
// lines, footer is what keeps the tags nested.
std::string seite(const Aufbau& a, const std::string& titelzeile, const std::vector<Nachbarzellen>& liste,
                  const std::string& fusszeile)
{
    Exportdatei s;
    kopf(s, a, titelzeile);
    zeilen(s, liste);
    s.Zeile("</table></div><!-- SCROLL-CONTENT END -->");
    s.Zeile("</td></tr></table>");
    s.Zeile(fusszeile);
    // This closing center tag pairs with the "<center>" that both callers put at the start of
    // their footer.
    s.Zeile("</center></body>");
    s.Zeile("</html>");
    return s.Bytes();
}
}  // namespace

std::string NachbarnDateiname(int k) { return "nachbarn-" + std::to_string(k) + "er.htm"; }

std::string NachbarnHtml(const NachbarSeite& d)
{
    // Built once; against the several-series layout it has no generator tag, no selector-less
    // block, a 550 px scroll box and separate year and week header cells.
    static const Aufbau aufbau{false,
                               "@media screen  {div.scroll{height:506px; width:550px; overflow:auto;text-align:left;}}",
                               "@media print {div.scroll{width:415px; text-align:left;}}",
                               "40",
                               "90",
                               false,
                               "450",
                               "<th class=jahr_h>Jahr</th><th class=jahr_h>SW</th>"};
    // For serientitel "SAMSTAGSLOTTO", anzahl "12" and k 3 the title reads "SAMSTAGSLOTTO:    12
    // 3-er Zahlennachbarn seit der 1.Ziehung  " followed by StartjahrText of the series.
    const std::string titel = d.serientitel + ":    " + d.anzahl + " " + std::to_string(d.k) +
                              "-er Zahlennachbarn seit der 1.Ziehung  " + StartjahrText(d.spielart);
    // The footer names the year and week of the last draw and the number of draws of the series.
    const std::string fuss = "<br><center>Erfassungsstand der Ziehungsdatei: " + std::to_string(d.letztesJahr) + "/" +
                             std::to_string(d.letzteWoche) + " [Spieljahr/Spielwoche], Anzahl der Ziehungen: " +
                             std::to_string(d.anzahlZiehungen);
    return seite(aufbau, titel, d.zeilen, fuss);
}

std::string ZusammenNachbarnDateiname(int listenart)
{
    // 7..11 map to the five fixed names; any other value, 2..6 included, goes to
    // NachbarnDateiname, so 4 gives "nachbarn-4er.htm".
    switch (listenart) {
    case 7: return "2-Zwillinge.htm";
    case 8: return "3-Zwillinge.htm";
    case 9: return "1-Zwilling1-Drilling.htm";
    case 10: return "2-Drillinge.htm";
    case 11: return "1-Zwilling+1-Vierling.htm";
    default: return NachbarnDateiname(listenart);
    }
}

std::string ZusammenNachbarnHtml(const ZusammenNachbarSeite& d)
{
    static const Aufbau aufbau{true,
                               "@media screen  {div.scroll{height:505px; width:600px; overflow:auto;text-align:left;}}",
                               "@media print {div.scroll{width:545px; text-align:left;}}",
                               "60",
                               "100",
                               true,
                               "500",
                               "<th class=jahr_h>Jahr/SW</th><th class=jahr_h>SArt</th>"};
    // Each caption is followed by " - " for MittwochB and by "slotto - " otherwise, so the
    // captions "Samstag" and "Mittwoch (B)", the second with MittwochB, give " - Samstagslotto -
    // Mittwoch (B) - ".
    std::string serien = " - ";
    for (const auto& [spielart, caption] : d.serien)
        serien += caption + (spielart == Spielart::MittwochB ? " - " : "slotto - ");
    // Indexed by listenart - 7, in the order of the kinds 7 to 11 that ZusammenNachbarnDateiname
    // names.
    static const char* const typen[5] = {"2 Zwillinge", "3 Zwillinge", "1 Zwill.+1 Drill.", "2 Drillinge",
                                         "1 Zwill.+1 Vierl."};
    const bool mehrling = d.listenart >= 7 && d.listenart <= 11;
    // For listenart 8 and anzahl "4" the title ends "4 mal 3 Zwillinge"; for listenart 5 and
    // anzahl "2" it ends "2 5-er Zahlennachbarn  ".
    const std::string titel = serien + d.anzahl + (mehrling ? " mal " : " ") +
                              (mehrling ? std::string(typen[d.listenart - 7])
                                        : std::to_string(d.listenart) + "-er Zahlennachbarn  ");
    return seite(aufbau, titel, d.zeilen, "<br><center>" + d.fuss);
}
