/*
 * For every k-subset of the positions 1..N of a system's Systemzahlen, counts how many rows get
 * 0..k hits and hands each such distribution to a callback. Aufzaehlen picks one of four counting
 * strategies (Naiv, Masken, Tabellen, Sechserebenen), which share the setze/verteilung interface.
 * Lauf drives the chosen strategy: it calls setze(d, p) as the recursion fixes the position at
 * depth d, and calls verteilung once all k are set. Masken, Tabellen and Sechserebenen keep
 * per-depth prefix state, so they rely on setze coming in nesting order with rising positions.
 * ReihenLesen, Abdeckung::Werten and Teilmengenzahl serve the callers around it.
 */
#include "systems/wintables/Trefferzaehlung.h"

#include <algorithm>

#include "core/Format.h"
#include "core/Sechserzaehlung.h"

namespace {

constexpr int MaxK = 6;

// C(n, r) for n <= 49, r <= 6.
struct Binome {
    // Filled by Pascal's rule row by row; row 0 is 1 followed by zeros, so c[n][r] is 0 for r > n.
    // Example: c[4][2] = c[3][1] + c[3][2] = 3 + 3 = 6.
    int64_t c[50][MaxK + 2] = {};
    Binome()
    {
        for (int n = 0; n < 50; ++n) {
            c[n][0] = 1;
            for (int r = 1; r <= MaxK + 1; ++r) c[n][r] = n == 0 ? 0 : c[n - 1][r - 1] + c[n - 1][r];
        }
    }
};
const Binome& Bin()
{
    // Built once, on first use; since C++11 a static local is initialised thread-safely.
    static const Binome b;
    return b;
}

bool Gueltig(int32_t z) { return z >= 1 && z <= 49; }

// Sets bit z for each valid number z; a repeated number sets its bit once and invalid values are
// left out, so popcount(mask & drawn) is the count of distinct hits.
uint64_t Maske(const Reihe6& r)
{
    uint64_t m = 0;
    for (int32_t z : r)
        if (Gueltig(z)) m |= uint64_t(1) << z;
    return m;
}

// Distinct Systemzahlen within 1..49: the condition of the table method.
bool Regulaer(const Gewinnsystem& s)
{
    uint64_t m = 0;
    for (int32_t z : s.Systemzahlen) {
        if (!Gueltig(z) || (m >> z & 1)) return false;
        m |= uint64_t(1) << z;
    }
    return true;
}

// ---- the three ways to score one subset ----

class Naiv {
public:
    Naiv(const Gewinnsystem& s, int k) : s_(s), pos_(size_t(k))
    {
        // Each row's distinct numbers, so that a repeated number is not added twice.
        for (const Reihe6& r : s.Reihen) {
            std::vector<int32_t> z;
            for (int32_t x : r)
                if (Gueltig(x) && std::find(z.begin(), z.end(), x) == z.end()) z.push_back(x);
            reihen_.push_back(z);
        }
    }
    void setze(int d, int p) { pos_[size_t(d)] = p; }
    // Marks the Systemzahlen at the k stored 1-based positions, then sums the marks of each row;
    // v[h] counts the rows with h hits.
    Verteilung verteilung()
    {
        int32_t flag[50] = {};
        for (int p : pos_) {
            const int32_t z = s_.Systemzahlen[size_t(p - 1)];
            if (Gueltig(z)) flag[z] = 1;
        }
        Verteilung v{};
        for (const auto& r : reihen_) {
            int h = 0;
            for (int32_t z : r) h += flag[z];
            ++v[size_t(h)];
        }
        return v;
    }

private:
    const Gewinnsystem& s_;
    std::vector<int> pos_;
    std::vector<std::vector<int32_t>> reihen_;
};

using Zaehlfunktion = void (*)(const uint64_t*, size_t, uint64_t, int32_t*);

// popcount(mask & drawn) is at most the number of drawn bits, k <= 6, so the index stays within
// v's eight entries.
void ZaehlenEinfach(const uint64_t* m, size_t n, uint64_t d, int32_t* v)
{
    for (size_t i = 0; i < n; ++i) ++v[__builtin_popcountll(m[i] & d)];
}
#if defined(__x86_64__)
// The same loop, compiled for the popcnt target so the builtin can use the hardware instruction;
// Zaehler picks it at run time only when the CPU reports support.
__attribute__((target("popcnt"))) void ZaehlenPopcnt(const uint64_t* m, size_t n, uint64_t d, int32_t* v)
{
    for (size_t i = 0; i < n; ++i) ++v[__builtin_popcountll(m[i] & d)];
}
#endif

Zaehlfunktion Zaehler()
{
#if defined(__x86_64__)
    if (__builtin_cpu_supports("popcnt")) return ZaehlenPopcnt;
#endif
    return ZaehlenEinfach;
}

class Masken {
public:
    Masken(const Gewinnsystem& s, int k) : s_(s), gezogen_(size_t(k) + 1, 0), zaehlen_(Zaehler())
    {
        for (const Reihe6& r : s.Reihen) masken_.push_back(Maske(r));
    }
    void setze(int d, int p)
    {
        const int32_t z = s_.Systemzahlen[size_t(p - 1)];
        // gezogen_[d + 1] is the mask of the numbers at depths 0..d. Only this entry is rewritten,
        // so entries 0..d must still hold the current outer choices, which the nesting in Lauf
        // ensures.
        gezogen_[size_t(d) + 1] = gezogen_[size_t(d)] | (Gueltig(z) ? uint64_t(1) << z : 0);
        tiefe_ = d + 1;
    }
    Verteilung verteilung()
    {
        int32_t v[8] = {};
        // tiefe_ is k after the innermost setze, so the whole drawn mask is used.
        zaehlen_(masken_.data(), masken_.size(), gezogen_[size_t(tiefe_)], v);
        Verteilung e{};
        for (size_t j = 0; j < e.size(); ++j) e[j] = v[j];
        return e;
    }

private:
    const Gewinnsystem& s_;
    std::vector<uint64_t> masken_;
    std::vector<uint64_t> gezogen_;
    int tiefe_ = 0;
    Zaehlfunktion zaehlen_;
};

class Tabellen {
public:
    // Needs a regular system, because position[] is indexed by each Systemzahl and maps it to its
    // 0-based position. anzahl_[g][rank] becomes the number of rows that contain the g-subset of
    // positions with that colex rank.
    Tabellen(const Gewinnsystem& s, int k) : k_(k), zeilen_(int32_t(s.Reihen.size()))
    {
        const int n = int(s.Systemzahlen.size());
        const auto& c = Bin().c;
        int8_t position[50];
        std::fill(std::begin(position), std::end(position), int8_t(-1));
        for (int p = 0; p < n; ++p) position[s.Systemzahlen[size_t(p)]] = int8_t(p);
        for (int g = 1; g <= k; ++g) anzahl_[size_t(g)].assign(size_t(c[n][g]), 0);
        // Every subset of at most k of a row's positions (0-based, ascending) is counted
        // under its colex rank: sum over j of C(c_j, j + 1).
        for (const Reihe6& r : s.Reihen) {
            // The row's distinct positions, ascending (insertion into a short array).
            int pos[6];
            int m = 0;
            for (int32_t z : r) {
                if (!Gueltig(z) || position[z] < 0) continue;
                const int q = position[z];
                int i = 0;
                while (i < m && pos[i] < q) ++i;
                if (i < m && pos[i] == q) continue;
                for (int j = m; j > i; --j) pos[j] = pos[j - 1];
                pos[i] = q;
                ++m;
            }
            // Example: chosen positions {0, 2} give rang = C(0,1) + C(2,2) = 0 + 1 = 1, between
            // {0,1} with 0 and {1,2} with 2. A row with m positions adds its 2^m - 1 nonempty
            // subsets, skipping those larger than k.
            for (int auswahl = 1; auswahl < (1 << m); ++auswahl) {
                const int g = __builtin_popcount(unsigned(auswahl));
                if (g > k) continue;
                int64_t rang = 0;
                int j = 0;
                for (int b = 0; b < m; ++b)
                    if (auswahl >> b & 1) rang += c[pos[b]][++j];
                ++anzahl_[size_t(g)][size_t(rang)];
            }
        }
        // Level d holds the 2^d subsets of the d drawn positions, the empty one included, hence
        // the reservation; level 0 starts with only the empty subset.
        for (int d = 0; d <= k; ++d) {
            ebenen_[size_t(d)].groesse.reserve(size_t(1) << d);
            ebenen_[size_t(d)].rang.reserve(size_t(1) << d);
        }
        ebenen_[0].groesse = {0};
        ebenen_[0].rang = {0};
    }
    // Position p (1-based) joins the drawn positions at depth d: every subset of the
    // positions above gains its twin with p as the largest element.
    void setze(int d, int p)
    {
        const auto& c = Bin().c;
        const Ebene& alt = ebenen_[size_t(d)];
        Ebene& neu = ebenen_[size_t(d) + 1];
        neu.summe = alt.summe;
        // At the innermost depth the new subsets are never extended, so only the sums are kept and
        // the lists are not copied.
        const bool weiter = d + 1 < k_;
        if (weiter) {
            neu.groesse = alt.groesse;
            neu.rang = alt.rang;
        }
        const size_t anzahl = alt.groesse.size();
        for (size_t i = 0; i < anzahl; ++i) {
            const int g = alt.groesse[i] + 1;
            // Positions rise with depth, so p - 1 is larger than every element of the old subset
            // and becomes its g-th element, raising the rank by C(p - 1, g). summe[g] so collects,
            // over the g-subsets of the drawn positions, the rows containing each, which equals
            // the sum over rows of C(hits, g).
            const int64_t r = alt.rang[i] + c[p - 1][g];
            neu.summe[size_t(g)] += anzahl_[size_t(g)][size_t(r)];
            if (weiter) {
                neu.groesse.push_back(int8_t(g));
                neu.rang.push_back(r);
            }
        }
        tiefe_ = d + 1;
    }
    Verteilung verteilung() const
    {
        const auto& c = Bin().c;
        // t[i] is the sum over rows of C(h, i), and t[0] is the row count. The inversion e[j] =
        // sum over i >= j of (-1)^(i-j) C(i, j) t[i] gives the rows with exactly j hits. Example k
        // = 2, one row with 2 hits: t = 1, 2, 1 gives e2 = 1, e1 = 2 - 2 = 0, e0 = 1 - 2 + 1 = 0.
        std::array<int64_t, 7> t = ebenen_[size_t(tiefe_)].summe;
        t[0] = zeilen_;
        Verteilung e{};
        for (int j = 0; j <= k_; ++j) {
            int64_t s = 0;
            for (int i = j; i <= k_; ++i) s += ((i - j) % 2 ? -1 : 1) * c[i][j] * t[size_t(i)];
            e[size_t(j)] = int32_t(s);
        }
        return e;
    }

private:
    struct Ebene {
        std::vector<int8_t> groesse;
        std::vector<int64_t> rang;
        std::array<int64_t, 7> summe{};
    };
    int k_;
    int32_t zeilen_;
    std::array<std::vector<uint32_t>, 7> anzahl_;
    std::array<Ebene, 7> ebenen_;
    int tiefe_ = 0;
};

// k = 6 by the six-number counting over the positions; rows that are not six
// different Systemzahlen by their masks.
class Sechserebenen {
public:
    // The second argument is ignored: Aufzaehlen runs this strategy only with k = 6.
    Sechserebenen(const Gewinnsystem& s, int) : s_(s), zaehlung_(PositionsZeilen(s, irregulaer_), int(s.Systemzahlen.size()), true)
    {
    }
    void setze(int d, int p)
    {
        zaehlung_.Setzen(d, p);
        // Without irregular rows the masks are not needed.
        if (irregulaer_.empty()) return;
        const int32_t z = s_.Systemzahlen[size_t(p - 1)];
        gezogen_[size_t(d) + 1] = gezogen_[size_t(d)] | (Gueltig(z) ? uint64_t(1) << z : 0);
    }
    Verteilung verteilung()
    {
        Verteilung v = zaehlung_.Treffer().zeilen;
        // Irregular rows are scored against the mask of all six drawn numbers; with k = 6,
        // gezogen_[6] is the last level.
        for (uint64_t m : irregulaer_) ++v[size_t(__builtin_popcountll(m & gezogen_[6]))];
        return v;
    }

