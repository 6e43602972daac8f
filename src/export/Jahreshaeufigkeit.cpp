/*
 * Counts how often each number from 1 to 49 was drawn per year and renders the counts as an HTML
 * page with one table row per year. JahrZaehlen counts one year, placing each draw either by its
 * game year or by the year at the end of its date text, and marks the largest and smallest counts.
 * JahreshaeufigkeitSeite loops over the years, colors the marked cells and tracks the highest
 * single-year count for its closing lines. The remaining functions supply the file name and two
 * fixed explanatory texts.
 */
#include "export/Jahreshaeufigkeit.h"

#include "core/draws/Serientexte.h"
#include "core/kit/Format.h"

namespace {

std::string ZZText(ZusatzzahlModus zzArt)
{
    // Any mode other than MitZZ and NurZZ is described as without Zusatzzahl, the same way
    // JahrZaehlen treats it.
    if (zzArt == MitZZ) return "mit Zusatzzahl";
    if (zzArt == NurZZ) return "nur Zusatzzahl";
    return "ohne Zusatzzahl";
}

std::string Kopfzellen()
{
    std::string s;
    // Numbers below 10 get a leading &nbsp; before the digit.
    for (int n = 1; n <= 49; ++n) s += "<th>" + std::string(n < 10 ? "&nbsp;" : "") + std::to_string(n) + "</td>";
    return s;
}

void Zaehlen(Zahlhaeufigkeit& z, int32_t n)
{
    // Values outside 1..49, such as a Zusatzzahl of 0, are skipped rather than indexing outside
    // the 49 entries.
    if (n >= 1 && n <= 49) ++z[static_cast<size_t>(n - 1)].Anzahl;
}

// The year a draw belongs to; 0 when the date text ends in no year.
int32_t Jahr(const DrawHistory& h, int32_t i, bool nachDatum)
{
    // By game year the draw's own year is used. By date, the last four characters of the date text
    // are parsed, so "02.01.1993" gives 1993 even for the draw 1992/53. A text shorter than four
    // characters, or one the parser rejects, gives 0.
    if (!nachDatum) return h.Jahr(i);
    const std::string d = h.DatumVon(i);
    if (d.size() < 4) return 0;
    return static_cast<int32_t>(Ganzzahlfeld(std::string_view(d).substr(d.size() - 4), {.blanksRundum = false}).value_or(0));
}

}  // namespace

Zahlhaeufigkeit JahrZaehlen(const DrawHistory& h, int32_t jahr, ZusatzzahlModus zzArt, bool nachDatum)
{
    Zahlhaeufigkeit z{};
    const int32_t n = h.GehalteneZiehungen();
    for (int32_t i = 1; i <= n; ++i) {
        if (Jahr(h, i, nachDatum) != jahr) continue;
        // NurZZ skips the six numbers, MitZZ counts them plus the Zusatzzahl, and any other mode
        // counts the six numbers alone.
        if (zzArt != NurZZ)
            for (int s = 1; s <= 6; ++s) Zaehlen(z, h.Zahl(i, s));
        if (zzArt == MitZZ || zzArt == NurZZ) Zaehlen(z, h.ZZ[static_cast<size_t>(i)]);
    }
    // Every count equal to the extreme is marked, so tied numbers share a color. The minimum pass
    // runs second, so when all 49 counts are equal, as in a year without draws, every number ends
    // up marked 1.
    int32_t max = z[0].Anzahl, min = z[0].Anzahl;
    for (const auto& e : z) {
        if (e.Anzahl >= max) max = e.Anzahl;
        if (e.Anzahl <= min) min = e.Anzahl;
    }
    for (auto& e : z)
        if (e.Anzahl == max) e.Markierung = 2;
    for (auto& e : z)
        if (e.Anzahl == min) e.Markierung = 1;
    return z;
}

