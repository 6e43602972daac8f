// What the two system windows (full and VEW systems, guarantee systems) have in
// common: the number field with the 26 Systemzahl slots, the result list with its
// colours, the draw panel with its selector, the Superzahl box, the win protocol,
// and the evaluation of the shown rows against one draw or all draws. Each window
// keeps its own layout, captions and what its buttons do beyond this.
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <array>
#include <initializer_list>
#include <cstdint>
#include <string>
#include <vector>

#include "listview/ICustomDraw.h"
#include "listview/ListViewWidget.h"
#include "platform/Form.h"
#include "platform/Sanduhr.h"
#include "platform/Steuerelemente.h"
#include "core/kit/Zufallsziehung.h"
#include "core/systems/Systemreihen.h"
#include "systems/evaluation/Systemauswertung.h"
#include "systems/evaluation/SystemlisteQt.h"
#include "widgets/Tippfeld.h"

// A button whose caption wraps onto further lines where it is too long for one.
class UmbruchKnopf : public QPushButton {
    Q_OBJECT
public:
    explicit UmbruchKnopf(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
};

class Systemfenster : public Form, public ICustomDraw {
    Q_OBJECT
public:
    explicit Systemfenster(const QString& name);

    bool ICustomDraw_CustomDraw(int32_t Row, int32_t Col, int32_t& BackColor, int32_t& ForeColor) override;

    // Yields to the event loop once (no user input meanwhile, so no evaluation
    // starts inside another), then repaints the slots and the window.
    void ref();
    // The evaluation of the shown rows against the selected draw, and against all
    // stored draws.
    void gewinne_ziehung();
    void gewinne_all();
    // A click on number Index of the field; a change of the draw selector.
    virtual void Bezeichnung6_Click(int Index) = 0;
    virtual void HBildlauf1_Change() = 0;
    // A choice in the Superzahl box.
    virtual void kombo1_Click() = 0;

    int32_t AnzahlSystemzahlen = 9;

    TippfeldLabels Bezeichnung6{};
    std::array<QLabel*, 27> Bezeichnung1{};  // 0..25 the slots, 26 "Spieljahr:"
    std::array<QLabel*, 26> Label5{};
    ListView* ListView1 = nullptr;
    QComboBox* kombo1 = nullptr;
    QScrollBar* HBildlauf1 = nullptr;
    QGroupBox *Frame2 = nullptr, *Frame3 = nullptr, *Rahmen2 = nullptr, *Rahmen3 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr,
              *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr, *Text9 = nullptr;
    QLabel *lblDate = nullptr, *bezeichnung23 = nullptr, *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr,
           *Bezeichnung8 = nullptr;
    QLineEdit *txtEiner = nullptr, *txtZweier = nullptr, *txtDreier = nullptr, *txtVierer = nullptr,
              *txtFuenfer = nullptr, *txtSechser = nullptr, *txtZZ = nullptr, *txtDZ = nullptr, *txtVZ = nullptr,
              *txtFZ = nullptr, *txtSechser_SZ = nullptr;
    QPushButton *Command1 = nullptr, *Command3 = nullptr, *Command6 = nullptr, *Command7 = nullptr;

protected:
    // The parts of the window that differ.
    struct Eigenheiten {
        int blankzeilen;           // the list is filled up to this many rows
        const char* tippMuster;    // "000" or "0000"
        bool mitZeitUndPause;      // the one-draw evaluation shows its time and yields once
        const char* superzahlText; // caption beside Text9
        const char* mitSuperzahl[5];  // the captions of the right protocol column
    };
    virtual const Eigenheiten& Eigen() const = 0;
    // The button that switches between one draw and all draws.
    virtual QPushButton* Umschalter() const = 0;

    // ---- building the controls (pixels inside their parent) ----
    // A button of the row under the number field.
    struct Knopfangabe {
        QPushButton** knopf;
        const char* name;
        const char* text;
        int breite;
        const char* hinweis;  // tooltip, or nullptr
    };
    // What both windows have at one place: the number field with its row of buttons
    // (left to right, 4 pixels apart), the Superzahl box under them, the 26 slots
    // along the bottom, and the draw panel over the protocol from x = 776.
    void GemeinsamesAnlegen(std::initializer_list<Knopfangabe> knoepfe, QPushButton*& umschalter,
                            const char* umschalterName);
    // The opening both windows share: centred, N = 9, empty slots, the Superzahl
    // box, the selector on the last draw, the frame caption, the list's columns and
    // blank rows, the Superzahl "0".
    void Oeffnen();
    void TippfeldAnlegen(QGroupBox* rahmen);
    // The 26 slots with their headers in two rows of 13 inside Frame2 at `r`.
    void SlotsAnlegen(QRect r);
    // Rahmen2 with the draw panel and the selector, Rahmen3 with the protocol.
    void ZiehungsrahmenAnlegen(QRect r);
    void ProtokollAnlegen(QRect r, QPushButton*& umschalter, const char* umschalterName);
    void ListeAnlegen(QWidget* rahmen, QRect r);
    // The 15 columns and the colour callback.
    void spalten_anlegen();
    // Empties the list and adds blank rows up to the window's count.
    void ListeZuruecksetzen();
    // Adds blank rows until the list holds `bis` rows.
    void Blankzeilen(int bis);
    void KomboFuellen();
    // Selector range 1..AnzahlZiehungen, steps 1 and 52, on the last draw; then the
    // panel written once more plainly, as the windows do when they open.
    void SelektorEinrichten();
    void RahmenbeschriftungSetzen();

    // ---- the draw panel ----
    // Writes draw i into the panel: year "0000", week "00", numbers right-aligned
    // in two places, the Superzahl or "-" before the Superzahl era, the position
    // text and the date. `schlicht` writes numbers and Superzahl as plain digits
    // without the era test (the windows' opening).
    void ZiehungZeigen(int32_t i, bool schlicht = false);
    int32_t ErsteSuperzahl() const;

    // ---- the number field and the slots ----
    bool Markiert(int z) const;
    int MarkierteAnzahl() const;
    void Markieren(int z, bool an);
    void FeldLeeren();
    // Empties the 26 slots, whitens them and writes the marked numbers ascending;
    // returns how many there are.
    int SlotsFuellen();
    void SlotsWeiss();
    // Shows positions 1..N with their headers, hides and whitens the others, unmarks
    // every number beyond the N-th marked one and empties the slots from N on.
    void GroesseAnwenden();
    // True when the slots 0..N-1 all hold a number; otherwise shows the message
    // "Es sind noch nicht alle Systemzahlen ausgewählt !" (unless `still`).
    bool SlotsVollstaendig(bool still = false);
    // The numbers of the slots 0..N-1.
    std::vector<int32_t> Slotzahlen() const;
    // Unmarks the field and marks N distinct random numbers 1..49 (drawn as
    // Int(r * 49) + 1, drawn again while taken), from one generator seeded once.
    void Zufallszahlen();

    // ---- the result list ----
    // Writes the rows of a system from list row 0 on.
    void ReihenSchreiben(const std::vector<Systemreihe>& reihen);
    // True when row 0 holds a system row (its "Tipp" cell is not empty).
    bool SystemGezeigt() const;
    // The system rows (up to the first empty "Tipp" cell) with the hit marks trimmed.
    std::vector<Reihenzellen> Systemzeilen() const;
    // Reads the system rows, writing trimmed cells back and emptying "Gewinn".
    std::vector<Systemreihe> ReihenLesenUndLeeren();

    void ProtokollZeigen(const Gewinnprotokoll& p);
    void ProtokollNull();

    Zufallsgenerator zufall_;
};
