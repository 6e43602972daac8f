/*
 * Checks PdfWriter, which writes a text file line by line into a PDF. Each line is put behind the
 * date of the draw with that number, where there is one, and behind the draw number itself.
 * Schreiber pairs the writer with a DrawHistory whose Datum supplies the dates, and fixes the
 * clock so whole documents can be compared byte for byte. Seitentexte cuts each page's text lines
 * out of the finished file. Further cases cover page geometry, wrapping, escaping, failed runs
 * and, when the tools are installed, checks by qpdf and pdftotext.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "TestHelfer.h"
#include "Werkzeuge.h"
#include "core/kit/Dateien.h"
#include "core/draws/LOTTO1.h"
#include "core/draws/Ziehungen.h"
#include "export/ConvertToPDF.h"

namespace {
using Ergebnis = PdfWriter::Ergebnis;

// A writer with a fixed clock over the given dates.
struct Schreiber {
    explicit Schreiber(std::vector<std::string> d) : w(h)
    {
        // Datum is indexed by draw number from 1, so the date for the first line goes in entry 1
        // and entry 0 stays empty.
        h.Datum = std::move(d);
        // A constant timestamp keeps /CreationDate the same on every run.
        w.Zeitstempel = [] { return std::string("20260718123456"); };
    }
    Ergebnis operator()(const std::string& ein, const std::string& aus, const std::string& schrift = "Courier",
                        int16_t groesse = 10, float breite = 8.5f, float hoehe = 11.0f)
    {
        // After the two paths come author, creator (also written as producer), keywords, subject,
        // title, font, point size, rotation, and paper width and height in inches, as the expected
        // document of the first case shows.
        return w.ConvertToPDF(ein, aus, "vandrel - tessaril", "Dura-REV v1.0", "Ziehungsdatei", "",
                              "Tessaril-PDF-Ziehungsdatei", schrift, groesse, 0, breite, hoehe);
    }
    // Declared before w, so h is already constructed when the initializer list runs w(h).
    DrawHistory h;
    PdfWriter w;
};

// The texts of the text lines "T* (text CR LF) Tj", page by page.
std::vector<std::vector<std::string>> Seitentexte(const std::string& pdf)
{
    // A page's content stream runs from "stream\r\nBT\r" to "\rET\r". Each "T* (" inside it opens
    // a line whose text ends at "\r\n) Tj\r", so the line's own CR LF is left out. The page
    // number, written with a bare "(n) Tj", is not collected.
    std::vector<std::vector<std::string>> seiten;
    size_t i = 0;
    while ((i = pdf.find("stream\r\nBT\r", i)) != std::string::npos) {
        const size_t ende = pdf.find("\rET\r", i);
        std::vector<std::string> zeilen;
        for (size_t a = pdf.find("T* (", i); a != std::string::npos && a < ende; a = pdf.find("T* (", a)) {
            const size_t e = pdf.find("\r\n) Tj\r", a);
            zeilen.push_back(pdf.substr(a + 4, e - a - 4));
            // Moving a to the line's end is what lets the next find move on; searching from a
            // again would return the same match forever.
            a = e;
        }
        seiten.push_back(zeilen);
        i = ende;
    }
    return seiten;
}

// Puts a lone CR after each item, the line end the writer uses, so an item that ends in "\r\n"
// keeps CR LF.
std::string Zeilen(std::initializer_list<std::string> z)
{
    std::string s;
    for (const auto& x : z) s += x + "\r";
    return s;
}
}  // namespace

TEST(ConvertToPDF, OneDrawGivesThisDocument)
{
    ProgrammUmgebung o;
    o.schreiben("SALOTTO.DAT", "1955,41,03,12,13,16,23,41,00,0\r\n");
    Schreiber s({"", "So, 09.10.1955"});
    ASSERT_EQ(s(o.datei("SALOTTO.DAT"), o.datei("a.pdf")), Ergebnis::Geschrieben);
    // Text starts at x 50, y 752, which is 40 points below the top of the 792-point page, with 12
    // points of leading for 10-point type. The page number sits at x 306, half the width. The
    // number field is one blank plus the number right-aligned in four columns, then two blanks.
    // The xref offsets, the stream length 153 in object 9 and startxref are byte positions and
    // sizes within this exact text, so changing any earlier byte shifts them.
    const std::string erwartet =
        Zeilen({"%PDF-1.2", "%\xE2\xE3\xCF\xD3",
                "1 0 obj", "<<", "/Author (vandrel - tessaril)", "/CreationDate (D:20260718123456)",
                "/Creator (Dura-REV v1.0)", "/Producer (Dura-REV v1.0)", "/Title (Tessaril-PDF-Ziehungsdatei)",
                "/Subject ()", "/Keywords (Ziehungsdatei)", ">>", "endobj",
                "4 0 obj", "<<", "/Type /Font", "/Subtype /Type1", "/Name /F1", "/Encoding 5 0 R", "/BaseFont /Courier",
                ">>", "endobj",
                "5 0 obj", "<<", "/Type /Encoding", "/BaseEncoding /WinAnsiEncoding", ">>", "endobj",
                "6 0 obj", "<<", "  /Font << /F1 4 0 R >>", "  /ProcSet [ /PDF /Text ]", ">>", "endobj",
                "7 0 obj", "<<", "/Type /Page", "/Parent 3 0 R", "/Resources 6 0 R", "/Contents 8 0 R", "/Rotate 0",
                ">>", "endobj",
                "8 0 obj", "<<", "/Length 9 0 R", ">>",
                // The stream keyword's line alone ends with CR LF.
                "stream\r\nBT", "/F1 10 Tf", "1 0 0 1 50 752 Tm", "12 TL",
                "T* (So, 09.10.1955 Ziehungsnummer:    1  1955,41,03,12,13,16,23,41,00,0\r\n) Tj",
                "1 0 0 1 306 25 Tm", "(1) Tj", "/F1 10 Tf", "ET", "endstream", "endobj",
                "9 0 obj", "153", "endobj",
                "2 0 obj", "<<", "/Type /Catalog", "/Pages 3 0 R", ">>", "endobj",
                "3 0 obj", "<<", "/Type /Pages", "/Count 1", "/MediaBox [ 0 0 612 792 ]", "/Kids [ 7 0 R ]", ">>", "endobj",
                "xref", "0 10", "0000000000 65535 f ",
                "0000000015 00000 n ", "0000000771 00000 n ", "0000000820 00000 n ", "0000000223 00000 n ",
                "0000000317 00000 n ", "0000000385 00000 n ", "0000000456 00000 n ", "0000000546 00000 n ",
                "0000000752 00000 n ",
                "trailer", "<<", "/Size 10", "/Root 2 0 R", "/Info 1 0 R", ">>", "startxref", "905", "%%EOF"});
    EXPECT_EQ(o.lesen("a.pdf"), erwartet);
}

TEST(ConvertToPDF, PageSettingsFollowFontAndPaper)
{
    // w and h are the page size in points, inches times 72: 8.5 gives 612, 14 gives 1008 and 8.625
    // gives 621. tl is 1.2 times the point size. Lines per page fit into the height less 72
    // points: 720 / 12 = 60, 720 / 9.6 = 75, 936 / 14.4 = 65, and 720 / 16.8 = 42.86 becomes 43.
    struct Fall {
        const char* schrift;
        int16_t groesse;
        float breite, hoehe;
        int32_t w, h, zeilen, zeichen;
        const char *tf, *tl, *nummer;
    };
    const Fall faelle[] = {
        {"Courier", 10, 8.5f, 11, 612, 792, 60, 92, "/F1 10 Tf", "12 TL", "1 0 0 1 306 25 Tm"},
        {"Courier", 8, 8.5f, 11, 612, 792, 75, 115, "/F1 8 Tf", "9.6 TL", "1 0 0 1 306 25 Tm"},
        {"courier", 14, 8.5f, 11, 612, 792, 43, 66, "/F1 14 Tf", "16.8 TL", "1 0 0 1 306 25 Tm"},
        {"Arial", 10, 14, 11, 1008, 792, 60, 202, "/F1 10 Tf", "12 TL", "1 0 0 1 504 25 Tm"},
        {"Times-Roman", 12, 8.5f, 14, 612, 1008, 65, 112, "/F1 12 Tf", "14.4 TL", "1 0 0 1 306 25 Tm"},
        {"Courier", 10, 8.625f, 11, 621, 792, 60, 93, "/F1 10 Tf", "12 TL", "1 0 0 1 310.5 25 Tm"},
    };
    ProgrammUmgebung o;
    o.schreiben("d.txt", "x\r\n");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.schrift) + " " + std::to_string(f.groesse));
        // A new writer for each case, so no page setting carries over from the previous one.
        Schreiber s({});
        ASSERT_EQ(s(o.datei("d.txt"), o.datei("a.pdf"), f.schrift, f.groesse, f.breite, f.hoehe), Ergebnis::Geschrieben);
        EXPECT_EQ(s.w.Seitenbreite(), f.w);
        EXPECT_EQ(s.w.Seitenhoehe(), f.h);
        EXPECT_EQ(s.w.ZeilenProSeite(), f.zeilen);
        EXPECT_EQ(s.w.ZeichenProZeile(), f.zeichen);
        const std::string pdf = o.lesen("a.pdf");
        // The font name goes into /BaseFont as given, lower-case "courier" included.
        EXPECT_NE(pdf.find("\r/BaseFont /" + std::string(f.schrift) + "\r"), std::string::npos);
        EXPECT_NE(pdf.find("\nBT\r" + std::string(f.tf) + "\r1 0 0 1 50 " + std::to_string(f.h - 40) + " Tm\r" + f.tl + "\r"),
                  std::string::npos);
        EXPECT_NE(pdf.find("\r" + std::string(f.nummer) + "\r(1) Tj\r" + f.tf + "\rET\r"), std::string::npos);
        EXPECT_NE(pdf.find("/MediaBox [ 0 0 " + std::to_string(f.w) + " " + std::to_string(f.h) + " ]"),
                  std::string::npos);
    }
}

TEST(ConvertToPDF, SixtyDrawsToAPageEachBehindItsDateAndNumber)
{
    ProgrammUmgebung o;
    std::string text;
    std::vector<std::string> datum(1);
    // k % 52 + 1 makes the second field of draw 7 an 8 and of draw 121 an 18; entry k of datum is
    // the date of draw k.
    for (int k = 1; k <= 121; ++k) {
        text += "2001," + std::to_string(k % 52 + 1) + ",01,02,03,04,05,06,00,0\r\n";
        datum.push_back("Sa, 01.01.2001");
    }
    text += "\r\n\r\n";  // blank lines at the end are no draws
    o.schreiben("d.txt", text);
    Schreiber s(datum);
    ASSERT_EQ(s(o.datei("d.txt"), o.datei("a.pdf")), Ergebnis::Geschrieben);
    const std::string pdf = o.lesen("a.pdf");
    const auto seiten = Seitentexte(pdf);
    // 121 lines at 60 a page give pages of 60, 60 and 1 lines.
    ASSERT_EQ(seiten.size(), 3u);
    EXPECT_EQ(seiten[0].size(), 60u);
    EXPECT_EQ(seiten[1].size(), 60u);
    EXPECT_EQ(seiten[2].size(), 1u);
    EXPECT_EQ(seiten[0][6], "Sa, 01.01.2001 Ziehungsnummer:    7  2001,8,01,02,03,04,05,06,00,0");
    EXPECT_EQ(seiten[2][0], "Sa, 01.01.2001 Ziehungsnummer:  121  2001,18,01,02,03,04,05,06,00,0");
    // Each page adds three objects (page, contents and length), so the pages are objects 7, 10 and
    // 13 and the xref holds 10 + 2 * 3 = 16 entries.
    EXPECT_NE(pdf.find("/Count 3\r/MediaBox [ 0 0 612 792 ]\r/Kids [ 7 0 R 10 0 R 13 0 R ]\r"), std::string::npos);
    EXPECT_NE(pdf.find("\r(3) Tj\r"), std::string::npos);
    EXPECT_NE(pdf.find("\rxref\r0 16\r"), std::string::npos);

    // A line without a date of its own (the file holds more lines than the series
    // draws) starts with its number; numbers past 9999 keep all their digits.
    text.clear();
    for (int k = 1; k <= 10000; ++k) text += "z\r\n";
    o.schreiben("d.txt", text);
    ASSERT_EQ(s(o.datei("d.txt"), o.datei("a.pdf")), Ergebnis::Geschrieben);
    const auto viele = Seitentexte(o.lesen("a.pdf"));
    ASSERT_EQ(viele.size(), 167u);
    EXPECT_EQ(viele[2][0], "Sa, 01.01.2001 Ziehungsnummer:  121  z");
    EXPECT_EQ(viele[2][1], "Ziehungsnummer:  122  z");
    EXPECT_EQ(viele.back().back(), "Ziehungsnummer: 10000  z");
}

TEST(ConvertToPDF, LongLinesBreakBehindABreakCharacter)
{
    // With the date in front the line is 37 characters longer than the input.
    const std::string vorn = "Sa, 01.01.2000 Ziehungsnummer:    1  ";
    struct Fall {
        const char* name;
        std::string eingabe;
        std::vector<std::string> zeilen;
    };
    // Courier 10 on letter paper allows 92 characters a line. After the 37-character prefix, 55
    // remain for the input on the first line; a continuation line has no prefix.
    const std::string x55(55, 'x');
    // In "blank at 80" the blank is character 37 + 43 = 80 of the page line, and the cut falls
    // right after it. In "escape at the cut" the first line holds only 91 characters, because "\("
    // would need positions 92 and 93. Trailing blanks are dropped and leading ones kept.
    const Fall faelle[] = {
        {"exactly 92", std::string(55, 'x'), {vorn + x55}},
        {"93 without break character", std::string(56, 'x'), {vorn + x55, "x"}},
        {"150 without break character", std::string(113, 'x'), {vorn + x55, std::string(58, 'x')}},
        {"blank at 80", std::string(42, 'x') + " " + std::string(70, 'x'),
         {vorn + std::string(42, 'x') + " ", std::string(70, 'x')}},
        // A cut never separates a backslash from the character it escapes.
        {"escape at the cut", std::string(54, 'x') + "(x)" + std::string(10, 'x'),
         {vorn + std::string(54, 'x'), "\\(x\\)" + std::string(10, 'x')}},
        {"parentheses and backslash", "a(b)c\\d", {vorn + "a\\(b\\)c\\\\d"}},
        {"blanks at both ends", "  1,2   ", {vorn + "  1,2"}},
    };
    ProgrammUmgebung o;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        o.schreiben("d.txt", f.eingabe + "\r\n");
        Schreiber s({"", "Sa, 01.01.2000"});
        ASSERT_EQ(s(o.datei("d.txt"), o.datei("a.pdf")), Ergebnis::Geschrieben);
        const auto seiten = Seitentexte(o.lesen("a.pdf"));
        ASSERT_EQ(seiten.size(), 1u);
        EXPECT_EQ(seiten[0], f.zeilen);
    }
}

TEST(ConvertToPDF, WrappedLinesAndFormFeedsEndPagesEarly)
{
    ProgrammUmgebung o;
    std::string text;
    // Without a date the prefix is 22 characters, so each 100-character line becomes 122 and wraps
    // into two pieces.
    for (int k = 0; k < 20; ++k) text += std::string(100, 'x') + "\r\n";
    text += "b\r\nneu\fSeite\r\nletzte\r\n";
    o.schreiben("d.txt", text);
    Schreiber s({});
    ASSERT_EQ(s(o.datei("d.txt"), o.datei("a.pdf")), Ergebnis::Geschrieben);
    const auto seiten = Seitentexte(o.lesen("a.pdf"));
    ASSERT_EQ(seiten.size(), 3u);
    // A line wrapped into two pieces counts three: twenty of them fill the page.
    EXPECT_EQ(seiten[0].size(), 40u);
    EXPECT_EQ(seiten[1], std::vector<std::string>{"Ziehungsnummer:   21  b"});
    // The form feed begins a page although this one has room, and stays in the text.
    EXPECT_EQ(seiten[2], (std::vector<std::string>{"Ziehungsnummer:   22  neu\fSeite", "Ziehungsnummer:   23  letzte"}));
}

TEST(ConvertToPDF, DocumentValuesAreEscaped)
{
    ProgrammUmgebung o;
    o.schreiben("d.txt", "x\r\n");
    DrawHistory h;
    PdfWriter w(h);
    // Each info value holds a character that needs escaping or lies outside ASCII; rotation 90
    // goes into the page's /Rotate.
    ASSERT_EQ(w.ConvertToPDF(o.datei("d.txt"), o.datei("a.pdf"), "A (B", "C)", "\\", "Größe €", "T", "Courier", 10, 90,
                             8.5f, 11),
              Ergebnis::Geschrieben);
    const std::string pdf = o.lesen("a.pdf");
    EXPECT_NE(pdf.find("\r/Author (A \\(B)\r/CreationDate (D:"), std::string::npos);
    EXPECT_NE(pdf.find("\r/Creator (C\\))\r"), std::string::npos);
    // The umlaut, sharp s and euro sign of the subject come out one byte each.
    EXPECT_NE(pdf.find("\r/Subject (Gr\xF6\xDF" "e \x80)\r/Keywords (\\\\)\r"), std::string::npos);
    EXPECT_NE(pdf.find("\r/Rotate 90\r"), std::string::npos);
}

TEST(ConvertToPDF, ReplaceTextGoesOnBehindTheReplacement)
{
    EXPECT_EQ(PdfWriter::ReplaceText("a(b(", "(", "\\("), "a\\(b\\(");
    EXPECT_EQ(PdfWriter::ReplaceText("\\(x)", ")", "\\)"), "\\(x\\)");
    // Searching goes on behind each inserted replacement, so "aaa" with a replaced by aa gives six
    // a's instead of never ending; an empty search text leaves the input as it is.
    EXPECT_EQ(PdfWriter::ReplaceText("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(PdfWriter::ReplaceText("abc", "", "x"), "abc");
    // ZahlAmAnfang reads the number at the start after leading blanks, stops at a second dot, and
    // gives 0 when there is none.
    EXPECT_DOUBLE_EQ(ZahlAmAnfang("10pt"), 10);
    EXPECT_DOUBLE_EQ(ZahlAmAnfang("  8.5\" x 11\""), 8.5);
    EXPECT_DOUBLE_EQ(ZahlAmAnfang("1.2.3"), 1.2);
    EXPECT_DOUBLE_EQ(ZahlAmAnfang("pt"), 0);
}

TEST(ConvertToPDF, FailuresLeaveTheOldFile)
{
    ProgrammUmgebung o;
    Schreiber s({});
    // This old a.pdf must survive every failed run below.
    o.schreiben("a.pdf", "alt");
    // No input, or an empty one: nothing is written.
    EXPECT_EQ(s(o.datei("fehlt.txt"), o.datei("a.pdf")), Ergebnis::KeineEingabe);
    o.schreiben("leer.txt", "");
    EXPECT_EQ(s(o.datei("leer.txt"), o.datei("a.pdf")), Ergebnis::KeineEingabe);
    EXPECT_EQ(o.lesen("a.pdf"), "alt");

    o.schreiben("d.txt", "x\r\n");
    ::chmod(o.datei("a.pdf").c_str(), 0444);
    // A read-only target gives Schreibgeschuetzt, a missing folder Schreibfehler, and point size 0
    // Einstellung without creating b.pdf.
    EXPECT_EQ(s(o.datei("d.txt"), o.datei("a.pdf")), Ergebnis::Schreibgeschuetzt);
    EXPECT_EQ(o.lesen("a.pdf"), "alt");
    EXPECT_EQ(s(o.datei("d.txt"), o.datei("fehlt/a.pdf")), Ergebnis::Schreibfehler);
    EXPECT_EQ(s(o.datei("d.txt"), o.datei("b.pdf"), "Courier", 0), Ergebnis::Einstellung);
    EXPECT_FALSE(PdfWriter::FileExists(o.datei("b.pdf")));

    // A writable old file is replaced.
    ::chmod(o.datei("a.pdf").c_str(), 0644);
    EXPECT_EQ(s(o.datei("d.txt"), o.datei("a.pdf")), Ergebnis::Geschrieben);
    EXPECT_EQ(o.lesen("a.pdf").substr(0, 8), "%PDF-1.2");
}

TEST(ConvertToPDF, PdfToolsReadTheSaturdayHistory)
{
    if (!Vorhanden("/usr/bin/qpdf") || !Vorhanden("/usr/bin/pdftotext"))
        GTEST_SKIP() << "qpdf or poppler-utils is not installed";
    ProgrammUmgebung o;
    o.echteSamstagsdatei();
    LOTTO1.Spielart = Spielart::Samstag;
    ZiehungenLaden();
    std::string text;
    ASSERT_TRUE(DateiLesen(o.datei("SALOTTO.DAT"), text));
    // A hand-edited line with characters that need escaping, and one to wrap.
    text += "Notiz (Mai) C:\\Lotto\\ \r\n" + std::string(60, 'y') + " " + std::string(40, 'z') + "\r\n";
    o.schreiben("SALOTTO.DAT", text);
    // The loaded history's dates, so each line of the real file gets the date of its draw.
    Schreiber s(LOTTO1.Datum);
    const std::string pdf = o.datei("Samstagslotto.pdf");
    ASSERT_EQ(s(o.datei("SALOTTO.DAT"), pdf), Ergebnis::Geschrieben);

    // qpdf must exit with 0 and print no WARNING.
    const Ausgabe pruefung = Ausfuehren("/usr/bin/qpdf --check '" + pdf + "'");
    EXPECT_EQ(pruefung.status, 0) << pruefung.text;
    EXPECT_EQ(pruefung.text.find("WARNING"), std::string::npos) << pruefung.text;

    // The text as a reader lays it out, runs of blanks made one.
    auto seite = [&pdf](int n) {
        const std::string s = std::to_string(n);
        // -f and -l limit the extraction to page n, and the trailing - sends the text to standard
        // output.
        const Ausgabe a = Ausfuehren("/usr/bin/pdftotext -layout -f " + s + " -l " + s + " '" + pdf + "' -", true);
        EXPECT_EQ(a.status, 0);
        std::string t;
        // A blank is kept only after a character that is not a blank, so column padding shrinks to
        // one blank.
        for (char c : a.text)
            if (c != ' ' || t.empty() || t.back() != ' ') t.push_back(c);
        return t;
    };
    const std::string erste = seite(1);
    EXPECT_NE(erste.find("So, 09.10.1955 Ziehungsnummer: 1 1955,41,03,12,13,16,23,41,00,0\n"), std::string::npos)
        << erste.substr(0, 300);
    EXPECT_NE(erste.find("So, 25.11.1956 Ziehungsnummer: 60 1956,48,06,09,16,25,36,44,00,0\n"), std::string::npos);
    // The 3695 lines, 60 to a page, end on page 62, which also shows the page number 62.
    const std::string letzte = seite(62);
    EXPECT_NE(letzte.find("Sa, 18.07.2026 Ziehungsnummer: 3693 2026,29,05,17,33,35,39,47,00,6\n"), std::string::npos)
        << letzte;
    EXPECT_NE(letzte.find("Ziehungsnummer: 3694 Notiz (Mai) C:\\Lotto\\\n"), std::string::npos) << letzte;
    // 22 prefix characters and 60 y make 82 and the blank 83; the 40 z would pass 92, so the line
    // breaks after the blank.
    EXPECT_NE(letzte.find("Ziehungsnummer: 3695 " + std::string(60, 'y') + "\n" + std::string(40, 'z') + "\n"),
              std::string::npos);
    EXPECT_NE(letzte.find(" 62\n"), std::string::npos);

    const Ausgabe info = Ausfuehren("/usr/bin/pdfinfo '" + pdf + "'", true);
    // The output gets a newline in front so that the first field also matches "\nname:". The value
    // runs from the first non-blank after the colon to the line end, and is empty when the field
    // is missing.
    auto feld = [t = "\n" + info.text](const std::string& name) {
        const size_t a = t.find("\n" + name + ":");
        if (a == std::string::npos) return std::string();
        const size_t b = t.find_first_not_of(' ', a + name.size() + 2);
        return t.substr(b, t.find('\n', b) - b);
    };
    EXPECT_EQ(feld("Pages"), "62");
    EXPECT_EQ(feld("Author"), "vandrel - tessaril");
    EXPECT_EQ(feld("Title"), "Tessaril-PDF-Ziehungsdatei");
    EXPECT_EQ(feld("Page size"), "612 x 792 pts (letter)");
}
