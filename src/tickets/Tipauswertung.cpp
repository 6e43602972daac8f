/*
 * Checks tip files line by line against the draw history and builds report lines;
 * TippHaeufigkeitZaehlung separately counts how often each number was tipped. For each file,
 * DateiBeginnen records the name and adds a starred header to liste1. ZeileAuswerten then adds
 * each tip to liste1 and writes to liste3 a tip header, a separator, one line per winning draw and
 * a closing separator, counting the wins in zaehler. The EineDatei style uses other widths and
 * restarts tip numbering for each file; the other style keeps numbering across files.
 */
#include "tickets/Tipauswertung.h"

#include <algorithm>
#include <cctype>

#include "core/kit/Format.h"
#include "core/tips/Gewinnklasse.h"
#include "tickets/Tipschein.h"

namespace {
std::string mid(const std::string& s, size_t start1, size_t laenge = std::string::npos)
{
    if (start1 == 0 || start1 > s.size()) return {};
    return s.substr(start1 - 1, laenge);
}

std::string gross(std::string s)
{
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string trimmen(const std::string& s)
{
    size_t a = 0, e = s.size();
    while (a < e && s[a] == ' ') ++a;
    while (e > a && s[e - 1] == ' ') --e;
    return s.substr(a, e - a);
}

// The result always has at least one piece: an empty string gives one empty piece, and adjacent
// separators give empty pieces between them.
std::vector<std::string> teilen(const std::string& s, char t)
{
    std::vector<std::string> teile(1);
    for (char c : s) {
        if (c == t) teile.emplace_back();
        else teile.back() += c;
    }
    return teile;
}

std::string zahlen00(const int32_t* z)
{
    std::string s;
    for (int i = 0; i < 6; ++i) s += (i ? " " : "") + Format(z[i], "00");
    return s;
}

// Both tables are indexed by hit count; counts without a class have empty text.
const char* const Klassen[7] = {"", "", "", " (3er)", " (4er)", " (5er)", " (6er)"};
const char* const KlassenSZ[7] = {"", "", " (2er+SZ)", " (3er+SZ)", " (4er+SZ)", " (5er+SZ)", " (6er+SZ)"};
}  // namespace

Tipauswertung::Tipauswertung(Art art, const DrawHistory& h, int32_t ersteAuswertung, int32_t ersteSuperzahl)
    : art_(art), h_(h), erste_(ersteAuswertung), ersteSz_(ersteSuperzahl)
{
}

std::vector<std::string> Tipauswertung::Tipscheinkopf(const std::string& dateiname) const
{
    const bool eine = art_ == Art::EineDatei;
    // The header shows the name's first six characters, a slash and the next two, upper-cased; the
    // 30 or 28 stars match the box width of each style.
    const std::string sterne(eine ? 30 : 28, '*');
    return {sterne,
            "*    Tipschein " + gross(mid(dateiname, 1, 6)) + "/" + gross(mid(dateiname, 7, 2)) +
                (eine ? "     *" : "   *"),
            sterne};
}

void Tipauswertung::DateiBeginnen(const std::string& dateiname)
{
    datei_ = dateiname;
    jahresdatei_ = IstJahresTipscheindatei(dateiname);
    for (auto& z : Tipscheinkopf(dateiname)) liste1.push_back(std::move(z));
    // Only the EineDatei style restarts numbering for each file; otherwise tipzaehler keeps
    // counting.
    if (art_ == Art::EineDatei) tipzaehler = 0;
}

void Tipauswertung::ZeileAuswerten(const std::string& roh)
{
    const bool eine = art_ == Art::EineDatei;
    ++tipzaehler;
    const std::string zeile = trimmen(roh);
    // The numbers start at character 8 of the trimmed line; 17 characters hold six two-digit
    // numbers and five separators.
    const std::string teil = mid(zeile, 8, eine ? 19 : 17);
    // Year files are labelled with their line's first six characters instead of a running tip
    // number.
    liste1.push_back(jahresdatei_ ? mid(zeile, 1, 6) + " :  " + teil : "Tip" + Format(tipzaehler, "0000") + ":  " + teil);

    // The Superzahl is everything after the first ":"; a line without one has none.
    int32_t tipSz = -1;
    std::string vorne = zeile;
    const size_t dp = zeile.find(':');
    // For example, "...:7" gives Superzahl 7 and cuts the number part at the colon. A bare ":" is
    // removed and tipSz stays -1. A tail that cannot be read also keeps -1 but still cuts the line
    // at the colon.
    if (dp != std::string::npos) {
        const std::string hinten = teilen(zeile.substr(dp + 1), ':').front();
        if (!hinten.empty()) {
            int32_t v = 0;
            if (GanzeZahlLesen(hinten, v)) tipSz = v;
            vorne = zeile.substr(0, dp);
        } else {
            vorne.erase(std::remove(vorne.begin(), vorne.end(), ':'), vorne.end());
        }
    }
    // Piece 0 is the text before the first dot, so the six numbers are pieces 1..6; a missing or
    // unreadable piece stays 0 and marks nothing.
    const auto teile = teilen(vorne, '.');
    int32_t tip[6] = {};
    std::array<bool, 50> marken{};
    for (size_t i = 0; i < 6; ++i) {
        int32_t v = 0;
        if (i + 1 < teile.size() && GanzeZahlLesen(teile[i + 1], v)) tip[i] = v;
        if (tip[i] >= 1 && tip[i] <= 49) marken[static_cast<size_t>(tip[i])] = true;
    }

    liste3.push_back(eine ? "**Tip    " + zahlen00(tip) + "   " + std::to_string(tipSz) + " **" + mid(datei_, 3, 4) + "/" +
                                mid(datei_, 7, 2) + "-" + Format(tipzaehler, "0000")
                          : "**Tip " + zahlen00(tip) + " **" + mid(datei_, 3, 4) + "/" + mid(datei_, 7, 2) + "-" +
                                Format(tipzaehler, "0000"));
    const std::string trenn(eine ? 46 : 40, '-');
    liste3.push_back(trenn);

    const int32_t gehalten = h_.GehalteneZiehungen();
    // Every draw from erste_ (at least 1) up to the last one held is checked.
    for (int32_t i = std::max(erste_, 1); i <= gehalten; ++i) {
        int32_t z[6];
        h_.Zahlen(i, z);
        int treffer = 0;
        for (int32_t n : z)
            if (n >= 1 && n <= 49 && marken[static_cast<size_t>(n)]) ++treffer;
        // Single hits are counted but never listed.
        if (treffer == 1) {
            ++zaehler.Einer;
            continue;
        }
        // Draws before ersteSz_ carry no Superzahl, so they never match and are listed with "-".
        const bool mitSz = i >= ersteSz_;
        // A draw index past the SZ table gives -1, which never equals a tipSz of 0 or more.
        const int32_t sz = static_cast<size_t>(i) < h_.SZ.size() ? h_.SZ[static_cast<size_t>(i)] : -1;
        const bool gleich = mitSz && tipSz >= 0 && sz == tipSz;
        // Hit and Superzahl combinations that GewinnklasseNeu rejects are neither counted nor
        // listed.
        if (!GewinnklasseNeu(treffer, gleich)) continue;
        const char* klasse = gleich ? KlassenSZ[treffer] : Klassen[treffer];
        // Rows are hit counts; column 0 is without and column 1 with a matching Superzahl. The
        // increment relies on GewinnklasseNeu having rejected every pair whose slot is null.
        int32_t* zaehl[7][2] = {{nullptr, nullptr},
                                {nullptr, nullptr},
                                {nullptr, &zaehler.ZZ},
                                {&zaehler.Dreier, &zaehler.DZ},
                                {&zaehler.Vierer, &zaehler.VZ},
                                {&zaehler.Fuenfer, &zaehler.FZ},
                                {&zaehler.Sechser, &zaehler.SechserSZ}};
        ++*zaehl[treffer][gleich ? 1 : 0];
        liste3.push_back(h_.JahrWoche(i) + "  " + zahlen00(z) + "   " +
                         (mitSz ? std::to_string(sz) : std::string("-")) + klasse);
    }
    liste3.push_back(trenn);
}

// True when the character after the first "(" is a digit of 4 or more: " (4er+SZ)" and " (6er)"
// count, while " (3er)" and " (2er+SZ)" do not.
bool GroesserGewinn(const std::string& zeile)
{
    const size_t p = zeile.find('(');
    if (p == std::string::npos || p + 1 >= zeile.size()) return false;
    const char c = zeile[p + 1];
    return std::isdigit(static_cast<unsigned char>(c)) && c >= '4';
}

void TippHaeufigkeitZaehlung::DateiBeginnen(const std::string& dateiname)
{
    const std::string sterne(28, '*');
    liste1.push_back(sterne);
    liste1.push_back("*    Tipschein " + gross(mid(dateiname, 1, 6)) + "/" + gross(mid(dateiname, 7, 2)) + "   *");
    liste1.push_back(sterne);
}

// Unlike ZeileAuswerten, this reads fixed columns 8, 11, ..., 23 of the untrimmed line, so leading
// blanks shift the numbers out of place.
void TippHaeufigkeitZaehlung::ZeileZaehlen(const std::string& zeile)
{
    ++tipnummer;
    liste1.push_back("Tip" + Format(tipnummer, "0000") + ":  " + mid(zeile, 8, 17));
    for (size_t j = 0; j < 6; ++j) {
        int32_t v = 0;
        if (GanzeZahlLesen(mid(zeile, 8 + 3 * j, 2), v) && v >= 1 && v <= 49) ++TippHaeufigkeit[static_cast<size_t>(v)];
    }
}

// Both listings run in number order 1..49; this one only puts the count first and does not sort by
// it.
std::vector<std::string> TippHaeufigkeitZaehlung::ZeilenNachAnzahl() const
{
    std::vector<std::string> z;
    for (size_t n = 1; n <= 49; ++n)
        z.push_back(Rechtsbuendig(TippHaeufigkeit[n], 4) + "   mal die  " + Rechtsbuendig(n, 2));
    return z;
}

std::vector<std::string> TippHaeufigkeitZaehlung::ZeilenNachZahl() const
{
    std::vector<std::string> z;
    for (size_t n = 1; n <= 49; ++n)
        z.push_back(" Zahl  " + Rechtsbuendig(n, 2) + " -> " + Rechtsbuendig(TippHaeufigkeit[n], 4) +
                    "  mal");
    return z;
}
