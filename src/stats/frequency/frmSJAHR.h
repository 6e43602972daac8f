// How often one number was drawn per game year and per game week.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <cstdint>

#include "stats/frequency/ZahlwahlQt.h"
#include "widgets/ListBox.h"

class frmSJAHR : public Zahlwahlfenster {
    Q_OBJECT
public:
    frmSJAHR();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    void Befehl2_Click();
    void Befehl3_Click();
    void Befehl4_Click();  // detail view
    void Befehl5_Click();  // per-year table to the clipboard
    void Befehl6_Click();  // per-week table to the clipboard
    void Befehl7_Click();
    void clip2();

    ListBox *Liste1, *Liste2;
    QLabel *Bezeichnung3, *Bezeichnung10, *Bezeichnung11, *lblMaximum, *lblMax2;
    QPushButton *Befehl2, *Befehl3, *Befehl4, *Befehl5, *Befehl6, *Befehl7;

protected:
    void Auswerten() override { zaehlen(); }

private:
    void zaehlen();
    void clip1();
    void standZeigen();
};
