// The two exports of the tip-comparison window: the result list as CSV and the
// win list as an HTML page.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// "kombinationen-3-7-12.csv" for the marked numbers in ascending order.
std::string CsvDateiname(const std::vector<int32_t>& markiert);

// The CSV file in Windows-1252: one line per row (CR LF), the cells of the columns 0, 2, ..., 18
// each followed by ","; a line stops at its first empty cell; from column 6 on
// the blanks of the hit marks are removed. `zeilen` holds those ten cells per row.
// No cell is quoted: the file has always been laid out so, and the comma inside the
// date ("Sa, 12.12.2026") stays, so a reader takes the weekday and the date as two cells.
std::string ErgebnislisteCsv(const std::vector<std::vector<std::string>>& zeilen);

struct GewinnlisteDaten {
    // The page of the time travel (several series) instead of that of one series.
    bool Zeitreise = false;
    std::string Serientitel;          // caption of the series label, e.g. "SAMSTAGSLOTTO"
    std::string Tippzahlen[6];        // captions of the six slot labels
    std::string Superzahl;            // caption of the Superzahl label
    // Per result row the cells of the columns 0, 2, 4, 6..16, 18 and 20 (11 cells).
    std::vector<std::vector<std::string>> Zeilen;
    bool Markiert[50] = {};           // numbers 1..49 marked on the field
    int32_t Zaehler[10] = {};         // draws per class 1..9
    int32_t LetztesJahr = 0, LetzteWoche = 0, AnzahlZiehungen = 0;
    // Time travel: the captions of the ticked series, whether Saturday is one of
    // them, and the window caption; AnzahlZiehungen is the number evaluated.
    std::vector<std::string> Serien;
    bool MitSamstag = false;
    std::string Titel;
};

// The page "gewinnliste.htm" as UTF-8 text, lines ended by CR LF except the last.
// The time travel's page has its own widths and print colours, names the ticked
// series and ends with the window caption and the number of evaluated draws.
std::string GewinnlisteHtml(const GewinnlisteDaten& d);
