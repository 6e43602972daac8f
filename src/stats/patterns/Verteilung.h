// The row and column distribution filter: how the six winning numbers of a draw
// spread over the seven rows or the seven columns of the ticket field.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/draws/LOTTO1.h"

// The non-zero group counts in ascending order read as one decimal number (6, 15, ..., 111111).
int32_t Verteilungszahl(const int32_t zahlen[6], bool spalte);
int32_t Verteilungszahl(const DrawHistory& h, int32_t i, bool spalte);

struct Verteilungsart {
    const char* zeile;   // caption over the rows
    const char* spalte;  // caption over the columns
    int32_t zahl;        // Verteilungszahl
};
extern const std::array<Verteilungsart, 11> Verteilungen;

// The draws whose distribution over the rows (or columns) is that of option k.
std::vector<int32_t> VerteilungFilter(const DrawHistory& h, int k, bool spalte);
// The draws per option 0..10 in one pass.
std::array<int32_t, 11> VerteilungZaehlen(const DrawHistory& h, bool spalte);

// The share with two decimals ("0,59"); 0 when no draw is loaded.
std::string VerteilungAnteil(int32_t n, int32_t anzahl);
// " n Ziehungen (p%) von N" (the word "Ziehung " for one draw).
std::string VerteilungZaehlzeile(int32_t n, int32_t anzahl);
// A row of the overview (52 characters, 51 for one draw).
std::string Verteilungszeile(int k, bool spalte, int32_t n, int32_t anzahl);
// The whole overview: 28 lines, rows first, then columns.
std::vector<std::string> Verteilungsuebersicht(const DrawHistory& h);
std::vector<std::string> VerteilungKopf(bool spalte);

std::string VerteilungTitel(Spielart spielart);
std::string VerteilungBeschreibung();
