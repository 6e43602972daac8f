/*
 * Checks conversion between UTF-8 and the single-byte code page. NachCp1252 maps each character to
 * one byte and writes a "?" for each character without a byte and each malformed byte. AusCp1252
 * maps bytes back, and InCp1252 tells whether a character has a byte.
 */
#include <gtest/gtest.h>

#include "core/kit/Cp1252.h"

TEST(Cp1252, EncodesGermanTextAndTheSpecialRange)
{
    EXPECT_EQ(NachCp1252("Häufigkeit über Größe"), "H\xE4ufigkeit \xFC" "ber Gr\xF6\xDF" "e");
    EXPECT_EQ(NachCp1252("ÄÖÜ äöü ß"), "\xC4\xD6\xDC \xE4\xF6\xFC \xDF");
    EXPECT_EQ(NachCp1252("5 € – „Zitat“ …"), "5 \x80 \x96 \x84Zitat\x93 \x85");
    EXPECT_EQ(NachCp1252("Œ œ Š š Ž ž Ÿ ƒ ™ ‰"), "\x8C \x9C \x8A \x9A \x8E \x9E \x9F \x83 \x99 \x89");
    EXPECT_EQ(NachCp1252("\xC2\xA0\xC3\xBF"), "\xA0\xFF");  // U+00A0 and U+00FF
    // Built with explicit lengths so the NUL stays in; NUL and line ends pass through unchanged.
    EXPECT_EQ(NachCp1252(std::string("a\0b\r\n", 5)), std::string("a\0b\r\n", 5));
}

TEST(Cp1252, UnmappableAndMalformedBecomeQuestionMarks)
{
    EXPECT_EQ(NachCp1252("ā"), "?");                 // U+0101
    EXPECT_EQ(NachCp1252("Ω und 😀"), "? und ?");     // BMP and a supplementary character
    EXPECT_EQ(NachCp1252("\xC2\x80"), "?");          // U+0080 has no byte
    EXPECT_EQ(NachCp1252("a\xFF" "b"), "a?b");        // a stray byte
    EXPECT_EQ(NachCp1252("a\xC3"), "a?");            // cut-off sequence
    // An overlong sequence gives one "?" per byte, not one for the whole sequence.
    EXPECT_EQ(NachCp1252("\xE0\x80\x80"), "???");    // overlong form
}

TEST(Cp1252, DecodesEveryByteAndRoundTrips)
{
    std::string alle;
    // Every byte but 0.
    for (int b = 1; b < 256; ++b) alle += static_cast<char>(b);
    const std::string utf8 = AusCp1252(alle);
    // Decoding and encoding again must give back each of the 255 bytes.
    EXPECT_EQ(NachCp1252(utf8), alle);
    EXPECT_EQ(AusCp1252("\x80\xE4\x81"), "€ä\xC2\x81");
    EXPECT_TRUE(InCp1252(U'€'));
    EXPECT_FALSE(InCp1252(U'Ω'));
}
