#include "stats/patterns/ZeileSpalte.h"

std::string ZeileSpalteTitel(Spielart spielart)
{
    switch (spielart) {
    case Spielart::MittwochA: return "Zeilen-, Spalten- oder Zahlenbereichsfilter - Mittwochslotto ";
    case Spielart::MittwochB: return "Zeilen-, Spalten- oder Zahlenbereichsfilter - Mittwochslotto (B)";
    default: return "Zeilen-, Spalten- oder Zahlenbereichsfilter - Samstagslotto";
    }
}
