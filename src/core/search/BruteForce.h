// The brute-force repetition search: how often each of the C(49, k) combinations
// of k numbers (k = 2..6) occurs in the loaded draws, walked in lexicographic order
// with the yields, the animation, the stop tests and the result lines of the search
// window, and the texts around it (summary, progress line, clipboard texts).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/draws/LOTTO1.h"

// The window variables that the search counts in. The window reads them during
// the yields (the progress tick) and its cancel button resets Suchlaeufe.
struct BruteForceZaehler {
    int32_t Suchlaeufe = 0;    // combinations tested so far
    int32_t AnzahlNie = 0;     // combinations found in no draw
    int32_t AnzahlEinmal = 0;  // combinations found in exactly one draw
};

// What the search asks of its window while it runs.
struct BruteForceRueckmeldung {
    // A yield: the window lets its pending events run (its cancel button may set
    // the stop request there).
    std::function<void()> Ausweichen;
    // Set when the animation is on: shows the combination on the number field
    // before it is counted, with the yields that belong to it.
    std::function<void(const int32_t* kombination, int k)> Animation;
    // The window's stop request (SucheAbbruch = 1).
    std::function<bool()> Abbruch;
    // A combination drawn n >= 2 times: its BruteForceZeile for the sorted list.
    std::function<void(std::string&& zeile)> Mehrfach;
    // A triple never drawn (k = 3 only): its NieGezogenZeile, in generation order.
    std::function<void(std::string&& zeile)> Nie;
};

// C(49, k) for k = 2..6, the number of combinations a search walks.
int32_t MoeglicheKombinationen(int k);

// The search for one k over the held draws 1..GehalteneZiehungen() of `h`. A draw
// holds a combination when its first number is at most the combination's smallest,
// its sixth at least the combination's largest, and each number of the combination
// equals one of its six. Starts the three counters at 0. Every C(49, k)
// combination is visited in order as far as yields, animation, stop tests and
// lines go; combinations between them are counted in bulk from the draws' own
// k-subsets.
void BruteForceSuche(const DrawHistory& h, int k, BruteForceZaehler& z, const BruteForceRueckmeldung& r);
// The same search as the plain loop over every combination and every draw, kept
// to check the fast one against it.
void BruteForceSchleife(const DrawHistory& h, int k, BruteForceZaehler& z, const BruteForceRueckmeldung& r);

// "   n mal -> 01 02": the count right-aligned in 4 (k = 2, 4), 7 (k = 3) or 5
// (k = 5, 6) places, then the numbers with two digits each.
std::string BruteForceZeile(int32_t n, const int32_t* kombination, int k);
// "  01 02 03".
std::string NieGezogenZeile(const int32_t* tripel);

// The summary text box: the template shown while a search runs, and the result
// after a complete search (six lines, each ended by CR LF).
std::string Zusammenfassungsvorlage();
std::string Zusammenfassung(int k, const BruteForceZaehler& z, int32_t mehrfach);

// The heading above the result list after a search start ("Zweierwiederholungen").
std::string Suchname(int k);

// A number of seconds as hours:minutes:seconds, each at least two digits.
std::string zeitformat(int32_t sekunden);

// One progress tick of the search window. `sekunden` is the elapsed time as the
// window computed it from its clock; returns the texts for the elapsed time, the
// estimate and the progress line, and the values it leaves in the window.
struct BruteForceTick {
    int32_t Sekunden = 0;         // elapsed seconds as shown
    int32_t SuchlaeufeStand = 0;  // Suchlaeufe as read
    std::string Label4, Label5, lblSL;
};
BruteForceTick BruteForceFortschritt(int32_t sekunden, int32_t suchlaeufe, int32_t moeglich);
// The progress line before a search ("Suchläufe: 0 von 1.176") and after a
// complete one ("Suchläufe: 1.176 von 1.176  100%").
std::string SuchlaufzeileStart(int32_t moeglich);
std::string SuchlaufzeileEnde(int32_t moeglich);

// The clipboard texts of the result list and of the never-drawn triples:
// heading, CR LF, CR LF, the lines each with CR LF, CR LF, CR LF, the summary,
// CR LF and the closing line (no line end after it).
std::string BruteForceClip(const std::string& kopf, const std::vector<std::string>& zeilen,
                           const std::string& zusammenfassung, const std::string& schluss);
