/*
 * Raises geklickt or doppelklick for left-button presses on an enabled label, then passes the
 * event on to QLabel.
 */
#include "widgets/TippHilfenQt.h"

#include <QMouseEvent>

void ZahlLabel::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && isEnabled()) emit geklickt();
    QLabel::mousePressEvent(e);
}

void ZahlLabel::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && isEnabled()) emit doppelklick();
    QLabel::mouseDoubleClickEvent(e);
}
