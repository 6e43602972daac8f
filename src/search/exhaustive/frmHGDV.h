// The brute-force repetition search windows: frmHGDV over the loaded series, and
// the base it shares with its combined-series twin.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Form.h"
#include "platform/Laufkit.h"
#include "core/search/BruteForce.h"
#include "widgets/ListBox.h"

class TitelHinweise;

class BruteForceFenster : public Form {
    Q_OBJECT
public:
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;

    // The search driver of the button for k = 2..6.
    void cmdKombiSuche_Click(int k);
    void Befehl1_Click();
    void Befehl2_Click();
    void Befehl3_Click();  // the never-drawn triples to the clipboard
    void Befehl5_Click();  // stop
    void Befehl6_Click();  // the result list to the clipboard
    void Timer2_Timer();

    // The five searches, over the draws loaded now.
    void sechser() { suchen(6); }
    void fuenfer() { suchen(5); }
    void vierer() { suchen(4); }
    void dreier() { suchen(3); }
    void zweier() { suchen(2); }


    std::array<QPushButton*, 7> cmdKombiSuche{};  // index 2..6
    QLineEdit* Text15 = nullptr;
    ListBox* Liste3 = nullptr;
    QLabel* Bezeichnung8 = nullptr;
    ListBox* Liste1 = nullptr;
    QLabel* Bezeichnung9 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton *Befehl3 = nullptr, *Befehl6 = nullptr, *Befehl5 = nullptr, *Befehl1 = nullptr, *Befehl2 = nullptr;
    QPlainTextEdit* txtH = nullptr;
    QGroupBox* Rahmen6 = nullptr;
    std::array<QLabel*, 50> Bezeichnung6{};  // 1..49
    QGroupBox* Rahmen5 = nullptr;
    QRadioButton *option1 = nullptr, *Option2 = nullptr;
    QLabel *Bezeichnung10 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label6 = nullptr, *Label5 = nullptr,
           *lblSL = nullptr, *Bezeichnung4 = nullptr;
    QGroupBox* Rahmen2 = nullptr;
    QTimer* Timer2 = nullptr;

    // Window variables.
    int16_t SucheAbbruch = 0;
    BruteForceZaehler Zaehler;
    int32_t MoeglicheKombinationen = 0;
    int32_t Sekunden = 0;
    int32_t SuchlaeufeStand = 0;
    std::string Schaetzzeit;
    std::string Zusammenfassungsvorlage;

protected:
    BruteForceFenster(const QString& name, bool zusammen);

    // What the two windows do differently.
    virtual const DrawHistory& Ziehungen() const = 0;  // the draws searched
    virtual void Laden() = 0;                          // their part of the load
    virtual bool SucheErlaubt() { return true; }       // before a search starts
    virtual void StartzeitMerken() = 0;                // the driver's clock at the start
    virtual int32_t VergangeneSekunden() const = 0;    // the tick's elapsed seconds
    virtual std::string ClipSerie() const = 0;         // the series named in the clipboard texts
    virtual std::string ClipSchluss() const = 0;       // the clipboard texts' last line
    virtual void Sperren(bool) {}                      // more controls locked during a search
    virtual void Zurueck() = 0;                        // what closing leaves behind

    // The run-time clock: seconds with their fraction on the program's monotonic clock
    // (core/kit/clsTimer.h), which no change of the time of day or midnight disturbs.
    static double Uhr();

    const bool zusammen_;
    TitelHinweise* hinweise_ = nullptr;
    QString titel_;

private:
    void suchen(int k);
    void feldZeigen(const int32_t* kombination, int k);
    void ausweichen();
    void puffernLeeren();
    void clip(const std::string& kopf, ListBox* liste);

    std::vector<std::string> neueMehrfach_, neueNie_;
    Takt takt_;  // the yields of a search
};

class frmHGDV : public BruteForceFenster {
    Q_OBJECT
public:
    frmHGDV();

    QLabel *lblAnz = nullptr, *Bezeichnung7 = nullptr, *S = nullptr, *Bezeichnung3 = nullptr;
    // The run-time clock at the start, with its fraction: the elapsed seconds are the
    // clock rounded to whole seconds minus this, rounded down.
    double Startzeit = 0;

protected:
    const DrawHistory& Ziehungen() const override;  // the menu's series
    void Laden() override;
    void StartzeitMerken() override;
    int32_t VergangeneSekunden() const override;
    std::string ClipSerie() const override;
    std::string ClipSchluss() const override;
    void Zurueck() override;
};