std::vector<std::string> JahreshaeufigkeitSeite(const DrawHistory& h, Spielart spielart, ZusatzzahlModus zzArt, bool nachDatum,
                                                const std::function<void()>& proJahr)
{
    std::vector<std::string> s;
    // No page is produced when there are no draws or the last one is not valid; the caller gets an
    // empty vector.
    if (h.AnzahlZiehungen < 1 || !h.Gueltig(h.AnzahlZiehungen)) return s;
    const std::string modus = ZZText(zzArt);
    s = {"<!doctype html public \"-//W3C//DTD HTML 4.0 //EN\">",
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
         "<h5><font face='VERDANA,ARIAL,HELVETICA'>" + SeriennameKlein(spielart) +
             "- Häufigkeit der Gewinnzahlen pro Spieljahr (" + modus + ")</font></h5>",
         "<table><tr><th>&nbsp;&nbsp;GZ</td>",
         Kopfzellen() + "<th>&nbsp;&nbsp;GZ</td></tr>"};

    struct {
        int32_t zahl = 0, jahr = 0, anzahl = 0;
    } rekord;
    // The range of years comes from the game years of the first and last draw, even when counting
    // by date.
    const int32_t erstes = h.Jahr(1), letztes = h.Jahr(h.AnzahlZiehungen);
    for (int32_t jahr = erstes; jahr <= letztes; ++jahr) {
        // proJahr, when set, runs once per year before that year is counted.
        if (proJahr) proJahr();
        const Zahlhaeufigkeit z = JahrZaehlen(h, jahr, zzArt, nachDatum);
        const std::string j = std::to_string(jahr);
        std::string zeile = "<tr><td bgcolor=beige>" + j + "</td>";
        for (size_t i = 0; i < 49; ++i) {
            const std::string a = std::to_string(z[i].Anzahl);
            // Only cells marked as a year's maximum can set the record. Because rekord starts at
            // 0, a history whose maxima are all 0 leaves 0 for the number, the year and the count.
            if (z[i].Markierung == 2) {
                zeile += "<td><font color=red>" + a + "</font></td>";
                // Strictly greater: the earliest year and the lowest number keep a tie.
                if (z[i].Anzahl > rekord.anzahl) rekord = {static_cast<int32_t>(i) + 1, jahr, z[i].Anzahl};
            } else if (z[i].Markierung == 1) {
                zeile += "<td><font color=blue>" + a + "</font></td>";
            } else {
                zeile += "<td>" + a + "</td>";
            }
        }
        s.push_back(zeile + "<td bgcolor=beige>" + j + "</td></tr>");
    }

    const std::string klein = "<font face='VERDANA, ARIAL, HELVETICA' size='1'>";
    // The heading row is repeated under the last year before the table closes.
    s.push_back("<tr><th>&nbsp;&nbsp;GZ</td>" + Kopfzellen() + "<th>&nbsp;&nbsp;GZ</td></tr></table>");
    s.push_back(klein +
                "Legende: GZ-> die Gewinnzahlen (1-49); Ziehungshäufigkeit pro Spieljahr: Maxima \"rot\"; Minima "
                "\"blau\" dargestellt.<br>");
    s.push_back(klein + "In einem Jahr am häufigsten gezogene Zahl: " + std::to_string(rekord.zahl) +
                "; Jahr: " + std::to_string(rekord.jahr) + " ->  " + std::to_string(rekord.anzahl) + " mal gezogen (" +
                modus + ")<br>");
    // The closing note on the discontinued draw appears only on the page for series B.
    if (spielart == Spielart::MittwochB)
        s.push_back(klein +
                    "Mittwochslotto Ziehung (B) wurde nach der 48. Ziehung 2000 (29.11) eingestellt. Seitdem wird nur "
                    "noch eine Mittwochsziehung ausgespielt");
    s.push_back("</center></body>");
    s.push_back("</html>");
    return s;
}

std::string JahreshaeufigkeitDateiname(Spielart spielart, ZusatzzahlModus zzArt)
{
    // MittwochB with MitZZ gives "pro_jahr_mittwoch-b_mit_ZZ.htm"; any series other than the two
    // Wednesday ones is named samstag.
    const std::string serie = spielart == Spielart::MittwochA   ? "mittwoch"
                              : spielart == Spielart::MittwochB ? "mittwoch-b"
                                                                : "samstag";
    const std::string art = zzArt == MitZZ ? "mit" : zzArt == NurZZ ? "nur" : "ohne";
    return "pro_jahr_" + serie + "_" + art + "_ZZ.htm";
}

std::string JahreshaeufigkeitErklaerung()
{
    // A fixed German text with CR LF line breaks that describes the page and its colors.
    return "Was wird nach dem Start geschehen?\r\n"
           "\r\n"
           "Es wird eine Html-Datei erzeugt die eine Tabelle enthält.\r\n"
           "Die Tabelle zeigt für jedes Spieljahr die Häufigkeitsverteilung der gezogenen\r\n"
           "Gewinnzahlen. Die Maxima pro Spieljahr werden \"rot\", die Minima \"blau\"  \r\n"
           "dargestellt. Nach Fertigstellung der Html-Datei wird die Datei mit dem  Standardbrowser geöffnet.\r\n"
           "\r\n"
           "\r\n"
           "Legende: ZZ -> Zusatzzahl";
}

std::string JahreshaeufigkeitInfo()
{
    // Explains why counts by game year and counts by date differ, the two choices JahrZaehlen
    // offers through nachDatum.
    return "In den Statistiken zur Häufigkeit der Gewinnzahlen oder der Superzahl pro Spieljahr findet man oft "
           "kleine Abweichungen. Die Abweichungen treten durch unterschiedliche Herangehensweisen bei der "
           "Berechnung auf. Einige Programme verwenden für die Berechnung der Häufigkeit pro Spieljahr die "
           "einzelnen Spielwochen (Ausspielungen) des Spieljahres. Andere Programme verwenden für die Berechnung "
           "das Ziehungsdatum.\r\n"
           "\r\n"
           "Zur Verdeutlichung der Problematik einige Beispiele:\r\n"
           "\r\n"
           "Samstagslotto:\r\n"
           "Die 52. Ziehung im Spieljahr 2010 (2010/52) fand erst am 01.01.2011 statt.\r\n"
           "Die 53. Ziehung im Spieljahr 1992 (1992/53) fand erst am 02.01.1993 statt.\r\n"
           "\r\n"
           "Mittwochslotto:\r\n"
           "Die erste Ziehung für das Jahr 2015 (2015/01) fand schon am 31.12.2014 statt.\r\n"
           "\r\n"
           "Wenn nun ein Programm z.B. die Ziehung 1992/53 zum Jahr 1992 zählt, ein anderes Programm die Ziehung "
           "aber zum Jahr 1993, führt das zu Abweichungen in der Statistik. In diesem Programm (Tessaril) wurden "
           "deshalb beide Varianten implementiert.";
}
