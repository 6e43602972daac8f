// Winning numbers that recur in the following draw or draws of the ticked series
// merged into one date order: the count search over neighbouring draws, the runs of
// single numbers and of combinations, and the report file of the two lists.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <string>
#include <vector>

#include "platform/Form.h"
#include "widgets/ListBox.h"
#include "widgets/Spielartenwahl.h"

class frmZusammenWiederholungenInFolgeziehung : public Form {
    Q_OBJECT
public:
    frmZusammenWiederholungenInFolgeziehung();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // The merged date order of the loaded draws.
    void sortlist_fuellen();
    void berechnung_folge(int n);
    void eins(int Anzahl);
    void berechnung_multi_folge(int k, int mal);

    void chkArt_Click(int index);
    void cmdAnz_Click(int index);
    void cmdEins_Click(int index);
    void cmdZwei_Click();
    void cmdDrei_Click();
    void cmdVier_Click();
    void cmdFuenf_Click();
    void cmdSechs_Click();
    void option1_Click(int index);
    void cmdInfo_Click();
    void cmdInfo2_Click();
    void cmdSave_Click();
    void cmdEnd_Click();

    QGroupBox* Frame = nullptr;
    std::array<QLabel*, 2> lblU{};
    ListBox* List1 = nullptr;
    ListBox* List2 = nullptr;
    QLabel* lblXX = nullptr;
    std::array<QPushButton*, 11> cmdAnz{};
    Spielartenwahl* serien = nullptr;
    std::array<QRadioButton*, 2> option1{};
    QPushButton* cmdEnd = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdInfo = nullptr;
    QGroupBox* frmMehrAlsDrei = nullptr;
    QGroupBox* frmEine = nullptr;
    std::array<QPushButton*, 7> cmdEins{};  // elements 3..6
    QPushButton *cmdZwei = nullptr, *cmdDrei = nullptr, *cmdVier = nullptr, *cmdFuenf = nullptr, *cmdSechs = nullptr;
    QPushButton* cmdInfo2 = nullptr;
    QGroupBox* frameInfo = nullptr;
    QPlainTextEdit* txtInfo = nullptr;

    // The last search, repeated after a change of series: a button index below 100,
    // 100 for none, or the name of a combination button.
    int LetzteSuche = 100;
    QString LetzteKombisuche;
    // The count search asks for exactly the chosen count (else that many or more);
    // kept across openings of the window.
    bool AnzahlGenau() const;
    const std::vector<std::string>& lstSort() const { return sortiert_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool KeineSerie() const { return serien->Maske() == 0; }
    std::vector<std::string> sortiert_;
};
