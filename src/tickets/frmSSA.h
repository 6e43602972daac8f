// The ticket evaluation window: one or all ticket files of the series against
// every stored draw, the frequency of the tipped numbers, and the win list.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <string>
#include <vector>

#include "platform/Form.h"
#include "platform/Laufkit.h"
#include "tickets/Tipauswertung.h"
#include "widgets/ListBox.h"
#include "widgets/Tippfeld.h"

class frmSSA : public Form {
    Q_OBJECT
public:
    frmSSA();

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_Activate() override;

    // Handlers.
    void Datei1_Click();     // evaluates the chosen file
    void Befehl1_Click();    // information
    void Befehl2_Click();    // back
    void Befehl3_Click();    // hint on the win list
    void Befehl4_Click();    // frequency of the tipped numbers
    void Befehl5_Click();    // evaluates all files
    void Befehl6_Click();
    void Befehl18_Click();   // prints the win list
    void Befehl19_Click();   // clears the win list
    void Liste1_Click();     // shows a tip on the number field
    void Liste2_Click();
    void Liste4_Click();
    void txtEiner_Click();   // switches the first draw compared: 1 <-> the latest
    void GewinnlisteDrucken(int16_t linkerRand, int16_t rechterRand, int16_t zeilenProSeite);

    QString Standardtitel() const;

    int16_t ErsteAuswertungsziehung = 1;
    std::array<int32_t, 50> TippHaeufigkeit{};

    QLabel* Bezeichnung10 = nullptr;
    ListBox* Datei1 = nullptr;
    ListBox* Datei2 = nullptr;
    QLabel* Bezeichnung16 = nullptr;
    ListBox* Liste1 = nullptr;
    QGroupBox* Rahmen6 = nullptr;
    QLabel* Label1 = nullptr;
    TippfeldLabels Bezeichnung6{};
    QLabel* Bezeichnung14 = nullptr;
    QLabel* Bezeichnung15 = nullptr;
    QLabel* Bezeichnung13 = nullptr;
    QLineEdit* Text9 = nullptr;
    QLabel* Bezeichnung1 = nullptr;
    QLabel* Bezeichnung11 = nullptr;
    QGroupBox* Rahmen3 = nullptr;
    QLineEdit* txtZweier = nullptr;
    QLineEdit* txtZZ = nullptr;
    QLineEdit* txtDreier = nullptr;
    QLineEdit* txtDZ = nullptr;
    QLineEdit* txtVierer = nullptr;
    QLineEdit* txtVZ = nullptr;
    QLineEdit* txtFuenfer = nullptr;  // "txtFünfer"
    QLineEdit* txtFZ = nullptr;
    QLineEdit* txtSechser = nullptr;
    QLineEdit* txtSechser_SZ = nullptr;
    QLineEdit* txtEiner = nullptr;
    QLabel* Bezeichnung8 = nullptr;
    QGroupBox* Rahmen1 = nullptr;
    QLabel* Bezeichnung12 = nullptr;
    ListBox* Liste2 = nullptr;
    ListBox* Liste4 = nullptr;
    QPushButton* Befehl6 = nullptr;
    QGroupBox* Rahmen5 = nullptr;
    QLineEdit* Text15 = nullptr;
    ListBox* Liste3 = nullptr;
    QPushButton* Befehl3 = nullptr;
    QPushButton* Befehl19 = nullptr;
    QPushButton* Befehl18 = nullptr;
    QPushButton* Befehl2 = nullptr;
    QPushButton* Befehl1 = nullptr;
    QPushButton* Befehl5 = nullptr;
    QPushButton* Befehl4 = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void aufbauen();
    void auswerten(const std::vector<std::string>& dateien, Tipauswertung::Art art);
    bool dateiLesen(const std::string& name, std::vector<std::string>& zeilen);
    void zaehlerZeigen(const Gewinnzaehler& z);
    // An evaluation's run: it locks the buttons that would start another one;
    // closing the window ends it first.
    Laufart Auswertungslauf();
    void nachgeben();

    bool schliessen_ = false;  // closed during a run: it stops at its next line
    bool aktivierung_ = false;
    Takt takt_;  // the yields of a run
};
