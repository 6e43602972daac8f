// The 7 x 7 result field of the combined frequency windows: a number label
// bezeichnung59(n) with its value label bezeichnung114(n) below it, n = 1..49.
// Colours: HintergrundSetzen/VordergrundSetzen/Hintergrund (platform/VB.h).
#pragma once

#include <QFont>
#include <QLabel>
#include <QWidget>

#include <array>
#include <cstdint>

struct Zahlenwertfeld {
    // Element 1 of the number labels at (links, obenZahl), of the value labels at
    // (links, obenWert), both breite x hoehe twips; element n stands in column
    // (n - 1) mod 7 and row (n - 1) div 7, breite + 60 and hoehe + 368 twips apart.
    void Anlegen(QWidget* eltern, int links, int obenZahl, int obenWert, int breite, int hoehe, const QFont& schrift,
                 uint32_t zahlHinter, uint32_t zahlText);
    // Every value label to "0" on white.
    void Leeren();
    std::array<QLabel*, 50> bezeichnung59{};
    std::array<QLabel*, 50> bezeichnung114{};
};
