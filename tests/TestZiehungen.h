// Draw histories built from a few draws written out in a test.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/draws/LOTTO1.h"

struct TestZiehung {
    int jahr, woche;
    std::array<int, 6> z;
    int zz = 0, sz = 0;
};

// A history holding the given draws as indexes 1..n; `datum(i, ziehung)` gives the
// date text of draw i.
template <class Datum>
DrawHistory TestHistorie(const std::vector<TestZiehung>& ziehungen, Datum datum)
{
    DrawHistory h;
    const int32_t n = static_cast<int32_t>(ziehungen.size());
    h.Groesse(n);
    h.Datum.assign(static_cast<size_t>(n) + 1, std::string());
    for (int32_t i = 1; i <= n; ++i) {
        const TestZiehung& t = ziehungen[static_cast<size_t>(i - 1)];
        const size_t k = static_cast<size_t>(i);
        h.Spieljahr[k] = t.jahr;
        h.Spielwoche[k] = t.woche;
        h.Z1[k] = t.z[0]; h.Z2[k] = t.z[1]; h.Z3[k] = t.z[2];
        h.Z4[k] = t.z[3]; h.Z5[k] = t.z[4]; h.Z6[k] = t.z[5];
        h.ZZ[k] = t.zz;
        h.SZ[k] = t.sz;
        h.Datum[k] = datum(i, t);
    }
    h.AnzahlZiehungen = n;
    h.MaskenBilden();
    return h;
}

// The same with empty date texts.
inline DrawHistory TestHistorie(const std::vector<TestZiehung>& ziehungen)
{
    return TestHistorie(ziehungen, [](int32_t, const TestZiehung&) { return std::string(); });
}

// One draw of a combined load with its date texts: `datumZusammen` as DatumZusammen
// holds it (" (B)" after a Wednesday B date), `datum` as Datum holds it (empty where
// a test reads none).
struct TestZiehungZusammen {
    TestZiehung ziehung;
    std::string datumZusammen;
    std::string datum = {};
};

// A history as a combined load leaves it: the draws as indexes 1..n, their dates in
// DatumZusammen and Datum.
inline DrawHistory TestHistorieZusammen(const std::vector<TestZiehungZusammen>& ziehungen)
{
    std::vector<TestZiehung> z;
    for (const TestZiehungZusammen& t : ziehungen) z.push_back(t.ziehung);
    DrawHistory h = TestHistorie(z, [&](int32_t i, const TestZiehung&) { return ziehungen[size_t(i - 1)].datum; });
    h.DatumZusammen.assign(ziehungen.size() + 1, std::string());
    for (size_t i = 1; i <= ziehungen.size(); ++i) h.DatumZusammen[i] = ziehungen[i - 1].datumZusammen;
    return h;
}

// LOTTO1 holds the draws of `h` (with their dates and masks); its other state
// (Spielart, Pfad, the flags) stays.
inline void ZiehungenInLOTTO1(DrawHistory h)
{
    static_cast<DrawHistory&>(LOTTO1) = std::move(h);
}

// Whether two histories hold the same draws, dates, masks, counts and series blocks.
inline bool GleicheZiehungen(const DrawHistory& a, const DrawHistory& b)
{
    return a.Z1 == b.Z1 && a.Z2 == b.Z2 && a.Z3 == b.Z3 && a.Z4 == b.Z4 && a.Z5 == b.Z5 && a.Z6 == b.Z6 &&
           a.ZZ == b.ZZ && a.SZ == b.SZ && a.Spieljahr == b.Spieljahr && a.Spielwoche == b.Spielwoche &&
           a.Datum == b.Datum && a.DatumZusammen == b.DatumZusammen && a.Maske == b.Maske &&
           a.AnzahlZiehungen == b.AnzahlZiehungen && a.Blockgroesse == b.Blockgroesse &&
           a.GeladeneSerien == b.GeladeneSerien;
}

// One draw-file line "jjjj,ww,z1..z6,zz,s" with CR LF.
inline std::string Ziehungsdateizeile(int jahr, int woche, const std::array<int, 6>& z, int zz, int sz)
{
    char b[64];
    std::snprintf(b, sizeof b, "%04d,%02d,%02d,%02d,%02d,%02d,%02d,%02d,%02d,%d\r\n", jahr, woche, z[0], z[1], z[2],
                  z[3], z[4], z[5], zz, sz);
    return b;
}

// The text of a draw file holding the given draws.
inline std::string Ziehungsdatei(const std::vector<TestZiehung>& ziehungen)
{
    std::string s;
    for (const auto& t : ziehungen) s += Ziehungsdateizeile(t.jahr, t.woche, t.z, t.zz, t.sz);
    return s;
}
