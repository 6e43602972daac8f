/*
 * Builds the window caption: a fixed prefix plus the series name.
 */
#include "stats/patterns/ZeileSpalte.h"

#include "core/draws/Serientexte.h"

std::string ZeileSpalteTitel(Spielart spielart)
{
    return "Zeilen-, Spalten- oder Zahlenbereichsfilter - " + SeriennameKlein(spielart);
}
