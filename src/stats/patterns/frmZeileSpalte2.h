// The row and column distribution filter on the ticket field.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>

#include "platform/Form.h"
#include "widgets/ListBox.h"
#include "widgets/Tippfeld.h"

class frmZeileSpalte2 : public Form {
    Q_OBJECT
public:
    frmZeileSpalte2();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    void Command22_Click();      // the search
    void optAuswahl_Click(int j);
    void cmdUebersicht_Click();
    void Befehl2_Click();
    void Befehl3_Click();
    void Befehl4_Click();
    // Selects option k; the search runs once for it.
    void optZeileWaehlen(int k);
    int GewaehlteOption() const;

    Tippfeld* Feld = nullptr;
    ListBox* List1 = nullptr;
    ListBox* List2 = nullptr;
    QTimer* Timer1 = nullptr;
    QPushButton* cmdAuto = nullptr;
    QGroupBox* frame3 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Bezeichnung1 = nullptr;
    QLabel* Bezeichnung3 = nullptr;
    QLabel* Bezeichnung4 = nullptr;
    std::array<QRadioButton*, 11> optZeile{};
    std::array<QRadioButton*, 2> optAuswahl{};
    QPushButton* Befehl2 = nullptr;
    QPushButton* Befehl3 = nullptr;
    QPushButton* Befehl4 = nullptr;
    QPushButton* cmdUebersicht = nullptr;
    QPushButton* Command22 = nullptr;
    QGroupBox* Rahmen1 = nullptr;
    QLineEdit* dummy1 = nullptr;

    QString ZeileOderSpalte = QStringLiteral("zeile");
    int32_t GemerkteOption = 0;

private:
    bool suchen_ = false;  // a code selection runs the search itself
};
