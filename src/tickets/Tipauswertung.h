// Stored tips against the whole draw history: the lines and win counters of the
// evaluation of one ticket file or of all of them, and the frequency of the tipped
// numbers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/draws/LOTTO1.h"

// The win counters of a run, shown in the text boxes of the same names.
struct Gewinnzaehler {
    int32_t Einer = 0, ZZ = 0, Dreier = 0, DZ = 0, Vierer = 0, VZ = 0, Fuenfer = 0, FZ = 0, Sechser = 0,
            SechserSZ = 0;
    bool operator==(const Gewinnzaehler&) const = default;
};

// One evaluation run: reads tip lines of ticket files, compares each with the draws
// from `ersteAuswertung` to the latest and appends to the two lists.
class Tipauswertung {
public:
    enum class Art { EineDatei, AlleDateien };

    Tipauswertung(Art art, const DrawHistory& h, int32_t ersteAuswertung, int32_t ersteSuperzahl);

    // The three header lines of a file in the tip list.
    std::vector<std::string> Tipscheinkopf(const std::string& dateiname) const;
    // Starts a file: its header goes to the tip list.
    void DateiBeginnen(const std::string& dateiname);
    // Evaluates one line of the current file (counting it as the next tip).
    void ZeileAuswerten(const std::string& zeile);

    // The index in the tip list of the tip line added last.
    int32_t LetzteTipzeile() const { return static_cast<int32_t>(liste1.size()) - 1; }

    std::vector<std::string> liste1;  // tips with the headers of their files
    std::vector<std::string> liste3;  // the win list
    Gewinnzaehler zaehler;
    int32_t tipzaehler = 0;

private:
    Art art_;
    const DrawHistory& h_;
    int32_t erste_;
    int32_t ersteSz_;
    std::string datei_;
    bool jahresdatei_ = false;
};

// Whether a win-list line is one of the larger wins (a class of four hits or more):
// the character after its first "(" is a digit of 4 or more.
bool GroesserGewinn(const std::string& zeile);

// ---- Frequency of the tipped numbers ----

struct TippHaeufigkeitZaehlung {
    std::array<int32_t, 50> TippHaeufigkeit{};  // index 1..49
    int32_t tipnummer = 0;
    std::vector<std::string> liste1;

    // The 28-character header of a file (the all-files form).
    void DateiBeginnen(const std::string& dateiname);
    // Counts the six two-character fields at columns 8, 11, ..., 23; values outside
    // 1..49 and fields that are no number are not counted.
    void ZeileZaehlen(const std::string& zeile);
    // Lines of the list ordered by count (to be sorted as text) and by number.
    std::vector<std::string> ZeilenNachAnzahl() const;
    std::vector<std::string> ZeilenNachZahl() const;
};
