/*
 * Drives the gap window offscreen over the four Saturday draws of StatistikUi.h. Choosing a number
 * fills a 23-column list with the draws carrying it and the weeks since the previous hit. Its
 * custom-draw hook colours the cells, and the clipboard copy repeats those rows under a heading.
 * The second test runs the longest-gap search, which yields to the event loop. A zero-delay timer
 * acts inside that run to check the locked controls, to click the mode and the button again to no
 * effect, and later to close the window mid-search.
 */
#include <gtest/gtest.h>

#include <QTimer>

#include "StatistikUi.h"
#include "platform/Zwischenablage.h"
#include "core/stats/Ausbleiben.h"
#include "stats/frequency/frmABSTAND.h"
#include "widgets/Tippfeld.h"

TEST(frmABSTAND, TableMarksColoursAndClipboard)
{
    Statistikumgebung u;
    u.Serie(Samstag);
    auto* f = Forms::Get<frmABSTAND>("frmABSTAND");
    EXPECT_EQ(f->Bezeichnung10->text(), "SAMSTAGSLOTTO");
    EXPECT_EQ(f->Bezeichnung4->text(), "1955/41");
    EXPECT_FALSE(f->Bezeichnung2->isHidden());
    // The weeks column comes last, after a separator column at 21.
    EXPECT_EQ(f->ListView1->ColumnCount(), 23);
    EXPECT_EQ(f->ListView1->ColumnKey(22), "Wochen");
    EXPECT_EQ(f->ListView1->ColumnKey(21), "trenner10");
    EXPECT_FALSE(f->cmdClip->isEnabled());

    // Index 1 sets mode 2 even with no number chosen, but only the request appears and the list
    // stays empty.
    Klicken(f, "optZ", 1);
    ASSERT_EQ(u.msgBoxen.size(), 1u);
    EXPECT_EQ(u.msgBoxen[0].text, T("Bitte zunächst eine Gewinnzahl auswählen."));
    EXPECT_EQ(f->modus, 2);
    EXPECT_EQ(f->ListView1->ItemCount(), 0);

    // In mode 2, 7 is the Zusatzzahl of 1955/41 and a main number of 1955/42, so there are two
    // rows. Each hit cell ends in a space. Column 22 counts the weeks since the previous hit (0,
    // then 1), and the last row is selected.
    f->zahl_waehlen(7);
    EXPECT_TRUE(TippfeldIstMarkiert(f->Bezeichnung6[7]));
    ASSERT_EQ(f->ListView1->ItemCount(), 2);
    EXPECT_EQ(f->ListView1->ItemText(0, 0), "1");
    EXPECT_EQ(f->ListView1->ItemText(0, 2), "1955");
    EXPECT_EQ(f->ListView1->ItemText(0, 4), "41");
    EXPECT_EQ(f->ListView1->ItemText(0, 6), "So, 09.10.1955");
    EXPECT_EQ(f->ListView1->ItemText(0, 18), "06");
    EXPECT_EQ(f->ListView1->ItemText(0, 20), "07 ");
    EXPECT_EQ(f->ListView1->ItemText(1, 18), "07 ");
    EXPECT_EQ(f->ListView1->ItemText(1, 20), "-");
    EXPECT_EQ(f->ListView1->ItemText(0, 22), "   0");
    EXPECT_EQ(f->ListView1->ItemText(1, 22), "   1");
    EXPECT_FALSE(f->ListView1->ItemSelected(0));
    EXPECT_TRUE(f->ListView1->ItemSelected(1));
    EXPECT_EQ(f->Bezeichnung8->text(), "2");
    EXPECT_EQ(f->Bezeichnung16->text(), "1956/02");
    EXPECT_EQ(f->Bezeichnung58->text(), "4");
    EXPECT_TRUE(f->cmdClip->isEnabled());

    struct Farbe {
        int row, col;
        int32_t back, fore;
    } faelle[] = {{0, 0, 0x00FDFCD9, -1}, {1, 0, 0x0080C0FF, -1}, {0, 1, 0x00C0C0C0, -1}, {1, 21, 0x00C0C0C0, -1},
                  {0, 20, 0x00FFFF80, 0x000000FF}, {1, 18, 0x00FFFF80, 0x000000FF}, {0, 22, 0x00FDFCD9, 0x000000FF},
                  {0, 8, 0x00FDFCD9, -1}};
    // Both colours start at -1, and one still -1 afterwards was left untouched by the hook; every
    // listed cell must be handled, so the hook returns true.
    for (const auto& c : faelle) {
        int32_t back = -1, fore = -1;
        EXPECT_TRUE(f->ICustomDraw_CustomDraw(c.row, c.col, back, fore));
        EXPECT_EQ(back, c.back) << c.row << "," << c.col;
        EXPECT_EQ(fore, c.fore) << c.row << "," << c.col;
    }

    Klicken(f, "cmdClip");
    const QString t = ZwischenablageText();
    EXPECT_TRUE(t.startsWith("\r\n*** AUSBLEIBESTATISTIK, NACH WIEVIEL WOCHEN WURDE EINE GEWINNZAHL WIEDER GEZOGEN? ***\r\n"));
    EXPECT_TRUE(t.contains(T("Statistik für die Gewinnzahl: 7  SAMSTAGSLOTTO (mit Zusatzzahl)\r\n")));
    EXPECT_TRUE(t.contains("   1  1955  41  So, 09.10.1955  01  02  03  04  05  06  07     0  \r\n"));
    EXPECT_TRUE(t.contains("   2  1955  42  So, 16.10.1955  01  02  03  04  05  07   -     1  \r\n"));
    EXPECT_TRUE(t.contains("Erfassungsstand: 1956/02  So, 30.10.1955\r\n"));

    // Mode 3: only the draw whose Zusatzzahl is the number.
    Klicken(f, "optZ", 2);
    ASSERT_EQ(f->ListView1->ItemCount(), 1);
    EXPECT_EQ(f->ListView1->ItemText(0, 8), "01");
    EXPECT_EQ(f->ListView1->ItemText(0, 20), "07 ");
    // Mode 1 drops the Zusatzzahl, leaving only 1955/42, whose zero Zusatzzahl cell is blank here
    // where mode 2 showed -.
    Klicken(f, "optZ", 0);
    EXPECT_EQ(f->ListView1->ItemText(0, 20), "");

    Klicken(f, "Befehl2");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(u.MenueSichtbar());
}

