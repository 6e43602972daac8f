#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "Vergleiche.h"
#include "combined/DreiSerien.h"
#include "search/exhaustive/Fensterhilfen.h"
#include "search/exhaustive/Trefferbilanz.h"
#include "search/exhaustive/frmTreffer.h"
#include "search/exhaustive/frmZusammenHGDV.h"
#include "widgets/Spielartenwahl.h"
#include "TestHelfer.h"
#include "core/kit/clsTimer.h"
#include "platform/Form.h"
#include "platform/TestHooks.h"
#include "platform/Zwischenablage.h"
#include "listview/ICustomDraw.h"
#include "listview/ListViewWidget.h"
#include "widgets/ListBox.h"

namespace {
// Saturday, Wednesday A and Wednesday B; 15 25 27 30 42 48 was drawn on a
// Saturday and on a Wednesday.
const char* const Samstag =
    "1955,41,01,02,03,04,05,06,00,0\r\n"
    "1955,42,01,02,03,04,05,07,00,0\r\n"
    "1956,01,15,25,27,30,42,48,00,0\r\n"
    "1956,02,20,21,22,23,24,25,00,0\r\n";
const char* const MittwochA =
    "1986,23,15,25,27,30,42,48,00,0\r\n"
    "1986,24,01,02,10,11,12,13,00,4\r\n";
const char* const MittwochB = "1986,24,01,02,03,31,32,33,00,4\r\n";

// Wednesday B up to its first draw with a Superzahl (the 497th), which holds
// 1 2 3 and the Superzahl 4; the draws before it hold 40..45.
std::string MittwochBMitSuperzahl()
{
    std::string s;
    for (int i = 1; i <= 496; ++i) s += "1990,01,40,41,42,43,44,45,00,0\r\n";
    return s + "2000,48,01,02,03,31,32,33,00,4\r\n";
}

struct Umgebung : FensterUmgebung {
    explicit Umgebung(bool echterSamstag = false, const std::string& mittwochB = MittwochB)
    {
        if (echterSamstag) echteSamstagsdatei();
        else schreiben("SALOTTO.DAT", Samstag);
        schreiben("MALOTTO.DAT", MittwochA);
        schreiben("MBLOTTO.DAT", mittwochB);
        LOTTO1.Spielart = 1;
        ZiehungenLaden(0);
        menue = MenueSerieStand();
    }
    // The windows read the series into their own draws: whatever the test did, the
    // menu's series is still loaded at its end.
    ~Umgebung() { menue.Unveraendert(); }
    MenueSerieStand menue;
};
}  // namespace

TEST(frmZusammenHGDV, SeriesChoiceSearchAndClipboard)
{
    Umgebung u;
    Form* f = Forms::Show("frmZusammenHGDV");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(text(f, "lblZ(0)"), "4  [1956/02]");
    EXPECT_EQ(text(f, "lblZ(1)"), "2  [1986/24]");
    EXPECT_EQ(text(f, "lblZ(2)"), "1  [1986/24]");
    EXPECT_EQ(text(f, "lblTipp"), "Anzahl der auszuwertenden Ziehugen: 7");

    klick(f, "Option2");
    klick(f, "cmdKombiSuche(6)");
    ListBox* liste3 = Kind<ListBox>(f, "Liste3");
    EXPECT_EQ(zeilen(liste3), (QStringList{"    2 mal -> 15 25 27 30 42 48"}));

    // No series: nothing is loaded (the draws of the last box, Wednesday B, stay),
    // a search is refused with a message.
    for (int i = 0; i < 3; ++i) klick(f, QStringLiteral("chkArt(%1)").arg(i));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(text(f, QStringLiteral("lblZ(%1)").arg(i)), "-");
    EXPECT_EQ(text(f, "lblTipp"), "Anzahl der auszuwertenden Ziehungen: 0");
    EXPECT_EQ(qobject_cast<frmZusammenHGDV*>(f)->serien->Ziehungen().AnzahlZiehungen, 1);
    klick(f, "cmdKombiSuche(2)");
    EXPECT_EQ(u.attrappe.Meldungen(), QStringList{QString::fromUtf8("Bitte mindestens eine Spielart auswählen.")});
    EXPECT_EQ(zeilen(liste3), (QStringList{"    2 mal -> 15 25 27 30 42 48"}));

    // Saturday alone: the two draws of the combination are no longer together.
    klick(f, "chkArt(0)");
    EXPECT_EQ(text(f, "lblZ(0)"), "4  [1956/02]");
    EXPECT_EQ(text(f, "lblZ(1)"), "-");
    klick(f, "cmdKombiSuche(6)");
    EXPECT_EQ(zeilen(liste3), (QStringList{"Keine Sechserwiederholungen!"}));
    klick(f, "Befehl6");
    const QString clip = ZwischenablageText();
    EXPECT_TRUE(clip.startsWith("Sechserwiederholungen im Samstagslotto - \r\n\r\nKeine Sechserwiederholungen!\r\n"));
    EXPECT_TRUE(clip.endsWith("\r\nAnzahl der auszuwertenden Ziehugen: 4"));

    // The menu's series was never replaced, while the window was open and after.
    u.menue.Unveraendert("window open");
    klick(f, "Befehl2");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Forms::Find("frmZusammenHGDV"), nullptr);
    EXPECT_EQ(LOTTO1.AnzahlZiehungen, 4);
}

