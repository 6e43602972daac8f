// The brute-force repetition search over the draws of the ticked series together.
#pragma once

#include <QGroupBox>
#include <QLabel>

#include "search/exhaustive/frmHGDV.h"

class Spielartenwahl;

class frmZusammenHGDV : public BruteForceFenster {
    Q_OBJECT
public:
    frmZusammenHGDV();
    void chkArt_Click(int i);

    QGroupBox* frmArt = nullptr;
    QLabel* lblArt = nullptr;
    Spielartenwahl* serien = nullptr;  // chkArt(0..2), lblZ(0..2), lblTipp
    // The run-time clock at the start, in whole seconds.
    int32_t Startzeit = 0;

protected:
    const DrawHistory& Ziehungen() const override;  // the window's own load
    void Laden() override;
    bool SucheErlaubt() override;
    void StartzeitMerken() override;
    int32_t VergangeneSekunden() const override;
    std::string ClipSerie() const override;
    std::string ClipSchluss() const override;
    void Sperren(bool an) override;
    void Zurueck() override;

private:
    bool keineSerie() const;
};
