// What the filter windows with a ticket field, a draw list and an overview table
// share: the field with its list, the choice of one option that runs the search,
// switching to the overview and back, and closing back to the menu.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cstdint>
#include <span>

#include "platform/Form.h"
#include "widgets/ListBox.h"
#include "widgets/Tippfeld.h"

class Musterfilter : public Form {
    Q_OBJECT
public:
    void Form_Unload(int& Cancel) override;

    // Selects option k; the search runs once for it.
    void optZeileWaehlen(int k);
    int GewaehlteOption() const;
    void Befehl2_Click();

    Tippfeld* Feld = nullptr;
    ListBox* List1 = nullptr;
    ListBox* List2 = nullptr;
    QTimer* Timer1 = nullptr;
    QPushButton* cmdAuto = nullptr;
    QGroupBox* frame3 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Bezeichnung1 = nullptr;
    QLabel* Bezeichnung3 = nullptr;
    QPushButton* Befehl2 = nullptr;
    QPushButton* cmdUebersicht = nullptr;
    QLineEdit* dummy1 = nullptr;

    int32_t GemerkteOption = 0;

protected:
    explicit Musterfilter(const QString& name) : Form(name) {}
    // The window's search for the selected option.
    virtual void Suchen() = 0;
    // The window's options, in index order.
    virtual std::span<QRadioButton* const> Optionen() const = 0;

    // The yellow frame "Anzeige der Ziehung" at `rahmen` (twips) with the ticket field,
    // its draw list and its timer.
    void TippfeldBauen(QRect rahmen, const QString& hinweisAuto);
    // Choosing an option, by the user or in code, runs the search once.
    void OptionenVerbinden();
    // The first half of the overview button: hides the option frame; with the
    // overview shown it goes back to the remembered option and returns false;
    // otherwise it remembers the option, shows List2 in place of the draw list
    // and returns true, and the window fills the table.
    bool UebersichtUmschalten();

private:
    bool suchen_ = false;  // a code selection runs the search itself
};
