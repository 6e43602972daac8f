// The program's start as main() runs it.
#include <filesystem>

#include "Fenstertest.h"

TEST(Start, RemovesLeftoversOfInterruptedDrawFileWritesAndShowsTheMenu)
{
    // An update killed during its transfer left the temporary files of its download;
    // the draw files themselves are whole. Names that only look alike stay.
    Fensterumgebung u;
    u.echteSamstagsdatei();
    const char* reste[] = {"SALOTTO.DAT.tmpk1Ll3d", "Malotto.dat.tmpQwErTy", "MBLOTTO.DAT.tmp123456"};
    const char* andere[] = {"SALOTTO.DAT.tmpk1Ll3", "SALOTTO.DAT.tmpk1Ll3d4", "Tipps.dat.tmpk1Ll3d", "SALOTTO.DAT~"};
    for (const char* n : reste) u.schreiben(n, "2026,30,01");
    for (const char* n : andere) u.schreiben(n, "meins");
    Main();
    for (const char* n : reste) EXPECT_FALSE(std::filesystem::exists(u.datei(n))) << n;
    for (const char* n : andere) EXPECT_EQ(u.lesen(n), "meins") << n;
    EXPECT_TRUE(u.MenueSichtbar());
    EXPECT_EQ(LOTTO1.AnzahlZiehungen, 3693);
    EXPECT_TRUE(u.msgBoxen.empty());
}
