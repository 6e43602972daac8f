// All 13,983,816 combinations, 30 to a page with their wins in the draws of the
// ticked series under an assumed Superzahl; the searches by number and by
// combination, and the detail view of a row.
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <array>

#include "core/draws/LOTTO1.h"
#include "listview/CLongScrollQt.h"
#include "listview/ICustomDraw.h"
#include "listview/ListViewWidget.h"
#include "platform/Form.h"
#include "widgets/ListBox.h"

class Spielartenwahl;

class frmAlleKombis : public Form, public ICustomDraw {
    Q_OBJECT
public:
    frmAlleKombis();
    ~frmAlleKombis() override;
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    void chkArt_Click(int i);
    void ComboSZ_Click();
    void hsb_Change();  // refills the page
    void List1_Click();
    void Command_Click();         // number search
    void cmdKombisearch_Click();  // combination search
    void cmdTreffer_Click();
    void cmdInfo_Click();
    void cmdEnd_Click();
    void details(int32_t z1, int32_t z2, int32_t z3, int32_t z4, int32_t z5, int32_t z6);
    bool ICustomDraw_CustomDraw(int32_t Row, int32_t Col, int32_t& BackColor, int32_t& ForeColor) override;

    QGroupBox* FrameZ = nullptr;
    Spielartenwahl* serien = nullptr;  // chkArt(0..2), lblZ(0..2), lblTipp
    QLabel* lblSZ = nullptr;
    QComboBox* ComboSZ = nullptr;
    QGroupBox* FrameAlle = nullptr;
    QLabel* lblHeader = nullptr;
    ListBox* List1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    CLongScrollQt* hsb = nullptr;
    QLabel *lblV = nullptr, *lblK = nullptr, *labelInfo = nullptr;
    QLineEdit *txtV = nullptr, *Text1 = nullptr;
    QPushButton *Command = nullptr, *cmdKombisearch = nullptr, *cmdTreffer = nullptr, *cmdInfo = nullptr,
                *cmdEnd = nullptr;
    QGroupBox* FrameDetail = nullptr;
    ListView* ListView1 = nullptr;
    // The class counts 2-SZ..6-SZ, 3-er..6-er and their captions lblG(0..8).
    QLabel *lblZSZ = nullptr, *lblDSZ = nullptr, *lblVSZ = nullptr, *lblFSZ = nullptr, *lblSSZ = nullptr,
           *lblDreier = nullptr, *lblVierer = nullptr, *lblFuenfer = nullptr, *lblSechser = nullptr;
    std::array<QLabel*, 9> lblG{};
    QLabel* lblDetail = nullptr;

    // Where closing leads: 0 the main menu, 1 the best-and-worst window. Kept
    // from one opening to the next.
    static int Rueckziel;

private:
    std::array<QLabel*, 9> klassenLabels() const
    {
        return {lblDreier, lblVierer, lblFuenfer, lblSechser, lblZSZ, lblDSZ, lblVSZ, lblFSZ, lblSSZ};
    }
    bool keineSerie() const;
    // The draws the lists evaluate: the window's last load, none while no box is ticked.
    const DrawHistory& ausgewertet() const;
    int32_t superzahl() const;
    void seiteNeuMitAuswahl();
    void spalten_anlegen();
    void aufNummer(int32_t nr);
};
