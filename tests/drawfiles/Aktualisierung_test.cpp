#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "TestHelfer.h"
#include "core/kit/Dateien.h"
#include "drawfiles/Aktualisierung.h"

TEST(Aktualisierung, TimeTexts)
{
    const std::pair<int64_t, const char*> faelle[] = {{5300, "5 s"},          {65000, "1 m 5 s"},
                                                      {3605000, "1 h 0 m 5 s"}, {3725000, "1 h 2 m 5 s"},
                                                      {532, "0,532 s"},         {47, "0,047 s"},
                                                      {-532, "0,532 s"},        {0, "0,000 s"}};
    for (auto [ms, t] : faelle) EXPECT_EQ(Zeittext(ms), t) << ms;
    EXPECT_EQ(Prozent(0.4567, false), "45,7%");
    EXPECT_EQ(Prozent(0.4567, true), "45,7 %");
    EXPECT_EQ(Geschwindigkeit(1234.5 * 1024), "1.234,50 KB/s");
    EXPECT_EQ(Geschwindigkeit(1.05 * 1024), "1,05 KB/s");
    EXPECT_EQ(Prozent(0.0004, false), "0,0%");
}

TEST(Aktualisierung, BackupRestoreAndAccept)
{
    TempOrdner t;
    t.schreiben("SALOTTO.DAT", "alt");
    t.schreiben("Salotto-kopie.dat", "ganz alt");
    // The backup is a copy: killed during the transfer, the program finds its draw file.
    ASSERT_TRUE(SicherungskopieAnlegen(t.pfad(), "Salotto.dat", "Salotto-kopie.dat"));
    EXPECT_EQ(t.lesen("SALOTTO.DAT"), "alt");
    EXPECT_EQ(t.lesen("Salotto-kopie.dat"), "alt");
    // Nothing arrived: the copy goes, the file stays.
    KopieZurueck(t.pfad(), "Salotto.dat", "Salotto-kopie.dat");
    EXPECT_EQ(t.lesen("SALOTTO.DAT"), "alt");
    EXPECT_FALSE(std::filesystem::exists(t.datei("Salotto-kopie.dat")));
    // A file that went missing meanwhile is put back from the copy.
    ASSERT_TRUE(SicherungskopieAnlegen(t.pfad(), "Salotto.dat", "Salotto-kopie.dat"));
    std::filesystem::remove(t.datei("SALOTTO.DAT"));
    KopieZurueck(t.pfad(), "Salotto.dat", "Salotto-kopie.dat");
    EXPECT_EQ(t.lesen("Salotto.dat"), "alt");
    EXPECT_FALSE(std::filesystem::exists(t.datei("Salotto-kopie.dat")));
    // A rejected file is replaced by the copy's bytes, under the name it has.
    t.schreiben("SALOTTO.DAT", "alt");
    std::filesystem::remove(t.datei("Salotto.dat"));
    ASSERT_TRUE(SicherungskopieAnlegen(t.pfad(), "Salotto.dat", "Salotto-kopie.dat"));
    t.schreiben("SALOTTO.DAT", "neu und schlecht");
    Wiederherstellen(t.pfad(), "Salotto.dat", "Salotto-kopie.dat");
    EXPECT_EQ(t.lesen("SALOTTO.DAT"), "alt");
    EXPECT_FALSE(std::filesystem::exists(t.datei("Salotto-kopie.dat")));
    EXPECT_FALSE(std::filesystem::exists(t.datei("Salotto.dat")));
    // Without a draw file there is nothing to back up, and a rejected first download goes.
    EXPECT_TRUE(SicherungskopieAnlegen(t.pfad(), "ziehungen.zip", "ziehungen-kopie.zip"));
    EXPECT_FALSE(std::filesystem::exists(t.datei("ziehungen-kopie.zip")));
    t.schreiben("ziehungen.zip", "neu");
    Wiederherstellen(t.pfad(), "ziehungen.zip", "ziehungen-kopie.zip");
    EXPECT_FALSE(std::filesystem::exists(t.datei("ziehungen.zip")));
}

TEST(Aktualisierung, TheFileStateTellsAReplacedFile)
{
    TempOrdner t;
    EXPECT_FALSE(DateistandLesen(t.datei("SALOTTO.DAT")).vorhanden);
    t.schreiben("SALOTTO.DAT", "alt");
    const Dateistand vorher = DateistandLesen(t.datei("SALOTTO.DAT"));
    EXPECT_TRUE(vorher.vorhanden);
    // Written in place it is the same file; replaced it is another.
    t.schreiben("SALOTTO.DAT", "anders");
    EXPECT_EQ(DateistandLesen(t.datei("SALOTTO.DAT")), vorher);
    ASSERT_TRUE(DateiAtomarSchreiben(t.datei("SALOTTO.DAT"), "neu"));
    EXPECT_NE(DateistandLesen(t.datei("SALOTTO.DAT")), vorher);
}

