// The full and VEW system window: a full system 6 aus 7 .. 6 aus 15 or one of the
// eleven VEW systems on numbers of the user's choice, evaluated against one draw or
// all draws and handed to the win-table window.
#pragma once

#include <QPushButton>
#include <QRadioButton>

#include <array>

#include "systems/evaluation/SystemfensterQt.h"

class frmSystem : public Systemfenster {
    Q_OBJECT
public:
    frmSystem();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    void Bezeichnung6_Click(int Index) override;
    void HBildlauf1_Change() override;
    // The thumb being dragged: the panel follows, nothing is evaluated.
    void HBildlauf1_Scroll();
    void Option3_Click(int Index);
    void option1_Click(int Index);
    void Option2_Click(int Index);
    // The hidden "Gewinnauswertung" buttons: VEW system (Command2), full system (Command5).
    void Command2_Click();
    void Command5_Click();
    void Command1_Click();
    void Command3_Click();
    void Command4_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void kombo1_Click() override;

    std::array<QRadioButton*, 2> Option3{};  // 0 "VEW", 1 "Voll"
    QGroupBox *Frame1 = nullptr, *Frame4 = nullptr;
    std::array<QRadioButton*, 9> option1{};
    std::array<QRadioButton*, 11> Option2{};
    QPushButton *Command2 = nullptr, *Command4 = nullptr, *Command5 = nullptr, *Command8 = nullptr;

protected:
    const Eigenheiten& Eigen() const override;
    QPushButton* Umschalter() const override { return Command4; }

private:
    void zahl_umschalten(int Index);
    // Runs the generation of the chosen mode, VEW or full.
    void Erzeugen();
    void SystemWaehlen(int n, bool vew);
    // Writes the rows, fills the list up and evaluates them against the selected draw.
    void SystemZeigen(const std::vector<Systemreihe>& reihen);
    void Modusfarben();
};
