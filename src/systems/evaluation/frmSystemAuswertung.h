// The system-file evaluation window: the ticked series merged in date order, a
// system loaded from a system file, and its rows compared with one draw, a range of
// draws or all draws; the rows' frequency, the clipboard copy and the hand-over to
// the win-table window.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/draws/LOTTO1.h"
#include "listview/ICustomDraw.h"
#include "listview/ListViewWidget.h"
#include "platform/Form.h"
#include "systems/evaluation/Systemauswertung.h"
#include "widgets/ListBox.h"
#include "widgets/Spielartenwahl.h"

class QMimeData;

class frmSystemAuswertung : public Form, public ICustomDraw {
    Q_OBJECT
public:
    frmSystemAuswertung();

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    bool ICustomDraw_CustomDraw(int32_t Row, int32_t Col, int32_t& BackColor, int32_t& ForeColor) override;

    // ---- event handlers ----
    void chkArt_Click(int Index);
    void cmdLoad_Click();
    // Files dropped on the list: the first one is loaded when it is a system file.
    void ListView1_OLEDragDrop(const QMimeData* Data);
    void HBildlauf1_Change();
    void von_Change();
    void bis_Change();
    // A range bar's thumb being dragged.
    void von_Scroll();
    void bis_Scroll();
    void cmdBereich_Click();
    void Command12_Click();
    void kombo1_Click();
    void Command9_Click();
    void Command4_Click();
    void cmdInfo_Click();
    void Command6_Click();

    // ---- the window's procedures ----
    void sortlist_fuellen();
    void ListViewFill();
    void haeufigkeit();
    // The rows against the draws von..bis (`bereich`) or against all draws.
    void gewinne_all(bool bereich);

    int32_t AnzahlSystemzahlen = 0;
    std::vector<int32_t> Systemzahlen;  // ascending
    bool LadenAktiv = false;
    // The merged draw list, index 1..AnzahlZiehungen in date order: game year and
    // week, the six numbers, the Superzahl (11: none) and the date text
    // (DatumZusammen) of each draw.
    DrawHistory Ausw;
    // The merged list's sort lines (Systemsortierzeile), in their order.
    std::vector<std::string> lstSort;
    // The loaded system's display lines (header, comments, rows) and row lines.
    std::vector<std::string> List2, List3;

    Spielartenwahl* serien = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame5 = nullptr, *Rahmen2 = nullptr, *Rahmen3 = nullptr,
              *FrameVonBis = nullptr;
    QPushButton *cmdLoad = nullptr, *Command9 = nullptr, *Command4 = nullptr, *Command12 = nullptr,
                *cmdBereich = nullptr, *cmdInfo = nullptr, *Command6 = nullptr;
    QLabel *Label3 = nullptr, *lblSZ = nullptr, *lblDate = nullptr, *bezeichnung23 = nullptr, *lblVon = nullptr,
           *lblBis = nullptr, *lblAnzahl = nullptr, *lblH = nullptr, *Label1 = nullptr;
    std::array<QLabel*, 2> Bezeichnung8{};
    std::array<QLabel*, 50> Bezeichnung1{};  // 1..49
    ListView* ListView1 = nullptr;
    QComboBox* kombo1 = nullptr;
    QScrollBar *HBildlauf1 = nullptr, *von = nullptr, *bis = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr,
              *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr, *Text9 = nullptr;
    QLineEdit *txtSechser_SZ = nullptr, *txtFZ = nullptr, *txtVZ = nullptr, *txtDZ = nullptr, *txtZZ = nullptr,
              *txtSechser = nullptr, *txtFuenfer = nullptr, *txtVierer = nullptr, *txtDreier = nullptr,
              *txtZweier = nullptr, *txtEiner = nullptr;
    ListBox* lstZH = nullptr;

private:
    void gewinne_ziehung();
    // The window after a load that gave no system: no rows, no red numbers, no
    // frequency, nothing to hand over.
    void SystemVerwerfen();
    // Writes lblVon, lblBis and lblAnzahl for the positions v and b.
    void Bereichstexte(int32_t v, int32_t b);
    // Show their message and return true when no system is loaded, no series ticked.
    bool KeinSystem();
    bool KeineSpielart();
    void ProtokollZeigen(const Gewinnprotokoll& p);
    void ZahlenfeldWeiss();
    std::array<QLineEdit*, 6> Zahlfelder() const { return {Text3, Text4, Text5, Text6, Text7, Text8}; }

    std::array<bool, 50> rot_{};  // the numbers shown red in the number field
};
