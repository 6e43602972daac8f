#include "platform/Pause.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <chrono>

void Pause(double sekunden)
{
    using Uhr = std::chrono::steady_clock;
    const auto ende = Uhr::now() + std::chrono::duration_cast<Uhr::duration>(std::chrono::duration<double>(sekunden));
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        const auto rest = ende - Uhr::now();
        if (rest <= Uhr::duration::zero()) break;
        // Sleep in small slices instead of spinning: events still run every millisecond.
        const auto scheibe = std::min<Uhr::duration>(rest, std::chrono::milliseconds(1));
        QThread::usleep(static_cast<unsigned long>(std::chrono::duration_cast<std::chrono::microseconds>(scheibe).count()));
    } while (Uhr::now() < ende);
}