// Both brute-force windows, opened from the menu, show their title without a full
// stop; a hint over a button replaces it, and a mouse movement over the window's
// free part writes the title back with the full stop.
TEST(frmZusammenHGDV, BothBruteForceWindowsOpenWithoutAFullStop)
{
    struct Fall {
        const char* knopf;  // in the menu
        bool zusammen;      // on the panel of "Sa + Mi zusammen"
        const char* fenster;
    };
    const Fall faelle[] = {{"Befehl21", false, "frmHGDV"}, {"Command15", true, "frmZusammenHGDV"}};
    const auto bewegen = [](QWidget* w, QPoint p) {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    for (const Fall& fall : faelle) {
        Umgebung u;
        Form* f = AusDemMenue(fall.knopf, fall.fenster, fall.zusammen);
        ASSERT_TRUE(f) << fall.fenster;
        EXPECT_EQ(f->windowTitle(), "Suche nach Wiederholungen (brute force)") << fall.fenster;
        ASSERT_EQ(f->childAt(2, 2), nullptr);
        bewegen(Kind<QWidget>(f, "Befehl1"), QPoint(2, 2));
        EXPECT_EQ(f->windowTitle(), "Information zum Programm.") << fall.fenster;
        bewegen(f, QPoint(2, 2));
        EXPECT_EQ(f->windowTitle(), "Suche nach Wiederholungen (brute force).") << fall.fenster;
    }
}

TEST(frmTreffer, FullRunOverTheSaturdayHistory)
{
    Umgebung u(true);
    Testuhr uhr;  // stands still: the search time shown is 0
    Form* f = Forms::Show("frmTreffer");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(text(f, "lblTipp"), "Anzahl der auszuwertenden Ziehugen: 3696");
    klick(f, "chkArt(1)");
    klick(f, "chkArt(2)");
    EXPECT_EQ(text(f, "lblZ(0)"), "3693  [2026/29]");
    EXPECT_EQ(text(f, "lblZ(1)"), "-");
    EXPECT_EQ(text(f, "lblTipp"), "Anzahl der auszuwertenden Ziehugen: 3693");
    EXPECT_FALSE(Kind<QPushButton>(f, "cmdSortAuf")->isEnabled());
    EXPECT_TRUE(Kind<QPushButton>(f, "cmdClip")->isEnabled());

    klick(f, "Command1");
    EXPECT_EQ(text(f, "Label1"), "13.983.816 von 13.983.816");
    EXPECT_EQ(text(f, "lblVergleich"), "51.642.232.488");
    EXPECT_EQ(text(f, "lbl8"), "Suchzeit: 00:00:00");
    EXPECT_EQ(text(f, "lblTipp"), "Anzahl der auszuwertenden Ziehungen: 3693");
    EXPECT_EQ(text(f, "lblDrei"), QString::fromUtf8("Kombinationen, die die meisten Dreier erbracht hätten (>=90):"));
    EXPECT_EQ(text(f, "lblCount(0)"), "35355");
    EXPECT_EQ(text(f, "lblCount(1)"), "18723");
    EXPECT_EQ(text(f, "lblCount(2)"), "692");
    EXPECT_EQ(text(f, "lblCount(3)"), "221");
    EXPECT_EQ(text(f, "lblCount(4)"), "Anzahl gesamt: 369.803 davon Kombinationen mit Anz. < 34: 7");
    EXPECT_TRUE(Kind<QPushButton>(f, "cmdSortAuf")->isEnabled());

    ListBox* drei = Kind<ListBox>(f, "lstDrei");
    const QStringList auf = zeilen(drei);
    QStringList sortiert = auf;
    std::sort(sortiert.begin(), sortiert.end());
    EXPECT_TRUE(GleicheFolge(auf, sortiert));
    klick(f, "cmdSortAb");
    EXPECT_EQ(drei->List(0), auf.back());
    klick(f, "cmdSortAuf");
    EXPECT_TRUE(GleicheFolge(zeilen(drei), auf));

    // A pick in the Vierer list after one in the Dreier list: the detail view
    // shows the draws with three hits or more, only one list keeps a selection.
    drei->SetListIndex(0);
    ListBox* vier = Kind<ListBox>(f, "lstVier");
    const QString zeile = vier->List(vier->ListCount() - 1);
    vier->SetListIndex(vier->ListCount() - 1);
    // The right button takes the line selected already.
    QTest::mouseClick(vier->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    QApplication::processEvents();
    const QString zahlen = zeile.mid(zeile.lastIndexOf('|') + 1).trimmed();
    EXPECT_EQ(Kind<QGroupBox>(f, "FrameDetail")->title(), QString::fromUtf8("Trefferliste für die Kombination: ") + zahlen);
    const QStringList z = zeile.split('|');
    const int gewinne = z[0].trimmed().toInt() + z[1].trimmed().toInt() + z[2].trimmed().toInt() + z[3].trimmed().toInt();
    EXPECT_EQ(text(f, "lblDetail"), QString::fromUtf8("Anzahl der Gewinnfälle: ") + QString::number(gewinne));
    EXPECT_EQ(drei->ListIndex(), -1);

    klick(f, "cmdClip");
    const QString clip = ZwischenablageText();
    EXPECT_TRUE(clip.startsWith(QString::fromUtf8("SUCHE NACH KOMBINATIONEN, DIE IN DER LOTTOGESCHICHTE DIE MEISTEN "
                                                  "ODER WENIGSTEN TREFFER ERBRACHT HÄTTEN\r\n\r\n"
                                                  "In die Auswertung einbezogene Ziehungen:\r\n"
                                                  "Samstagsziehungen:      \tAnzahl: 3693  [2026/29]\r\n\r\n")));
    EXPECT_TRUE(clip.contains("\r\n6er  5er  4er  3er      Kombination\r\n" + auf.front() + "\r\n"));
}

// All three series: the window's lists hold exactly the lines the old fill gave
// (every found line sorted by character code), none is fed while the search runs,
// and the sort buttons turn each list whole.
TEST(frmTreffer, ThreeSeriesListsAsTheLinesSortedByCharacterCode)
{
    FensterUmgebung u;
    DreiSerienSchreiben(u);
    LOTTO1.Spielart = 1;
    ZiehungenLaden(0);
    Form* f = Forms::Show("frmTreffer");
    for (int i = 1; i < 3; ++i)
        if (!Kind<QCheckBox>(f, QStringLiteral("chkArt(%1)").arg(i))->isChecked()) klick(f, QStringLiteral("chkArt(%1)").arg(i));
    const DrawHistory& h = qobject_cast<frmTreffer*>(f)->serien->Ziehungen();
    ASSERT_EQ(h.AnzahlZiehungen, 3693 + MittwochAZiehungen + 757);
    const std::array<const char*, 5> namen = {"lstDrei", "lstVier", "lstFuenf", "lstSechs", "lstLoser"};
    // On the test clock the search yields every 30 progress points, on any machine.
    Testuhr uhr(1);
    int32_t waehrendDerSuche = 0, beobachtet = 0;
    QTimer beobachter;
    beobachter.setInterval(0);
    QObject::connect(&beobachter, &QTimer::timeout, [&] {
        ++beobachtet;
        for (const char* n : namen) waehrendDerSuche += Kind<ListBox>(f, n)->model()->rowCount();
    });
    beobachter.start();
    klick(f, "Command1");
    beobachter.stop();
    EXPECT_GT(beobachtet, 100);
    EXPECT_EQ(waehrendDerSuche, 0);
    EXPECT_EQ(text(f, "Label1"), "13.983.816 von 13.983.816");

    TrefferListen e;
    TrefferSuchen(h, TrefferSchwellenFuer(true, true, true), true, e, nullptr);
    const std::array<const std::vector<Treffereintrag>*, 5> gefunden = {&e.Drei, &e.Vier, &e.Fuenf, &e.Sechs, &e.Loser};
    for (size_t i = 0; i < 5; ++i) {
        QStringList soll;
        for (const Treffereintrag& t : *gefunden[i]) soll << QString::fromStdString(Trefferzeile(t));
        std::sort(soll.begin(), soll.end());
        ListBox* l = Kind<ListBox>(f, namen[i]);
        EXPECT_TRUE(GleicheFolge(zeilen(l), soll)) << namen[i];
        EXPECT_EQ(l->ListIndex(), -1) << namen[i];
        if (i < 4) {
            EXPECT_EQ(text(f, QStringLiteral("lblCount(%1)").arg(i)), QString::number(soll.size()));
            EXPECT_GT(soll.size(), 0) << namen[i];
        }
    }
    ListBox* drei = Kind<ListBox>(f, "lstDrei");
    ASSERT_GT(drei->ListCount(), 500000);
    const QStringList auf = zeilen(drei);
    drei->SetListIndex(7);
    klick(f, "cmdSortAb");
    QStringList ab = auf;
    std::reverse(ab.begin(), ab.end());
    EXPECT_TRUE(GleicheFolge(zeilen(drei), ab));
    EXPECT_EQ(drei->ListIndex(), -1);
    klick(f, "cmdSortAuf");
    EXPECT_TRUE(GleicheFolge(zeilen(drei), auf));
}

TEST(frmTreffer, StopAndNoSeries)
{
    Umgebung u(true);
    Form* f = Forms::Show("frmTreffer");
    for (int i = 0; i < 3; ++i) klick(f, QStringLiteral("chkArt(%1)").arg(i));
    klick(f, "Command1");
    EXPECT_EQ(u.attrappe.Meldungen(), QStringList{QString::fromUtf8("Bitte mindestens eine Spielart auswählen.")});
    EXPECT_EQ(text(f, "Label1"), "0");

    klick(f, "chkArt(0)");
    // On the test clock the first yield comes at the 30th progress point (every
    // 1,000 combinations), on any machine; the stop pressed there ends the search.
    Testuhr uhr(1);
    QTimer::singleShot(0, [f] { klick(f, "cmdAbbruch"); });
    klick(f, "Command1");
    EXPECT_EQ(text(f, "Label1"), "30.000 von 13.983.816");
    // After a stop the Sechser list gets no notice.
    ListBox* sechs = Kind<ListBox>(f, "lstSechs");
    EXPECT_TRUE(sechs->ListCount() == 0 || !sechs->List(0).startsWith("   Es gabe"));
    EXPECT_TRUE(Kind<QCheckBox>(f, "chkArt(0)")->isEnabled());

    // Closed and opened again from the menu while the search still ends: the window stays.
    SchliessenUndWiederOeffnen(f, "cmdTreffer", true, [f] { klick(f, "Command1"); });
    ASSERT_EQ(Forms::Find("frmTreffer"), f);
    EXPECT_TRUE(f->isVisible());

    // Closing during a search ends it; the window goes after it.
    QTimer::singleShot(0, [f] { f->close(); });
    klick(f, "Command1");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Forms::Find("frmTreffer"), nullptr);
}

TEST(frmAlleKombis, PagesSearchesAndDetails)
{
    Umgebung u(false, MittwochBMitSuperzahl());
    Form* f = Forms::Show("frmAlleKombis");
    ASSERT_NE(f, nullptr);
    ListBox* liste = Kind<ListBox>(f, "List1");
    ASSERT_EQ(liste->ListCount(), 30);
    // 1 2 3 4 5 6: a Sechser and a Fünfer on Saturday, a Dreier in Wednesday B
    // with Superzahl 4.
    EXPECT_EQ(liste->List(0), "         1   01 02 03 04 05 06  |  0 |  1 |  0 |  1 |  0 |  0 |  0 |   1 |  0 | GF: 003");
    EXPECT_EQ(Kind<ListView>(f, "ListView1")->ItemCount(), 31);
    EXPECT_EQ(Kind<QComboBox>(f, "ComboSZ")->currentText(), "0");

    // Superzahl 4: the Wednesday draws count with SZ; row 1 stays selected and
    // its details are computed again.
    liste->SetListIndex(0);
    EXPECT_EQ(text(f, "lblDetail"), QString::fromUtf8("Anzahl der Gewinnfälle: 3"));
    auto* sz = Kind<QComboBox>(f, "ComboSZ");
    sz->setCurrentIndex(4);
    emit sz->activated(4);
    EXPECT_EQ(liste->ListIndex(), 0);
    EXPECT_EQ(liste->List(0), "         1   01 02 03 04 05 06  |  0 |  1 |  0 |  1 |  0 |  0 |  1 |   0 |  0 | GF: 003");
    EXPECT_EQ(text(f, "lblDSZ"), "1");
    ListView* lv = Kind<ListView>(f, "ListView1");
    int32_t hintergrund = -1, schrift = -1;
    bool gelb = false;
    for (int32_t r = 0; r < lv->ItemCount(); ++r)
        if (lv->ItemText(r, 16) == "3-SZ") {
            EXPECT_EQ(lv->ItemText(r, 14), " 4 ");
            EXPECT_EQ(lv->ItemText(r, 18), "Mi(B)");
            dynamic_cast<ICustomDraw*>(f)->ICustomDraw_CustomDraw(r, 14, hintergrund, schrift);
            gelb = hintergrund == 0x0000FFFF;
        }
    EXPECT_TRUE(gelb);

    // Number search: periods removed and put back; the highest page start.
    Kind<QLineEdit>(f, "txtV")->setText("13.983.816");
    klick(f, "Command");
    EXPECT_EQ(liste->List(0).left(10), "13.983.787");
    EXPECT_EQ(liste->List(29).left(30), "13.983.816   44 45 46 47 48 49");
    EXPECT_EQ(liste->ListIndex(), 0);
    EXPECT_EQ(Kind<QLineEdit>(f, "txtV")->text(), "13.983.816");
    Kind<QLineEdit>(f, "txtV")->setText("0");
    klick(f, "Command");
    EXPECT_EQ(u.attrappe.Meldungen().back(), "Die Kombinationsnummer muss >1 und <=13.983.816 sein.");
    EXPECT_EQ(liste->List(0).left(10), "13.983.787");

    // Combination search; a number given twice is refused.
    Kind<QLineEdit>(f, "Text1")->setText("11 13 24 35 46 48");
    klick(f, "cmdKombisearch");
    EXPECT_EQ(liste->List(0).left(30), "10.833.125   11 13 24 35 46 48");
    Kind<QLineEdit>(f, "Text1")->setText("1 1 1 1 1 1");
    klick(f, "cmdKombisearch");
    EXPECT_EQ(u.attrappe.Meldungen().back(), "Falsche Zahleneingabe. Jede Zahl darf nur einmal vorkommen.");
    EXPECT_EQ(liste->List(0).left(10), "10.833.125");

    // The scroll bar moves a page by 1,398 combinations a click.
    Kind<QScrollBar>(f, "VScroll1")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(liste->List(0).left(10), "10.834.523");

    // No series: every row counts nothing.
    for (int i = 0; i < 3; ++i) klick(f, QStringLiteral("chkArt(%1)").arg(i));
    EXPECT_TRUE(liste->List(0).endsWith("|  0 |  0 |  0 |  0 |  0 |  0 |  0 |   0 |  0 | GF: 000"));
    EXPECT_EQ(text(f, "lblTipp"), "Anzahl der auszuwertenden Ziehungen: 0");

    // To the best-and-worst window, which leads back to the menu.
    klick(f, "cmdTreffer");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Forms::Find("frmAlleKombis"), nullptr);
    Form* t = Forms::Find("frmTreffer");
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->isVisible());
}
