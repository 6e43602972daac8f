// The time travel: one tip compared with several series at once (Saturday,
// Wednesday A, Wednesday B), and the search for a combination of one to six
// numbers over those series. Each series is read into its own history, so the
// series the main menu holds in LOTTO1 is never touched.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/draws/LOTTO1.h"
#include "core/tips/Tippauswertung.h"

// One ticked series and its draws. A series whose file could not be read holds no
// draw and so counts no draw.
struct Zeitreiseserie {
    Spielart spielart = Spielart::Samstag;
    const DrawHistory* Ziehungen = nullptr;
};

// The game week span of the evaluated series: the earliest first draw and the
// latest last draw, compared as year and week numbers.
struct Wochenspanne {
    int32_t VonJahr = 9999, VonWoche = 99, BisJahr = 0, BisWoche = 0;
    // "jjjj/w": the year, "/", the week without leading zero ("2024/9");
    // "9999/99" and "0000/00" while no series held a draw.
    std::string Von() const;
    std::string Bis() const;
};

struct ZeitreiseAuswertung {
    // The rows of the result list, 21 cells each (the separators empty): year/week,
    // series tag, date, the six numbers "00" (a tip number with a leading blank),
    // the Superzahl ("-" before the series' first Superzahl draw, framed by blanks
    // in a class with Superzahl) and the class text; in year/week order.
    std::vector<std::vector<std::string>> Zeilen;
    GewinnZaehlerNeu Zaehler;  // summed over the series
    int32_t Ausgewertet = 0;   // draws evaluated
    Wochenspanne Spanne;
};

// Compares the tip (six ascending numbers 1..49) and its Superzahl with every draw
// of the series; rows only for draws with a prize class of the current scheme.
ZeitreiseAuswertung ZeitreiseAuswerten(const std::vector<Zeitreiseserie>& serien, const int32_t tipp[6],
                                       int32_t superzahl);

// "Lottozeitreise - Die Treffer der ausgewählten Tippkombination von A bis B".
std::string Zeitreisetitel(const Wochenspanne& s);

struct ZeitreiseSuche {
    // Rows of the draws holding all chosen numbers (21 cells, column 20 empty; the
    // chosen numbers with a leading blank; the Superzahl never marked), in
    // year/week order.
    std::vector<std::vector<std::string>> Zeilen;
    int32_t Haeufigkeit[6] = {};  // draws holding the number of place 1..6
    int32_t Ausgewertet = 0;
};

// The draws of the series that hold all k chosen numbers (`wahl` ascending, the
// places after k 0).
ZeitreiseSuche ZeitreiseSuchen(const std::vector<Zeitreiseserie>& serien, const int32_t wahl[6], int k);

// The heading of a search: "Ziehungen mit der gesuchten Kombination 3 17 22:   5 mal"
// or "...: 0 (noch nicht gezogen)".
std::string Suchueberschrift(const int32_t wahl[6], int k, size_t gefunden);
