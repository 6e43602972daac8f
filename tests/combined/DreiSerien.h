// Draw files of all three series in a test's program folder: the shipped Saturday
// history and Wednesday A and B files made up from a fixed generator, so that the
// combined windows see a history of about the real size and shape.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "TestHelfer.h"
#include "TestZiehungen.h"
#include "core/kit/Kalender.h"

// `anzahl` Wednesday draws from 04.06.1986 on, weekly: game year and week from the
// date, six ascending numbers, a Zusatzzahl up to draw 700 (then "00") and a
// Superzahl. `saat` varies the numbers between the series.
inline std::string Mittwochsdatei(int anzahl, uint32_t saat)
{
    std::string s;
    uint32_t x = saat * 2654435761u + 12345u;
    const int64_t erster = TagesNummer(1986, 6, 4);
    for (int i = 1; i <= anzahl; ++i) {
        const Datumswert d = AusTagesNummer(erster + 7 * int64_t(i - 1));
        const int woche = (TagesNummer(d.jahr, d.monat, d.tag) - TagesNummer(d.jahr, 1, 1)) / 7 + 1;
        bool gezogen[50] = {};
        std::array<int, 6> z{};
        for (int k = 0; k < 6;) {
            x = x * 1103515245u + 12345u;
            const int n = 1 + static_cast<int>((x >> 16) % 49);
            if (!gezogen[n]) {
                gezogen[n] = true;
                ++k;
            }
        }
        for (int k = 0, n = 1; n <= 49; ++n)
            if (gezogen[n]) z[static_cast<size_t>(k++)] = n;
        int zz = 0;
        if (i <= 700) {
            zz = 1 + static_cast<int>((x >> 8) % 49);
            while (gezogen[zz]) zz = zz % 49 + 1;
        }
        s += Ziehungsdateizeile(d.jahr, woche, z, zz, static_cast<int>((x >> 4) % 10));
    }
    return s;
}

// Wednesday A draws up to 15.07.2026, the Wednesday before the last shipped Saturday draw.
constexpr int MittwochAZiehungen = 2094;

// The shipped Saturday history, Wednesday A up to July 2026 and the 757 draws that
// Wednesday B had (04.06.1986 to 29.11.2000).
inline void DreiSerienSchreiben(const ProgrammUmgebung& u, int mittwochA = MittwochAZiehungen, int mittwochB = 757)
{
    u.echteSamstagsdatei();
    u.schreiben("MALOTTO.DAT", Mittwochsdatei(mittwochA, 1));
    u.schreiben("MBLOTTO.DAT", Mittwochsdatei(mittwochB, 2));
}
