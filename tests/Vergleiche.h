// Comparisons of long sequences and texts that stop at the first difference and
// report only that one: a fault in a table of millions of values fails in one
// readable message, fast, instead of a failure per value (or both tables printed
// whole).
//
//     EXPECT_TRUE(GleicheFolge(zeilen(liste), soll)) << "lstDrei";
//     EXPECT_TRUE(GleicherText(t.lesen("SALOTTO.DAT"), vorher));
//     EXPECT_TRUE(GleicheWerte(n, [&](size_t i) { return ist(i); }, [&](size_t i) { return soll(i); }));
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

namespace vergleiche_detail {
// Up to `kontext` bytes before and after `stelle`, printable.
inline std::string Ausschnitt(std::string_view text, size_t stelle, size_t kontext = 60)
{
    const size_t von = stelle > kontext ? stelle - kontext : 0;
    const size_t bis = std::min(text.size(), stelle + kontext);
    std::string s = ::testing::PrintToString(std::string(text.substr(von, bis - von)));
    if (von > 0) s = "..." + s;
    if (bis < text.size()) s += "...";
    return s;
}
}  // namespace vergleiche_detail

// Whether ist(i) equals soll(i) for every i in 0..anzahl-1; otherwise the first i
// where they differ, with both values. Nothing after that i is compared.
template <class Ist, class Soll>
::testing::AssertionResult GleicheWerte(size_t anzahl, Ist&& ist, Soll&& soll)
{
    for (size_t i = 0; i < anzahl; ++i) {
        const auto a = ist(i);
        const auto b = soll(i);
        if (!(a == b))
            return ::testing::AssertionFailure() << "erste Abweichung an der Stelle " << i << " von " << anzahl
                                                 << ":\n  ist:  " << ::testing::PrintToString(a)
                                                 << "\n  soll: " << ::testing::PrintToString(b);
    }
    return ::testing::AssertionSuccess();
}

// Whether the sequences hold equal elements in the same order; otherwise the
// first place where they differ (or where the shorter ends), with both elements
// and both lengths.
template <class A, class B>
::testing::AssertionResult GleicheFolge(const A& ist, const B& soll)
{
    const size_t n = static_cast<size_t>(std::size(ist)), m = static_cast<size_t>(std::size(soll));
    auto a = std::begin(ist);
    auto b = std::begin(soll);
    for (size_t i = 0; i < n && i < m; ++i, ++a, ++b)
        if (!(*a == *b))
            return ::testing::AssertionFailure() << "erste Abweichung an der Stelle " << i << " (Längen " << n << " und "
                                                 << m << "):\n  ist:  " << ::testing::PrintToString(*a)
                                                 << "\n  soll: " << ::testing::PrintToString(*b);
    if (n > m)
        return ::testing::AssertionFailure() << "gleich bis zur Stelle " << m << ", dann " << n - m
                                             << " Elemente zu viel, zuerst " << ::testing::PrintToString(*a);
    if (n < m)
        return ::testing::AssertionFailure() << "gleich bis zur Stelle " << n << ", dann fehlen " << m - n
                                             << " Elemente, zuerst " << ::testing::PrintToString(*b);
    return ::testing::AssertionSuccess();
}

// Whether two texts (the bytes of files, pages, reports) are equal; otherwise the
// byte and the line (from 1) where they first differ, with the bytes around it in
// both.
inline ::testing::AssertionResult GleicherText(std::string_view ist, std::string_view soll)
{
    const auto [a, b] = std::mismatch(ist.begin(), ist.end(), soll.begin(), soll.end());
    if (a == ist.end() && b == soll.end()) return ::testing::AssertionSuccess();
    const size_t stelle = static_cast<size_t>(a - ist.begin());
    const size_t zeile = static_cast<size_t>(std::count(ist.begin(), a, '\n')) + 1;
    return ::testing::AssertionFailure() << "erste Abweichung in Byte " << stelle << ", Zeile " << zeile << " (Längen "
                                         << ist.size() << " und " << soll.size() << "):\n  ist:  "
                                         << vergleiche_detail::Ausschnitt(ist, stelle)
                                         << "\n  soll: " << vergleiche_detail::Ausschnitt(soll, stelle);
}
