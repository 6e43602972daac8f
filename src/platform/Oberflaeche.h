// The look every window shares: the designs' default font and captions that wrap
// as the original controls wrap them.
//
// The program and the window tests call OberflaecheEinrichten() once, right after
// the QApplication is made, so that windows are measured as the user sees them.
#pragma once

#include <QProxyStyle>
#include <QString>

class QAbstractButton;
class QLabel;

// Sets the application's font (the designs' MS Sans Serif 8.25 pt) and the style below.
void OberflaecheEinrichten();

// The application's style: the platform's own, with captions that wrap.
//  - A label wraps its words when its height holds more than one line of its font
//    (set when the label is first shown).
//  - A push button whose caption is wider than the button wraps it on word
//    boundaries, centred, as the old command buttons draw it.
//  - A check box or option button whose caption is wider than its room wraps it
//    when its height holds more than one line.
class Beschriftungsstil : public QProxyStyle {
public:
    Beschriftungsstil();
    void polish(QWidget* w) override;
    using QProxyStyle::polish;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

// True when a caption's room of that height holds more than one line of the font.
bool MehrzeiligeHoehe(int hoehe, const QFont& schrift);
// The caption as shown: single '&' marks of a button's shortcut removed, "&&" as '&'.
QString OhneKuerzel(const QString& text);