    // The rows as ascending positions (1-based); the masks of those that are not six
    // different Systemzahlen go to `irregulaer`.
    static std::vector<::Sechser> PositionsZeilen(const Gewinnsystem& s, std::vector<uint64_t>& irregulaer)
    {
        // position[] maps a Systemzahl to its 1-based position and any other number to -1. It is
        // indexed by each Systemzahl, and both callers reach this only for regular systems.
        int8_t position[50];
        std::fill(std::begin(position), std::end(position), int8_t(-1));
        for (size_t p = 0; p < s.Systemzahlen.size(); ++p) position[s.Systemzahlen[p]] = int8_t(p + 1);
        std::vector<::Sechser> zeilen;
        zeilen.reserve(s.Reihen.size());
        for (const Reihe6& r : s.Reihen) {
            ::Sechser z{};
            bool gut = true;
            // A row is regular only if all six fields are Systemzahlen and, after sorting, no
            // position repeats. The loop stops at the first failing field, and the partly filled z
            // then goes unused.
            for (size_t i = 0; i < 6 && gut; ++i) {
                gut = Gueltig(r[i]) && position[r[i]] > 0;
                if (gut) z[i] = position[r[i]];
            }
            std::sort(z.begin(), z.end());
            gut = gut && std::adjacent_find(z.begin(), z.end()) == z.end();
            if (gut) zeilen.push_back(z);
            else irregulaer.push_back(Maske(r));
        }
        return zeilen;
    }

private:
    const Gewinnsystem& s_;
    std::vector<uint64_t> irregulaer_;  // before zaehlung_: filled while it is built
    Sechserzaehlung zaehlung_;
    std::array<uint64_t, 7> gezogen_{};
};

template <class B>
class Lauf {
public:
    Lauf(const Aufzaehlung& a, B& b, const std::function<void(const Verteilung&)>& werten, int n)
        : a_(a), b_(b), werten_(werten), n_(n)
    {
    }
    Aufzaehlungsergebnis los()
    {
        ebene(0, 1);
        return {zaehler_, abgebrochen_};
    }

private:
    void ebene(int d, int von)
    {
        const int k = a_.k;
        const bool innen = d == k - 1;
        // The upper bound leaves k - 1 - d positions for the deeper levels. For n = 5 and k = 3,
        // depth 0 runs over 1..3, depth 1 goes up to 4 and depth 2 up to 5, giving the C(5,3) = 10
        // subsets in lexicographic order.
        for (int p = von; p <= n_ - (k - 1 - d); ++p) {
            if (stopp_) return;
            b_.setze(d, p);
            if (!innen) {
                ebene(d + 1, p + 1);
                continue;
            }
            ++zaehler_;
            bool jetzt = false;
            // Every takt-th subset asks fortschritt, and a true answer marks the run as cut short.
            // OhneWertung stops before scoring this subset, MitWertung after scoring it; zaehler_
            // counts the subset in both cases.
            if (a_.takt > 0 && zaehler_ % a_.takt == 0 && a_.fortschritt) jetzt = a_.fortschritt(zaehler_);
            if (jetzt) abgebrochen_ = true;
            if (jetzt && a_.abbruch == Abbruchart::OhneWertung) {
                stopp_ = true;
                return;
            }
            werten_(b_.verteilung());
            if (jetzt && a_.abbruch == Abbruchart::MitWertung) {
                stopp_ = true;
                return;
            }
        }
        // For any other stop mode the current innermost run is finished first; stopp_ then unwinds
        // all outer levels at their next loop check.
        if (innen && abgebrochen_) stopp_ = true;
    }

