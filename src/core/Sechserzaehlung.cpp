/*
 * Builds the tables that Setzen and Treffer read, and the depth-4 step that Setzen hands off. The
 * constructor sets aside rows that are not six ascending numbers within 1..n, fills the
 * subset-count tables, the rank steps and the per-prefix bases, and lists one event for each
 * combination a row hits with six or five numbers. tiefe4 turns the sums left by depths 2 and 3
 * into the per-f vectors that Treffer inverts.
 */
#include "core/Sechserzaehlung.h"

#include <algorithm>

#include "core/Kombinatorik.h"
#include "core/Sortieren.h"

namespace {
// Strictly ascending also rules out repeated numbers, such as 3, 3.
bool ImBereich(const Sechser& z, int n)
{
    for (int i = 0; i < 6; ++i)
        if (z[static_cast<size_t>(i)] < 1 || z[static_cast<size_t>(i)] > n ||
            (i > 0 && z[static_cast<size_t>(i)] <= z[static_cast<size_t>(i - 1)]))
            return false;
    return true;
}
}  // namespace

Sechserzaehlung::Sechserzaehlung(std::span<const Sechser> zeilen, int n, bool unterhalbDrei)
    : n_(std::clamp(n, 0, MaxZahl)), unten_(unterhalbDrei)
{
    std::vector<Sechser> regulaer;
    regulaer.reserve(zeilen.size());
    for (size_t i = 0; i < zeilen.size(); ++i) {
        if (ImBereich(zeilen[i], n_)) regulaer.push_back(zeilen[i]);
        else sonderfaelle_.push_back(static_cast<int32_t>(i + 1));
    }
    gezaehlt_ = static_cast<int32_t>(regulaer.size());
    drei_ = TeilmengenTabelle(regulaer, 3, false);
    vier_ = TeilmengenTabelle(regulaer, 4, false);
    if (unten_) {
        eins_ = TeilmengenTabelle(regulaer, 1, false);
        zwei_ = TeilmengenTabelle(regulaer, 2, false);
    }
    // The recurrence sums C(MaxZahl - v, 5 - t) over v = x+1..y-1, which counts the combinations
    // with v at depth t and larger numbers after it; entries with y = x + 1 stay 0.
    for (int t = 0; t < 5; ++t)
        for (int x = 0; x < 50; ++x)
            for (int y = x + 2; y < 50; ++y)
                sprung_[static_cast<size_t>(t)][static_cast<size_t>(x)][static_cast<size_t>(y)] =
                    sprung_[static_cast<size_t>(t)][static_cast<size_t>(x)][static_cast<size_t>(y - 1)] +
                    Binom(MaxZahl - (y - 1), 5 - t);
    paarBasis_.assign(50, 0);
    dreiBasis_.assign(50 * 50, 0);
    vierBasis_.assign(50 * 50 * 50, 0);
    // Subsets with the same fixed numbers and a rising last number have consecutive ranks, so
    // basis + f is the rank of {x, f}, {x, y, f} or {x, y, z, f} for every f above them. Prefixes
    // never built stay 0.
    for (int32_t x = 1; x <= 48; ++x) {
        const int32_t p[2] = {x, x + 1};
        paarBasis_[static_cast<size_t>(x)] = Positionszahl(p, 2) - (x + 1);
        for (int32_t y = x + 1; y <= 48; ++y) {
            const int32_t q[3] = {x, y, y + 1};
            dreiBasis_[static_cast<size_t>(x * 50 + y)] = Positionszahl(q, 3) - (y + 1);
            for (int32_t z = y + 1; z <= 48; ++z) {
                const int32_t r[4] = {x, y, z, z + 1};
                vierBasis_[static_cast<size_t>((x * 50 + y) * 50 + z)] = Positionszahl(r, 4) - (z + 1);
            }
        }
    }

    // The row itself has six hits; each of its five-subsets with another number f
    // has five.
    ereignisse_.reserve(regulaer.size() * static_cast<size_t>(1 + 6 * std::max(n_ - 6, 0)));
    for (const Sechser& z : regulaer) {
        ereignisse_.push_back(static_cast<uint32_t>(Positionszahl(z.data(), 6)) << 1 | 1u);
        uint64_t maske = 0;
        for (int32_t v : z) maske |= uint64_t{1} << v;
        // Each combination that shares exactly five numbers with the row comes from one (weg, f)
        // pair only, so such a row is counted once; with n = 49 a row gives 1 + 6·43 = 259 events.
        for (int weg = 0; weg < 6; ++weg)
            for (int32_t f = 1; f <= n_; ++f) {
                if (maske >> f & 1) continue;
                int32_t k[6];
                int m = 0;
                for (int i = 0; i < 6; ++i)
                    if (i != weg) k[m++] = z[static_cast<size_t>(i)];
                k[5] = f;
                std::sort(k, k + 6);
                ereignisse_.push_back(static_cast<uint32_t>(Positionszahl(k, 6)) << 1);
            }
    }
    // Ranks stay below 2^24 (13,983,816 < 16,777,216), so a shifted key fits 25 bits: three passes
    // of 9 bits.
    RadixSortieren(ereignisse_, 25);
    // The sentinel stops Treffer's scans without a bound check; ev_ keeps its place between calls,
    // so the whole ascending walk reads the list once.
    ereignisse_.push_back(UINT32_MAX);
    ev_ = ereignisse_.data();
}

// With e fixed, the 3- and 4-subsets of {a..e, f} split into those without f (d5, v5) and those
// with f. drei4_ holds the six pairs of a..d, and ae..de add the four pairs with e, making C(5,2)
// = 10. vier4_ holds the four triples of a..d, and the six Reihen add those with e.
void Sechserzaehlung::tiefe4()
{
    const int32_t a = z_[0], b = z_[1], c = z_[2], d = z_[3], e = z_[4];
    const size_t ie = static_cast<size_t>(e);
    const int32_t d5 = d4_ + drei4_[ie];
    const int32_t v5 = v4_ + vier4_[ie];
    const Reihe ae = drei(a, e), be = drei(b, e), ce = drei(c, e), de = drei(d, e);
    const Reihe abe = vier(a, b, e), ace = vier(a, c, e), ade = vier(a, d, e), bce = vier(b, c, e), bde = vier(b, d, e),
                cde = vier(c, d, e);
    // Sums over the subsets of the combination: triples and quadruples, each
    // counted once per row holding it.
    for (int32_t f = e + 1; f <= n_; ++f) {
        const size_t i = static_cast<size_t>(f);
        n3_[i] = d5 + drei4_[i] + ae[f] + be[f] + ce[f] + de[f];
        n4_[i] = v5 + vier4_[i] + abe[f] + ace[f] + ade[f] + bce[f] + bde[f] + cde[f];
    }
    if (unten_) {
        const int32_t p5 = p4_ + paar4_[ie];
        const int32_t s5 = s4_ + einzeln(e);
        const Reihe pe = paar(e);
        for (int32_t f = e + 1; f <= n_; ++f) {
            const size_t i = static_cast<size_t>(f);
            n2_[i] = p5 + paar4_[i] + pe[f];
            n1_[i] = s5 + einzeln(f);
        }
    }
}
