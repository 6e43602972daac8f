// Texts of the draw entry window: list lines, proposals and the browsed draw.
#pragma once

#include <cstdint>
#include <string>

#include "core/draws/LOTTO1.h"

// "0001     So, 09.10.1955 1955/41  03 12 13 16 23 41   17   -"
std::string Ziehungslistenzeile(const DrawHistory& h, int32_t k, Spielart spielart);

// Year and week proposed for the next draw after the last stored one.
struct JahrWoche {
    std::string jahr, woche;
};
JahrWoche NaechsteSpielwoche(const DrawHistory& h);

// "- 4711 Gespeicherte Ziehungen von 1955/41 bis 2024/51 -"
std::string GespeicherteZiehungen(const DrawHistory& h, Spielart spielart);

// The ten fields of the browsed draw k: year, week, Z1..Z6, ZZ, SZ.
struct AngezeigteZiehung {
    std::string feld[10];
};
AngezeigteZiehung ZiehungAnzeigen(const DrawHistory& h, int32_t k, Spielart spielart);
