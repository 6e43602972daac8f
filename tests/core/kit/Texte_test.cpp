/*
 * Tests the text helpers DateiName, LeerzeichenKuerzen, TeilstringZaehlen, BinToLong and
 * Utf8Kodieren against fixed cases. The cases include empty input, mixed separators, case-blind
 * counting with umlauts, overflow and multi-byte characters.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/kit/Texte.h"

TEST(DateiName, SplitsAtBothSlashes)
{
    // Both '\' and '/' end a folder part. A path that ends in a separator gives an empty name.
    EXPECT_EQ(DateiName("C:\\Daten\\x.txt"), "x.txt");
    EXPECT_EQ(DateiName("x.txt"), "x.txt");
    EXPECT_EQ(DateiName("C:\\Daten\\"), "");
    EXPECT_EQ(DateiName("/home/lotto/SALOTTO.DAT"), "SALOTTO.DAT");
    EXPECT_EQ(DateiName("/home/lotto\\a/b.txt"), "b.txt");
    EXPECT_EQ(DateiName(""), "");
}

TEST(LeerzeichenKuerzen, TrimsSqueezesAndChangesTheArgument)
{
    std::string s = "  a     b ";
    // The argument itself is changed. Only runs of blanks are squeezed and trimmed, while tabs
    // stay, as the next case shows.
    EXPECT_EQ(LeerzeichenKuerzen(s), "a b");
    EXPECT_EQ(s, "a b");
    std::string t = "\ta  \t  b\t";
    EXPECT_EQ(LeerzeichenKuerzen(t), "\ta \t b\t");
    std::string u = "     ";
    EXPECT_EQ(LeerzeichenKuerzen(u), "");
    std::string v = "x   y   z";
    EXPECT_EQ(LeerzeichenKuerzen(v), "x y z");
}

TEST(TeilstringZaehlen, ExactAndIgnoringCase)
{
    // An empty search text gives -1, and a last argument of 1 ignores case.
    EXPECT_EQ(TeilstringZaehlen("abc", "", 0), -1);
    EXPECT_EQ(TeilstringZaehlen("", "", 1), -1);
    EXPECT_EQ(TeilstringZaehlen("abc", "x", 0), 0);
    // Matches may overlap: "aa" is found at offsets 0 and 1 of "aaa".
    EXPECT_EQ(TeilstringZaehlen("aaa", "aa", 0), 2);
    EXPECT_EQ(TeilstringZaehlen("aAa", "aa", 0), 0);
    EXPECT_EQ(TeilstringZaehlen("aAa", "aa", 1), 2);
    EXPECT_EQ(TeilstringZaehlen("Äpfel und äpfel", "ÄPFEL", 1), 2);
    EXPECT_EQ(TeilstringZaehlen("Äpfel und äpfel", "äpfel", 0), 1);
    EXPECT_EQ(TeilstringZaehlen("1\t2\t3 4", "\t", 1), 2);
    EXPECT_EQ(TeilstringZaehlen("ab", "abc", 0), 0);
}

TEST(BinToLong, DigitsAndOverflow)
{
    // 10110 is 16 + 4 + 2 = 22.
    EXPECT_EQ(BinToLong("10110"), 22);
    EXPECT_EQ(BinToLong("00000"), 0);
    // Here '2' counts as a set bit, while ' ' and 'a' count as clear ones: "1 a1" reads as 1001,
    // which is 9.
    EXPECT_EQ(BinToLong("12"), 3);
    EXPECT_EQ(BinToLong("1 a1"), 9);
    EXPECT_EQ(BinToLong(""), 0);
    // Thirty-one ones give 2^31 - 1, and a leading zero is accepted. The value 2^31 throws
    // overflow_error.
    EXPECT_EQ(BinToLong(std::string(31, '1')), 2147483647);
    EXPECT_EQ(BinToLong("0" + std::string(31, '1')), 2147483647);
    EXPECT_EQ(BinToLong("ä1"), 1);  // one character, not two bytes
    EXPECT_THROW(BinToLong("1" + std::string(31, '0')), std::overflow_error);
    EXPECT_THROW(BinToLong("1" + std::string(40, '0')), std::overflow_error);
}

TEST(Utf8Kodieren, Bytes)
{
    EXPECT_EQ(Utf8Kodieren("ä"), (std::vector<uint8_t>{0xC3, 0xA4}));
    EXPECT_EQ(Utf8Kodieren("abc"), (std::vector<uint8_t>{0x61, 0x62, 0x63}));
    EXPECT_EQ(Utf8Kodieren("€"), (std::vector<uint8_t>{0xE2, 0x82, 0xAC}));
    EXPECT_TRUE(Utf8Kodieren("").empty());
}
