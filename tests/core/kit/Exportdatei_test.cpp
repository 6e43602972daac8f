/*
 * Checks the export text buffer. By default each line is encoded one byte per character and ends
 * in CRLF; the UTF-8 form built with false leaves the last line without a line end. Schreiben
 * replaces an existing file's content, or returns false.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "TestHelfer.h"
#include "core/kit/Exportdatei.h"
#include "core/kit/Format.h"

TEST(Exportdatei, EncodingLineEndsAndAtomicWrite)
{
    Exportdatei ansi;
    ansi.Zeile("Häufigkeit: 5 €");
    ansi.Zeile("Ω");
    // Ω has no byte in the default encoding, so it is written as '?'.
    EXPECT_EQ(ansi.Bytes(), "H\xE4ufigkeit: 5 \x80\r\n?\r\n");
    Exportdatei seite(Exportdatei::Utf8, false);
    seite.Zeile("<p>Größe</p>");
    seite.Zeile("</html>");
    EXPECT_EQ(seite.Bytes(), "<p>Größe</p>\r\n</html>");
    EXPECT_EQ(Exportdatei().Bytes(), "");

    TempOrdner o;
    o.schreiben("liste.csv", "alt");
    // The file already holds "alt", so the equality below proves it was replaced rather than
    // appended to.
    ASSERT_TRUE(ansi.Schreiben(o.datei("liste.csv")));
    EXPECT_EQ(o.lesen("liste.csv"), ansi.Bytes());
    // A folder that does not exist: nothing written, false.
    EXPECT_FALSE(ansi.Schreiben(o.datei("fehlt/liste.csv")));
}

TEST(Exportdatei, EscapingOfCellTexts)
{
    EXPECT_EQ(HtmlText("<b>\"A&B\"</b>"), "&lt;b&gt;&quot;A&amp;B&quot;&lt;/b&gt;");
    EXPECT_EQ(HtmlText("Sa, 09.10.1955"), "Sa, 09.10.1955");
}

TEST(RundenGerade, HalvesToEvenAndHeldAtTheLimits)
{
    EXPECT_EQ(RundenGerade(-2.5), -2);
    EXPECT_EQ(RundenGerade(-3.5), -4);
    // floor(x + 0.5) would give 1 here, because the sum rounds up to 1.0 in double.
    EXPECT_EQ(RundenGerade(0.49999999999999994), 0);
    EXPECT_EQ(RundenGerade(4503599627370497.0), 4503599627370497);
    EXPECT_EQ(RundenGerade(1e300), INT64_MAX);
    EXPECT_EQ(RundenGerade(-1e300), INT64_MIN);
    EXPECT_EQ(RundenGerade(std::nan("")), 0);
}
