// Hits of six-number combinations against rows, from subset-count tables and
// single events, against counting each row's hits one by one.
#include "core/Sechserzaehlung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/Kombinatorik.h"

namespace {
// Rows with exactly 0..6 hits, straight from the definition.
std::array<int32_t, 7> Definition(const std::vector<Sechser>& zeilen, const int32_t* kombi)
{
    // Counts, for each row, how many of its numbers occur among the six of kombi, and tallies the
    // rows by that hit count 0..6.
    std::array<int32_t, 7> v{};
    for (const Sechser& z : zeilen) {
        int h = 0;
        for (int32_t x : z) h += std::count(kombi, kombi + 6, x) > 0;
        ++v[static_cast<size_t>(h)];
    }
    return v;
}

// Random rows of six different numbers 1..n, drawn from a pool so that rows share
// many numbers; with `unsauber` some rows are malformed.
std::vector<Sechser> Zeilen(std::mt19937& g, int n, int anzahl, bool unsauber)
{
    // Each row shuffles 1..n and keeps the first six sorted. For small n the rows overlap heavily.
    // When `unsauber` is set, residues 0..3 of g() % 8 apply one defect and the other four leave
    // the row intact.
    std::vector<Sechser> r;
    std::vector<int32_t> alle(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) alle[static_cast<size_t>(i)] = i + 1;
    for (int i = 0; i < anzahl; ++i) {
        std::shuffle(alle.begin(), alle.end(), g);
        Sechser z;
        std::copy(alle.begin(), alle.begin() + 6, z.begin());
        std::sort(z.begin(), z.end());
        if (unsauber)
            switch (g() % 8) {
            case 0: z[3] = z[2]; break;                   // a number twice
            case 1: std::swap(z[0], z[5]); break;         // out of order
            case 2: z[0] = 0; break;                      // no number
            case 3: z[5] = n + 1; break;                  // above n
            default: break;
            }
        r.push_back(z);
    }
    return r;
}

// Regular means strictly rising within 1..n. That rejects every defect Zeilen injects: a
// duplicate, a swapped order, a 0, or n + 1.
bool Regulaer(const Sechser& z, int n)
{
    for (size_t i = 0; i < 6; ++i)
        if (z[i] < 1 || z[i] > n || (i > 0 && z[i] <= z[i - 1])) return false;
    return true;
}
}  // namespace

TEST(Sechserzaehlung, AlleKombinationenWieDieDefinition)
{
    struct Fall {
        int n, zeilen;
        bool unsauber, unten;
    } faelle[] = {{6, 3, false, true}, {9, 40, false, true}, {12, 300, true, true}, {12, 300, true, false},
                  {14, 60, false, true}};
    std::mt19937 g(6);
    for (const Fall& f : faelle) {
        const std::vector<Sechser> zeilen = Zeilen(g, f.n, f.zeilen, f.unsauber);
        std::vector<Sechser> regulaer;
        std::vector<int32_t> sonder;
        // Irregular rows are expected as 1-based indices in Sonderfaelle. Only regular rows enter
        // the counts.
        for (size_t i = 0; i < zeilen.size(); ++i) {
            if (Regulaer(zeilen[i], f.n)) regulaer.push_back(zeilen[i]);
            else sonder.push_back(static_cast<int32_t>(i + 1));
        }
        Sechserzaehlung z(zeilen, f.n, f.unten);
        EXPECT_EQ(z.Sonderfaelle(), sonder) << f.n;
        EXPECT_EQ(z.GezaehlteZeilen(), static_cast<int32_t>(regulaer.size()));
        // Starts at the first combination 1..6 and sets all six depths each time.
        // NaechsteKombination then walks every combination of 1..n.
        int32_t k[6] = {1, 2, 3, 4, 5, 6};
        int64_t verglichen = 0;
        bool gleich = true;
        do {
            for (int t = 0; t < 6; ++t) z.Setzen(t, k[t]);
            const Sechsertreffer& t = z.Treffer();
            std::array<int32_t, 7> soll = Definition(regulaer, k);
            // With `unten` false, the counts for 0, 1 and 2 hits are expected to be zero.
            if (!f.unten) soll[0] = soll[1] = soll[2] = 0;
            // The loop stops at the first mismatch, so k still shows the failing combination in
            // the message. Each combination's rank must also equal its Positionszahl.
            gleich = gleich && t.zeilen == soll && t.rang == Positionszahl(k, 6);
            ++verglichen;
        } while (NaechsteKombination(k, 6, f.n) && gleich);
        EXPECT_TRUE(gleich) << f.n << " " << f.zeilen << " bei " << k[0] << " " << k[1] << " " << k[2] << " " << k[3]
                            << " " << k[4] << " " << k[5];
        // The number of visited combinations must be C(n, 6), for example 1 for n = 6 and 84 for n
        // = 9.
        EXPECT_EQ(verglichen, Binom(f.n, 6));
    }
}

TEST(Sechserzaehlung, NurEinigeKombinationenDerNeunundvierzig)
{
    // The loops set only the depths that change and leave combinations out; each
    // one visited still gets its own counts.
    std::mt19937 g(49);
    const std::vector<Sechser> zeilen = Zeilen(g, 49, 150, false);
    // Rows drawn only from 1..9 but counted against 49 numbers give many five- and six-hit results
    // for the low combinations.
    std::vector<Sechser> nah = Zeilen(g, 9, 40, false);  // rows inside 1..9: many five and six hits there
    Sechserzaehlung z(nah, 49, true);
    Sechserzaehlung w(zeilen, 49, true);
    int geprueft = 0;
    // Each depth is set only when its loop value changes. The steps 9, 7, 5, 3 and 1 + e % 3 skip
    // combinations, so the counts must not depend on visiting them in full order.
    for (int32_t a = 1; a <= 44; a += 9) {
        z.Setzen(0, a);
        w.Setzen(0, a);
        for (int32_t b = a + 1; b <= 45; b += 7) {
            z.Setzen(1, b);
            w.Setzen(1, b);
            for (int32_t c = b + 1; c <= 46; c += 5) {
                z.Setzen(2, c);
                w.Setzen(2, c);
                for (int32_t d = c + 1; d <= 47; d += 3) {
                    z.Setzen(3, d);
                    w.Setzen(3, d);
                    for (int32_t e = d + 1; e <= 48; ++e) {
                        z.Setzen(4, e);
                        w.Setzen(4, e);
                        for (int32_t f = e + 1; f <= 49; f += 1 + (e % 3)) {
                            z.Setzen(5, f);
                            w.Setzen(5, f);
                            const int32_t k[6] = {a, b, c, d, e, f};
                            EXPECT_EQ(z.Treffer().zeilen, Definition(nah, k));
                            EXPECT_EQ(w.Treffer().zeilen, Definition(zeilen, k));
                            ++geprueft;
                            // Returning at the first failure keeps a broken count from producing
                            // thousands of messages.
                            if (::testing::Test::HasFailure()) return;
                        }
                    }
                }
            }
        }
    }
    // Guards that the sparse loops still checked a substantial number of combinations.
    EXPECT_GT(geprueft, 1000);
}
