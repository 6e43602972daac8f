// Entry of new draws and display of the stored ones.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <array>
#include <string>

#include "core/draws/Spielart.h"
#include "platform/Form.h"
#include "widgets/Tippfeld.h"

class ListBox;

class frmAnzeige : public Form {
    Q_OBJECT
public:
    frmAnzeige();

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // Brings the window up to date with the loaded draws of the series.
    void aktualisieren();

    void Label6_Click(int index);
    void cmbSZ_Click();
    void chkTippfeld_Click();
    void cmdClear_Click();
    void Befehl8_Click();   // ZiehungSpeichern
    void HBildlauf1_Change();
    void cmdNotepad_Click();
    void Befehl9_Click();   // reload
    void Befehl7_Click();   // Saturday
    void Befehl10_Click();  // Wednesday A
    void Befehl2_Click();   // info panel
    void Command1_Click();
    void Befehl5_Click();   // help
    void Befehl1_Click();   // back

    // The weekday of "today" (0 Monday .. 6 Sunday); tests set it.
    static int (*Heute)();

    QGroupBox *Rahmen1, *Rahmen2, *Rahmen3, *fEditor, *Frame3, *Frame6, *Frame1;
    TippfeldLabels Label6{};
    QPushButton* cmdClear;
    QLabel* Label2;
    QComboBox *cmbSZ, *Kombi1, *Kombi2;
    std::array<QLabel*, 13> Kopf{};  // Bezeichnung4..Bezeichnung12
    std::array<QLabel*, 7> lblZ{};   // 1..6
    QLabel* lblSZ;
    QPushButton *Befehl8, *Befehl7, *Befehl10, *Befehl9, *Befehl5, *Befehl1, *Befehl2, *cmdNotepad, *Command1;
    QLabel* lblArt;
    std::array<QLineEdit*, 11> Text{};  // Text1..Text10
    QScrollBar* HBildlauf1;
    QLabel *lblDate, *bezeichnung23, *Bezeichnung2, *Bezeichnung13, *Bezeichnung24;
    QCheckBox* chkTippfeld;
    ListBox* Liste1;
    QPlainTextEdit* Text11;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ZahlUmschalten(int index);
    void ListeFuellen();
    void blaettern();
    void serieWechseln(Spielart serie);
    int markierte() const;
    std::string AktiveDatei;
    // The record stored in the draw file `offeneDatei_` whose protocol line could not
    // be written; empty when none is missing.
    std::string offenerSatz_, offeneDatei_;
};
