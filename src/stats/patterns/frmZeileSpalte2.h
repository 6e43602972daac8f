// The row and column distribution filter on the ticket field.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>

#include "stats/patterns/MusterfilterQt.h"

// Musterfilter does the option wiring and the field. This class adds the axis choice, the overview
// table and the info frame.
class frmZeileSpalte2 : public Musterfilter {
    Q_OBJECT
public:
    frmZeileSpalte2();
    void Form_Load() override;

    void Command22_Click();      // the search
    void optAuswahl_Click(int j);
    void cmdUebersicht_Click();
    void Befehl3_Click();
    void Befehl4_Click();

    QLabel* Bezeichnung4 = nullptr;
    std::array<QRadioButton*, 11> optZeile{};
    std::array<QRadioButton*, 2> optAuswahl{};
    QPushButton* Befehl3 = nullptr;
    QPushButton* Befehl4 = nullptr;
    QPushButton* Command22 = nullptr;
    QGroupBox* Rahmen1 = nullptr;

    // Command22_Click compares this only with "spalte", so any other value searches by rows.
    QString ZeileOderSpalte = QStringLiteral("zeile");

protected:
    // Lets the base class start a search through the same handler the buttons use.
    void Suchen() override { Command22_Click(); }
    // Gives the base class the eleven pattern options as a read-only span.
    std::span<QRadioButton* const> Optionen() const override { return optZeile; }
};
