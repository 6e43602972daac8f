// Handing generated tips to the windows that evaluate or keep them.
//
// One tip to the tip comparison "frmLottoneu" (the generator window's frames): the
// receiver derives from Form and TippEmpfaenger. TippUebernehmen(zahlen) switches
// the window to the comparison with all draws (as its option1 does), clears its
// number field, marks exactly the given numbers, evaluates them as its hidden
// evaluation button does (six numbers: compared with every draw of the loaded
// series; fewer: nothing compared) and shows the window. Its Superzahl stays.
//
// Tip rows to the tip entry "frmTA" (the tip-row generator): the receiver derives
// from Form and TippreihenEmpfaenger. TippreihenUebernehmen(reihen) writes rows
// 1..n (at most twelve) into its number fields, each number in two characters (" 7",
// "42") as the generator's row line holds it, leaves the other rows and every
// Superzahl alone, marks the tips as not saved (TippsGeaendert = 1) and shows the
// window.
//
// The tip windows also reach two windows of the tip folders through this seam: the
// tip entry closes the tip-row generator "frmVorschlag" when it is left
// (TippreihenGeberSchliessen), and the tip comparison shows the definition of the
// position numbers "frmpos2" (PositionsdefinitionZeigen).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

class TippEmpfaenger {
public:
    virtual ~TippEmpfaenger() = default;
    virtual void TippUebernehmen(const std::vector<int32_t>& zahlen) = 0;
};

class TippreihenEmpfaenger {
public:
    virtual ~TippreihenEmpfaenger() = default;
    virtual void TippreihenUebernehmen(const std::vector<std::array<int, 6>>& reihen) = 0;
};

inline constexpr char TippEmpfaengerName[] = "frmLottoneu";
inline constexpr char TippreihenEmpfaengerName[] = "frmTA";
inline constexpr char TippreihenGeberName[] = "frmVorschlag";
inline constexpr char PositionsdefinitionName[] = "frmpos2";

// Loads the receiver when needed and hands the tip or rows over. False, and nothing
// done, when the program has no such receiver.
bool TippUebergeben(const std::vector<int32_t>& zahlen);
bool TippreihenUebergeben(const std::vector<std::array<int, 6>>& reihen);

// Unloads the tip-row generator when it is loaded.
void TippreihenGeberSchliessen();
// Shows the definition of the position numbers (loaded when needed), without waiting.
void PositionsdefinitionZeigen();
