// The list of system rows that every system window shows (ListView1): its 15
// columns (Tipp, six numbers between separator columns, Gewinn), its colours, and
// the reading and marking of its rows by the evaluations. A row is a system row
// while its "Tipp" cell is not empty; the rows behind the first empty one are blank.
#pragma once

#include <QLineEdit>
#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

#include "core/systems/Systemreihen.h"
#include "listview/ICustomDraw.h"
#include "listview/ListViewWidget.h"
#include "systems/evaluation/Systemauswertung.h"

// Appends the 15 columns and registers `farben` as the colour callback.
void SystemlisteSpalten(ListView* liste, ICustomDraw* farben);

// The colours of a cell: the row tinted (&HFDFCD9 on even rows, white on odd ones,
// &H80C0FF when selected), the separator columns grey, a hit cell (a number cell of
// three or more characters) red on light cyan. Always true.
bool SystemlisteFarben(const ListView* liste, int32_t Row, int32_t Col, int32_t& BackColor, int32_t& ForeColor);

// The system rows as numbers. Before an evaluation: hit cells are trimmed back to
// their two digits and the "Gewinn" cells emptied.
std::vector<Systemreihe> SystemlisteLesenUndLeeren(ListView* liste);

// The result of one draw written into the rows read before: the class text into
// "Gewinn", and every drawn number's cell padded with a blank on each side (" 07 ").
void SystemlisteTrefferZeigen(ListView* liste, const Ziehungsvergleich& e, bool superzahlGilt);

// The system rows' cells with the hit marks trimmed.
std::vector<Reihenzellen> SystemlisteZellen(const ListView* liste);

// Writes the protocol into its eleven boxes, given in the order of Protokollwerte.
void ProtokollboxenZeigen(const std::array<QLineEdit*, 11>& boxen, const Gewinnprotokoll& p);

// A window's painting switched off while the object lives.
class Malsperre {
public:
    explicit Malsperre(QWidget* w) : w_(w) { w_->setUpdatesEnabled(false); }
    ~Malsperre() { w_->setUpdatesEnabled(true); }
    Malsperre(const Malsperre&) = delete;
    Malsperre& operator=(const Malsperre&) = delete;

private:
    QWidget* w_;
};
