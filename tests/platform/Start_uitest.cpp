// The program's start as main runs it: Main in the test's application.
#include <sys/resource.h>

#include <QApplication>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>

#include "Fenstertest.h"
#include "core/draws/LOTTO1.h"
#include "core/kit/Dateien.h"
#include "platform/Form.h"

TEST(Start, EineDateigroessengrenzeIstVomStartAnEinSchreibfehler)
{
    // A process begins with the default action of SIGXFSZ, which ends it at a write
    // past a file-size limit (ulimit -f, a quota). Once started, the program has made
    // that a write error: the write fails, the old file stays with nothing beside it,
    // and the program goes on.
    Fensterumgebung u;
    u.echteSamstagsdatei();
    std::signal(SIGXFSZ, SIG_DFL);
    Main();
    Form* menue = Forms::Find("frmLSTART");
    ASSERT_TRUE(menue && menue->isVisible());
    struct sigaction jetzt {};
    ASSERT_EQ(::sigaction(SIGXFSZ, nullptr, &jetzt), 0);
    // Otherwise the write below would end the test program.
    ASSERT_EQ(jetzt.sa_handler, SIG_IGN);

    u.schreiben("gross.txt", "alt");
    struct rlimit vorher {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &vorher), 0);
    struct rlimit knapp = vorher;
    knapp.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &knapp), 0);
    const std::string gross(100000, 'x');
    AtomareDatei d;
    const bool geschrieben = d.Oeffnen(u.datei("gross.txt")) && d.Schreiben(gross.data(), gross.size()) && d.Schliessen();
    const int fehler = d.Fehler();
    ::setrlimit(RLIMIT_FSIZE, &vorher);
    EXPECT_FALSE(geschrieben);
    EXPECT_EQ(fehler, EFBIG);
    EXPECT_EQ(u.lesen("gross.txt"), "alt");
    int dateien = 0;
    for (const auto& e : std::filesystem::directory_iterator(u.pfad())) dateien += e.path().filename() != "SALOTTO.DAT";
    EXPECT_EQ(dateien, 1);

    menue->Unload();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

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
