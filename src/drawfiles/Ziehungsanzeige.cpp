#include "drawfiles/Ziehungsanzeige.h"

#include <cstdio>

namespace {
std::string zahl(int32_t n, const char* muster)
{
    char b[32];
    std::snprintf(b, sizeof b, muster, n);
    return b;
}

// The year after `jahr`, counted in 64 bits: a damaged record may hold the largest year.
std::string folgejahr(int32_t jahr)
{
    char b[32];
    std::snprintf(b, sizeof b, "%04lld", static_cast<long long>(jahr) + 1);
    return b;
}
}  // namespace

std::string Ziehungslistenzeile(const DrawHistory& h, int32_t k, Spielart spielart)
{
    if (!h.Gueltig(k)) return {};
    const size_t i = static_cast<size_t>(k);
    std::string z = zahl(k, "%04d") + "     ";
    z += i < h.Datum.size() ? h.Datum[i] : std::string(14, ' ');
    z += " " + zahl(h.Spieljahr[i], "%04d") + "/" + zahl(h.Spielwoche[i], "%02d") + "  ";
    for (int n = 1; n <= 6; ++n) {
        if (n > 1) z.push_back(' ');
        z += zahl(h.Zahl(k, n), "%02d");
    }
    z += "   ";
    z += h.ZZ[i] == 0 ? std::string(" -") : zahl(h.ZZ[i], "%02d");
    z += "   ";
    z += k < ErsteSuperzahlZiehung(spielart) ? std::string("-") : zahl(h.SZ[i], "%d");
    return z;
}

JahrWoche NaechsteSpielwoche(const DrawHistory& h)
{
    const int32_t n = h.AnzahlZiehungen;
    if (!h.Gueltig(n)) return {};
    const size_t i = static_cast<size_t>(n);
    if (h.Spielwoche[i] >= 53) return {folgejahr(h.Spieljahr[i]), "01"};
    return {zahl(h.Spieljahr[i], "%04d"), zahl(h.Spielwoche[i] + 1, "%02d")};
}

std::string GespeicherteZiehungen(const DrawHistory& h, Spielart spielart)
{
    const int32_t n = h.AnzahlZiehungen;
    if (!h.Gueltig(n)) return {};
    const size_t i = static_cast<size_t>(n);
    return "- " + std::to_string(n) + " Gespeicherte Ziehungen von " +
           (IstMittwoch(spielart) ? "1986/23" : "1955/41") + " bis " + zahl(h.Spieljahr[i], "%04d") + "/" +
           zahl(h.Spielwoche[i], "%02d") + " -";
}

AngezeigteZiehung ZiehungAnzeigen(const DrawHistory& h, int32_t k, Spielart spielart)
{
    AngezeigteZiehung a;
    if (!h.Gueltig(k)) return a;
    const size_t i = static_cast<size_t>(k);
    a.feld[0] = zahl(h.Spieljahr[i], "%04d");
    a.feld[1] = zahl(h.Spielwoche[i], "%02d");
    for (int n = 1; n <= 6; ++n) a.feld[1 + n] = zahl(h.Zahl(k, n), "%2d");
    a.feld[8] = h.ZZ[i] == 0 ? std::string("-") : zahl(h.ZZ[i], "%2d");
    a.feld[9] = k < ErsteSuperzahlZiehung(spielart) ? std::string("-") : zahl(h.SZ[i], "%d");
    return a;
}
