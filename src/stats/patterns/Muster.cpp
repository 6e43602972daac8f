#include "stats/patterns/Muster.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace muster {

std::string SerienName(int16_t spielart)
{
    switch (spielart) {
    case 2: return "MITTWOCHSLOTTO ";
    case 3: return "MITTWOCHSLOTTO (B)";
    default: return "SAMSTAGSLOTTO";
    }
}

std::string DatumVon(const DrawHistory& h, int32_t k)
{
    if (k < 0 || static_cast<size_t>(k) >= h.Datum.size()) return std::string();
    return h.Datum[static_cast<size_t>(k)];
}

namespace {
std::string mitNullen(int32_t v, int stellen)
{
    char b[24];
    std::snprintf(b, sizeof b, "%0*d", stellen, v);
    return b;
}

int32_t wert(const std::vector<int32_t>& a, int32_t k)
{
    return k >= 0 && static_cast<size_t>(k) < a.size() ? a[static_cast<size_t>(k)] : 0;
}
}  // namespace

std::string Zwei(int32_t v) { return mitNullen(v, 2); }
std::string Vier(int32_t v) { return mitNullen(v, 4); }

std::string Ziehungszeile(const DrawHistory& h, int32_t k)
{
    std::string s = Vier(wert(h.Spieljahr, k)) + "/" + Zwei(wert(h.Spielwoche, k)) + "   ";
    for (int i = 1; i <= 6; ++i) {
        if (i > 1) s += ' ';
        s += Zwei(h.Zahl(k, i));
    }
    return s;
}

std::string ZiehungszeileMitDatum(const DrawHistory& h, int32_t k)
{
    return Ziehungszeile(h, k) + "   " + DatumVon(h, k);
}

std::string Festkomma(double v, int stellen)
{
    if (!std::isfinite(v)) v = 0;
    // The value as 15 significant decimal digits, then rounded half away from zero.
    char e[40];
    std::snprintf(e, sizeof e, "%.14e", std::fabs(v));
    // e = "d.dddddddddddddde[+-]xx"
    std::string ziffern;
    ziffern += e[0];
    ziffern.append(e + 2, e + 16);
    const int exp10 = std::atoi(e + 17);
    // Digits before the point: exp10 + 1 (may be <= 0).
    int vorKomma = exp10 + 1;
    std::string ganz, bruch;
    if (vorKomma > 0) {
        if (static_cast<size_t>(vorKomma) > ziffern.size()) ziffern.append(static_cast<size_t>(vorKomma) - ziffern.size(), '0');
        ganz = ziffern.substr(0, static_cast<size_t>(vorKomma));
        bruch = ziffern.substr(static_cast<size_t>(vorKomma));
    } else {
        ganz = "0";
        bruch = std::string(static_cast<size_t>(-vorKomma), '0') + ziffern;
    }
    if (bruch.size() < static_cast<size_t>(stellen) + 1) bruch.append(static_cast<size_t>(stellen) + 1 - bruch.size(), '0');
    const bool aufrunden = bruch[static_cast<size_t>(stellen)] >= '5';
    std::string zahl = ganz + bruch.substr(0, static_cast<size_t>(stellen));
    if (aufrunden) {
        int i = static_cast<int>(zahl.size()) - 1;
        while (i >= 0 && zahl[static_cast<size_t>(i)] == '9') zahl[static_cast<size_t>(i--)] = '0';
        if (i >= 0) ++zahl[static_cast<size_t>(i)];
        else zahl.insert(zahl.begin(), '1');
    }
    const size_t g = zahl.size() - static_cast<size_t>(stellen);
    std::string ergebnis = zahl.substr(0, g);
    // Strip leading zeros but keep one digit before the comma.
    size_t erste = ergebnis.find_first_not_of('0');
    ergebnis = erste == std::string::npos ? "0" : ergebnis.substr(erste);
    if (stellen > 0) ergebnis += "," + zahl.substr(g);
    bool null = true;
    for (char c : zahl)
        if (c != '0') null = false;
    if (v < 0 && !null) ergebnis.insert(ergebnis.begin(), '-');
    return ergebnis;
}

std::string KurzProzent(double v)
{
    if (!std::isfinite(v)) v = 0;
    const double r = std::nearbyint(v * 100.0) / 100.0;
    char b[40];
    std::snprintf(b, sizeof b, "%.2f", r);
    std::string s = b;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    for (auto& c : s)
        if (c == '.') c = ',';
    if (s == "-0") s = "0";
    return s;
}

std::string Rechts(const std::string& s, size_t breite)
{
    return s.size() >= breite ? s : std::string(breite - s.size(), ' ') + s;
}

std::string Links(const std::string& s, size_t breite)
{
    return s.size() >= breite ? s : s + std::string(breite - s.size(), ' ');
}

double Anteil(int32_t n, int32_t anzahl)
{
    if (anzahl <= 0) return 0;
    return static_cast<double>(n) / (static_cast<double>(anzahl) / 100.0);
}

}  // namespace muster
