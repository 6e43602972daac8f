/*
 * Runs the search over all 13,983,816 combinations for the ones that would have won most often,
 * sorts and formats the resulting lists, and builds the texts for the window and the clipboard.
 * Both counting paths, schnellZaehlen and schleifeZaehlen, pass each combination's rank and hit
 * counts to a callback in lexicographic order. suchen wraps either path, resets the lists, reports
 * progress and files every combination through einordnen. TrefferlisteSortiert orders a list by
 * its counts, and the Trefferzeile overloads write the list lines. Gewinnfaelle separately lists
 * the draws in which one combination would have won.
 */
#include "search/exhaustive/Trefferbilanz.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numeric>

#include "core/draws/Serientexte.h"
#include "core/kit/Format.h"
#include "core/kit/Kombinatorik.h"
#include "core/search/Sechserzaehlung.h"
#include "core/kit/Sortieren.h"
#include "core/search/Teilmengen.h"
#include "core/search/BruteForce.h"

TrefferSchwellen TrefferSchwellenFuer(bool sa, bool ma, bool mb)
{
    // Each choice of the three series flags has its own threshold set; with none chosen the
    // thresholds are value-initialised.
    if (sa && ma && mb) return {70, 135, 17, 4};
    if (sa && !ma && !mb) return {34, 90, 11, 3};
    if (sa && ma && !mb) return {60, 115, 14, 4};
    if (sa && !ma && mb) return {60, 110, 14, 4};
    if (!sa && !ma && mb) return {1, 30, 6, 3};
    if (!sa && ma && !mb) return {10, 50, 9, 3};
    if (!sa && ma && mb) return {20, 65, 10, 3};
    return {};
}

namespace {
void neuBeginnen(TrefferListen& e)
{
    e = TrefferListen();
}

inline void einordnen(const Trefferzahlen& t, int32_t rang, const TrefferSchwellen& s, bool hoeher, TrefferListen& e)
{
    const Treffereintrag eintrag{rang, t};
    // A combination without any four, five or six is counted here. It is also listed among the
    // worst when its threes stay below the limit.
    const bool ohneHoeher = t.sechser == 0 && t.fuenfer == 0 && t.vierer == 0;
    if (ohneHoeher) {
        ++e.OhneHoeher;
        if (t.dreier < s.schlecht) e.Loser.push_back(eintrag);
    }
    // With hoeher, each list takes every combination over its threshold. Without it, Drei admits
    // only combinations with no four, five or six, Vier only those with no five or six, and Fuenf
    // only those with no six.
    if (hoeher) {
        if (t.dreier >= s.dreier) e.Drei.push_back(eintrag);
        if (t.vierer >= s.vierer) e.Vier.push_back(eintrag);
        if (t.fuenfer >= s.fuenfer) e.Fuenf.push_back(eintrag);
    } else {
        if (ohneHoeher && t.dreier >= s.dreier) e.Drei.push_back(eintrag);
        if (t.sechser == 0 && t.fuenfer == 0 && t.vierer >= s.vierer) e.Vier.push_back(eintrag);
        if (t.sechser == 0 && t.fuenfer >= s.fuenfer) e.Fuenf.push_back(eintrag);
    }
    if ((t.sechser >= 1 && t.fuenfer >= 1) || t.sechser >= 2) e.Sechs.push_back(eintrag);
}
}  // namespace

void TrefferEinordnen(const Trefferzahlen& t, int32_t rang, const TrefferSchwellen& s, bool hoeher, TrefferListen& e)
{
    einordnen(t, rang, s, hoeher, e);
}

