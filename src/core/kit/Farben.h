// The colours of the windows and lists, one name for each value. Values are written
// as the window designs write them, &H00BBGGRR: blue, green, red from the high byte
// down ("Rot" is 0x0000FF). The system colours &H8000000x stand for a role of the
// palette and take its colour (platform/VB.h: VBFarbe).
#pragma once

#include <cstdint>

inline constexpr uint32_t FarbeSchwarz = 0x000000;
inline constexpr uint32_t FarbeWeiss = 0xFFFFFF;
inline constexpr uint32_t FarbeRot = 0x0000FF;
inline constexpr uint32_t FarbeGelb = 0x00FFFF;
inline constexpr uint32_t FarbeCyan = 0xFFFF00;         // RGB(0, 255, 255)
inline constexpr uint32_t FarbeHellcyan = 0xFFFF80;     // RGB(128, 255, 255): a marked number in a list
inline constexpr uint32_t FarbeBlasscyan = 0xFDFCD9;    // RGB(217, 252, 253): every other row of a list
inline constexpr uint32_t FarbeHellorange = 0x80C0FF;   // RGB(255, 192, 128): a selected row
inline constexpr uint32_t FarbeHellgelb = 0x80FFFF;     // RGB(255, 255, 128)
inline constexpr uint32_t FarbeBlassgelb = 0xC0FFFF;    // RGB(255, 255, 192)
inline constexpr uint32_t FarbeCremegelb = 0xE0FFFF;    // RGB(255, 255, 224)
inline constexpr uint32_t FarbeGrau = 0xC0C0C0;
inline constexpr uint32_t FarbeDunkelgrau = 0x404040;
inline constexpr uint32_t FarbeDunkelgruen = 0x004000;
inline constexpr uint32_t FarbeOliv = 0x008080;
inline constexpr uint32_t FarbeDunkelbraun = 0x000220;  // RGB(32, 2, 0): the repetition windows

// System colours: the scroll bars, the background of a window's text areas, the
// border of an inactive window, the light edge of 3D elements.
inline constexpr uint32_t FarbeBildlaufleiste = 0x80000000;
inline constexpr uint32_t FarbeFensterHintergrund = 0x80000005;
inline constexpr uint32_t FarbeInaktiverRahmen = 0x8000000B;
inline constexpr uint32_t Farbe3DHell = 0x80000016;

// The ten bar colours of the combined frequency charts, by the last digit of the
// number or by the Superzahl.
inline constexpr uint32_t Balkenfarben10[10] = {0xFCFBC5, 0x00FFFF, 0x00FF00, 0x00C0C0, 0x0080FF,
                                                0xC0C0C0, 0x80FF80, 0xFF00FF, 0x71FDFD, 0x8080FF};
