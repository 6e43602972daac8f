// The ticket evaluation window: one file, all files, the count of tipped numbers,
// the tip display and the printed win list.
#include <QFile>
#include <QTimer>
#include <QTest>

#include <fstream>

#include <gtest/gtest.h>

#include "Fenstertest.h"
#include "core/kit/clsTimer.h"
#include "tickets/frmSSA.h"

namespace {
// Fills the program folder with 1889 Saturday draws, two Saturday ticket files whose prefixes
// differ in case, and one Wednesday file. It then loads the draws and opens the window.
struct SSAUmgebung : Fensterumgebung {
    SSAUmgebung()
    {
        // The Saturday history up to draw 1889; 1887 is the first with a Superzahl.
        std::ifstream ein(std::string(TESSARIL_SOURCE_DIR) + "/data/SALOTTO.DAT", std::ios::binary);
        std::string zeile, inhalt;
        for (int i = 0; i < 1889 && std::getline(ein, zeile); ++i) inhalt += zeile + "\n";
        schreiben("SALOTTO.DAT", inhalt);
        // Ticket files use CRLF line ends, and the annual file holds a single line for week
        // 1991/49.
        schreiben("S_199150.dat", "199150. 6.12.16.17.41.42:7\r\n199150. 1. 8.12.30.39.44:4\r\n");
        schreiben("s_1991AL.dat", "199149. 6.16.20.21.22.23:7\r\n");
        // This Wednesday file must not appear in the Saturday window's list.
        schreiben("M_199150.dat", "199150. 1. 2. 3. 4. 5. 6:1\r\n");
        LOTTO1.Spielart = 1;
        ZiehungenLaden(0);
        w = Forms::Get<frmSSA>("frmSSA");
    }
    // Unloading here leaves no window behind for the next test.
    ~SSAUmgebung() { Forms::Unload("frmSSA"); }
    // Collects the items of a list box in display order.
    QStringList zeilen(ListBox* l) const
    {
        QStringList z;
        for (int32_t i = 0; i < l->ListCount(); ++i) z << l->List(i);
        return z;
    }
    frmSSA* w = nullptr;
};
}  // namespace