namespace {
// --- The fast search ---------------------------------------------------------

// Hit events of single combinations from the draws that are not six different
// numbers 1..49: every combination with three or more hits. Key: rank << 3 | kind.
enum Ereignisart : uint32_t { Anders3 = 0, Anders4 = 1, Anders5 = 2, Anders6 = 3 };

uint32_t ereignis(const int32_t* kombi, uint32_t art)
{
    // A rank of at most 13,983,816 is below 2^24, so with three kind bits every key fits in 27
    // bits, the width RadixSortieren is given below.
    return static_cast<uint32_t>(Positionszahl(kombi, 6)) << 3 | art;
}

// Every combination with three or more hits of a draw whose numbers are not six
// different numbers 1..49. `vielfach[v]` is how often number v stands in the draw.
void andereEreignisse(const std::array<int32_t, 50>& vielfach, std::vector<uint32_t>& ereignisse)
{
    std::vector<int32_t> werte;  // the different numbers of the draw
    for (int32_t v = 1; v <= 49; ++v)
        if (vielfach[static_cast<size_t>(v)] > 0) werte.push_back(v);
    std::vector<int32_t> rest;  // the numbers it does not hold
    for (int32_t v = 1; v <= 49; ++v)
        if (vielfach[static_cast<size_t>(v)] == 0) rest.push_back(v);
    const int w = static_cast<int>(werte.size());
    // Every non-empty subset of the draw's different numbers is a possible hit set. A combination
    // made of that subset plus numbers the draw lacks meets the draw in exactly that subset, so
    // each such combination is emitted once per draw.
    for (uint32_t teil = 1; teil < (1u << w); ++teil) {
        const int groesse = std::popcount(teil);
        if (groesse > 6) continue;
        int32_t treffer = 0;
        int32_t gewaehlt[6];
        int g = 0;
        for (int i = 0; i < w; ++i)
            if (teil & (1u << i)) {
                // Hits add the multiplicity: for a draw holding 7 twice, the subset {7, 12}
                // already makes three hits.
                treffer += vielfach[static_cast<size_t>(werte[static_cast<size_t>(i)])];
                gewaehlt[g++] = werte[static_cast<size_t>(i)];
            }
        if (treffer < 3) continue;
        // The kinds stop at six hits, so a subset worth more than six still counts as a six.
        const uint32_t art = Anders3 + static_cast<uint32_t>(std::min(treffer, 6) - 3);
        // The other 6 - groesse numbers from those the draw does not hold.
        const int r = 6 - groesse;
        const int nr = static_cast<int>(rest.size());
        std::array<int, 6> idx{};
        // With r = 0 the loop below emits the subset alone once and then stops, since i starts at
        // -1.
        for (int i = 0; i < r; ++i) idx[static_cast<size_t>(i)] = i;
        for (;;) {
            int32_t kombi[6];
            for (int i = 0; i < g; ++i) kombi[i] = gewaehlt[i];
            for (int i = 0; i < r; ++i) kombi[g + i] = rest[static_cast<size_t>(idx[static_cast<size_t>(i)])];
            std::sort(kombi, kombi + 6);
            ereignisse.push_back(ereignis(kombi, art));
            int i = r - 1;
            while (i >= 0 && idx[static_cast<size_t>(i)] == nr - r + i) --i;
            if (i < 0) break;
            ++idx[static_cast<size_t>(i)];
            for (int j = i + 1; j < r; ++j) idx[static_cast<size_t>(j)] = idx[static_cast<size_t>(j - 1)] + 1;
        }
    }
}

// Calls je(rang, treffer) for every combination in lexicographic
// order until it returns true. The draws of six different numbers are counted by
// the subset-count tables of core/search/Sechserzaehlung.h, the others as single events
// (a number such a draw holds twice counts twice).
template <class Je>
void schnellZaehlen(const DrawHistory& h, Je&& je)
{
    const std::vector<Sechser> zeilen = Ziehungszeilen(h);
    Sechserzaehlung z(zeilen, 49, false);
    std::vector<uint32_t> ereignisse;
    for (int32_t d : z.Sonderfaelle()) {
        std::array<int32_t, 50> vielfach{};
        for (int32_t v : zeilen[static_cast<size_t>(d - 1)])
            if (v >= 1 && v <= 49) ++vielfach[static_cast<size_t>(v)];
        andereEreignisse(vielfach, ereignisse);
    }
    // Sorting puts the events in rank order, the order in which the nested loops below reach the
    // combinations, so one pointer walking forward meets each combination's events.
    RadixSortieren(ereignisse, 27);
    const uint32_t* ev = ereignisse.data();
    const uint32_t* evEnde = ev + ereignisse.size();

    // The upper bounds leave room for the later positions: a stops at 44 so that 44 45 46 47 48 49
    // is the last combination.
    for (int32_t a = 1; a <= 44; ++a) {
        z.Setzen(0, a);
        for (int32_t b = a + 1; b <= 45; ++b) {
            z.Setzen(1, b);
            for (int32_t c = b + 1; c <= 46; ++c) {
                z.Setzen(2, c);
                for (int32_t d = c + 1; d <= 47; ++d) {
                    z.Setzen(3, d);
                    for (int32_t ee = d + 1; ee <= 48; ++ee) {
                        z.Setzen(4, ee);
                        for (int32_t f = ee + 1; f <= 49; ++f) {
                            z.Setzen(5, f);
                            const Sechsertreffer& t = z.Treffer();
                            // zeilen[k] is taken as the count of draws with k hits; the events of
                            // the other draws are added on top.
                            Trefferzahlen tz{t.zeilen[3], t.zeilen[4], t.zeilen[5], t.zeilen[6]};
                            // Events whose rank matches the current combination are consumed here;
                            // any events left over belong to a later rank.
                            while (ev != evEnde && (*ev >> 3) == static_cast<uint32_t>(t.rang)) {
                                switch (*ev & 7) {
                                case Anders3: ++tz.dreier; break;
                                case Anders4: ++tz.vierer; break;
                                case Anders5: ++tz.fuenfer; break;
                                default: ++tz.sechser; break;
                                }
                                ++ev;
                            }
                            // A true result from the callback ends the whole enumeration at once.
                            if (je(t.rang, tz)) return;
                        }
                    }
                }
            }
        }
    }
}

// The same by the plain loop: every combination against every draw, the hits
// summed from a mark per number.
template <class Je>
void schleifeZaehlen(const DrawHistory& h, Je&& je)
{
    const int32_t n = h.GehalteneZiehungen();
    std::vector<std::array<int32_t, 6>> ziehungen(static_cast<size_t>(n));
    for (int32_t d = 1; d <= n; ++d) h.Zahlen(d, ziehungen[static_cast<size_t>(d - 1)].data());
    int32_t kombi[6] = {1, 2, 3, 4, 5, 6};
    // Incremented before use, so the first combination, 1 2 3 4 5 6, gets rank 1, as in the fast
    // count.
    int64_t rang = 0;
    do {
        ++rang;
        std::array<int32_t, 50> marke{};
        for (int32_t z : kombi) marke[static_cast<size_t>(z)] = 1;
        Trefferzahlen t;
        for (const auto& z : ziehungen) {
            int32_t treffer = 0;
            for (int32_t v : z)
                if (v >= 1 && v <= 49) treffer += marke[static_cast<size_t>(v)];
            switch (treffer) {
            case 3: ++t.dreier; break;
            case 4: ++t.vierer; break;
            case 5: ++t.fuenfer; break;
            case 6: ++t.sechser; break;
            // Zero to two hits belong to no class.
            default: break;
            }
        }
        if (je(rang, t)) return;
    } while (NaechsteKombination(kombi, 6));
}

// The lists of a search over one of the two counts: the progress update at every
// 1000th combination, then the combination into its lists; a stop requested at
// the update ends the search after that combination.
template <class Zaehlen>
void suchen(Zaehlen zaehlen, const TrefferSchwellen& s, bool hoeher, TrefferListen& e,
            const TrefferFortschritt& fortschritt)
{
    neuBeginnen(e);
    // Counts down to the next update: the callback runs at ranks 1000, 2000 and so on, after
    // Kombinationen has been set to the current rank.
    int bisFortschritt = 1000;
    int64_t letzte = 0;
    zaehlen([&](int64_t rang, const Trefferzahlen& t) {
        letzte = rang;
        bool stopp = false;
        if (--bisFortschritt == 0) {
            bisFortschritt = 1000;
            e.Kombinationen = rang;
            stopp = fortschritt && fortschritt(e);
        }
        // The current combination is filed even when a stop was requested, so a stopped search
        // includes the rank it stopped at.
        einordnen(t, static_cast<int32_t>(rang), s, hoeher, e);
        if (stopp) e.Abgebrochen = true;
        return stopp;
    });
    // After a full run this is 13,983,816; after a stop it is the last rank handed over.
    e.Kombinationen = letzte;
}
}  // namespace

