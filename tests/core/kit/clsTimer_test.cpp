/*
 * Checks clsTimer, which reports in milliseconds the span from ResetTimer to the latest StopTimer.
 * Also checks Testuhr, which while it lives replaces the clock read by clsTimer and Millisekunden,
 * and brings back the outer clock when destroyed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <thread>

#include "core/kit/clsTimer.h"

TEST(clsTimer, MeasuresFromResetToTheLastStop)
{
    clsTimer t;
    EXPECT_TRUE(t.HasCounter());
    EXPECT_GT(t.TicksPerSecond(), 0);
    t.ResetTimer();
    t.StopTimer();
    const double kurz = t.Elapsed();
    EXPECT_GE(kurz, 0.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    t.StopTimer();
    const double lang = t.Elapsed();
    EXPECT_GE(lang, 20.0);
    EXPECT_GT(lang, kurz);
    EXPECT_TRUE(std::regex_match(t.strElapsed(), std::regex("Execution took \\d{1,3}(\\.\\d{3})*,\\d{3} ms")))
        << t.strElapsed();
    clsTimer neu;
    neu.ResetTimer();
    EXPECT_LT(neu.Elapsed(), 0.0);  // no StopTimer yet
}

TEST(Testuhr, ReplacesTheClockOfStopwatchAndMillisecondsWhileItLives)
{
    {
        // The first argument is the step each reading adds and the second is the start, so with
        // step 0 this clock moves only through Vorstellen.
        Testuhr uhr(0, 5000);
        EXPECT_EQ(Millisekunden(), 5000);
        clsTimer t;
        t.ResetTimer();
        uhr.Vorstellen(1234);
        t.StopTimer();
        EXPECT_DOUBLE_EQ(t.Elapsed(), 1234.0);
        EXPECT_EQ(t.strElapsed(), "Execution took 1.234,000 ms");
        {
            // Each reading moves a stepping clock on first; the inner clock is read
            // while it lives, the outer one again after it.
            Testuhr schritte(3);
            EXPECT_EQ(Millisekunden(), 3);
            EXPECT_EQ(Millisekunden(), 6);
            t.ResetTimer();
            t.StopTimer();
            EXPECT_DOUBLE_EQ(t.Elapsed(), 3.0);
            // Four readings by then: two by Millisekunden and one each by ResetTimer and
            // StopTimer, so 4 · 3 = 12.
            EXPECT_EQ(schritte.Zeit(), 12);
        }
        // 5000 + 1234: the outer clock did not move while the inner one lived.
        EXPECT_EQ(Millisekunden(), 6234);
    }
}
