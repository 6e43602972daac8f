/*
 * Tests IniLesen and IniSchreiben on files in a TempOrdner. A read returns the value as text, or
 * an empty string when the file, section or key is missing. A write returns 1 when it succeeds. It
 * returns 0 when it refuses, and a refused write leaves the file byte for byte as it was. The
 * cases cover names matched without regard to case, untouched lines kept exactly, CRLF line ends,
 * the choice between Windows-1252 and UTF-8, and a read limit of 254 characters.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TestHelfer.h"
#include "core/kit/Ini.h"

TEST(Ini, MissingFileReadsEmptyAndWriteCreatesIt)
{
    TempOrdner t;
    const std::string pfad = t.datei("druck_settings.ini");
    // Reading before the file exists gives an empty string, and the first write then creates the
    // file with CRLF line ends.
    EXPECT_EQ(IniLesen(pfad, "Druck_Settings", "OffsetX"), "");
    EXPECT_EQ(IniSchreiben(pfad, "Druck_Settings", "OffsetX", "12"), 1);
    EXPECT_EQ(t.lesen("druck_settings.ini"), "[Druck_Settings]\r\nOffsetX=12\r\n");
    EXPECT_EQ(IniLesen(pfad, "Druck_Settings", "OffsetX"), "12");
    EXPECT_EQ(IniSchreiben(pfad, "Druck_Settings", "OffsetY", "-3"), 1);
    EXPECT_EQ(IniSchreiben(pfad, "Kombi", "k", "6"), 1);
    // Replacing OffsetX after [Kombi] was added edits the line in place, so the order of sections
    // and keys stays as first written.
    EXPECT_EQ(IniSchreiben(pfad, "Druck_Settings", "OffsetX", "7"), 1);
    EXPECT_EQ(t.lesen("druck_settings.ini"), "[Druck_Settings]\r\nOffsetX=7\r\nOffsetY=-3\r\n[Kombi]\r\nk=6\r\n");
    // No temporary file is left behind.
    int dateien = 0;
    // is_regular_file is added as 0 or 1. A count of 1 shows that only the target is left and no
    // temporary file lies beside it.
    for (const auto& e : std::filesystem::directory_iterator(t.pfad())) dateien += e.is_regular_file();
    EXPECT_EQ(dateien, 1);
}

TEST(Ini, NamesIgnoreCaseAndOtherLinesStayUntouched)
{
    TempOrdner t;
    // The fixture mixes LF and CRLF, a ';' line, blank lines, a line without '=', a second offsetx
    // in other case, and a last line without a line end.
    const std::string alt =
        "; Einstellungen\n"
        "[Andere]\r\n"
        "OffsetX=99\r\n"
        "\r\n"
        "[DRUCK_settings]\r\n"
        "  offsetx  =  \"  5 \"  \r\n"
        "Leer=\r\n"
        "Zeile ohne Gleichheitszeichen\r\n"
        "offsetX=doppelt\r\n"
        "\r\n"
        "[Ende]\n"
        "x=1";
    t.schreiben("Druck_Settings.INI", alt);
    // The path is spelled in lower case while the file on disk is "Druck_Settings.INI".
    const std::string pfad = t.datei("druck_settings.ini");  // found ignoring case
    // Blanks around the key and the value are dropped and the quotes are removed, but blanks
    // inside the quotes stay. The first offsetx wins over "offsetX=doppelt".
    EXPECT_EQ(IniLesen(pfad, "druck_settings", "OFFSETX"), "  5 ");
    // The section and key arguments are trimmed in the same way.
    EXPECT_EQ(IniLesen(pfad, " Druck_Settings ", " OffsetX "), "  5 ");
    EXPECT_EQ(IniLesen(pfad, "Andere", "OffsetX"), "99");
    // An empty value reads the same as a missing key.
    EXPECT_EQ(IniLesen(pfad, "Druck_Settings", "Leer"), "");
    EXPECT_EQ(IniLesen(pfad, "Druck_Settings", "OffsetY"), "");
    EXPECT_EQ(IniLesen(pfad, "Fehlt", "OffsetX"), "");
    EXPECT_EQ(IniLesen(pfad, "Ende", "X"), "1");

    // Replacing keeps the key's spelling and every other byte.
    ASSERT_EQ(IniSchreiben(pfad, "druck_SETTINGS", "OFFSETX", "6"), 1);
    std::string erwartet = alt;
    // 22 is the length of the whole old line up to its CRLF. It becomes "offsetx=6", so the
    // padding and quotes go but the key's spelling stays.
    erwartet.replace(erwartet.find("  offsetx  =  \"  5 \"  "), 22, "offsetx=6");
    EXPECT_EQ(t.lesen("Druck_Settings.INI"), erwartet);
    // The write went to the existing file of other case, and no second file was made.
    EXPECT_FALSE(std::filesystem::exists(t.datei("druck_settings.ini")));

    // A new key goes to the end of its section, before the blank separator line;
    // a new section goes to the end, after a line end for the unterminated last line.
    ASSERT_EQ(IniSchreiben(pfad, "Druck_Settings", "OffsetY", "4"), 1);
    ASSERT_EQ(IniSchreiben(pfad, "Neu", "a", "b"), 1);
    // 17 is the length of "offsetX=doppelt\r\n". The new key goes right after that last key line,
    // before the blank line that ends the section.
    erwartet.replace(erwartet.find("offsetX=doppelt\r\n") + 17, 0, "OffsetY=4\r\n");
    // The unterminated "x=1" gets its "\r\n" before the new section is appended.
    erwartet += "\r\n[Neu]\r\na=b\r\n";
    EXPECT_EQ(t.lesen("Druck_Settings.INI"), erwartet);
}

TEST(Ini, ValuesAreReadUpTo254Characters)
{
    TempOrdner t;
    const std::string pfad = t.datei("x.ini");
    const std::string lang(300, 'v');
    ASSERT_EQ(IniSchreiben(pfad, "S", "k", lang), 1);
    EXPECT_EQ(IniLesen(pfad, "S", "k"), std::string(254, 'v'));
    // The write stores all 300 characters, while the read above returns only 254 of them.
    EXPECT_EQ(t.lesen("x.ini"), "[S]\r\nk=" + lang + "\r\n");
    const std::string umlaute = std::string(253, 'a') + "äöü";
    ASSERT_EQ(IniSchreiben(pfad, "S", "k", umlaute), 1);
    // 253 'a' plus three umlauts read back as 253 'a' plus a whole "ä": the cut falls after the
    // 254th character, not inside one.
    EXPECT_EQ(IniLesen(pfad, "S", "k"), std::string(253, 'a') + "ä");
}

TEST(Ini, Windows1252AndUtf8Files)
{
    TempOrdner t;
    const std::string pfad = t.datei("a.ini");
    // New files are written in Windows-1252, as the old program did.
    ASSERT_EQ(IniSchreiben(pfad, "Größe", "Schlüssel", "Wert ä €"), 1);
    // Each non-ASCII character takes one byte in the new file.
    EXPECT_EQ(t.lesen("a.ini"), "[Gr\xF6\xDF" "e]\r\nSchl\xFC" "ssel=Wert \xE4 \x80\r\n");
    // Case folding maps single letters, Ö to ö and Ü to ü, but does not turn ß into SS.
    EXPECT_EQ(IniLesen(pfad, "GRÖSSE", "schlüssel"), "");  // no folding of ß
    EXPECT_EQ(IniLesen(pfad, "GRÖßE", "SCHLÜSSEL"), "Wert ä €");
    // A file in UTF-8 stays UTF-8.
    t.schreiben("b.ini", "[Größe]\r\nk=ä\r\n");
    const std::string b = t.datei("b.ini");
    EXPECT_EQ(IniLesen(b, "größe", "K"), "ä");
    ASSERT_EQ(IniSchreiben(b, "Größe", "k", "ü"), 1);
    EXPECT_EQ(t.lesen("b.ini"), "[Größe]\r\nk=ü\r\n");
}

TEST(Ini, NewKeyAfterALastLineWithoutLineEnd)
{
    TempOrdner t;
    t.schreiben("a.ini", "[A]\r\nx=1");
    ASSERT_EQ(IniSchreiben(t.datei("a.ini"), "A", "y", "2"), 1);
    EXPECT_EQ(t.lesen("a.ini"), "[A]\r\nx=1\r\ny=2\r\n");
    EXPECT_EQ(IniLesen(t.datei("a.ini"), "A", "x"), "1");
    EXPECT_EQ(IniLesen(t.datei("a.ini"), "A", "y"), "2");
}

TEST(Ini, RefusesWhatWouldBreakTheFile)
{
    TempOrdner t;
    const std::string pfad = t.datei("c.ini");
    ASSERT_EQ(IniSchreiben(pfad, "S", "k", "1"), 1);
    // A value with line breaks would add a section [T] of its own, so it is refused.
    EXPECT_EQ(IniSchreiben(pfad, "S", "k", "1\r\n[T]\r\nx=2"), 0);
    EXPECT_EQ(IniSchreiben(pfad, "S]", "k", "1"), 0);
    EXPECT_EQ(IniSchreiben(pfad, "S", "a=b", "1"), 0);
    EXPECT_EQ(IniSchreiben(pfad, "S", " ", "1"), 0);
    // None of the four refusals changed the file.
    EXPECT_EQ(t.lesen("c.ini"), "[S]\r\nk=1\r\n");
    // A folder that does not exist cannot take the file.
    EXPECT_EQ(IniSchreiben(t.datei("fehlt/c.ini"), "S", "k", "1"), 0);
}

TEST(Ini, RefusesWhatWouldNotReadBack)
{
    TempOrdner t;
    const std::string pfad = t.datei("d.ini");
    ASSERT_EQ(IniSchreiben(pfad, "S", "k", "1"), 1);
    struct Fall {
        const char *sektion, *schluessel, *wert, *warum;
    };
    const Fall faelle[] = {
        {"S", "k", "Ã¤", "Windows-1252 bytes C3 A4 that read as the UTF-8 of \"ä\""},
        {"S", "k", "Ω", "a value with a character Windows-1252 lacks"},
        {"Ω", "k", "1", "a section name with such a character"},
        {"S", "✓", "1", "a key with such a character"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(IniSchreiben(pfad, f.sektion, f.schluessel, f.wert), 0) << f.warum;
        EXPECT_EQ(t.lesen("d.ini"), "[S]\r\nk=1\r\n") << f.warum;
    }
    // In a UTF-8 file the same values are kept as they are.
    t.schreiben("e.ini", "[Größe]\r\nk=ä\r\n");
    // A UTF-8 file takes the new section Ω and the value "Ã¤" unchanged, although both were
    // refused for the Windows-1252 file.
    ASSERT_EQ(IniSchreiben(t.datei("e.ini"), "Ω", "k", "Ã¤"), 1);
    EXPECT_EQ(IniLesen(t.datei("e.ini"), "Ω", "k"), "Ã¤");
}
