// The class-count windows of the combined series, opened through the registry on
// the three series and driven by their controls.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "combined/FensterUmgebung.h"
#include "combined/patterns/Klassenzaehlung.h"
#include "combined/patterns/frmZusammenKlassen.h"
#include "core/draws/Ziehungszeile.h"

namespace {
// Draw count with all three series loaded together; the window's label and history must both show
// it.
constexpr int AlleDrei = 3693 + MittwochAZiehungen + 757;

// Splits a list line into its six numbers. It takes two characters at each 1-based column start in
// ZiehungszeileSpalten, so c - 1 is the 0-based offset.
std::vector<int> ZahlenDerZeile(const QString& z)
{
    std::vector<int> r;
    for (int s : ZiehungszeileSpalten) r.push_back(z.mid(s - 1, 2).toInt());
    return r;
}

void Bild(QWidget* w, const char* name)
{
    QApplication::processEvents();
    if (qEnvironmentVariableIsSet("TESSARIL_BILDER")) w->grab().save(QStringLiteral("/tmp/shots/%1.png").arg(QLatin1String(name)));
}
}  // namespace

TEST(frmZusammenKlassen, EachWindowCountsTheChosenClassOverAllSeries)
{
    // One window per case: its registry name, the class it counts, the expected title and third
    // option text, and whether it has the info frame.
    struct Fall {
        const char* name;
        Klassenart art;
        const char* titel;
        const char* option3;
        bool info;
    };
    const Fall faelle[] = {
        {"frmZusammenHochTief", Klassenart::HochTief, "Tief/Hoch   [7*7 Tippfeld]", "Drei Zahlen tief  3:3", true},
        {"frmZusammenPrim", Klassenart::Prim, "Anzahl der Primzahlen pro Ziehung", "Drei Primzahlen", false},
        {"frmZusammenGU", Klassenart::GeradeUngerade, "Gerade - Ungerade", "Drei Zahlen geraded 3:3", true},
        {"frmZusammenRand", Klassenart::Rand, "Randzahlen im  [7*7 Tippfeld]", "Drei Zahlen am Rand 3:3", true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Each window gets a fresh environment for its iteration; SCOPED_TRACE names the window in
        // any failure.
        ZusammenUmgebung u(fall.name);
        auto* f = Forms::Get<frmZusammenKlassen>(fall.name);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(fall.titel));
        EXPECT_EQ(u.Text(f, QStringLiteral("lblTipp")), QStringLiteral("Anzahl der auszuwertenden Ziehugen: %1").arg(AlleDrei));
        EXPECT_EQ(f->serien->Ziehungen().AnzahlZiehungen, AlleDrei);
        auto* liste3 = u.Kind<ListBox>(f, QStringLiteral("Liste3"));
        auto* list1 = u.Kind<ListBox>(f, QStringLiteral("List1"));
        // Before a class is chosen the table is empty and the caption label Bezeichnung7 is
        // hidden.
        EXPECT_EQ(liste3->ListCount(), 0);
        EXPECT_TRUE(u.Kind<QLabel>(f, QStringLiteral("Bezeichnung7"))->isHidden());
        // The number labels sit seven to a row, 8 under 1.
        EXPECT_EQ(u.Kind<QLabel>(f, Z("Bezeichnung6", 8))->x(), u.Kind<QLabel>(f, Z("Bezeichnung6", 1))->x());

        auto* option = u.Kind<QRadioButton>(f, Z("option1", 3));
        EXPECT_EQ(option->text(), QString::fromUtf8(fall.option3));
        option->click();
        // Nine table lines are a heading, a dash line and seven count rows.
        ASSERT_EQ(liste3->ListCount(), 9);
        int summe = 0;
        int drei = 0;
        // Rows 2..8 hold one count each, and every draw falls in one class, so they sum to all
        // draws. The prime table puts the count after a 10-character label ("  6 PrimZ."), the
        // others in the first six characters. Row 5 is the class of option 3.
        for (int i = 2; i < 9; ++i) {
            const QString z = liste3->List(i);
            const int n = fall.art == Klassenart::Prim ? z.mid(10, 6).trimmed().toInt() : z.left(6).trimmed().toInt();
            summe += n;
            if (i == 5) drei = n;
        }
        EXPECT_EQ(summe, AlleDrei);
        ASSERT_GT(drei, 0);
        // List1 holds exactly the draws of the chosen class, and its heading joins that count with
        // the option text.
        ASSERT_EQ(list1->ListCount(), drei);
        EXPECT_EQ(u.Text(f, QStringLiteral("Bezeichnung1")),
                  QStringLiteral(" %1 Ziehungen [%2]").arg(drei).arg(QString::fromUtf8(fall.option3)));
        EXPECT_FALSE(u.Kind<QLabel>(f, QStringLiteral("Bezeichnung7"))->isHidden());
        for (int i = 1; i < list1->ListCount(); ++i) ASSERT_LE(list1->List(i - 1), list1->List(i));
        // Every listed draw has three numbers of the set; the first is on the field.
        for (int i : {0, list1->ListCount() - 1}) {
            int imSatz = 0;
            for (int z : ZahlenDerZeile(list1->List(i))) imSatz += InKlassenmenge(fall.art, z);
            EXPECT_EQ(imSatz, 3) << list1->List(i).toStdString();
        }
        for (int z : ZahlenDerZeile(list1->List(0))) EXPECT_TRUE(TippfeldIstMarkiert(f->Feld->Bezeichnung6(z))) << z;
        // A tick steps to the next line.
        f->Feld->Timer1_Timer();
        EXPECT_EQ(list1->ListIndex(), 1);

        if (fall.info) {
            auto* info = u.Kind<QGroupBox>(f, QStringLiteral("Rahmen1"));
            u.Kind<QPushButton>(f, QStringLiteral("Befehl3"))->click();
            EXPECT_TRUE(info->isVisible());
            Bild(f, fall.name);
            u.Kind<QPushButton>(f, QStringLiteral("Befehl4"))->click();
            EXPECT_FALSE(info->isVisible());
        } else {
            // findChild is used instead of u.Kind because the prime window has no Befehl3 at all.
            EXPECT_EQ(f->findChild<QPushButton*>(QStringLiteral("Befehl3")), nullptr);
        }
        Bild(f, (std::string(fall.name) + "_liste").c_str());
        QTimer* timer = f->Timer1;
        u.Kind<QPushButton>(f, QStringLiteral("Befehl2"))->click();
        QApplication::processEvents();
        EXPECT_FALSE(timer->isActive());
        ZusammenUmgebung::SamstagGeladen();
    }
}

