// The left column of the windows that evaluate one chosen number: the number field,
// the choice of what counts (without, with or only the Zusatzzahl) and the box with
// the series and the range of the draws.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <array>
#include <cstdint>

#include "core/draws/Zusatzzahlmodus.h"
#include "platform/Form.h"
#include "widgets/Tippfeld.h"

class Zahlwahlfenster : public Form {
    Q_OBJECT
public:
    // Marks number k and evaluates it.
    void zahl_waehlen(int k);
    // Switches what counts; evaluates the chosen number or asks for one.
    void optZ_Click(int i);

    QGroupBox *Frame = nullptr, *Rahmen1 = nullptr, *Rahmen3 = nullptr;
    Zahlenfeld* Feld = nullptr;
    std::array<QLabel*, 50> Bezeichnung6{};
    std::array<QRadioButton*, 3> optZ{};
    QLabel *Bezeichnung1 = nullptr, *Bezeichnung2 = nullptr, *Bezeichnung4 = nullptr, *Bezeichnung5 = nullptr,
           *Bezeichnung7 = nullptr, *Bezeichnung8 = nullptr, *Bezeichnung9 = nullptr, *Bezeichnung16 = nullptr,
           *Bezeichnung57 = nullptr, *Bezeichnung58 = nullptr;

    ZusatzzahlModus modus = OhneZZ;
    int16_t zahl = 0;

protected:
    explicit Zahlwahlfenster(const QString& name) : Form(name) {}
    // Builds the column. The windows word the range labels a little differently, so
    // their texts are given; returns the series label, named `serie`.
    QLabel* ZahlwahlBauen(const QString& serie, const QString& erste, const QString& letzte, const QString& anzahl);
    // The window's evaluation of `zahl` with `modus`.
    virtual void Auswerten() = 0;
    // Called when what counts has changed, before the evaluation.
    virtual void ModusGewechselt() {}
};
