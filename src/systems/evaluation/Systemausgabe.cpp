/*
 * Turns the rows of a system into text. The numbers of each row are joined with a trailing
 * separator to make a numbered display line, a row line with "|" and clipboard lines ending in CR
 * LF. VollVEWSystemkopf gives the eight header lines. SystemuebergabeBilden puts the header in
 * front of the display lines in List2 and the row lines in List3, so List3 has one entry per row
 * and List2 has as many more as the header has lines.
 */
#include "systems/evaluation/Systemausgabe.h"

#include "core/kit/Format.h"

namespace {

// Every cell is followed by the separator, the last one included, so six cells give six
// separators.
std::string Verbunden(const Reihenzellen& r, char nach)
{
    std::string s;
    for (const std::string& z : r.zahlen) s += z + nach;
    return s;
}

}  // namespace

std::string Anzeigezeile(const Reihenzellen& r)
{
    return " Tipp:" + Format(r.tipp, "0000") + " " + Verbunden(r, ' ');
}

std::string Reihenzeile(const Reihenzellen& r)
{
    return Verbunden(r, '|');
}

std::string Zwischenablagetext(const std::vector<Reihenzellen>& reihen)
{
    std::string s;
    for (const Reihenzellen& r : reihen) s += Verbunden(r, ' ') + "\r\n";
    return s;
}

std::vector<std::string> VollVEWSystemkopf(bool vew, int32_t n, int32_t r, const std::string& bezeichnung)
{
    const std::string sterne(37, '*');
    return {
        sterne,
        vew ? "          Teilsystem (VEW)" : "      Vollmathematisches System",
        sterne,
        "",
        "    " + std::to_string(n) + " Systemzahlen in " + std::to_string(r) + " Reihen",
        "",
        (vew ? " Teilsystem " : " Vollsystem ") + bezeichnung,
        sterne,
    };
}

Systemuebergabe SystemuebergabeBilden(const std::string& systemparameter, const std::vector<std::string>& kopf,
                                      const std::vector<Reihenzellen>& reihen)
{
    Systemuebergabe s;
    s.Tag = systemparameter;
    // List2 starts as a copy of the header, so row i sits at index i in List3 and at header size
    // plus i in List2.
    s.List2 = kopf;
    s.List2.reserve(kopf.size() + reihen.size());
    s.List3.reserve(reihen.size());
    for (const Reihenzellen& r : reihen) {
        s.List2.push_back(Anzeigezeile(r));
        s.List3.push_back(Reihenzeile(r));
    }
    return s;
}