    const Aufzaehlung& a_;
    B& b_;
    const std::function<void(const Verteilung&)>& werten_;
    int n_;
    int32_t zaehler_ = 0;
    bool abgebrochen_ = false;
    bool stopp_ = false;
};

template <class B>
Aufzaehlungsergebnis Mit(const Gewinnsystem& s, const Aufzaehlung& a, const std::function<void(const Verteilung&)>& werten)
{
    B b(s, a.k);
    // The strategy lives for a single enumeration; Lauf keeps references to it and to werten only
    // during this call.
    return Lauf<B>(a, b, werten, int(s.Systemzahlen.size())).los();
}

}  // namespace

// Spaces at both ends are ignored, and up to six '|'-separated fields are read; the last one may
// end without '|'. A field that GanzeZahlLesen rejects, or a missing one, stays 0, so a blank line
// gives a row of zeros.
std::vector<Reihe6> ReihenLesen(const std::vector<std::string>& zeilen)
{
    std::vector<Reihe6> r;
    r.reserve(zeilen.size());
    for (const std::string& z : zeilen) {
        Reihe6 reihe{};
        size_t a = z.find_first_not_of(' ');
        const size_t ende = z.find_last_not_of(' ');
        for (size_t i = 0; i < 6 && a != std::string::npos && a <= ende; ++i) {
            size_t e = z.find('|', a);
            if (e == std::string::npos || e > ende) e = ende + 1;
            int32_t wert = 0;
            if (GanzeZahlLesen(z.substr(a, e - a), wert)) reihe[i] = wert;
            a = e + 1;
        }
        r.push_back(reihe);
    }
    return r;
}

