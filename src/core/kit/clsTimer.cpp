/*
 * Reads one steady clock for the stopwatch and the millisecond count, or the newest Testuhr while
 * one exists. The Testuhr objects form a stack through vorige_: each constructor pushes itself and
 * each destructor restores the one made before it.
 */
#include "core/kit/clsTimer.h"

#include <chrono>

#include "core/kit/Format.h"

namespace {
using Uhr = std::chrono::steady_clock;

Testuhr* testuhr = nullptr;

int64_t jetzt()
{
    // Test readings are milliseconds, so they are scaled to clock ticks by the ticks per
    // millisecond; with a 1 ns period that is 1,000,000, and Elapsed divides it back out.
    if (testuhr) return testuhr->Ablesen() * (Uhr::period::den / Uhr::period::num / 1000);
    return static_cast<int64_t>(Uhr::now().time_since_epoch().count());
}
}  // namespace

Testuhr::Testuhr(int64_t schritt, int64_t start) : vorige_(testuhr), schritt_(schritt), zeit_(start)
{
    testuhr = this;
}

Testuhr::~Testuhr()
{
    testuhr = vorige_;
}

clsTimer::clsTimer()
    : frequenz_(static_cast<int64_t>(Uhr::period::den / Uhr::period::num)), hasCounter_(frequenz_ > 0)
{
}

int32_t clsTimer::TicksPerSecond() const
{
    return frequenz_ > INT32_MAX ? INT32_MAX : static_cast<int32_t>(frequenz_);
}

void clsTimer::ResetTimer()
{
    start_ = jetzt();
}

void clsTimer::StopTimer()
{
    stopp_ = jetzt();
}

double clsTimer::Elapsed() const
{
    // The tick difference over ticks per second gives seconds, times 1000 gives milliseconds.
    return static_cast<double>(stopp_ - start_) / static_cast<double>(frequenz_) * 1000.0;
}

std::string clsTimer::strElapsed() const
{
    return "Execution took " + Format(Elapsed(), "###,##0.000") + " ms";
}

int64_t Millisekunden()
{
    if (testuhr) return testuhr->Ablesen();
    return std::chrono::duration_cast<std::chrono::milliseconds>(Uhr::now().time_since_epoch()).count();
}
