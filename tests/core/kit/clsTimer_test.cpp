#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <thread>

#include "core/kit/clsTimer.h"
#include "core/kit/concat.h"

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
            EXPECT_EQ(schritte.Zeit(), 12);
        }
        EXPECT_EQ(Millisekunden(), 6234);
    }
}

TEST(concat, GrowthRuleOfTheWorkedExample)
{
    concat c;
    EXPECT_EQ(c.Value(), "");
    EXPECT_EQ(c.Length(), 0);
    EXPECT_EQ(c.Kapazitaet(), 0);
    c.Concat("abc");
    EXPECT_EQ(c.Kapazitaet(), 7);
    c.Concat("defg");
    EXPECT_EQ(c.Kapazitaet(), 22);
    c.Concat("h");
    EXPECT_EQ(c.Kapazitaet(), 22);
    EXPECT_EQ(c.Length(), 8);
    EXPECT_EQ(c.Value(), "abcdefgh");

    concat leer;
    leer.Concat("");
    EXPECT_EQ(leer.Kapazitaet(), 1);
    EXPECT_EQ(leer.Value(), "");
}

TEST(concat, ClearAndLongTexts)
{
    concat c;
    c.Concat("eine lange Zeile\r\n");
    c.Clear();
    c.Concat("kurz");
    EXPECT_EQ(c.Value(), "kurz");
    EXPECT_EQ(c.Length(), 4);
    EXPECT_EQ(c.Kapazitaet(), 2 * 18 + 1);  // the capacity stays after Clear

    c.Clear();
    c.Concat("Häufigkeit €");  // 12 characters in 15 bytes
    EXPECT_EQ(c.Length(), 12);

    concat gross;
    std::string erwartet;
    for (int i = 0; i < 10000; ++i) {
        std::string zeile = std::to_string(i);
        zeile.resize(78, '-');
        zeile += "\r\n";
        gross.Concat(zeile);
        erwartet += zeile;
    }
    EXPECT_EQ(gross.Length(), 800000);
    EXPECT_EQ(gross.Value(), erwartet);
}
