/*
 * UI checks for the frmlana window, which checks the record structure of the draw file. Umgebung
 * points LOTTO1.Pfad at its own folder before each fenster() call, so the files written with
 * schreiben are the ones the window reads and passes to editors. Buttons are pressed by name
 * through Klicken. Liste1_Click is called directly after a line is selected. The checks then read
 * labels, lists and the message boxes that the environment records.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include <filesystem>

#include "Fenstertest.h"
#include "drawfiles/frmlana.h"
#include "platform/Programme.h"
#include "widgets/ListBox.h"

namespace {
// Sets the path on every fenster() call, before the window is fetched, so the path always refers
// to this environment's folder.
struct Umgebung : Fensterumgebung {
    frmlana* fenster()
    {
        LOTTO1.Pfad = pfad();
        return Fenster<frmlana>("frmlana");
    }
};
}  // namespace

TEST(frmlana, OpeningTexts)
{
    Umgebung u;
    // Spielart 2 makes the window name MALOTTO.DAT in its texts; the other cases leave it alone
    // and work with SALOTTO.DAT.
    LOTTO1.Spielart = 2;
    frmlana* f = u.fenster();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Analyse der Gewinnzahldatei MALOTTO.DAT"));
    EXPECT_EQ(f->Bezeichnung1->text(), QStringLiteral("Überprüfung der Datensatzstruktur von Gewinnzahldatei MALOTTO.DAT"));
    EXPECT_EQ(f->Liste2->ListCount(), 41);
    EXPECT_EQ(f->Liste3->ListCount(), 14);
    EXPECT_EQ(f->Liste3->List(0), QStringLiteral("Das Programm prüft alle Datensätze der Gewinnzahldatei MALOTTO.DAT"));
    EXPECT_FALSE(f->Label1->isVisibleTo(f));
    EXPECT_FALSE(f->Rahmen1->isVisibleTo(f));
    Klicken(f, "Befehl6");
    EXPECT_TRUE(f->Rahmen1->isVisibleTo(f));
    Klicken(f, "Befehl7");
    EXPECT_FALSE(f->Rahmen1->isVisibleTo(f));
}

TEST(frmlana, CheckWithFaultsAndExplanation)
{
    Umgebung u;
    std::string datei;
    // 3000 identical lines make the correct draws. The last line differs only in its draw number
    // and in repeating 08 in the second-to-last field.
    for (int i = 0; i < 3000; ++i) datei += "1998,13,02,08,10,12,22,35,46,3\r\n";
    datei += "1998,14,02,08,10,12,22,35,08,3\r\n";
    u.schreiben("SALOTTO.DAT", datei);
    frmlana* f = u.fenster();
    Klicken(f, "Befehl2");
    EXPECT_EQ(f->Bezeichnung4->text(), QStringLiteral("Korrekte Ziehungen: 3000"));
    EXPECT_EQ(f->Bezeichnung5->text(),
              QStringLiteral("Falsche Ziehungen: 1 >> Zur Fehlerbeschreibung -> klicke auf Fehlerlzeile <<"));
    ASSERT_EQ(f->Liste1->ListCount(), 1);
    // A fault line gives the error number and the draw before the faulty one, then quotes the raw
    // record between >> and <<.
    EXPECT_EQ(f->Liste1->List(0), QStringLiteral("Error 40 nach Ziehung: 1998/13 >> 1998,14,02,08,10,12,22,35,08,3 <<"));
    EXPECT_TRUE(f->Bezeichnung3->isVisibleTo(f));
    EXPECT_EQ(f->Bezeichnung6->text(), QStringLiteral("1998/14"));
    EXPECT_TRUE(f->Befehl2->isEnabled());
    // Selecting the fault line and calling the handler opens Liste2 at the entry with the same
    // number as the error, 40 here.
    f->Liste1->SetListIndex(0);
    f->Liste1_Click();
    EXPECT_TRUE(f->Liste2->isVisibleTo(f));
    EXPECT_EQ(f->Liste2->ListIndex(), 40);
}

TEST(frmlana, CleanFileAndMissingFile)
{
    Umgebung u;
    u.schreiben("SALOTTO.DAT", "1998,13,02,08,10,12,22,35,46,3\r\n");
    frmlana* f = u.fenster();
    Klicken(f, "Befehl2");
    EXPECT_EQ(f->Liste1->List(0), QStringLiteral("*** Alle Datensätze haben die richtige Struktur ***"));
    EXPECT_EQ(f->Bezeichnung5->text(), QStringLiteral("Falsche Ziehungen: 0"));
    EXPECT_FALSE(f->Bezeichnung3->isVisibleTo(f));
    f->Liste1->SetListIndex(0);
    f->Liste1_Click();
    EXPECT_EQ(f->Liste2->ListIndex(), 0);

    // With the file gone, the check shows one ERROR 53 message naming xxLOTTO.DAT. It also empties
    // the list and the counts, and Befehl2 stays usable.
    std::remove(u.datei("SALOTTO.DAT").c_str());
    Klicken(f, "Befehl2");
    ASSERT_EQ(u.msgBoxen.size(), 1u);
    EXPECT_TRUE(u.msgBoxen[0].text.startsWith(QStringLiteral("ERROR 53: Die Ziehungsdatei xxLOTTO.DAT wurde")));
    EXPECT_EQ(f->Liste1->ListCount(), 0);
    EXPECT_TRUE(f->Bezeichnung4->text().isEmpty());
    EXPECT_TRUE(f->Befehl2->isEnabled());
}

TEST(frmlana, EditorsStartWithoutShellAndReportMissingOnes)
{
    Umgebung u;
    frmlana* f = u.fenster();
    std::vector<QStringList> gestartet;
    // The recorder replaces each launch and records its arguments. Returning false reports the
    // launch as failed, which makes Befehl5 show the not-found message checked below.
    SetzeProgrammRecorder([&](const QStringList&, const QStringList& argumente) {
        gestartet.push_back(argumente);
        return false;
    });
    Klicken(f, "Befehl5");
    // Removed before the ASSERTs, because they return early on failure and would otherwise leave
    // the recorder set for later cases.
    SetzeProgrammRecorder(nullptr);
    ASSERT_EQ(gestartet.size(), 1u);
    EXPECT_EQ(gestartet[0], QStringList{QString::fromStdString(u.pfad()) + "SALOTTO.DAT"});
    ASSERT_EQ(u.msgBoxen.size(), 1u);
    EXPECT_EQ(u.msgBoxen[0].text,
              QStringLiteral("ERROR 53: WordPad wurde nicht gefunden. Verwenden Sie einen  vorhandenen ASCII-Text-Editor um "
                             "die Datei SALOTTO.DAT zu aktualisieren."));
}

TEST(frmlana, EditorsOpenTheFileTheLoaderReads)
{
    // A draw file spelled otherwise than "SALOTTO.DAT" is opened, not a new empty file of
    // that name that the loader would read from then on.
    Umgebung u;
    // Two spellings that differ from SALOTTO.DAT only in case. All three editor buttons must pass
    // the full path of Salotto.dat as their last argument.
    u.schreiben("salotto.dat", "2024,01,03,11,23,34,40,47,00,5\r\n");
    u.schreiben("Salotto.dat", "2024,01,03,11,23,34,40,47,00,5\r\n");
    frmlana* f = u.fenster();
    std::vector<QStringList> gestartet;
    SetzeProgrammRecorder([&](const QStringList&, const QStringList& argumente) {
        gestartet.push_back(argumente);
        return true;
    });
    for (const char* knopf : {"Befehl3", "Befehl4", "Befehl5"}) Klicken(f, knopf);
    SetzeProgrammRecorder(nullptr);
    ASSERT_EQ(gestartet.size(), 3u);
    for (const QStringList& a : gestartet) EXPECT_EQ(a.back(), QString::fromStdString(u.datei("Salotto.dat")));
    EXPECT_FALSE(std::filesystem::exists(u.datei("SALOTTO.DAT")));
}

TEST(frmlana, ClosingShowsTheMenu)
{
    Umgebung u;
    // Both ways of closing, Befehl1 and Unload, must bring the hidden menu back.
    u.MenueVerstecken();
    Klicken(u.fenster(), "Befehl1");
    EXPECT_TRUE(u.MenueSichtbar());
    u.MenueVerstecken();
    u.fenster()->Unload();
    EXPECT_TRUE(u.MenueSichtbar());
}