TEST(frmSSA, LadenUndEineDatei)
{
    SSAUmgebung t;
    ASSERT_NE(t.w, nullptr);
    EXPECT_EQ(t.w->windowTitle(), QStringLiteral("Vergleicht einen gespeicherten Tipschein  mit allen Ziehungen seit 1955."));
    // Only the two S_ files, in either case, are listed; the M_ file is not.
    EXPECT_EQ(t.zeilen(t.w->Datei1), (QStringList{"S_199150.dat", "s_1991AL.dat"}));
    // The labels show the first draw 1955/41, the latest draw 1991/51 and the 1889 draws loaded.
    EXPECT_EQ(t.w->Bezeichnung15->text(), QStringLiteral("1955/41"));
    EXPECT_EQ(t.w->Text9->text(), QStringLiteral("1991/51"));
    EXPECT_EQ(t.w->Bezeichnung11->text(), QStringLiteral("1889"));
    EXPECT_EQ(t.w->Bezeichnung16->text(), QStringLiteral("SAMSTAGSLOTTO"));
    EXPECT_EQ(t.w->Text15->text(), QStringLiteral("JJJJ/SW  Z1 Z2 Z3 Z4 Z5 Z6   SZ Gewinn"));

    // From the latest draws only (the switch on txtEiner goes 1 -> N -> 1).
    t.w->txtEiner_Click();
    EXPECT_EQ(t.w->ErsteAuswertungsziehung, 1889);
    t.w->txtEiner_Click();
    EXPECT_EQ(t.w->ErsteAuswertungsziehung, 1);
    Testuhr uhr;  // stands still: the search time shown is 0
    t.w->Datei1->SetListIndex(0);  // the click evaluates S_199150.dat
    const QStringList l3 = t.zeilen(t.w->Liste3);
    ASSERT_GE(l3.size(), 4);
    EXPECT_EQ(l3[0], QStringLiteral("**Tip    06 12 16 17 41 42   7 **1991/50-0001"));
    EXPECT_TRUE(l3.contains(QStringLiteral("1991/48  06 12 15 16 28 48   - (3er)")));
    EXPECT_TRUE(l3.contains(QStringLiteral("1991/49  06 16 17 41 42 49   7 (5er+SZ)")));
    EXPECT_TRUE(l3.contains(QStringLiteral("1991/50  01 37 39 43 44 47   4 (3er+SZ)")));
    // A Liste3 line is selected exactly when it holds a 5er, 4er or 6er result, which here is only
    // the 5er+SZ line on 1991/49.
    for (int32_t i = 0; i < t.w->Liste3->ListCount(); ++i)
        EXPECT_EQ(t.w->Liste3->Selected(i), t.w->Liste3->List(i).contains(QStringLiteral("(5er")) ||
                                               t.w->Liste3->List(i).contains(QStringLiteral("(4er")) ||
                                               t.w->Liste3->List(i).contains(QStringLiteral("(6er")))
            << t.w->Liste3->ListS(i);
    EXPECT_EQ(t.w->Liste1->List(1), QStringLiteral("*    Tipschein S_1991/50     *"));
    // The counters are shown as text: one in txtFZ, none in txtZweier.
    EXPECT_EQ(t.w->txtFZ->text(), QStringLiteral("1"));
    EXPECT_EQ(t.w->txtZweier->text(), QStringLiteral("0"));
    // The search time has three decimals and a comma as decimal sign.
    EXPECT_EQ(t.w->Bezeichnung8->text(), QStringLiteral("Suchzeit=0,000 s"));
    // After the run, Befehl3 is shown, Befehl5 is enabled and the title is back to its standard
    // text.
    EXPECT_TRUE(t.w->Befehl3->isVisibleTo(t.w));
    EXPECT_TRUE(t.w->Befehl5->isEnabled());
    EXPECT_EQ(t.w->windowTitle(), t.w->Standardtitel());

    // The tip display marks the six numbers of a tip line.
    t.w->Liste1->SetListIndex(3);
    EXPECT_EQ(t.w->Label1->text(), QStringLiteral("Tip0001"));
    std::vector<int> markiert;
    for (int n = 1; n <= 49; ++n)
        if (TippfeldIstMarkiert(t.w->Bezeichnung6[static_cast<size_t>(n)])) markiert.push_back(n);
    EXPECT_EQ(markiert, (std::vector<int>{6, 12, 16, 17, 41, 42}));
}

