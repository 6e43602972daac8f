#include "platform/Laufkit.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>

void Weiterlaufen(Eingaben eingaben)
{
    if (eingaben == Eingaben::Annehmen) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The clicks and keys held back stay in the window system's queue. The GLib event
    // loop looks into that queue again only when it is woken: without this they would
    // wait after the run until the window system sends something new (a move of the
    // mouse), and the user's click would seem lost.
    if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance()) d->wakeUp();
}

Takt::Takt(Beginn beginn, Eingaben eingaben) : eingaben_(eingaben)
{
    Neu(beginn);
}

void Takt::Neu(Beginn beginn)
{
    faellig_ = beginn == Beginn::Sofort;
    letzte_ = Millisekunden();
}

bool Takt::Faellig() const
{
    return faellig_ || Millisekunden() - letzte_ >= Abstand;
}

bool Takt::Zwischendurch()
{
    return Zwischendurch({});
}

bool Takt::Zwischendurch(const std::function<void()>& vorher)
{
    if (!Faellig()) return false;
    faellig_ = false;
    letzte_ = Millisekunden();
    if (vorher) vorher();
    Weiterlaufen(eingaben_);
    return true;
}

void Warten::Ausfuehren()
{
    QTimer uhr;
    uhr.setSingleShot(true);
    QObject::connect(&uhr, &QTimer::timeout, &schleife_, &QEventLoop::quit);
    uhr.start(ms_);
    schleife_.exec();
}
