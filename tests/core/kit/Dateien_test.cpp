// The file helpers: which spelling a lookup finds.
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestHelfer.h"
#include "core/kit/Dateien.h"

TEST(DateiFinden, OfSeveralSpellingsTheExactOneElseTheFirstInByteOrder)
{
    const struct {
        std::vector<const char*> namen;  // created in this order
        const char* gesucht;
        const char* gefunden;  // "" for none
    } faelle[] = {
        {{"Salotto.dat", "SALOTTO.DAT"}, "SALOTTO.DAT", "SALOTTO.DAT"},
        {{"SALOTTO.DAT", "Salotto.dat"}, "Salotto.dat", "Salotto.dat"},
        {{"salotto.dat", "sALOTTO.DAT", "Salotto.dat", "SaLotto.dat"}, "SALOTTO.DAT", "SaLotto.dat"},
        {{"sALOTTO.DAT", "salotto.dat", "SaLotto.dat", "Salotto.dat"}, "SALOTTO.DAT", "SaLotto.dat"},
        {{"tipps.dat"}, "TIPPS.DAT", "tipps.dat"},
        {{"Tipps.dat.tmpAb12Cd"}, "Tipps.dat", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.gesucht + std::string(" among ") + f.namen.front());
        TempOrdner t;
        for (const char* n : f.namen) t.schreiben(n, n);
        EXPECT_EQ(DateiFinden(t.pfad(), f.gesucht), *f.gefunden ? t.datei(f.gefunden) : std::string());
    }
}
