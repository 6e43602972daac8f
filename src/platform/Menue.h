// The seam between the windows and the main menu. Windows never include the menu's
// class (src/menu/); they call these functions.
//
// How to use it:
// - A function window calls MenueZeigen() when it closes (in Form_Unload), or
//   MenueZeigenOhneVorschlag() when the tip-row generator may drive it unseen.
// - MenueSerie() is the series the menu's options selected: 1 Saturday,
//   2 Wednesday A, 3 Wednesday B. LOTTO1 holds it while no window switched away.
// - MenueSerieWaehlen(s) switches the program to series s as the user would with
//   the menu's option (reloads it, rewrites the status line).
// - A window that needs another series only for a count reads it into a local
//   DrawHistory with ZiehungenLesen (core/LOTTO1.h) and leaves LOTTO1 alone.
// - A window that must load other series into LOTTO1 itself uses SerieLaden and
//   calls MenueSerieWiederherstellen() when it closes, so that the single-series
//   windows see the menu's series again.
// - Nothing else writes LOTTO1.Spielart.
#pragma once

// The menu's side of the seam; only the main menu implements it.
class Hauptmenue {
public:
    virtual ~Hauptmenue() = default;
    // Selects the option of a series (1, 2, 3; 4 "Sa + Mi zusammen") and runs its
    // click handler, which reloads the series even when it is already selected.
    virtual void SerieWaehlen(int serie) = 0;
    // True from the start of the menu's unload handler on.
    virtual bool Schliesst() const = 0;
};

// The loaded main menu, or nullptr.
Hauptmenue* HauptmenueGeladen();

// Shows the menu again, unless it is not loaded or is itself closing.
void MenueZeigen();
// The same, but only while LOTTO1.VorschlagAktiv is 0 (the tip-row generator not
// driving the window).
void MenueZeigenOhneVorschlag();
// The series selected in the menu (1, 2, 3): the one its options loaded last;
// Saturday until an option loads another.
int MenueSerie();
// Switches to series `serie` through the menu's option; without a menu it only
// loads the series into LOTTO1.
void MenueSerieWaehlen(int serie);
// Loads the menu's series into LOTTO1 again.
void MenueSerieWiederherstellen();
// Loads series `spielart` into LOTTO1 without changing the menu's choice.
void SerieLaden(int spielart);
// For the menu only: records the series its options selected.
void MenueSerieSetzen(int serie);
// For the window tests: while set, MenueZeigen shows nothing, so that a test can close
// every window at its end without bringing the menu back.
void MenueZeigenAussetzen(bool aussetzen);
