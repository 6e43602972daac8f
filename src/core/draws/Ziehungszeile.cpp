/*
 * Builds the fixed start of a draw's list line from a DrawHistory, and the variant that appends
 * the draw's date text after three blanks.
 */
#include "core/draws/Ziehungszeile.h"

#include "core/kit/Format.h"

std::string Ziehungszeile(const DrawHistory& h, int32_t k)
{
    if (!h.Gueltig(k)) return std::string();
    const size_t i = static_cast<size_t>(k);
    // An index past the year or week tables also gives an empty line instead of reading out of
    // range.
    if (i >= h.Spieljahr.size() || i >= h.Spielwoche.size()) return std::string();
    std::string s;
    s.reserve(32);
    s += h.JahrWoche(k);
    s += "   ";
    int32_t z[6];
    h.Zahlen(k, z);
    for (int j = 0; j < 6; ++j) {
        if (j) s += ' ';
        s += MitNullen(z[j], 2);
    }
    return s;
}

std::string ZiehungszeileMitDatum(const DrawHistory& h, int32_t k)
{
    return Ziehungszeile(h, k) + "   " + h.DatumVon(k);
}
