// When each number was last drawn up to a reference draw, and the weeks since.
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <cstdint>

#include "core/draws/Zusatzzahlmodus.h"
#include "platform/Form.h"
#include "widgets/ListBox.h"

class frmZuletzt : public Form {
    Q_OBJECT
public:
    frmZuletzt();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    void Befehl5_Click();  // without the Zusatzzahl
    void Befehl6_Click();  // with the Zusatzzahl
    void Befehl7_Click();  // the Zusatzzahl only
    void Befehl4_Click();  // weeks since
    void Befehl3_Click();  // printout
    void Befehl8_Click();  // info
    void Befehl2_Click();  // back to the menu
    void cmbZ_Click();     // the chosen reference draw
    void ZuletztDrucken(int16_t links, int16_t rechts, int16_t zeilen);

    QPushButton *Befehl1, *Befehl2, *Befehl3, *Befehl4, *Befehl5, *Befehl6, *Befehl7, *Befehl8;
    QComboBox* cmbZ;
    QLabel *lbl99, *Bezeichnung57, *Bezeichnung2, *Bezeichnung3, *Bezeichnung4, *Bezeichnung5, *Label1;
    QLineEdit* Text1;
    std::array<QLabel*, 50> bezeichnung59{};  // 1..49
    std::array<QLabel*, 49> Bezeichnung1{};   // 0..48
    std::array<ListBox*, 2> lstB114{};
    std::array<QLabel*, 5> Label2{};
    QGroupBox *Rahmen7, *Rahmen1;

    std::array<int32_t, 49> LetztesAuftreten{};
    ZusatzzahlModus ZuletztModus = OhneZZ;

protected:

private:
    void ZuletztBerechnen();
    // The reference draw of the results shown (set by every computation).
    int32_t ergebnisBezug_ = 0;
};
