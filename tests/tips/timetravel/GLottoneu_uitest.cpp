#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fenstertest.h"
#include "core/kit/clsTimer.h"
#include "platform/VB.h"
#include "tips/timetravel/GLottoneu.h"
#include "widgets/ListBox.h"
#include "widgets/Tippfeld.h"

namespace {

struct Computerlottoumgebung : Fensterumgebung {
    Computerlottoumgebung()
    {
        Serie({{1955, 41, {3, 9, 17, 25, 43, 45}, 7, 0}});
        MenueVerstecken();
        f = Fenster<GLottoneu>("GLottoneu");
        f->Show();
    }
    std::string tipp() const
    {
        std::string s;
        for (int j = 1; j <= 6; ++j) s += Text(f, QStringLiteral("Label1%1").arg(j)) + " ";
        return s;
    }
    bool markiert(int n) const { return TippfeldIstMarkiert(Kind<QLabel>(f, ArrayName("Bezeichnung6", n))); }
    void eingabe(const char* t) const { Kind<QLineEdit>(f, "Text7")->setText(QString::fromUtf8(t)); }
    int64_t zahl(const char* name) const { return std::stoll("0" + Text(f, name)); }
    // What the boxes show: draws with a hit (the six class boxes), the hits summed over
    // the classes, and the sum of the six frequency boxes.
    struct Stand {
        int64_t mitTreffer = 0, trefferSumme = 0, haeufigkeit = 0;
    };
    Stand stand() const
    {
        Stand s;
        const char* klassen[6] = {"txtEiner", "txtZweier", "txtDreier", "txtVierer", "txtFünfer", "txtSechser"};
        for (int h = 1; h <= 6; ++h) {
            s.mitTreffer += zahl(klassen[h - 1]);
            s.trefferSumme += h * zahl(klassen[h - 1]);
        }
        for (int j = 1; j <= 6; ++j) s.haeufigkeit += zahl(QStringLiteral("Text%1").arg(j).toUtf8().constData());
        return s;
    }
    GLottoneu* f = nullptr;
};

}  // namespace

TEST(GLottoneu, TippfeldUndLaufknoepfe)
{
    Computerlottoumgebung u;
    GLottoneu* f = u.f;
    EXPECT_EQ(u.tipp(), "2 9 11 16 33 47 ");
    for (int n : {2, 9, 11, 16, 33, 47}) EXPECT_TRUE(u.markiert(n)) << n;
    EXPECT_FALSE(u.markiert(3));
    EXPECT_TRUE(Kind<QWidget>(f, "Befehl1")->isEnabled());
    EXPECT_FALSE(Kind<QWidget>(f, "Befehl5")->isEnabled());
    EXPECT_FALSE(Kind<QWidget>(f, "Text9")->isVisibleTo(f));

    Anklicken(f, "Bezeichnung6", 9);
    EXPECT_EQ(u.tipp(), "2 11 16 33 47  ");
    EXPECT_FALSE(Kind<QWidget>(f, "Befehl1")->isEnabled());
    EXPECT_FALSE(Kind<QWidget>(f, "Befehl7")->isEnabled());
    Anklicken(f, "Bezeichnung6", 40);
    Anklicken(f, "Bezeichnung6", 1);  // a seventh number is refused
    EXPECT_EQ(u.tipp(), "2 11 16 33 40 47 ");
    EXPECT_FALSE(u.markiert(1));
    EXPECT_TRUE(Kind<QWidget>(f, "Befehl7")->isEnabled());
    EXPECT_EQ(Text(f, "txtEiner"), "0");
    EXPECT_EQ(Text(f, "Text1"), "");
}

// The run without animation counts every draw; the lists stop at 32735 lines.
TEST(GLottoneu, LaufOhneAnimation)
{
    Computerlottoumgebung u;
    GLottoneu* f = u.f;
    u.eingabe("32.736");
    Klicken(f, "Befehl7");
    EXPECT_EQ(Text(f, "Text7"), "32.736");
    EXPECT_EQ(Text(f, "Text9"), "32.736");
    const auto [mitTreffer, trefferSumme, haeufigkeit] = u.stand();
    EXPECT_GT(mitTreffer, 15000);
    EXPECT_LT(mitTreffer, 32736);
    EXPECT_EQ(haeufigkeit, trefferSumme);
    auto* liste1 = Kind<ListBox>(f, "Liste1");
    auto* liste2 = Kind<ListBox>(f, "Liste2");
    EXPECT_EQ(liste1->ListCount(), 32735);
    EXPECT_EQ(liste1->ListS(0).substr(0, 8), "00001   ");
    EXPECT_TRUE(Kind<QWidget>(f, "Bezeichnung14")->isVisibleTo(f->Rahmen5));
    EXPECT_EQ(liste2->ListCount(), u.zahl("txtDreier") + u.zahl("txtVierer") + u.zahl("txtFünfer") + u.zahl("txtSechser"));
    EXPECT_FALSE(Kind<QWidget>(f, "Labelvoll")->isVisibleTo(f->Rahmen5));
    ASSERT_TRUE(Kind<QWidget>(f, "Befehl5")->isEnabled());
    Klicken(f, "Befehl5");
    EXPECT_TRUE(f->Rahmen5->isVisible());
    Klicken(f, "Befehl6");
    EXPECT_FALSE(f->Rahmen5->isVisible());

    // An entry that is no number performs no draw.
    u.eingabe("abc");
    Klicken(f, "Befehl7");
    EXPECT_EQ(Text(f, "Text7"), "abc");
    EXPECT_EQ(Text(f, "Text9"), "");
    EXPECT_EQ(liste1->ListCount(), 0);
}

