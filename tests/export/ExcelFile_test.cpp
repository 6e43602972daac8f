/*
 * Checks ExcelFile, a writer of worksheet records. Each case opens a file with CreateFile, makes
 * calls whose int16_t results are checked, and closes it. The expected file is the fixed BOF
 * bytes, then exactly the bytes of the records written, then the EOF bytes. Further cases cover
 * refused calls without an open file, cut long texts, and an old file that stays until the new one
 * is finished.
 */
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "TestHelfer.h"
#include "export/ExcelFile.h"

namespace {
// The explicit length keeps the NUL bytes, where the char pointer constructor alone would stop.
const std::string BOF("\x09\x00\x04\x00\x02\x00\x10\x00", 8);
const std::string EOF_("\x0A\x00\x00\x00", 4);

// Lets expected bytes above 0x7F and zeros be listed as numbers; each int keeps its low eight
// bits.
std::string Bytes(std::initializer_list<int> b)
{
    std::string s;
    for (int x : b) s.push_back(static_cast<char>(x));
    return s;
}

// One call on an open writer, the status it must return, and the bytes it must leave between BOF
// and EOF.
struct Fall {
    const char* name;
    std::function<int16_t(ExcelFile&)> aufruf;
    int16_t status;
    std::string angehaengt;  // the bytes between BOF and EOF
};
}  // namespace

TEST(ExcelFile, RecordsAppendExactlyTheirBytes)
{
    // As the cases show, cell kind 0 writes an integer cell and switches to a number for a
    // negative value. Kind 1 writes a number read from text with a decimal comma, and kind 2
    // writes a text cell that shows numbers with a comma. Refused calls append nothing: 32768
    // gives 6, text that is not a number gives 13, and the password gives 5. An unknown kind 3
    // also writes nothing but returns 0.
    const Fall faelle[] = {
        {"nothing", [](ExcelFile&) { return int16_t{0}; }, 0, ""},
        {"text cell", [](ExcelFile& x) { return x.WriteValue(2, 0x40, 2, 0, 1, 1, std::string("Datum")); }, 0,
         Bytes({0x04, 0x00, 0x0D, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x02, 0x05, 0x44, 0x61, 0x74, 0x75, 0x6D})},
        {"integer cell", [](ExcelFile& x) { return x.WriteValue(0, 0, 2, 0, 2, 2, int64_t{1}); }, 0,
         Bytes({0x02, 0x00, 0x09, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x01, 0x00})},
        {"largest integer", [](ExcelFile& x) { return x.WriteValue(0, 0, 0, 0, 1, 1, int64_t{32767}); }, 0,
         Bytes({0x02, 0x00, 0x09, 0x00, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0x7F})},
        {"half to even",
         [](ExcelFile& x) {
             // 2.5 and "3,5" round half to even, to 2 and 4. The two statuses are added, so 0
             // means both calls succeeded.
             return x.WriteValue(0, 0, 0, 0, 1, 1, 2.5) + x.WriteValue(0, 0, 0, 0, 1, 1, std::string("3,5"));
         },
         0,
         Bytes({0x02, 0x00, 0x09, 0x00, 0, 0, 0, 0, 0, 0, 0, 0x02, 0x00,
                0x02, 0x00, 0x09, 0x00, 0, 0, 0, 0, 0, 0, 0, 0x04, 0x00})},
        // Readers take the integer field as unsigned: a negative value goes as a number.
        {"negative integer", [](ExcelFile& x) { return x.WriteValue(0, 0, 0, 0, 1, 1, int64_t{-2}); }, 0,
         Bytes({0x03, 0x00, 0x0F, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xC0})},
        {"number from German text",
         [](ExcelFile& x) { return x.WriteValue(1, 0, 0, 0x40, 3, 1, std::string("1,5")); }, 0,
         Bytes({0x03, 0x00, 0x0F, 0x00, 0x02, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F})},
        {"number as German text", [](ExcelFile& x) { return x.WriteValue(2, 0, 0, 0, 1, 1, 1.5); }, 0,
         Bytes({0x04, 0x00, 0x0B, 0x00, 0, 0, 0, 0, 0, 0, 0, 0x03, '1', ',', '5'})},
        {"empty text", [](ExcelFile& x) { return x.WriteValue(2, 0, 0, 0, 1, 1, std::string()); }, 0,
         Bytes({0x04, 0x00, 0x08, 0x00, 0, 0, 0, 0, 0, 0, 0, 0x00})},
        {"umlaut in Windows-1252", [](ExcelFile& x) { return x.SetHeader("Ü€"); }, 0,
         Bytes({0x14, 0x00, 0x03, 0x00, 0x02, 0xDC, 0x80})},
        {"font", [](ExcelFile& x) { return x.SetFont("Arial", 10, 0); }, 0,
         Bytes({0x31, 0x00, 0x0A, 0x00, 0xC8, 0x00, 0x00, 0x00, 0x05, 0x41, 0x72, 0x69, 0x61, 0x6C})},
        {"column width", [](ExcelFile& x) { return x.SetColumnWidth(1, 1, 14); }, 0,
         Bytes({0x24, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x0E})},
        {"margin", [](ExcelFile& x) { return x.SetMargin(40, 1.5); }, 0,
         Bytes({0x28, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F})},
        {"footer", [](ExcelFile& x) { return x.SetFooter("ab"); }, 0, Bytes({0x15, 0x00, 0x03, 0x00, 0x02, 'a', 'b'})},
        {"grid lines", [](ExcelFile& x) { x.PrintGridLines(true); x.PrintGridLines(false); return int16_t{0}; }, 0,
         Bytes({0x2B, 0x00, 0x02, 0x00, 0x01, 0x00, 0x2B, 0x00, 0x02, 0x00, 0x00, 0x00})},
        {"protection", [](ExcelFile& x) { x.ProtectSpreadsheet(true); return int16_t{0}; }, 0,
         Bytes({0x12, 0x00, 0x02, 0x00, 0x01, 0x00})},
        {"overflow", [](ExcelFile& x) { return x.WriteValue(0, 0, 2, 0, 1, 1, int64_t{32768}); }, 6, ""},
        {"not a number", [](ExcelFile& x) { return x.WriteValue(0, 0, 2, 0, 1, 1, std::string("abc")); }, 13, ""},
        {"no number for a number cell",
         [](ExcelFile& x) { return x.WriteValue(1, 0, 2, 0, 1, 1, std::string("")); }, 13, ""},
        {"unknown cell kind", [](ExcelFile& x) { return x.WriteValue(3, 0, 2, 0, 1, 1, int64_t{5}); }, 0, ""},
        // The password would stand in the file as it is: refused.
        {"file password", [](ExcelFile& x) { return x.SetFilePassword("geheim"); }, 5, ""},
    };
    ProgrammUmgebung o;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string pfad = o.datei("t.xls");
        ExcelFile x;
        // A new writer on the same path for each case, so the compared file holds only this case's
        // records.
        ASSERT_EQ(x.CreateFile(pfad), 0);
        EXPECT_EQ(f.aufruf(x), f.status);
        EXPECT_EQ(x.CloseFile(), 0);
        EXPECT_EQ(o.lesen("t.xls"), BOF + f.angehaengt + EOF_);
    }
}

