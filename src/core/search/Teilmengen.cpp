/*
 * Splits rows of six numbers into ranked k-subsets and collects them either as a sparse,
 * rank-sorted list of counts (optionally with the draws of each subset) or as a dense count array
 * indexed by rank. Both forms go through alleTeilmengen, which cleans each row with Zahlenmenge,
 * records the malformed ones and ranks their subsets with TeilmengenRaenge. The list packs rank
 * and draw index into one 64-bit key, sorts the keys and groups runs of equal rank.
 */
#include "core/search/Teilmengen.h"

#include <algorithm>

#include "core/kit/Kombinatorik.h"

namespace {
bool kGueltig(int k)
{
    return k >= 1 && k <= 6;
}

// Calls f(rank, draw) for every k-subset of every row; collects the malformed rows.
template <class F>
void alleTeilmengen(std::span<const Sechser> zeilen, int k, bool sonderfaelleZaehlen,
                    std::vector<int32_t>& sonderfaelle, F f)
{
    uint32_t raenge[20];
    int32_t zahlen[6];
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const int32_t d = static_cast<int32_t>(i + 1);
        bool regulaer = false;
        const int m = Zahlenmenge(zeilen[i], zahlen, regulaer);
        if (!regulaer) {
            sonderfaelle.push_back(d);
            // With counting off, a malformed row is still listed but contributes no subsets.
            if (!sonderfaelleZaehlen) continue;
        }
        const int n = TeilmengenRaenge(zahlen, m, k, raenge);
        for (int j = 0; j < n; ++j) f(raenge[j], d);
    }
}
}  // namespace

int Zahlenmenge(const Sechser& zeile, int32_t zahlen[6], bool& regulaer)
{
    regulaer = true;
    for (int i = 0; i < 6; ++i) {
        const int32_t z = zeile[static_cast<size_t>(i)];
        // The loop runs through all six numbers; any value out of range or not above its
        // predecessor marks the row irregular.
        if (z < 1 || z > MaxZahl || (i > 0 && z <= zeile[static_cast<size_t>(i - 1)])) regulaer = false;
    }
    if (regulaer) {
        std::copy(zeile.begin(), zeile.end(), zahlen);
        return 6;
    }
    // For example, 5 5 0 12 50 3 keeps 5 5 12 3, sorts to 3 5 5 12 and unique leaves 3 5 12, so
    // the result is 3.
    int m = 0;
    for (int32_t z : zeile)
        if (z >= 1 && z <= MaxZahl) zahlen[m++] = z;
    std::sort(zahlen, zahlen + m);
    return static_cast<int>(std::unique(zahlen, zahlen + m) - zahlen);
}

int TeilmengenRaenge(const int32_t* zahlen, int m, int k, uint32_t* raenge)
{
    if (!zahlen || !raenge || m < 0 || m > 6 || !kGueltig(k)) return 0;
    for (int i = 0; i < m; ++i)
        if (zahlen[i] < 1 || zahlen[i] > MaxZahl || (i > 0 && zahlen[i] <= zahlen[i - 1])) return 0;
    // Fewer numbers than the subset size give no subsets.
    if (k > m) return 0;
    // rank = C(49, k) - sum over slots t of C(49 - number in slot t, k - t)
    // (core/kit/Kombinatorik.h's Positionszahl, with the terms looked up once per number).
    int64_t term[6][6];
    for (int i = 0; i < m; ++i)
        for (int t = 0; t < k; ++t) term[i][t] = Binom(MaxZahl - zahlen[i], k - t);
    const int64_t alle = Binom(MaxZahl, k);
    int p[6];
    for (int t = 0; t < k; ++t) p[t] = t;
    int n = 0;
    for (;;) {
        int64_t danach = 0;
        for (int t = 0; t < k; ++t) danach += term[p[t]][t];
        raenge[n++] = static_cast<uint32_t>(alle - danach);
        int t = k - 1;
        while (t >= 0 && p[t] == m - k + t) --t;
        if (t < 0) break;
        ++p[t];
        for (int u = t + 1; u < k; ++u) p[u] = p[u - 1] + 1;
    }
    return n;
}

std::vector<Sechser> Ziehungszeilen(const DrawHistory& h)
{
    // The count, not what is held: a counted draw the arrays lack is an empty record,
    // which the searches list among the draws that are not six numbers.
    std::vector<Sechser> zeilen(static_cast<size_t>(std::max<int32_t>(h.AnzahlZiehungen, 0)));
    for (size_t i = 0; i < zeilen.size(); ++i) h.Zahlen(static_cast<int32_t>(i + 1), zeilen[i].data());
    return zeilen;
}

Teilmengenliste TeilmengenListe(const DrawHistory& h, int k, TeilmengenOptionen o)
{
    const std::vector<Sechser> zeilen = Ziehungszeilen(h);
    return TeilmengenListe(zeilen, k, o);
}

