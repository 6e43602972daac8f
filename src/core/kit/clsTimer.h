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
