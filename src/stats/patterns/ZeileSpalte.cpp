#include "stats/patterns/ZeileSpalte.h"

std::string ZeileSpalteTitel(int16_t spielart)
{
    switch (spielart) {
    case 2: return "Zeilen-, Spalten- oder Zahlenbereichsfilter - Mittwochslotto ";
    case 3: return "Zeilen-, Spalten- oder Zahlenbereichsfilter - Mittwochslotto (B)";
    default: return "Zeilen-, Spalten- oder Zahlenbereichsfilter - Samstagslotto";
    }
}
