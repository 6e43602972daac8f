// What a system window hands to the win-table window: the rows and header of the
// system it shows and its Systemparameter. The windows meet through
// platform/Systemuebergabe.h; this is the data both sides agree on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Systemuebergabe {
    // The Systemparameter: N, ":", then every Systemzahl followed by "|"
    // ("9:3|11|15|18|28|31|33|40|45|"). The receiver keeps it as its tag text and
    // reads N and the numbers from it while SystemGeaendert is 0.
    std::string Tag;
    // The lines for the receiver's display list List2: first the header lines of the
    // system (Systemkopf; it ends before the first row line), then one
    // line per row (" Tipp:0001 03 11 15 18 28 31 " from the system windows).
    std::vector<std::string> List2;
    // The lines for the receiver's row list List3, one per row: the six numbers as
    // two digits joined by "|", with a final "|" ("03|11|15|18|28|31|") or without
    // one (system files).
    std::vector<std::string> List3;
    // The receiver takes the system as its own, as its "&Swap" panel opened and
    // closed again would (the system-file window sends so): it reads the Tag at once
    // and SystemGeaendert becomes -1.
    bool alsEigenes = false;
};

// The Systemparameter of n numbers: "n:" and each number in plain digits followed by
// "|". The list may hold fewer numbers than n (a cleared choice gives "9:").
std::string Systemparameter(int32_t n, const std::vector<int32_t>& zahlen);

// Reads a Systemparameter: N before the ":", then the numbers between the "|"; N
// numbers come out, missing or unreadable ones as 0. False, with n = 0 and no
// numbers, for a text without ":" or with an N that is no whole number 0..49.
bool SystemparameterLesen(const std::string& tag, int32_t& n, std::vector<int32_t>& zahlen);
