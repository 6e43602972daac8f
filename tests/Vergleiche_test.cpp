// The comparisons that stop at the first difference: they fail where the values
// differ and name that place, and only there.
#include "Vergleiche.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Turns a result into one string, empty on success, so each case checks both the outcome and the
// message with a single comparison.
std::string Meldung(const ::testing::AssertionResult& r)
{
    return r ? std::string() : std::string(r.message());
}
}  // namespace

TEST(Vergleiche, FolgenMeldenDieErsteAbweichung)
{
    const std::vector<int> soll = {1, 2, 3, 4, 5};
    struct Fall {
        std::vector<int> ist;
        const char* meldung;  // empty: equal
    } faelle[] = {
        {{1, 2, 3, 4, 5}, ""},
        {{1, 2, 9, 4, 8}, "erste Abweichung an der Stelle 2 (Längen 5 und 5):\n  ist:  9\n  soll: 3"},
        {{1, 2, 3}, "gleich bis zur Stelle 3, dann fehlen 2 Elemente, zuerst 4"},
        {{1, 2, 3, 4, 5, 6, 7}, "gleich bis zur Stelle 5, dann 2 Elemente zu viel, zuerst 6"},
        {{}, "gleich bis zur Stelle 0, dann fehlen 5 Elemente, zuerst 1"},
    };
    // In {1, 2, 9, 4, 8} both index 2 and index 4 differ, yet only index 2 is named; an empty ist
    // is reported as short by all five elements, starting with 1.
    for (const Fall& f : faelle) EXPECT_EQ(Meldung(GleicheFolge(f.ist, soll)), f.meldung);
    EXPECT_EQ(Meldung(GleicheFolge(std::vector<std::string>{"a", "b"}, std::vector<std::string>{"a", "c"})),
              "erste Abweichung an der Stelle 1 (Längen 2 und 2):\n  ist:  \"b\"\n  soll: \"c\"");
}

TEST(Vergleiche, WerteHoerenBeimErstenUnterschiedAuf)
{
    int gelesen = 0;
    // ist matches soll for i below 10 and returns -1 from there, so the first difference is at 10
    // of a million.
    const auto r = GleicheWerte(
        1000000,
        [&](size_t i) {
            ++gelesen;
            return i < 10 ? int(i) : -1;
        },
        [](size_t i) { return int(i); });
    EXPECT_EQ(Meldung(r), "erste Abweichung an der Stelle 10 von 1000000:\n  ist:  -1\n  soll: 10");
    // Eleven calls, for indexes 0 to 10, show that the loop stops at the difference instead of
    // running through a million.
    EXPECT_EQ(gelesen, 11);
    EXPECT_TRUE(GleicheWerte(3, [](size_t i) { return i; }, [](size_t i) { return i; }));
}

TEST(Vergleiche, TexteNennenByteZeileUndUmgebung)
{
    EXPECT_TRUE(GleicherText("a\r\nb\r\n", "a\r\nb\r\n"));
    // Each of the first two lines is six bytes with CR LF, so the 'd' sits at byte 12 after two
    // newlines; both texts are shorter than 60 bytes, so each shows whole, without dots.
    EXPECT_EQ(Meldung(GleicherText("eins\r\nzwei\r\ndrei\r\n", "eins\r\nzwei\r\nDrei\r\n")),
              "erste Abweichung in Byte 12, Zeile 3 (Längen 18 und 18):\n"
              "  ist:  \"eins\\r\\nzwei\\r\\ndrei\\r\\n\"\n"
              "  soll: \"eins\\r\\nzwei\\r\\nDrei\\r\\n\"");
    // A text that ends early differs where it ends; far from the start only the bytes around show.
    const std::string lang(1000, 'x');
    // The shorter text ends at byte 1000, so the context starts at 940: ist shows its last 60
    // bytes, soll those plus its extra "y", both with leading dots only.
    EXPECT_EQ(Meldung(GleicherText(lang, lang + "y")),
              "erste Abweichung in Byte 1000, Zeile 1 (Längen 1000 und 1001):\n"
              "  ist:  ...\"" + std::string(60, 'x') + "\"\n"
              "  soll: ...\"" + std::string(60, 'x') + "y\"");
}
