#include "core/draws/Serientexte.h"

std::string SerieKlein(Spielart spielart)
{
    switch (spielart) {
    case Spielart::MittwochA: return "Mittwochslotto ";
    case Spielart::MittwochB: return "Mittwochslotto (B)";
    default: return "Samstagslotto";
    }
}

std::string Spielartentitel(bool samstag, bool mittwochA, bool mittwochB)
{
    std::string s;
    if (samstag) s += "Samstagslotto ";
    if (mittwochA) s += "Mittwochslotto ";
    if (mittwochB) s += "Mittwochslotto(B)";
    std::string aus;
    for (char c : s) aus += c == ' ' ? std::string(" - ") : std::string(1, c);
    return aus;
}
