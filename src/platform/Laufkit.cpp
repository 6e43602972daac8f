#include "platform/Laufkit.h"

#include <QCoreApplication>
#include <QTimer>

void Weiterlaufen(Eingaben eingaben)
{
    QCoreApplication::processEvents(eingaben == Eingaben::Zurueckhalten ? QEventLoop::ExcludeUserInputEvents
                                                                        : QEventLoop::AllEvents);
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