TEST(frmSSA, AlleDateienUndHaeufigkeit)
{
    SSAUmgebung t;
    // Starting at 1885 takes in 1991/48, the first hit of tip 1.
    t.w->ErsteAuswertungsziehung = 1885;
    // Befehl5 evaluates every listed file in the order of Datei1, so S_199150.dat comes before
    // s_1991AL.dat and the annual line becomes tip 3.
    Klicken(t.w, "Befehl5");
    const QStringList l1 = t.zeilen(t.w->Liste1);
    EXPECT_EQ(l1, (QStringList{QString(28, '*'), "*    Tipschein S_1991/50   *", QString(28, '*'), "Tip0001:   6.12.16.17.41.42",
                               "Tip0002:   1. 8.12.30.39.44", QString(28, '*'), "*    Tipschein S_1991/AL   *", QString(28, '*'),
                               "199149 :   6.16.20.21.22.23"}));
    EXPECT_EQ(t.w->Liste3->List(0), QStringLiteral("**Tip 06 12 16 17 41 42 **1991/50-0001"));
    // The Liste3 header writes AL in the file name's own case, here capitals.
    EXPECT_TRUE(t.zeilen(t.w->Liste3).contains(QStringLiteral("**Tip 06 16 20 21 22 23 **1991/AL-0003")));
    EXPECT_EQ(t.w->txtZZ->text(), QStringLiteral("1"));
    EXPECT_EQ(t.w->txtDZ->text(), QStringLiteral("1"));
    // Dreier 2 counts the (3er) lines of tip 1 on 1991/48 and tip 2 on 1991/51.
    EXPECT_EQ(t.w->txtDreier->text(), QStringLiteral("2"));
    // After the run, the first Liste3 line is selected.
    EXPECT_EQ(t.w->Liste3->ListIndex(), 0);

    // Befehl4 counts the tipped numbers. It shows Rahmen1 and Liste2, empties Liste3 and rebuilds
    // Liste1, where the annual line is now numbered Tip0003.
    Klicken(t.w, "Befehl4");
    EXPECT_TRUE(t.w->Rahmen1->isVisibleTo(t.w));
    EXPECT_TRUE(t.w->Liste2->isVisibleTo(t.w));
    EXPECT_EQ(t.w->Liste3->ListCount(), 0);
    EXPECT_EQ(t.w->Liste1->ListCount(), 9);
    EXPECT_EQ(t.w->Liste1->List(8), QStringLiteral("Tip0003:   6.16.20.21.22.23"));
    // Liste2 sorts by count, then by number. 2 is the first untipped number, and 16 ends the list
    // as the highest of 6, 12 and 16, each tipped twice.
    EXPECT_EQ(t.w->Liste2->List(0), QStringLiteral("   0   mal die   2"));
    EXPECT_EQ(t.w->Liste2->List(48), QStringLiteral("   2   mal die  16"));
    // Liste4 runs by number, so index 5 holds number 6.
    EXPECT_EQ(t.w->Liste4->List(5), QStringLiteral(" Zahl   6 ->    2  mal"));
    EXPECT_EQ(t.w->TippHaeufigkeit[12], 2);
    // Clicking Liste2 switches to Liste4 and its heading.
    t.w->Liste2_Click();
    EXPECT_TRUE(t.w->Liste4->isVisibleTo(t.w));
    EXPECT_EQ(t.w->Bezeichnung12->text(), QStringLiteral("          Tipzahl        Häufigkeit"));
    // A new count shows the list by count again.
    Klicken(t.w, "Befehl4");
    EXPECT_TRUE(t.w->Liste2->isVisibleTo(t.w));
    EXPECT_FALSE(t.w->Liste4->isVisibleTo(t.w));
    EXPECT_EQ(t.w->Bezeichnung12->text(), QStringLiteral("Häufigkeit                Tipzahl"));
    // An evaluation hides the frame again.
    Klicken(t.w, "Befehl5");
    EXPECT_FALSE(t.w->Rahmen1->isVisibleTo(t.w));
}

// Closed during an evaluation, the window stops it and unloads when it has returned;
// opened again from the menu before that, it stays.
TEST(frmSSA, SchliessenWaehrendDerAuswertung)
{
    SSAUmgebung t;
    // A ticket file long enough for the evaluation to let events through: on the test
    // clock it yields at its 30th line, on any machine.
    Testuhr uhr(1);
    // 2000 identical lines keep the evaluation busy long enough for events to reach it while it
    // runs.
    std::string viele;
    for (int i = 0; i < 2000; ++i) viele += "199150. 6.12.16.17.41.42:7\r\n";
    t.schreiben("S_199152.dat", viele);
    // The fixture's window is unloaded and its deletion carried out, so Get builds a new window
    // after the menu is hidden.
    Forms::Unload("frmSSA");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The menu is hidden so the end of the test can see it shown again when the window goes.
    t.MenueVerstecken();
    frmSSA* f = t.w = Forms::Get<frmSSA>("frmSSA");
    ASSERT_NE(f, nullptr);
    f->Show();
    // This is the position of the long file in Datei1; selecting it starts the evaluation.
    const int32_t lang = static_cast<int32_t>(t.zeilen(f->Datei1).indexOf("S_199152.dat"));
    ASSERT_GE(lang, 0);

    // The callback selects the long file and so starts the evaluation around which the window is
    // closed and reopened. Afterwards the same window must be loaded and visible, with Datei1
    // enabled again.
    SchliessenUndWiederOeffnen(f, "Befehl11", false, [f, lang] { f->Datei1->SetListIndex(lang); });
    ASSERT_EQ(Forms::Find("frmSSA"), f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->Datei1->isEnabled());

    // The zero-delay timer fires once the evaluation lets events through, closing the window
    // mid-run.
    QTimer::singleShot(0, f, [f] { f->close(); });
    // Datei1 still stands at lang from the first run, so it goes to -1 and back, which starts a
    // second evaluation.
    f->Datei1->SetListIndex(-1);
    f->Datei1->SetListIndex(lang);
    // Carrying out the deferred deletion lets Loaded reflect the unload.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Forms::Loaded("frmSSA"));
    EXPECT_TRUE(t.MenueSichtbar());
    // The window is gone, and clearing w leaves the fixture no pointer to it.
    t.w = nullptr;
}

