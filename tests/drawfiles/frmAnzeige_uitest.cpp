/*
 * Drives the draw window frmAnzeige through Fensterumgebung. Each test writes a two-draw Saturday
 * file, loads it into LOTTO1, opens the window, clicks number labels, picks a Superzahl with cmbSZ
 * and presses Befehl8 to store. Message boxes are recorded in msgBoxen and answered from
 * msgAntworten. The files are then read back to see what a save appended to SALOTTO.DAT and to the
 * protocol sa-mi-mib.dat, and whether the window cleared its entry or kept it for a retry.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Fenstertest.h"
#include "core/kit/Dateien.h"
#include "drawfiles/frmAnzeige.h"
#include "widgets/ListBox.h"

namespace {
// Assigned to frmAnzeige::Heute so the window gets the same fixed value on every run.
int dienstag() { return 1; }

struct Umgebung : Fensterumgebung {
    Umgebung()
    {
        frmAnzeige::Heute = dienstag;
        // Two draws, 2024/51 and 2024/52; the second has Zusatzzahl 13 and Superzahl 2.
        schreiben("SALOTTO.DAT", "2024,51,01,02,03,04,05,06,00,1\r\n2024,52,07,08,09,10,11,12,13,2\r\n");
        ZiehungenLaden();
        LOTTO1.Spielart = Spielart::Samstag;
    }
    frmAnzeige* fenster() { return Fenster<frmAnzeige>("frmAnzeige"); }
};
}  // namespace

TEST(frmAnzeige, OpensOnTheLastDraw)
{
    Umgebung u;
    frmAnzeige* f = u.fenster();
    ASSERT_TRUE(f);
    // Year and week start on the proposal after the last draw, 2024/53, and the list selects the
    // last draw. Text[k] shows display field k-1, so Text[10] shows "-" even though the record
    // holds Superzahl 2.
    EXPECT_EQ(f->Bezeichnung13->text(), QStringLiteral("SAMSTAGSLOTTO 6 aus 49"));
    EXPECT_EQ(f->Bezeichnung2->text(), QStringLiteral("- 2 Gespeicherte Ziehungen von 1955/41 bis 2024/52 -"));
    EXPECT_EQ(f->Kombi1->currentText(), QStringLiteral("2024"));
    EXPECT_EQ(f->Kombi2->currentText(), QStringLiteral("53"));
    EXPECT_EQ(f->Liste1->ListCount(), 2);
    EXPECT_EQ(f->Liste1->ListIndex(), 1);
    EXPECT_EQ(f->bezeichnung23->text(), QStringLiteral("Ziehung 2  (von 2 gespeicherten)"));
    EXPECT_EQ(f->Text[3]->text(), QStringLiteral(" 7"));
    EXPECT_EQ(f->Text[9]->text(), QStringLiteral("13"));
    EXPECT_EQ(f->Text[10]->text(), QStringLiteral("-"));
    EXPECT_EQ(f->lblDate->text(), QStringLiteral("So, 16.10.1955"));
    // Storing stays disabled until six numbers and a Superzahl are chosen.
    EXPECT_FALSE(f->Befehl8->isEnabled());
}

// Kombi1 lists 101 years, starting one after the last draw's year, and Kombi2 lists weeks 01 to
// 53.
TEST(frmAnzeige, TheYearListCountsOnFromTheLastYear)
{
    // The hundred and one years after the last draw's year, zero-padded with the sign
    // inside the width; a damaged record's largest year is counted on, not overflowed.
    const struct {
        int letztesJahr;
        const char* erste[3];
        const char* letzter;
    } faelle[] = {
        {2024, {"2025", "2026", "2027"}, "2125"},
        {-3, {"-002", "-001", "0000"}, "0098"},
        {INT32_MAX, {"2147483648", "2147483649", "2147483650"}, "2147483748"},
    };
    for (const auto& f : faelle) {
        Umgebung u;
        // Replaces the loaded draws with two draws, the second in the year under test.
        u.Serie({{2020, 1, {1, 2, 3, 4, 5, 6}}, {f.letztesJahr, 52, {7, 8, 9, 10, 11, 12}}});
        ASSERT_EQ(LOTTO1.Spieljahr[2], f.letztesJahr);
        frmAnzeige* fenster = u.fenster();
        ASSERT_EQ(fenster->Kombi1->count(), 101) << f.letztesJahr;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(fenster->Kombi1->itemText(i), QString::fromUtf8(f.erste[i])) << f.letztesJahr;
        EXPECT_EQ(fenster->Kombi1->itemText(100), QString::fromUtf8(f.letzter)) << f.letztesJahr;
        ASSERT_EQ(fenster->Kombi2->count(), 53);
        EXPECT_EQ(fenster->Kombi2->itemText(0), QStringLiteral("01"));
        EXPECT_EQ(fenster->Kombi2->itemText(52), QStringLiteral("53"));
    }
}

TEST(frmAnzeige, MarkingNumbersAndSuperzahl)
{
    Umgebung u;
    frmAnzeige* f = u.fenster();
    // Seven clicks, but only six numbers are held: the seventh, 40, is ignored, and the labels
    // show the numbers in ascending order.
    for (int n : {17, 3, 45, 8, 22, 30, 40}) Anklicken(f, "Label6", n);
    QStringList z;
    for (int i = 1; i <= 6; ++i) z << f->lblZ[i]->text();
    EXPECT_EQ(z.join(' '), QStringLiteral("3 8 17 22 30 45"));
    EXPECT_FALSE(f->Befehl8->isEnabled());
    // Only with six numbers and a Superzahl does storing become possible.
    f->cmbSZ->setCurrentIndex(5);
    f->cmbSZ_Click();
    EXPECT_TRUE(f->Befehl8->isEnabled());
    // Clicking a marked number unmarks it. The numbers after it move left, the sixth label is left
    // empty, and storing is disabled again.
    Anklicken(f, "Label6", 17);
    EXPECT_EQ(f->lblZ[3]->text(), QStringLiteral("22"));
    EXPECT_TRUE(f->lblZ[6]->text().isEmpty());
    EXPECT_FALSE(f->Befehl8->isEnabled());
    Klicken(f, "cmdClear");
    EXPECT_TRUE(f->lblZ[1]->text().isEmpty());
}

TEST(frmAnzeige, SavingAppendsTheRecordAndReloads)
{
    Umgebung u;
    // An empty protocol file is present, so the protocol line is appended to it.
    u.schreiben("sa-mi-mib.dat", "");
    frmAnzeige* f = u.fenster();
    for (int n : {3, 11, 23, 34, 40, 47}) Anklicken(f, "Label6", n);
    f->cmbSZ->setCurrentIndex(5);
    f->cmbSZ_Click();
    f->Kombi1->setCurrentText(QStringLiteral("2024"));
    f->Kombi2->setCurrentText(QStringLiteral("53"));
    Klicken(f, "Befehl8");
    // First the confirmation question, then the success message.
    ASSERT_EQ(u.msgBoxen.size(), 2u);
    EXPECT_EQ(u.msgBoxen[0].titel, QStringLiteral("Lottoprogramm Kontroll-Abfrage"));
    EXPECT_EQ(u.msgBoxen[1].text,
              QStringLiteral("Die Gewinnzahlen der letzten Spielwoche wurden in Datei SALOTTO.DAT gespeichert !"));
    EXPECT_TRUE(u.lesen("SALOTTO.DAT").ends_with("2024,52,07,08,09,10,11,12,13,2\r\n2024,53,03,11,23,34,40,47,00,5\r\n"));
    // The protocol line is the record, "Sa", and the date text for the stored draw.
    EXPECT_EQ(u.lesen("sa-mi-mib.dat"), "2024,53,03,11,23,34,40,47,00,5,Sa,So, 23.10.1955\r\n");
    // After the reload, the list has three draws, the entry is cleared, and the proposal moves
    // past week 53 to 2025/01.
    EXPECT_EQ(LOTTO1.AnzahlZiehungen, 3);
    EXPECT_EQ(f->Liste1->ListCount(), 3);
    EXPECT_FALSE(f->Befehl8->isEnabled());
    EXPECT_EQ(f->Kombi1->currentText(), QStringLiteral("2025"));
    EXPECT_EQ(f->Kombi2->currentText(), QStringLiteral("01"));
}

TEST(frmAnzeige, NoAnswerWritesNothingAndBadWeekIsRefused)
{
    Umgebung u;
    frmAnzeige* f = u.fenster();
    for (int n : {3, 11, 23, 34, 40, 47}) Anklicken(f, "Label6", n);
    f->cmbSZ->setCurrentIndex(5);
    f->cmbSZ_Click();
    const std::string vorher = u.lesen("SALOTTO.DAT");
    // Answering No writes nothing and leaves the entry ready to store.
    u.msgAntworten.push_back(vbNo);
    Klicken(f, "Befehl8");
    EXPECT_EQ(u.lesen("SALOTTO.DAT"), vorher);
    EXPECT_TRUE(f->Befehl8->isEnabled());
    // Week 54 is refused with an error box before anything is written.
    f->Kombi2->setCurrentText(QStringLiteral("54"));
    Klicken(f, "Befehl8");
    EXPECT_EQ(u.lesen("SALOTTO.DAT"), vorher);
    EXPECT_EQ(u.msgBoxen.back().titel, QStringLiteral("Lotto-Fehler"));
}

TEST(frmAnzeige, AFailedAppendIsReported)
{
    Umgebung u;
    frmAnzeige* f = u.fenster();
    for (int n : {3, 11, 23, 34, 40, 47}) Anklicken(f, "Label6", n);
    f->cmbSZ->setCurrentIndex(5);
    f->cmbSZ_Click();
    // The draw file was replaced by a folder of its name after loading: nothing can be appended.
    std::filesystem::remove(u.datei("SALOTTO.DAT"));
    std::filesystem::create_directory(u.datei("SALOTTO.DAT"));
    Klicken(f, "Befehl8");
    ASSERT_EQ(u.msgBoxen.size(), 2u);
    EXPECT_EQ(u.msgBoxen[1].text, QString::fromUtf8(SchreibfehlerText));
    // The failed append leaves the loaded draws at two and keeps the entry for another try.
    EXPECT_EQ(LOTTO1.AnzahlZiehungen, 2);
    EXPECT_TRUE(f->Befehl8->isEnabled());
}

TEST(frmAnzeige, AProtocolThatCannotBeWrittenIsReportedAndRetriedWithoutTheDrawTwice)
{
    Umgebung u;
    // Earlier protocol lines make the protocol larger than the files may grow.
    std::string protokoll;
    // Each line has 50 bytes, so the protocol holds 300. A limit of 299 still lets SALOTTO.DAT
    // take its 32-byte record but leaves no room in the protocol.
    for (int i = 0; i < 6; ++i) protokoll += "2024,51,01,02,03,04,05,06,00,1,Sa,So, 16.10.1955\r\n";
    u.schreiben("sa-mi-mib.dat", protokoll);
    const std::string salotto = u.lesen("SALOTTO.DAT");
    const std::string satz = "2024,53,03,11,23,34,40,47,00,5\r\n";
    frmAnzeige* f = u.fenster();
    for (int n : {3, 11, 23, 34, 40, 47}) Anklicken(f, "Label6", n);
    f->cmbSZ->setCurrentIndex(5);
    f->cmbSZ_Click();
    f->Kombi1->setCurrentText(QStringLiteral("2024"));
    f->Kombi2->setCurrentText(QStringLiteral("53"));
    {
        // The draw file still takes its record; the protocol takes nothing (a full disk).
        Dateigrenze grenze(protokoll.size() - 1);
        ASSERT_TRUE(grenze.gesetzt());
        Klicken(f, "Befehl8");
        ASSERT_EQ(u.msgBoxen.size(), 2u);
        EXPECT_EQ(u.msgBoxen[1].text, QString::fromUtf8(SchreibfehlerText));
        // The entry stays, with the week it was stored under; no success was reported.
        EXPECT_EQ(f->lblZ[1]->text(), QStringLiteral("3"));
        EXPECT_EQ(f->Kombi1->currentText(), QStringLiteral("2024"));
        EXPECT_EQ(f->Kombi2->currentText(), QStringLiteral("53"));
        EXPECT_TRUE(f->Befehl8->isEnabled());
        // Pressing again while the protocol still refuses stores nothing twice.
        Klicken(f, "Befehl8");
        ASSERT_EQ(u.msgBoxen.size(), 4u);
        EXPECT_EQ(u.msgBoxen[3].text, QString::fromUtf8(SchreibfehlerText));
    }
    EXPECT_EQ(u.lesen("SALOTTO.DAT"), salotto + satz);
    EXPECT_EQ(u.lesen("sa-mi-mib.dat"), protokoll);
    // Once the protocol can be written, the retry adds its line and only that.
    Klicken(f, "Befehl8");
    ASSERT_EQ(u.msgBoxen.size(), 6u);
    EXPECT_EQ(u.msgBoxen[5].text,
              QStringLiteral("Die Gewinnzahlen der letzten Spielwoche wurden in Datei SALOTTO.DAT gespeichert !"));
    EXPECT_EQ(u.lesen("SALOTTO.DAT"), salotto + satz);
    EXPECT_EQ(u.lesen("sa-mi-mib.dat"), protokoll + "2024,53,03,11,23,34,40,47,00,5,Sa,So, 23.10.1955\r\n");
    EXPECT_EQ(LOTTO1.AnzahlZiehungen, 3);
    EXPECT_EQ(f->Liste1->ListCount(), 3);
    // Success clears the entry, disables storing and moves the proposal to 2025/01.
    EXPECT_TRUE(f->lblZ[1]->text().isEmpty());
    EXPECT_FALSE(f->Befehl8->isEnabled());
    EXPECT_EQ(f->Kombi1->currentText(), QStringLiteral("2025"));
    EXPECT_EQ(f->Kombi2->currentText(), QStringLiteral("01"));
}
