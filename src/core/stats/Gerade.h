// Even and odd winning numbers, Zehnergruppen and Septiden over a range of game years.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/draws/LOTTO1.h"
#include "core/draws/Zusatzzahlmodus.h"

struct GeradeZaehlung {
    int32_t ausgewertet = 0;  // draws whose game year lies in the range
    int32_t gerade = 0;
    int32_t ungerade = 0;
    int32_t ohneZusatzzahl = 0;  // evaluated draws with Zusatzzahl 0 (counted in MitZZ and NurZZ)
    int32_t gesamt = 0;          // numbers counted, as the "Gesamtzahl" box shows it
    std::array<int32_t, 5> zehnergruppe{};  // 1-9, 10-19, 20-29, 30-39, 40-49
    std::array<int32_t, 7> septide{};       // 1-7, 8-14, ..., 43-49
    int32_t letzteZiehung = 0;   // index of the last evaluated draw, 0 when none
};

// Counts the winning numbers (and/or the Zusatzzahl, by `modus`) of the draws
// whose game year lies in von..bis. Numbers outside 1..49 are counted nowhere.
GeradeZaehlung GeradeZaehlen(const DrawHistory& h, int32_t von, int32_t bis, ZusatzzahlModus modus);

// True when a typed year is exactly four digits.
bool JahreszahlGueltig(const std::string& text);

// "Gespeicherte Ziehungen: 1955/41 bis: 2026/29    Anzahl der Ziehungen: 3693".
std::string GeradeBestandText(const DrawHistory& h);
// First and last game year of the loaded draws (0 when none is loaded).
int32_t ErstesSpieljahr(const DrawHistory& h);
int32_t LetztesSpieljahr(const DrawHistory& h);

// What the printed report shows: the texts of the window's boxes.
struct GeradeDruckdaten {
    Spielart spielart = Spielart::Samstag;
    ZusatzzahlModus modus = OhneZZ;
    std::string anfang, ende;  // Text1, Text2
    int32_t letzteSpielwoche = 0;
    std::string gesamt, gerade, ungerade, ausgewertet;  // Text5, Text3, Text4, Text6
    std::array<std::string, 5> zehnergruppe;            // Text7..Text11
    std::array<std::string, 7> septide;                 // txtSep(0..6)
};
// The 44 lines of the printed report.
std::vector<std::string> GeradeDruckzeilen(const GeradeDruckdaten& d);

// The message of the "i" button and the hover hints that depend on the series.
std::string GeradeBereichsmeldung(Spielart spielart);
std::string GeradeAnfangHinweis(Spielart spielart);
