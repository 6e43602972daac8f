// The all-combinations view: pages of 30 combinations by their number in
// lexicographic order with their wins per prize class under an assumed Superzahl,
// and the two searches that choose the page.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/draws/LOTTO1.h"

constexpr int32_t AlleKombinationen = 13983816;
// The highest first number of a page, so that a page always has 30 rows.
constexpr int32_t HoechsteSeitennummer = AlleKombinationen - 29;
constexpr int32_t Seitenzeilen = 30;

// Wins of one combination: 6-SZ, 6-er, 5-SZ, 5-er, 4-SZ, 4-er, 3-SZ, 3-er, 2-SZ
// (the order of the row), and GF, their sum.
struct Kombitreffer {
    std::array<int32_t, 9> klasse{};
    int32_t GF = 0;
};

// The draws of a history prepared for counting many combinations.
class Kombizaehler {
public:
    explicit Kombizaehler(const DrawHistory& h);
    // A draw's hits are the count of its six numbers that belong to the
    // combination; a draw whose Superzahl is `superzahl` wins from two hits on in
    // the classes with SZ, every other draw from three hits on.
    Kombitreffer Zaehlen(const int32_t* zahlen, int32_t superzahl) const;
    // The same for several combinations at once (faster when they share their
    // first five numbers, as the rows of a page do).
    std::vector<Kombitreffer> Zaehlen(const std::vector<std::array<int32_t, 6>>& kombinationen, int32_t superzahl) const;

private:
    // Draws of six different numbers 1..49: their numbers as bits.
    std::vector<uint64_t> masken_;
    std::vector<int32_t> sz_;
    // The other draws, counted number by number.
    struct Sonderfall {
        std::array<int32_t, 6> z;
        int32_t sz;
    };
    std::vector<Sonderfall> sonderfaelle_;
};

// The row of the page list: number, combination, the nine counts and GF.
std::string Kombinationszeile(int32_t nr, const int32_t* zahlen, const Kombitreffer& t);
// The rows of the page starting at `erste` (up to 30, ending after the last
// combination).
std::vector<std::string> Kombiseite(const DrawHistory& h, int32_t erste, int32_t superzahl);

// The combination of a number (1..13,983,816; numbers outside are taken as the
// nearest end), and the binomial coefficient it is built from.
std::array<int32_t, 6> create_kombi(int32_t nr);
int32_t Combine(int32_t n, int32_t k);

// The number search: "." removed, the rest read as a number rounded to a whole
// one (a half to the even number). False (with the message text) when it is no
// number or outside 1..13,983,816.
extern const char* const KombinummerMeldung;
bool KombinummerLesen(const std::string& text, int32_t& nr);

// The combination search: six numbers separated by blanks or commas. Either the
// number of the combination or the messages to show, one per fault found.
struct Kombisuche {
    std::vector<std::string> meldungen;
    int32_t nummer = 0;
};
Kombisuche KombinationSuchen(const std::string& text);
