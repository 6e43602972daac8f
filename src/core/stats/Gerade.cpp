/*
 * Counts even and odd winning numbers, and their spread over Zehnergruppen and Septiden, for the
 * draws whose game year lies in a range. It also formats the stock line, the printed report and
 * the range hints of that window. GeradeZaehlen walks the held draws once. The mode decides
 * whether the six numbers, the Zusatzzahl or both go through the two helpers, and the final total
 * depends on the mode as well.
 */
#include "core/stats/Gerade.h"

#include "core/draws/Serientexte.h"
#include "core/kit/Format.h"

namespace {
void zaehleZahl(GeradeZaehlung& e, int32_t z)
{
    if (!(z >= 1 && z <= 49)) return;
    if (z % 2 == 0) ++e.gerade;
    else ++e.ungerade;
}

void zaehleGruppen(GeradeZaehlung& e, int32_t z)
{
    if (!(z >= 1 && z <= 49)) return;
    // z / 10 maps 1..9 to group 0 and 40..49 to group 4, and (z - 1) / 7 maps 1..7 to Septide 0
    // and 43..49 to Septide 6. For example, 22 lands in Zehnergruppe 2 and Septide 3.
    ++e.zehnergruppe[static_cast<size_t>(z / 10)];
    ++e.septide[static_cast<size_t>((z - 1) / 7)];
}
}  // namespace

GeradeZaehlung GeradeZaehlen(const DrawHistory& h, int32_t von, int32_t bis, ZusatzzahlModus modus)
{
    GeradeZaehlung e;
    // OhneZZ counts only the six numbers, MitZZ counts both, and NurZZ counts only the Zusatzzahl.
    const bool zahlen = modus == OhneZZ || modus == MitZZ;
    const bool zusatz = modus == MitZZ || modus == NurZZ;
    const int32_t gehalten = h.GehalteneZiehungen();
    for (int32_t i = 1; i <= gehalten; ++i) {
        const int32_t jahr = h.Spieljahr[static_cast<size_t>(i)];
        if (jahr < von || jahr > bis) continue;
        ++e.ausgewertet;
        const int32_t zz = h.Zusatzzahl(i);
        if (zahlen)
            for (int k = 1; k <= 6; ++k) zaehleZahl(e, h.Zahl(i, k));
        if (zusatz) {
            // A Zusatzzahl of 0 is tallied separately so that the total can leave it out.
            if (zz == 0) ++e.ohneZusatzzahl;
            else zaehleZahl(e, zz);
        }
        if (zahlen)
            for (int k = 1; k <= 6; ++k) zaehleGruppen(e, h.Zahl(i, k));
        if (zusatz) zaehleGruppen(e, zz);
        e.letzteZiehung = i;
    }
    // The total subtracts the draws that lack a Zusatzzahl. For example, 100 draws with 10 lacking
    // one give 690 in MitZZ and 90 in NurZZ; every other mode counts 6 per draw.
    if (modus == MitZZ) e.gesamt = 7 * e.ausgewertet - e.ohneZusatzzahl;
    else if (modus == NurZZ) e.gesamt = e.ausgewertet - e.ohneZusatzzahl;
    else e.gesamt = 6 * e.ausgewertet;
    return e;
}

bool JahreszahlGueltig(const std::string& text)
{
    // The text must be exactly four characters that parse as an integer field with no surrounding
    // blanks allowed.
    return text.size() == 4 && Ganzzahlfeld(text, {.blanksRundum = false});
}

int32_t ErstesSpieljahr(const DrawHistory& h)
{
    // Index 1 is read only when a draw is stored and valid there; otherwise the result is 0.
    return h.AnzahlZiehungen >= 1 && h.Gueltig(1) ? h.Spieljahr[1] : 0;
}

int32_t LetztesSpieljahr(const DrawHistory& h)
{
    const int32_t n = h.AnzahlZiehungen;
    return n >= 1 && h.Gueltig(n) ? h.Spieljahr[static_cast<size_t>(n)] : 0;
}

std::string GeradeBestandText(const DrawHistory& h)
{
    const int32_t n = h.AnzahlZiehungen;
    const bool da = n >= 1 && h.Gueltig(1) && h.Gueltig(n);
    // Without a valid first and last draw, both ends show the year/week text for 0/0.
    const auto jahrWoche = [&](int32_t k) { return da ? h.JahrWoche(k) : JahrWocheText(0, 0); };
    return "Gespeicherte Ziehungen: " + jahrWoche(1) + " bis: " + jahrWoche(n) + "    Anzahl der Ziehungen: " +
           std::to_string(n);
}

std::vector<std::string> GeradeDruckzeilen(const GeradeDruckdaten& d)
{
    const std::string serie = SeriennameKlein(d.spielart);
    // Any mode other than MitZZ and NurZZ prints as "ohne ZZ".
    std::string modus = d.modus == MitZZ ? " mit ZZ " : d.modus == NurZZ ? " nur ZZ " : " ohne ZZ ";
    std::vector<std::string> z;
    z.push_back(std::string(25, ' '));
    z.push_back(serie);
    z.push_back("** Wieviele gerade/ungerade Zahlen - Zehnergruppen ** " + modus + " " + serie);
    z.push_back(std::string(26, ' '));
    z.push_back("                 von " + d.anfang + "-" + d.ende + "/" + std::to_string(d.letzteSpielwoche));
    for (int i = 0; i < 4; ++i) z.push_back("");
    z.push_back("Gesamtzahl der gezogenen Gewinnzahlen: " + d.gesamt);
    z.push_back("");
    z.push_back("Davon gerade Gewinnzahlen            : " + d.gerade);
    z.push_back("");
    z.push_back("Davon ungerade Gewinnzahlen          : " + d.ungerade);
    z.push_back("");
    z.push_back("Anzahl der ausgewerteten Ziehungen   : " + d.ausgewertet);
    for (int i = 0; i < 3; ++i) z.push_back("");
    static const char* const gruppen[5] = {
        "Davon in Einergruppe     (01-09)     : ", "Davon in Zehnergruppe    (10-19)     : ",
        "Davon in Zwanzigergruppe (20-29)     : ", "Davon in Dreißigergruppe (30-39)     : ",
        "Davon in Vierzigergruppe (40-49)     : "};
    // Each group after the first is preceded by one blank line; together with the Septiden block
    // this makes the 44 report lines.
    for (size_t g = 0; g < 5; ++g) {
        if (g > 0) z.push_back("");
        z.push_back(gruppen[g] + d.zehnergruppe[g]);
    }
    z.push_back("");
    z.push_back("");
    z.push_back("Septiden:");
    static const char* const septiden[7] = {"(01-07)", "(08-14)", "(15-21)", "(22-28)", "(29-35)", "(36-42)", "(43-49)"};
    for (size_t s = 0; s < 7; ++s) {
        if (s > 0) z.push_back("");
        z.push_back(std::string(25, ' ') + septiden[s] + "     : " + d.septide[s]);
    }
    return z;
}

std::string GeradeBereichsmeldung(Spielart spielart)
{
    // StartjahrText supplies the series' first year as the lower bound of the range.
    return "Anfang ->  nicht kleiner als " + StartjahrText(spielart) +
           ", Ende -> nicht größer als aktueller Erfassungsstand.";
}

std::string GeradeAnfangHinweis(Spielart spielart)
{
    return "Anfang nicht kleiner als " + StartjahrText(spielart) + " wählen !";
}
