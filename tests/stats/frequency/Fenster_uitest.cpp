// The per-week, last-drawn, per-year and run windows driven offscreen.
#include <gtest/gtest.h>

#include "StatistikUi.h"
#include "platform/Zwischenablage.h"
#include "widgets/Tippfeld.h"
#include "stats/frequency/frmInFolge.h"
#include "stats/frequency/frmSJAHR.h"
#include "stats/frequency/frmSWH.h"
#include "stats/frequency/frmZuletzt.h"

namespace {
// Flushes deleteLater requests, so a window closed by a button is really gone before a test asks
// whether the menu shows.
void Aufraeumen() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
}  // namespace

// None of the four Saturday draws falls in the default week 03, so the draw list stays empty while
// the count lists still hold all 49 numbers at zero.
TEST(frmSWH, DefaultWeekListsAndModes)
{
    Statistikumgebung u;
    u.Serie(Samstag);
    auto* f = Forms::Get<frmSWH>("frmSWH");
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Bezeichnung5->text(), "SAMSTAGSLOTTO");
    EXPECT_EQ(f->Kombi1->count(), 53);
    EXPECT_EQ(f->Kombi1->currentText(), "03");
    EXPECT_TRUE(f->option1->isChecked());
    EXPECT_EQ(f->Liste1->ListCount(), 0);  // a week no draw carries
    ASSERT_EQ(f->Liste2->ListCount(), 49);
    EXPECT_EQ(f->Liste3->List(48), " Zahl 49 ->   0 mal");

    // Index 0 is week 01, carried only by 1956/01 (1 8 9 10 11 12). Liste2 is ordered by count,
    // then by number, so those six numbers fill rows 43 to 48, and row 0 is 2, the smallest number
    // not drawn that week.
    f->Kombi1->setCurrentIndex(0);
    f->Kombi1_Click();
    ASSERT_EQ(f->Liste1->ListCount(), 1);
    EXPECT_EQ(f->Liste1->List(0), "1956/01  01 08 09 10 11 12");
    EXPECT_EQ(f->Liste2->List(48), "  1 mal die 12");
    EXPECT_EQ(f->Liste2->List(43), "  1 mal die  1");
    EXPECT_EQ(f->Liste2->List(0), "  0 mal die  2");
    EXPECT_EQ(f->Liste3->List(0), " Zahl  1 ->   1 mal");
    // Option2 adds the Zusatzzahl 49 to the draw line and to the counts, so 49 now ends Liste2.
    // Index 40 is week 41, whose draw shows its Zusatzzahl 07, and no row is left selected.
    Klicken(f, "Option2");
    EXPECT_EQ(f->Liste1->List(0), "1956/01  01 08 09 10 11 12  49");
    EXPECT_EQ(f->Liste2->List(48), "  1 mal die 49");
    f->Kombi1->setCurrentIndex(40);
    f->Kombi1_Click();
    EXPECT_EQ(f->Liste1->List(0), "1955/41  01 02 03 04 05 06  07");
    EXPECT_EQ(f->Liste1->ListIndex(), -1);

    Klicken(f, "Befehl1");
    ASSERT_EQ(u.msgBoxen.size(), 1u);
    EXPECT_EQ(u.msgBoxen[0].titel, "Dezaz-Izer");
    EXPECT_TRUE(u.msgBoxen[0].text.startsWith(T("1. Es werden alle Ziehungen der ausgewählten Spielwoche angezeigt. (von 1955-1956)\n\r")));

    Klicken(f, "Befehl2");
    Aufraeumen();
    EXPECT_TRUE(u.MenueSichtbar());
}

// With the tip generator active the window loads unseen but still fills its lists, and unloading
// it leaves the menu hidden.
TEST(frmSWH, DrivenUnseenByTheTipGenerator)
{
    Statistikumgebung u;
    u.Serie(Samstag);
    LOTTO1.VorschlagAktiv = 1;
    auto* f = Forms::Get<frmSWH>("frmSWH");
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->Liste2->ListCount(), 49);
    f->Unload();
    Aufraeumen();
    EXPECT_FALSE(u.MenueSichtbar());
}

