// Runs of a number over consecutive draws of the loaded series.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/draws/Zusatzzahlmodus.h"
#include "platform/Form.h"
#include "widgets/ListBox.h"

class frmInFolge : public Form {
    Q_OBJECT
public:
    frmInFolge();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // OhneZZ from C2, MitZZ from C3.
    void infolge(ZusatzzahlModus modus);
    void C2_Click();
    void C3_Click();
    void cmdReturn_Click();

    QLabel *Label1, *Label2, *lblSart, *lblZZ, *lblCaption;
    QLineEdit* txtWieviel;
    QPushButton *C2, *C3, *cmdReturn, *cmdDreiZahlen;
    ListBox* List1;
    QFrame* Shape1;

private:
    void txtWieviel_Change();
};
