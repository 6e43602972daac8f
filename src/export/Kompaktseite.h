// The compact statistics page: eleven statistics of the selected series on one
// HTML page (Windows-1252, declared iso-8859-1), from values the statistics
// engines computed. The lines are written exactly as the page has always had them,
// unbalanced tags included.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/draws/Spielart.h"

// The mark of a number's cell: the extremes of a table.
enum class Zellmarke { Keine, Maximum, Minimum };

struct Kompaktwerte {
    Spielart spielart = Spielart::Samstag;
    std::string bereich;  // ": jjjj/ww bis: jjjj/ww    Anzahl der Ziehungen: N"
    std::string heute;    // "dd.mm.yyyy"
    // Section 1: counts of the numbers 1..49 and their marks.
    std::array<std::string, 49> anzahl;
    std::array<Zellmarke, 49> anzahlMarke{};
    // Section 2: draws since each number was last drawn and the marks; the
    // minimum marks the numbers of the last draw.
    std::array<std::string, 49> wochen;
    std::array<Zellmarke, 49> wochenMarke{};
    std::string superzahl;  // of the last draw
    // Section 3: total, even, odd, draws, then the decades 1-9 .. 40-49.
    std::array<std::string, 9> gerade;
    // Sections 4-6: the lines of the runs of 4, 5 and 6 consecutive numbers.
    std::array<std::vector<std::string>, 3> nachbarn;
    // Sections 7-9: the 30 most frequent pairs, triples, 4-combinations (highest
    // first) and the summaries of their searches.
    std::array<std::vector<std::string>, 3> haeufigste;
    std::array<std::string, 3> zusammenfassung;
    // The never-drawn triples.
    std::string nieAnzahl;
    std::vector<std::string> nie;
    // Sections 10 and 11: repetitions of five and of six numbers.
    std::string fuenferAnzahl, sechserAnzahl;
    std::vector<std::string> fuenferDetails, sechserDetails;
    std::string fuenferZusammenfassung, sechserZusammenfassung;
    // The fixed facts.
    std::vector<std::string> fakten;
};

// The page file of the series: "Lottoksa.htm", "Lottokma.htm", "Lottokmb.htm".
std::string KompaktDateiname(Spielart spielart);
// The page's lines (UTF-8, without line ends; a summary spans several lines).
std::vector<std::string> Kompaktseite(const Kompaktwerte& w);
