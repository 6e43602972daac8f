/*
 * Tests ListBoxOrdnung, a three-way text comparison whose sign says which text comes first. Only
 * the sign is checked, so the size of the result is free. The last test sets it beside
 * TextVergleichZeichencode, TextVergleichAlphabetisch and KleinerOhneGross on texts where they
 * disagree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/kit/Textordnung.h"

TEST(ListBoxOrdnung, BuchstabenOhneGrossKlein)
{
    // "10" comes before "9" because texts compare character by character, not as numbers.
    struct Fall {
        const char* a;
        const char* b;
        int erwartet;
    } faelle[] = {
        {"a", "A", 0}, {"abc", "ABD", -1}, {"Z", "a", 1}, {"_x", "a", -1}, {" 9", "10", -1}, {"10", "9", -1},
        {"ab", "abc", -1}, {"", "", 0}, {"", "a", -1}, {"Ä", "ä", 0}, {"ä", "z", 1}, {"×", "÷", -1},
        {"1955/41", "1955/41   x", -1}, {"2000/01", "1999/52", 1},
        // Punctuation and symbols before digits, digits before letters.
        {"Mi|x", "MiB|x", -1}, {":", "0", -1}, {"9", "a", -1}, {"~", "0", -1}, {"{", "A", -1}, {"z", "ä", -1},
    };
    for (const auto& f : faelle) {
        const int r = ListBoxOrdnung(f.a, f.b);
        // (r > 0) - (r < 0) reduces r to -1, 0 or 1. The swapped call below must give the opposite
        // sign.
        EXPECT_EQ((r > 0) - (r < 0), f.erwartet) << f.a << " / " << f.b;
        const int s = ListBoxOrdnung(f.b, f.a);
        EXPECT_EQ((s > 0) - (s < 0), -f.erwartet) << f.b << " / " << f.a;
    }
}

TEST(ListBoxOrdnung, SortiertZeilenWieDieListe)
{
    std::vector<std::string> z = {"b", "A", "a", "B", "10", "9", " 9", "_x", "Z", "ä"};
    // stable_sort keeps equal texts in input order: "A" came before "a" and "b" before "B", and
    // the expected list shows both pairs that way.
    std::stable_sort(z.begin(), z.end(), [](const auto& x, const auto& y) { return ListBoxOrdnung(x, y) < 0; });
    EXPECT_EQ(z, (std::vector<std::string>{" 9", "_x", "10", "9", "A", "a", "b", "B", "Z", "ä"}));
}

TEST(Textordnung, TheFourOrdersDifferWhereTheirUsersNeedIt)
{
    // -1: a before b, 0: equal, 1: a after b; in the order of code, list box,
    // list view and ASCII case.
    struct Fall {
        const char* a;
        const char* b;
        // Only TextVergleichAlphabetisch puts "ä" before "z" and "co-op" after "coop". ":" comes
        // after "0" only in the code order and the ASCII-case order.
        int code, listBox, alphabetisch, ohneGross;
    } faelle[] = {
        {"a", "A", 1, 0, 0, 0},       {"B", "a", -1, 1, 1, 1},     {":", "0", 1, -1, -1, 1},
        {"10", "9", -1, -1, -1, -1},  {"ä", "z", 1, 1, -1, 1},     {"co-op", "coop", -1, -1, 1, -1},
        {"ab", "abc", -1, -1, -1, -1}, {"_", "a", -1, -1, -1, -1}, {"Z", "_", -1, 1, 1, 1},
    };
    auto vz = [](int r) { return (r > 0) - (r < 0); };
    auto ohneGross = [](const std::string& a, const std::string& b) {
        // KleinerOhneGross only says less-than, so the sign comes from calling it both ways.
        return KleinerOhneGross(a, b) ? -1 : KleinerOhneGross(b, a) ? 1 : 0;
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(vz(TextVergleichZeichencode(f.a, f.b)), f.code) << f.a << " / " << f.b;
        EXPECT_EQ(vz(ListBoxOrdnung(f.a, f.b)), f.listBox) << f.a << " / " << f.b;
        EXPECT_EQ(vz(TextVergleichAlphabetisch(f.a, f.b)), f.alphabetisch) << f.a << " / " << f.b;
        EXPECT_EQ(ohneGross(f.a, f.b), f.ohneGross) << f.a << " / " << f.b;
    }
}