TEST(frmABSTAND, LongestGapRunsOnceWithItsStartingMode)
{
    Statistikumgebung u;
    u.Serie(Samstag);
    auto* f = Forms::Get<frmABSTAND>("frmABSTAND");
    f->optZ[1]->click();
    EXPECT_EQ(f->modus, 2);
    // While the search yields, the mode options and the button itself take no clicks.
    bool gesperrt = false;
    // The timer fires while the search yields. Its clicks on mode 3 and on cmdMax must change
    // nothing: the mode stays 2 and the search runs once.
    QTimer::singleShot(0, f, [&] {
        gesperrt = !f->cmdMax->isEnabled() && !f->Rahmen1->isEnabled() && f->Laeuft();
        f->optZ[2]->click();
        f->cmdMax->click();
    });
    Klicken(f, "cmdMax");
    EXPECT_TRUE(gesperrt);
    EXPECT_EQ(f->modus, 2);
    EXPECT_TRUE(f->cmdMax->isEnabled());
    const auto r = LaengsterAbstandSuchen(LOTTO1, Spielart::Samstag, MitZZ);
    EXPECT_EQ(f->lblmax->text(), Q(LaengsterAbstandZeile(LOTTO1, r, MitZZ) + LaengsterAbstandSchluss(MitZZ)));
    EXPECT_TRUE(f->lblmax->text().startsWith("Die Gewinnzahl 13 wurde mit Zieh.Nr.    4 1956/02, nach    4 Wochen"));
    EXPECT_EQ(f->windowTitle(), "Bitte warten !");
    EXPECT_EQ(f->Bezeichnung58->text(), "4");

    // Closed and opened again from the menu while the search still ends: the window stays.
    SchliessenUndWiederOeffnen(f, "Befehl8", false, [f] { Klicken(f, "cmdMax"); });
    ASSERT_EQ(Forms::Find("frmABSTAND"), f);
    EXPECT_TRUE(f->isVisible());

    // Closing during the search ends it first and closes the window afterwards.
    QTimer::singleShot(0, f, [&] { f->close(); });
    Klicken(f, "cmdMax");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Forms::Loaded("frmABSTAND"));
    EXPECT_TRUE(u.MenueSichtbar());
}
