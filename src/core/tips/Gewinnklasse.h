// The prize classes of a tip against one draw, in the current scheme (since
// 04.05.2013, classes 1..9 with the Superzahl) and in the former one (with the
// Zusatzzahl). The tip comparison and the ticket evaluation both count by them.
#pragma once

#include <cstdint>

#include "core/draws/Spielart.h"

// ---- current scheme ----
// Class 1..9 for `treffer` hits (0..6) with the Superzahl matching or not; 0 = none.
int GewinnklasseNeu(int treffer, bool superzahlGleich);
// "Sechser+SZ" .. "Zweier+SZ" for the classes 1..9, "" for 0.
const char* GewinnklassenNeuText(int klasse);

// ---- former scheme with Zusatzzahl ----
enum GewinnklasseAltNr : int {
    AltKeine = 0, AltSechserSZ = 1, AltSechser = 2, AltFuenferZZ = 3, AltFuenfer = 4,
    AltViererZZ = 5, AltVierer = 6, AltDreierZZ = 7, AltDreier = 8,
};
// Class of a draw with `treffer` hits; `zzImTipp` the draw's Zusatzzahl is a tip
// number; `superzahlGilt` the draw has a Superzahl equal to the tip's. Wednesday B
// knows neither "Vierer+ZZ" nor "Sechser+SZ".
int GewinnklasseAlt(int treffer, bool zzImTipp, bool superzahlGilt, Spielart spielart);
const char* GewinnklassenAltText(int klasse);