void TrefferSuchen(const DrawHistory& h, const TrefferSchwellen& s, bool hoeher, TrefferListen& e,
                   const TrefferFortschritt& fortschritt)
{
    suchen([&](auto&& je) { schnellZaehlen(h, je); }, s, hoeher, e, fortschritt);
}

void TrefferSchleife(const DrawHistory& h, const TrefferSchwellen& s, bool hoeher, TrefferListen& e,
                     const TrefferFortschritt& fortschritt)
{
    suchen([&](auto&& je) { schleifeZaehlen(h, je); }, s, hoeher, e, fortschritt);
}

void TrefferzahlenAlle(const DrawHistory& h, const TrefferJe& je)
{
    schnellZaehlen(h, je);
}

void TrefferzahlenSchleife(const DrawHistory& h, const TrefferJe& je)
{
    schleifeZaehlen(h, je);
}

namespace {
// With every count inside its field the lines sort by their counts, then by
// their combination.
bool passtInFelder(const Trefferzahlen& t)
{
    return t.sechser >= 0 && t.sechser <= 99 && t.fuenfer >= 0 && t.fuenfer <= 99 && t.vierer >= 0 &&
           t.vierer <= 99 && t.dreier >= 0 && t.dreier <= 999;
}
}  // namespace

std::vector<Treffereintrag> TrefferlisteSortiert(const std::vector<Treffereintrag>& liste)
{
    std::vector<Treffereintrag> sortiert;
    sortiert.reserve(liste.size());
    // A count too large for its packed field falls back to sorting the formatted lines, which are
    // compared as text.
    if (!std::all_of(liste.begin(), liste.end(), [](const Treffereintrag& e) { return passtInFelder(e.t); })) {
        std::vector<std::pair<std::string, size_t>> zeilen;
        zeilen.reserve(liste.size());
        for (size_t i = 0; i < liste.size(); ++i) zeilen.emplace_back(Trefferzeile(liste[i]), i);
        std::sort(zeilen.begin(), zeilen.end());
        for (const auto& z : zeilen) sortiert.push_back(liste[z.second]);
        return sortiert;
    }
    std::vector<uint64_t> schluessel;
    schluessel.reserve(liste.size());
    for (const Treffereintrag& e : liste) {
        // Packed from the high end: sechser, fuenfer and vierer in 7 bits each and dreier in 10,
        // so 99 and 999 fit, and the rank takes the low 24 bits below them. For example, two fours
        // and 40 threes put 2 << 10 | 40 above the rank.
        const uint64_t z = static_cast<uint64_t>(e.t.sechser) << 24 | static_cast<uint64_t>(e.t.fuenfer) << 17 |
                           static_cast<uint64_t>(e.t.vierer) << 10 | static_cast<uint64_t>(e.t.dreier);
        schluessel.push_back(z << 24 | static_cast<uint32_t>(e.rang));
    }
    std::sort(schluessel.begin(), schluessel.end());
    for (uint64_t k : schluessel) {
        const uint64_t z = k >> 24;
        // Unpacked in the order dreier, vierer, fuenfer, sechser, the field order in which
        // Trefferzahlen is built elsewhere in this file.
        sortiert.push_back({static_cast<int32_t>(k & 0xFFFFFF),
                            {static_cast<int32_t>(z & 1023), static_cast<int32_t>(z >> 10 & 127),
                             static_cast<int32_t>(z >> 17 & 127), static_cast<int32_t>(z >> 24)}});
    }
    return sortiert;
}

