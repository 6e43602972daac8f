// A worksheet file in the BIFF2 record format, written without a spreadsheet
// program: the caller creates the file, appends page settings, fonts, column
// widths and cells one call at a time, in the order they are to stand in the
// file, and closes it.
//
// The records are collected and the file replaces an existing one of the same
// name only when CloseFile succeeds, so a run that fails halfway leaves the old
// file as it was (Verwerfen drops an unfinished file on purpose).
//
// Texts are written in Windows-1252 ("?" for a character it cannot hold); the
// length field holds one byte, so a longer text keeps its first 255 characters.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

class ExcelFile {
public:
    // Cell kinds of WriteValue.
    enum : int32_t { xlsInteger = 0, xlsNumber = 1, xlsText = 2 };
    // The margin kinds of SetMargin are the margins' record numbers.
    enum : int16_t { xlsLeftMargin = 38, xlsRightMargin = 39, xlsTopMargin = 40, xlsBottomMargin = 41 };
    // Status numbers (those of the old runtime).
    enum : int16_t {
        FehlerArgument = 5,          // invalid argument
        FehlerUeberlauf = 6,         // overflow
        FehlerTyp = 13,              // type mismatch
        FehlerKeineDatei = 52,       // bad file name or number: no file open
        FehlerSchonOffen = 55,       // file already open
        FehlerZugriff = 75,          // path/file access error
        FehlerPfad = 76,             // path not found
    };

    // A cell value: a whole number, a floating-point number or a text (UTF-8).
    using Wert = std::variant<int64_t, double, std::string>;

    ExcelFile() = default;
    // Closes a file that is still open as CloseFile does.
    ~ExcelFile();
    ExcelFile(const ExcelFile&) = delete;
    ExcelFile& operator=(const ExcelFile&) = delete;

    // Begins the file `FileName` with the opening record. An existing file of that
    // name stays until CloseFile replaces it; a read-only one is refused (75), as
    // is a missing folder (76).
    int16_t CreateFile(const std::string& FileName);
    // Appends the closing record and writes the file; 75 when it cannot be written.
    int16_t CloseFile();
    // Forgets the open file without writing anything.
    void Verwerfen();
    bool Offen() const { return offen_; }

    // One cell at `Row`, `Col` (1-based). CellKind 0: a 16-bit integer (a value
    // outside -32768..32767 gives 6; a negative one is written as a number cell,
    // since readers take the integer field as unsigned); 1: a number; 2: a text
    // (numbers in German notation); any other kind writes nothing. A value that
    // cannot be converted gives 13 and writes nothing.
    int16_t WriteValue(int32_t CellKind, int32_t FontBits, int32_t AlignBits, int32_t ProtectBits, int32_t Row,
                       int32_t Col, const Wert& CellValue);
    // One margin record; MarginKind is its record number (38 left .. 41 bottom).
    int16_t SetMargin(int16_t MarginKind, double Inches);
    // Columns FirstColumn..LastColumn (1-based) get WidthChars characters.
    int16_t SetColumnWidth(uint8_t FirstColumn, uint8_t LastColumn, uint16_t WidthChars);
    // One font record; StyleBits: 1 bold, 2 italic, 4 underlined, 8 struck out.
    int16_t SetFont(const std::string& FontName, int16_t PointSize, int32_t StyleBits);
    int16_t SetHeader(const std::string& PageText);
    int16_t SetFooter(const std::string& PageText);
    // Refused with 5: the format's own protection would have to encipher every
    // later record, and a password written as it is protects nothing.
    int16_t SetFilePassword(const std::string& Password);
    void PrintGridLines(bool drucken);
    void ProtectSpreadsheet(bool schuetzen);

private:
    int16_t satz(uint16_t nummer, const std::string& inhalt);

    std::string pfad_;
    std::string daten_;
    bool offen_ = false;
};
