// The comparison of one tip with every draw of the loaded series: the current and
// the former prize-class schemes, the combination search, the rows of the result
// lists with their hit marks, and the colours of their cells.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/tips/Gewinnklasse.h"
#include "core/draws/LOTTO1.h"

// ---- current scheme (valid since 04.05.2013) ----
struct GewinnZaehlerNeu {
    int32_t Null = 0;     // draws without a hit
    int32_t Einer = 0;    // one hit
    int32_t Zweier = 0;   // two hits without class 9
    int32_t Klasse[10] = {};       // draws per class 1..9 (index 0 unused)
    int32_t Haeufigkeit[6] = {};   // draws holding the 1st..6th tip number
};

struct TippAuswertungNeu {
    GewinnZaehlerNeu Zaehler;
    std::vector<int32_t> Ziehung;  // draw index of each row, in draw order
    std::vector<uint8_t> Klasse;   // class of each row (0 = none)
};

// Compares the six tip numbers (1..49) and the tip Superzahl with every draw.
// With `alleZiehungen` every draw gets a row, otherwise only draws with a class.
TippAuswertungNeu GewinneNeu(const DrawHistory& h, Spielart spielart, const int32_t tipp[6], int32_t superzahl,
                             bool alleZiehungen);
// The same by a table of 49 marks, draw by draw (the slow reference).
TippAuswertungNeu GewinneNeuEinfach(const DrawHistory& h, Spielart spielart, const int32_t tipp[6],
                                    int32_t superzahl, bool alleZiehungen);

// ---- former scheme with Zusatzzahl ----
struct GewinnZaehlerAlt {
    int32_t Null = 0, Einer = 0, Zweier = 0;
    int32_t Klasse[9] = {};        // draws per class 1..8
    int32_t Haeufigkeit[6] = {};
};

struct TippAuswertungAlt {
    GewinnZaehlerAlt Zaehler;
    std::vector<int32_t> Ziehung;  // draws with three or more hits, in draw order
    std::vector<uint8_t> Klasse;
};

TippAuswertungAlt GewinneAlt(const DrawHistory& h, Spielart spielart, const int32_t tipp[6], int32_t superzahl);

// ---- combination search ----
struct KombinationsTreffer {
    std::vector<int32_t> Ziehung;  // draws holding all k chosen numbers (none for k = 0)
    int32_t Haeufigkeit[6] = {};   // draws holding the number of slot 1..6
};
// `wahl` holds the k chosen numbers ascending, the others 0.
KombinationsTreffer KombinationSuchen(const DrawHistory& h, const int32_t wahl[6], int k);
// "3 17 22": the chosen numbers separated by one blank.
std::string Suchtext(const int32_t wahl[6], int k);

// ---- result-list rows ----
// Bit n set for every number n (1..49) of `zahlen`.
uint64_t ZahlenMaske(const int32_t* zahlen, int anzahl);
// One row of the current window's list (21 cells): draw i with the numbers of
// `markiert` marked; the Superzahl marked when the class has "+SZ"; column 20 the
// class text.
std::vector<std::string> ErgebniszeileNeu(const DrawHistory& h, int32_t i, int32_t erste, uint64_t markiert,
                                          int klasse);
// One row of the old-scheme window's list (23 cells, Zusatzzahl in column 18).
std::vector<std::string> ErgebniszeileAlt(const DrawHistory& h, int32_t i, int32_t erste, uint64_t markiert,
                                          int klasse);

// ---- cell colours (&H00BBGGRR; -1 leaves the list's own colour) ----
void ZellfarbeNeu(int32_t zeile, int32_t spalte, bool ausgewaehlt, const std::string& text, int32_t& hinten,
                  int32_t& vorne);
void ZellfarbeAlt(int32_t zeile, int32_t spalte, bool ausgewaehlt, const std::string& text, int32_t& hinten,
                  int32_t& vorne);
