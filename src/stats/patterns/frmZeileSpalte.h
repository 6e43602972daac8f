// The row, column and number filter on the ticket field.
#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

#include "platform/Form.h"
#include "widgets/ListBox.h"
#include "widgets/Tippfeld.h"

class frmZeileSpalte : public Form {
    Q_OBJECT
public:
    frmZeileSpalte();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // Lists the draws whose six numbers all lie in the outlined numbers.
    void bereich();

    void cz_Click(int k);
    void cs_Click(int k);
    void Zahl_Click(int n);
    void option1_Click(int k);
    void cmdClear_Click();
    void Befehl2_Click();
    void Befehl3_Click();
    void Befehl4_Click();

    int Modus() const { return modus_; }
    // Whether number n is chosen (its outline shown).
    bool Gewaehlt(int n) const;

    Tippfeld* Feld = nullptr;
    ListBox* List1 = nullptr;
    QTimer* Timer1 = nullptr;
    QPushButton* cmdAuto = nullptr;
    QGroupBox* frame3 = nullptr;
    std::array<QFrame*, 50> shapeZahl{};  // 1..49
    std::array<QCheckBox*, 7> cz{};
    std::array<QCheckBox*, 7> cs{};
    std::array<QPushButton*, 4> option1{};
    QPushButton* cmdClear = nullptr;
    QLabel* Bezeichnung1 = nullptr;
    QLabel* Bezeichnung4 = nullptr;
    QPushButton* Befehl2 = nullptr;
    QPushButton* Befehl3 = nullptr;
    QPushButton* Befehl4 = nullptr;
    QGroupBox* Rahmen1 = nullptr;
    QLineEdit* dummy1 = nullptr;

private:
    void zeigen(uint64_t zahlen, bool an);
    int modus_ = 0;
};
