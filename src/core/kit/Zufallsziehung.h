// Drawing distinct random numbers 1..49: a flag per number, a candidate made from
// the generator's next value, drawn again while its flag is set. Every window that
// draws at random draws this way (the tip generators, the quick tips of the ticket
// window and the menu, the random tip of the tip comparison, the random numbers of
// the system windows, the renumbering of a held system); they differ in how many
// numbers they draw, how long the flags live and where they let window events run.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

// The random generator as the drawing sees it: each call gives the next value r,
// 0 <= r < 1.
class Zufallsfolge {
public:
    virtual ~Zufallsfolge() = default;
    virtual float Naechster() = 0;
};

// The generator of one window, seeded once from the system's entropy source when
// the window creates it. It is never re-seeded from the clock: two quick presses
// would otherwise draw the same tips. Only the computer lotto, which draws millions
// of times, keeps a faster generator of its own.
class Zufallsgenerator : public Zufallsfolge {
public:
    Zufallsgenerator();
    // A fixed seed, for tests that want the same values on every run.
    explicit Zufallsgenerator(uint32_t saat);
    float Naechster() override;

private:
    std::mt19937 g_;
};

// The flags of one drawing, element n for the number n (element 0 unused): 1 drawn,
// 0 free.
using Gezogen = std::array<int32_t, 50>;

// A candidate number: the integer part of r * 49, plus 1 (1..49 for every r < 1).
int32_t Zufallszahl(float r);

// Draws k numbers whose flags are clear, sets their flags and returns them in the
// order drawn. `vorJederZahl` runs once before each number (not before a repeat).
// Never asks for more numbers than there are free flags.
std::vector<int32_t> Zufallsziehung(int k, Gezogen& gezogen, Zufallsfolge& quelle,
                                    const std::function<void()>& vorJederZahl = {});

// The numbers whose flag is set, ascending.
std::vector<int32_t> Aufsteigend(const Gezogen& gezogen);
