// The frequency of every number over a range of draws of the loaded series.
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <cstdint>

#include "platform/Form.h"
#include "core/stats/Haeufigkeit.h"
#include "stats/frequency/frmGraph.h"

class frmSTAT1 : public Form, public Haeufigkeitsquelle {
    Q_OBJECT
public:
    frmSTAT1();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    // What the window does each time it becomes the active window.
    void Form_Activate() override;

    // The count buttons: without, with and only the Zusatzzahl.
    void Befehl2_Click();
    void Befehl3_Click();
    void Befehl4_Click();
    void Befehl1_Click();   // closes the window
    void Befehl5_Click();   // shows the chart
    void Befehl6_Click();   // printout
    void Befehl8_Click();   // Wednesday A and B together
    void Befehl9_Click();   // draw-number range
    void Befehl10_Click();  // back to the year range
    void Befehl11_Click();  // info

    // The printout with margins in millimetres and lines per page.
    void drucken(int16_t links, int16_t rechts, int16_t zeilen);
    // True while the range is given by draw numbers.
    bool ZahlenbereichAktiv() const { return !Rahmen2->isHidden(); }

    // What the chart asks and presses here.
    bool ZaehltBis(int32_t n) const override;
    void ModusZaehlen(ZusatzzahlModus modus) override;
    void GraphikknopfVerbergen() override { Befehl5->hide(); }

    QLabel *Bezeichnung7, *Bezeichnung6, *Label1, *Bezeichnung3, *Bezeichnung4, *Bezeichnung57, *Bezeichnung58,
        *Label4, *Label2, *Bezeichnung1, *Bezeichnung2, *Label3, *Bezeichnung8;
    QPushButton *Befehl1, *Befehl11, *Befehl5, *Befehl8, *Befehl2, *Befehl3, *Befehl4, *Befehl6, *Befehl9, *Befehl7,
        *Befehl10;
    QLineEdit *Text1, *Text2, *Text3;
    QGroupBox *Rahmen7, *Rahmen8, *Rahmen1, *Rahmen2;
    QComboBox *cmbVon, *cmbBis, *cmbT3;
    std::array<QLabel*, 50> bezeichnung59{};   // elements 1..49
    std::array<QLabel*, 49> bezeichnung114{};  // elements 0..48

    ZusatzzahlModus modus = OhneZZ;
    int16_t letzteZiehung = 0;
    int16_t mittwochAB = 0;

protected:

private:
    // The chart, loaded when needed, with this window as its source.
    frmGraph* Graph();
    void auswertung();
    void ergebnisZeigen(const Haeufigkeitszaehlung& z, double skala);
    void labelsZuruecksetzen();
    void seriennameZeigen();
    // Year and week of the last draw counted, kept for the printout.
    int32_t druckJahr_ = 0, druckWoche_ = 0;
};
