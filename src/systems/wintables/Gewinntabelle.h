// A whole win-table run of the win-table window: the tables for k = 2 (with
// Superzahl only), 3, 4, 5 and 6 one after another into the detailed view, and the
// two grouped views built after every listing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "systems/wintables/Detailzeilen.h"
#include "systems/wintables/Trefferzaehlung.h"

struct Gewinntabellenangaben {
    bool mitSZ = true;
    bool uebergeben = false;          // SystemGeaendert 0: the header comes from the display lines
    std::vector<std::string> list2;   // the display of the held system
    Zaehlverfahren verfahren = Zaehlverfahren::Automatisch;
};

// What the window sees during a run.
struct Gewinntabellenmeldung {
    // A progress point: the status text to show; returns true when the run is to stop.
    std::function<bool(const std::string& status)> fortschritt;
    // The status text changes without a yield.
    std::function<void(const std::string& status)> status;
    // The listing yields every 5,000 cases; returns true when the run is to stop.
    std::function<bool()> zwischendurch;
};

// The window fields a run leaves behind.
struct Gewinntabellenstand {
    Detailzeilen lstDetail;
    std::vector<std::string> lstG1, lstG2;
    // The block of every class key built so far (order of Klassenschluessel); they
    // live as long as the window.
    std::array<std::vector<std::string>, 9> zeilenG1, zeilenG2;
    int32_t kombiZaehler = 0, anzahlKombis = 0;
    bool abgebrochen = false;
    std::string status;  // the last status text
    // Whether the grouped views were rebuilt (an aborted run may leave them alone).
    bool g1Neu = false, g2Neu = false;
    // The guarantee check for m = k that each complete table counted along over the
    // same subsets (index m; m stays 0 where there is none).
    std::array<Abdeckung, 7> abdeckung{};
    // The check for m, nullptr when the run did not count it completely.
    const Abdeckung* AbdeckungFuer(int m) const;
};

// Runs the tables into `stand` (its lstDetail and lstG1 are emptied first).
void GewinntabellenErstellen(const Gewinnsystem& s, const Gewinntabellenangaben& a, Gewinntabellenstand& stand,
                             const Gewinntabellenmeldung& m);
