// The set-up of the neighbour windows' tests: a program folder with draw files,
// the platform recorded, the menu loaded and hidden.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

#include "Fenstertest.h"

// The calls the neighbour tests were written with, on the shared fixture.
class NachbarUmgebung : public Fensterumgebung {
public:
    NachbarUmgebung() { MenueVerstecken(); }
    void ziehungsdatei(Spielart spielart, const std::vector<TestZiehung>& d) const { Ziehungsdatei(spielart, d); }
    void laden(Spielart spielart) { Laden(spielart); }
    bool menueSichtbar() const { return MenueSichtbar(); }
    QByteArray seite(const QString& name) const { return Desktopdatei(name); }

    PlattformAttrappe& platt = *this;
};

inline void Klick(QWidget* w, const char* name) { Klicken(w, name); }
