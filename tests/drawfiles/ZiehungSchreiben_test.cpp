/*
 * Tests writing a hand-entered draw. ZiehungPruefen checks a NeueZiehung and returns an empty
 * string when it is accepted. The draw is then turned into the stored record, a confirmation form,
 * a protocol line and a confirmation question. ZeileAnhaengen and DateiAnhaengen append to a draw
 * file, and LetzterDatensatzIst reads the file back to tell whether a given record is its last
 * one.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "TestHelfer.h"
#include "core/draws/Serientexte.h"
#include "core/kit/Dateien.h"
#include "drawfiles/ZiehungSchreiben.h"

namespace {
// A valid draw, 2024 week 51, with ascending numbers and Superzahl 5. No Zusatzzahl is set, and
// the record writes that field as 00.
NeueZiehung beispiel()
{
    NeueZiehung z;
    z.jahr = "2024";
    z.woche = "51";
    const int n[6] = {3, 11, 23, 34, 40, 47};
    std::copy(n, n + 6, z.zahlen);
    z.superzahl = 5;
    return z;
}
}  // namespace

TEST(ZiehungSchreiben, RecordAndConfirmation)
{
    const NeueZiehung z = beispiel();
    EXPECT_EQ(ZiehungPruefen(z), "");
    // Main numbers are padded to two digits and the Superzahl comes last as one digit; the
    // confirmation form drops the 00 field and adds "SZ:".
    EXPECT_EQ(Ziehungsdatensatz(z), "2024,51,03,11,23,34,40,47,00,5");
    EXPECT_EQ(Bestaetigungsform(z), "2024,51,03,11,23,34,40,47  SZ:5");
    // The protocol line is the record, then the series code for Samstag, then the date text.
    EXPECT_EQ(Protokollzeile(Ziehungsdatensatz(z), Spielart::Samstag, "Sa, 21.12.2024"),
              "2024,51,03,11,23,34,40,47,00,5,Sa,Sa, 21.12.2024");
    EXPECT_EQ(SerienkuerzelProtokoll(Spielart::MittwochB), "M(B)");
    const std::string frage = Bestaetigungsfrage("Samstagslotto", "SALOTTO.DAT", Bestaetigungsform(z));
    EXPECT_NE(frage.find("\r\nEingestellte Spielart:             ***  Samstagslotto  ***\r\n"), std::string::npos);
    EXPECT_NE(frage.find("Neuer Datensatz:                    2024,51,03,11,23,34,40,47  SZ:5\r\n\r\nDen neuen"),
              std::string::npos);
}

TEST(ZiehungSchreiben, RejectsWhatCouldNotBeReadBack)
{
    // The year needs four digits; blanks around it pass, but a sign, an inner blank or fewer
    // digits do not. The week runs from 1 to 53 and may be written without a leading zero.
    struct Fall { const char* jahr; const char* woche; bool ok; };
    const Fall faelle[] = {{"2024", "1", true},   {"2024", "53", true}, {"24", "51", false}, {"20a4", "51", false},
                           {"2024", "54", false}, {"2024", "0", false}, {"2024", "", false}, {"../x", "51", false},
                           {" 2024 ", "7", true}, {"+202", "7", false}, {"20 4", "7", false}};
    for (const auto& f : faelle) {
        NeueZiehung z = beispiel();
        z.jahr = f.jahr;
        z.woche = f.woche;
        EXPECT_EQ(ZiehungPruefen(z).empty(), f.ok) << f.jahr << "/" << f.woche;
    }
    NeueZiehung z = beispiel();
    // A repeated main number is refused.
    z.zahlen[2] = z.zahlen[1];
    EXPECT_FALSE(ZiehungPruefen(z).empty());
}

// The file lacks its final line end, so one is inserted before the new line. The append still
// succeeds on a 0444 file.
TEST(ZiehungSchreiben, AppendAddsMissingLineEndAndClearsReadOnly)
{
    TempOrdner t;
    t.schreiben("SALOTTO.DAT", "2024,50,01,02,03,04,05,06,00,1");
    ::chmod(t.datei("SALOTTO.DAT").c_str(), 0444);
    ASSERT_TRUE(ZeileAnhaengen(t.datei("SALOTTO.DAT"), "2024,51,03,11,23,34,40,47,00,5", true));
    EXPECT_EQ(t.lesen("SALOTTO.DAT"), "2024,50,01,02,03,04,05,06,00,1\r\n2024,51,03,11,23,34,40,47,00,5\r\n");
    // With the last argument false, a missing file is not created and the call fails; with true, a
    // missing MALOTTO.DAT is created.
    EXPECT_FALSE(ZeileAnhaengen(t.datei("sa-mi-mib.dat"), "x", false));
    EXPECT_FALSE(std::filesystem::exists(t.datei("sa-mi-mib.dat")));
    ASSERT_TRUE(ZeileAnhaengen(t.datei("MALOTTO.DAT"), "y", true));
    EXPECT_EQ(t.lesen("MALOTTO.DAT"), "y\r\n");
}

// Three targets that cannot take a line: a missing folder, a folder at the file's path, and
// /dev/full. Both append functions must return false for each.
TEST(ZiehungSchreiben, AppendThatCannotBeDoneIsAFailure)
{
    TempOrdner t;
    std::filesystem::create_directory(t.datei("SALOTTO.DAT"));
    const struct {
        std::string pfad;
        const char* warum;
    } faelle[] = {
        {t.datei("fehlt/SALOTTO.DAT"), "folder missing"},
        {t.datei("SALOTTO.DAT"), "a folder where the file should be"},
        {"/dev/full", "nothing can be written"},
    };
    for (const auto& f : faelle) {
        EXPECT_FALSE(ZeileAnhaengen(f.pfad, "2024,51,03,11,23,34,40,47,00,5", true)) << f.warum;
        EXPECT_FALSE(DateiAnhaengen(f.pfad, "2024,51,03,11,23,34,40,47,00,5\r\n")) << f.warum;
    }
}

// Ten bytes of room take neither the missing line end plus the 32-byte line nor the 32-byte block.
// Both calls must fail, and the file must read back as before with no partial tail.
TEST(ZiehungSchreiben, AppendFailingHalfwayLeavesTheFileAsItWas)
{
    TempOrdner t;
    const std::string alt = "2024,50,01,02,03,04,05,06,00,1";  // a hand-edited file without its last line end
    t.schreiben("SALOTTO.DAT", alt);
    // The disk takes ten more bytes and no more.
    Dateigrenze grenze(alt.size() + 10);
    ASSERT_TRUE(grenze.gesetzt());
    const bool zeile = ZeileAnhaengen(t.datei("SALOTTO.DAT"), "2024,51,03,11,23,34,40,47,00,5", true);
    const bool block = DateiAnhaengen(t.datei("SALOTTO.DAT"), "2024,51,03,11,23,34,40,47,00,5\r\n");
    // Lifted before the checks so that writes made later by this process are not cut short.
    grenze.Aufheben();
    EXPECT_FALSE(zeile);
    EXPECT_FALSE(block);
    EXPECT_EQ(t.lesen("SALOTTO.DAT"), alt);
}

// The comparison is on whole lines. LF or CRLF line ends and trailing blank or whitespace-only
// lines are passed over, and a file without a final line end still counts. A later record, an
// extra leading character or an extra digit makes the last record differ, and an empty or missing
// file gives false.
TEST(ZiehungSchreiben, LastRecordOfTheFile)
{
    TempOrdner t;
    const std::string satz = "2024,51,03,11,23,34,40,47,00,5";
    const struct {
        const char* inhalt;
        bool letzter;
    } faelle[] = {
        {"2024,50,01,02,03,04,05,06,00,1\r\n2024,51,03,11,23,34,40,47,00,5\r\n", true},
        {"2024,50,01,02,03,04,05,06,00,1\n2024,51,03,11,23,34,40,47,00,5\r\n\r\n  \n", true},
        {"2024,51,03,11,23,34,40,47,00,5", true},
        {"2024,51,03,11,23,34,40,47,00,5\r\n2024,52,03,11,23,34,40,47,00,5\r\n", false},
        {"x2024,51,03,11,23,34,40,47,00,5\r\n", false},
        {"2024,51,03,11,23,34,40,47,00,59\r\n", false},
        {"", false},
    };
    for (const auto& f : faelle) {
        t.schreiben("SALOTTO.DAT", f.inhalt);
        EXPECT_EQ(LetzterDatensatzIst(t.datei("SALOTTO.DAT"), satz), f.letzter) << f.inhalt;
    }
    EXPECT_FALSE(LetzterDatensatzIst(t.datei("MALOTTO.DAT"), satz));
}
