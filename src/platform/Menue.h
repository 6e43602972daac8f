// The seam between the windows and the main menu. Windows never include the menu's
// class (src/menu/); they call these functions.
//
// How to use it:
// - A function window calls MenueZeigen() when it closes (in Form_Unload). The
//   statistics windows frmSTAT1, frmSWH and frmZuletzt call MenueZeigenOhneVorschlag(),
//   which differs only while LOTTO1.VorschlagAktiv is set: they stay hidden then, for
//   a tip-row generator that would drive them unseen. Nothing in the program sets the
//   flag (the tip-row generator computes through the engines; only tests set it), so
//   a new window calls MenueZeigen().
// - LOTTO1 holds the menu's series: the one its options loaded last, the Saturday
//   series from the program's start (and without a menu, the one MenueSerieWaehlen
//   loaded last).
// - MenueSerieWaehlen(s) switches the program to series s as the user would with
//   the menu's option (reloads it, rewrites the status line).
// - MenueSerieLaden() reads the menu's series from its file again, after a window
//   wrote to that file or replaced it.
// - A window that evaluates another series, or several together, reads them into a
//   DrawHistory of its own with ZiehungenLesen or ZiehungenLesenAlle (core/draws/Ziehungen.h;
//   the combined windows through their series choice, widgets/Spielartenwahl.h) and
//   leaves LOTTO1 alone, so that it has nothing to give back when it closes.
// - Nothing else writes LOTTO1's draws, Spielart or Pfad.
#pragma once

#include "core/draws/Spielart.h"

// The menu's side of the seam; only the main menu implements it.
class Hauptmenue {
public:
    virtual ~Hauptmenue() = default;
    // Selects the option of a series and runs its click handler, which reloads the
    // series even when it is already selected.
    virtual void SerieWaehlen(Spielart serie) = 0;
    // Selects the option "Sa + Mi zusammen" and runs its click handler.
    virtual void ZusammenWaehlen() = 0;
    // True from the start of the menu's unload handler on.
    virtual bool Schliesst() const = 0;
};

// The loaded main menu, or nullptr.
Hauptmenue* HauptmenueGeladen();

// Shows the menu again, unless it is not loaded or is itself closing.
void MenueZeigen();
// The same, but only while LOTTO1.VorschlagAktiv is 0. Nothing in the program sets
// the flag (see above): for a new window this is MenueZeigen().
void MenueZeigenOhneVorschlag();
// Switches to series `serie` through the menu's option; without a menu it only
// loads the series into LOTTO1.
void MenueSerieWaehlen(Spielart serie);
// Reads the series LOTTO1 holds (the menu's) from the program folder again: at the
// program's start and after a window wrote to its file or replaced it.
void MenueSerieLaden();
// For the menu and this seam only: loads series `spielart` into LOTTO1 without
// changing the menu's choice.
void SerieLaden(Spielart spielart);
// For the window tests: while set, MenueZeigen shows nothing, so that a test can close
// every window at its end without bringing the menu back.
void MenueZeigenAussetzen(bool aussetzen);
