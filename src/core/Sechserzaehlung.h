// How many rows hold exactly 0..6 numbers of a six-number combination, for every
// combination of the numbers 1..n walked in lexicographic order: the best-and-worst
// search over all 13,983,816 combinations and its draws, the win table and the
// guarantee check of a system for six drawn Systemzahlen and its rows.
//
// A combination is set number by number, as six nested loops set them:
//
//   Sechserzaehlung z(zeilen, 49, true);
//   for (a = 1 .. n-5) { z.Setzen(0, a);
//     for (b = a+1 .. n-4) { z.Setzen(1, b); ...
//       for (f = e+1 .. n) { z.Setzen(5, f); const Sechsertreffer& t = z.Treffer(); ... } } }
//
// Each Setzen prepares what the loops below it read, so that a combination costs a
// few additions: for the numbers fixed above the last one, the rows holding their
// pairs, triples and quadruples together with each possible last number are sums of
// rows of subset-count tables read along that number; the rows with five and six
// hits come from a sorted list of single events; binomial inversion gives the rows
// with exactly j hits. The combinations must come in ascending lexicographic order
// (the loops' order); leaving some out is fine.
//
// Rows: six strictly ascending numbers within 1..n. Any other row is left out of the
// counts and listed in Sonderfaelle(), for the caller to count by its own rule.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/Teilmengen.h"

struct Sechsertreffer {
    int64_t rang = 0;                  // Positionszahl of the combination among the C(49, 6)
    std::array<int32_t, 7> zeilen{};   // rows with exactly j of its numbers, j = 0..6
};

class Sechserzaehlung {
public:
    // `unterhalbDrei`: also count the rows with 0, 1 and 2 hits (otherwise they stay 0).
    Sechserzaehlung(std::span<const Sechser> zeilen, int n, bool unterhalbDrei);

    // Indexes of the rows left out (element i of `zeilen` is row i + 1), ascending.
    const std::vector<int32_t>& Sonderfaelle() const { return sonderfaelle_; }
    int32_t GezaehlteZeilen() const { return gezaehlt_; }

    // The number at depth 0..5 (a..f) of the combination; the depths above keep
    // their numbers.
    inline void Setzen(int tiefe, int32_t zahl);
    // The hits of the combination set last.
    inline const Sechsertreffer& Treffer();

private:
    // Counts of the subsets made of some fixed numbers and one more number f above
    // them, indexed by f: such subsets have consecutive ranks.
    struct Reihe {
        const uint32_t* daten = nullptr;
        int64_t basis = 0;
        int32_t operator[](int32_t f) const { return static_cast<int32_t>(daten[basis + f]); }
    };
    Reihe paar(int32_t x) const { return {zwei_.Anzahl.data(), paarBasis_[static_cast<size_t>(x)]}; }
    Reihe drei(int32_t x, int32_t y) const { return {drei_.Anzahl.data(), dreiBasis_[static_cast<size_t>(x * 50 + y)]}; }
    Reihe vier(int32_t x, int32_t y, int32_t z) const
    {
        return {vier_.Anzahl.data(), vierBasis_[static_cast<size_t>((x * 50 + y) * 50 + z)]};
    }
    int32_t einzeln(int32_t x) const { return static_cast<int32_t>(eins_.Anzahl[static_cast<size_t>(x)]); }

    void tiefe4();

    int n_;
    bool unten_;
    int32_t gezaehlt_ = 0;
    std::vector<int32_t> sonderfaelle_;
    Teilmengentabelle eins_, zwei_, drei_, vier_;
    std::vector<int64_t> paarBasis_, dreiBasis_, vierBasis_;
    // Events of single combinations: rank << 1, + 1 for a row with six hits (the row
    // itself), + 0 for one with five; sorted, and closed by UINT32_MAX.
    std::vector<uint32_t> ereignisse_;
    const uint32_t* ev_ = nullptr;

    int32_t z_[6] = {};
    // Sums over the subsets of the fixed numbers, and vectors over the next number.
    int32_t p2_ = 0, p3_ = 0, p4_ = 0, d3_ = 0, d4_ = 0, v4_ = 0;
    int32_t s3_ = 0, s4_ = 0;
    std::array<int32_t, 50> paar3_{}, paar4_{}, drei3_{}, drei4_{}, vier4_{};
    // For the last number f: rows holding pairs (n2), triples (n3), quadruples (n4)
    // of the combination, and the sum of its single numbers' rows (n1).
    std::array<int32_t, 50> n1_{}, n2_{}, n3_{}, n4_{};
    // sprung_[t][x][y]: the combinations of 1..49 whose number at depth t lies
    // between x and y (both excluded), the numbers above being fixed; rangTeil_[t]
    // their sum over the depths 0..t (at depth 5 simply f - e - 1).
    std::array<std::array<std::array<int64_t, 50>, 50>, 5> sprung_{};
    int64_t rangTeil_[5] = {};
    Sechsertreffer t_;
};

