// The play slip: the lines of the print list, the millimetre geometry of the X
// marks, the options printed with the tips, their settings file, and quick tips.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/draws/Spielart.h"
#include "core/kit/Ini.h"
#include "core/kit/Zufallsziehung.h"
#include "tickets/Tipschein.h"

// The slip's fields: twelve, in two rows of six.
constexpr int SlipFelder = 12;

// The layout of the slip in millimetres from the top-left corner of the preview.
namespace Slip {
constexpr double Spaltenschritt = 25.2;  // each further column also 0.1 mm to the left
constexpr double Reihenschritt = 26.5;
constexpr double Oben = 4.8;
constexpr double Links = 18.7;
constexpr double ZelleBreite = 3.5;
constexpr double ZelleHoehe = 3.8;
constexpr double Optionen1 = 66.0;  // row of the game days and run times
constexpr double Optionen2 = 73.6;  // row of Spiel 77, Super 6, Glücksspirale
constexpr double Samstag = 137.9, Mittwoch = 159.3;
constexpr double Spiel77Ja = 62.5, Spiel77Nein = 73.2;
constexpr double Super6Ja = 94.7, Super6Nein = 105.5;
constexpr double GluecksspiraleJa = 127.1, GluecksspiraleNein = 137.8;
// Run-time boxes by option index (0: 2 weeks .. 3: 5 weeks, 5: Dauerspiel); index 4
// (the retired 13 weeks) and 6 (1 week) have no box.
constexpr double Laufzeit[7] = {33.8, 40.9, 48.1, 55.2, -1, 105.6, -1};
}  // namespace Slip

// The options of the slip as the print window's controls hold them.
struct Scheinoptionen {
    bool samstag = true;
    bool mittwoch = false;
    bool spiel77 = false;
    bool super6 = false;
    bool gluecksspirale = false;
    int laufzeit = 6;         // selected run-time option of the frame (0..3, 5, 6), -1 none
    bool laufzeit13 = false;  // the retired hidden option "13 alt"
    bool operator==(const Scheinoptionen&) const = default;
};

// The top-left corner of an "X" in millimetres.
struct Marke {
    double x = 0, y = 0;
};

// ---- Lines of the print list ----

// Print hand-over: 11 blanks and the six field texts right-aligned in two
// characters, joined by single blanks.
std::string DrucklisteAusReihe(const std::array<std::string, 6>& felder);
// Ticket file: 11 blanks and the line from its 8th character with "." made blanks.
std::string DrucklisteAusTipscheinzeile(const std::string& zeile);
// Quick tip k: " Tipp", k in 3 characters, ": ", the numbers each in 3 characters.
std::string DrucklisteQuicktipp(int k, const std::array<bool, 50>& zahlen);
// The numbers of a print-list line (characters 12-13, 15-16, ..., 27-28); pieces that
// are no number 1..49 are skipped.
std::array<bool, 50> DrucklistenzeileZahlen(const std::string& zeile);

// ---- Geometry ----

// The marks of one field whose top-left corner is (links, oben).
void FillLotto(std::vector<Marke>& marken, const std::array<bool, 50>& zahlen, double links, double oben);
// The corner of field k (0-based list line) with offset h, v.
Marke Feldecke(int k, double h, double v);
// Every mark of the slip: the tips of at most the first twelve list lines and the
// options, all moved by the offset (h, v) in millimetres.
std::vector<Marke> Scheinmarken(const std::vector<std::string>& liste, const Scheinoptionen& o, double h, double v);

// ---- Print confirmation ----

// The text of the question before printing.
std::string Druckbestaetigung(const Scheinoptionen& o, int32_t anzahlTipps, const std::string& drucker);
// The warning when the list holds more tips than the slip has fields.
std::string ZuVieleTippsText(int32_t anzahl);

// ---- Settings file "druck_settings.ini", section "Druck_Settings" ----

struct Druckeinstellungen {
    int32_t horizontal = 0;  // tenths of a millimetre, -70..70
    int32_t vertikal = 0;
    Scheinoptionen optionen;
};
extern const char* const DruckSettingsSektion;
// Reads the file when it exists (the game days then follow Spielart); values that
// are not whole numbers in -70..70 or not known leave their setting as it is.
// Returns false when there is no file.
bool DruckeinstellungenLesen(const std::string& pfad, Spielart spielart, Druckeinstellungen& e);
// Writes the six keys in their order; false when a write failed.
bool DruckeinstellungenSchreiben(const std::string& pfad, const Druckeinstellungen& e);
// The settings value of the run time.
std::string LaufzeitWert(const Scheinoptionen& o);

// ---- Quick tips ----

// A random tip: 49 flags of which six are set. One generator, seeded once, serves
// all tips of a window; each number is drawn as Int(r * 49) + 1 with r in [0, 1)
// and drawn again while it is taken (Zufallsziehung).
class Zufallstipp {
public:
    Zufallstipp() = default;
    explicit Zufallstipp(uint32_t saat) : gen_(saat) {}
    std::array<bool, 50> GenerateTipp();

private:
    Zufallsgenerator gen_;
};
