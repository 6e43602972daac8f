// Animated computer tips: one random tip after another until Stop, each revealed
// number by number in ascending order on six balls and a number field, with a
// delay of 0 to 1 second; every finished tip is listed and the list can be printed.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <array>
#include <cstdint>

#include "core/kit/Zufallsziehung.h"
#include "platform/Form.h"
#include "widgets/ListBox.h"
#include "widgets/Tippfeld.h"

class frmKugel1 : public Form {
    Q_OBJECT
public:
    frmKugel1();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    void Befehl1_Click();  // Start / Stop
    void Befehl2_Click();  // End
    void Befehl3_Click();  // Print
    void HBildlauf1_Change();
    // The run: tips until Stop (or End, or the window closes).
    void TipsErzeugen();
    void TipsDrucken(int links, int rechts, int zeilenProSeite);

    QGroupBox *Rahmen1 = nullptr, *Rahmen6 = nullptr, *Rahmen2 = nullptr;
    std::array<QLabel*, 6> Bild1{};
    std::array<QLabel*, 6> Bezeichnung1{};
    TippfeldLabels Bezeichnung6{};
    QLabel *Bezeichnung3 = nullptr, *Bezeichnung5 = nullptr, *Bezeichnung7 = nullptr, *Bezeichnung8 = nullptr;
    ListBox* Liste1 = nullptr;
    QScrollBar* HBildlauf1 = nullptr;
    QPushButton *Befehl1 = nullptr, *Befehl2 = nullptr, *Befehl3 = nullptr;

    int16_t TipNr = 0;
    int16_t Angehalten = 0;
    double Verzoegerung = 0.0;

private:
    // Waits the delay; false when the window was closed meanwhile.
    bool Warten();
    // Lets pending events run; false when the window was closed meanwhile.
    bool Ereignisse();

    Zufallsgenerator zufall_;
    bool geschlossen_ = false;
};
