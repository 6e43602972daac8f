#include "core/draws/Ziehungsleser.h"

#include "core/kit/Format.h"

bool Ziehungsleser::AmEnde()
{
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
        ++pos_;
    }
    return true;
}

Ziehungsleser::Ergebnis Ziehungsleser::Feld(int32_t& wert)
{
    const size_t n = text_.size();
    if (pos_ >= n) return Dateiende;

    // The usual field: up to nine digits, then a separator or the end. Read in place
    // because this is the hot loop of loading every draw file (thousands of draws at
    // each start); the general path below gives the same result for it.
    {
        size_t p = pos_;
        int32_t v = 0;
        while (p < n && p - pos_ < 9) {
            const unsigned d = static_cast<unsigned>(static_cast<unsigned char>(text_[p])) - '0';
            if (d > 9) break;
            v = v * 10 + static_cast<int32_t>(d);
            ++p;
        }
        if (p > pos_ && (p == n || text_[p] == ',' || text_[p] == '\r' || text_[p] == '\n')) {
            if (p < n) {
                if (text_[p] == '\r' && p + 1 < n && text_[p + 1] == '\n') p += 2;
                else ++p;
            }
            pos_ = p;
            wert = v;
            return Ok;
        }
    }
    while (pos_ < n && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    const size_t anfang = pos_;
    while (pos_ < n && text_[pos_] != ',' && text_[pos_] != '\r' && text_[pos_] != '\n') ++pos_;
    size_t ende = pos_;
    while (ende > anfang && (text_[ende - 1] == ' ' || text_[ende - 1] == '\t')) --ende;
    // Consume the separator: a comma, or one line end (CR, LF or CR LF).
    if (pos_ < n) {
        if (text_[pos_] == ',') ++pos_;
        else if (text_[pos_] == '\r') {
            ++pos_;
            if (pos_ < n && text_[pos_] == '\n') ++pos_;
        } else ++pos_;
    }

    // The field without its blanks and tabs; an empty field, a sign alone or any other
    // character is no number and reads as 0.
    const auto v = Ganzzahlfeld(std::string_view(text_).substr(anfang, ende - anfang),
                                {.vorzeichen = true, .blanksRundum = false});
    if (!v) {
        wert = 0;
        return Ok;
    }
    if (*v > INT32_MAX || *v < INT32_MIN) return Ueberlauf;
    wert = static_cast<int32_t>(*v);
    return Ok;
}
