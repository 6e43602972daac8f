#include "platform/Pause.h"

#include <QThread>

#include <algorithm>

#include "core/kit/clsTimer.h"
#include "platform/Laufkit.h"

void Pause(double sekunden)
{
    const double ms = sekunden * 1000.0;
    clsTimer uhr;
    uhr.ResetTimer();
    do {
        Weiterlaufen();
        uhr.StopTimer();
        const double rest = ms - uhr.Elapsed();
        if (rest <= 0) break;
        // Sleep in small slices instead of spinning: events still run every millisecond.
        QThread::usleep(static_cast<unsigned long>(std::min(rest, 1.0) * 1000.0));
        uhr.StopTimer();
    } while (uhr.Elapsed() < ms);
}
