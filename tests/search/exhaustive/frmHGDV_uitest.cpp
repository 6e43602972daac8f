#include <QApplication>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "search/exhaustive/Fensterhilfen.h"
#include "TestHelfer.h"
#include "core/kit/clsTimer.h"
#include "platform/Form.h"
#include "platform/TestHooks.h"
#include "platform/Zwischenablage.h"
#include "search/exhaustive/frmHGDV.h"
#include "search/exhaustive/frmInfoHGDV.h"

namespace {
// Four Saturday draws: 1 2 3 in three of them, 1 2 3 4 5 in two.
const char* const Vier =
    "1955,41,01,02,03,04,05,06,00,0\r\n"
    "1955,42,01,02,03,04,05,07,00,0\r\n"
    "1956,01,01,02,03,10,11,12,00,0\r\n"
    "1956,02,20,21,22,23,24,25,00,0\r\n";

struct Umgebung : FensterUmgebung {
    Umgebung()
    {
        schreiben("SALOTTO.DAT", Vier);
        LOTTO1.Spielart = 1;
        ZiehungenLaden(0);
    }
};
}  // namespace

TEST(frmHGDV, PairAndTripleSearchesAndClipboard)
{
    Umgebung u;
    Form* f = Forms::Show("frmHGDV");
    ASSERT_NE(f, nullptr);
    auto* h = dynamic_cast<frmHGDV*>(f);
    ASSERT_NE(h, nullptr);
    // The elapsed time shows at the ticks of Timer2 (every 950 ms); without them the
    // searches show 0 however long they take.
    TimerVonHand ohneTicks{h->Timer2};
    EXPECT_EQ(Kind<QLabel>(f, "Bezeichnung7")->text(), "SAMSTAGSLOTTO");
    EXPECT_EQ(Kind<QLabel>(f, "Bezeichnung3")->text(), "1956/02");
    EXPECT_EQ(Kind<QLabel>(f, "lblAnz")->text(),
              "Anzahl der auszuwertenden Ziehungen: 4,  von  1955/41 (So, 09.10.1955)  bis  1956/02 (So, 30.10.1955)");
    EXPECT_TRUE(Kind<QRadioButton>(f, "option1")->isChecked());

    // The clipboard stays untouched before any search.
    ZwischenablageSetzen("vorher");
    klick(f, "Befehl6");
    EXPECT_EQ(ZwischenablageText(), "vorher");

    klick(f, "Option2");
    klick(f, "cmdKombiSuche(2)");
    ListBox* liste3 = Kind<ListBox>(f, "Liste3");
    // Ascending text order: the count first, equal counts by combination.
    const QStringList paare = {"   2 mal -> 01 04", "   2 mal -> 01 05", "   2 mal -> 02 04", "   2 mal -> 02 05",
                               "   2 mal -> 03 04", "   2 mal -> 03 05", "   2 mal -> 04 05", "   3 mal -> 01 02",
                               "   3 mal -> 01 03", "   3 mal -> 02 03"};
    EXPECT_EQ(zeilen(liste3), paare);
    const QString summe = QString::fromUtf8("      Zweierkombinationen\n--------------------------------\n"
                                            "überhaupt mögliche: 1.176\n noch nie gezogene: 1.129\n"
                                            "   einmal gezogene: 37\n mehrfach gezogene: 10\n");
    EXPECT_EQ(Kind<QPlainTextEdit>(f, "txtH")->toPlainText(), summe);
    EXPECT_EQ(Kind<QLabel>(f, "lblSL")->text(), QString::fromUtf8("Suchläufe: 1.176 von 1.176  100%"));
    EXPECT_EQ(Kind<QLabel>(f, "Label4")->text(), "00:00:00");
    EXPECT_EQ(Kind<QLabel>(f, "Label5")->text(), "00:00:00");
    EXPECT_EQ(Kind<QLineEdit>(f, "Text15")->text(), "Zweierwiederholungen");
    EXPECT_TRUE(Kind<QWidget>(f, "Liste1")->isHidden());
    EXPECT_TRUE(Kind<QPushButton>(f, "cmdKombiSuche(3)")->isEnabled());
    EXPECT_TRUE(Kind<QPushButton>(f, "Befehl2")->isEnabled());

    klick(f, "Befehl6");
    EXPECT_EQ(ZwischenablageText(), "Zweierwiederholungen im Samstagslotto\r\n\r\n" + paare.join("\r\n") +
                                        "\r\n\r\n\r\n" + QString(summe).replace("\n", "\r\n") +
                                        "\r\nErfassungstand der Ziehungen: 1956/2");

    klick(f, "cmdKombiSuche(3)");
    ListBox* liste1 = Kind<ListBox>(f, "Liste1");
    EXPECT_FALSE(liste1->isHidden());
    EXPECT_EQ(liste3->ListCount(), 10);
    EXPECT_EQ(liste3->List(0), "      2 mal -> 01 02 04");
    EXPECT_EQ(liste3->List(9), "      3 mal -> 01 02 03");
    // 69 different triples were drawn.
    EXPECT_EQ(liste1->ListCount(), 18424 - 69);
    EXPECT_EQ(liste1->List(0), "  01 02 08");
    EXPECT_EQ(Kind<QLineEdit>(f, "Text1")->text(), QString::number(liste1->ListCount()));
    klick(f, "Befehl3");
    EXPECT_TRUE(ZwischenablageText().startsWith("Noch nie gezogene Dreierkombinationen im Samstagslotto\r\n\r\n"
                                                "  01 02 08\r\n"));

    // Back to pairs: the never-drawn block hides again.
    klick(f, "cmdKombiSuche(2)");
    EXPECT_TRUE(liste1->isHidden());
    EXPECT_TRUE(Kind<QWidget>(f, "Text1")->isHidden());

    // No sextuple twice: the summary reports 0, the list shows the notice.
    klick(f, "cmdKombiSuche(6)");
    EXPECT_EQ(zeilen(liste3), (QStringList{"Keine Sechserwiederholungen!"}));
    EXPECT_TRUE(Kind<QPlainTextEdit>(f, "txtH")->toPlainText().endsWith(" mehrfach gezogene: 0\n"));
    EXPECT_EQ(f->windowTitle(), "Suche nach Sechserwiederholungen");
}

