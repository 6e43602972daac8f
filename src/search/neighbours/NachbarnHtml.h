// The HTML pages of the neighbour lists: the list of one series and the list over
// several series (runs or several separate runs). Both are ISO-8859-1 text with
// CR LF after every line, the last one too.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/draws/Spielart.h"
#include "core/stats/Nachbarn.h"

// The page of the window for one series.
struct NachbarSeite {
    std::string serientitel;  // "SAMSTAGSLOTTO", "MITTWOCHSLOTTO ", "MITTWOCHSLOTTO (B)"
    std::string anzahl;       // text of the count box of k
    int k = 2;
    Spielart spielart = Spielart::Samstag;  // for the first year in the title (StartjahrText)
    int32_t letztesJahr = 0, letzteWoche = 0, anzahlZiehungen = 0;
    // The rows of the list; the page stops at the first row whose group cell is empty.
    std::vector<Nachbarzellen> zeilen;
};

// "nachbarn-3er.htm" for k = 3.
std::string NachbarnDateiname(int k);
std::string NachbarnHtml(const NachbarSeite& d);

// The page of the window for several series.
struct ZusammenNachbarSeite {
    // The ticked series boxes in their order: the series and the box's caption.
    std::vector<std::pair<Spielart, std::string>> serien;
    std::string anzahl;  // text of the count box or count label of the list
    int listenart = 2;   // 2..6 runs of that length, 7..11 the types 22, 222, 23, 33, 24
    std::string fuss;    // caption of the label with the number of draws evaluated
    std::vector<Nachbarzellen> zeilen;
};

// "nachbarn-2er.htm" .. "nachbarn-6er.htm", "2-Zwillinge.htm", ... by the kind of list.
std::string ZusammenNachbarnDateiname(int listenart);
std::string ZusammenNachbarnHtml(const ZusammenNachbarSeite& d);
