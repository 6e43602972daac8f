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
#include "platform/Form.h"
#include "stats/frequency/StatistikQt.h"

class frmABSTAND : public Form, public ICustomDraw {
    Q_OBJECT
public:
    frmABSTAND();
    ~frmABSTAND() override;
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;

    void zahl_waehlen(int i);
    void optZ_Click(int i);
    void berechnung();
    void cmdMax_Click();
    void cmdClip_Click();
    void Befehl5_Click();
    void Befehl2_Click();
    bool ICustomDraw_CustomDraw(int32_t Row, int32_t Col, int32_t& BackColor, int32_t& ForeColor) override;
    // True while the longest-gap search runs.
    bool SucheLaeuft() const { return laeuft_; }

    QGroupBox *Frame, *Rahmen1, *Rahmen3;
    Zahlenfeld* Feld = nullptr;
    std::array<QLabel*, 50> Bezeichnung6{};
    std::array<QRadioButton*, 3> optZ{};
    ListView* ListView1 = nullptr;
    QLabel *Bezeichnung1, *Bezeichnung2, *Bezeichnung4, *Bezeichnung5, *Bezeichnung7, *Bezeichnung8, *Bezeichnung9,
        *Bezeichnung10, *Bezeichnung16, *Bezeichnung57, *Bezeichnung58, *lblmax;
    QPushButton *cmdMax, *cmdClip, *Befehl5, *Befehl2;

    int16_t modus = 1;
    int16_t zahl = 0;

protected:
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void spalten_anlegen();
    void eingabenSperren(bool sperren);
    bool laeuft_ = false;
    bool abbrechen_ = false;
    bool schliessenNachLauf_ = false;
};