// Before any computation, Text1 holds the last draw's number in four digits, the weeks and print
// buttons are disabled, and every label reads 0 on white.
TEST(frmZuletzt, ComputationWeeksAndReferenceDraw)
{
    Statistikumgebung u;
    u.Serie(Samstag);
    auto* f = Forms::Get<frmZuletzt>("frmZuletzt");
    EXPECT_EQ(f->Bezeichnung2->text(), "Gespeicherte Ziehungen von: 1955/41 bis: 1956/02, 4 Ziehungen");
    EXPECT_EQ(f->Bezeichnung5->text(), "SAMSTAGSLOTTO");
    EXPECT_EQ(f->Text1->text(), "0004");
    EXPECT_EQ(f->cmbZ->count(), 4);
    EXPECT_EQ(f->cmbZ->itemText(0), "1955/41 ZNr: 0001");
    EXPECT_FALSE(f->Befehl4->isEnabled());
    EXPECT_FALSE(f->Befehl3->isEnabled());
    EXPECT_EQ(f->Bezeichnung1[0]->text(), "0");
    EXPECT_EQ(Hintergrund(f->Bezeichnung1[0]), 0x00FFFFFFu);

    // The latest draw as reference: every draw from the first on is scanned.
    Klicken(f, "Befehl5");
    // Befehl5 takes main numbers only. 7 was last drawn in 1955/42, though it is also the
    // Zusatzzahl of 1955/41, and 49, only ever a Zusatzzahl, reads 0000/00. The latest label gets
    // 65535 and never-drawn ones get 255. lstB114[1] runs from 17, the first never-drawn number,
    // up to 16, last drawn in 1956/02.
    EXPECT_EQ(f->Bezeichnung1[0]->text(), "1956/02");
    EXPECT_EQ(f->Bezeichnung1[6]->text(), "1955/42");
    EXPECT_EQ(f->Bezeichnung1[48]->text(), "0000/00");
    EXPECT_EQ(Hintergrund(f->Bezeichnung1[0]), 65535u);
    EXPECT_EQ(Hintergrund(f->Bezeichnung1[48]), 255u);
    EXPECT_EQ(Hintergrund(f->Bezeichnung1[6]), 0x80000005u);
    EXPECT_EQ(f->lstB114[0]->List(0), " 1   1956/02  So, 30.10.1955");
    EXPECT_EQ(f->lstB114[1]->List(48), "1956/02  So, 30.10.1955   16");
    EXPECT_EQ(f->lstB114[1]->List(0), "0000/00     17");
    EXPECT_TRUE(f->Befehl4->isEnabled());
    EXPECT_TRUE(f->Befehl3->isEnabled());

    // Befehl4 turns dates into weeks before the reference: 4 draws minus draw 2 gives 2 for number
    // 7, a never-drawn number gets the full 4, and the button disables itself.
    Klicken(f, "Befehl4");
    EXPECT_EQ(f->Bezeichnung1[0]->text(), "0");
    EXPECT_EQ(f->Bezeichnung1[6]->text(), "2");
    EXPECT_EQ(f->Bezeichnung1[48]->text(), "4");
    EXPECT_EQ(f->Label2[3]->text(), " Z      Wo     Datum");
    EXPECT_EQ(f->lstB114[0]->List(6), " 7      2  So, 16.10.1955");
    EXPECT_EQ(f->lstB114[1]->List(48), "   4     49");
    EXPECT_FALSE(f->Befehl4->isEnabled());

    // An earlier reference: later draws are ignored.
    f->cmbZ->setCurrentIndex(1);
    EXPECT_EQ(f->Text1->text(), "0002");
    // Befehl6 counts with the Zusatzzahl up to draw 2 only. 7 is the Zusatzzahl of draw 1 and a
    // main number of draw 2, and the later draw wins. 49, the Zusatzzahl of the later draw 3,
    // stays undrawn.
    Klicken(f, "Befehl6");
    EXPECT_EQ(f->Bezeichnung1[0]->text(), "1955/42");
    EXPECT_EQ(f->Bezeichnung1[6]->text(), "1955/42");  // with the Zusatzzahl of draw 1 and the 7 of draw 2
    EXPECT_EQ(f->Bezeichnung1[48]->text(), "0000/00");

    // A text typed after the computation changes neither the weeks nor the printout's heading.
    f->Text1->setText("4");
    // The weeks run against reference draw 2, not the typed 4, so 49 gets 2.
    Klicken(f, "Befehl4");
    EXPECT_EQ(f->Bezeichnung1[0]->text(), "0");
    EXPECT_EQ(f->Bezeichnung1[48]->text(), "2");
    Klicken(f, "Befehl3");
    auto z = u.Druckzeilen();
    ASSERT_EQ(z.size(), 53);
    EXPECT_EQ(z[1], "*** Samstagslotto ***");
    EXPECT_EQ(z[2], "-Wann zuletzt gezogen ?, (mit ZZ) Stand: 1955/42, 2 Ziehungen -");
    EXPECT_EQ(z[4], "   Zahl 01 zuletzt gezogen vor (Wochen): 0");

    // A letter text is replaced by N.
    f->Text1->setText("abc");
    // Befehl7 counts the Zusatzzahl alone with the last draw as reference. 49 was the Zusatzzahl
    // of 1956/01 and 7 that of 1955/41, while 1 never was one, so the fresh printout shows 0000/00
    // rather than weeks.
    Klicken(f, "Befehl7");
    EXPECT_EQ(f->Text1->text(), "4");
    EXPECT_EQ(f->Bezeichnung1[48]->text(), "1956/01");
    EXPECT_EQ(f->Bezeichnung1[6]->text(), "1955/41");
    u.druck.clear();
    Klicken(f, "Befehl3");
    z = u.Druckzeilen();
    EXPECT_EQ(z[2], "-Wann zuletzt gezogen ?, (nur ZZ) Stand: 1956/02, 4 Ziehungen -");
    EXPECT_EQ(z[4], "   Zahl 01 zuletzt gezogen in Spielwoche: 0000/00");

    Klicken(f, "Befehl8");
    ASSERT_EQ(u.msgBoxen.size(), 1u);
    EXPECT_EQ(u.msgBoxen[0].flags, vbInformation);
    EXPECT_TRUE(u.msgBoxen[0].text.startsWith(T("\n\rMit dem Auswahlfeld \"Letzte Ziehung\" kann")));

    LOTTO1.VorschlagAktiv = 1;
    Klicken(f, "Befehl2");
    Aufraeumen();
    EXPECT_FALSE(u.MenueSichtbar());
}

