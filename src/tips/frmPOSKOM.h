// Every stored draw with the position number of its six numbers.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <array>

#include "platform/Form.h"
#include "widgets/TippHilfenQt.h"
#include "widgets/ListBox.h"

class frmPOSKOM : public Form {
    Q_OBJECT
public:
    frmPOSKOM();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    void Befehl1_Click();
    void Befehl2_Click();
    void option1_Click(int Index);
    void cmdAuto_Click();
    void Timer1_Timer();
    bool check();
    void anzeige(int which);
    // Selects line `index` of Liste1 (which = 1) or Liste2 (2) as a click does.
    void Auswaehlen(int which, int index);

    std::array<QLabel*, 50> Bezeichnung6{};
    ListBox *Liste1, *Liste2;
    QRadioButton* option1[2];
    QLineEdit* Text1[2];
    QLabel *Label3, *Label4, *Bezeichnung2;
    QPushButton *Befehl1, *Befehl2, *Befehl3, *Befehl4, *Command1, *cmdAuto;
    QTimer* Timer1;
    int16_t zeileListe1 = 0, zeileListe2 = 0;

private:
    void auflisten();
    QGroupBox *Frame1, *Frame2, *Rahmen6;
};
