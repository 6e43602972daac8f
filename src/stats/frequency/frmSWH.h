// How often each number was drawn in one game week number over all years.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <cstdint>

#include "platform/Form.h"
#include "widgets/ListBox.h"

class frmSWH : public Form {
    Q_OBJECT
public:
    frmSWH();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    void Kombi1_Click();  // week evaluation
    void option1_Click();
    void Option2_Click();
    void Befehl1_Click();  // info
    void Befehl2_Click();  // close
    void spielwoche_auswerten();

    QLabel *Bezeichnung1, *Bezeichnung2, *Bezeichnung3, *Bezeichnung4, *Bezeichnung5;
    ListBox *Liste1, *Liste2, *Liste3;
    QComboBox* Kombi1;
    QRadioButton *option1, *Option2;
    QPushButton *Befehl1, *Befehl2;
    std::array<int16_t, 49> zaehler{};
};