inline void Sechserzaehlung::Setzen(int tiefe, int32_t zahl)
{
    z_[tiefe] = zahl;
    if (tiefe == 5) return;
    // The rank grows by the combinations that begin like this one but have a
    // smaller number at this depth.
    rangTeil_[tiefe] = tiefe ? rangTeil_[tiefe - 1] + sprung_[tiefe][static_cast<size_t>(z_[tiefe - 1])][static_cast<size_t>(zahl)]
                             : sprung_[0][0][static_cast<size_t>(zahl)];
    const int32_t a = z_[0], b = z_[1], c = z_[2], d = z_[3];
    switch (tiefe) {
    case 1:
        if (unten_) p2_ = paar(a)[b];
        break;
    case 2: {
        const Reihe ab = drei(a, b), ac = drei(a, c), bc = drei(b, c);
        d3_ = ab[c];
        for (int32_t f = c + 1; f <= n_; ++f) drei3_[static_cast<size_t>(f)] = ab[f] + ac[f] + bc[f];
        if (unten_) {
            const Reihe pa = paar(a), pb = paar(b), pc = paar(c);
            p3_ = p2_ + pa[c] + pb[c];
            s3_ = einzeln(a) + einzeln(b) + einzeln(c);
            for (int32_t f = c + 1; f <= n_; ++f) paar3_[static_cast<size_t>(f)] = pa[f] + pb[f] + pc[f];
        }
        break;
    }
    case 3: {
        const Reihe ad = drei(a, d), bd = drei(b, d), cd = drei(c, d);
        const Reihe abc = vier(a, b, c), abd = vier(a, b, d), acd = vier(a, c, d), bcd = vier(b, c, d);
        d4_ = d3_ + drei3_[static_cast<size_t>(d)];
        v4_ = abc[d];
        for (int32_t f = d + 1; f <= n_; ++f) {
            drei4_[static_cast<size_t>(f)] = drei3_[static_cast<size_t>(f)] + ad[f] + bd[f] + cd[f];
            vier4_[static_cast<size_t>(f)] = abc[f] + abd[f] + acd[f] + bcd[f];
        }
        if (unten_) {
            const Reihe pd = paar(d);
            p4_ = p3_ + paar3_[static_cast<size_t>(d)];
            s4_ = s3_ + einzeln(d);
            for (int32_t f = d + 1; f <= n_; ++f) paar4_[static_cast<size_t>(f)] = paar3_[static_cast<size_t>(f)] + pd[f];
        }
        break;
    }
    case 4: tiefe4(); break;
    default: break;
    }
}

inline const Sechsertreffer& Sechserzaehlung::Treffer()
{
    const size_t i = static_cast<size_t>(z_[5]);
    const int64_t rang = rangTeil_[4] + (z_[5] - z_[4] - 1) + 1;
    t_.rang = rang;
    int32_t fuenf = 0, sechs = 0;
    const uint32_t schluessel = static_cast<uint32_t>(rang) << 1;
    const uint32_t* ev = ev_;
    // Events of combinations left out are passed over; the list ends in a key above
    // every rank.
    while (*ev < schluessel) ++ev;
    for (; (*ev | 1u) == (schluessel | 1u); ++ev) {
        if (*ev & 1u) ++sechs;
        else ++fuenf;
    }
    ev_ = ev;
    // A row with h hits holds C(h, j) of the combination's j-subsets.
    const int32_t vier = n4_[i] - 5 * fuenf - 15 * sechs;
    const int32_t drei = n3_[i] - 4 * vier - 10 * fuenf - 20 * sechs;
    t_.zeilen[6] = sechs;
    t_.zeilen[5] = fuenf;
    t_.zeilen[4] = vier;
    t_.zeilen[3] = drei;
    if (unten_) {
        const int32_t zwei = n2_[i] - 3 * drei - 6 * vier - 10 * fuenf - 15 * sechs;
        const int32_t eins = n1_[i] - 2 * zwei - 3 * drei - 4 * vier - 5 * fuenf - 6 * sechs;
        t_.zeilen[2] = zwei;
        t_.zeilen[1] = eins;
        t_.zeilen[0] = gezaehlt_ - eins - zwei - drei - vier - fuenf - sechs;
    }
    return t_;
}
