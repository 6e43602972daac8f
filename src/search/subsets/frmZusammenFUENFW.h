// The repetition search over the Saturday and Wednesday series together: the
// series boxes load the chosen series one after another, the five searches,
// details and clipboard texts work on that load, and a small frame lists the
// triples that no loaded draw holds.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <string>

#include "search/subsets/WiederholungenQt.h"
#include "widgets/Spielartenwahl.h"

class frmZusammenFUENFW : public Wiederholungsfenster {
    Q_OBJECT
public:
    frmZusammenFUENFW();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    void chkArt_Click(int index);
    // "Start": the never-drawn triples; "Clip": their list to the clipboard.
    void cmdNGD_Click();
    void cmdClipNGD_Click();

    // The series text of the clipboard titles, from the boxes as they are ticked.
    std::string Spielartentitel() const;

    Spielartenwahl* serien;
    QGroupBox *frmArt, *frmNGD;
    std::array<QLabel*, 2> Bezeichnung10{};
    QLabel *lblCaption, *lblNGD;
    ListBox* lstNGD;
    QPushButton *cmdClipNGD, *cmdNGD;

protected:
    // The draws of the window's own load.
    const DrawHistory& Ziehungen() const override { return serien->Ziehungen(); }
    bool SucheErlaubt() override;
    std::string Serientext() const override;
    std::string LetzteZeile() const override;
    void Sperren(bool sperren) override;
    bool KlickGibtClipFrei() const override { return true; }

private:
    bool serieGewaehlt();
    void ngd_suchen();
};
