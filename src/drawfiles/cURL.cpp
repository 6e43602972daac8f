/*
 * Splits a typed address into scheme, user, password, host, port, path and the rest after '?' or
 * '#'. GetURL trims and percent-escapes the text, then fills the members in that order. A false
 * return can leave the parts that were set before the failure.
 */
#include "drawfiles/cURL.h"

#include <cctype>

#include "core/kit/Format.h"

namespace {
std::string klein(std::string s)
{
    // tolower gets an unsigned char value, since passing a negative char to it is undefined.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Escapes blanks and characters outside printable ASCII, as a browser would.
std::string kanonisch(const std::string& s)
{
    static const char* hex = "0123456789ABCDEF";
    std::string r;
    for (unsigned char c : s) {
        // Blanks, control bytes, DEL and every byte above 0x7F become %XX. '%' itself is kept, so
        // "a b" gives "a%20b" and "a%20b" stays as it is.
        if (c <= 0x20 || c >= 0x7F) {
            r += '%';
            r += hex[c >> 4];
            r += hex[c & 15];
        } else {
            r += static_cast<char>(c);
        }
    }
    return r;
}
}  // namespace

bool cURL::GetURL(const std::string& adresseRoh)
{
    size_t a = adresseRoh.find_first_not_of(" \t\r\n");
    size_t e = adresseRoh.find_last_not_of(" \t\r\n");
    if (a == std::string::npos) return false;
    const std::string adresse = kanonisch(adresseRoh.substr(a, e - a + 1));

    const size_t trenner = adresse.find("://");
    if (trenner == std::string::npos || trenner == 0) return false;
    schema_ = klein(adresse.substr(0, trenner));
    for (char c : schema_)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    // An unknown but well-formed scheme still returns true, with lScheme -1 and port 0.
    lSchema_ = schema_ == "http" ? 3 : schema_ == "https" ? 4 : schema_ == "ftp" ? 1 : -1;
    const int32_t standardPort = lSchema_ == 3 ? 80 : lSchema_ == 4 ? 443 : lSchema_ == 1 ? 21 : 0;

    std::string rest = adresse.substr(trenner + 3);
    const size_t pfadAnfang = rest.find_first_of("/?#");
    std::string autoritaet = rest.substr(0, pfadAnfang);
    std::string pfadTeil = pfadAnfang == std::string::npos ? std::string() : rest.substr(pfadAnfang);

    benutzer_.clear();
    passwort_.clear();
    // The last '@' splits the login from the host, so an '@' inside the login stays in it.
    const size_t at = autoritaet.rfind('@');
    if (at != std::string::npos) {
        const std::string anmeldung = autoritaet.substr(0, at);
        autoritaet = autoritaet.substr(at + 1);
        const size_t dp = anmeldung.find(':');
        benutzer_ = anmeldung.substr(0, dp);
        if (dp != std::string::npos) passwort_ = anmeldung.substr(dp + 1);
    }
    port_ = standardPort;
    const size_t dp = autoritaet.rfind(':');
    // A ':' followed by ']' belongs to a bracketed address: "[::1]" keeps its colons, and
    // "[::1]:8080" gets port 8080. An empty port, as in "host:", keeps the default.
    if (dp != std::string::npos && autoritaet.find(']', dp) == std::string::npos) {
        const std::string p = autoritaet.substr(dp + 1);
        autoritaet = autoritaet.substr(0, dp);
        if (!p.empty()) {
            // Up to five digits and nothing else.
            const auto port = Ganzzahlfeld(p, {.hoechstensZiffern = 5, .blanksRundum = false});
            if (!port) return false;
            port_ = static_cast<int32_t>(*port);
            if (port_ < 1 || port_ > 65535) return false;
        }
    }
    host_ = autoritaet;
    if (host_.empty()) return false;

    const size_t extraAnfang = pfadTeil.find_first_of("?#");
    pfad_ = pfadTeil.substr(0, extraAnfang);
    extra_ = extraAnfang == std::string::npos ? std::string() : pfadTeil.substr(extraAnfang);
    // extra_ keeps its leading '?' or '#'; an empty path becomes "/".
    if (pfad_.empty()) pfad_.assign(1, '/');
    return true;
}

std::string LetzterPfadteil(const std::string& pfad)
{
    // Example: "/a/b.dat" gives "b.dat", and "/a/" gives an empty text.
    const size_t p = pfad.rfind('/');
    return p == std::string::npos ? pfad : pfad.substr(p + 1);
}
