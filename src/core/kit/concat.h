// The string builder for long texts (clipboard tables): appends in amortised
// constant time and hands the text out once.
//
// Lengths and the capacity count 16-bit characters as the old builder did (a
// character above U+FFFF counts two); the text itself is kept in UTF-8.
#pragma once

#include <cstdint>
#include <string>

class concat {
public:
    concat() { Clear(); }

    // Starts a new text; the buffer and its capacity stay.
    void Clear();
    // Appends a text (the old builder's `concat`; C++ keeps that name for the
    // constructor). When used length + its length reaches the capacity, the
    // capacity grows by 2 * (used length + its length) + 1.
    void Concat(const std::string& text);
    int32_t Length() const { return laenge_; }
    // Exactly the texts appended since creation or the last Clear, in order.
    std::string Value() const { return puffer_; }
    // The capacity in characters.
    int64_t Kapazitaet() const { return kapazitaet_; }

private:
    std::string puffer_;
    int32_t laenge_ = 0;
    int64_t kapazitaet_ = 0;
};