TEST(Aktualisierung, RestoringNeverReplacesAFileThatExists)
{
    // A fresh download beside the old copy: putting the copy back must keep the fresh file.
    TempOrdner t;
    t.schreiben("ziehungen.zip", "frisch");
    t.schreiben("ziehungen-kopie.zip", "alt");
    KopieZurueck(t.pfad(), "ziehungen.zip", "ziehungen-kopie.zip");
    EXPECT_EQ(t.lesen("ziehungen.zip"), "frisch");
}

TEST(Aktualisierung, BackupThatCannotBeMadeIsAFailure)
{
    // The backup name is taken by a folder that cannot simply be removed.
    TempOrdner t;
    t.schreiben("Salotto.dat", "alt");
    std::filesystem::create_directory(t.datei("Salotto-kopie.dat"));
    t.schreiben("Salotto-kopie.dat/inhalt", "x");
    EXPECT_FALSE(SicherungskopieAnlegen(t.pfad(), "Salotto.dat", "Salotto-kopie.dat"));
    EXPECT_EQ(t.lesen("Salotto.dat"), "alt");
}

TEST(Aktualisierung, RemovingTheCopyChangesNoFilesMode)
{
    // The copy goes after an update (here: nothing arrived). A copy that is a link or a
    // hard link shares its file with another name, whose write protection stays.
    namespace fs = std::filesystem;
    for (const bool hart : {false, true}) {
        SCOPED_TRACE(hart ? "a hard link" : "a symbolic link");
        TempOrdner t;
        t.schreiben("SALOTTO.DAT", "alt");
        fs::create_directory(t.datei("archiv"));
        t.schreiben("archiv/kopie.dat", "aufbewahrt");
        ::chmod(t.datei("archiv/kopie.dat").c_str(), 0444);
        if (hart) fs::create_hard_link(t.datei("archiv/kopie.dat"), t.datei("Salotto-kopie.dat"));
        else fs::create_symlink("archiv/kopie.dat", t.datei("Salotto-kopie.dat"));
        KopieZurueck(t.pfad(), "Salotto.dat", "Salotto-kopie.dat");
        EXPECT_FALSE(fs::exists(fs::symlink_status(t.datei("Salotto-kopie.dat"))));
        EXPECT_EQ(fs::status(t.datei("archiv/kopie.dat")).permissions() & fs::perms::mask,
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        EXPECT_EQ(t.lesen("archiv/kopie.dat"), "aufbewahrt");
        EXPECT_EQ(t.lesen("SALOTTO.DAT"), "alt");
    }
}

TEST(Aktualisierung, SuccessMessage)
{
    ProgrammUmgebung u;
    u.schreiben("SALOTTO.DAT", "2024,51,03,11,23,34,40,47,00,5\r\n");
    ZiehungenLaden();
    EXPECT_EQ(Erfolgsmeldung(LOTTO1, false),
              "Letzte eingetragene Samstags-Ziehung: \r\nSo, 09.10.1955\r\n2024/51 ->  3, 11, 23, 34, 40, 47  SZ:  5");
    EXPECT_EQ(Erfolgsmeldung(LOTTO1, true).substr(0, 39), "Letzte eingetragene Mittwochs-Ziehung: ");
    EXPECT_NE(Erfolgsmeldung(LOTTO1, true).find("2024/51 ->   3, 11, 23, 34, 40, 47   SZ:  5"), std::string::npos);
}

TEST(Aktualisierung, DownloadAcceptedOnlyWhenEveryRecordPasses)
{
    const std::string gut = "2024,01,03,11,23,34,40,47,00,5\r\n2024,02,01,02,03,04,05,06,07,8\r\n";
    struct Fall {
        const char* name;
        std::string inhalt;
        bool angenommen;
    };
    std::string seite = "<!DOCTYPE html>\r\n<html><head><title>Anmeldung</title></head>\r\n";
    for (int i = 0; i < 3700; ++i) seite += "<div class=\"zeile\">" + std::to_string(i) + "</div>\r\n";
    const Fall faelle[] = {
        {"two records", gut, true},
        {"LF line ends, blank lines at the end", "2024,01,03,11,23,34,40,47,00,5\n\n\r\n", true},
        {"a web page", seite, false},
        {"impossible values", gut + "9999,99,99,98,97,96,95,94,93,9\r\n", false},
        {"a field that is no number", "2024,xx,03,11,23,34,40,47,00,5\r\n", false},
        {"a record cut off", gut + "2026,30,03", false},
        {"empty", "", false},
        {"blank lines only", "\r\n\r\n", false},
    };
    for (const Fall& f : faelle) EXPECT_EQ(DownloadGeprueft(f.inhalt), f.angenommen) << f.name;

    // The shipped history passes.
    std::string salotto;
    ASSERT_TRUE(DateiLesen(std::string(TESSARIL_SOURCE_DIR) + "/data/SALOTTO.DAT", salotto));
    EXPECT_TRUE(DownloadGeprueft(salotto));
}
