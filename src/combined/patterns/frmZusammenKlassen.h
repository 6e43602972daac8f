// The four class-count windows of the combined series (low/high, primes, even/odd,
// edge numbers): one window built from the table of its kind.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <array>

#include "combined/patterns/Klassenzaehlung.h"
#include "platform/Form.h"
#include "widgets/ListBox.h"
#include "widgets/Spielartenwahl.h"
#include "widgets/Tippfeld.h"

class frmZusammenKlassen : public Form {
    Q_OBJECT
public:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    void Befehl1_Click();  // the evaluation
    void option1_Click(int index);
    void chkArt_Click(int index);
    void cmdPrimAnzeigen_Click();
    void Befehl2_Click();
    void Befehl3_Click();
    void Befehl4_Click();
    // The option chosen, -1 when none.
    int GewaehlteOption() const;

    Spielartenwahl* serien = nullptr;
    QGroupBox *frmArt = nullptr, *Rahmen2 = nullptr, *frame3 = nullptr, *Rahmen1 = nullptr;
    std::array<QRadioButton*, 7> option1{};
    QPushButton* Befehl1 = nullptr;
    QLabel *Bezeichnung1 = nullptr, *Bezeichnung3 = nullptr, *Bezeichnung4 = nullptr, *Bezeichnung7 = nullptr;
    ListBox* Liste3 = nullptr;
    ListBox* List1 = nullptr;
    Tippfeld* Feld = nullptr;
    QTimer* Timer1 = nullptr;
    QPushButton* cmdAuto = nullptr;
    QPushButton *Befehl2 = nullptr, *Befehl3 = nullptr, *Befehl4 = nullptr, *cmdPrimAnzeigen = nullptr;
    // The two seconds the primes stay on the field before the stepping runs again.
    QTimer* primPause = nullptr;

protected:
    frmZusammenKlassen(const QString& name, Klassenart art);

private:
    Klassenart art_;
};

class frmZusammenHochTief : public frmZusammenKlassen {
    Q_OBJECT
public:
    frmZusammenHochTief();
};
class frmZusammenPrim : public frmZusammenKlassen {
    Q_OBJECT
public:
    frmZusammenPrim();
};
class frmZusammenGU : public frmZusammenKlassen {
    Q_OBJECT
public:
    frmZusammenGU();
};
class frmZusammenRand : public frmZusammenKlassen {
    Q_OBJECT
public:
    frmZusammenRand();
};
