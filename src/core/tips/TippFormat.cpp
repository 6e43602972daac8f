/*
 * Applies the shared Format patterns to grouped counts and two-digit cell texts.
 */
#include "core/tips/TippFormat.h"

#include <cmath>

#include "core/kit/Format.h"

std::string Gruppiert(int64_t n)
{
    return Format(n, "#,###,###");
}

std::string ZweistelligText(const std::string& text)
{
    return Format(text, "00");
}
