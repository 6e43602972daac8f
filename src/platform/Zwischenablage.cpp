/*
 * Reads, sets and clears the application clipboard's text, doing nothing or returning an empty
 * string when Qt offers no clipboard.
 */
#include "platform/Zwischenablage.h"

#include <QClipboard>
#include <QGuiApplication>

void ZwischenablageSetzen(const QString& text)
{
    if (QClipboard* c = QGuiApplication::clipboard()) c->setText(text);
}

QString ZwischenablageText()
{
    QClipboard* c = QGuiApplication::clipboard();
    return c ? c->text() : QString();
}

void ZwischenablageLeeren()
{
    if (QClipboard* c = QGuiApplication::clipboard()) c->clear();
}
