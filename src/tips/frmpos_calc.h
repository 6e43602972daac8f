// The position calculator (position -> combination and back) and the window
// that defines the position number.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <array>

#include "platform/Form.h"
#include "widgets/TippHilfenQt.h"

// Both modes share Text1, Text2 and the 49 labels; anzahl_ and zahlen_ carry one scan of the
// labels from Scannen to pos2 within a single call.
class frmpos_calc : public Form {
    Q_OBJECT
public:
    frmpos_calc();
    void Form_Load() override;

    void berechnung();
    void pos1();
    void pos2();
    void auswahl(int i);
    void option1_Click(int Index);
    void Text1_Change();
    void Schritt_Click(int button);
    void Command1_Click();

    // Indexed by number 1..49; slot 0 stays null.
    std::array<ZahlLabel*, 50> Bezeichnung6{};
    QLineEdit *Text1, *Text2;
    QLabel *Label2, *Label3, *Label4;
    QRadioButton* option1[2];
    QGroupBox *Frame1, *Rahmen6;
    QPushButton* Command[10] = {};  // Command1 .. Command9 by number

private:
    void Scannen();
    // anzahl_ counts all marked labels and may exceed six; zahlen_ keeps the first six in
    // ascending order; both are zero between calculations.
    int anzahl_ = 0;
    int zahlen_[6] = {};
};

class frmpos2 : public Form {
    Q_OBJECT
public:
    frmpos2();
    void Form_Load() override;
    void Form_Activate() override;
    QListWidget* Liste1;
    QPushButton* Befehl1;
};
