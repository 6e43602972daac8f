/*
 * Builds one text line per draw with its sum in front, sorts the lines so that text order is sum
 * order, and reads the minimum, maximum and most frequent sum back from the first seven characters
 * of the sorted lines.
 */
#include "stats/patterns/Summen.h"

#include <algorithm>

#include "core/kit/Format.h"
#include "stats/patterns/Muster.h"

int64_t Ziehungssumme(const DrawHistory& h, int32_t i, bool mitZZ)
{
    int64_t s = 0;
    for (int k = 1; k <= 6; ++k) s += h.Zahl(i, k);
    if (mitZZ) s += h.Zusatzzahl(i);
    return s;
}

std::string Summenzeile(const DrawHistory& h, int32_t i, bool mitZZ)
{
    // The sum is right-aligned in three characters after three blanks, so substr(0, 7) of "   132
    // 2024/05 ..." is "   132 ", and since a blank sorts before a digit, " 28" comes before "132".
    std::string s = "   " + Rechtsbuendig(Ziehungssumme(h, i, mitZZ), 3) + "       " + h.JahrWoche(i);
    for (int k = 1; k <= 6; ++k) s += "  " + Rechtsbuendig(h.Zahl(i, k), 2);
    if (mitZZ) {
        const int32_t zz = h.Zusatzzahl(i);
        s += "    " + (zz == 0 ? std::string(" -") : Rechtsbuendig(zz, 2));
    }
    return s;
}

Summenliste SummenBerechnen(const DrawHistory& h, bool mitZZ)
{
    Summenliste l;
    const int32_t gehalten = h.GehalteneZiehungen();
    for (int32_t i = 1; i <= gehalten; ++i) {
        l.zeilen.push_back(Summenzeile(h, i, mitZZ));
        l.gesamt += Ziehungssumme(h, i, mitZZ);
        ++l.ausgewertet;
    }
    std::stable_sort(l.zeilen.begin(), l.zeilen.end());
    return l;
}

std::string SummenMinimum(const Summenliste& l)
{
    return l.zeilen.empty() ? std::string() : "Minimum: " + l.zeilen.front().substr(0, 7);
}

std::string SummenMaximum(const Summenliste& l)
{
    return l.zeilen.empty() ? std::string() : "Maximum: " + l.zeilen.back().substr(0, 7);
}

std::string SummenAusgewertetText(int32_t ausgewertet)
{
    return std::to_string(ausgewertet) + " Ziehungen ausgewertet";
}

std::string SummenGesamtText(int64_t gesamt, bool mitZZ)
{
    return std::string(mitZZ ? "Gesamtsumme der gezogenen Zahlen (mit Zusatzzahl): "
                             : "Gesamtsumme der gezogenen Zahlen (ohne Zusatzzahl): ") +
           std::to_string(gesamt);
}

HaeufigsteSumme HaeufigsteSummeSuchen(const std::vector<std::string>& zeilen)
{
    HaeufigsteSumme best;
    // lauf counts the current run of equal sums; vorher keeps the first line from joining a run
    // with the initial vorWert 0. Example: 21, 21, 30, 30, 30 gives runs 1, 2, 1, 2, 3 and the
    // result 30 with 3; only a longer run replaces best, so the smaller sum wins a tie. An empty
    // list gives 0 and 0.
    int32_t lauf = 1;
    bool vorher = false;
    int32_t vorWert = 0;
    for (const auto& z : zeilen) {
        const int32_t v = GanzzahlAmAnfang(std::string_view(z).substr(0, 7));
        lauf = vorher && v == vorWert ? lauf + 1 : 1;
        vorher = true;
        vorWert = v;
        if (lauf > best.anzahl) {
            best.anzahl = lauf;
            best.summe = v;
        }
    }
    return best;
}

std::string HaeufigsteSummeText(const HaeufigsteSumme& s, bool mitZZ)
{
    return "Häufigste Summe: " + std::to_string(s.summe) + " ->  Sie ist " + std::to_string(s.anzahl) +
           (mitZZ ? " mal aufgetreten. (mit Zusatzzahl)" : " mal aufgetreten. (ohne Zusatzzahl)");
}

std::string SummenBereichText(const DrawHistory& h)
{
    const int32_t n = h.AnzahlZiehungen;
    // Without draws, or when the first or last draw is not valid, both ends are written as
    // JahrWocheText(0, 0).
    const bool da = n >= 1 && h.Gueltig(1) && h.Gueltig(n);
    const auto jahrWoche = [&](int32_t k) { return da ? h.JahrWoche(k) : JahrWocheText(0, 0); };
    return "Auswertung von " + jahrWoche(1) + " bis " + jahrWoche(n);
}

std::string SummenInfoText()
{
    // 279 is 44 + ... + 49 and 21 is 1 + ... + 6; the Zusatzzahl adds at most 43 and at least 7.
    return "Mögliche Summe max. (ohne ZZ):\t279\r\n"
           "Mögliche Summe max.  ( mit ZZ):\t322\r\n"
           "Mögliche Summe min. (ohne ZZ):\t 21\r\n"
           "Mögliche Summe min.  ( mit ZZ):\t 28\r\n";
}
