// The ticket-format pages: one UTF-8 HTML page per game year, every draw of the
// year as a 7x7 ticket field (winning numbers cyan, Zusatzzahl yellow), with links
// to the pages of all game years.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/draws/LOTTO1.h"

struct Tippformatserie {
    std::string ordner;      // below the program folder: "sahtml", "mahtml", "mbhtml"
    std::string endung;      // "sa.html", "ma.html", "mb.html"
    std::string titeltext;   // " im Samstagslotto", ...
    std::string ueberschrift;
    std::string name;        // the window's series label
};
// The texts of the series (Saturday for a value that is no series).
const Tippformatserie& TippformatSerie(Spielart spielart);

// The page file of game year `jahr`: "1955sa.html".
std::string TippformatDateiname(Spielart spielart, int32_t jahr);

// The lines (without line ends) of the page of game year `jahr`; `schrift` is the
// font size of the field cells in pixels.
std::vector<std::string> TippformatSeite(const DrawHistory& h, Spielart spielart, int32_t jahr, int schrift);

// The window's info text and its choice of font sizes.
std::string TippformatErklaerung();
inline constexpr int TippformatSchriftgroessen[] = {8, 10, 12, 14, 16, 18, 20, 22, 24};