namespace {
// The line goes straight into the caller's buffer: the list writes each line it
// shows, up to 600,000 of them, so no string is built per field.
size_t zeileSchreiben(const Trefferzahlen& t, const int32_t* zahlen, char* puffer)
{
    // The counts are written in widths 2, 2, 2 and 3, separated by " | ", then come " |" and four
    // blanks and the six numbers in two digits: 41 characters when every count fits its width.
    char* p = puffer + RechtsbuendigSchreiben(t.sechser, 2, puffer);
    for (const auto& [wert, breite] : {std::pair{t.fuenfer, 2}, std::pair{t.vierer, 2}, std::pair{t.dreier, 3}}) {
        *p++ = ' ', *p++ = '|', *p++ = ' ';
        p += RechtsbuendigSchreiben(wert, static_cast<size_t>(breite), p);
    }
    for (const char c : {' ', '|', ' ', ' ', ' ', ' '}) *p++ = c;
    for (int i = 0; i < 6; ++i) {
        if (i) *p++ = ' ';
        p += MitNullenSchreiben(zahlen[i], 2, p);
    }
    return static_cast<size_t>(p - puffer);
}
}  // namespace

std::string Trefferzeile(const Trefferzahlen& t, const int32_t* zahlen)
{
    // Sixty-four characters hold the 41-character line with room to spare.
    char puffer[64];
    return std::string(puffer, zeileSchreiben(t, zahlen, puffer));
}

size_t Trefferzeile(const Treffereintrag& e, char* puffer)
{
    int32_t zahlen[6];
    // The combination is rebuilt from the rank, so list entries need not store their numbers.
    AusPositionszahl(e.rang, 6, zahlen);
    return zeileSchreiben(e.t, zahlen, puffer);
}

