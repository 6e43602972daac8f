// The text and HTML files of the win-table window: the detailed view (with the
// guarantee table when there is one), the grouped views, the system and the
// frequency of its numbers. Lines are UTF-8 here and end in CR LF; the window
// writes them in Windows-1252.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Gewinntabelleninhalt {
    std::vector<std::string> lstDetail, lstG1, lstG2, list3, lstZH, lstHTMLtemp;
    int32_t n = 0;
};

// "Gewinntabelle-" & N & "Z-in-" & rows & "R".
std::string GewinntabelleDateiname(int32_t n, int32_t reihen);

std::string GewinntabelleText(const Gewinntabelleninhalt& i);

// `datum` the day of the footer ("14.12.2026"). `fortschritt` is called before every
// 500th line of the win table with the percentage text of the caption (empty when
// the list has fewer than 100 lines) and before every 500th row of the system with
// an empty text.
std::string GewinntabelleHtml(const Gewinntabelleninhalt& i, const std::string& datum,
                              const std::function<void(const std::string& titel)>& fortschritt = {});

// A table line of the lists as an HTML table row ("| 3   entweder |  -  |    1 |"
// gives "<tr><td>3 entweder</td><td>-</td><td>1</td></tr>"); the cell texts are
// HTML-escaped.
std::string HtmlZeile(const std::string& zeile);
