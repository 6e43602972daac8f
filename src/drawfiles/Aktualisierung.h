// The file steps and texts of the online update of the draw files.
#pragma once

#include <cstdint>
#include <string>

#include "core/LOTTO1.h"

// "1 h 2 m 5 s", "1 m 5 s", "5 s"; below one second "0,532 s".
std::string Zeittext(int64_t millisekunden);

// Renames `datei` to `kopie` in `ordner` after deleting an older copy. Returns false
// when the draw file exists but could not be turned into the copy (then nothing may
// be downloaded over it). A missing draw file is no failure.
bool SicherungskopieAnlegen(const std::string& ordner, const std::string& datei, const std::string& kopie);
// Puts the copy back under the file's name when the file is missing.
void KopieZurueck(const std::string& ordner, const std::string& datei, const std::string& kopie);
// Deletes the file (write protection removed first) and renames the copy to it.
void Wiederherstellen(const std::string& ordner, const std::string& datei, const std::string& kopie);
// Deletes a file after removing its write protection.
void Loeschen(const std::string& pfad);

// Whether a downloaded draw file may replace the one in use: it holds at least one
// record and every record passes the record check of the structure check window
// (blank lines after the last record end the file). A web page, a cut-off transfer
// or impossible values are refused, whatever their number of lines.
bool DownloadGeprueft(const std::string& inhalt);

// The three lines of the success message for draw N of the loaded series.
std::string Erfolgsmeldung(const DrawHistory& h, bool mittwoch);

// The percentage texts of the progress display: "45,7%" and "45,7 %".
std::string Prozent(double anteil, bool mitLeerzeichen);
// "1.234,50 KB/s"
std::string Geschwindigkeit(double bytesProSekunde);
