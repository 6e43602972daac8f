#include "core/draws/Ziehungszeile.h"

#include <cstdio>

namespace {
// A number with at least `stellen` digits (leading zeros), never cut.
void anhaengen(std::string& s, int32_t v, int stellen)
{
    char buf[24];
    // Negated in 64 bits: the smallest 32-bit value has no 32-bit negative.
    if (v < 0) std::snprintf(buf, sizeof buf, "-%0*lld", stellen, -static_cast<long long>(v));
    else std::snprintf(buf, sizeof buf, "%0*d", stellen, static_cast<int>(v));
    s += buf;
}
}  // namespace

std::string Ziehungszeile(const DrawHistory& h, int32_t k)
{
    if (!h.Gueltig(k)) return std::string();
    const size_t i = static_cast<size_t>(k);
    if (i >= h.Spieljahr.size() || i >= h.Spielwoche.size()) return std::string();
    std::string s;
    s.reserve(32);
    anhaengen(s, h.Spieljahr[i], 4);
    s += '/';
    anhaengen(s, h.Spielwoche[i], 2);
    s += "   ";
    int32_t z[6];
    h.Zahlen(k, z);
    for (int j = 0; j < 6; ++j) {
        if (j) s += ' ';
        anhaengen(s, z[j], 2);
    }
    return s;
}

std::string ZiehungszeileMitDatum(const DrawHistory& h, int32_t k)
{
    return Ziehungszeile(h, k) + "   " + h.DatumVon(k);
}
