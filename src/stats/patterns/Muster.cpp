#include "stats/patterns/Muster.h"

#include "core/kit/Format.h"
#include "core/draws/Ziehungszeile.h"

namespace muster {

std::string Zwei(int32_t v) { return Format(v, "00"); }
std::string Vier(int32_t v) { return Format(v, "0000"); }

std::string KurzProzent(double v)
{
    return ZahlText(Round(v, 2));
}

std::string Rechts(const std::string& s, size_t breite)
{
    return Rechtsbuendig(s, breite);
}

std::string Links(const std::string& s, size_t breite)
{
    return Linksbuendig(s, breite);
}

double Anteil(int32_t n, int32_t anzahl)
{
    if (anzahl <= 0) return 0;
    return static_cast<double>(n) / (static_cast<double>(anzahl) / 100.0);
}

}  // namespace muster