TEST(frmHGDV, InfoWindowIsFilledOnce)
{
    Umgebung u;
    Form* f = Forms::Show("frmHGDV");
    klick(f, "Befehl1");
    Form* info = Forms::Find("frmInfoHGDV");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(info->windowTitle(), "Info");
    ListBox* l = Kind<ListBox>(info, "Liste1");
    EXPECT_EQ(l->ListCount(), 22);
    EXPECT_EQ(l->List(9), QString::fromUtf8("Für die Dreier wird auch eine Liste  \"Noch nie gezogene "
                                            "Dreierkombinationen\" "));
    klick(info, "Befehl1");
    EXPECT_FALSE(info->isVisible());
    klick(f, "Befehl1");
    EXPECT_EQ(Forms::Find("frmInfoHGDV"), info);
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(l->ListCount(), 22);
}

TEST(frmHGDV, StopAndCloseDuringASearch)
{
    Umgebung u;
    Form* f = Forms::Show("frmHGDV");
    // With the animation on, the search lets events run every 30 ms; the stop
    // button is pressed at the first of them. On the test clock that is the 30th
    // combination the search shows, on any machine.
    Testuhr uhr(1);
    QTimer::singleShot(0, [f] { klick(f, "Befehl5"); });
    klick(f, "cmdKombiSuche(6)");
    EXPECT_EQ(Kind<QPlainTextEdit>(f, "txtH")->toPlainText(), "Berechnung wurde abgebrochen!");
    EXPECT_EQ(Kind<QLabel>(f, "lblSL")->text(), "");
    EXPECT_EQ(Kind<ListBox>(f, "Liste3")->ListCount(), 0);  // no notice after a stop
    EXPECT_TRUE(Kind<QPushButton>(f, "cmdKombiSuche(6)")->isEnabled());
    EXPECT_EQ(dynamic_cast<frmHGDV*>(f)->SucheAbbruch, 0);

    // Closed and opened again from the menu while the search still ends: the window stays.
    SchliessenUndWiederOeffnen(f, "Befehl21", false, [f] { klick(f, "cmdKombiSuche(6)"); });
    ASSERT_EQ(Forms::Find("frmHGDV"), f);
    EXPECT_TRUE(f->isVisible());

    // Closing during a search stops it; the window goes once the search returned.
    QTimer::singleShot(0, [f] { f->close(); });
    klick(f, "cmdKombiSuche(6)");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Forms::Find("frmHGDV"), nullptr);
}