TEST(frmSJAHR, CountsDetailMarksAndClipboard)
{
    Statistikumgebung u;
    u.Serie(Samstag);
    auto* f = Forms::Get<frmSJAHR>("frmSJAHR");
    EXPECT_EQ(f->Bezeichnung11->text(), "SAMSTAGSLOTTO");
    EXPECT_EQ(f->Bezeichnung4->text(), "1955/41");
    EXPECT_EQ(f->Bezeichnung16->text(), "1956/02");
    EXPECT_EQ(f->Bezeichnung58->text(), "4");
    EXPECT_FALSE(f->Bezeichnung2->isHidden());
    EXPECT_FALSE(f->Befehl4->isEnabled());

    // A mode click before any number is chosen only shows the request and counts nothing.
    Klicken(f, "optZ", 1);
    ASSERT_EQ(u.msgBoxen.size(), 1u);
    EXPECT_EQ(u.msgBoxen[0].text, T("Bitte zunächst eine Gewinnzahl auswählen."));
    EXPECT_EQ(f->Liste1->ListCount(), 0);
    Klicken(f, "optZ", 0);
    EXPECT_EQ(u.msgBoxen.size(), 2u);

    // Without the Zusatzzahl, 7 is drawn once, in 1955/42, so 1955 and week 42 carry the maximum 1
    // and are the selected rows.
    f->zahl_waehlen(7);
    EXPECT_TRUE(TippfeldIstMarkiert(f->Bezeichnung6[7]));
    EXPECT_FALSE(TippfeldIstMarkiert(f->Bezeichnung6[8]));
    ASSERT_EQ(f->Liste1->ListCount(), 2);
    EXPECT_EQ(f->Liste1->List(0), "  1955        1");
    EXPECT_EQ(f->Liste1->List(1), "  1956        0");
    EXPECT_TRUE(f->Liste1->Selected(0));
    EXPECT_FALSE(f->Liste1->Selected(1));
    ASSERT_EQ(f->Liste2->ListCount(), 53);
    EXPECT_EQ(f->Liste2->List(41), "   42         1");
    EXPECT_TRUE(f->Liste2->Selected(41));
    EXPECT_EQ(f->lblMaximum->text(), "Maximum: 1");
    EXPECT_EQ(f->lblMax2->text(), "Maximum: 1");
    EXPECT_EQ(f->Bezeichnung8->text(), "1");
    EXPECT_TRUE(f->Befehl4->isEnabled());

    Klicken(f, "optZ", 1);
    EXPECT_EQ(f->Liste1->List(0), "  1955        2");
    EXPECT_EQ(f->Bezeichnung8->text(), "2");

    // The detail view puts under each year the weeks that carry the number, closed by a sum line
    // per year: 1955 sums to 2, 1956 to 0.
    Klicken(f, "Befehl4");
    EXPECT_FALSE(f->Befehl4->isEnabled());
    ASSERT_EQ(f->Liste1->ListCount(), 8);
    EXPECT_EQ(f->Liste1->List(0), "  1955   SW 41");
    EXPECT_EQ(f->Liste1->List(3), "**1955 Summe=   2");
    EXPECT_EQ(f->Liste1->List(6), "**1956 Summe=   0");

    // Befehl5 copies the year list as it stands, here the detail lines, under a heading naming
    // number, mode and last draw; Befehl6 copies the week list.
    Klicken(f, "Befehl5");
    const QString t = ZwischenablageText();
    EXPECT_TRUE(t.startsWith(T("*** WIE OFT WURDE DIE ZAHL 7 IM SAMSTAGSLOTTO PRO JAHR GEZOGEN ? ***\r\n"
                               "   (mit Zusatzzahl,  Stand: 1956/02)\r\n\r\n  Jahr   Häufigkeit\r\n"
                               "  1955   SW 41\r\n")))
        << t.toStdString();
    Klicken(f, "Befehl6");
    EXPECT_TRUE(ZwischenablageText().contains(T("PRO SPIELWOCHE GEZOGEN ? ***\r\n")));
    EXPECT_TRUE(ZwischenablageText().contains(T("   42         1\r\n")));
    EXPECT_TRUE(ZwischenablageText().endsWith(T("(z.B. Courier).")));

    f->zahl_waehlen(7);  // a number click brings back the per-year lines
    EXPECT_EQ(f->Liste1->ListCount(), 2);
    Klicken(f, "Befehl3");
    EXPECT_EQ(u.msgBoxen.back().titel, "DEZAZ-IZER");
    Klicken(f, "Befehl2");
    Aufraeumen();
    EXPECT_TRUE(u.MenueSichtbar());
}

