/*
 * Joins the collected lines with CR LF and encodes them as the page declares, then hands the bytes
 * to an atomic file write; HtmlText escapes texts placed in pages.
 */
#include "core/kit/Exportdatei.h"

#include "core/kit/Cp1252.h"
#include "core/kit/Dateien.h"

std::string Exportdatei::Bytes() const
{
    std::string text;
    size_t n = 0;
    for (const auto& z : zeilen_) n += z.size() + 2;
    text.reserve(n);
    for (size_t i = 0; i < zeilen_.size(); ++i) {
        text += zeilen_[i];
        // Three lines give "a\r\nb\r\nc" without the final break and "a\r\nb\r\nc\r\n" with it; no
        // lines give an empty text either way.
        if (umbruchAmEnde_ || i + 1 < zeilen_.size()) text += "\r\n";
    }
    return kodierung_ == Cp1252 ? NachCp1252(text) : text;
}

bool Exportdatei::Schreiben(const std::string& pfad) const
{
    return DateiAtomarSchreiben(pfad, Bytes());
}

std::string HtmlText(const std::string& s)
{
    std::string r;
    r.reserve(s.size());
    for (char c : s) {
        switch (c) {
        case '&': r += "&amp;"; break;
        case '<': r += "&lt;"; break;
        case '>': r += "&gt;"; break;
        case '"': r += "&quot;"; break;
        default: r += c;
        }
    }
    return r;
}
