/*
 * Draws the check box itself. The style's indicator sits at the top left, the caption wraps to the
 * right of it in the palette's text colour, and while the box has focus a focus frame is drawn
 * round the caption's bounding box.
 */
#include "combinations/UmbruchKaestchenWidget.h"

#include <QPainter>
#include <QStyleOptionButton>

void UmbruchKaestchen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionButton o;
    initStyleOption(&o);
    const int b = style()->pixelMetric(QStyle::PM_IndicatorWidth, &o, this);
    const int h = style()->pixelMetric(QStyle::PM_IndicatorHeight, &o, this);
    const int abstand = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &o, this);
    // The box stands at the top, level with the first caption line.
    const int zeile = fontMetrics().height();
    // Centres the box on the height of the first caption line, one pixel lower, and never above
    // the top. For example, a 16-pixel line and a 13-pixel box give y = (16 - 13) / 2 + 1 = 2.
    o.rect = QRect(0, qMax(0, (zeile - h) / 2 + 1), b, h);
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &o, &p, this);
    const QRect text = rect().adjusted(b + abstand, 1, 0, 0);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic, o.text);
    if (hasFocus()) {
        QStyleOptionFocusRect f;
        f.initFrom(this);
        f.rect = p.boundingRect(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, o.text).adjusted(-1, 0, 1, 0);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &f, &p, this);
    }
}
