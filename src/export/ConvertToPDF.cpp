/*
 * Turns a text file into a PDF 1.2 document of plain text pages, printing each input line behind
 * the date and number of the draw it belongs to. ConvertToPDF checks the paths and lets setuppdf
 * derive the page geometry, then builds the whole file in inhalt_. startpdf writes the header,
 * writeobjects the info, font, encoding and resource objects, writepages the pages, and endpdf the
 * catalog, page tree, cross-reference table and trailer. offsets_ holds each object's byte offset
 * at the index of its number, which endpdf needs for the table, so these calls must come in this
 * order.
 */
#include "export/ConvertToPDF.h"

#include <string_view>
#include <sys/stat.h>

#include "core/kit/Cp1252.h"
#include "core/kit/Dateien.h"
#include "core/kit/Format.h"
#include "core/kit/Kalender.h"

namespace {
// Object numbers of the fixed objects; page i has 3i + 4 .. 3i + 6.
constexpr int32_t Info = 1, Katalog = 2, Seitenbaum = 3, Schrift = 4, Kodierung = 5, Ressourcen = 6;
// Baseline of the page number, in points above the page's lower edge.
constexpr int32_t SeitennummerY = 25;

// A fixed-point value of four decimals in its shortest form: 10, 9.6, 16.8.
std::string festkomma(int64_t zehntausendstel)
{
    // Example: 168000 gives "16" and a rest of 8000; "18000" without its first digit is "8000",
    // which stripped of trailing zeros is "8", so the result is "16.8". Adding 10000 keeps the
    // leading zeros of a rest such as 500, which becomes "05".
    std::string s = std::to_string(zehntausendstel / 10000);
    int64_t rest = zehntausendstel % 10000;
    if (rest == 0) return s;
    std::string nach = std::to_string(rest + 10000).substr(1);
    while (nach.back() == '0') nach.pop_back();
    return s + "." + nach;
}

std::string jetzt()
{
    const Zeitpunkt z = Jetzt();
    // Digits only, year down to second, as the D: date of the info object takes them.
    return MitNullen(z.datum.jahr, 4) + MitNullen(z.datum.monat, 2) + MitNullen(z.datum.tag, 2) + MitNullen(z.stunde, 2) +
           MitNullen(z.minute, 2) + MitNullen(z.sekunde, 2);
}

// Escapes the characters that end or escape a literal string.
std::string maskiert(const std::string& text)
{
    // Backslashes are doubled first; doing this after the parentheses would also double the
    // backslashes just put in front of them.
    std::string s = PdfWriter::ReplaceText(text, "\\", "\\\\");
    s = PdfWriter::ReplaceText(s, "(", "\\(");
    return PdfWriter::ReplaceText(s, ")", "\\)");
}

std::string getrimmt(const std::string& s)
{
    // Only spaces are trimmed, and a line of spaces alone becomes empty.
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

bool istUmbruchzeichen(char c)
{
    // A wrapped line may be cut right behind any of these characters.
    return std::string_view("*&^%$#,. ;<=>[])}!\"").find(c) != std::string_view::npos;
}

// The lines of a text, ending at CR LF, CR or LF; blank lines after the last
// non-blank one are the end of the file, not lines.
std::vector<std::string> zeilenVon(const std::string& text)
{
    // Example: "a\r\n\r\nb\n  \n" gives "a", "" and "b". CR LF counts as one line end, and the
    // last line of spaces is dropped as trailing. A text without a final line end still yields its
    // last line.
    std::vector<std::string> z;
    size_t i = 0;
    while (i < text.size()) {
        const size_t e = text.find_first_of("\r\n", i);
        if (e == std::string::npos) {
            z.push_back(text.substr(i));
            break;
        }
        z.push_back(text.substr(i, e - i));
        i = e + 1;
        if (text[e] == '\r' && i < text.size() && text[i] == '\n') ++i;
    }
    while (!z.empty() && getrimmt(z.back()).empty()) z.pop_back();
    return z;
}

// Where to cut a piece of `c` characters from an escaped line: behind the last
// break character of its second half, else behind the c-th character, but never
// between a backslash and the character it escapes.
size_t schnittstelle(const std::string& zeile, size_t c)
{
    // With c = 10, the search looks at characters 9 down to 4 (i from 10 to 5).
    for (size_t i = c; i >= c / 2 && i > 0; --i)
        if (istUmbruchzeichen(zeile[i - 1])) return i;
    // Without a break character, escape pairs are stepped over as units. When the walk passes c, a
    // backslash stands at c - 1, and the cut goes before it so the backslash stays with its
    // character.
    size_t i = 0;
    while (i < c) i += zeile[i] == '\\' ? 2 : 1;
    return i > c ? c - 1 : c;
}
}  // namespace

double ZahlAmAnfang(const std::string& text)
{
    // Val reads the leading number with its plus and minus options off and decimals on.
    return Val(text, {.plus = false, .minus = false, .dezimalen = true});
}

bool PdfWriter::FileExists(const std::string& path)
{
    struct stat st {};
    // Only an existing regular file of at least one byte counts, so an empty input file is
    // reported as missing input.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
}

std::string PdfWriter::ReplaceText(const std::string& text, const std::string& such, const std::string& ersatz)
{
    std::string r = text;
    // An empty search string would match again at the same spot without end, so the text is
    // returned unchanged.
    if (such.empty()) return r;
    size_t i = r.find(such);
    while (i != std::string::npos) {
        r.replace(i, such.size(), ersatz);
        i = r.find(such, i + ersatz.size());
    }
    return r;
}

PdfWriter::Ergebnis PdfWriter::ConvertToPDF(const std::string& InputPath, const std::string& OutputPath,
                                            const std::string& Author, const std::string& Creator,
                                            const std::string& Keywords, const std::string& Subject,
                                            const std::string& Title, const std::string& FontName, int16_t FontSize,
                                            int16_t Rotation, float PageWidth, float PageHeight)
{
    if (!FileExists(InputPath)) return Ergebnis::KeineEingabe;
    struct stat st {};
    // An output path that already exists must be a regular file with the owner's write bit set; a
    // path that does not exist yet passes.
    if (::stat(OutputPath.c_str(), &st) == 0 && (!S_ISREG(st.st_mode) || !(st.st_mode & S_IWUSR)))
        return Ergebnis::Schreibgeschuetzt;
    // setuppdf clears the buffers of any earlier conversion by this writer before it can fail.
    if (!setuppdf(FontName, FontSize, Rotation, PageWidth, PageHeight)) return Ergebnis::Einstellung;
    autor_ = Author;
    ersteller_ = Creator;
    stichworte_ = Keywords;
    thema_ = Subject;
    titel_ = Title;
    eingabe_ = InputPath;
    startpdf();
    writeobjects();
    // On an unreadable input, the half-built document stays in inhalt_ until the next setuppdf
    // clears it, and no file is written.
    if (!writepages()) return Ergebnis::EingabeUnlesbar;
    endpdf();
    std::string dokument;
    // swap leaves inhalt_ empty, so the writer keeps no copy of the written document.
    dokument.swap(inhalt_);
    return DateiAtomarSchreiben(OutputPath, dokument) ? Ergebnis::Geschrieben : Ergebnis::Schreibfehler;
}

bool PdfWriter::setuppdf(const std::string& FontName, int16_t FontSize, int16_t Rotation, float PageWidth,
                         float PageHeight)
{
    // Page sizes are taken in inches: 8.5 by 11 gives 612 by 792 points.
    hoehe_ = static_cast<int32_t>(RundenGerade(PageHeight * 72.0f));
    breite_ = static_cast<int32_t>(RundenGerade(PageWidth * 72.0f));
    schrift_ = FontName;
    // Font size and leading are held in ten-thousandths for festkomma: size 10 gives 100000 and a
    // leading of 120000, that is 12 points.
    groesse4_ = int64_t{FontSize} * 10000;
    zeilenabstand4_ = RundenGerade(FontSize * 1.2 * 10000);
    drehung_ = Rotation;
    inhalt_.clear();
    offsets_.assign(1, 0);
    seitenObjekte_.clear();
    seiten_ = 0;
    seitenZeilen_ = 0;
    // The state above is reset before this check, so a failed setup leaves no pages from an
    // earlier run; a size of zero would also divide by zero in the line counts below.
    if (FontSize <= 0) return false;
    // For 792 points and a 12-point leading: (792 - 72) / 12 = 60 lines per page.
    zeilenProSeite_ = static_cast<int32_t>(RundenGerade((hoehe_ - 72) / (zeilenabstand4_ / 10000.0)));
    std::string klein;
    // Only ASCII capitals are lowered, which is enough for the comparison with the two names
    // below.
    for (char c : FontName) klein.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    const double faktor = klein == "courier" ? 1.5 : klein == "arial" ? 2.0 : 2.2;
    // Characters per line come from a factor per font: Courier at 10 points on 612 points gives
    // 612 * 1.5 / 10 = 91.8, rounded to 92. Any font other than Courier and Arial uses 2.2.
    zeichenProZeile_ = static_cast<int32_t>(RundenGerade(breite_ * faktor / FontSize));
    // A page without a line or a line without a character would never end.
    return zeilenProSeite_ >= 1 && zeichenProZeile_ >= 2;
}

void PdfWriter::writeline(const std::string& zeile, const char* ende)
{
    inhalt_ += zeile;
    inhalt_ += ende;
}

void PdfWriter::objektBeginnt()
{
    // The offset goes to the index that becomes the object's number, so object numbers and xref
    // entries stay in step.
    offsets_.push_back(static_cast<int64_t>(inhalt_.size()));
    writeline(std::to_string(offsets_.size() - 1) + " 0 obj");
}

void PdfWriter::startpdf()
{
    writeline("%PDF-1.2");
    writeline("%\xE2\xE3\xCF\xD3");
}

void PdfWriter::writeobjects()
{
    // A set Zeitstempel function supplies the date instead of the clock, so the output does not
    // depend on the time of the run.
    const std::string datum = Zeitstempel ? Zeitstempel() : jetzt();
    // Texts are converted to Cp1252 first, matching the WinAnsi encoding of the font, and escaped
    // afterwards.
    auto wert = [](const std::string& utf8) { return maskiert(NachCp1252(utf8)); };
    objektBeginnt();  // 1
    writeline("<<");
    writeline("/Author (" + wert(autor_) + ")");
    writeline("/CreationDate (D:" + datum + ")");
    writeline("/Creator (" + wert(ersteller_) + ")");
    writeline("/Producer (Dura-REV v1.0)");
    writeline("/Title (" + wert(titel_) + ")");
    writeline("/Subject (" + wert(thema_) + ")");
    writeline("/Keywords (" + wert(stichworte_) + ")");
    writeline(">>");
    writeline("endobj");
    // Objects 2 and 3 stand at the end of the file; their numbers are fixed now.
    offsets_.resize(Schrift, 0);
    objektBeginnt();  // 4
    writeline("<<");
    writeline("/Type /Font");
    writeline("/Subtype /Type1");
    writeline("/Name /F1");
    writeline("/Encoding " + std::to_string(Kodierung) + " 0 R");
    writeline("/BaseFont /" + NachCp1252(schrift_));
    writeline(">>");
    writeline("endobj");
    objektBeginnt();  // 5
    writeline("<<");
    writeline("/Type /Encoding");
    writeline("/BaseEncoding /WinAnsiEncoding");
    writeline(">>");
    writeline("endobj");
    objektBeginnt();  // 6
    writeline("<<");
    writeline("  /Font << /F1 " + std::to_string(Schrift) + " 0 R >>");
    writeline("  /ProcSet [ /PDF /Text ]");
    writeline(">>");
    writeline("endobj");
}

int64_t PdfWriter::startpage()
{
    objektBeginnt();
    const int32_t p = static_cast<int32_t>(offsets_.size() - 1);
    ++seiten_;
    // The page object's number p is also kept for the Kids list of the page tree.
    seitenObjekte_.push_back(p);
    writeline("<<");
    writeline("/Type /Page");
    writeline("/Parent " + std::to_string(Seitenbaum) + " 0 R");
    writeline("/Resources " + std::to_string(Ressourcen) + " 0 R");
    // The page's content stream is the next object, and the stream's length is the one after that,
    // written by endpage once the length is known.
    writeline("/Contents " + std::to_string(p + 1) + " 0 R");
    writeline("/Rotate " + std::to_string(drehung_));
    writeline(">>");
    writeline("endobj");
    objektBeginnt();
    writeline("<<");
    writeline("/Length " + std::to_string(p + 2) + " 0 R");
    writeline(">>");
    writeline("stream", "\r\n");
    // The length counts from here, behind the stream line's end, up to the start of endstream.
    const auto streamStart = static_cast<int64_t>(inhalt_.size());
    writeline("BT");
    writeline("/F1 " + festkomma(groesse4_) + " Tf");
    // The first text line starts 50 points from the left and 40 below the top; each T* then moves
    // down by the leading set with TL.
    writeline("1 0 0 1 50 " + std::to_string(hoehe_ - 40) + " Tm");
    writeline(festkomma(zeilenabstand4_) + " TL");
    return streamStart;
}

// Closes the text object and the stream, then writes the length object p + 2 that the stream's
// dictionary points to, and starts the next page's line count at 0. The returned string is always
// empty.
std::string PdfWriter::endpage(int64_t StreamStart)
{
    writeline("ET");
    const auto streamEnde = static_cast<int64_t>(inhalt_.size());
    writeline("endstream");
    writeline("endobj");
    objektBeginnt();
    writeline(std::to_string(streamEnde - StreamStart));
    writeline("endobj");
    seitenZeilen_ = 0;
    return {};
}

// Writes the page number into the still open text object; for a width of 595 points, breite_ *
// 5000 is 2975000, printed as 297.5. The font is set once more after the number.
void PdfWriter::seitenfuss()
{
    // The page number sits at the middle of the page width, a half point for an odd width.
    writeline("1 0 0 1 " + festkomma(int64_t{breite_} * 5000) + " " + std::to_string(SeitennummerY) + " Tm");
    writeline("(" + std::to_string(seiten_) + ") Tj");
    writeline("/F1 " + festkomma(groesse4_) + " Tf");
}

// Closes the current page with its number and opens the next; streamStart is updated through the
// reference, so the new page's length is measured from its own stream.
void PdfWriter::seitenwechsel(int64_t& streamStart)
{
    seitenfuss();
    endpage(streamStart);
    streamStart = startpage();
}

void PdfWriter::textzeile(const std::string& text)
{
    // The text arrives already escaped, and the CR LF pair is written inside the literal string.
    writeline("T* (" + text + "\r\n) Tj");
}

bool PdfWriter::writepages()
{
    std::string text;
    if (!DateiLesen(eingabe_, text)) return false;
    int64_t streamStart = startpage();
    // Starting at -1 makes the first line's increment bring the count to 0.
    seitenZeilen_ = -1;
    const auto c = static_cast<size_t>(zeichenProZeile_);
    int32_t k = 0;
    for (const std::string& gelesen : zeilenVon(text)) {
        ++seitenZeilen_;
        // k counts every input line from 1, blank ones included, and is used both for the printed
        // number and for the date lookup.
        ++k;
        // A line beyond the loaded draws has no date in front of it.
        std::string zeile = h_.DatumVon(k) + " Ziehungsnummer: " + Rechtsbuendig(k, 4) + "  " + gelesen;
        // A full page, or a form feed anywhere in the line, starts a new page before the line is
        // written.
        if (seitenZeilen_ >= zeilenProSeite_ || zeile.find('\f') != std::string::npos) seitenwechsel(streamStart);
        // Escaping comes before the length check, so c counts escaped characters.
        zeile = getrimmt(maskiert(zeile));
        if (zeile.size() > c) {
            // Each piece adds one to the page's line count and may start a new page before the
            // next piece; while the rest still holds a form feed, every piece is followed by a
            // page change.
            while (zeile.size() > c) {
                const size_t schnitt = schnittstelle(zeile, c);
                const std::string stueck = zeile.substr(0, schnitt);
                zeile.erase(0, schnitt);
                textzeile(stueck);
                ++seitenZeilen_;
                if (seitenZeilen_ >= zeilenProSeite_ || zeile.find('\f') != std::string::npos)
                    seitenwechsel(streamStart);
            }
            ++seitenZeilen_;
        }
        textzeile(zeile);
    }
    // The last page is closed the same way; a file of blank lines alone gives one page showing
    // only its number.
    seitenfuss();
    endpage(streamStart);
    return true;
}

void PdfWriter::endpdf()
{
    // The catalog and the page tree go last, because Count and the Kids list need every page;
    // their offsets fill the slots held at 0 since writeobjects.
    offsets_[Katalog] = static_cast<int64_t>(inhalt_.size());
    writeline(std::to_string(Katalog) + " 0 obj");
    writeline("<<");
    writeline("/Type /Catalog");
    writeline("/Pages " + std::to_string(Seitenbaum) + " 0 R");
    writeline(">>");
    writeline("endobj");
    offsets_[Seitenbaum] = static_cast<int64_t>(inhalt_.size());
    writeline(std::to_string(Seitenbaum) + " 0 obj");
    writeline("<<");
    writeline("/Type /Pages");
    writeline("/Count " + std::to_string(seiten_));
    writeline("/MediaBox [ 0 0 " + std::to_string(breite_) + " " + std::to_string(hoehe_) + " ]");
    std::string kinder = "/Kids [ ";
    for (int32_t p : seitenObjekte_) kinder += std::to_string(p) + " 0 R ";
    writeline(kinder + "]");
    writeline(">>");
    writeline("endobj");
    // startxref names this offset, where the xref keyword begins.
    const auto xref = static_cast<int64_t>(inhalt_.size());
    const size_t n = offsets_.size() - 1;
    writeline("xref");
    writeline("0 " + std::to_string(n + 1));
    // Entry 0 is the free head of the list, with generation 65535; each following entry gives an
    // object's offset as ten digits, in object-number order.
    writeline("0000000000 65535 f ");
    for (size_t i = 1; i <= n; ++i) writeline(MitNullen(offsets_[i], 10) + " 00000 n ");
    writeline("trailer");
    writeline("<<");
    writeline("/Size " + std::to_string(n + 1));
    writeline("/Root " + std::to_string(Katalog) + " 0 R");
    writeline("/Info " + std::to_string(Info) + " 0 R");
    writeline(">>");
    writeline("startxref");
    writeline(std::to_string(xref));
    writeline("%%EOF");
}
