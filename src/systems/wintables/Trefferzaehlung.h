// How many rows of a system hit how many of the drawn numbers, for every choice of
// k of its Systemzahlen: the counting under the win table, the guarantee check and
// the six-combination check of the win-table window.
//
// The subsets of the positions 1..N are visited in lexicographic order, as nested
// counting loops would visit them, so that progress points and cancels fall on the
// same subsets. For each subset the caller gets the distribution of the rows over
// their hits (0..6). A row's hits are the distinct numbers 1..49 it shares with the
// drawn numbers: a number a row holds twice counts once, and a value outside 1..49
// never counts.
//
// Four methods give identical distributions:
//  - Naiv: a flag per number, the flags of each row added up (the plain loop);
//  - Masken: each row as a 64-bit mask of its numbers, hits by popcount;
//  - Tabellen: for every subset S of at most k positions the number of rows that hold
//    it, cnt(S); the sums T_i = sum of cnt(S) over the i-subsets S of the drawn
//    positions count the pairs (row, i-subset of its hits), and binomial inversion
//    E_j = sum_{i>=j} (-1)^(i-j) C(i,j) T_i gives the rows with exactly j hits. Each
//    subset then costs 2^(k-1) table reads instead of one pass over all rows.
//  - Sechser (k = 6 only): the same sums prepared per level of the loops, read along
//    the last position, with the rows of five and six hits as single events
//    (core/Sechserzaehlung.h): a few additions per subset. Rows that are not six
//    different Systemzahlen are added by masks.
// Automatisch takes the cheapest for the system's size; the tables need N distinct
// Systemzahlen within 1..49 (otherwise masks are used).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using Reihe6 = std::array<int32_t, 6>;

// The held system as the computations read it.
struct Gewinnsystem {
    std::vector<int32_t> Systemzahlen;  // position p at index p - 1
    std::vector<Reihe6> Reihen;
    bool operator==(const Gewinnsystem&) const = default;
};

// The rows of the hidden row list: each line trimmed and split at "|", its first six
// fields as whole numbers (a missing or unreadable field is 0, which never hits).
std::vector<Reihe6> ReihenLesen(const std::vector<std::string>& zeilen);

// Rows with exactly j hits, j = 0..6.
using Verteilung = std::array<int32_t, 7>;

// The guarantee check for m drawn Systemzahlen: the m-subsets counted and, for
// k = 2 .. min(m, 5), those in which some row has k or more hits.
struct Abdeckung {
    int m = 0;
    int32_t C = 0;
    int32_t getestet = 0;
    std::array<int32_t, 6> abgedeckt{};  // index k
    bool abgebrochen = false;
    // Counts one subset with the distribution v.
    void Werten(const Verteilung& v);
};

enum class Zaehlverfahren { Automatisch, Naiv, Masken, Tabellen, Sechser };

// What happens with the subset at whose progress point a cancel is seen.
enum class Abbruchart {
    OhneWertung,  // counted but not scored, then the enumeration ends (win tables)
    MitWertung,   // scored, then the enumeration ends (guarantee check)
    InnererLauf,  // scored, and the innermost loop finishes its run (six-combination check)
};

struct Aufzaehlung {
    int k = 0;
    int32_t takt = 1000;  // progress every `takt` subsets
    Abbruchart abbruch = Abbruchart::OhneWertung;
    // Called when the subset counter reaches a multiple of `takt`; true cancels.
    std::function<bool(int32_t zaehler)> fortschritt;
    Zaehlverfahren verfahren = Zaehlverfahren::Automatisch;
};

struct Aufzaehlungsergebnis {
    int32_t gezaehlt = 0;  // subsets counted, the cancelled one included
    bool abgebrochen = false;
};

// Visits the k-subsets of the positions 1..N (none when k is outside 1..6 or above
// N) and calls `werten` with the distribution of every scored subset.
Aufzaehlungsergebnis Aufzaehlen(const Gewinnsystem& s, const Aufzaehlung& a,
                                const std::function<void(const Verteilung&)>& werten);

// The method Automatisch picks for k.
Zaehlverfahren GewaehltesVerfahren(const Gewinnsystem& s, int k);

// C(n, k) as the loops compute it; 0 when k > n.
int32_t Teilmengenzahl(int n, int k);
