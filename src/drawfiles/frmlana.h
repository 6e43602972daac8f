// The record check of the draw file of the selected series.
#pragma once

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <string>

#include "platform/Form.h"

class ListBox;

class frmlana : public Form {
    Q_OBJECT
public:
    frmlana();

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    void Befehl1_Click();  // back to the menu
    void Befehl2_Click();  // the check
    void Befehl3_Click();  // editors
    void Befehl4_Click();
    void Befehl5_Click();
    void Befehl6_Click();  // info panel
    void Befehl7_Click();
    void Liste1_Click();

    QLabel *Bezeichnung1, *Bezeichnung2, *Bezeichnung3, *Bezeichnung4, *Bezeichnung5, *Bezeichnung6, *Label1;
    QFrame *Linie1, *Linie2;
    ListBox *Liste1, *Liste2, *Liste3;
    QPushButton *Befehl1, *Befehl2, *Befehl3, *Befehl4, *Befehl5, *Befehl6, *Befehl7;
    QGroupBox* Rahmen1;

private:
    std::string dateiname() const;
    // The draw file the loader reads, for an editor; its name in the folder when there is none.
    QString dateipfad() const;
    bool abbrechen_ = false;
};
