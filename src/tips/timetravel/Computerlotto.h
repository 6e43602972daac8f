// The computer lotto: one tip against any number of random draws of six numbers.
// One fast generator, seeded once, serves every draw of a window; a draw is six
// distinct numbers drawn as Int(r * 49) + 1 with a new r while a number is taken,
// kept as a 64-bit mask so that the hits are one popcount.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

// xoshiro256**: fast, and good enough for a game that only counts hits. Not the
// kit's Zufallsgenerator and Zufallsziehung: a run draws millions of times, and here
// each 64-bit value gives two candidates by the same rule in fixed point, taken
// against a bit mask inline, where the kit calls its generator once per value
// through a virtual call and draws against a table of flags.
class Zufallsquelle {
public:
    Zufallsquelle();  // seeded from std::random_device
    explicit Zufallsquelle(uint64_t saat);
    uint64_t Naechste()
    {
        const uint64_t ergebnis = std::rotl(s_[1] * 5, 7) * 9;
        const uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = std::rotl(s_[3], 45);
        return ergebnis;
    }
    // A candidate 1..49: Int(r * 49) + 1 with r the next value of [0, 1) (32 bits).
    int Zufallszahl() { return Kandidat(static_cast<uint32_t>(Naechste() >> 32)); }
    static int Kandidat(uint32_t r) { return static_cast<int>((uint64_t{r} * 49) >> 32) + 1; }

private:
    uint64_t s_[4];
};

// Six distinct numbers by the drawing rule; `zahlen` gets them in drawing order.
// Returns the mask (bit n for number n).
uint64_t Computerziehung(Zufallsquelle& q, int zahlen[6]);

// Each list of the window holds at most this many lines.
constexpr int32_t Listengrenze = 32735;

// "00001   03 11 17 25 38 44": the draw number with at least five digits, two
// blanks, then each drawn number ascending as a blank and two digits.
std::string Zufallstipreihe(int64_t nummer, uint64_t maske);
// The same followed by " (3-er)" for a draw with 3 hits.
std::string Gewinnreihe(int64_t nummer, uint64_t maske, int treffer);

struct ComputerlottoStand {
    int32_t Haeufigkeit[6] = {};  // draws holding tip number 1..6
    int32_t Klasse[7] = {};       // draws with 1..6 hits (index 0: no hit, not shown)
    int32_t Durchgefuehrt = 0;
    std::vector<std::string> Liste1;  // the first draws (Zufallstipreihe)
    std::vector<std::string> Liste2;  // the first draws with three or more hits (Gewinnreihe)
    bool Liste1Voll = false;          // a draw was left out of Liste1
    bool Liste2Voll = false;          // a winning draw was left out of Liste2
};

class Computerlotto {
public:
    // `tipp`: six distinct numbers 1..49.
    explicit Computerlotto(const int32_t tipp[6]);
    // Counts draw number `nummer` with the numbers of `maske` and lists it.
    void Auswerten(int64_t nummer, uint64_t maske);
    // Draws and counts the draws von..bis (both included).
    void Ziehen(Zufallsquelle& q, int64_t von, int64_t bis);
    const ComputerlottoStand& Stand() const { return stand_; }

private:
    int32_t tipp_[6];
    uint64_t tippmaske_ = 0;
    ComputerlottoStand stand_;
};

// The number at the start of a text after its "." are removed (blanks before it,
// a sign, digits): "10.000" is 10000, "12abc" 12, "abc" 0.
double EingabeAmAnfang(const std::string& text);
// The wanted number of draws from the entry: with `ganzerText` the whole text
// must be a number (German notation, rounded half to even), otherwise the number
// at its start (rounded the same way); 0 when there is none or it does not fit
// 32 bits.
int64_t GewuenschteZiehungen(const std::string& text, bool ganzerText);
// The entry as the run writes it back: "." removed and, when it is a number,
// grouped as "###,###,###" ("10.000"; 0 gives the empty text).
std::string EingabeGruppiert(const std::string& text);

// How long `n` draws last at one draw a week.
struct Zeitspanne {
    int64_t Jahre = 0, Monate = 0, Wochen = 0;
};
Zeitspanne ZeitspanneVon(double n);
