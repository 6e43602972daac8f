// The per-year frequency page: one HTML table of how often each number was drawn
// in each year of the selected series, written below the program folder and opened.
#pragma once

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>

#include "core/draws/Zusatzzahlmodus.h"
#include "platform/Form.h"

class frmHJAHR : public Form {
    Q_OBJECT
public:
    frmHJAHR();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_Activate() override;

    // Builds the page for the current ZZArt, writes it and has it opened.
    void html_print();

    QLabel* Bezeichnung7 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QFrame* Shape1 = nullptr;
    QFrame* Shape2 = nullptr;
    QGroupBox* Rahmen8 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Befehl2 = nullptr;
    QPushButton* Befehl3 = nullptr;
    QPushButton* Befehl4 = nullptr;
    QLabel* lblDorW = nullptr;
    std::array<QRadioButton*, 2> optDatumOderWoche{};
    QPushButton* cmdInfo = nullptr;
    QPushButton* Befehl1 = nullptr;
    QLabel* Bezeichnung6 = nullptr;

    ZusatzzahlModus ZZArt = OhneZZ;

private:
    void Befehl1_Click();
    void Befehl2_Click();
    void Befehl3_Click();
    void Befehl4_Click();
    void starten(ZusatzzahlModus zzArt);
    void cmdInfo_Click();
    bool abbrechen_ = false;
};
