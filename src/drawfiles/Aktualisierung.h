// The file steps and texts of the online update of the draw files.
#pragma once

#include <cstdint>
#include <string>

#include "core/draws/LOTTO1.h"

// "1 h 2 m 5 s", "1 m 5 s", "5 s"; below one second "0,532 s".
std::string Zeittext(int64_t millisekunden);

// Copies `datei` to `kopie` in `ordner` after deleting an older copy (an older copy
// that is a link stays one: the copy is written to the file it names); the draw file
// itself stays as it is. Returns false when the draw file exists but no copy could be
// made (then nothing may be downloaded over it). A missing draw file is no failure.
bool SicherungskopieAnlegen(const std::string& ordner, const std::string& datei, const std::string& kopie);
// Which file a path names, so that the update sees whether the download replaced it.
struct Dateistand {
    bool vorhanden = false;
    uint64_t geraet = 0, knoten = 0;
    bool operator==(const Dateistand&) const = default;
};
Dateistand DateistandLesen(const std::string& pfad);
// After a download that did not replace the file: the copy goes, and takes the
// file's place only when the file is missing. `gesichert`, the path of the file the
// copy was made from, is that file: gone, it comes back as `datei` even where another
// spelling of the name is left. Empty, the file is found by `datei`.
void KopieZurueck(const std::string& ordner, const std::string& datei, const std::string& kopie,
                  const std::string& gesichert = {});
// Puts the copy's bytes back over a rejected file and deletes the copy (it stays when
// the bytes could not be put back); without a copy the rejected file is deleted.
void Wiederherstellen(const std::string& ordner, const std::string& datei, const std::string& kopie);
// Deletes the name `pfad`, also a write-protected file's; a link goes, not the file it
// names. No file's mode is changed.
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