std::string Trefferzeile(const Treffereintrag& e)
{
    char puffer[64];
    return std::string(puffer, Trefferzeile(e, puffer));
}

std::string TrefferTitelDrei(int32_t schwelle)
{
    return "Kombinationen, die die meisten Dreier erbracht hätten (>=" + std::to_string(schwelle) + "):";
}

std::string TrefferTitelVier(int32_t schwelle)
{
    return "Kombinationen, die die meisten Vierer erbracht hätten (>=" + std::to_string(schwelle) + "):";
}

std::string TrefferTitelFuenf(int32_t schwelle)
{
    return "Kombinationen, die die meisten Fuenfer erbracht hätten (>=" + std::to_string(schwelle) + "):";
}

std::string TrefferTitelLoser(int32_t grenze)
{
    return "Die schlechtesten Kombinationen, keine 6-,5-,4-er, 3-er (<" + std::to_string(grenze) + "):";
}

std::string TrefferAnzahlGesamt(int32_t ohneHoeher, int32_t grenze, int32_t loser)
{
    return "Anzahl gesamt: " + Format(ohneHoeher, "###,###") + " davon Kombinationen mit Anz. < " +
           std::to_string(grenze) + ": " + std::to_string(loser);
}

const char* const KeineSechserZeilen[2] = {"   Es gabe in den ausgewählten Ziehungen ",
                                           "   keine Sechserwiederholungen."};

std::string TrefferKombinationenText(int64_t kombinationen)
{
    return Format(kombinationen, "##,###,###") + " von 13.983.816";
}

std::string TrefferVergleicheText(int64_t kombinationen, int32_t ziehungen)
{
    return Format(kombinationen * ziehungen, "###,###,###,###");
}

std::string TrefferSuchzeit(double millisekunden)
{
    // Whole seconds, rounded half to even and clamped to the int range before formatting.
    const int64_t s = RundenGerade(millisekunden / 1000.0);
    return "Suchzeit: " + zeitformat(static_cast<int32_t>(std::clamp<int64_t>(s, 0, 2147483647)));
}

std::string TrefferInfotext()
{
    return "\r\n"
           "Es werden alle 13.983.816 möglichen Lottokombinationen generiert. "
           "Jede dieser Kombinationen wird mit allen bisherigen Lottoziehungen verglichen. "
           "Die Kombinationen, die in der Lottogeschichte die meisten Treffer erzielt hätten, werden aufgelistet. "
           "Die früher ausgespielte Zusatzzahl wird nicht berücksichtigt. Auch die Superzahl spielt keine Rolle. "
           "\r\n\r\n"
           "Hinweis zu Sechsern: "
           "\r\n"
           "Da es bisher (Stand 30.09.2014) noch keine Sechserwiederholungen innerhalb einer Spielart (Sa, Mi oder "
           "Mi(B)) gab, "
           "wäre die erfolgreichste Kombination natürlich die, die einen Sechser erbracht hätte, also die Kombination "
           "die einer Ziehung entspricht. "
           "Es werden deshalb nur Sechserkombinationen aufgelistet, die auch noch mindestens einen Fünfer erzielt "
           "hätten."
           "\r\n"
           "Es gab bisher zwar eine Sechserwiederholung, aber in verschiedenen Spielarten. Die Kombination 15 25 27 "
           "30 42 48 wurde einmal "
           "im Samstagslotto und einmal im Mittwochslotto gezogen. "
           "Wenn die Ziehungen Sa und Mi für die Suche ausgewählt wurden, wird diese eine Kombination dann als "
           "erfolgreichste Sechserkombination angezeigt."
           "\r\n\r\n"
           "Clickt man auf eine gefundene Kombination in einer der 5 Ergebnislisten, zeigt die rechte Detailliste "
           "wann und in welcher Spielart diese Kombination die Gewinne erzielt hätte.";
}

namespace {
// Upper case of the title, the umlauts too.
std::string grossbuchstaben(const std::string& s)
{
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // Byte 0xC3 starts a two-byte UTF-8 letter in U+00C0..U+00FF, and a second byte of
        // 0xA0..0xBE marks a small letter. Subtracting 0x20 gives the capital, so ä (C3 A4)
        // becomes Ä (C3 84); 0xB7, the division sign, is left out.
        if (c == 0xC3 && i + 1 < s.size()) {
            const unsigned char n = static_cast<unsigned char>(s[i + 1]);
            r += static_cast<char>(c);
            // ä ö ü (and the other small Latin-1 letters) to their capitals; ß stays.
            r += static_cast<char>(n >= 0xA0 && n <= 0xBE && n != 0xB7 ? n - 0x20 : n);
            ++i;
        } else {
            // Other bytes change only for ASCII a..z, so other multibyte characters pass through
            // unchanged.
            r += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
        }
    }
    return r;
}
}  // namespace

