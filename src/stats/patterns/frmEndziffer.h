// The last-digit filter: draws by how the last digits of their numbers group.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>

#include "stats/patterns/MusterfilterQt.h"

class frmEndziffer : public Musterfilter {
    Q_OBJECT
public:
    frmEndziffer();
    void Form_Load() override;

    void berechnung();
    void berechnung_all();

    void cmdUebersicht_Click();
    void List1_Click();
    void List1_MouseDown();
    void lstAll_MouseDown();
    void Timer1_Timer();

    ListBox* lstAll = nullptr;
    QGroupBox* Frame99 = nullptr;
    QLabel* lblAll = nullptr;
    QLabel* lblArt = nullptr;
    QPlainTextEdit* txtBeispiel = nullptr;
    std::array<QLabel*, 6> lblHinweis{};
    std::array<QRadioButton*, 10> optZeile{};

protected:
    void Suchen() override { berechnung(); }
    std::span<QRadioButton* const> Optionen() const override { return optZeile; }

private:
    bool intern_ = false;  // code deselects a line: no click handling
};
