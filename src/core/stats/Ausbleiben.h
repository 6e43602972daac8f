// Recency statistics of the loaded series: when each number was last drawn, the
// gaps between the appearances of a number, the longest gap over all numbers, and
// runs of a number over consecutive draws. "Weeks" are differences of draw indexes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/draws/LOTTO1.h"
#include "core/stats/Haeufigkeit.h"

// ---- Last occurrences ----

// For every number the index of the last draw 1..W (cut to the history) that counts
// it in `modus`; 0 when there is none. The scan always starts at the first draw.
std::array<int32_t, 49> LetztesAuftreten(const DrawHistory& h, ZusatzzahlModus modus, int32_t w);
// Weeks since each number was last drawn, up to the latest draw: N - last index.
std::array<int32_t, 49> WochenSeitLetztemZug(const DrawHistory& h, ZusatzzahlModus modus);


struct ZuletztAnzeige {
    std::array<std::string, 49> beschriftung;  // captions of the 49 result labels
    std::vector<std::string> nachZahl;         // lines of the list in number order
    std::vector<std::string> sortiert;         // lines of the sorted list, ascending text order
};
// Year/week results of the last occurrences.
ZuletztAnzeige ZuletztJahrWoche(const DrawHistory& h, const std::array<int32_t, 49>& letztes);
// Weeks since, against the reference draw w.
ZuletztAnzeige ZuletztWochen(const DrawHistory& h, const std::array<int32_t, 49>& letztes, int32_t w);
// Background colours of the 49 labels: yellow for the most recent, red for the longest
// absent, by equal captions of the year/week results.
std::array<uint32_t, 49> ZuletztFarben(const std::array<int32_t, 49>& letztes,
                                       const std::array<std::string, 49>& beschriftung);
// The printout's lines; `beschriftung` are the captions shown.
std::vector<std::string> ZuletztDruckzeilen(const DrawHistory& h, Spielart spielart, ZusatzzahlModus modus, int32_t w,
                                            const std::array<std::string, 49>& beschriftung);

// ---- Gaps of one number ----

struct AbstandZeile {
    int32_t k = 0;       // draw index
    int32_t wochen = 0;  // k - previous listed draw (0 for draw 1)
};
std::vector<AbstandZeile> Abstaende(const DrawHistory& h, int32_t zahl, ZusatzzahlModus modus);
// Cell texts of the table's data columns 0, 2, ..., 22 for a row.
std::array<std::string, 12> AbstandZellen(const DrawHistory& h, const AbstandZeile& z, int32_t zahl,
                                          ZusatzzahlModus modus);
// A table row of the clipboard text, built from the cells of the data columns.
std::string AusbleibetabelleZeile(const std::array<std::string, 12>& zellen);

struct AusbleibetabelleDaten {
    std::string fenstertitel;  // window caption at the moment of copying
    int32_t zahl = 0;
    std::string serie;         // caption of the series label
    std::string modus;         // caption of the selected mode option
    std::vector<std::array<std::string, 12>> zeilen;
    std::string stand;         // year/week of the last draw
    std::string datumLetzte;   // date of the last draw
    std::string anzahl;        // draws evaluated
    std::string treffer;       // rows of the table
};
std::string Ausbleibetabelle(const AusbleibetabelleDaten& d);

// The longest gap over all numbers 1..49 in one mode. In the Saturday series the
// draws before the 37th have no Zusatzzahl for this search.
struct LaengsterAbstand {
    int32_t zahl = 0, k = 0, wochen = 0;  // wochen 0: none found
};
// `weiter` is called before each number (1..49) and returns false to stop;
// `neu` is called whenever a longer gap is found.
LaengsterAbstand LaengsterAbstandSuchen(const DrawHistory& h, Spielart spielart, ZusatzzahlModus modus,
                                        const std::function<bool(int32_t zahl)>& weiter = {},
                                        const std::function<void(const LaengsterAbstand&)>& neu = {});
// The result line of the label for one gap, and the closing text after the search.
std::string LaengsterAbstandZeile(const DrawHistory& h, const LaengsterAbstand& r, ZusatzzahlModus modus);
std::string LaengsterAbstandSchluss(ZusatzzahlModus modus);

// ---- Runs over consecutive draws ----

// " jjjj/ww  z1 z2 z3 z4 z5 z6   zz   s      Datum   Nr. @@@@@"
std::string Folgezeile(const DrawHistory& h, int32_t d, Spielart spielart);
// The result lines of the run search (blocks per number and run, then the closing line).
// The window offers OhneZZ and MitZZ; any other mode searches as OhneZZ.
std::vector<std::string> InFolge(const DrawHistory& h, Spielart spielart, ZusatzzahlModus modus, int32_t minimum);
