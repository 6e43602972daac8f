// The program's one monotonic clock: the stopwatch that times searches for
// display, and the milliseconds that long runs and transfers pace themselves by.
#pragma once

#include <cstdint>
#include <string>

class clsTimer {
public:
    clsTimer();

    // The monotonic clock is always there.
    bool HasCounter() const { return hasCounter_; }
    // Ticks of the clock per second, rounded to 32 bits.
    int32_t TicksPerSecond() const;
    void ResetTimer();
    void StopTimer();
    // Milliseconds from the last ResetTimer to the last StopTimer, with fractions.
    // Before the first StopTimer the stop count is 0 and the value is negative.
    double Elapsed() const;
    // "Execution took " + Elapsed in "###,##0.000" + " ms".
    std::string strElapsed() const;

private:
    int64_t frequenz_;
    bool hasCounter_;
    int64_t start_ = 0;
    int64_t stopp_ = 0;
};

// Milliseconds on the monotonic clock since an arbitrary start; only differences count.
int64_t Millisekunden();

// A clock that a test sets. While one exists, Millisekunden() and every clsTimer
// read it instead of the monotonic clock, so that what paces itself by the clock
// (the yields of a long run, a wait, the time a search took) does the same on a
// fast and on a loaded machine. Each reading moves it on by `schritt` ms first: a
// run that reads the clock once per step of its work sees the time pass with its
// work, never with the machine's speed. Tests run on one thread; the last one made
// is the one read, the one before it again when that goes.
class Testuhr {
public:
    explicit Testuhr(int64_t schritt = 0, int64_t start = 0);
    ~Testuhr();
    Testuhr(const Testuhr&) = delete;
    Testuhr& operator=(const Testuhr&) = delete;

    // The time without reading it (the clock does not move).
    int64_t Zeit() const { return zeit_; }
    void Stellen(int64_t ms) { zeit_ = ms; }
    void Vorstellen(int64_t ms) { zeit_ += ms; }
    // A reading: moves on by the step, then the time.
    int64_t Ablesen() { return zeit_ += schritt_; }

private:
    Testuhr* vorige_;
    int64_t schritt_;
    int64_t zeit_;
};
