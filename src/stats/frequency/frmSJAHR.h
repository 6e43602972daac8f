// How often one number was drawn per game year and per game week.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <cstdint>

#include "platform/Form.h"
#include "stats/frequency/StatistikQt.h"
#include "widgets/ListBox.h"

class frmSJAHR : public Form {
    Q_OBJECT
public:
    frmSJAHR();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    void zahl_waehlen(int k);
    void optZ_Click(int i);
    void Befehl2_Click();
    void Befehl3_Click();
    void Befehl4_Click();  // detail view
    void Befehl5_Click();  // per-year table to the clipboard
    void Befehl6_Click();  // per-week table to the clipboard
    void Befehl7_Click();
    void clip2();

    QGroupBox *Frame, *Rahmen1, *Rahmen3;
    Zahlenfeld* Feld = nullptr;
    std::array<QLabel*, 50> Bezeichnung6{};
    std::array<QRadioButton*, 3> optZ{};
    ListBox *Liste1, *Liste2;
    QLabel *Bezeichnung1, *Bezeichnung2, *Bezeichnung3, *Bezeichnung4, *Bezeichnung5, *Bezeichnung7, *Bezeichnung8,
        *Bezeichnung9, *Bezeichnung10, *Bezeichnung11, *Bezeichnung16, *Bezeichnung57, *Bezeichnung58, *lblMaximum,
        *lblMax2;
    QPushButton *Befehl2, *Befehl3, *Befehl4, *Befehl5, *Befehl6, *Befehl7;

    int16_t modus = 1;
    int16_t zahl = 0;

protected:
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void zaehlen();
    void clip1();
    void standZeigen();
};
