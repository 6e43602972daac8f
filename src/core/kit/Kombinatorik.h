// Binomial coefficients and the lexicographic numbering of k-subsets of 1..n
// (n up to 49): (1 2 3 4 5 6) has the position 1, (44 45 46 47 48 49) the position
// C(49, 6) = 13,983,816.
#pragma once

#include <cstdint>

constexpr int MaxZahl = 49;

// C(n, k) from a table for 0 <= n <= 49; 0 when k < 0 or k > n or n < 0. Larger n
// are computed (exact while the result fits 64 bits).
int64_t Binom(int n, int k);

// The 1-based lexicographic rank of the ascending k-subset `zahlen` of 1..n.
// 0 when k is outside 1..n, n outside 1..49, or the numbers are not strictly
// ascending within 1..n.
int64_t Positionszahl(const int32_t* zahlen, int k, int n = MaxZahl);
// The k-subset at position `pos` (1..C(n, k)), ascending, into zahlen[0..k-1].
// Returns false and writes zeros when pos is out of range; writes nothing when k
// or n is invalid.
bool AusPositionszahl(int64_t pos, int k, int32_t* zahlen, int n = MaxZahl);
// Steps `zahlen` (an ascending k-subset of 1..n) to the next one in lexicographic
// order. False at the last subset, which is then left unchanged.
bool NaechsteKombination(int32_t* zahlen, int k, int n = MaxZahl);
