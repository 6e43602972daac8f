// The random tip generator: six tips per click, lists and counts, printing, and
// the hand-over of one tip to the tip comparison.
#include <QGroupBox>
#include <QTest>

#include <gtest/gtest.h>

#include <numeric>

#include "Fenstertest.h"
#include "generators/GLOTTO.h"
#include "platform/VB.h"
#include "tips/frmLottoneu.h"
#include "widgets/Tippfeld.h"

namespace {
namespace glotto {

struct Umgebung : Fensterumgebung {
    Umgebung()
    {
        echteSamstagsdatei();
        Laden(1);
        MenueVerstecken();
        w = Fenster<GLOTTO>("GLOTTO");
        w->Show();
    }
    // The marked numbers of field f (1..6).
    std::vector<int32_t> feld(QWidget* fenster, const QString& name) const
    {
        std::vector<int32_t> z;
        for (int n = 1; n <= 49; ++n)
            if (TippfeldIstMarkiert(Kind<QLabel>(fenster, QStringLiteral("%1(%2)").arg(name).arg(n)))) z.push_back(n);
        return z;
    }
    std::vector<int32_t> feld(int f) const { return feld(w, QStringLiteral("Bezeichnung%1").arg(f)); }
    QStringList liste(int i) const
    {
        auto* l = Kind<ListBox>(w, QStringLiteral("Liste%1").arg(i));
        QStringList z;
        for (int32_t k = 0; k < l->ListCount(); ++k) z << l->List(k);
        return z;
    }
    bool sichtbar(int i) const { return Kind<ListBox>(w, QStringLiteral("Liste%1").arg(i))->isVisibleTo(w); }
    int summe() const
    {
        int s = 0;
        for (int n = 0; n < 49; ++n) s += std::stoi(Text(w, QStringLiteral("bezeichnung114(%1)").arg(n)));
        return s;
    }
    GLOTTO* w = nullptr;
};

QStringList Zweistellig(const std::vector<int32_t>& z)
{
    QStringList l;
    for (int32_t n : z) l << QStringLiteral("%1").arg(n, 2);
    return l;
}

}  // namespace glotto
}  // namespace

TEST(GLOTTO, SixTipsOnTheirFieldsListsAndCounts)
{
    glotto::Umgebung u;
    GLOTTO* w = u.w;
    EXPECT_FALSE(Kind<QPushButton>(w, "Befehl5")->isEnabled());
    EXPECT_EQ(Text(w, "Bezeichnung58"), "0");
    EXPECT_FALSE(Kind<QWidget>(w, "Bezeichnung109")->isVisibleTo(w));
    for (int f = 1; f <= 6; ++f) EXPECT_TRUE(u.feld(f).empty());

    Klicken(w, "Befehl1");
    EXPECT_EQ(Text(w, "Bezeichnung58"), "6");
    EXPECT_EQ(u.summe(), 36);
    EXPECT_TRUE(Kind<QPushButton>(w, "Befehl5")->isEnabled());
    EXPECT_TRUE(Kind<QWidget>(w, "Bezeichnung109")->isVisibleTo(w));
    // Tip k goes to field Feld[k]; its ascending list is Liste(6 + k).
    const int feld[7] = {0, 1, 2, 4, 3, 5, 6};
    for (int k = 1; k <= 6; ++k) {
        const int f = feld[k];
        const auto zahlen = u.feld(f);
        ASSERT_EQ(zahlen.size(), 6u) << f;
        EXPECT_EQ(u.liste(6 + k), glotto::Zweistellig(zahlen)) << k;
        // The drawing-order list holds the same numbers: tip 6 as "@@", the others plain.
        QStringList ordnung = u.liste(f);
        ASSERT_EQ(ordnung.size(), 6) << f;
        std::vector<int32_t> gezogen;
        for (const QString& s : ordnung) {
            EXPECT_EQ(s, k == 6 ? QStringLiteral("%1").arg(s.trimmed().toInt(), 2) : QString::number(s.toInt())) << k;
            gezogen.push_back(s.trimmed().toInt());
        }
        std::sort(gezogen.begin(), gezogen.end());
        EXPECT_EQ(gezogen, zahlen) << k;
    }
    for (int i = 1; i <= 12; ++i) EXPECT_FALSE(u.sichtbar(i)) << i;

    Klicken(w, "Befehl1");
    EXPECT_EQ(Text(w, "Bezeichnung58"), "12");
    EXPECT_EQ(u.summe(), 72);
    for (int f = 1; f <= 6; ++f) EXPECT_EQ(u.feld(f).size(), 6u);
    // Clicking a number of a field changes nothing and hands nothing over.
    const auto vorher = u.feld(1);
    Anklicken(w, "Bezeichnung1(1)");
    Anklicken(w, "Bezeichnung1(49)");
    EXPECT_EQ(u.feld(1), vorher);
    EXPECT_EQ(Forms::Find("frmLottoneu"), nullptr);
}

