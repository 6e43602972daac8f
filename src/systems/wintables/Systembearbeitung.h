// Putting the held system onto other Systemzahlen without changing its structure,
// and the frequency of its numbers in the rows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The position pattern of every row: for each of its first six numbers the first
// position 1..N of the Systemzahlen that holds it; 0 for a number that is none of
// them (it then keeps its value when the system is renumbered).
std::vector<std::array<int32_t, 6>> Positionsmuster(const std::vector<std::string>& list3,
                                                    const std::vector<int32_t>& systemzahlen);

struct Umnummerierung {
    std::vector<std::string> list2;  // the three header lines and one line per row
    std::vector<std::string> list3;  // "03|11|15|18|28|31|"
};
// The rows of the patterns on the new Systemzahlen (position p becomes
// systemzahlen[p - 1]). `alteZeilen` gives the value a position 0 keeps.
Umnummerierung SystemUmnummerieren(const std::vector<std::array<int32_t, 6>>& muster,
                                   const std::vector<int32_t>& systemzahlen,
                                   const std::vector<std::string>& alteZeilen);

// How often each number 1..49 stands in the first six fields of the rows.
std::array<int32_t, 50> Haeufigkeiten(const std::vector<std::string>& list3);
// The frequency list: "  3 =>          7" per number that occurs.
std::vector<std::string> Haeufigkeitszeilen(const std::array<int32_t, 50>& h);
// The 131 lines of the HTML 7x7 field of the frequencies.
std::vector<std::string> HaeufigkeitHtml(const std::array<int32_t, 50>& h);
