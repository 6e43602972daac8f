/*
 * Classifies each draw by how its six numbers spread over the seven rows or the seven columns of
 * the 7x7 ticket field, with filters, per-option counts and overview rows built on that.
 * Verteilungszahl maps a draw to one number, the eleven entries of Verteilungen map it to an
 * option, and VerteilungFilter and VerteilungZaehlen walk draws 1..GehalteneZiehungen() with it.
 */
#include "stats/patterns/Verteilung.h"

#include <algorithm>

#include "core/kit/Format.h"
#include "stats/patterns/Muster.h"

// The first caption names the rows, the second the columns; zahl is the sorted-count number, so "1
// x 4 Zahlen, 2 x 1 Zahl" is 1, 1, 4 and 114.
const std::array<Verteilungsart, 11> Verteilungen = {{
    {"6 Zahlen in einer Zeile", "6 Zahlen in einer Spalte", 6},
    {"5 Zahlen in einer Zeile", "5 Zahlen in einer Spalte", 15},
    {"1 x 4 Zahlen, 1 x 2 Zahlen", "1 x 4 Zahlen, 1 x 2 Zahlen", 24},
    {"1 x 4 Zahlen, 2 x 1 Zahl", "1 x 4 Zahlen, 2 x 1 Zahl", 114},
    {"2 x 3 Zahlen", "2 x 3 Zahlen", 33},
    {"1 x 3, 1 x 2, 1 x 1 Zahl", "1 x 3, 1 x 2, 1 x 1 Zahl", 123},
    {"1 x 3 Zahlen, 3 x 1 Zahl", "1 x 3 Zahlen, 3 x 1 Zahl", 1113},
    {"3 x 2 Zahlen", "3 x 2 Zahlen", 222},
    {"2 x 2 Zahlen, 2 x 1 Zahl", "2 x 2 Zahlen, 2 x 1 Zahl", 1122},
    {"1 x 2 Zahlen, 4 x 1 Zahl", "1 x 2 Zahlen, 4 x 1 Zahl", 11112},
    {"6 x 1 Zahl", "6 x 1 Zahl", 111111},
}};

int32_t Verteilungszahl(const int32_t zahlen[6], bool spalte)
{
    std::array<int32_t, 7> g{};
    for (int k = 0; k < 6; ++k) {
        const int32_t z = zahlen[k];
        if (!muster::ZahlImFeld(z)) continue;
        // Number z sits in row (z-1)/7 and column (z-1)%7: 9 is row 1, column 1. Numbers outside
        // 1..49 are skipped, so such a draw matches no option.
        ++g[static_cast<size_t>(spalte ? (z - 1) % 7 : (z - 1) / 7)];
    }
    std::sort(g.begin(), g.end());
    int32_t v = 0;
    // All seven sorted counts are read as decimal digits, and leading zeros vanish. Example: 1, 2,
    // 3, 8, 9, 15 fill rows 0, 1, 2 with 3, 2, 1, sorting to 0,0,0,0,1,2,3 and giving 123. A count
    // never exceeds 6, so each stays one digit.
    for (int32_t c : g) v = v * 10 + c;
    return v;
}

int32_t Verteilungszahl(const DrawHistory& h, int32_t i, bool spalte)
{
    int32_t z[6];
    h.Zahlen(i, z);
    return Verteilungszahl(z, spalte);
}

std::vector<int32_t> VerteilungFilter(const DrawHistory& h, int k, bool spalte)
{
    std::vector<int32_t> r;
    // An option index outside 0..10 yields an empty list.
    if (k < 0 || k > 10) return r;
    const int32_t ziel = Verteilungen[static_cast<size_t>(k)].zahl;
    const int32_t gehalten = h.GehalteneZiehungen();
    for (int32_t i = 1; i <= gehalten; ++i) {
        if (Verteilungszahl(h, i, spalte) == ziel) r.push_back(i);
    }
    return r;
}

std::array<int32_t, 11> VerteilungZaehlen(const DrawHistory& h, bool spalte)
{
    std::array<int32_t, 11> r{};
    const int32_t gehalten = h.GehalteneZiehungen();
    for (int32_t i = 1; i <= gehalten; ++i) {
        const int32_t v = Verteilungszahl(h, i, spalte);
        for (size_t k = 0; k < 11; ++k)
            if (Verteilungen[k].zahl == v) ++r[k];
    }
    return r;
}

std::string VerteilungAnteil(int32_t n, int32_t anzahl)
{
    if (anzahl <= 0) return Format(0.0f, "##0.00");
    // Divisor and quotient in single precision, as the share has always been computed.
    const float teiler = static_cast<float>(anzahl) / 100.0f;
    const float p = static_cast<float>(n) / teiler;
    return Format(p, "##0.00");
}

namespace {
std::string wort(int32_t n)
{
    return n == 1 ? "Ziehung " : "Ziehungen";
}
}  // namespace

std::string VerteilungZaehlzeile(int32_t n, int32_t anzahl)
{
    return " " + std::to_string(n) + " " + wort(n) + " (" + VerteilungAnteil(n, anzahl) + "%) von " +
           std::to_string(anzahl);
}

std::string Verteilungszeile(int k, bool spalte, int32_t n, int32_t anzahl)
{
    // k must be 0..10; it indexes the table directly.
    const Verteilungsart& v = Verteilungen[static_cast<size_t>(k)];
    return " " + Linksbuendig(std::string(spalte ? v.spalte : v.zeile) + ":", 27) + " " +
           Rechtsbuendig(n, 5) + " " + wort(n) + " " + Rechtsbuendig(VerteilungAnteil(n, anzahl), 6) +
           "%";
}

std::vector<std::string> VerteilungKopf(bool spalte)
{
    return {std::string(69, '-'),
            spalte ? " Verteilung der Gewinnzahlen auf die Tippfeld-Spalten"
                   : " Verteilung der Gewinnzahlen auf die Tippfeld-Zeilen",
            std::string(69, '-')};
}

std::vector<std::string> Verteilungsuebersicht(const DrawHistory& h)
{
    std::vector<std::string> z;
    // Each pass appends three header lines and eleven rows, rows first, 28 lines in all; shares
    // are taken against h.AnzahlZiehungen.
    for (bool spalte : {false, true}) {
        for (auto& k : VerteilungKopf(spalte)) z.push_back(k);
        const std::array<int32_t, 11> n = VerteilungZaehlen(h, spalte);
        for (int k = 0; k < 11; ++k) z.push_back(Verteilungszeile(k, spalte, n[static_cast<size_t>(k)], h.AnzahlZiehungen));
    }
    return z;
}

std::string VerteilungTitel(Spielart spielart)
{
    switch (spielart) {
    case Spielart::MittwochA: return "Zeilen / Spalten Filter 2 - Mittwochslotto ";
    case Spielart::MittwochB: return "Zeilen / Spalten Filter 2 - Mittwochslotto (B)";
    // SamstagBeimStart shares the Saturday caption; any other series gets the caption without a
    // series name.
    case Spielart::SamstagBeimStart:
    case Spielart::Samstag: return "Zeilen / Spalten Filter 2 - Samstagslotto";
    default: return "Zeilen / Spalten Filter 2";
    }
}

std::string VerteilungBeschreibung()
{
    return "Es werden alle bisherigen Ziehungen durchsucht und die Ziehungen angezeigt, "
           "bei denen ein gewünschtes Verhältnis von Gewinnzahlen pro Zeile oder Spalte des 7x7 Tippfeldes "
           "vorhanden ist.";
}
