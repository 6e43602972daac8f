// The clipboard's text.
#pragma once

#include <QString>

void ZwischenablageSetzen(const QString& text);
QString ZwischenablageText();
// Empties the clipboard.
void ZwischenablageLeeren();
