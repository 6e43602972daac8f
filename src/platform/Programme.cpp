/*
 * Starts the first candidate found on the search path as a detached process; an installed recorder
 * answers instead.
 */
#include "platform/Programme.h"

#include <QProcess>
#include <QStandardPaths>

namespace {
ProgrammRecorder& recorder()
{
    static ProgrammRecorder r;
    return r;
}
}  // namespace

void SetzeProgrammRecorder(ProgrammRecorder r) { recorder() = std::move(r); }

bool ProgrammStarten(const QStringList& kandidaten, const QStringList& argumente)
{
    if (recorder()) return recorder()(kandidaten, argumente);
    for (const QString& k : kandidaten) {
        const QString pfad = QStandardPaths::findExecutable(k);
        if (pfad.isEmpty()) continue;
        // Later candidates are not tried even when starting this one fails.
        return QProcess::startDetached(pfad, argumente);
    }
    return false;
}
