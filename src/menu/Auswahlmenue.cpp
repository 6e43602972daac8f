#include "menu/Auswahlmenue.h"

#include <algorithm>

#include "core/draws/Ziehungen.h"
#include "core/kit/Format.h"

// Builds the menu texts of a series, its status line for the last loaded draw, and a six-number
// random tip.
std::string Ladeueberschrift(Spielart spielart)
{
    return " >>>>>>>>>>>     " + Ziehungsdateiname(spielart) + " wird geladen      <<<<<<<<<<<";
}

std::string Serientitel(Spielart spielart)
{
    switch (spielart) {
    case Spielart::MittwochA: return "Mittwochslotto 6 aus 49 ";
    case Spielart::MittwochB: return "Mittwochslotto 6 aus 49 (B)";
    default: return "Samstagslotto 6 aus 49";
    }
}

std::string Dateibezeichnung(Spielart spielart)
{
    switch (spielart) {
    case Spielart::MittwochA: return "MALOTTO.DAT; Mittwochslotto A";
    case Spielart::MittwochB: return "MBLOTTO.DAT; Mittwochslotto B";
    default: return "SALOTTO.DAT; Samstagslotto";
    }
}

bool Statuszeile(const DrawHistory& h, const std::string& dateibezeichnung, std::string& zeile)
{
    const int32_t n = h.AnzahlZiehungen;
    if (n < 1) return false;
    // Draws are indexed from 1, so the last draw at index n needs each array to hold more than n
    // entries.
    const auto k = static_cast<size_t>(n);
    // Another window may have left the arrays shorter than the count says.
    if (k >= h.Spieljahr.size() || k >= h.Spielwoche.size() || k >= h.Datum.size()) return false;
    zeile = "*** Letzte eingetragene Ziehung in Gewinnzahl-Datei (" + dateibezeichnung + ") ->  " +
            h.JahrWoche(n) + " vom " + h.Datum[k] + " ***";
    return true;
}

std::array<int32_t, 6> Zufallstipp(Zufallsfolge& generator)
{
    Gezogen genommen{};
    // The taken set starts empty, so all 49 numbers are free and the six returned are distinct.
    // They are copied into a fixed array in drawing order.
    const std::vector<int32_t> z = Zufallsziehung(6, genommen, generator);
    std::array<int32_t, 6> tipp{};
    std::copy(z.begin(), z.end(), tipp.begin());
    return tipp;
}
