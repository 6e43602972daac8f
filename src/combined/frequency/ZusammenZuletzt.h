// When each number was last drawn in the merged Saturday and Wednesday A history:
// the count of merged draws since, the date, the grid marks and the two list orders.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The list line: the number right-aligned in two characters, two blanks, the count
// right-aligned in at least two, two blanks, the date text.
std::string Zuletztzeile(int32_t zahl, int32_t anzahl, const std::string& datum);

// Orders the lines by their character codes: "auf" ascending, "ab" descending, with
// the old double exchange pass (equal count lines end up by number, descending);
// any other order leaves them as they are.
void sort_list(std::vector<std::string>& zeilen, const std::string& ordnung);

struct Zuletztergebnis {
    // Index 1..49: merged draws after the latest draw with n in a counted series, and
    // that draw's date text. A number no counted line holds gets the number of all
    // lines and an empty date.
    std::array<int32_t, 50> anzahl{};
    std::array<std::string, 50> datum{};
    int32_t groesste = 1, kleinste = 1000000;
    // Red: the largest count; cyan: the smallest (cyan wins where both hold).
    std::array<bool, 50> rot{}, cyan{};
    std::vector<std::string> nachZahl;    // lstZuletzt
    std::vector<std::string> nachAnzahl;  // lstZuletztSort, descending by count
};

// Evaluates the merged lines (reference layout, date order): a line counts when its
// series is ticked (Saturday lines contain "Sa", Wednesday lines "Mi"). Every line
// is scanned, so a number gets its true last date however long ago it was drawn.
Zuletztergebnis zuletzt_berechnen(const std::vector<std::string>& lstSort, bool samstag, bool mittwoch);
