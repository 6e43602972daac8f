// The values of the compact statistics page, computed by the engines of the
// statistics windows (frequency, last drawn, even/odd, runs of neighbours, the
// exhaustive and the repetition searches, the info lines), so that the page shows
// what those windows show for the whole loaded history without the Zusatzzahl.
#pragma once

#include <functional>
#include <string>

#include "core/draws/LOTTO1.h"
#include "export/Kompaktseite.h"

struct KompaktRueckmeldung {
    // Section `zeile` (0..10, the window's progress lines) begins.
    std::function<void(int zeile)> Abschnitt;
    // Asked at the start of every section from the fourth on and inside the long
    // searches; true ends the computation.
    std::function<bool()> Abbruch;
    // Called inside the long searches so that the window can handle its events.
    std::function<void()> Ausweichen;
};

// Fills `w` for the series `spielart` loaded in `h`; `heute` is the date of the
// page ("dd.mm.yyyy"), `jahr` the current year for the facts. Returns false when
// cancelled: the values are then incomplete and no page may be written.
bool KompaktwerteBerechnen(const DrawHistory& h, Spielart spielart, const std::string& heute, int jahr, Kompaktwerte& w,
                           const KompaktRueckmeldung& r = {});
