// The text files the exports write: HTML pages and CSV lists, line by line.
//
//     Exportdatei d;                                  // Windows-1252, CR LF after every line
//     d.Zeile("<td>" + HtmlText(zelle) + "</td>");    // texts from outside escaped
//     DateiSchreibenOderMelden(pfad, d.Bytes(), this); // in a window (platform/Schreiben.h),
//     d.Schreiben(pfad);                              // or here: atomic, false on failure
//
// Lines are given in UTF-8 (the program's texts); Bytes() encodes them as the page
// declares: Windows-1252 (a character it cannot hold becomes "?") or UTF-8.
#pragma once

#include <string>
#include <vector>

class Exportdatei {
public:
    enum Kodierung { Cp1252, Utf8 };
    // `umbruchAmEnde`: whether the last line also ends with CR LF.
    explicit Exportdatei(Kodierung kodierung = Cp1252, bool umbruchAmEnde = true)
        : kodierung_(kodierung), umbruchAmEnde_(umbruchAmEnde)
    {
    }

    void Zeile(std::string utf8) { zeilen_.push_back(std::move(utf8)); }
    const std::vector<std::string>& Zeilen() const { return zeilen_; }
    // The file's bytes: the lines joined by CR LF, encoded.
    std::string Bytes() const;
    // Replaces `pfad` by the file through a temporary file in its folder; false
    // (and the old file kept) when it cannot be written.
    bool Schreiben(const std::string& pfad) const;

private:
    Kodierung kodierung_;
    bool umbruchAmEnde_;
    std::vector<std::string> zeilen_;
};

// The text with &, <, > and " written as HTML entities.
std::string HtmlText(const std::string& text);
