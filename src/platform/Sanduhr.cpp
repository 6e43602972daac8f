/*
 * Sets the wait cursor on construction; Ende restores it only once.
 */
#include "platform/Sanduhr.h"

#include <QApplication>

Sanduhr::Sanduhr()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void Sanduhr::Ende()
{
    if (!an_) return;
    an_ = false;
    QApplication::restoreOverrideCursor();
}
