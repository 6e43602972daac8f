// The tip-comparison window: one tip against every draw of the loaded series
// under the current prize classes, or a search for a combination of 1..6 numbers.
#pragma once

#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <random>

#include "platform/Form.h"
#include "listview/ICustomDraw.h"
#include "listview/ListViewWidget.h"
#include "tips/TippHilfenQt.h"

class frmLottoneu : public Form, public ICustomDraw {
    Q_OBJECT
public:
    frmLottoneu();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    bool ICustomDraw_CustomDraw(int32_t ItemIndex, int32_t ColumnIndex, int32_t& BackColor, int32_t& ForeColor) override;

    // What the buttons do; other windows hand a tip over through these.
    void Befehl12_Click();
    void option1_Click();
    void Option2_Click();
    void Option3_Click(int Index);
    void lblC_Click(int Index);
    void lblc2_Click(int Index);
    void Bezeichnung6_Click(int Index);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Bezeichnung16_DblClick();
    void Befehl19_Click();
    void Befehl13_Click();
    void Befehl18_Click();
    void cmdHtml_Gewinn_Click();
    void Befehl3_Click();
    void Befehl4_Click();
    void Befehl6_Click();
    void Schritt_Click(int schritt);
    void Befehl1_Click();

    std::array<ZahlLabel*, 50> Bezeichnung6{};
    ListView* ListView1 = nullptr;
    QRadioButton* option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3[2] = {};
    QLabel* lblSZ = nullptr;

protected:
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Form_Activate();
    void ZahlUmschalten(int Index);
    void gewinne();
    void treffer();
    void kombination_suchen();
    void spalten_anlegen();
    void PositionszahlBerechnen();
    void Fuellzeilen(int bis);
    void ZeileSchreiben(int32_t row, const std::vector<std::string>& zellen, int von = 0);
    void ZaehlerLeeren(bool auchSechserSZ);
    QString Bereichstext() const;
    void Seriencaptions(bool aktiv);
    void Ausspielungsjahr(QString& y) const;
    void Ruhen();

    QGroupBox *Rahmen1, *Rahmen2, *Rahmen3, *Rahmen4, *Rahmen6, *Frame1, *Frame2, *Frame4, *Frame5, *frame3;
    QLabel *Label1, *Label2, *Label3, *Label5, *Label6, *Bezeichnung1, *Bezeichnung8, *Bezeichnung13, *Bezeichnung17,
        *Bezeichnung18, *Bezeichnung19, *Bezeichnung20;
    QLabel* Slot[6];  // Bezeichnung10, 11, 12, 14, 15, 16
    ZahlLabel *lblC[2], *lblc2[2], *lblOPT1[2], *lblOPT3[2];
    QLineEdit* Text[6];
    QLineEdit *txtNull, *txtEiner, *txtZweier, *txtDreier, *txtVierer, *txtFuenfer, *txtSechser, *txtZZ, *txtDZ,
        *txtVZ, *txtFZ, *txtSechser_SZ, *Text7;
    QPushButton *Command1, *Command2, *Command3, *Command4, *Befehl1, *Befehl2, *Befehl3, *Befehl4, *Befehl6,
        *Befehl12, *Befehl13, *Befehl18, *Befehl19, *cmdHtml_Gewinn;
    QPushButton* Schritt[6];  // Befehl10, Befehl8, Befehl7, Befehl5, Befehl9, Befehl11

    int32_t Tippzahl[6] = {};
    int32_t AnzahlMarkiert = 0;
    int AnstossDurchCode = 0;
    bool laeuft_ = false;  // an evaluation is running
    std::mt19937 zufall_;
};
