// The tip entry window: twelve tip rows with Superzahl, the number field, the
// comparison with one draw and the ticket files of the selected series.
#pragma once

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <array>
#include <vector>

#include "platform/Form.h"
#include "platform/Tippuebergabe.h"
#include "tickets/Tipschein.h"
#include "widgets/ListBox.h"

class frmTA : public Form, public TippreihenEmpfaenger {
    Q_OBJECT
public:
    frmTA();

    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;
    // Runs whenever the window becomes the active window of the program.
    void Form_Activate() override;

    // The hand-over of the tip-row generator: the first twelve rows become the
    // number fields of rows 1..12 (Superzahl fields untouched); the tips count as
    // unsaved and the window is shown.
    void TippreihenUebernehmen(const std::vector<std::array<int, 6>>& reihen) override;

    // Handlers, also for other windows and tests.
    void Befehl1_Click();            // compare with the draw fields
    void Befehl2_Click();            // back to the menu
    void Befehl3_Click();            // information
    void Befehl4_Click(int index);   // number index + 1 of the field
    void Befehl5_Click();            // one field forward
    void Befehl6_Click();            // one field back
    void Befehl7_Click();            // one row down
    void Befehl8_Click();            // one row up
    void Befehl9_Click();            // Clear
    void Befehl10_Click();           // save
    void Befehl11_Click();           // show the ticket files
    void Command1_Click();           // hand the rows to the slip printing
    void Datei1_Click();             // load the selected file
    void Datei1_DblClick();          // delete the selected file
    void kombo1_Click();
    void Bezeichnung47_Click();
    void HBildlauf1_Change();
    void Text_Click(int zeile, int feld);

    // Row r (1..12): six fields Text1..Text12, index 0..5.
    QLineEdit* Text(int r, int j) const { return text_[static_cast<size_t>(r)][static_cast<size_t>(j)]; }
    TipReihen Reihen() const;
    void ReihenSetzen(const TipReihen& r);

    int AktuelleZeile = 1;
    int AktuellesFeld = 0;
    bool VergleichGesperrt = false;

    QGroupBox* Rahmen1 = nullptr;
    QGroupBox* Rahmen2 = nullptr;
    QGroupBox* Rahmen3 = nullptr;
    QWidget* Bild1 = nullptr;
    QWidget* Bild2 = nullptr;
    std::array<QLineEdit*, 13> tSZ{};        // 1..12
    std::array<QLabel*, 12> lblFehler{};
    std::array<QLabel*, 12> lblGewinn{};
    std::array<QLabel*, 13> TipLabel{};      // row captions "Tip r"
    std::array<QLabel*, 6> Bezeichnung10{};
    QLabel* Label1 = nullptr;
    QLabel* Bezeichnung33 = nullptr;
    std::array<QLineEdit*, 7> Text13{};
    QLabel* Bezeichnung47 = nullptr;
    QScrollBar* HBildlauf1 = nullptr;
    QPushButton* Befehl12 = nullptr;
    std::array<QPushButton*, 49> Befehl4{};
    QLabel* Bezeichnung46 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* kombo1 = nullptr;
    QPushButton* Befehl1 = nullptr;
    QPushButton* Befehl2 = nullptr;
    QPushButton* Befehl3 = nullptr;
    QPushButton* Befehl5 = nullptr;
    QPushButton* Befehl6 = nullptr;
    QPushButton* Befehl7 = nullptr;
    QPushButton* Befehl8 = nullptr;
    QPushButton* Befehl9 = nullptr;
    QPushButton* Befehl10 = nullptr;
    QPushButton* Befehl11 = nullptr;
    QPushButton* Command1 = nullptr;
    ListBox* Datei1 = nullptr;
    QLineEdit* Text20 = nullptr;

    static const QString Standardtitel;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void aufbauen();
    void fokusSetzen();
    void zeigeZiehung(int32_t k, bool scrollForm);
    void titelSetzen();
    void dateilisteFuellen();
    std::array<std::array<QLineEdit*, 6>, 13> text_{};
    bool aktivierung_ = false;
};
