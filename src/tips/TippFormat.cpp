#include "tips/TippFormat.h"

#include <cmath>

#include "core/Format.h"

std::string MitNullen(int64_t n, int stellen)
{
    if (stellen < 1) stellen = 1;
    if (n < 0) return Format(n, std::string(size_t(stellen), '0'));
    // The same text as the pattern of zeros, without its parser: every result row has eight of these.
    std::string d = std::to_string(n);
    if (d.size() < size_t(stellen)) d.insert(0, size_t(stellen) - d.size(), '0');
    return d;
}

std::string Gruppiert(int64_t n)
{
    return Format(n, "#,###,###");
}

int64_t RundenGerade(double x)
{
    return static_cast<int64_t>(std::nearbyint(x));
}

std::string ZweistelligText(const std::string& text)
{
    return Format(text, "00");
}