std::string TrefferClip(const TrefferClipDaten& d)
{
    // The padding after the name and after "Anzahl:" differs by series slot: the third slot gets
    // four fewer blanks after its name and one more after "Anzahl:".
    static const char* const trenner[3] = {":      ", ":      ", ":  "};
    static const char* const anzahl[3] = {"Anzahl: ", "Anzahl: ", "Anzahl:  "};
    std::string t = grossbuchstaben(d.titel) + "\r\n\r\nIn die Auswertung einbezogene Ziehungen:\r\n";
    for (int k = 0; k < 3; ++k) {
        const auto& s = d.serien[k];
        if (s.angehakt) t += s.name + trenner[k] + "\t" + anzahl[k] + s.bericht + "\r\n";
    }
    t += "\r\n" + d.tipp + "\r\n\r\n" + d.hoeherText + (d.hoeher ? " ja" : " nein") + "\r\n\r\n";
    for (const auto& l : d.listen) {
        // A list without rows adds neither a title nor a header.
        if (l.zeilen.empty()) continue;
        t += l.titel + "\r\n" + d.kopf + "\r\n";
        for (const auto& z : l.zeilen) {
            t += z;
            t += "\r\n";
        }
        t += "\r\n\r\n";
    }
    return t;
}

std::vector<Gewinnfall> Gewinnfaelle(const DrawHistory& h, const int32_t* zahlen, int32_t superzahl, int32_t* klassen)
{
    std::array<int32_t, 50> marke{};
    for (int i = 0; i < 6; ++i)
        if (zahlen[i] >= 1 && zahlen[i] <= 49) marke[static_cast<size_t>(zahlen[i])] = 1;
    if (klassen) std::fill(klassen, klassen + 9, 0);
    std::vector<Gewinnfall> faelle;
    const int32_t n = h.GehalteneZiehungen();
    for (int32_t d = 1; d <= n; ++d) {
        int32_t z[6];
        h.Zahlen(d, z);
        int32_t treffer = 0;
        for (int32_t v : z)
            if (v >= 1 && v <= 49) treffer += marke[static_cast<size_t>(v)];
        const int32_t sz = h.Superzahl(d);
        const bool mitSz = sz == superzahl;
        // A draw with the chosen Superzahl wins from two hits on, any other draw from three.
        if (treffer < (mitSz ? 2 : 3)) continue;
        Gewinnfall g;
        g.ziehung = d;
        g.jahrWoche = std::to_string(h.Jahr(d)) + "/" + Format(h.Woche(d), "00");
        for (int i = 0; i < 6; ++i) {
            g.zahlen[i] = Format(z[i], "00");
            // A hit number gets a trailing blank, three characters in all, which GewinnfallFarben
            // uses to colour it.
            if (z[i] >= 1 && z[i] <= 49 && marke[static_cast<size_t>(z[i])]) g.zahlen[i] += ' ';
        }
        const int32_t klasse = std::min(treffer, 6);
        if (mitSz) {
            g.superzahl = " " + std::to_string(sz) + " ";
            g.klasse = std::to_string(klasse) + "-SZ";
            // The order of klassen here: 3-er..6-er at 0..3, then 2-SZ..6-SZ at 4..8; four hits
            // with the Superzahl go to klassen[6].
            if (klassen) ++klassen[4 + klasse - 2];
        } else {
            // Without a matching Superzahl the value stays unpadded, or is "-"; with a match it is
            // padded to three characters, the length GewinnfallFarben tests.
            g.superzahl = sz == KeineSuperzahl ? std::string("-") : Format(sz, "0");
            g.klasse = std::to_string(klasse) + "-er";
            if (klassen) ++klassen[klasse - 3];
        }
        const size_t k = static_cast<size_t>(d);
        // A draw without a date entry gets the tag of an empty date.
        g.serie = SerienkuerzelAusDatum(k < h.DatumZusammen.size() ? h.DatumZusammen[k] : std::string(),
                                        DienstagImKuerzel::Di);
        faelle.push_back(std::move(g));
    }
    return faelle;
}
