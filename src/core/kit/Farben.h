// The colours of the windows and lists, one name for each value. Values are written
// as the window designs write them, &H00BBGGRR: blue, green, red from the high byte
// down ("Rot" is 0x0000FF). The system colours &H8000000x stand for a role of the
// palette and take its colour (platform/VB.h: VBFarbe). A value gets a name here once
// two places use it; a colour of one place only stays a literal there.
#pragma once

#include <cstdint>

inline constexpr uint32_t FarbeSchwarz = 0x000000;
inline constexpr uint32_t FarbeWeiss = 0xFFFFFF;
inline constexpr uint32_t FarbeRot = 0x0000FF;
inline constexpr uint32_t FarbeDunkelrot = 0x0000C0;    // RGB(192, 0, 0)
inline constexpr uint32_t FarbeTiefrot = 0x000040;      // RGB(64, 0, 0)
inline constexpr uint32_t FarbeDunkelblau = 0xC00000;   // RGB(0, 0, 192)
inline constexpr uint32_t FarbeBlauviolett = 0xF8756D;  // RGB(109, 117, 248): the smallest count of a row
inline constexpr uint32_t FarbeGelb = 0x00FFFF;
inline constexpr uint32_t FarbeDunkelgelb = 0x00C0C0;   // RGB(192, 192, 0): text on the dark windows
inline constexpr uint32_t FarbeCyan = 0xFFFF00;         // RGB(0, 255, 255)
inline constexpr uint32_t FarbeHellcyan = 0xFFFF80;     // RGB(128, 255, 255): a marked number in a list
inline constexpr uint32_t FarbeBlasscyan = 0xFDFCD9;    // RGB(217, 252, 253): every other row of a list
inline constexpr uint32_t FarbeHellorange = 0x80C0FF;   // RGB(255, 192, 128): a selected row
inline constexpr uint32_t FarbeHellgelb = 0x80FFFF;     // RGB(255, 255, 128)
inline constexpr uint32_t FarbeBlassgelb = 0xC0FFFF;    // RGB(255, 255, 192)
inline constexpr uint32_t FarbeCremegelb = 0xE0FFFF;    // RGB(255, 255, 224)
inline constexpr uint32_t FarbeZartgelb = 0xDBFEFF;     // RGB(255, 254, 219)
inline constexpr uint32_t FarbeGrau = 0xC0C0C0;
inline constexpr uint32_t FarbeHellgrau = 0xE0E0E0;
inline constexpr uint32_t FarbeDunkelgrau = 0x404040;
inline constexpr uint32_t FarbeHellgruen = 0x00FF00;
inline constexpr uint32_t FarbeGruen = 0x008000;
inline constexpr uint32_t FarbeDunkelgruen = 0x004000;
inline constexpr uint32_t FarbeTiefgruen = 0x001E00;    // RGB(0, 30, 0)
inline constexpr uint32_t FarbeOliv = 0x008080;
inline constexpr uint32_t FarbeDunkelbraun = 0x000220;  // RGB(32, 2, 0): the repetition windows
// The paper and the print of the lottery slip in the pictures of the ticket windows.
inline constexpr uint32_t FarbeScheinpapier = 0xF0F4FF; // RGB(255, 244, 240)
inline constexpr uint32_t FarbeScheinrot = 0x281EC8;    // RGB(200, 30, 40)

// System colours: the scroll bars, the background and the text of a window's text
// areas, the border of an inactive window, a selection and its text, the face and the
// caption of a button, the light edge of 3D elements.
inline constexpr uint32_t FarbeBildlaufleiste = 0x80000000;
inline constexpr uint32_t FarbeFensterHintergrund = 0x80000005;
inline constexpr uint32_t FarbeFenstertext = 0x80000008;
inline constexpr uint32_t FarbeInaktiverRahmen = 0x8000000B;
inline constexpr uint32_t FarbeMarkierung = 0x8000000D;
inline constexpr uint32_t FarbeMarkierungstext = 0x8000000E;
inline constexpr uint32_t FarbeKnopfflaeche = 0x8000000F;
inline constexpr uint32_t FarbeKnopftext = 0x80000012;
inline constexpr uint32_t Farbe3DHell = 0x80000016;

// The ten bar colours of the combined frequency charts, by the last digit of the
// number or by the Superzahl.
inline constexpr uint32_t Balkenfarben10[10] = {0xFCFBC5, 0x00FFFF, 0x00FF00, 0x00C0C0, 0x0080FF,
                                                0xC0C0C0, 0x80FF80, 0xFF00FF, 0x71FDFD, 0x8080FF};
