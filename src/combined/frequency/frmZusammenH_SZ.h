// The Superzahl over the Saturday and Wednesday series: counts with a zoomable bar
// chart, when each was last drawn per series and together, and an automatic display
// that steps through the together list.
#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <array>
#include <cstdint>

#include "platform/Form.h"
#include "widgets/Diagrammflaeche.h"
#include "widgets/ListBox.h"

class frmZusammenH_SZ : public Form {
    Q_OBJECT
public:
    frmZusammenH_SZ();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // Loads the ticked series one by one and evaluates them.
    void berechnung();
    void normalesDiagramm();
    void gezoomtesDiagramm();

    void Check_Click();
    void optMI_Click();
    void Command2_Click();  // zoom
    void Command3_Click();  // close
    void cmdHelp_Click();
    void List4_Click();
    void Timer1_Timer();

    ListBox *List1 = nullptr, *List2 = nullptr, *List3 = nullptr, *List4 = nullptr;
    Diagrammflaeche* Picture1 = nullptr;
    QPushButton *Command2 = nullptr, *Command3 = nullptr, *cmdHelp = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr;
    std::array<QRadioButton*, 2> optMI{};
    QFrame* Shape1 = nullptr;
    std::array<QLabel*, 3> Label4{};
    QTimer* Timer1 = nullptr;

    std::array<int32_t, 10> SZHaeufigkeit{};
    int32_t SZMaximum = -1, SZMinimum = 1000000;
    int16_t SZAnzeigeIndex = 0;

private:
    void zeichnen(bool zoom);
};
