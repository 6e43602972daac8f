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
