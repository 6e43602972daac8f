// The tip-row generator: 1 to 12 tip rows for the loaded series from up to two
// Bankzahlen, three rankings of the numbers (most frequent in the coming game week,
// most frequent overall, longest not drawn) and random numbers; the rows are listed,
// shown on a number field, copied to the clipboard or handed to the tip entry.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <cstdint>

#include "generators/Tippreihen.h"
#include "core/kit/Zufallsziehung.h"
#include "platform/Form.h"
#include "widgets/ListBox.h"
#include "widgets/Tippfeld.h"

class frmVorschlag : public Form {
    Q_OBJECT
public:
    frmVorschlag();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    void Befehl5_Click();  // build the rows
    void Befehl1_Click();  // rows to the clipboard
    void Befehl2_Click();  // rows to the tip entry
    void Befehl4_Click();  // close
    void Command1_Click();  // info
    void Liste4_Click();    // a row on the field
    void Bezeichnung4_DblClick();  // statistics view
    void Rahmen2_Click();
    void Bezeichnung5_DblClick();  // fixed row
    void Kontroll4_Click();
    void Kontroll5_Click();
    // The lighting animation of the field.
    void TippfeldAnimation();

    // 1 while generated rows were not handed over.
    int TippreihenErzeugt = 0;

    QGroupBox *Rahmen7 = nullptr, *Frame1 = nullptr, *Rahmen1 = nullptr, *Rahmen2 = nullptr;
    TippfeldLabels Bezeichnung100{};
    QLabel *Bezeichnung1 = nullptr, *Bezeichnung3 = nullptr, *Bezeichnung4 = nullptr, *Bezeichnung5 = nullptr,
           *Bezeichnung10 = nullptr, *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
           *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr;
    std::array<QLabel*, 2> lblBank{};
    ListBox *Liste1 = nullptr, *Liste2 = nullptr, *Liste3 = nullptr, *Liste4 = nullptr;
    QCheckBox *Kontroll1 = nullptr, *Kontroll2 = nullptr, *Kontroll3 = nullptr, *Kontroll4 = nullptr,
              *Kontroll5 = nullptr;
    QComboBox *cmbB1 = nullptr, *cmbB2 = nullptr, *Kombi1 = nullptr, *Kombi2 = nullptr;
    QPushButton *Command1 = nullptr, *Befehl1 = nullptr, *Befehl2 = nullptr, *Befehl4 = nullptr, *Befehl5 = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Reihenwahl Wahl() const;
    // Lets pending events run; false when the window was closed meanwhile.
    bool Ereignisse();

    Zufallsgenerator zufall_;
    bool abbruch_ = false;
};
