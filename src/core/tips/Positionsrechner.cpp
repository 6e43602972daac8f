#include "core/tips/Positionsrechner.h"

#include <cmath>

#include <cstdio>

#include "core/kit/Format.h"
#include "core/kit/Kombinatorik.h"
#include "core/tips/TippFormat.h"

bool KombinationAusPosition(int64_t pos, int zahlen[6])
{
    if (pos < 1 || pos > AnzahlKombinationen) return false;
    AusPositionszahl(pos, 6, zahlen);
    return true;
}

bool PositionAusKombination(const int zahlen[6], int anzahl, int64_t& pos)
{
    if (anzahl != 6) return false;
    for (int i = 0; i < 6; ++i) {
        if (zahlen[i] < 1 || zahlen[i] > 49) return false;
        if (i > 0 && zahlen[i] <= zahlen[i - 1]) return false;
    }
    pos = Positionszahl(zahlen, 6);
    return true;
}

std::string Positionszeile(int64_t pos, int32_t jahr, int32_t woche, const int32_t zahlen[6])
{
    std::string p = Gruppiert(pos);
    if (p.size() < 11) p.insert(0, 11 - p.size(), ' ');
    std::string z = p + "  ->  " + MitNullen(jahr, 4) + "/" + MitNullen(woche, 2) + "  ";
    for (int i = 0; i < 6; ++i) {
        if (i) z += ' ';
        z += MitNullen(zahlen[i], 2);
    }
    return z;
}

bool ZahlenAusPositionszeile(const std::string& zeile, int zahlen[6])
{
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
        std::string n = std::to_string(zahlen[i]);
        if (n.size() < 2) n.insert(0, 2 - n.size(), ' ');
        if (i) s += ' ';
        s += n;
    }
    return s + " -> steht an Position: " + Gruppiert(pos);
}

int64_t PositionAusEingabe(const std::string& text)
{
    double w = 0;
    if (!ZahlLesen(text, w)) return 0;
    const int64_t p = RundenGerade(w);
    return p >= 1 && p <= 13983816 ? p : 0;
}

std::string PositionSchritt(const std::string& text, int schritt)
{
    double w = 0;
    if (text.empty() || !ZahlLesen(text, w)) return text;
    const double neu = w + schritt;
    // Whole numbers within 64 bits as digits; the range is checked before the conversion.
    if (std::fabs(neu) < 9.2e18 && neu == std::trunc(neu)) return std::to_string(int64_t(neu));
    char b[64];
    std::snprintf(b, sizeof b, "%.15g", neu);
    std::string s = b;
    for (auto& c : s)
        if (c == '.') c = ',';
    return s;
}
