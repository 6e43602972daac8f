// What the engine benchmarks share: the shipped Saturday history, loaded once from
// the repository or copied into a temporary program folder.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/LOTTO1.h"
#include "core/Programm.h"

// A temporary program folder holding a copy of the shipped SALOTTO.DAT; while it
// lives it is the program folder, with LOTTO1 reset to the Saturday series.
struct Samstagsordner {
    std::string pfad;
    Samstagsordner()
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "tessarilbenchXXXXXX").string();
        char* p = ::mkdtemp(tmpl.data());
        pfad = std::string(p ? p : "/tmp") + "/";
        std::filesystem::copy_file(std::string(TESSARIL_SOURCE_DIR) + "/data/SALOTTO.DAT", pfad + "SALOTTO.DAT",
                                   std::filesystem::copy_options::overwrite_existing);
        SetzeProgrammOrdner(pfad);
        LOTTO1.Reset();
        LOTTO1.Spielart = 1;
    }
    ~Samstagsordner()
    {
        std::error_code ec;
        std::filesystem::remove_all(pfad, ec);
    }
};

// The shipped Saturday history in LOTTO1, loaded from the repository's data folder
// on the first call.
inline const DrawHistory& Samstag()
{
    static bool geladen = [] {
        SetzeProgrammOrdner(std::string(TESSARIL_SOURCE_DIR) + "/data/");
        LOTTO1.Spielart = 1;
        ZiehungenLaden(0);
        return true;
    }();
    (void)geladen;
    return LOTTO1;
}