Teilmengenliste TeilmengenListe(std::span<const Sechser> zeilen, int k, TeilmengenOptionen o)
{
    Teilmengenliste l;
    if (!kGueltig(k)) return l;
    l.k = k;
    l.Zeilen = static_cast<int32_t>(zeilen.size());
    // Rank in the high half, draw in the low half: sorting keeps each subset's
    // draws in ascending order.
    std::vector<uint64_t> paare;
    // C(6, k) subsets per row is the most a row can give.
    paare.reserve(zeilen.size() * static_cast<size_t>(Binom(6, k)));
    alleTeilmengen(zeilen, k, o.SonderfaelleZaehlen, l.Sonderfaelle, [&](uint32_t rang, int32_t d) {
        // Rank in the high 32 bits and draw in the low ones.
        paare.push_back(uint64_t{rang} << 32 | static_cast<uint32_t>(d));
    });
    const size_t moeglich = static_cast<size_t>(Binom(MaxZahl, k)) + 1;
    // Counting sort is used when the rank range, C(49,k) + 1 slots with slot 0 unused, is at most
    // 8 times the pairs plus 4096. For k = 2 that is always true; for k = 6 it needs about 1.75
    // million pairs.
    if (moeglich <= 8 * paare.size() + 4096) {
        // A counting sort over all ranks is cheaper than sorting the pairs; the
        // pairs already run in draw order, so it keeps that order per rank.
        std::vector<uint32_t> platz(moeglich + 1, 0);
        // Counts are stored one slot ahead so that the prefix sums turn each slot into the start
        // offset of its rank.
        for (uint64_t p : paare) ++platz[(p >> 32) + 1];
        for (size_t r = 1; r <= moeglich; ++r) platz[r] += platz[r - 1];
        std::vector<uint64_t> sortiert(paare.size());
        for (uint64_t p : paare) sortiert[platz[p >> 32]++] = p;
        paare.swap(sortiert);
    } else {
        std::sort(paare.begin(), paare.end());
    }
    if (o.MitZiehungen) l.Ziehungen.reserve(paare.size());
    for (size_t i = 0; i < paare.size();) {
        const uint32_t rang = static_cast<uint32_t>(paare[i] >> 32);
        size_t j = i;
        while (j < paare.size() && static_cast<uint32_t>(paare[j] >> 32) == rang) ++j;
        l.Teilmengen.push_back({rang, static_cast<uint32_t>(j - i)});
        if (o.MitZiehungen) {
            // The offset of this subset's first draw in Ziehungen.
            l.Anfang.push_back(static_cast<uint32_t>(l.Ziehungen.size()));
            for (size_t q = i; q < j; ++q) l.Ziehungen.push_back(static_cast<int32_t>(paare[q] & 0xFFFFFFFFu));
        }
        i = j;
    }
    return l;
}

Teilmengentabelle TeilmengenTabelle(const DrawHistory& h, int k, bool sonderfaelleZaehlen)
{
    const std::vector<Sechser> zeilen = Ziehungszeilen(h);
    return TeilmengenTabelle(zeilen, k, sonderfaelleZaehlen);
}

Teilmengentabelle TeilmengenTabelle(std::span<const Sechser> zeilen, int k, bool sonderfaelleZaehlen)
{
    Teilmengentabelle t;
    if (!kGueltig(k)) return t;
    t.k = k;
    t.Zeilen = static_cast<int32_t>(zeilen.size());
    // One extra element so that index C(49,k) is valid; index 0 is never counted.
    t.Anzahl.assign(static_cast<size_t>(Binom(MaxZahl, k)) + 1, 0);
    alleTeilmengen(zeilen, k, sonderfaelleZaehlen, t.Sonderfaelle, [&](uint32_t rang, int32_t) { ++t.Anzahl[rang]; });
    return t;
}

uint32_t Teilmengenliste::AnzahlVon(uint32_t rang) const
{
    // Teilmengen is ascending by rank, so a binary search finds the rank.
    auto it = std::lower_bound(Teilmengen.begin(), Teilmengen.end(), rang,
                               [](const Teilmenge& t, uint32_t r) { return t.Rang < r; });
    return it != Teilmengen.end() && it->Rang == rang ? it->Anzahl : 0;
}

std::span<const int32_t> Teilmengenliste::ZiehungenVon(size_t i) const
{
    // Gives an empty span for an index out of range or for a list built without MitZiehungen.
    if (i >= Teilmengen.size() || i >= Anfang.size()) return {};
    return std::span<const int32_t>(Ziehungen).subspan(Anfang[i], Teilmengen[i].Anzahl);
}

int64_t Teilmengenliste::Nie() const
{
    // k is 0 for an invalid size, which gives 0 instead of a binomial.
    return k ? Binom(MaxZahl, k) - static_cast<int64_t>(Teilmengen.size()) : 0;
}

int64_t Teilmengenliste::Einmal() const
{
    return std::count_if(Teilmengen.begin(), Teilmengen.end(), [](const Teilmenge& t) { return t.Anzahl == 1; });
}

int64_t Teilmengenliste::Mehrfach() const
{
    // Every listed subset has a count of at least 1, so those that are not once are two or more.
    return static_cast<int64_t>(Teilmengen.size()) - Einmal();
}
