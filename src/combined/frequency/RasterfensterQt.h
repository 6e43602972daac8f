// The common part of the combined grid windows (per game week, per year, Superzahl
// per game week and per year): the grid, the series choice in the strip along the
// bottom, the "mark the maxima" button, the info button and the overall maximum.
// A window derives from it, builds its own controls in its constructor, fills the
// grid in html_print and places the list in Anordnen.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

#include "combined/frequency/Haeufigkeitsraster.h"
#include "listview/ICustomDraw.h"
#include "listview/ListViewWidget.h"
#include "platform/Form.h"
#include "widgets/Spielartenwahl.h"

class Rasterfenster : public Form, public ICustomDraw {
    Q_OBJECT
public:
    // Creates ListView1 with the grid's columns and the strip picUnten.
    Rasterfenster(const QString& name, Rasteraufbau aufbau);

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    // Fills the grid from the loaded draws.
    virtual void html_print() = 0;
    void chkArt_Click(int index);
    void optZZ_Click(int index);
    void cmdMax_all_Click();
    void cmdInfo_Click();
    bool ICustomDraw_CustomDraw(int32_t Row, int32_t Col, int32_t& BackColor, int32_t& ForeColor) override;

    ListView* ListView1 = nullptr;
    std::unique_ptr<Haeufigkeitsraster> raster;
    QWidget* picUnten = nullptr;
    Spielartenwahl* serien = nullptr;
    QPushButton* cmdMax_all = nullptr;
    QPushButton* cmdInfo = nullptr;
    QLabel* lblGMAX = nullptr;
    std::array<QRadioButton*, 3> optZZ{};  // only in the grids of the numbers
    ZusatzzahlModus ZZWahl = OhneZZ;

protected:
    // The series boxes chkArt(0..2) ("Samstagslotto", "Mittwochslotto",
    // "Mittwochslotto B", ticked), their report labels and lblTipp, in picUnten.
    void SerienAnlegen(const std::array<QRect, 3>& kaesten, const std::array<QRect, 3>& berichte, QRect tipp);
    // cmdMax_all, the info button (a picture; none without an info text) and lblGMAX
    // ("0"), in picUnten.
    void KnoepfeAnlegen(const QString& maxText, QRect max, QRect info, QRect gmax, QString infoText);
    // The Zusatzzahl modes optZZ(0..2) "ohne", "mit", "nur Zusatzzahl" ("ohne"
    // chosen), in picUnten; a click refills in the mode of its index.
    void ZZAnlegen(const std::array<QRect, 3>& orte);
    // The fill of a grid of the numbers: row r labelled beschriftungen[r], draw i
    // counted in row zeileVon(i) by ZZWahl.
    void ZahlenFuellen(const std::vector<std::string>& beschriftungen, const std::function<int32_t(int32_t)>& zeileVon);
    // The two options "Ziehungsdatum" (chosen) and "Spielwoche" in `eltern`; either
    // refills the grid.
    void DatumOderWocheAnlegen(QWidget* eltern, QRect datum, QRect woche);
    bool NachDatum() const;
    // A small square of colour `bgr` (a legend entry).
    QLabel* Farbfeld(QWidget* eltern, const QString& name, uint32_t bgr, QRect r);
    // Places the strip and the list for the window's size.
    virtual void Anordnen() = 0;
    void resizeEvent(QResizeEvent* e) override;

    std::array<QRadioButton*, 2> optDatumOderWoche{};

private:
    QString infoText_;
};