// Without the Zusatzzahl no number was drawn five draws running, so only the not-yet-occurred line
// appears. Each text below, including 1, 0, empty and non-numeric, resets the minimum to 2.
TEST(frmInFolge, RunsMinimumAndModes)
{
    Statistikumgebung u;
    u.Serie(Samstag);
    auto* f = Forms::Get<frmInFolge>("frmInFolge");
    EXPECT_EQ(f->lblSart->text(), "SAMSTAGSLOTTO");
    EXPECT_EQ(f->txtWieviel->text(), "5");
    EXPECT_TRUE(f->cmdDreiZahlen->isHidden());
    Klicken(f, "C2");
    EXPECT_EQ(f->lblZZ->text(), " - ohne  Zusatzzahl -");
    ASSERT_EQ(f->List1->ListCount(), 1);
    EXPECT_EQ(f->List1->List(0), "---------------------- noch nicht aufgetreten -------------------------------------  ");

    for (const char* t : {"1", "0", "-3", "", "x"}) {
        f->txtWieviel->setText(QString::fromLatin1(t));
        EXPECT_EQ(f->txtWieviel->text(), "2") << t;
    }
    // Number 1 is in all four draws, so a minimum of 4 gives its heading, the run line, the four
    // draws and a closing rule of 83 dashes.
    f->txtWieviel->setText("4");
    Klicken(f, "C2");
    ASSERT_EQ(f->List1->ListCount(), 7);
    EXPECT_EQ(f->List1->List(0), "---------------------------- Gewinnzahlzahl 1 --------------------------------  ");
    EXPECT_EQ(f->List1->List(1), "                  4 mal in Folge gezogen (ohne die ZZ) ");
    EXPECT_EQ(f->List1->List(2), " 1955/41  01 02 03 04 05 06   07   -      So, 09.10.1955   Nr.     1");
    EXPECT_EQ(f->List1->List(6), QString(83, '-') + "  ");

    // With the Zusatzzahl, a minimum of 2 also finds 7, the Zusatzzahl of 1955/41 and a main
    // number of 1955/42.
    f->txtWieviel->setText("2");
    Klicken(f, "C3");
    EXPECT_EQ(f->lblZZ->text(), " - mit  Zusatzzahl -");
    bool sieben = false;
    for (int32_t i = 0; i < f->List1->ListCount(); ++i)
        if (f->List1->List(i).contains("Gewinnzahlzahl 7 ")) {
            sieben = true;
            EXPECT_EQ(f->List1->List(i + 1), "                  2 mal in Folge gezogen (mit ZZ) ");
        }
    EXPECT_TRUE(sieben);
    Klicken(f, "cmdReturn");
    Aufraeumen();
    EXPECT_TRUE(u.MenueSichtbar());
}
