/*
 * Formats grouped counts and two-digit texts through Format, and rounds doubles.
 */
#include "core/TippFormat.h"

#include <cmath>

#include "core/Format.h"

std::string Gruppiert(int64_t n)
{
    return Format(n, "#,###,###");
}

int64_t RundenGerade(double x)
{
    // In the default rounding mode a half goes to the even neighbour, so 2.5 gives 2.
    return static_cast<int64_t>(std::nearbyint(x));
}

std::string ZweistelligText(const std::string& text)
{
    return Format(text, "00");
}
