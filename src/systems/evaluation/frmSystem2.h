// The guarantee-system window: a 3 aus 3, 4 aus 4 or 5 aus 5 system on N chosen
// numbers, its evaluation against one draw or all draws, and its outputs (the
// win-table window, the clipboard, an info message).
#pragma once

#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <vector>

#include "systems/evaluation/SystemfensterQt.h"
#include "widgets/ListBox.h"

class frmSystem2 : public Systemfenster {
    Q_OBJECT
public:
    frmSystem2();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    void Bezeichnung6_Click(int Index) override;
    void HBildlauf1_Change() override;
    void Command1_Click();
    void Command3_Click();
    void Command6_Click();
    void Option3_Click(int Index);
    void option1_Click(int Index);
    void Option2_Click(int Index);
    void Option4_Click(int Index);
    // The hidden "System erzeugen" buttons of 3 aus 3, 4 aus 4 and 5 aus 5.
    void Command5_Click();
    void Command2_Click();
    void Command10_Click();
    void kombo1_Click() override;
    void Command11_Click();
    void Command12_Click();
    void Command4_Click();
    void Command9_Click();
    void Command7_Click();

    std::vector<int32_t> Systemzahlen;  // positions 1..N of the system last generated

    std::array<QPushButton*, 3> Option3{};
    QGroupBox *Frame1 = nullptr, *Frame4 = nullptr, *Frame6 = nullptr, *Frame5 = nullptr;
    std::array<QRadioButton*, 18> option1{};
    std::array<QRadioButton*, 12> Option2{};
    std::array<QRadioButton*, 8> Option4{};
    QPushButton *Command5 = nullptr, *Command2 = nullptr, *Command10 = nullptr, *Command4 = nullptr,
                *Command9 = nullptr, *Command11 = nullptr, *Command12 = nullptr;
    ListBox* List2 = nullptr;

protected:
    const Eigenheiten& Eigen() const override;
    QPushButton* Umschalter() const override { return Command12; }

private:
    void zahl_waehlen(int Zahl);
    // The size option `index` of family t (3, 4 or 5).
    void GroesseWaehlen(int t, int index);
    // The press of family t's "System erzeugen".
    void SystemErzeugen(int t);
    void systemzahlen2cover(const std::vector<Systemreihe>& reihen);
    // The generation of the chosen family, then the evaluation once "Gewinne" is used.
    void ErzeugenUndAuswerten();
    // True when a complete system is shown; otherwise the message to choose numbers.
    bool SystemVorhanden();

    int familie_ = 0;  // the set Option3 button: 0 for 3 aus 3, 1, 2
};