TEST(frmZusammenKlassen, SeriesChoiceReloadsAndEvaluates)
{
    ZusammenUmgebung u("frmZusammenHochTief");
    auto* f = Forms::Get<frmZusammenKlassen>("frmZusammenHochTief");
    ASSERT_NE(f, nullptr);
    auto* liste3 = u.Kind<ListBox>(f, QStringLiteral("Liste3"));
    auto* list1 = u.Kind<ListBox>(f, QStringLiteral("List1"));
    // A class is evaluated first, so the later emptying is visible in a non-empty list.
    u.Kind<QRadioButton>(f, Z("option1", 2))->click();
    ASSERT_GT(list1->ListCount(), 0);

    // All three series start ticked, so each click unticks one.
    for (int i : {0, 1, 2}) u.Kind<QCheckBox>(f, Z("chkArt", i))->click();
    for (int i : {0, 1, 2}) EXPECT_EQ(u.Text(f, Z("lblZ", i)), QStringLiteral("-"));
    EXPECT_EQ(u.Text(f, QStringLiteral("lblTipp")), QStringLiteral("Anzahl der auszuwertenden Ziehungen: 0"));
    EXPECT_EQ(u.Text(f, QStringLiteral("Bezeichnung7")), QStringLiteral(" Anzahl der Ziehungen: 0"));
    EXPECT_EQ(liste3->ListCount(), 0);
    EXPECT_EQ(list1->ListCount(), 0);
    // The last load stays in the window's draws:
    EXPECT_EQ(f->serien->Ziehungen().AnzahlZiehungen, 757);  // Wednesday B, loaded before the last box went

    // A class chosen with no series ticked asks for one and evaluates nothing.
    u.Kind<QRadioButton>(f, Z("option1", 3))->click();
    ASSERT_EQ(u.plattform.msgBoxen.size(), 1u);
    EXPECT_EQ(u.plattform.msgBoxen[0].text, QStringLiteral("Es ist noch keine Spielart ausgewählt!"));
    EXPECT_EQ(liste3->ListCount(), 0);

    // Wednesday B alone: loaded and evaluated at once, its dates end in " (B)".
    u.Kind<QCheckBox>(f, Z("chkArt", 2))->click();
    EXPECT_EQ(u.Text(f, QStringLiteral("lblTipp")), QStringLiteral("Anzahl der auszuwertenden Ziehugen: 757"));
    EXPECT_EQ(u.Text(f, QStringLiteral("Bezeichnung7")), QStringLiteral(" Anzahl der Ziehungen: 757"));
    EXPECT_EQ(liste3->ListCount(), 9);
    ASSERT_GT(list1->ListCount(), 0);
    EXPECT_TRUE(list1->List(0).endsWith(QStringLiteral(" (B)")));
    // The date starts at column 29: "2020/05" (7 characters), three blanks, 17 characters of
    // numbers, then two blanks, 7 + 3 + 17 + 2 = 29.
    EXPECT_EQ(list1->List(0).mid(29, 4), QStringLiteral("Mi, "));
}

