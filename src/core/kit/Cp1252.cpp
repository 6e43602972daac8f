/*
 * Converts between UTF-8 and Windows-1252. Bytes below 0x80 and 0xA0..0xFF equal their code
 * points, and the 32 bytes 0x80..0x9F map through Bereich80. byteVon inverts this mapping for
 * InCp1252 and NachCp1252.
 */
#include "core/kit/Cp1252.h"

#include "core/kit/Utf8.h"

namespace {
// The characters of the bytes 0x80..0x9F.
constexpr char32_t Bereich80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The byte of a character, or -1.
int byteVon(char32_t z)
{
    if (z < 0x80 || (z >= 0xA0 && z <= 0xFF)) return static_cast<int>(z);
    for (int i = 0; i < 32; ++i)
        if (Bereich80[i] == z) return 0x80 + i;
    return -1;
}
}  // namespace

bool InCp1252(char32_t zeichen)
{
    return byteVon(zeichen) >= 0;
}

std::string NachCp1252(const std::string& utf8)
{
    std::string aus;
    aus.reserve(utf8.size());
    size_t pos = 0;
    char32_t z;
    while (pos < utf8.size()) {
        Utf8Lesen(utf8, pos, z);
        const int b = byteVon(z);
        aus += b >= 0 ? static_cast<char>(b) : '?';
    }
    return aus;
}

std::string AusCp1252(const std::string& cp1252)
{
    std::string aus;
    // Bytes from 0x80 upward take more than one UTF-8 byte, so an eighth more room is reserved up
    // front.
    aus.reserve(cp1252.size() + cp1252.size() / 8);
    for (char c : cp1252) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b < 0x80) aus += c;
        else if (b < 0xA0) Utf8Anhaengen(aus, Bereich80[b - 0x80]);
        else Utf8Anhaengen(aus, b);
    }
    return aus;
}
