// Special folders of the desktop and the inner margins of multi-line text boxes.
#pragma once

#include <QString>

#include <cstdint>

class QAbstractScrollArea;

// The path of a special folder without a trailing "/": 0 is the Desktop
// (QStandardPaths::DesktopLocation, created when missing; without one the home
// folder; never the file-system root). Any other number gives an empty text.
QString SpezialOrdner(int32_t nummer);

// The folder that exports write into: the Desktop (no trailing "/").
QString AusgabeOrdner();

// Tests point the Desktop elsewhere; an empty text restores the real one.
void SetzeDesktopOrdner(const QString& ordner);

// Gives a QTextEdit or QPlainTextEdit the inner margins of the old formatting
// rectangle: left + 1, top + 1, right + 2, bottom + 2 pixels between the box's
// inside and its text. Returns 1, or 0 when `box` is null.
int32_t TextboxRaender(QAbstractScrollArea* box, int32_t links, int32_t oben, int32_t rechts, int32_t unten);
