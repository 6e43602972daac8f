// What the engine benchmarks share: the shipped Saturday history, loaded once from
// the repository or copied into a temporary program folder.
#pragma once

#include <filesystem>
#include <string>

#include "../tests/TestHelfer.h"
#include "core/draws/LOTTO1.h"
#include "core/draws/Ziehungen.h"
#include "core/kit/Programm.h"

// A temporary program folder holding a copy of the shipped SALOTTO.DAT; while it
// lives it is the program folder, with LOTTO1 reset to the Saturday series.
struct Samstagsordner : TempOrdner {
    Samstagsordner()
    {
        std::filesystem::copy_file(std::string(TESSARIL_SOURCE_DIR) + "/data/SALOTTO.DAT", datei("SALOTTO.DAT"),
                                   std::filesystem::copy_options::overwrite_existing);
        SetzeProgrammOrdner(pfad());
        LOTTO1.Reset();
        LOTTO1.Spielart = Spielart::Samstag;
    }
};

// The shipped Saturday history in LOTTO1, loaded from the repository's data folder
// on the first call.
inline const DrawHistory& Samstag()
{
    static bool geladen = [] {
        SetzeProgrammOrdner(std::string(TESSARIL_SOURCE_DIR) + "/data/");
        LOTTO1.Spielart = Spielart::Samstag;
        ZiehungenLaden();
        return true;
    }();
    (void)geladen;
    return LOTTO1;
}
