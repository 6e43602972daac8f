// The loaders: read the draw files of the series into a DrawHistory, with the
// dates of the draws.
//
// ZiehungenLesen and ZiehungenLesenAlle fill any history. LOTTO1 holds the series
// chosen in the main menu: only the program's start and the menu's seam
// (platform/Menue.h) load it, with ZiehungenLaden. A window that evaluates another
// series, or several together, reads them into a history of its own (the series
// choice of the combined windows holds one, widgets/Spielartenwahl.h), so the menu's
// series is never replaced behind the menu's back.
#pragma once

#include <cstdint>
#include <string>

#include "core/draws/LOTTO1.h"
#include "core/draws/Spielart.h"

// File name of a series' draw file: "SALOTTO.DAT", "MALOTTO.DAT", "MBLOTTO.DAT".
std::string Ziehungsdateiname(Spielart spielart);
// The series' draw file in `ordner`, as every reader and writer of it finds it: its
// name ignoring case, the spelling of Ziehungsdateiname ("SALOTTO.DAT") before any
// other and otherwise the first spelling in byte order ("Salotto.dat" before
// "salotto.dat"); empty when there is none. The loaders read this file, and the update replaces, backs up and
// checks this one, so that two files whose names differ only in case never split them.
std::string ZiehungsdateiFinden(const std::string& ordner, Spielart spielart);
// Removes in `ordner` what interrupted writes of the three draw files left behind
// (see SchreibresteEntfernen).
void ZiehungsdateiResteEntfernen(const std::string& ordner);

// Reads the draw file of `spielart` from `ordner` (found ignoring case) into `h`,
// with its dates. A missing file is reported through Meldung; then, and when a
// record cannot be read, h holds no draw (AnzahlZiehungen 0) and the result is false.
bool ZiehungenLesen(const std::string& ordner, Spielart spielart, DrawHistory& h);
// Reads the series of the mask (Serienbit) one after another into `h`: Superzahl
// KeineSuperzahl before a series' first Superzahl draw, the dates in DatumZusammen
// (" (B)" after those of Wednesday B). Returns the load report "n  [jjjj/ww]" per
// series, "-" for one not read, joined by ":".
std::string ZiehungenLesenAlle(const std::string& ordner, uint8_t Spielartenmaske, DrawHistory& h);

// Loads the series selected by LOTTO1.Spielart from the program folder into LOTTO1
// (sets Pfad). Windows reach it only through platform/Menue.h.
void ZiehungenLaden();

// The date tables of the Saturday and of the Wednesday series for h.AnzahlZiehungen
// draws (without an argument: LOTTO1).
void DatumSamstag(DrawHistory& h);
void DatumMittwoch(DrawHistory& h);
void DatumSamstag();
void DatumMittwoch();
