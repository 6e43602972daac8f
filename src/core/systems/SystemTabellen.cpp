/*
 * Looks up the stored row tables, either by guarantee family and number count or by VEW option
 * index, and turns a table's row texts into strings. ReihentextNormalisieren gives the comma form
 * of a blank-separated row.
 */
#include "core/systems/SystemTabellen.h"

// Linear search; the first table whose family and n both match is returned.
const SystemTabelle* GarantiesystemTabelle(int t, int n)
{
    for (const SystemTabelle& tab : GarantiesystemTabellen) {
        if (tab.familie == t && tab.n == n) return &tab;
    }
    return nullptr;
}

const SystemTabelle* VEWTabelle(int index)
{
    // The bound 11 is the length of VEWTabellen.
    if (index < 0 || index >= 11) return nullptr;
    return &VEWTabellen[index];
}

std::vector<std::string> Reihentexte(const SystemTabelle& tabelle)
{
    return std::vector<std::string>(tabelle.reihen, tabelle.reihen + tabelle.r);
}

std::string ReihentextNormalisieren(const std::string& text)
{
    size_t a = text.find_first_not_of(' ');
    if (a == std::string::npos) return std::string();
    size_t b = text.find_last_not_of(' ');
    // Example: " 1  2  3  4  5  7" trims to "1  2  3  4  5  7", pairs become "1 2 3 4 5 7", commas
    // give "1,2,3,4,5,7". A lone blank is kept and also becomes a comma.
    std::string s = text.substr(a, b - a + 1);
    std::string paare;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == ' ' && i + 1 < s.size() && s[i + 1] == ' ') {
            paare += ' ';
            ++i;
        } else {
            paare += s[i];
        }
    }
    for (char& c : paare) {
        if (c == ' ') c = ',';
    }
    return paare;
}
