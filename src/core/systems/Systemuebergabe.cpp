/*
 * Writes and reads the Systemparameter text that a system window hands over with its rows.
 * Systemparameter joins N and the numbers into "N:z|z|...", and SystemparameterLesen recovers
 * exactly N numbers from it.
 */
#include "core/systems/Systemuebergabe.h"

#include "core/kit/Format.h"

namespace {

// A whole number of up to four digits, blanks around it allowed; false otherwise.
bool Ganzzahl(const std::string& s, int32_t& wert)
{
    // Accepts at most four digits; blanks around them are allowed.
    const auto w = Ganzzahlfeld(s, {.hoechstensZiffern = 4});
    if (w) wert = static_cast<int32_t>(*w);
    return w.has_value();
}

}  // namespace

std::string Systemparameter(int32_t n, const std::vector<int32_t>& zahlen)
{
    std::string s = std::to_string(n) + ":";
    for (int32_t z : zahlen) s += std::to_string(z) + "|";
    return s;
}

bool SystemparameterLesen(const std::string& tag, int32_t& n, std::vector<int32_t>& zahlen)
{
    n = 0;
    zahlen.clear();
    const size_t doppelpunkt = tag.find(':');
    int32_t anzahl = 0;
    if (doppelpunkt == std::string::npos || !Ganzzahl(tag.substr(0, doppelpunkt), anzahl) || anzahl > 49)
        return false;
    n = anzahl;
    // Exactly n slots are filled in order. Missing or unreadable items stay 0, and items beyond n
    // are ignored. Example: "3:5|x|" gives {5, 0, 0}.
    zahlen.assign(static_cast<size_t>(n), 0);
    size_t a = doppelpunkt + 1;
    for (size_t i = 0; i < zahlen.size() && a < tag.size(); ++i) {
        size_t e = tag.find('|', a);
        if (e == std::string::npos) e = tag.size();
        int32_t z = 0;
        if (Ganzzahl(tag.substr(a, e - a), z)) zahlen[i] = z;
        a = e + 1;
    }
    return true;
}
