// The row, column and number filter window: the ticket field in its yellow frame
// with an outline per number (visible = chosen), the row boxes cz(0..6) and column
// boxes cs(0..6), the mode buttons option1(0..3) "Zeile", "Spalte", "Beides",
// "Bereich" with "C" (cmdClear), the count line Bezeichnung1 over the draw list,
// the info panel Rahmen1 and the closing button. The window of one series and the
// one over the series chosen together derive from it and place what differs.
//
// A derived window passes its places in the constructor and, in Form_Load, calls
// UmrisseAnlegen() before it ticks the first rows and runs bereich(). The filter
// reads Ziehungen(): the menu's series, or what the derived window loaded itself.
#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>

#include <array>
#include <cstdint>

#include "core/stats/Bereichsfilter.h"
#include "core/draws/LOTTO1.h"
#include "platform/Form.h"
#include "widgets/ListBox.h"
#include "widgets/Tippfeld.h"

class Bereichsfilter : public Form {
    Q_OBJECT
public:
    // The places (twips) of what the two windows lay out differently.
    struct Lage {
        QRect fenster;  // only the size counts
        QRect bezeichnung1, list1, bezeichnung3, leiste, rahmen1, befehl2, befehl3, cmdAuto;
        const char* befehl2Text;
        const char* befehl2Hinweis;  // nullptr: none
        Bereichsdatum datum;
        bool listeSortiert;  // List1 keeps its lines in text order
    };
    // Lists the draws whose six numbers all lie in the outlined numbers.
    void bereich();

    void cz_Click(int k);
    void cs_Click(int k);
    void Zahl_Click(int n);
    void option1_Click(int k);
    void cmdClear_Click();
    void Befehl2_Click();
    void Befehl3_Click();
    void Befehl4_Click();

    int Modus() const { return modus_; }
    // Whether number n is chosen (its outline shown).
    bool Gewaehlt(int n) const;

    Tippfeld* Feld = nullptr;
    ListBox* List1 = nullptr;
    QTimer* Timer1 = nullptr;
    QPushButton* cmdAuto = nullptr;
    QGroupBox* frame3 = nullptr;
    std::array<QFrame*, 50> shapeZahl{};  // 1..49
    std::array<QCheckBox*, 7> cz{};
    std::array<QCheckBox*, 7> cs{};
    QFrame* Frame1 = nullptr;
    std::array<QPushButton*, 4> option1{};
    QPushButton* cmdClear = nullptr;
    QLabel* Bezeichnung1 = nullptr;
    QLabel* Bezeichnung3 = nullptr;
    QLabel* Bezeichnung4 = nullptr;
    QPushButton* Befehl2 = nullptr;
    QPushButton* Befehl3 = nullptr;
    QPushButton* Befehl4 = nullptr;
    QGroupBox* Rahmen1 = nullptr;
    QLineEdit* dummy1 = nullptr;

protected:
    Bereichsfilter(const QString& name, const Lage& lage);
    // Creates the 49 outlines around the numbers, hidden; the Load does this.
    void UmrisseAnlegen();
    // The info text; its line breaks are CR LF pairs.
    void BeschreibungSetzen(const std::string& text);
    // The draws the filter runs over: LOTTO1 (the menu's series) unless the window
    // holds draws of its own.
    virtual const DrawHistory& Ziehungen() const { return LOTTO1; }

private:
    void zeigen(uint64_t zahlen, bool an);
    int modus_ = 0;
    Bereichsdatum datum_;
};
