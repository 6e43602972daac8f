// Starting another program without waiting for it, never through a shell.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Starts the first of `kandidaten` that is installed, with `argumente`. Returns false
// when none of them is installed or it could not be started.
bool ProgrammStarten(const QStringList& kandidaten, const QStringList& argumente);

// With a recorder installed nothing is started: the recorder gets the candidates and
// arguments and its answer is the result.
using ProgrammRecorder = std::function<bool(const QStringList& kandidaten, const QStringList& argumente)>;
void SetzeProgrammRecorder(ProgrammRecorder r);
