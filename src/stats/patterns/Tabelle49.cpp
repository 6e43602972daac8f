/*
 * Writes each draw as a "|"-separated sort line whose date key comes first, so that lines of both
 * series sort by date, and reads a line back into the date, a bit set of the six numbers and the
 * Superzahl for one table row.
 */
#include "stats/patterns/Tabelle49.h"

#include "core/kit/Format.h"
#include "stats/patterns/Muster.h"

std::string Sortierzeile49(const DrawHistory& h, int32_t i, bool samstag)
{
    if (!h.Gueltig(i)) return std::string();
    const std::string datum = h.DatumVon(i);
    const std::string schluessel = Datumsschluessel(datum);
    // Lines without a readable date are left empty, and Sortierzeilen49 drops them.
    if (schluessel.empty()) return std::string();
    std::string s = schluessel + "|" + std::to_string(h.Jahr(i)) + "|" + MitNullen(h.Woche(i), 2);
    for (int k = 1; k <= 6; ++k) s += "|" + MitNullen(h.Zahl(i, k), 2);
    s += "|" + MitNullen(h.Zusatzzahl(i), 2) + "|";
    const int32_t erste = samstag ? ErsteSuperzahlZiehungSamstag : ErsteSuperzahlZiehungMittwoch;
    s += (i < erste ? std::string("-") : std::to_string(h.Superzahl(i))) + "  |" + datum;
    return s;
}

void Sortierzeilen49(const DrawHistory& h, bool samstag, std::vector<std::string>& ziel)
{
    const int32_t gehalten = h.GehalteneZiehungen();
    for (int32_t i = 1; i <= gehalten; ++i) {
        std::string z = Sortierzeile49(h, i, samstag);
        if (!z.empty()) ziel.push_back(std::move(z));
    }
}

Zeile49 Zeile49Lesen(const std::string& zeile)
{
    Zeile49 r;
    // Fields 3..8 are the six numbers, 10 the Superzahl and 11 the date text; missing fields leave
    // the defaults.
    const std::vector<std::string> f = SortierFelder(zeile);
    if (f.size() > 11) r.datum = f[11];
    for (size_t k = 3; k <= 8 && k < f.size(); ++k) {
        const int z = GanzzahlAmAnfang(f[k]);
        if (z >= 1 && z <= 49) r.zahlen |= uint64_t{1} << z;
    }
    if (f.size() > 10 && !f[10].empty() && f[10][0] != '-') {
        const int s = GanzzahlAmAnfang(f[10]);
        if (s >= 0 && s <= 9) r.superzahl = s;
    }
    return r;
}

int32_t Tabelle49Start(int32_t zeilen, bool alle, int32_t anzahl)
{
    if (alle) return 0;
    // Example: 500 lines and the last 40 start at 460; with 30 lines the start is 0.
    const int32_t s = zeilen - anzahl;
    return s < 0 ? 0 : s;
}

std::string Tabelle49Anzahl(int32_t zeilen)
{
    return "Anzahl der ausgewerteten Ziehungen: " + std::to_string(zeilen);
}
