/*
 * Builds a BIFF2 worksheet in memory and writes it out in one piece. Each public call packs its
 * fields into little-endian bytes and hands them to satz, which appends a record of number, length
 * and content to daten_ while the file is open. CreateFile checks the target path, marks the
 * object open and writes the opening record. CloseFile appends the closing record and passes the
 * whole buffer to DateiAtomarSchreiben. Calls made between the two land in the file in the order
 * they are made.
 */
#include "export/ExcelFile.h"

#include <bit>
#include <cmath>
#include <stdexcept>
#include <sys/stat.h>

#include "core/kit/Cp1252.h"
#include "core/kit/Dateien.h"
#include "core/kit/Format.h"

namespace {
constexpr uint16_t BOF = 0x0009, EOF_ = 0x000A, INTEGER = 0x0002, NUMBER = 0x0003, LABEL = 0x0004, FONT = 0x0031,
                   COLWIDTH = 0x0024, HEADER = 0x0014, FOOTER = 0x0015, PRINTGRIDLINES = 0x002B, PROTECT = 0x0012;

// Low byte first whatever the host byte order, so wort(s, 0x0209) appends 0x09 and then 0x02.
void wort(std::string& s, uint16_t w)
{
    s.push_back(static_cast<char>(w & 0xFF));
    s.push_back(static_cast<char>(w >> 8));
}

// The double's eight bytes are appended least significant first, matching the byte order of wort.
void gleitzahl(std::string& s, double d)
{
    const auto bits = std::bit_cast<uint64_t>(d);
    for (int i = 0; i < 8; ++i) s.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

// The text field: length byte and the Windows-1252 bytes, at most 255.
void textfeld(std::string& s, const std::string& utf8)
{
    std::string t = NachCp1252(utf8);
    // The text is cut after conversion, where each character is one Windows-1252 byte, so the
    // length byte below never exceeds 255.
    if (t.size() > 255) t.resize(255);
    s.push_back(static_cast<char>(t.size()));
    s += t;
}

// Row, column and the three attribute bytes of a cell record.
std::string zellkopf(int32_t row, int32_t col, int32_t font, int32_t align, int32_t protect)
{
    std::string s;
    // Callers count rows and columns from 1 while the record stores them from 0, so row 1 is
    // written as 0.
    wort(s, static_cast<uint16_t>(row - 1));
    wort(s, static_cast<uint16_t>(col - 1));
    s.push_back(static_cast<char>(protect & 0xFF));
    s.push_back(static_cast<char>(font & 0xFF));
    s.push_back(static_cast<char>(align & 0xFF));
    return s;
}

bool alsZahl(const ExcelFile::Wert& w, double& d)
{
    if (const auto* i = std::get_if<int64_t>(&w)) d = static_cast<double>(*i);
    else if (const auto* x = std::get_if<double>(&w)) d = *x;
    else return ZahlLesen(std::get<std::string>(w), d);
    return true;
}

std::string alsText(const ExcelFile::Wert& w)
{
    if (const auto* i = std::get_if<int64_t>(&w)) return std::to_string(*i);
    if (const auto* x = std::get_if<double>(&w)) return ZahlText(*x);
    return std::get<std::string>(w);
}
}  // namespace

ExcelFile::~ExcelFile()
{
    if (offen_) CloseFile();
}

int16_t ExcelFile::CreateFile(const std::string& FileName)
{
    // A second CreateFile would drop the records collected so far, so it is refused with 55 while
    // a file is open.
    if (offen_) return FehlerSchonOffen;
    struct stat st {};
    if (::stat(FileName.c_str(), &st) == 0) {
        // A file the user marked read-only is kept, and so is anything that is no file.
        if (!S_ISREG(st.st_mode) || !(st.st_mode & S_IWUSR)) return FehlerZugriff;
    } else {
        // The folder is everything up to and including the last '/', so "out/a.xls" checks "out/";
        // a name without a slash checks ".".
        const size_t schnitt = FileName.find_last_of('/');
        const std::string ordner = schnitt == std::string::npos ? "." : FileName.substr(0, schnitt + 1);
        if (::stat(ordner.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return FehlerPfad;
    }
    pfad_ = FileName;
    daten_.clear();
    // offen_ must be set before the opening record is written, because satz refuses every record
    // while the object is closed.
    offen_ = true;
    std::string bof;
    wort(bof, 0x0002);  // BIFF2
    wort(bof, 0x0010);  // worksheet
    return satz(BOF, bof);
}

int16_t ExcelFile::CloseFile()
{
    if (!offen_) return FehlerKeineDatei;
    satz(EOF_, {});
    // The object counts as closed and its buffer is emptied before the write, so after a failed
    // write a new CreateFile can start and the destructor writes nothing.
    offen_ = false;
    std::string daten;
    daten.swap(daten_);
    return DateiAtomarSchreiben(pfad_, daten) ? 0 : FehlerZugriff;
}

void ExcelFile::Verwerfen()
{
    offen_ = false;
    daten_.clear();
}

int16_t ExcelFile::satz(uint16_t nummer, const std::string& inhalt)
{
    // Every setter passes through here, so any call without an open file gives 52 and appends
    // nothing.
    if (!offen_) return FehlerKeineDatei;
    wort(daten_, nummer);
    wort(daten_, static_cast<uint16_t>(inhalt.size()));
    daten_ += inhalt;
    return 0;
}

int16_t ExcelFile::WriteValue(int32_t CellKind, int32_t FontBits, int32_t AlignBits, int32_t ProtectBits, int32_t Row,
                              int32_t Col, const Wert& CellValue)
{
    std::string s = zellkopf(Row, Col, FontBits, AlignBits, ProtectBits);
    switch (CellKind) {
    case xlsInteger: {
        double d = 0;
        if (!alsZahl(CellValue, d)) return FehlerTyp;
        int32_t n = 0;
        try {
            // CInt's overflow_error becomes status 6, so the caller gets a status instead of an
            // exception and no record is appended.
            n = CInt(d);
        } catch (const std::overflow_error&) {
            return FehlerUeberlauf;
        }
        // A negative value goes into an eight-byte number record instead, so -5 is stored as the
        // double -5.0.
        if (n < 0) {
            gleitzahl(s, n);
            return satz(NUMBER, s);
        }
        wort(s, static_cast<uint16_t>(n));
        return satz(INTEGER, s);
    }
    case xlsNumber: {
        double d = 0;
        if (!alsZahl(CellValue, d)) return FehlerTyp;
        gleitzahl(s, d);
        return satz(NUMBER, s);
    }
    case xlsText:
        textfeld(s, alsText(CellValue));
        return satz(LABEL, s);
    default:
        // Unknown cell kinds append nothing and still report 0.
        return 0;
    }
}

int16_t ExcelFile::SetMargin(int16_t MarginKind, double Inches)
{
    std::string s;
    gleitzahl(s, Inches);
    return satz(static_cast<uint16_t>(MarginKind), s);
}

int16_t ExcelFile::SetColumnWidth(uint8_t FirstColumn, uint8_t LastColumn, uint16_t WidthChars)
{
    std::string s;
    s.push_back(static_cast<char>(FirstColumn - 1));
    s.push_back(static_cast<char>(LastColumn - 1));
    // The width is stored in 1/256 of a character, so 14 characters become 3584.
    wort(s, static_cast<uint16_t>(WidthChars * 256));
    return satz(COLWIDTH, s);
}

int16_t ExcelFile::SetFont(const std::string& FontName, int16_t PointSize, int32_t StyleBits)
{
    std::string s;
    // The size is stored in twentieths of a point, so 10 points become 200.
    wort(s, static_cast<uint16_t>(PointSize * 20));
    wort(s, static_cast<uint16_t>(StyleBits & 0xFF));
    textfeld(s, FontName);
    return satz(FONT, s);
}

int16_t ExcelFile::SetHeader(const std::string& PageText)
{
    std::string s;
    textfeld(s, PageText);
    return satz(HEADER, s);
}

int16_t ExcelFile::SetFooter(const std::string& PageText)
{
    std::string s;
    textfeld(s, PageText);
    return satz(FOOTER, s);
}

int16_t ExcelFile::SetFilePassword(const std::string&)
{
    // Never writes a record: the result is 5 while a file is open and 52 otherwise.
    return offen_ ? FehlerArgument : FehlerKeineDatei;
}

void ExcelFile::PrintGridLines(bool drucken)
{
    std::string s;
    wort(s, drucken ? 1 : 0);
    // The status of satz is dropped here, so without an open file this call does nothing and
    // reports nothing.
    satz(PRINTGRIDLINES, s);
}

void ExcelFile::ProtectSpreadsheet(bool schuetzen)
{
    std::string s;
    wort(s, schuetzen ? 1 : 0);
    satz(PROTECT, s);
}
