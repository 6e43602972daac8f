// Small conversions from the units, colours and fonts of the window designs.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <cstdint>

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

// The background and text colour of a control as &H00BBGGRR (system colours
// &H8000000x allowed); the value is kept in the properties "BackColor" and
// "ForeColor", so that callers read back exactly what was set.
class QWidget;
void HintergrundSetzen(QWidget* w, uint32_t bgr);
uint32_t Hintergrund(const QWidget* w);
void VordergrundSetzen(QWidget* w, uint32_t bgr);
uint32_t Vordergrund(const QWidget* w);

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
