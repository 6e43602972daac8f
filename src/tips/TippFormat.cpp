#include "tips/TippFormat.h"

#include <cmath>

#include "core/Format.h"

std::string Gruppiert(int64_t n)
{
    return Format(n, "#,###,###");
}

int64_t RundenGerade(double x)
{
    // The range is checked before the conversion: a typed number may lie beyond 64 bits.
    if (std::isnan(x)) return 0;
    const double r = std::nearbyint(x);
    if (r >= 9223372036854775807.0) return INT64_MAX;
    if (r <= -9223372036854775808.0) return INT64_MIN;
    return static_cast<int64_t>(r);
}

std::string ZweistelligText(const std::string& text)
{
    return Format(text, "00");
}
