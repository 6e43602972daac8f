/*
 * Converts colour values of the window designs to Qt colours and back, maps design font names to
 * installed fonts, and sets palette roles on widgets. The setters all go through FarbeSetzen,
 * which changes only the given roles of a copy of the widget's palette and writes that copy back.
 */
#include "platform/VB.h"

#include <QApplication>
#include <QPalette>
#include <QVariant>
#include <QWidget>

QColor VBFarbe(uint32_t bgr)
{
    // The high bit marks a system colour; its low byte picks the palette role, and any index not
    // listed falls back to the Window colour.
    if (bgr & 0x80000000u) {
        const QPalette p = QApplication::palette();
        switch (bgr & 0xFFu) {
        case 0x05: return p.color(QPalette::Base);          // window background
        case 0x08: return p.color(QPalette::Text);          // window text
        case 0x0F: return p.color(QPalette::Button);        // button face
        case 0x12: return p.color(QPalette::ButtonText);    // button text
        case 0x0D: return p.color(QPalette::Highlight);
        case 0x0E: return p.color(QPalette::HighlightedText);
        case 0x11: return p.color(QPalette::Disabled, QPalette::Text);
        case 0x10: return p.color(QPalette::Dark);          // button shadow
        case 0x14: return p.color(QPalette::Light);         // button highlight
        case 0x18: return p.color(QPalette::ToolTipBase);
        case 0x17: return p.color(QPalette::ToolTipText);
        default: return p.color(QPalette::Window);
        }
    }
    // The low byte is red, then green, then blue: 0x00FF8000 gives red 0x00, green 0x80, blue
    // 0xFF.
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

uint32_t VBWert(const QColor& c)
{
    // Always yields a plain RGB value, so a system colour read back this way loses its flag.
    return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
           (static_cast<uint32_t>(c.blue()) << 16);
}

QFont VBSchrift(const QString& name, double punkte, bool fett, bool kursiv, bool unterstrichen)
{
    // Matched on the lower-cased name, so "COURIER NEW" maps like "Courier New"; every unlisted
    // name stays Liberation Sans.
    const QString n = name.toLower();
    QString familie = QStringLiteral("Liberation Sans");
    if (n.startsWith(QLatin1String("courier"))) familie = QStringLiteral("Liberation Mono");
    else if (n.startsWith(QLatin1String("times"))) familie = QStringLiteral("Liberation Serif");
    else if (n == QLatin1String("verdana") || n == QLatin1String("tahoma")) familie = QStringLiteral("DejaVu Sans");
    QFont f(familie);
    f.setPointSizeF(punkte);
    f.setBold(fett);
    f.setItalic(kursiv);
    f.setUnderline(unterstrichen);
    // Lets Qt pick another fixed-width font if Liberation Mono is not installed.
    if (familie == QLatin1String("Liberation Mono")) f.setStyleHint(QFont::Monospace);
    return f;
}

void FarbeSetzen(QWidget* w, Farbrollen rollen, uint32_t bgr)
{
    QPalette p = w->palette();
    const QColor c = VBFarbe(bgr);
    for (QPalette::ColorRole r : rollen) p.setColor(r, c);
    w->setPalette(p);
}

void FlaecheSetzen(QWidget* w, Farbrollen rollen, uint32_t bgr)
{
    FarbeSetzen(w, rollen, bgr);
    w->setAutoFillBackground(true);
}

void HintergrundSetzen(QWidget* w, uint32_t bgr)
{
    // Kept as a property so that Hintergrund returns the value as given, system flag included,
    // rather than the palette's resolved RGB.
    w->setProperty("BackColor", QVariant::fromValue<uint>(bgr));
    FlaecheSetzen(w, {QPalette::Window}, bgr);
}

uint32_t Hintergrund(const QWidget* w)
{
    const QVariant v = w->property("BackColor");
    return v.isValid() ? v.toUInt() : VBWert(w->palette().color(QPalette::Window));
}

void VordergrundSetzen(QWidget* w, uint32_t bgr)
{
    w->setProperty("ForeColor", QVariant::fromValue<uint>(bgr));
    FarbeSetzen(w, {QPalette::WindowText, QPalette::ButtonText}, bgr);
}

uint32_t Vordergrund(const QWidget* w)
{
    const QVariant v = w->property("ForeColor");
    return v.isValid() ? v.toUInt() : VBWert(w->palette().color(QPalette::WindowText));
}

void FarbenSetzen(QWidget* w, uint32_t hintergrund, std::optional<uint32_t> text)
{
    FlaecheSetzen(w, {QPalette::Window, QPalette::Base}, hintergrund);
    if (text) FarbeSetzen(w, {QPalette::WindowText, QPalette::Text}, *text);
}

void PaletteAusFarbeSetzen(QWidget* w, uint32_t bgr)
{
    w->setAutoFillBackground(true);
    w->setPalette(QPalette(VBFarbe(bgr)));
}

QString FarbeCss(uint32_t bgr)
{
    return VBFarbe(bgr).name();
}
