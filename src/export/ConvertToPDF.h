// Turns a draw file into a PDF 1.2 document: one Type 1 font in the Windows ANSI
// encoding, one page size and rotation for all pages, a fixed number of lines per
// page, long lines wrapped after a break character, the page number at the foot
// of each page. Input line k is printed behind the date and the number of draw k.
//
// Every line of the file ends with a carriage return alone, except the "stream"
// keyword, whose line ends with CR LF as readers require; offsets, stream lengths
// and the cross-reference table count every byte. Strings are escaped, so a
// backslash or parenthesis in the text or in a document value stays text.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/draws/LOTTO1.h"

class PdfWriter {
public:
    enum class Ergebnis {
        Geschrieben,       // the output file holds the new document
        KeineEingabe,      // the input file is missing or empty: nothing written
        EingabeUnlesbar,   // the input could not be read: nothing written
        Schreibgeschuetzt, // the output file is read-only: it stays as it was
        Schreibfehler,     // the output could not be written: an old file stays as it was
        Einstellung,       // a font size or page that leaves no room: nothing written
    };

    // Line k of the input is printed behind the date of draw k of `h`.
    explicit PdfWriter(const DrawHistory& h) : h_(h) {}

    // Converts the input file into the output file, which is replaced only by a
    // complete document. Texts are UTF-8 and written in Windows-1252 ("?" for what
    // it cannot hold); the input file's bytes are taken as Windows-1252 already.
    Ergebnis ConvertToPDF(const std::string& InputPath, const std::string& OutputPath, const std::string& Author,
                          const std::string& Creator, const std::string& Keywords, const std::string& Subject,
                          const std::string& Title, const std::string& FontName, int16_t FontSize, int16_t Rotation,
                          float PageWidth, float PageHeight);

    // Ends the current page: "ET", its stream and its length object. Returns "".
    std::string endpage(int64_t StreamStart);
    // Writes catalog, page tree, cross-reference section and trailer.
    void endpdf();

    // True when the file exists and is longer than 0 bytes.
    static bool FileExists(const std::string& path);
    // Every occurrence of `such` (not empty) replaced; the search goes on behind
    // the inserted replacement, so a replacement holding `such` is not replaced again.
    static std::string ReplaceText(const std::string& text, const std::string& such, const std::string& ersatz);

    // The creation date "YYYYMMDDHHNNSS" for the information object; the local
    // time when not set (tests fix it).
    std::function<std::string()> Zeitstempel;

    // The settings of the last conversion.
    int32_t Seitenbreite() const { return breite_; }
    int32_t Seitenhoehe() const { return hoehe_; }
    int32_t ZeilenProSeite() const { return zeilenProSeite_; }
    int32_t ZeichenProZeile() const { return zeichenProZeile_; }
    int32_t Seiten() const { return seiten_; }

private:
    bool setuppdf(const std::string& FontName, int16_t FontSize, int16_t Rotation, float PageWidth, float PageHeight);
    void writeline(const std::string& zeile, const char* ende = "\r");
    void startpdf();
    void writeobjects();
    bool writepages();
    int64_t startpage();
    void textzeile(const std::string& text);
    void seitenfuss();
    void seitenwechsel(int64_t& streamStart);
    void objektBeginnt();

    const DrawHistory& h_;
    std::string inhalt_;  // the document so far
    std::vector<int64_t> offsets_{0};  // offset of object n at index n
    std::vector<int32_t> seitenObjekte_;
    int32_t seiten_ = 0;
    int32_t seitenZeilen_ = 0;
    std::string schrift_;
    int64_t groesse4_ = 0;  // font size in ten-thousandths
    int64_t zeilenabstand4_ = 0;
    int16_t drehung_ = 0;
    int32_t breite_ = 0, hoehe_ = 0;
    int32_t zeilenProSeite_ = 0, zeichenProZeile_ = 0;
    std::string autor_, ersteller_, stichworte_, thema_, titel_, eingabe_;
};

// The number at the beginning of a text: leading blanks skipped, then digits with
// at most one decimal point; 0 when there are none ("10pt" is 10, "8.5\" x 11\"" 8.5).
double ZahlAmAnfang(const std::string& text);
