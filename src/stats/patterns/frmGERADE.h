// Even and odd winning numbers, Zehnergruppen and Septiden over a range of years.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

#include "core/draws/Zusatzzahlmodus.h"
#include "platform/Form.h"

class QGroupBox;

class frmGERADE : public Form {
    Q_OBJECT
public:
    frmGERADE();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // The count in the current Zusatzzahl mode.
    void auswertung();
    // The printed report with margins in millimetres.
    void druckausgabe(int16_t links, int16_t rechts, int16_t oben);

    void Befehl1_Click();
    void Befehl2_Click();
    void Befehl3_Click();
    void Befehl4_Click();
    void Befehl5_Click();
    void Befehl6_Click();

    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text6 = nullptr;
    std::array<QLineEdit*, 5> TextGruppe{};  // Text7..Text11
    std::array<QLineEdit*, 7> txtSep{};
    std::array<QLabel*, 7> lblSep{};
    QPushButton* Befehl1 = nullptr;
    QPushButton* Befehl2 = nullptr;
    QPushButton* Befehl3 = nullptr;
    QPushButton* Befehl4 = nullptr;
    QPushButton* Befehl5 = nullptr;
    QPushButton* Befehl6 = nullptr;
    QLabel* Bezeichnung7 = nullptr;
    QLabel* Bezeichnung13 = nullptr;
    QLabel* Bezeichnung14 = nullptr;

    ZusatzzahlModus Modus() const { return modus_; }
    void Form_Activate() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    ZusatzzahlModus modus_ = OhneZZ;
    int32_t letzteZiehung_ = 0;
};