TEST(frmZusammenKlassen, PrimesShownForAPauseThenSteppingResumes)
{
    ZusammenUmgebung u("frmZusammenPrim");
    auto* f = Forms::Get<frmZusammenKlassen>("frmZusammenPrim");
    ASSERT_NE(f, nullptr);
    u.Kind<QRadioButton>(f, Z("option1", 2))->click();
    auto* cmdAuto = u.Kind<QPushButton>(f, QStringLiteral("cmdAuto"));
    // cmdAuto switches to manual stepping, shown as "A" with Timer1 stopped.
    cmdAuto->click();
    EXPECT_EQ(cmdAuto->text(), QStringLiteral("A"));
    EXPECT_FALSE(f->Timer1->isActive());

    // The button marks exactly the primes on the field. It then starts a 2000 ms pause timer,
    // during which Timer1 stays off.
    u.Kind<QPushButton>(f, QStringLiteral("cmdPrimAnzeigen"))->click();
    for (int n = 1; n <= 49; ++n) EXPECT_EQ(TippfeldIstMarkiert(f->Feld->Bezeichnung6(n)), InKlassenmenge(Klassenart::Prim, n)) << n;
    auto* pause = u.Kind<QTimer>(f, QStringLiteral("primPause"));
    EXPECT_TRUE(pause->isActive());
    EXPECT_EQ(pause->interval(), 2000);
    EXPECT_FALSE(f->Timer1->isActive());
    // The pause does not hold the window: it ends by its own timer.
    pause->stop();
    pause->setInterval(0);
    pause->start();
    while (pause->isActive()) QApplication::processEvents();
    // After the pause, stepping runs again and the button reads "E", although manual mode was set
    // before.
    EXPECT_TRUE(f->Timer1->isActive());
    EXPECT_EQ(cmdAuto->text(), QStringLiteral("E"));
}

// In the edge window, choosing a class starts Timer1 even in manual mode while the button keeps
// "A"; the next cmdAuto click stops the timer and the text stays "A".
TEST(frmZusammenKlassen, EdgeWindowStepsAfterAClassChoiceEvenInManualMode)
{
    ZusammenUmgebung u("frmZusammenRand");
    auto* f = Forms::Get<frmZusammenKlassen>("frmZusammenRand");
    ASSERT_NE(f, nullptr);
    auto* cmdAuto = u.Kind<QPushButton>(f, QStringLiteral("cmdAuto"));
    cmdAuto->click();
    u.Kind<QRadioButton>(f, Z("option1", 4))->click();
    EXPECT_TRUE(f->Timer1->isActive());
    EXPECT_EQ(cmdAuto->text(), QStringLiteral("A"));
    cmdAuto->click();
    EXPECT_FALSE(f->Timer1->isActive());
    EXPECT_EQ(cmdAuto->text(), QStringLiteral("A"));
}
