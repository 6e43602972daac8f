#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "core/kit/Kalender.h"

TEST(Kalender, TagText)
{
    struct {
        Datumswert datum;
        const char* text;
    } faelle[] = {
        {{1955, 10, 9}, "09.10.1955"},
        {{2000, 2, 29}, "29.02.2000"},
        {{2026, 12, 31}, "31.12.2026"},
    };
    for (const auto& f : faelle) EXPECT_EQ(TagText(f.datum), f.text) << f.text;
}

TEST(Kalender, DatumText)
{
    // Years of four digits take the quick path; a wider year is written whole.
    struct {
        int jahr, monat, tag;
        const char* text;
    } faelle[] = {
        {1955, 10, 9, "So, 09.10.1955"},
        {1, 1, 1, "Mo, 01.01.0001"},
        {10000, 1, 1, "Sa, 01.01.10000"},
        {12345, 6, 7, "Do, 07.06.12345"},
    };
    for (const auto& f : faelle) EXPECT_EQ(DatumText(f.jahr, f.monat, f.tag), f.text) << f.text;
}

TEST(Kalender, TodayIsTheLocalDate)
{
    // Read around the call, so that a midnight between them cannot fail the test.
    char vorher[16], nachher[16];
    auto lokal = [](char* b) {
        const std::time_t t = std::time(nullptr);
        std::tm tm{};
        localtime_r(&t, &tm);
        std::strftime(b, 16, "%d.%m.%Y", &tm);
    };
    lokal(vorher);
    const std::string heute = TagText(Heute());
    const Zeitpunkt jetzt = Jetzt();
    lokal(nachher);
    EXPECT_TRUE(heute == vorher || heute == nachher) << heute;
    EXPECT_TRUE(TagText(jetzt.datum) == vorher || TagText(jetzt.datum) == nachher);
    EXPECT_TRUE(jetzt.stunde >= 0 && jetzt.stunde < 24 && jetzt.minute >= 0 && jetzt.minute < 60);
}
