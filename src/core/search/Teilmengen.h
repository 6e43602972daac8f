// Subset counts over draws: for a size k (1..6), how many draws hold each k-subset
// of the numbers 1..49.
//
// Every draw is split into its k-subsets, and each subset is counted under its
// lexicographic rank over C(49, k), the Positionszahl of core/kit/Kombinatorik.h:
// for k = 2 the pair (1 2) has rank 1 and (48 49) rank 1176; for k = 6 the ranks
// run to 13,983,816. The count of a rank is the number of draws that hold all k
// numbers. Walking the ranks upwards visits the subsets in the lexicographic order
// in which a loop over all combinations would, so a search can keep the progress
// and cancel points of such a loop while it reads precomputed counts.
//
// Two forms of the result:
//
//   Teilmengenliste l = TeilmengenListe(LOTTO1, 3);     // sparse: subsets held by a draw
//   for (const Teilmenge& t : l.Teilmengen) ...         // ascending rank: t.Rang, t.Anzahl
//   l.AnzahlVon(rang); l.Nie(); l.Einmal(); l.Mehrfach();
//   // with {.MitZiehungen = true} the list also keeps, per subset, the draws that hold
//   // it in ascending draw index: l.ZiehungenVon(i) for l.Teilmengen[i].
//
//   Teilmengentabelle t = TeilmengenTabelle(LOTTO1, 4);  // dense: t.Anzahl[rang] for
//                                                        // every rank 1..C(49, k)
//   // (k = 6 takes 56 MB: use it only when all 13,983,816 ranks are read.)
//
// Other rows than the loaded draws (a selection of draws, the rows of a system):
// pass them as a span of Sechser; element i counts as draw i + 1.
//
// Malformed draws. A draw whose six numbers are not strictly ascending within
// 1..49 (a repeated number, a zero from an empty record, a value out of range, a
// hand-edited order) is a Sonderfall; its index is listed in `Sonderfaelle`. By
// default it is counted by the set of its distinct numbers within 1..49: it holds
// a combination when every number of the combination is among its numbers, once
// however often it repeats one, and a 0 or 50 is no number of any combination.
// With {.SonderfaelleZaehlen = false} such a draw adds nothing, so that a caller
// whose rule sets cannot express (hits counted per position, say) counts it itself.
//
// To split one set of numbers yourself: TeilmengenRaenge.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/draws/LOTTO1.h"

using Sechser = std::array<int32_t, 6>;

struct Teilmenge {
    uint32_t Rang = 0;    // 1..C(49, k)
    uint32_t Anzahl = 0;  // draws that hold it, at least 1
};

struct TeilmengenOptionen {
    bool MitZiehungen = false;         // keep the draws of each subset (list form only)
    bool SonderfaelleZaehlen = true;   // count malformed draws by their distinct numbers
};

struct Teilmengenliste {
    int k = 0;                          // 0 when k was outside 1..6
    int32_t Zeilen = 0;                 // draws split
    std::vector<Teilmenge> Teilmengen;  // ascending rank
    std::vector<int32_t> Sonderfaelle;  // indexes of malformed draws, ascending
    // With MitZiehungen: the draws of Teilmengen[i] are Ziehungen[Anfang[i] ..
    // Anfang[i] + Anzahl - 1], ascending.
    std::vector<uint32_t> Anfang;
    std::vector<int32_t> Ziehungen;

    uint32_t AnzahlVon(uint32_t rang) const;  // 0 when no draw holds it
    std::span<const int32_t> ZiehungenVon(size_t i) const;
    int64_t Nie() const;       // C(49, k) less the subsets held by a draw
    int64_t Einmal() const;    // subsets held by exactly one draw
    int64_t Mehrfach() const;  // subsets held by two draws or more
};

struct Teilmengentabelle {
    int k = 0;
    int32_t Zeilen = 0;
    std::vector<uint32_t> Anzahl;  // index = rank, 0..C(49, k); element 0 stays 0
    std::vector<int32_t> Sonderfaelle;
};

Teilmengenliste TeilmengenListe(const DrawHistory& h, int k, TeilmengenOptionen o = {});
Teilmengenliste TeilmengenListe(std::span<const Sechser> zeilen, int k, TeilmengenOptionen o = {});
Teilmengentabelle TeilmengenTabelle(const DrawHistory& h, int k, bool sonderfaelleZaehlen = true);
Teilmengentabelle TeilmengenTabelle(std::span<const Sechser> zeilen, int k, bool sonderfaelleZaehlen = true);

// The draws 1..AnzahlZiehungen as rows (element i is draw i + 1); arrays shorter
// than AnzahlZiehungen give rows of zeros.
std::vector<Sechser> Ziehungszeilen(const DrawHistory& h);

// The ranks of the k-subsets of the m strictly ascending numbers zahlen[0..m-1]
// (1..49, m up to 6) into raenge, in the lexicographic order of their positions:
// for k = 2, positions 1-2, 1-3, .., 1-m, 2-3, .., (m-1)-m. Returns C(m, k); 0 and
// nothing written when the numbers are not strictly ascending within 1..49, m is
// outside 0..6 or k outside 1..6. raenge needs room for C(6, k) <= 20 ranks.
int TeilmengenRaenge(const int32_t* zahlen, int m, int k, uint32_t* raenge);

// The distinct numbers 1..49 of a row, ascending, into zahlen[0..5]; returns how
// many. `regulaer` tells whether the row is six strictly ascending numbers 1..49.
int Zahlenmenge(const Sechser& zeile, int32_t zahlen[6], bool& regulaer);