TEST(frmSSA, GewinnlisteDrucken)
{
    SSAUmgebung t;
    // 54 lines are one more than the first page holds.
    for (int i = 1; i <= 54; ++i) t.w->Liste3->AddItem(QStringLiteral("Zeile %1").arg(i));
    Klicken(t.w, "Befehl18");
    const QStringList z = t.Druckzeilen();
    const QString kopf = QStringLiteral("  -- GEWINNAUSWERTUNG --   Samstagslotto");
    ASSERT_EQ(z.size(), 2 + 1 + 54 + 3);
    EXPECT_EQ(z[0], QString(26, ' '));
    EXPECT_EQ(z[1], kopf);
    EXPECT_EQ(z[2], QString(26, ' '));
    EXPECT_EQ(z[3], QStringLiteral("Zeile 1"));
    EXPECT_EQ(z[55], QStringLiteral("Zeile 53"));
    EXPECT_EQ(z[56], QString(7, ' '));
    EXPECT_EQ(z[57], kopf);
    EXPECT_EQ(z[59], QStringLiteral("Zeile 54"));
    EXPECT_EQ(t.Druckseiten(), 2);
    // Geometry: every line starts at coordinate 0, 17 units right of the printable
    // edge, a unit being 200/152 mm on the PDF route's A4 page.
    for (const auto& e : t.druck) {
        if (e.art != DruckElement::Art::Text) continue;
        EXPECT_EQ(e.x, 0);
        // 17 units of 200/152 mm each come to about 22.37 mm.
        EXPECT_NEAR(e.xMm, 17.0 * 200.0 / 152.0, 1e-6);
        if (e.text == QStringLiteral("Zeile 54")) {
            EXPECT_EQ(e.seite, 2);
        }
    }

    // Without a recorder the win list becomes a PDF in the program folder.
    SetzeDruckerAufzeichnung(nullptr);
    // With the PDF printer chosen, the same click writes Gewinnliste.pdf into the program folder.
    ASSERT_TRUE(Printer.SetzeAktuellerDrucker(Drucker::PdfDruckerName));
    Klicken(t.w, "Befehl18");
    QFile pdf(QString::fromStdString(t.datei("Gewinnliste.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray inhalt = pdf.readAll();
    EXPECT_TRUE(inhalt.startsWith("%PDF"));
    // Counting /Type /Page followed by LF, CR or a blank finds page objects without matching /Type
    // /Pages; two pages are expected, as with the recorder.
    EXPECT_EQ(inhalt.count("/Type /Page\n") + inhalt.count("/Type /Page\r") + inhalt.count("/Type /Page "), 2);
    EXPECT_EQ(t.geoeffnet.size(), 1);
}

TEST(frmSSA, WithoutTicketFilesTheMessageStandsOnce)
{
    Fensterumgebung u;
    // A series of one draw, with no ticket file in the folder.
    u.Serie({{2024, 1, {3, 11, 23, 34, 40, 47}, 0, 5}});
    ASSERT_NE(Forms::Show("frmSSA"), nullptr);
    // Events are processed before counting, so a message raised after Show is counted too; it must
    // appear exactly once.
    QApplication::processEvents();
    int meldungen = 0;
    for (const auto& m : u.msgBoxen)
        meldungen += m.text == QStringLiteral("Es wurden noch keine wöchentlichen Tipscheine gespeichert !");
    EXPECT_EQ(meldungen, 1);
}
