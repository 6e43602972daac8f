// The two- to five-number combinations contained in draws that the user picks:
// the draw list with a tick per draw, choice by year, week, all or none, the
// chosen draws, the four result lists and the marking of the draws behind a line.
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <cstdint>

#include "platform/Form.h"
#include "platform/TitelHinweise.h"
#include "widgets/ListBox.h"

class frmTeilkombi : public Form {
    Q_OBJECT
public:
    frmTeilkombi();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // The selection (each leaves the ticks and List12 in agreement).
    void Liste1_MouseUp();
    void cmbJahr_Click();
    void cmbMonat_Click();
    void cmdAll_Click();
    void cmdClear_Click();
    void cmdClip7_Click();
    void Info_Click();
    void Befehl3_Click();
    void Befehl2_Click();
    // The search of size k (2..5), the cancel button, a click into a result list.
    void Suchen(int k);
    void Befehl14_Click();
    void ErgebnisKlick(int k);
    void detail_klein(int32_t index);

    ListBox* Ergebnisliste(int k) const;
    QLabel* Anzahlfeld(int k) const;

    int16_t Kombigroesse = 0;

    QGroupBox *Rahmen4, *Frame22, *Rahmen1, *Rahmen3, *Rahmen5;
    ListBox *Liste1, *List12, *Liste2, *Liste7, *Liste8, *Liste4, *Liste5;
    std::array<QLabel*, 2> Label99{};
    QComboBox *cmbJahr, *cmbMonat;
    QPushButton *cmdAll, *cmdClear, *Befehl3, *cmdInfo, *Befehl20, *cmdClip7, *Befehl2;
    QPushButton *Befehl11, *Befehl16, *Befehl12, *Befehl1, *Befehl14;
    QLabel *Label333, *Bezeichnung13, *Bezeichnung3, *Bezeichnung10, *Bezeichnung5;
    QLabel *Bezeichnung11, *Bezeichnung12, *Bezeichnung7, *Bezeichnung8, *Bezeichnung2;

private:
    void ziehungsliste_fuellen();
    // Empties the four result lists; their count labels show `anzeige`.
    void ergebnisseLeeren(const QString& anzeige);
    // Rebuilds List12 from the ticks and shows the count.
    void auswahlUebernehmen();
    // Ticks exactly the lines for which `passt` holds.
    template <class F>
    void auswaehlen(F passt);
    void zerlegen();
    void sperren(bool an);

    TitelHinweise* hinweise_;
    bool schliessen_ = false;  // closed during a search: it stops at its next stop
    int16_t abbruch_ = 0;
};
