// The computer lotto: one tip against any number of random computer draws, with
// or without showing each draw.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

#include "platform/Form.h"
#include "tips/timetravel/Computerlotto.h"
#include "widgets/Tippfeld.h"

class ListBox;

class GLottoneu : public Form {
    Q_OBJECT
public:
    GLottoneu();
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

    // What the controls do.
    void ZahlUmschalten(int n);
    void Befehl1_Click();  // draws with animation
    void Befehl7_Click();  // draws without animation
    void Befehl2_Click();
    void Befehl3_Click();
    void Befehl9_Click();
    void Command1_Click();
    void Text7_Change();

    double gewuenschteZiehungen = 0;
    int abbruchFlag = 0;

    TippfeldLabels Bezeichnung6{};
    TippfeldLabels Bezeichnung100{};
    std::array<QLabel*, 6> Label{};     // Label11 .. Label16
    std::array<QLineEdit*, 6> Text{};   // Text1 .. Text6
    std::array<QLineEdit*, 7> Klasse{}; // index h: txtEiner .. txtSechser
    QLineEdit *Text7, *Text9, *Text12, *Text13, *Text14;
    QPushButton *Befehl1, *Befehl2, *Befehl3, *Befehl4, *Befehl5, *Befehl6, *Befehl7, *Befehl8, *Befehl9, *Command1;
    QGroupBox *Rahmen1, *Rahmen4, *Rahmen5;
    ListBox *Liste1, *Liste2;
    QLabel *Bezeichnung14, *Labelvoll;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The run both kinds are: closing the window during it asks it to stop; the
    // window unloads when the run has returned.
    Laufart Computerlauf();
    // The start both runs share: the tip, and the number of draws `n` from the
    // entry (`ganzerText`: the whole entry as a number, else the number it begins
    // with).
    void LaufStarten(int32_t tipp[6], bool ganzerText, int64_t& n);
    void Zeitspanne();
    void StandZeigen(const ComputerlottoStand& s);
    void ListenZeigen(const ComputerlottoStand& s);
    void Markieren(TippfeldLabels& feld, int n, bool an);

    Zufallsquelle zufall_;  // seeded once for the life of the window
};
