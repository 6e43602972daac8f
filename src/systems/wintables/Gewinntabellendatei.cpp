/*
 * Turns a finished win table into a file name, a plain text export and an HTML export. Both
 * exports write into a Seite, which collects UTF-8 lines ended by CR LF. The text export copies
 * the detailed view, the grouped views, the system rows and the number frequencies in that order.
 * The HTML export recognizes the kind of each detail line by markers it contains (bars, separator
 * runs, tab-only lines, titles) and turns bar-separated table lines into rows with HtmlZeile.
 */
#include "systems/wintables/Gewinntabellendatei.h"

#include <algorithm>

#include "core/kit/Exportdatei.h"
#include "core/kit/Texte.h"

namespace {

bool Enthaelt(const std::string& s, const char* such) { return s.find(such) != std::string::npos; }

std::string OhneSterne(std::string s)
{
    s.erase(std::remove(s.begin(), s.end(), '*'), s.end());
    return s;
}

std::string Ersetzen(std::string s, const std::string& such, const std::string& durch)
{
    // The search resumes after the inserted text, so a replacement that contains `such` is not
    // scanned again: "|1|2|" with "|" to " " gives " 1 2 ".
    for (size_t p = 0; (p = s.find(such, p)) != std::string::npos; p += durch.size()) s.replace(p, such.size(), durch);
    return s;
}

std::string Trimmen(const std::string& s)
{
    // Only spaces are trimmed, tabs stay; a line of spaces alone yields an empty string.
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The lines of a file, UTF-8, each ended by CR LF; the window encodes them.
class Seite {
public:
    void operator()(const std::string& z) { datei_.Zeile(z); }
    std::string text() const { return datei_.Bytes(); }

private:
    Exportdatei datei_{Exportdatei::Utf8};
};

// A grouped view from its line 3 on: separators dropped, table lines as rows (the
// first opening the table), other lines after two line breaks.
void Ansicht(Seite& s, const std::vector<std::string>& z)
{
    bool erste = true;
    for (size_t i = 3; i < z.size(); ++i) {
        if (Enthaelt(z[i], "|---------------|")) continue;
        // A line starting with '|' is a table line; anything else is written as text.
        if (!z[i].empty() && z[i][0] == '|') {
            std::string r = HtmlZeile(z[i]);
            if (erste) {
                r = "<table class='gewinnlisten'><tr style='background-color: #999'><td style='text-align:left;'>" +
                    r.substr(8);
                erste = false;
            }
            s(r);
        } else {
            s("<br><br>" + HtmlText(z[i]));
        }
    }
}

}  // namespace

std::string GewinntabelleDateiname(int32_t n, int32_t reihen)
{
    // For 18 numbers in 18 rows: "Gewinntabelle-18Z-in-18R", without extension.
    return "Gewinntabelle-" + std::to_string(n) + "Z-in-" + std::to_string(reihen) + "R";
}

std::string HtmlZeile(const std::string& zeile)
{
    std::string s = HtmlText(Trimmen(zeile));
    // Drops the first and last character, the outer bars of a table line; a result shorter than
    // two characters becomes one empty cell.
    s = s.size() >= 2 ? s.substr(1, s.size() - 2) : std::string();
    s = "<tr><td>" + Ersetzen(s, "|", "</td><td>") + "</td></tr>";
    LeerzeichenKuerzen(s);
    // Each replacement removes one space next to a cell tag, whatever spacing LeerzeichenKuerzen
    // left.
    s = Ersetzen(s, "<td> ", "<td>");
    return Ersetzen(s, " </td>", "</td>");
}

std::string GewinntabelleText(const Gewinntabelleninhalt& i)
{
    Seite s;
    s("Falls die Tabellen nicht richtig dargestellt werden, wählen sie für die Ansicht "
      "eine nichtproportionale Schriftart (z.B. Courier New oder Courier)");
    s("");
    s("");
    for (const auto& z : i.lstDetail) s(z);
    // A grouped view of fewer than two lines is left out together with its title.
    if (i.lstG1.size() >= 2) {
        s("");
        s("        K O M P A K T E , G R U P P I E R T E  D A R S T E L L U N G");
        s("  Die jeweiligen Gewinnränge mit gleicher Trefferanzahl gruppiert dargestellt.");
        s("");
        for (const auto& z : i.lstG1) s(z);
    }
    if (i.lstG2.size() >= 2) {
        s("");
        s("       K O M P A K T E , G R U P P I E R T E  D A R S T E L L U N G 2");
        s("             Nur der höchste Gewinnrang gruppiert dargestellt.");
        s("");
        for (const auto& z : i.lstG2) s(z);
    }
    s("");
    s("");
    s(" *** D A S  A U S G E W E R T E T E  S Y S T E M ***");
    s("");
    s("");
    s("################################");
    s("# Anzahl der Systemzahlen: " + std::to_string(i.n));
    s("# Anzahl der Systemreihen: " + std::to_string(i.list3.size()));
    s("################################");
    // The bars between the numbers of a system row become spaces.
    for (const auto& z : i.list3) s(Ersetzen(z, "|", " "));
    s("");
    s(" *** H Ä U F I G K E I T   D E R   S Y S T E M Z A H L E N   I M   S Y S T E M ***");
    s("");
    // Indents the frequency table by 25 spaces, heading and rows alike.
    const std::string rand(25, ' ');
    s(rand + "Zahl     Häufigkeit");
    s(rand + "-------------------");
    for (const auto& z : i.lstZH) s(rand + z);
    return s.text();
}

std::string GewinntabelleHtml(const Gewinntabelleninhalt& i, const std::string& datum,
                              const std::function<void(const std::string&)>& fortschritt)
{
    Seite s;
    for (const char* z :
         {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"http://www.w3.org/TR/html4/loose.dtd\">",
          "<html>", "<head>", "<title>Garantietabelle-Gewinntabelle</title>", "<meta name=\"author\" content=\"vandrel\">",
          "<meta name=\"editor\" content=\"vandrel-html-generator\">",
          "<meta http-equiv=\"content-type\" content=\"text/html;charset=ISO-8859-1\">",
          "<meta name=\"format-detection\" content=\"telephone=no\">", "<style type=\"text/css\">", "<!--",
          "body {color:#000; background-color: #e4e4e0;}", "", "table {border-collapse:collapse;}",
          "th,td {text-align:center; font:16px verdana, sans-serif; color:#000; border:1px solid #000;margin:3px;"
          "padding:5px;}",
          "h3{font:bold 18px arial; color:#000;}", "span{font: 16px arial; color:#000;}",
          "table.gewinnlisten td:first-child {text-align:left;}",
          "table.gewinnlisten tr:nth-child(even) {background-color: white;}",
          "table.gewinnlisten tr:nth-child(odd) {background-color: cyan;}",
          "table.gewinnlisten.extra td:first-child{background-color:#999;}",
          "table.gewinnlisten.extra2 td:first-child{text-align:center;}",
          "table.tippfeld {border-collapse:separate; width:50%; border:solid 3px black;}",
          "table.tippfeld tr:nth-child(even) {background-color: white;}",
          "table.tippfeld tr:nth-child(odd) {background-color: #999;}", "-->", "</style>", "</head>", "<body>", "<center>"})
        s(z);

    const auto& d = i.lstDetail;
    // The guarantee part is written only when the detailed view opens with its title.
    const bool garantie = !d.empty() && Enthaelt(d[0], "G A R A N T I E T A B E L L E");
    if (garantie) {
        int zeilen = 0;
        for (size_t j = 0; j <= 20 && j < d.size(); ++j) {
            if (j == 0) s("<h3>");
            if (j == 1) s("</h3><table class='gewinnlisten extra2'>");
            const std::string& z = d[j];
            if (Enthaelt(z, "|--------|")) continue;
            // A line of two tabs ends the guarantee table and is written itself.
            if (z == "\t\t") {
                s("</table><br>");
                s(z);
            } else if (Enthaelt(z, "|")) {
                ++zeilen;
                // The first table line is replaced by a fixed two-line heading row, the second by
                // an empty line; later ones become rows.
                if (zeilen == 1)
                    s("<tr style='background-color: #999'><td><br>Garantie</td><td>getestete<br>Kombinationen</td>"
                      "<td>abgedeckte<br>Kombinationen</td><td><br> Prozent %</td><td>fehlende<br>Kombinationen</td>"
                      "<td><br> Prozent %</td></tr>");
                else if (zeilen == 2) s("");
                else s(HtmlZeile(z));
            } else {
                s(HtmlText(OhneSterne(z)));
            }
        }
    }
    size_t anfang = d.size();
    for (size_t j = 0; j < d.size(); ++j)
        if (Enthaelt(d[j], "Gewinntabelle für")) {
            anfang = j;
            break;
        }
    if (anfang == d.size() && !garantie) anfang = 0;
    if (anfang < d.size()) {
        const size_t gesamt = d.size();
        bool kopf = true;
        int geschrieben = 0;
        for (size_t j = anfang; j < gesamt; ++j) {
            // Every 500 lines, as a percent of the total: with 2,000 lines j = 500 gives 500 / 20
            // = 25 %; below 100 lines an empty text is sent, since the divisor would be 0.
            if (j % 500 == 0 && fortschritt)
                fortschritt(gesamt < 100 ? std::string()
                                         : "Bitte warten. Die HTML-Datei wird erzeugt...    " +
                                               std::to_string(j / (gesamt / 100)) + "%");
            const std::string& z = d[j];
            if (Enthaelt(z, "|--------------|") || Enthaelt(z, "prozentuale")) continue;
            if (Enthaelt(z, "GEWINNFÄLLE")) s("<div><pre>");
            // A line of one tab ends the preformatted part and opens the case table; two tabs
            // close it.
            if (z == "\t") s("</pre></div><table class='gewinnlisten'>");
            if (z == "\t\t") s("</table>");
            if (Enthaelt(z, "|")) {
                std::string r = HtmlZeile(z);
                if (kopf) {
                    // Drops the "<tr>" of the first row after a text line so that row becomes the
                    // grey heading.
                    r = "<tr style='background-color: #999'>" + r.substr(4);
                    kopf = false;
                }
                s(r);
            } else {
                // Every non-table line, the tab markers included, counts: the first opens the
                // heading and the second closes it with the subtitle, and each resets `kopf` so
                // the next table line becomes a heading row.
                ++geschrieben;
                std::string t = HtmlText(OhneSterne(z));
                if (geschrieben == 1) t = "<h3>" + t;
                if (geschrieben == 2) t += "</h3><span>Detailierte, prozentuale Aufteilung der Gewinnfälle</span>";
                s(t);
                kopf = true;
            }
        }
        // Closes the last case table; each Ansicht opens its own table and the line after it
        // closes that table.
        s("</table><br>");
        s("        K O M P A K T E , G R U P P I E R T E&nbsp&nbsp;D A R S T E L L U N G 1<br>");
        s("  Die jeweiligen Gewinnränge mit gleicher Trefferanzahl gruppiert dargestellt.<br><br>");
        Ansicht(s, i.lstG1);
        s("</table><br>");
        s("       K O M P A K T E , G R U P P I E R T E&nbsp&nbsp; D A R S T E L L U N G 2<br>");
        s("             Nur der höchste Gewinnrang gruppiert dargestellt.<br>");
        s("<br>");
        Ansicht(s, i.lstG2);
        s("</table>");
    }
    if (!i.list3.empty()) {
        s("<br><br>");
        s("D A S &nbsp&nbsp; A U S G E W E R T E T E  &nbsp&nbsp; S Y S T E M<br>");
        s("<br>");
        s("<table class='gewinnlisten extra'>");
        for (size_t j = 0; j < i.list3.size(); ++j) {
            // The system rows report progress every 500 rows with a fixed text.
            if (j % 500 == 0 && fortschritt) fortschritt("Bitte warten. Die HTML-Datei wird aufbereitet...");
            s("<tr><td>Tipp " + std::to_string(j + 1) + "</td><td>" + HtmlText(Ersetzen(i.list3[j], "|", " ")) +
              "</td></tr>");
        }
        s("</table>");
    }
    if (!i.lstZH.empty()) {
        s("<br><br>");
        s("     H Ä U F I G K E I T &nbsp&nbsp;   D E R &nbsp&nbsp;   S Y S T E N Z A H L E N &nbsp&nbsp;   I M "
          "&nbsp&nbsp;   S Y S T E M    <br>");
        s("<br>");
        s("<table class='gewinnlisten extra2'><tr  style='background-color: #999'><td>Zahl   Häufigkeit</td></tr>");
        for (const auto& z : i.lstZH) s("<tr><td>" + HtmlText(z) + "</td></tr>");
        s("</table>");
        // The lines of lstHTMLtemp are copied unchanged, and only when there are frequency lines.
        for (const auto& z : i.lstHTMLtemp) s(z);
    }
    // The footer carries the `datum` it was given.
    s("<br><div style='width:100%;color:#fff;background-color:grey;font: 12px verdana, arial;'>.:: HTML-Dokument "
      "erstellt mit Programm Tessaril, Subroutine Gewinntabellen am " +
      datum + " ::.</div> ");
    s("</center></body></html>");
    return s.text();
}
