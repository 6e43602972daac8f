/*
 * Draws lottery numbers 1..49 without repetition from a source of floats in [0, 1). Each drawn
 * number is marked in the Gezogen array, which is indexed by the number itself; nonzero means
 * already drawn.
 */
#include "core/kit/Zufallsziehung.h"

#include <cmath>

Zufallsgenerator::Zufallsgenerator()
{
    std::random_device rd;
    std::seed_seq s{rd(), rd(), rd(), rd()};
    // Seeds from four random_device words mixed through seed_seq. The other constructor gives a
    // repeatable sequence for a fixed saat.
    g_.seed(s);
}

Zufallsgenerator::Zufallsgenerator(uint32_t saat) : g_(saat) {}

float Zufallsgenerator::Naechster()
{
    // 24 random bits: every value is exact in single precision and below 1.
    return static_cast<float>(g_() >> 8) * (1.0f / 16777216.0f);
}

// r = 0.5 gives floor(24.5) + 1 = 25, and the largest r gives 49.
int32_t Zufallszahl(float r)
{
    // In double precision the product of any r < 1 stays below 49.
    return static_cast<int32_t>(std::floor(static_cast<double>(r) * 49.0)) + 1;
}

std::vector<int32_t> Zufallsziehung(int k, Gezogen& gezogen, Zufallsfolge& quelle,
                                    const std::function<void()>& vorJederZahl)
{
    int frei = 0;
    // Counting the free numbers first keeps the rejection loop below from spinning forever once
    // every number is drawn.
    for (int n = 1; n <= 49; ++n) frei += gezogen[static_cast<size_t>(n)] == 0;
    std::vector<int32_t> zahlen;
    for (int i = 0; i < k && i < frei; ++i) {
        if (vorJederZahl) vorJederZahl();
        int32_t z;
        do {
            z = Zufallszahl(quelle.Naechster());
        } while (z < 1 || z > 49 || gezogen[static_cast<size_t>(z)] != 0);
        gezogen[static_cast<size_t>(z)] = 1;
        zahlen.push_back(z);
    }
    return zahlen;
}

// Reads the marks in index order, so the result is ascending whatever order the numbers were drawn
// in.
std::vector<int32_t> Aufsteigend(const Gezogen& gezogen)
{
    std::vector<int32_t> z;
    for (int32_t n = 1; n <= 49; ++n)
        if (gezogen[static_cast<size_t>(n)] != 0) z.push_back(n);
    return z;
}