TEST(ExcelFile, LongTextsKeepTheirFirst255Characters)
{
    // At 255 bytes and beyond the cell holds 255; 256 is where a cut one byte off
    // would give a length byte of 0.
    for (size_t laenge : {size_t(255), size_t(256), size_t(300)}) {
        SCOPED_TRACE(laenge);
        ProgrammUmgebung o;
        ExcelFile x;
        ASSERT_EQ(x.CreateFile(o.datei("t.xls")), 0);
        EXPECT_EQ(x.WriteValue(2, 0, 0, 0, 1, 1, std::string(laenge, 'a')), 0);
        x.CloseFile();
        const std::string d = o.lesen("t.xls");
        // 8 BOF bytes, a 4-byte record header, 8 body bytes before the text, 255 text bytes and 4
        // EOF bytes.
        ASSERT_EQ(d.size(), 8u + 4 + 8 + 255 + 4);
        EXPECT_EQ(d.substr(8, 4), Bytes({0x04, 0x00, 0x07, 0x01}));  // body 263
        // The last of the 8 body bytes before the text holds its length.
        EXPECT_EQ(static_cast<unsigned char>(d[8 + 4 + 7]), 255);
        EXPECT_EQ(d.substr(8 + 4 + 8, 255), std::string(255, 'a'));
    }
}

TEST(ExcelFile, WithoutAnOpenFileEveryRecordIsRefused)
{
    ProgrammUmgebung o;
    ExcelFile x;
    // Before CreateFile, every record call and CloseFile return 52; PrintGridLines has no result
    // to check.
    EXPECT_EQ(x.WriteValue(2, 0, 0, 0, 1, 1, std::string("a")), 52);
    EXPECT_EQ(x.SetMargin(38, 1), 52);
    EXPECT_EQ(x.SetColumnWidth(1, 1, 1), 52);
    EXPECT_EQ(x.SetFont("Arial", 10, 0), 52);
    EXPECT_EQ(x.SetHeader("a"), 52);
    EXPECT_EQ(x.SetFooter("a"), 52);
    EXPECT_EQ(x.CloseFile(), 52);
    x.PrintGridLines(true);

    // A folder that is not there: nothing is open afterwards either.
    EXPECT_EQ(x.CreateFile(o.datei("fehlt/t.xls")), 76);
    EXPECT_EQ(x.SetHeader("a"), 52);
    EXPECT_FALSE(std::filesystem::exists(o.datei("fehlt")));
}

TEST(ExcelFile, AnOldFileStaysUntilTheNewOneIsComplete)
{
    ProgrammUmgebung o;
    o.schreiben("t.xls", "alt");
    {
        ExcelFile x;
        ASSERT_EQ(x.CreateFile(o.datei("t.xls")), 0);
        x.SetHeader("neu");
        // The old content stays while the new file is open, and Verwerfen drops the new one.
        EXPECT_EQ(o.lesen("t.xls"), "alt");
        x.Verwerfen();
    }
    EXPECT_EQ(o.lesen("t.xls"), "alt");

    // Destroyed while open, the writer finishes the file as CloseFile does.
    {
        ExcelFile x;
        ASSERT_EQ(x.CreateFile(o.datei("t.xls")), 0);
    }
    EXPECT_EQ(o.lesen("t.xls"), BOF + EOF_);

    // A file the user made read-only is not replaced.
    ::chmod(o.datei("t.xls").c_str(), 0444);
    ExcelFile x;
    // CreateFile refuses the read-only target with 75, so CloseFile has nothing to close and
    // returns 52, and the file keeps the previous run's content.
    EXPECT_EQ(x.CreateFile(o.datei("t.xls")), 75);
    EXPECT_EQ(x.CloseFile(), 52);
    EXPECT_EQ(o.lesen("t.xls"), BOF + EOF_);
}