void Abdeckung::Werten(const Verteilung& v)
{
    const int bis = std::min(m, 5);
    int32_t mindestens = 0;  // rows with at least k hits, k from m down
    // Walking k downward makes mindestens the number of rows with at least k hits, and a subset
    // counts for class k if any row reaches it. With m = 6 the sum starts at 6, but only classes
    // 5..2 are counted, because bis is capped at 5.
    for (int k = m; k >= 2; --k) {
        mindestens += v[size_t(k)];
        if (k <= bis && mindestens > 0) ++abgedeckt[size_t(k)];
    }
}

int32_t Teilmengenzahl(int n, int k)
{
    if (k < 0 || n < 0 || k > n) return 0;
    int64_t c = 1;
    // Multiplicative form: after step i, c equals C(n, i + 1), so each division is exact. Example
    // C(6, 2): 1 * 6 / 1 = 6, then 6 * 5 / 2 = 15.
    for (int i = 0; i < k; ++i) c = c * (n - i) / (i + 1);
    return int32_t(c);
}

Zaehlverfahren GewaehltesVerfahren(const Gewinnsystem& s, int k)
{
    // Naiv is never chosen here. A k outside 1..6 or an irregular system falls back to Masken,
    // which tolerates repeated and invalid numbers.
    if (k < 1 || k > MaxK || !Regulaer(s)) return Zaehlverfahren::Masken;
    const int n = int(s.Systemzahlen.size());
    const double teilmengen = Teilmengenzahl(n, k);
    const double r = double(s.Reihen.size());
    const double masken = teilmengen * r;
    // A table read misses the cache far more often than the streaming mask loop.
    const double tabellen = teilmengen * double(1 << (k - 1)) * 4 + r * 64 + teilmengen;
    // Six drawn: a few additions per subset, about 6 (N - 6) events per row to sort,
    // tables over all quadruples of 1..49; rows that are not six different
    // Systemzahlen by their masks.
    double sechser = 1e300;
    // sechser stays at 1e300 for any k other than 6, so it cannot win. Example n = 10, k = 6, 20
    // rows: teilmengen 210, masken 4200, tabellen 210 * 32 * 4 + 20 * 64 + 210 = 28370, and
    // sechser above 1e6, so Masken is chosen.
    if (k == 6) {
        std::vector<uint64_t> irregulaer;
        const double regulaer = double(Sechserebenen::PositionsZeilen(s, irregulaer).size());
        sechser = teilmengen * (12 + double(irregulaer.size())) + regulaer * 6 * (n - 6) * 4 + 1e6;
    }
    if (sechser < tabellen && sechser < masken) return Zaehlverfahren::Sechser;
    return tabellen < masken ? Zaehlverfahren::Tabellen : Zaehlverfahren::Masken;
}