TEST(GLOTTO, ListSetsStatisticsFrameAndHints)
{
    glotto::Umgebung u;
    GLOTTO* w = u.w;
    Klicken(w, "Befehl6");  // ascending lists before any run: shown, empty
    for (int i = 7; i <= 12; ++i) EXPECT_TRUE(u.sichtbar(i) && u.liste(i).isEmpty()) << i;
    Klicken(w, "Befehl1");  // they stay visible through a run
    for (int i = 7; i <= 12; ++i) EXPECT_TRUE(u.sichtbar(i) && u.liste(i).size() == 6) << i;
    Klicken(w, "Befehl3");
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(u.sichtbar(i), i <= 6) << i;
    Klicken(w, "Befehl1");  // a run hides the drawing-order lists
    for (int i = 1; i <= 12; ++i) EXPECT_FALSE(u.sichtbar(i)) << i;

    Klicken(w, "Befehl7");
    EXPECT_TRUE(Kind<QWidget>(w, "Rahmen7")->isVisibleTo(w));
    Klicken(w, "Befehl8");
    EXPECT_FALSE(Kind<QWidget>(w, "Rahmen7")->isVisibleTo(w));

    Klicken(w, "Befehl4");
    ASSERT_EQ(u.msgBoxen.size(), 1u);
    EXPECT_EQ(u.msgBoxen[0].titel, QStringLiteral("Dezaz-Izer"));
    EXPECT_EQ(u.msgBoxen[0].text,
              QStringLiteral("Click auf oberen, gelben Rand eines Tips -> \n\rDer ausgewählte Tip wird zur Auswertung an "
                             "ein Unterprogramm  übergeben.\n\rDer Tip wird dort mit allen Historischen Gewinnzahlen seit "
                             "1955 (Mi=1986) verglichen.\n\rEs wird bestimmt ob der Tip in der Vergangenheit große Gewinne "
                             "erzielt hätte."));

    QTest::mouseMove(Kind<QWidget>(w, "Befehl2"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Zum Auswahlmenü."));
    QTest::mouseMove(w, QPoint(2, 2));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Lottozahlen-Generator"));
}

TEST(GLOTTO, FrameHandsItsTipToTheComparison)
{
    glotto::Umgebung u;
    GLOTTO* w = u.w;
    // Before any run the frame hands over an empty field: nothing is compared.
    QTest::mouseClick(Kind<QGroupBox>(w, "Rahmen1(0)"), Qt::LeftButton, {}, QPoint(40, 5));
    auto* v = Forms::Find<frmLottoneu>("frmLottoneu");
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_TRUE(u.feld(v, QStringLiteral("Bezeichnung6")).empty());
    EXPECT_TRUE(v->option1->isChecked());

    Klicken(w, "Befehl1");
    const QString sz = v->lblSZ->text();
    const auto tipp3 = u.feld(3);
    const QStringList listen = u.liste(10);
    QTest::mouseClick(Kind<QGroupBox>(w, "Rahmen1(2)"), Qt::LeftButton, {}, QPoint(40, 5));
    EXPECT_EQ(u.feld(v, QStringLiteral("Bezeichnung6")), tipp3);
    EXPECT_GT(v->ListView1->ItemCount(), 0);  // compared with the draws: a random tip has some wins since 1955
    EXPECT_EQ(v->lblSZ->text(), sz);
    // A second frame replaces the tip; the generator keeps everything.
    QTest::mouseClick(Kind<QGroupBox>(w, "Rahmen1(5)"), Qt::LeftButton, {}, QPoint(40, 5));
    EXPECT_EQ(u.feld(v, QStringLiteral("Bezeichnung6")), u.feld(6));
    EXPECT_EQ(u.feld(3), tipp3);
    EXPECT_EQ(u.liste(10), listen);
    EXPECT_EQ(Text(w, "Bezeichnung58"), "6");
    EXPECT_TRUE(w->isVisible());
}

TEST(GLOTTO, PrintsTheTipsOfTheFramesInOrder)
{
    glotto::Umgebung u;
    GLOTTO* w = u.w;
    Klicken(w, "Befehl1");
    // The day of the printout, read around it: a midnight meanwhile cannot fail the test.
    const QString vorher = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    Klicken(w, "Befehl5");
    const QString nachher = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    const QStringList z = u.Druckzeilen();
    ASSERT_EQ(z.size(), 19);
    const QString kopf = QStringLiteral("** Computer Zufalls-Tip's **") + QString(21, ' ');
    if (z[2] != kopf + nachher) {
        EXPECT_EQ(z[2], kopf + vorher);
    }
    // Frame "Tipp3" holds the fourth tip generated: its ascending list is Liste10.
    const int liste[7] = {0, 7, 8, 10, 9, 11, 12};
    for (int f = 1; f <= 6; ++f) {
        QString reihe;
        for (const QString& e : u.liste(liste[f])) reihe += QStringLiteral("%1").arg(e, 4);
        EXPECT_EQ(z[7 + 2 * (f - 1)], QStringLiteral("Tipreihe %1  -> ").arg(f) + reihe) << f;
        EXPECT_EQ(Kind<ListBox>(w, QStringLiteral("Liste%1").arg(liste[f]))->ListIndex(), -1);
    }
}

TEST(GLOTTO, ClosingShowsTheMenuAndReopeningStartsAfresh)
{
    glotto::Umgebung u;
    Klicken(u.w, "Befehl1");
    Klicken(u.w, "Befehl2");
    EXPECT_TRUE(u.MenueSichtbar());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* w = u.Fenster<GLOTTO>("GLOTTO");
    EXPECT_EQ(Text(w, "Bezeichnung58"), "0");
    EXPECT_FALSE(Kind<QPushButton>(w, "Befehl5")->isEnabled());
    u.w = w;
    for (int f = 1; f <= 6; ++f) EXPECT_TRUE(u.feld(f).empty());
}
