// The main of the window benchmarks: an offscreen application, the benchmarks,
// then what a benchmark program prints besides (its comparisons), and every window
// unloaded before the application goes.
#pragma once

#include <QApplication>

#include <benchmark/benchmark.h>

#include <functional>

#include "core/draws/LOTTO1.h"
#include "platform/Form.h"
#include "platform/Menue.h"

inline int FensterbenchMain(int argc, char** argv, const std::function<void()>& danach = {})
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (danach) danach();
    MenueZeigenAussetzen(true);  // no window brings the menu back while all close
    Forms::UnloadAll();
    benchmark::Shutdown();
    return 0;
}
