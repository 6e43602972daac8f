// The last-digit filter: draws by how the last digits of their numbers group.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>

#include "platform/Form.h"
#include "widgets/ListBox.h"
#include "widgets/Tippfeld.h"

class frmEndziffer : public Form {
    Q_OBJECT
public:
    frmEndziffer();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    void berechnung();
    void berechnung_all();

    void optZeileWaehlen(int k);  // selects option k; the filter runs once for it
    int GewaehlteOption() const;
    void cmdUebersicht_Click();
    void Befehl2_Click();
    void List1_Click();
    void List1_MouseDown();
    void lstAll_MouseDown();
    void Timer1_Timer();

    Tippfeld* Feld = nullptr;
    ListBox* List1 = nullptr;
    ListBox* List2 = nullptr;
    ListBox* lstAll = nullptr;
    QTimer* Timer1 = nullptr;
    QPushButton* cmdAuto = nullptr;
    QGroupBox* frame3 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame99 = nullptr;
    QLabel* Bezeichnung1 = nullptr;
    QLabel* Bezeichnung3 = nullptr;
    QLabel* lblAll = nullptr;
    QLabel* lblArt = nullptr;
    QPlainTextEdit* txtBeispiel = nullptr;
    std::array<QLabel*, 6> lblHinweis{};
    std::array<QRadioButton*, 10> optZeile{};
    QPushButton* Befehl2 = nullptr;
    QPushButton* cmdUebersicht = nullptr;
    QLineEdit* dummy1 = nullptr;

    int32_t GemerkteOption = 0;

private:
    bool suchen_ = false;
    bool intern_ = false;  // code deselects a line: no click handling
};
