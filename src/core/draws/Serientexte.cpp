/*
 * Maps a Spielart to each of the texts that name it, one function per form. The switches give the
 * Saturday text to every value other than MittwochA and MittwochB, so both Saturday values get it.
 * SeriennameOhneKlammern is the only function that returns "" for a value it does not match.
 * SerienkuerzelAusDatum builds a tag from a date text instead, and Spielartentitel from three box
 * states.
 */
#include "core/draws/Serientexte.h"

std::string SeriennameGross(Spielart spielart)
{
    switch (spielart) {
    // The trailing blank is part of the label text and is kept.
    case Spielart::MittwochA: return "MITTWOCHSLOTTO ";
    case Spielart::MittwochB: return "MITTWOCHSLOTTO (B)";
    default: return "SAMSTAGSLOTTO";
    }
}

std::string SeriennameKlein(Spielart spielart)
{
    switch (spielart) {
    case Spielart::MittwochA: return "Mittwochslotto ";
    case Spielart::MittwochB: return "Mittwochslotto (B)";
    default: return "Samstagslotto";
    }
}

std::string SeriennameOhneKlammern(Spielart spielart)
{
    // IstSamstag covers SamstagBeimStart and Samstag; a value no branch matches falls through to
    // "".
    if (IstSamstag(spielart)) return "Samstagslotto";
    if (spielart == Spielart::MittwochA) return "Mittwochslotto ";
    if (spielart == Spielart::MittwochB) return "Mittwochslotto B";
    return "";
}

std::string StartjahrText(Spielart spielart)
{
    // Startjahr gives 1986 for both Wednesday series and 1955 otherwise.
    return std::to_string(Startjahr(spielart));
}

std::string SerienkuerzelMitKlammern(Spielart spielart)
{
    switch (spielart) {
    case Spielart::MittwochA: return "Mi";
    case Spielart::MittwochB: return "Mi(B)";
    default: return "Sa";
    }
}

std::string SerienkuerzelOhneKlammern(Spielart spielart)
{
    return spielart == Spielart::MittwochA ? "Mi" : spielart == Spielart::MittwochB ? "MiB" : "Sa";
}

std::string SerienkuerzelProtokoll(Spielart spielart)
{
    return spielart == Spielart::MittwochA ? "Mi" : spielart == Spielart::MittwochB ? "M(B)" : "Sa";
}

std::string SerienkuerzelAusDatum(const std::string& datumText, DienstagImKuerzel dienstag)
{
    // substr takes at most the two characters present, so "" gives "". Any capital "B" in the text
    // appends "(B)": a date text ending in " (B)" with the prefix "Mi" gives "Mi(B)".
    std::string k = datumText.substr(0, 2);
    if (datumText.find('B') != std::string::npos) k += "(B)";
    // Only the bare two-character tags are compared: "Di, 26.12.1961" gives "Sa" with
    // DienstagImKuerzel::Sa and "Di" with DienstagImKuerzel::Di.
    if (k == "So" || k == "Mo" || (k == "Di" && dienstag == DienstagImKuerzel::Sa)) k = "Sa";
    return k;
}

std::string Spielartentitel(bool samstag, bool mittwochA, bool mittwochB)
{
    std::string s;
    if (samstag) s += "Samstagslotto ";
    if (mittwochA) s += "Mittwochslotto ";
    if (mittwochB) s += "Mittwochslotto(B)";
    std::string aus;
    // Each blank becomes " - " and every other character is copied, so Saturday with Wednesday A
    // gives "Samstagslotto - Mittwochslotto - "; no box ticked gives "".
    for (char c : s) aus += c == ' ' ? std::string(" - ") : std::string(1, c);
    return aus;
}
