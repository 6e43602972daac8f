/*
 * Gives the percentage share of a count among the loaded draws and its short two-decimal text.
 */
#include "stats/patterns/Muster.h"

#include "core/kit/Format.h"
#include "core/draws/Ziehungszeile.h"

namespace muster {

std::string KurzProzent(double v)
{
    return ZahlText(Round(v, 2));
}

double Anteil(int32_t n, int32_t anzahl)
{
    if (anzahl <= 0) return 0;
    return static_cast<double>(n) / (static_cast<double>(anzahl) / 100.0);
}

}  // namespace muster
