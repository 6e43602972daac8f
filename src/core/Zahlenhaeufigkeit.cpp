/*
 * Counts how often the numbers 1..49 appear in the draws of a DrawHistory and builds per-week text
 * lines. Every loop over draws stops at GehalteneZiehungen, and the counting functions take a
 * draw's numbers from GezaehlteZahlen under the caller's modus. SpielwochenzeilenZaehlen reads
 * numbers back from fixed columns of the lines Spielwochenzeile writes, so the two layouts must
 * stay in step.
 */
#include "core/Zahlenhaeufigkeit.h"

#include <algorithm>

#include "core/Format.h"

namespace {
int32_t Wert(const std::vector<int32_t>& v, int32_t k)
{
    return k >= 0 && static_cast<size_t>(k) < v.size() ? v[static_cast<size_t>(k)] : 0;
}
std::string Null(int64_t v, int stellen) { return MitNullen(v, stellen); }
std::string Rechts(int64_t v, int breite) { return Rechtsbuendig(std::to_string(v), static_cast<size_t>(breite)); }
}  // namespace

// The draws that all nine checked arrays hold, e.g. AnzahlZiehungen 100 with Z6 holding indexes
// 0..80 gives 80; a negative result becomes 0.
int32_t GehalteneZiehungen(const DrawHistory& h)
{
    int64_t n = h.AnzahlZiehungen;
    for (const auto* v : {&h.Z1, &h.Z2, &h.Z3, &h.Z4, &h.Z5, &h.Z6, &h.ZZ, &h.Spieljahr, &h.Spielwoche})
        n = std::min<int64_t>(n, static_cast<int64_t>(v->size()) - 1);
    return static_cast<int32_t>(std::max<int64_t>(n, 0));
}

bool ZiehungEnthaelt(const DrawHistory& h, int32_t k, int32_t n, int modus)
{
    bool ja = false;
    GezaehlteZahlen(h, k, modus, [&](int32_t z) { ja = ja || z == n; });
    return ja;
}

void HaeufigkeitZaehlen(const DrawHistory& h, int modus, int32_t von, int32_t bis, int32_t letzte,
                        Haeufigkeitszaehlung& z)
{
    const int32_t e = std::min(letzte, GehalteneZiehungen(h));
    for (int32_t k = 1; k <= e; ++k) {
        const int32_t y = h.Spieljahr[static_cast<size_t>(k)];
        if (y < von || y > bis) continue;
        ++z.ziehungen;
        GezaehlteZahlen(h, k, modus, [&](int32_t n) { ++z.anzahl[static_cast<size_t>(n - 1)]; });
        z.letzteZiehung = k;
    }
    // z may carry an earlier count and letzteZiehung may be 0, so the stored year and week move
    // only forward, to a later draw that is in range.
    if (z.letzteZiehung >= 1 && z.letzteZiehung <= e) {
        const int32_t y = h.Jahr(z.letzteZiehung), w = h.Woche(z.letzteZiehung);
        if (y > z.letztesJahr || (y == z.letztesJahr && w > z.letzteWoche)) {
            z.letztesJahr = y;
            z.letzteWoche = w;
        }
    }
}

Haeufigkeitszaehlung Haeufigkeit(const DrawHistory& h, int modus, int32_t von, int32_t bis, int32_t letzte)
{
    Haeufigkeitszaehlung z;
    HaeufigkeitZaehlen(h, modus, von, bis, letzte, z);
    return z;
}

int32_t VorgabeSpielwoche(const DrawHistory& h)
{
    const int32_t w = h.Woche(GehalteneZiehungen(h));
    // E.g. week 52 gives 53, and week 53 wraps to 1.
    return w < 53 ? w + 1 : 1;
}

std::string Spielwochenzeile(const DrawHistory& h, int32_t k, bool mitZZ)
{
    // With four-digit years and two-digit numbers: "YYYY/WW " and then " NN" six times, and "  ZZ"
    // when mitZZ is set.
    std::string s = Null(h.Jahr(k), 4) + "/" + Null(h.Woche(k), 2) + " ";
    for (int i = 1; i <= 6; ++i) s += " " + Null(h.Zahl(k, i), 2);
    if (mitZZ) s += "  " + Null(Wert(h.ZZ, k), 2);
    return s;
}

Spielwochenauswertung SpielwocheAuswerten(const DrawHistory& h, int32_t woche, bool mitZZ)
{
    std::vector<std::string> zeilen;
    const int32_t n = GehalteneZiehungen(h);
    for (int32_t k = 1; k <= n; ++k)
        if (h.Spielwoche[static_cast<size_t>(k)] == woche) zeilen.push_back(Spielwochenzeile(h, k, mitZZ));
    Spielwochenauswertung a = SpielwochenzeilenZaehlen(zeilen, mitZZ);
    a.liste1 = std::move(zeilen);
    return a;
}

Spielwochenauswertung SpielwochenzeilenZaehlen(const std::vector<std::string>& zeilen, bool mitZZ)
{
    Spielwochenauswertung a;
    for (const auto& z : zeilen) {
        // Each entry is the index of a number's second digit in Spielwochenzeile's layout: the
        // first number's digits sit at 9 and 10, each next one 3 further on, and ZZ at 28 and 29.
        // Short lines and non-digits are skipped.
        for (size_t spalte : {10u, 13u, 16u, 19u, 22u, 25u, 29u}) {
            if (spalte == 29u && !mitZZ) break;
            if (z.size() < spalte + 1) continue;
            const char c1 = z[spalte - 1], c2 = z[spalte];
            if (c1 < '0' || c1 > '9' || c2 < '0' || c2 > '9') continue;
            const int n = (c1 - '0') * 10 + (c2 - '0');
            if (n >= 1 && n <= 49) ++a.anzahl[static_cast<size_t>(n - 1)];
        }
    }
    for (int z = 1; z <= 49; ++z) {
        const int32_t c = a.anzahl[static_cast<size_t>(z - 1)];
        a.liste2.push_back(Rechts(c, 3) + " mal die " + Rechts(z, 2));
        a.liste3.push_back(" Zahl " + Rechts(z, 2) + " -> " + Rechts(c, 3) + " mal");
    }
    // The counts are right-aligned and a blank sorts below digits, so text order is count order
    // with ties by number, e.g. "  5 mal die  7" before " 12 mal die  3".
    std::sort(a.liste2.begin(), a.liste2.end());
    return a;
}

std::array<int32_t, 49> LetztesAuftreten(const DrawHistory& h, int modus, int32_t w)
{
    std::array<int32_t, 49> l{};
    const int32_t e = std::min(w, GehalteneZiehungen(h));
    // Later draws overwrite earlier ones, so each entry is the last draw up to w holding that
    // number, or 0 for none.
    for (int32_t k = 1; k <= e; ++k) GezaehlteZahlen(h, k, modus, [&](int32_t n) { l[static_cast<size_t>(n - 1)] = k; });
    return l;
}

std::array<int32_t, 49> WochenSeitLetztemZug(const DrawHistory& h, int modus)
{
    const int32_t n = GehalteneZiehungen(h);
    auto l = LetztesAuftreten(h, modus, n);
    // E.g. 100 held draws and a number last drawn in draw 97 gives 3; a number never drawn gives
    // 100.
    for (auto& v : l) v = n - v;
    return l;
}