// "Ab&bruch" during the first answer of the window (at draw 2000) ends the run
// with 1999 draws.
TEST(GLottoneu, AbbruchBeimErstenHalt)
{
    Computerlottoumgebung u;
    GLottoneu* f = u.f;
    u.eingabe("100000");
    QTimer::singleShot(0, f, [f] { Klicken(f, "Befehl8"); });
    Klicken(f, "Befehl7");
    EXPECT_EQ(Text(f, "Text9"), "1.999");
    EXPECT_EQ(Kind<ListBox>(f, "Liste1")->ListCount(), 1999);
}

// After the first answer at draw 2000 the window answers only now and then: at the
// first multiple of 2000 draws at least 30 ms after the end of its last refresh. A
// stop ends the run one draw before the answer at which it came, with every count
// exact. On the test clock each reading moves on 1 ms: the window reads it at every
// multiple of 2000 (is a refresh due?) and at the end of each refresh, so the
// answers come at 2,000, 62,000 and 122,000 on any machine. A refresh that itself
// takes long (a slow repaint, a busy machine: here the clock moves on inside each
// answer) brings the next one no sooner: the interval counts from the refresh's end,
// or a run on a slow display would answer at every 2000th draw.
TEST(GLottoneu, AntwortetSeltenerAberImmerBeiVielfachenVon2000)
{
    for (const int64_t dauerMs : {0, 500}) {
        SCOPED_TRACE("each refresh takes " + std::to_string(dauerMs) + " ms");
        Computerlottoumgebung u;
        GLottoneu* f = u.f;
        u.eingabe("100000000");
        Testuhr uhr(1);
        // Text9 as each answer finds it: the number the answer before wrote.
        std::vector<int64_t> stand;
        QTimer beobachter;
        beobachter.setInterval(0);
        QObject::connect(&beobachter, &QTimer::timeout, f, [&] {
            const int64_t z = u.zahl("Text9");
            if (!stand.empty() && stand.back() == z) return;
            uhr.Vorstellen(dauerMs);  // the time this answer takes
            stand.push_back(z);
            if (stand.size() == 3) Klicken(f, "Befehl8");
        });
        beobachter.start();
        Klicken(f, "Befehl7");
        beobachter.stop();
        // Answering at every 2000th draw would have shown 4000 second.
        EXPECT_EQ(stand, (std::vector<int64_t>{0, 2000, 62000}));
        EXPECT_EQ(Text(f, "Text9"), "121.999");
        const int64_t gezogen = 121999;
        const auto [mitTreffer, trefferSumme, haeufigkeit] = u.stand();
        EXPECT_EQ(haeufigkeit, trefferSumme);
        // About 56.4 % of all draws hold a tip number: the draws between the answers count too.
        EXPECT_GT(mitTreffer, gezogen / 2);
        EXPECT_LT(mitTreffer, gezogen * 6 / 10);
        EXPECT_EQ(Kind<ListBox>(f, "Liste1")->ListCount(), 32735);
    }
}

// "&<<" during a run stops it and closes the window; the menu comes back.
TEST(GLottoneu, SchliessenWaehrendDesLaufs)
{
    Computerlottoumgebung u;
    GLottoneu* f = u.f;
    u.eingabe("50");
    QTimer::singleShot(0, f, [f] { Klicken(f, "Befehl2"); });
    Klicken(f, "Befehl1");
    QApplication::processEvents();
    EXPECT_FALSE(Forms::Loaded("GLottoneu"));
    EXPECT_TRUE(u.MenueSichtbar());
}

TEST(GLottoneu, LaufMitAnimation)
{
    Computerlottoumgebung u;
    GLottoneu* f = u.f;
    u.eingabe("3");
    Klicken(f, "Befehl1");
    EXPECT_EQ(Text(f, "Text9"), "3");
    auto* liste1 = Kind<ListBox>(f, "Liste1");
    ASSERT_EQ(liste1->ListCount(), 3);
    EXPECT_EQ(liste1->ListS(2).substr(0, 5), "00003");
    // the computer field shows the last draw
    int markiert = 0;
    std::string zeile = "00003  ";
    for (int n = 1; n <= 49; ++n)
        if (TippfeldIstMarkiert(Kind<QLabel>(f, ArrayName("Bezeichnung100", n)))) {
            ++markiert;
            zeile += (n < 10 ? " 0" : " ") + std::to_string(n);
        }
    EXPECT_EQ(markiert, 6);
    EXPECT_EQ(liste1->ListS(2), zeile);
    EXPECT_TRUE(Kind<QWidget>(f, "Befehl5")->isEnabled());
}

TEST(GLottoneu, ZeitspanneUndInfo)
{
    Computerlottoumgebung u;
    GLottoneu* f = u.f;
    Klicken(f, "Befehl3");
    EXPECT_TRUE(f->Rahmen4->isVisible());
    EXPECT_EQ(Text(f, "Text12"), "192");
    EXPECT_EQ(Text(f, "Text13"), "3");
    EXPECT_EQ(Text(f, "Text14"), "4");
    u.eingabe("");
    Klicken(f, "Befehl3");
    EXPECT_EQ(Text(f, "Text12"), "0");
    EXPECT_EQ(Text(f, "Text14"), "0");
    Klicken(f, "Befehl4");
    EXPECT_FALSE(f->Rahmen4->isVisible());
    Klicken(f, "Befehl9");
    ASSERT_EQ(u.msgBoxen.size(), 1u);
    EXPECT_EQ(u.msgBoxen[0].titel, "Dezaz-Izer");
    EXPECT_TRUE(u.msgBoxen[0].text.startsWith("1. Gewünschte Tipreihe eingeben.\n\r2. "));
}
