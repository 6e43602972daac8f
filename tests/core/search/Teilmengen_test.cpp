/*
 * Checks subset counting over draw records. TeilmengenRaenge ranks every k-subset of one draw by
 * Positionszahl. TeilmengenListe and TeilmengenTabelle count, per rank, the draws that hold that
 * subset, as a sorted sparse list with optional draw numbers or as a dense array indexed by rank.
 * Expectations are rebuilt here from 49-bit masks, so a subset is held exactly when its mask lies
 * within the draw's mask. Malformed records are reported by 1-based index in Sonderfaelle and,
 * unless switched off, counted by their distinct valid numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <vector>

#include "TestZiehungen.h"
#include "core/kit/Kombinatorik.h"
#include "core/search/Teilmengen.h"

namespace {
// Sets bit z for each of the k numbers, so bit 0 stays unused and numbers up to 63 fit.
uint64_t maske(const int32_t* z, int k)
{
    uint64_t m = 0;
    for (int i = 0; i < k; ++i) m |= uint64_t{1} << z[i];
    return m;
}

uint64_t zeilenmaske(const Sechser& s)
{
    uint64_t m = 0;
    // Numbers outside 1..49 are dropped, and a repeated number sets the same bit once, so {3, 3,
    // 7, 12, 25, 33} gives five bits.
    for (int32_t z : s)
        if (z >= 1 && z <= 49) m |= uint64_t{1} << z;
    return m;
}

// Random draws; every fifth one malformed in one of the ways a hand-edited file is.
std::vector<Sechser> zufallsZeilen(int n, unsigned seed)
{
    std::mt19937 g(seed);
    std::vector<Sechser> zeilen;
    for (int i = 0; i < n; ++i) {
        std::vector<int32_t> pool(49);
        for (int z = 0; z < 49; ++z) pool[static_cast<size_t>(z)] = z + 1;
        std::shuffle(pool.begin(), pool.end(), g);
        Sechser s;
        std::copy(pool.begin(), pool.begin() + 6, s.begin());
        std::sort(s.begin(), s.end());
        // Only rows with i % 5 == 4 are spoiled, cycling through the four kinds: row 4 gets a
        // repeat, row 9 a zero, row 14 a swap, row 19 an empty record and row 24 a repeat again.
        // So 300 rows hold 60 malformed ones.
        switch (i % 5 == 4 ? (i / 5) % 4 : -1) {
        case 0: s[3] = s[2]; break;                   // a repeated number
        case 1: s[0] = 0; break;                      // a zero
        case 2: std::swap(s[1], s[4]); break;         // out of order
        case 3: s = Sechser{0, 0, 0, 0, 0, 0}; break; // an empty record
        default: break;
        }
        zeilen.push_back(s);
    }
    return zeilen;
}
}  // namespace

TEST(TeilmengenRaenge, PositionOrderAndRanks)
{
    const int32_t ziehung[6] = {3, 7, 12, 25, 33, 48};
    // Twenty places suffice: C(6, 3) = 20 is the most subsets of one size that six numbers have.
    uint32_t r[20];
    ASSERT_EQ(TeilmengenRaenge(ziehung, 6, 2, r), 15);
    const int32_t paare[15][2] = {{3, 7},   {3, 12},  {3, 25},  {3, 33},  {3, 48},  {7, 12},  {7, 25}, {7, 33},
                                  {7, 48},  {12, 25}, {12, 33}, {12, 48}, {25, 33}, {25, 48}, {33, 48}};
    for (int i = 0; i < 15; ++i) EXPECT_EQ(r[i], Positionszahl(paare[i], 2)) << i;
    ASSERT_EQ(TeilmengenRaenge(ziehung, 6, 6, r), 1);
    EXPECT_EQ(r[0], Positionszahl(ziehung, 6));
    ASSERT_EQ(TeilmengenRaenge(ziehung, 6, 5, r), 6);
    const int32_t erste[5] = {3, 7, 12, 25, 33}, letzte[5] = {7, 12, 25, 33, 48};
    EXPECT_EQ(r[0], Positionszahl(erste, 5));
    EXPECT_EQ(r[5], Positionszahl(letzte, 5));

    // Every k and every smaller set: the ranks unrank to the subsets in position order.
    for (int m = 0; m <= 6; ++m)
        for (int k = 1; k <= 6; ++k) {
            const int n = TeilmengenRaenge(ziehung, m, k, r);
            ASSERT_EQ(n, Binom(m, k)) << m << " " << k;
            int pos[6];
            // pos holds 1-based positions into the first m numbers, starting at 1..k and advanced
            // by NaechsteKombination in the order the ranks are expected in.
            for (int t = 0; t < k; ++t) pos[t] = t + 1;
            for (int j = 0; j < n; ++j) {
                int32_t erwartet[6], z[6];
                for (int t = 0; t < k; ++t) erwartet[t] = ziehung[pos[t] - 1];
                ASSERT_TRUE(AusPositionszahl(r[j], k, z));
                for (int t = 0; t < k; ++t) ASSERT_EQ(z[t], erwartet[t]) << m << " " << k << " " << j;
                NaechsteKombination(pos, k, m);
            }
        }

    const int32_t doppelt[6] = {3, 3, 7, 12, 25, 33}, null[6] = {0, 3, 7, 12, 25, 33}, gross[2] = {7, 50};
    // A repeat, a zero, a number above 49, k of 0, k above m and more than six numbers each yield
    // no ranks.
    EXPECT_EQ(TeilmengenRaenge(doppelt, 6, 2, r), 0);
    EXPECT_EQ(TeilmengenRaenge(null, 6, 2, r), 0);
    EXPECT_EQ(TeilmengenRaenge(gross, 2, 1, r), 0);
    EXPECT_EQ(TeilmengenRaenge(ziehung, 6, 0, r), 0);
    EXPECT_EQ(TeilmengenRaenge(ziehung, 6, 7, r), 0);
    EXPECT_EQ(TeilmengenRaenge(ziehung, 7, 2, r), 0);
}

// The counts equal a plain membership test on every k, with well-formed and
// malformed draws, in both forms and for every subset a draw holds; the draw
// lists hold exactly the draws that contain the subset.
TEST(TeilmengenListe, EqualsMembershipTestOnRandomDraws)
{
    const std::vector<Sechser> zeilen = zufallsZeilen(300, 19);
    std::vector<uint64_t> masken;
    for (const Sechser& s : zeilen) masken.push_back(zeilenmaske(s));

    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        const Teilmengenliste l = TeilmengenListe(zeilen, k, {.MitZiehungen = true});
        ASSERT_EQ(l.k, k);
        EXPECT_EQ(l.Zeilen, 300);
        EXPECT_EQ(l.Sonderfaelle.size(), 60u);
        EXPECT_EQ(l.Nie() + l.Einmal() + l.Mehrfach(), Binom(49, k));

        int64_t summe = 0, erwarteteSumme = 0;
        // A draw with d distinct valid numbers holds C(d, k) subsets, so this sum is the total of
        // all counts.
        for (const uint64_t m : masken) erwarteteSumme += Binom(std::popcount(m), k);
        uint32_t vorher = 0;
        for (size_t i = 0; i < l.Teilmengen.size(); ++i) {
            const Teilmenge& t = l.Teilmengen[i];
            // vorher starts at 0, so ranks must rise strictly and begin above 0.
            ASSERT_GT(t.Rang, vorher);
            vorher = t.Rang;
            int32_t z[6];
            ASSERT_TRUE(AusPositionszahl(t.Rang, k, z));
            const uint64_t m = maske(z, k);
            std::vector<int32_t> erwartet;
            for (size_t d = 0; d < masken.size(); ++d)
                if ((masken[d] & m) == m) erwartet.push_back(static_cast<int32_t>(d + 1));
            const auto ist = l.ZiehungenVon(i);
            ASSERT_EQ(std::vector<int32_t>(ist.begin(), ist.end()), erwartet) << t.Rang;
            ASSERT_EQ(t.Anzahl, erwartet.size());
            summe += t.Anzahl;
        }
        // Every held subset is in the list once, so nothing is missing either.
        EXPECT_EQ(summe, erwarteteSumme);

        if (k <= 4) {
            const Teilmengentabelle t = TeilmengenTabelle(zeilen, k);
            // One slot per rank plus slot 0, which no subset has.
            ASSERT_EQ(t.Anzahl.size(), static_cast<size_t>(Binom(49, k)) + 1);
            EXPECT_EQ(t.Anzahl[0], 0u);
            EXPECT_EQ(t.Sonderfaelle, l.Sonderfaelle);
            for (size_t r = 1; r < t.Anzahl.size(); ++r)
                ASSERT_EQ(t.Anzahl[r], l.AnzahlVon(static_cast<uint32_t>(r))) << r;
        }
    }
}

TEST(TeilmengenListe, MalformedDrawsCountOncePerDrawOrAreLeftToTheCaller)
{
    const std::vector<Sechser> zeilen = {
        {3, 3, 7, 12, 25, 33},   // 1: repeated number
        {0, 0, 0, 0, 0, 0},      // 2: empty record
        {3, 7, 12, 25, 33, 50},  // 3: 50 is no number
        {7, 3, 12, 25, 33, 48},  // 4: out of order
        {3, 7, 12, 25, 33, 48},  // 5: well-formed
    };
    const int32_t paar[2] = {3, 7}, dreier[3] = {3, 7, 48};
    const uint32_t r37 = static_cast<uint32_t>(Positionszahl(paar, 2));
    const uint32_t r3748 = static_cast<uint32_t>(Positionszahl(dreier, 3));

    const Teilmengenliste mit = TeilmengenListe(zeilen, 2, {.MitZiehungen = true});
    // Records 1 to 4 are malformed; only record 5 is well-formed.
    EXPECT_EQ(mit.Sonderfaelle, (std::vector<int32_t>{1, 2, 3, 4}));
    ASSERT_EQ(mit.AnzahlVon(r37), 4u);
    const auto it = std::find_if(mit.Teilmengen.begin(), mit.Teilmengen.end(),
                                 [&](const Teilmenge& t) { return t.Rang == r37; });
    const auto d = mit.ZiehungenVon(static_cast<size_t>(it - mit.Teilmengen.begin()));
    // Pair 3 7 is in draw 1, draw 3 (its 50 is ignored), draw 4 (its order is ignored) and draw 5,
    // but not in the empty draw 2.
    EXPECT_EQ(std::vector<int32_t>(d.begin(), d.end()), (std::vector<int32_t>{1, 3, 4, 5}));
    // Draw 1 holds 5 distinct numbers (10 pairs), draw 3 five (10), draws 4 and 5 six (15 each).
    int64_t summe = 0;
    for (const Teilmenge& t : mit.Teilmengen) summe += t.Anzahl;
    EXPECT_EQ(summe, 10 + 10 + 15 + 15);
    // Triple 3 7 48 is held only by draws 4 and 5, since draw 3 has 50 in place of 48.
    EXPECT_EQ(TeilmengenListe(zeilen, 3).AnzahlVon(r3748), 2u);

    const Teilmengenliste ohne = TeilmengenListe(zeilen, 2, {.SonderfaelleZaehlen = false});
    EXPECT_EQ(ohne.Sonderfaelle, mit.Sonderfaelle);
    // With SonderfaelleZaehlen off, only draw 5 counts, giving its 15 pairs once each, yet the
    // malformed records are still listed.
    EXPECT_EQ(ohne.AnzahlVon(r37), 1u);
    EXPECT_EQ(ohne.Teilmengen.size(), 15u);
    const Teilmengentabelle tabelle = TeilmengenTabelle(zeilen, 2, false);
    EXPECT_EQ(tabelle.Anzahl[r37], 1u);
}

TEST(TeilmengenListe, DrawHistoryAndEmptyInput)
{
    DrawHistory h = TestHistorie({{2000, 1, {1, 2, 3, 4, 5, 6}}, {2000, 2, {1, 2, 3, 4, 5, 7}}});
    const Teilmengenliste l5 = TeilmengenListe(h, 5);
    // The draws share 1 2 3 4 5, and each has five more 5-subsets of its own, so 5 + 5 = 10 appear
    // once.
    EXPECT_EQ(l5.Mehrfach(), 1);   // 1 2 3 4 5
    EXPECT_EQ(l5.Einmal(), 10);
    // Rank 1 is the lowest subset, 1 2 3 4 5, the one both draws hold.
    EXPECT_EQ(l5.Teilmengen.front().Rang, 1u);
    EXPECT_EQ(l5.Teilmengen.front().Anzahl, 2u);
    EXPECT_EQ(TeilmengenTabelle(h, 5).Anzahl[1], 2u);

    // A count beyond the arrays reads no further than they hold.
    h.AnzahlZiehungen = 5;
    const Teilmengenliste zuLang = TeilmengenListe(h, 2);
    EXPECT_EQ(zuLang.Zeilen, 5);
    // The three draws past the two held are listed as malformed.
    EXPECT_EQ(zuLang.Sonderfaelle, (std::vector<int32_t>{3, 4, 5}));

    const Teilmengenliste leer = TeilmengenListe(std::span<const Sechser>(), 3);
    EXPECT_TRUE(leer.Teilmengen.empty());
    // C(49, 3) = 18424 triples, none of them held.
    EXPECT_EQ(leer.Nie(), 18424);
    EXPECT_EQ(TeilmengenListe(h, 0).k, 0);
    EXPECT_EQ(TeilmengenListe(h, 7).Teilmengen.size(), 0u);
}
