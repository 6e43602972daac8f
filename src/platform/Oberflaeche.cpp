/*
 * Sets the application font and installs a proxy style that wraps captions too wide for their
 * control. polish turns word wrap on for labels tall enough for two lines. drawControl draws push
 * button, check box and option button captions itself, wrapped, when the text without shortcut
 * marks is wider than the caption rectangle; everything else goes to the base style.
 */
#include "platform/Oberflaeche.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionButton>

#include "platform/VB.h"

void OberflaecheEinrichten()
{
    QApplication::setFont(VBSchrift(QStringLiteral("MS Sans Serif"), 8.25));
    // QApplication takes ownership of the style object.
    QApplication::setStyle(new Beschriftungsstil);
}

Beschriftungsstil::Beschriftungsstil() : QProxyStyle() {}

bool MehrzeiligeHoehe(int hoehe, const QFont& schrift)
{
    // With a font 13 pixels high, a height of 26 counts as multi-line and 25 does not.
    return hoehe >= 2 * QFontMetrics(schrift).height();
}

QString OhneKuerzel(const QString& text)
{
    QString r;
    r.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A '&' with a following character is dropped and that character kept: "A&&B" gives "A&B",
        // "&Start" gives "Start", and a trailing '&' stays.
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        r += text[i];
    }
    return r;
}

void Beschriftungsstil::polish(QWidget* w)
{
    QProxyStyle::polish(w);
    // Measured once, at polish time; a label resized later keeps its setting.
    if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap() && MehrzeiligeHoehe(l->contentsRect().height(), l->font())) l->setWordWrap(true);
}

void Beschriftungsstil::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const
{
    if (element == CE_PushButtonLabel) {
        const auto* b = qstyleoption_cast<const QStyleOptionButton*>(option);
        // Buttons with an icon or a menu indicator are left to the base style.
        if (b && b->icon.isNull() && !(b->features & QStyleOptionButton::HasMenu) &&
            b->fontMetrics.horizontalAdvance(OhneKuerzel(b->text)) > b->rect.width()) {
            int flags = Qt::AlignCenter | Qt::TextWordWrap;
            // The shortcut is underlined or hidden as the style's own hint says.
            flags |= proxy()->styleHint(SH_UnderlineShortcut, b, widget) ? Qt::TextShowMnemonic : Qt::TextHideMnemonic;
            proxy()->drawItemText(painter, b->rect, flags, b->palette, b->state & State_Enabled, b->text,
                                  QPalette::ButtonText);
            return;
        }
    }
    if (element == CE_CheckBoxLabel || element == CE_RadioButtonLabel) {
        const auto* b = qstyleoption_cast<const QStyleOptionButton*>(option);
        // The widget may be null; the application font then decides the height test.
        if (b && b->icon.isNull() && b->fontMetrics.horizontalAdvance(OhneKuerzel(b->text)) > b->rect.width() &&
            MehrzeiligeHoehe(b->rect.height(), widget ? widget->font() : QApplication::font())) {
            int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
            flags |= proxy()->styleHint(SH_UnderlineShortcut, b, widget) ? Qt::TextShowMnemonic : Qt::TextHideMnemonic;
            proxy()->drawItemText(painter, b->rect, flags, b->palette, b->state & State_Enabled, b->text,
                                  QPalette::WindowText);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}
