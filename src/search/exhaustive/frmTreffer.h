// The best-and-worst window: the combinations that would have won most or least
// over the draws of the ticked series, in five lists, with the detail view of a
// picked combination and the clipboard text.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <array>

#include "listview/ICustomDraw.h"
#include "listview/ListViewWidget.h"
#include "platform/Form.h"
#include "platform/Laufkit.h"
#include "search/exhaustive/Trefferbilanz.h"
#include "widgets/ListBox.h"

class Spielartenwahl;

class frmTreffer : public Form, public ICustomDraw {
    Q_OBJECT
public:
    frmTreffer();
    ~frmTreffer() override;
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;

    void chkArt_Click(int i);
    void Command1_Click();  // the search
    void cmdAbbruch_Click();
    void cmdEnd_Click();
    void cmdInfo_Click();
    void cmdOK_Click();
    void cmdSortAuf_Click();
    void cmdSortAb_Click();
    void cmdClip_Click();
    // A mouse button pressed on result list i (0 lstDrei, 1 lstVier, 2 lstFuenf,
    // 3 lstSechs, 4 lstLoser): the selected line's combination into the detail view.
    void Liste_MouseDown(int i);
    void details(int32_t z1, int32_t z2, int32_t z3, int32_t z4, int32_t z5, int32_t z6);
    bool ICustomDraw_CustomDraw(int32_t Row, int32_t Col, int32_t& BackColor, int32_t& ForeColor) override;


    QGroupBox* Frame1 = nullptr;
    Spielartenwahl* serien = nullptr;  // chkArt(0..2), lblZ(0..2), lblTipp
    QCheckBox* chkHoeher = nullptr;
    QPushButton *Command1 = nullptr, *cmdAbbruch = nullptr, *cmdEnd = nullptr, *cmdInfo = nullptr, *cmdOK = nullptr,
                *cmdSortAuf = nullptr, *cmdSortAb = nullptr, *cmdClip = nullptr;
    QGroupBox* frameInfo = nullptr;
    QPlainTextEdit* txtInfo = nullptr;
    QLabel *lblK = nullptr, *Label1 = nullptr, *lblV = nullptr, *lblVergleich = nullptr, *lbl8 = nullptr;
    // The result frames, in the order lstDrei, lstVier, lstFuenf, lstSechs, lstLoser.
    std::array<QGroupBox*, 5> frameGewinne{};
    std::array<QLabel*, 5> lblHeader{};
    std::array<QLabel*, 5> lblCount{};
    QLabel *lblDrei = nullptr, *lblVier = nullptr, *lblFuenf = nullptr, *lblSechs = nullptr, *lblLoser = nullptr;
    ListBox *lstDrei = nullptr, *lstVier = nullptr, *lstFuenf = nullptr, *lstSechs = nullptr, *lstLoser = nullptr;
    QGroupBox* FrameDetail = nullptr;
    ListView* ListView1 = nullptr;
    QLabel* lblDetail = nullptr;

    bool SucheAbbruch = false;

private:
    std::array<ListBox*, 5> listen() const { return {lstDrei, lstVier, lstFuenf, lstSechs, lstLoser}; }
    std::array<QLabel*, 5> titel() const { return {lblDrei, lblVier, lblFuenf, lblSechs, lblLoser}; }
    void spalten_anlegen();
    void serienLaden();
    bool fortschritt(const TrefferListen& stand);
    void sortieren(bool absteigend);

    Takt takt_;  // the yields of a search
};
