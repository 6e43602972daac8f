// The series choice of the combined windows: the boxes chkArt(0..2) (Saturday,
// Wednesday A, Wednesday B), the report labels lblZ(0..2) and the count label
// lblTipp, and the load step that reads the ticked series into the window's own
// draw history.
//
// How a window uses it:
//     serien = new Spielartenwahl(this);
//     serien->KaestenAnlegen(rahmen, {{{"Samstagslotto", TwRect(...)}, {"Mittwochslotto", TwRect(...)},
//                                      {"Mittwochslotto (B)", TwRect(...), false, false}}});
//     serien->BerichtAnlegen(this, {TwRect(...), TwRect(...), TwRect(...)});   // lblZ(0..2)
//     serien->TippAnlegen(this, TwRect(...));                                  // lblTipp, if shown
//     connect(serien, &Spielartenwahl::Click, this, [this](int i) { chkArt_Click(i); });
//   in Form_Load:  serien->Laden();  then the window's evaluation (as a rule it starts
//   with its sortlist_fuellen over core/draws/Sortierliste.h), which reads serien->Ziehungen()
//   and hands it to the engines as their const DrawHistory&.
// Click is raised whenever a box changes its value, by the user or by code (setting
// a box from code runs the window's handler, as the window designs expect).
// The window owns its draws: Laden() fills Ziehungen() and never touches LOTTO1, the
// menu's series, so closing the window has nothing to give back. Until its first
// load the history holds the draws the menu held when the choice was made; a load
// with no box ticked reads nothing and keeps the draws loaded last.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QObject>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>

#include "core/draws/Spielartenwahl.h"

class Spielartenwahl : public QObject {
    Q_OBJECT
public:
    explicit Spielartenwahl(QObject* eltern = nullptr);

    struct Kasten {
        QString text;
        QRect ort;  // pixels, within the box's parent
        bool gehakt = true;
        bool sichtbar = true;
    };
    // Creates chkArt(0..2) in `eltern`.
    void KaestenAnlegen(QWidget* eltern, const std::array<Kasten, 3>& kaesten);
    // Creates lblZ(0..2) in `eltern`, caption "-".
    void BerichtAnlegen(QWidget* eltern, const std::array<QRect, 3>& orte, bool sichtbar = true);
    // Creates lblTipp in `eltern`, empty.
    void TippAnlegen(QWidget* eltern, QRect ort, bool sichtbar = true);
    // The frame frmArt "Diese Spielarten in die Auswertung einbeziehen" of the pattern
    // windows at `ort` (pixels) in `fenster`: the three boxes, their report labels and
    // lblTipp under them, olive text on black.
    QGroupBox* RahmenAnlegen(QWidget* fenster, QRect ort);

    // The mask of the ticked boxes (1, 2, 4); a greyed box does not count.
    uint8_t Maske() const;
    bool Gehakt(int i) const;
    // The load step: reads the ticked series into Ziehungen(), writes the report parts
    // into lblZ and, when there is a lblTipp, the number of loaded draws into it.
    Ladebericht Laden();
    // The draws of the last load, one series block after the other (Blockanfang).
    const DrawHistory& Ziehungen() const { return ziehungen_; }

    std::array<QCheckBox*, 3> chkArt{};
    std::array<QLabel*, 3> lblZ{};
    QLabel* lblTipp = nullptr;

signals:
    // Box i changed its value.
    void Click(int i);

private:
    DrawHistory ziehungen_;
};
