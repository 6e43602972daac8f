// The series of draws: Saturday, Wednesday A and Wednesday B, one at a time
// (Spielart) or several together (the Serienbit mask of a combined load).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// One series, with the numbers the program has always given them. The program's
// start loads Saturday as SamstagBeimStart; the menu's Saturday option sets Samstag.
// Both read the Saturday file and name Saturday; only the play-slip printing tells
// them apart (its Saturday box is ticked for Samstag alone).
enum class Spielart : int16_t {
    SamstagBeimStart = 0,
    Samstag = 1,
    MittwochA = 2,
    MittwochB = 3,
};

constexpr bool IstSamstag(Spielart s)
{
    return s == Spielart::SamstagBeimStart || s == Spielart::Samstag;
}
constexpr bool IstMittwoch(Spielart s)
{
    return s == Spielart::MittwochA || s == Spielart::MittwochB;
}

// The game year and week of the series' first draw: Saturday 1955/41 (09.10.1955),
// both Wednesday series 1986/23 (04.06.1986). Every text or count that starts at the
// first draw takes them from here.
constexpr int32_t Startjahr(Spielart s)
{
    return IstMittwoch(s) ? 1986 : 1955;
}
constexpr int32_t Startwoche(Spielart s)
{
    return IstMittwoch(s) ? 23 : 41;
}

// The series in block order: the order of a combined load, of the series boxes
// chkArt(0..2) and of DrawHistory::Blockgroesse.
inline constexpr std::array<Spielart, 3> Serienfolge{Spielart::Samstag, Spielart::MittwochA, Spielart::MittwochB};
// The place of s in Serienfolge: 0 Saturday (either value), 1 Wednesday A, 2 Wednesday B.
constexpr size_t Serienblock(Spielart s)
{
    return s == Spielart::MittwochA ? 1 : s == Spielart::MittwochB ? 2 : 0;
}

// Bit mask of series for the combined loader (1 << the series' block).
enum Serienbit : uint8_t { SerieSamstag = 1, SerieMittwochA = 2, SerieMittwochB = 4 };
constexpr uint8_t SerienbitVon(Spielart s)
{
    return static_cast<uint8_t>(1u << Serienblock(s));
}
