// How the pattern windows return to the main menu, and the
// small pieces of their look they share.
#pragma once

#include <QApplication>
#include <QCursor>
#include <QPalette>
#include <QWidget>

#include <cstdint>

#include "platform/Menue.h"
#include "platform/Sanduhr.h"
#include "platform/VB.h"

namespace muster {

// Shows the main menu again when a pattern window closes.
inline void MenueWiederZeigen()
{
    MenueZeigen();
}

// The palette of `w` with the background colour &H00BBGGRR.
inline QPalette Hintergrund(QWidget* w, uint32_t bgr)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, VBFarbe(bgr));
    return p;
}

}  // namespace muster
