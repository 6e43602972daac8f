// The hand-over of a system from a system window to the win-table window
// "frmGewinnliste", and the way back when that window closes.
//
// Senders: the full and VEW window "frmSystem", the guarantee window "frmSystem2"
// and the system-file window "frmSystemAuswertung". A sender fills a
// Systemuebergabe (core/systems/Systemuebergabe.h) and calls SystemUebergeben. That sets
// LOTTO1.SystemGeaendert to 0, creates and loads the receiver when needed, hands
// the data over, hides the sender and shows the receiver without waiting.
//
// Contract for the win-table window (the receiver):
// - It derives from Form and from SystemEmpfaenger and registers itself with
//   TESSARIL_FORM(frmGewinnliste, "frmGewinnliste"); the senders find it by that name.
// - SystemUebernehmen(s) empties List3, List2 and lstDetail (in this order), sets the
//   window's tag text to s.Tag, then appends s.List2 to List2 and s.List3 to List3,
//   unchanged and in order. When s.alsEigenes is set it then does what its "&Swap"
//   (Command5) and the panel's close (Command6) do: loadParameter runs and
//   SystemGeaendert becomes -1. It neither shows nor hides a window.
// - While SystemGeaendert stays 0 it reads N and the Systemzahlen from the tag text
//   (SystemparameterLesen) before each computation, and builds its table headings from
//   the handed-over header lines in List2.
// - Its unload sets its abort flag and calls SystemfensterZeigen(); when that returns
//   false (no system window loaded) it shows the main menu.
#pragma once

#include <string>

#include "core/systems/Systemuebergabe.h"

class Form;

class SystemEmpfaenger {
public:
    virtual ~SystemEmpfaenger() = default;
    virtual void SystemUebernehmen(const Systemuebergabe& s) = 0;
};

// The name under which the receiver is registered.
inline constexpr char SystemEmpfaengerName[] = "frmGewinnliste";

// Hands `s` to the receiver, hides `sender` (when given) and shows the receiver.
// Returns false and changes nothing when the program has no receiver.
bool SystemUebergeben(Form* sender, const Systemuebergabe& s);

// Makes the first loaded of "frmSystem2", "frmSystem", "frmSystemAuswertung" (in this
// order, whichever sent the system) visible again. False when none is loaded.
bool SystemfensterZeigen();
