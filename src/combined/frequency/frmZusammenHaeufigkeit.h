// How often each number was drawn over the ticked series together, on a grid and
// as a sortable, zoomable bar chart.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <array>
#include <string>
#include <vector>

#include "combined/frequency/ZahlenfeldQt.h"
#include "combined/frequency/ZusammenHaeufigkeit.h"
#include "platform/Form.h"
#include "widgets/Diagrammflaeche.h"
#include "widgets/ListBox.h"
#include "widgets/Spielartenwahl.h"

// Every control and the state of the last count are public, so handlers and other code reach them
// directly.
class frmZusammenHaeufigkeit : public Form {
    Q_OBJECT
public:
    frmZusammenHaeufigkeit();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    void sortlist_fuellen();
    void berechnung();
    void diagramm_zeichnen();
    void diagramm_zoom();

    void chkArt_Click(int index);
    void chkZusatzzahl_Click();
    void cmbAnz_Click();
    void optMI_Click();
    void cmdBereich_Click(int index);
    void cmdSort4_Click();
    void cmdZoom_Click();

    QGroupBox *Frame5 = nullptr, *Frame22 = nullptr, *frmDiagramm = nullptr;
    Zahlenwertfeld feld;
    QLabel* lblAnz = nullptr;
    Spielartenwahl* serien = nullptr;
    QCheckBox* chkArt3 = nullptr;  // "chkArt(3)": the 7-aus-38 totals, not part of the series mask
    QCheckBox* chkZusatzzahl = nullptr;
    std::array<QRadioButton*, 2> optMI{};
    QFrame* Line1 = nullptr;
    std::array<QPushButton*, 2> cmdBereich{};
    std::array<QLabel*, 2> lblBereich{};
    QComboBox* cmbAnz = nullptr;
    QWidget* picContainer = nullptr;
    Diagrammflaeche* Picture1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QPushButton *cmdSort4 = nullptr, *cmdZoom = nullptr;
    QFrame* Shape22 = nullptr;
    ListBox* lstSort = nullptr;

    // 0 counts all draws of the ticked series, -1 only the last cmbAnz entries; the handlers
    // compare against these two values.
    int16_t Bereichsmodus = 0;
    // Indexed by number 1 to 49; index 0 stays zero.
    std::array<int32_t, 50> Haeufigkeit{};
    // Rows 1 to 49 of number and count, reordered by cmdSort4_Click and read in row order by
    // zeichnen.
    Diagrammtabelle Tabelle{};
    int32_t kleinsteHaeufigkeit = 0;

private:
    bool irgendeinKasten() const;
    void zeichnen(bool zoom);
    // Draw lines from the last sortlist_fuellen, also copied into lstSort; empty while no series
    // is ticked.
    std::vector<std::string> zeilen_;
};
