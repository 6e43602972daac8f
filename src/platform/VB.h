// Small conversions from the units, colours and fonts of the window designs.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <optional>

// Pixels from twips (15 twips are one pixel at 96 dpi).
constexpr int Tw(int twips) { return twips / 15; }
inline QRect TwRect(int left, int top, int width, int height)
{
    return QRect(Tw(left), Tw(top), Tw(width), Tw(height));
}

// A colour given as &H00BBGGRR. System colours (&H8000000x) map to palette roles.
QColor VBFarbe(uint32_t bgr);
// &H00BBGGRR of a colour.
uint32_t VBWert(const QColor& c);

// Colours of controls, as &H00BBGGRR (system colours &H8000000x allowed), by their
// names in core/kit/Farben.h. Window code sets colours only through these functions.
// Which palette role shows a colour depends on the control: labels, frames and
// windows show their background in Window and their text in WindowText; text and
// list boxes in Base and Text; push buttons, option and check boxes their face in
// Button and their caption in ButtonText (an option or check box's caption also in
// WindowText). A control passes its palette on to the controls in it that set no
// colour of their own, so the roles set on a frame are part of its look.
class QWidget;
using Farbrollen = std::initializer_list<QPalette::ColorRole>;

// The colour in the roles `rollen` of w's palette; the other roles stay as they are.
void FarbeSetzen(QWidget* w, Farbrollen rollen, uint32_t bgr);
// The same, and w fills its background from its palette (autoFillBackground).
void FlaecheSetzen(QWidget* w, Farbrollen rollen, uint32_t bgr);

// The BackColor of a label, frame or window (Window, filled) and its ForeColor
// (WindowText and ButtonText). The value is kept in the properties "BackColor" and
// "ForeColor", so that callers read back exactly what was set.
void HintergrundSetzen(QWidget* w, uint32_t bgr);
uint32_t Hintergrund(const QWidget* w);
void VordergrundSetzen(QWidget* w, uint32_t bgr);
uint32_t Vordergrund(const QWidget* w);

// Background and text of a control and of the fields in it alike: the background in
// Window and Base, filled; the text in WindowText and Text, or left as it is.
void FarbenSetzen(QWidget* w, uint32_t hintergrund, std::optional<uint32_t> text = std::nullopt);

// The whole palette of w derived from one colour, as Qt derives a palette from a
// button colour (its lighter and darker shades, black or white text by the colour's
// brightness, Qt's own highlight), for w and the controls in it; w is filled.
void PaletteAusFarbeSetzen(QWidget* w, uint32_t bgr);

// A colour in a style sheet: "#rrggbb".
QString FarbeCss(uint32_t bgr);

// A font of the designs mapped to the fonts this platform ships: "MS Sans Serif",
// "Arial" -> Liberation Sans; "Courier New", "Courier" -> Liberation Mono;
// "Times New Roman" -> Liberation Serif; "Verdana", "Tahoma" -> DejaVu Sans.
QFont VBSchrift(const QString& name, double punkte, bool fett = false, bool kursiv = false, bool unterstrichen = false);

// Widget objectName of element i of a control array: "Name(i)".
inline QString ArrayName(const char* name, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

// Text from a UTF-8 std::string and back.
inline QString Q(const std::string& s) { return QString::fromStdString(s); }
inline std::string S(const QString& s) { return s.toStdString(); }
