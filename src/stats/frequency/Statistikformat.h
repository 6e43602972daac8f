// Small text formats of the statistics windows: numbers with leading zeros and
// texts right-aligned in a fixed width.
#pragma once

#include <cstdint>
#include <string>

namespace statfmt {

// The number with at least `stellen` digits, leading zeros ("00", "0000").
inline std::string Null(int64_t v, int stellen)
{
    std::string s = std::to_string(v < 0 ? -v : v);
    if (static_cast<int>(s.size()) < stellen) s.insert(0, static_cast<size_t>(stellen) - s.size(), '0');
    return v < 0 ? "-" + s : s;
}

// The text right-aligned in `breite` characters; a longer text stays as it is ("@@@@").
inline std::string Rechts(const std::string& t, int breite)
{
    if (static_cast<int>(t.size()) >= breite) return t;
    return std::string(static_cast<size_t>(breite) - t.size(), ' ') + t;
}
inline std::string Rechts(int64_t v, int breite) { return Rechts(std::to_string(v), breite); }

// Upper case of ASCII letters and of the German umlauts in UTF-8.
std::string Gross(const std::string& s);

}  // namespace statfmt
