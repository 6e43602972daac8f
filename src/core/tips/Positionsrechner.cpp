/*
 * Converts between six ascending numbers of 1..49 and their position number, and writes and reads
 * the fixed-column text lines that show them. PositionAusEingabe parses the position panel's entry
 * and PositionSchritt moves it. ZahlenAusPositionszeile reads back what Positionszeile wrote
 * because the columns never shift.
 */
#include "core/tips/Positionsrechner.h"

#include <cmath>

#include <cstdio>

#include "core/draws/LOTTO1.h"
#include "core/kit/Format.h"
#include "core/kit/Kombinatorik.h"
#include "core/tips/TippFormat.h"

bool KombinationAusPosition(int64_t pos, int zahlen[6])
{
    // An out-of-range position returns before AusPositionszahl runs, so `zahlen` keeps its old
    // contents.
    if (pos < 1 || pos > AnzahlKombinationen) return false;
    AusPositionszahl(pos, 6, zahlen);
    return true;
}

bool PositionAusKombination(const int zahlen[6], int anzahl, int64_t& pos)
{
    if (anzahl != 6) return false;
    for (int i = 0; i < 6; ++i) {
        if (zahlen[i] < 1 || zahlen[i] > 49) return false;
        // Using <= refuses repeats as well as a falling order, so 5 5 9 … fails.
        if (i > 0 && zahlen[i] <= zahlen[i - 1]) return false;
    }
    pos = Positionszahl(zahlen, 6);
    return true;
}

std::string Positionszeile(int64_t pos, int32_t jahr, int32_t woche, const int32_t zahlen[6])
{
    std::string z = Rechtsbuendig(Gruppiert(pos), 11) + "  ->  " + JahrWocheText(jahr, woche) + "  ";
    for (int i = 0; i < 6; ++i) {
        if (i) z += ' ';
        z += MitNullen(zahlen[i], 2);
    }
    return z;
}

bool ZahlenAusPositionszeile(const std::string& zeile, int zahlen[6])
{
    // The position takes 11 characters, the arrow 6, year/week 7 and the two blanks 2, which puts
    // the numbers at offsets 26, 29, …, 41. The last one ends at 42, so a line needs 43
    // characters.
    if (zeile.size() < 43) return false;
    for (int i = 0; i < 6; ++i) {
        const auto z = Ganzzahlfeld(std::string_view(zeile).substr(size_t(26 + 3 * i), 2), {.blanksRundum = false});
        if (!z) return false;
        zahlen[i] = static_cast<int>(*z);
    }
    return true;
}

std::string Kombinationszeile(const int zahlen[6], int64_t pos)
{
    std::string s = "Die Kombination:  ";
    for (int i = 0; i < 6; ++i) {
        if (i) s += ' ';
        s += Rechtsbuendig(zahlen[i], 2);
    }
    return s + " -> steht an Position: " + Gruppiert(pos);
}

int64_t PositionAusEingabe(const std::string& text)
{
    double w = 0;
    if (!ZahlLesen(text, w)) return 0;
    const int64_t p = RundenGerade(w);
    // 0 means "no position", because every valid position is at least 1.
    return p >= 1 && p <= 13983816 ? p : 0;
}

std::string PositionSchritt(const std::string& text, int schritt)
{
    double w = 0;
    if (text.empty() || !ZahlLesen(text, w)) return text;
    // The step is not clamped: 13983816 plus 1 gives "13983817".
    const double neu = w + schritt;
    // Whole numbers within 64 bits as digits; the range is checked before the conversion.
    if (std::fabs(neu) < 9.2e18 && neu == std::trunc(neu)) return std::to_string(int64_t(neu));
    // Otherwise the C library's shortest form of 15 digits with a decimal comma: it
    // writes "1e+20" and "1e-05" where ZahlText would write "1E+20" and "0,00001".
    char b[64];
    std::snprintf(b, sizeof b, "%.15g", neu);
    std::string s = b;
    for (auto& c : s)
        if (c == '.') c = ',';
    return s;
}
