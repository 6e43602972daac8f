// The gaps between the appearances of one number, the longest gap over all numbers
// and the gap table as clipboard text.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <cstdint>

#include "listview/ICustomDraw.h"
#include "listview/ListViewWidget.h"
#include "stats/frequency/ZahlwahlQt.h"

class frmABSTAND : public Zahlwahlfenster, public ICustomDraw {
    Q_OBJECT
public:
    frmABSTAND();
    ~frmABSTAND() override;
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    void berechnung();
    void cmdMax_Click();
    void cmdClip_Click();
    void Befehl5_Click();
    void Befehl2_Click();
    bool ICustomDraw_CustomDraw(int32_t Row, int32_t Col, int32_t& BackColor, int32_t& ForeColor) override;
    // True while the longest-gap search runs.

    ListView* ListView1 = nullptr;
    QLabel *Bezeichnung10, *lblmax;
    QPushButton *cmdMax, *cmdClip, *Befehl5, *Befehl2;

protected:
    void Auswerten() override { berechnung(); }
    void ModusGewechselt() override;

private:
    void spalten_anlegen();
    void eingabenSperren(bool sperren);
    bool abbrechen_ = false;
};