Aufzaehlungsergebnis Aufzaehlen(const Gewinnsystem& s, const Aufzaehlung& a,
                                const std::function<void(const Verteilung&)>& werten)
{
    const int n = int(s.Systemzahlen.size());
    // A k outside 1..6 or above n, or more than 49 Systemzahlen, returns the default result
    // without calling werten.
    if (a.k < 1 || a.k > MaxK || a.k > n || n > 49) return {};
    Zaehlverfahren v = a.verfahren == Zaehlverfahren::Automatisch ? GewaehltesVerfahren(s, a.k) : a.verfahren;
    // A requested Tabellen or Sechser falls back to Masken when its preconditions fail; a
    // requested Naiv runs as asked.
    if (v == Zaehlverfahren::Tabellen && !Regulaer(s)) v = Zaehlverfahren::Masken;
    if (v == Zaehlverfahren::Sechser && (a.k != 6 || !Regulaer(s))) v = Zaehlverfahren::Masken;
    switch (v) {
    case Zaehlverfahren::Naiv: return Mit<Naiv>(s, a, werten);
    case Zaehlverfahren::Tabellen: return Mit<Tabellen>(s, a, werten);
    case Zaehlverfahren::Sechser: return Mit<Sechserebenen>(s, a, werten);
    default: return Mit<Masken>(s, a, werten);
    }
}
