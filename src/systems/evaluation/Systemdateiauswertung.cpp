/*
 * Turns a loaded draw history into the evaluation window's merged list of its own, and derives two
 * texts from its data: a frequency list of system row lines and a weekday tag from a date text.
 */
#include "systems/evaluation/Systemdateiauswertung.h"

#include <array>

#include "core/kit/Format.h"
#include "core/draws/Sortierliste.h"
#include "core/systems/Systemdatei.h"

DrawHistory Auswertungsliste(const DrawHistory& geladen, std::vector<std::string>* zeilen)
{
    const std::vector<std::string> sortiert = Sortierliste(geladen, Sortierlayout::System);
    DrawHistory a;
    a.Groesse(static_cast<int32_t>(sortiert.size()));
    // Index 0 stays unused because the merged draws occupy 1..N, so the date texts get N+1
    // entries.
    a.DatumZusammen.assign(sortiert.size() + 1, std::string());
    for (size_t k = 0; k < sortiert.size(); ++k) {
        const Sortierziehung d = SortierzeileLesen(sortiert[k], Sortierlayout::System);
        const size_t i = k + 1;
        a.Spieljahr[i] = d.jahr;
        a.Spielwoche[i] = d.woche;
        std::vector<int32_t>* z[6] = {&a.Z1, &a.Z2, &a.Z3, &a.Z4, &a.Z5, &a.Z6};
        for (size_t j = 0; j < 6; ++j) (*z[j])[i] = d.z[j];
        a.ZZ[i] = d.zz;
        a.SZ[i] = d.sz;
        a.DatumZusammen[i] = d.datum;
    }
    a.AnzahlZiehungen = static_cast<int32_t>(sortiert.size());
    a.MaskenBilden();
    if (zeilen) *zeilen = sortiert;
    return a;
}

std::vector<std::string> Haeufigkeitszeilen(const std::vector<std::string>& list3)
{
    // Index z counts number z and index 0 stays unused; numbers outside 1..49 and lines that
    // SystemzeileLesen rejects add nothing.
    std::array<int64_t, 50> anzahl{};
    Systemreihe r{};
    for (const std::string& zeile : list3)
        if (SystemzeileLesen(zeile, r))
            for (int32_t z : r)
                if (z >= 1 && z <= 49) ++anzahl[static_cast<size_t>(z)];
    std::vector<std::string> zeilen;
    for (int32_t z = 1; z <= 49; ++z)
        if (anzahl[static_cast<size_t>(z)] > 0)
            zeilen.push_back(Rechtsbuendig(z, 3) + " =>  " +
                             Rechtsbuendig(anzahl[static_cast<size_t>(z)], 9));
    return zeilen;
}

std::string Ziehungstag(const std::string& datum)
{
    // A date shorter than two characters yields what it has, and a 'B' anywhere in the text adds
    // the suffix.
    return datum.substr(0, 2) + (datum.find('B') != std::string::npos ? " B" : "");
}
