// The run kit: a window's run guard (locks, busy pointer, unload after a close) and
// the yields of a long run, paced by the clock.
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/Form.h"
#include "platform/Laufkit.h"

namespace {
class frmLaufTest : public Form {
public:
    frmLaufTest() : Form(QStringLiteral("frmLaufTest")) {}
    void Form_Unload(int&) override { ++entladen; }
    static inline int entladen = 0;
};
TESSARIL_FORM(frmLaufTest, "frmLaufTest");

void loeschenAbwarten()
{
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

bool SanduhrAn()
{
    return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
}
}  // namespace

TEST(Lauf, SperrtEinmalUndGibtFreiWennErEndet)
{
    frmLaufTest::entladen = 0;
    Form* f = Forms::Show("frmLaufTest");
    ASSERT_NE(f, nullptr);
    std::vector<bool> gesperrt;
    {
        Form::Lauf lauf(*f, {.sperren = [&](bool an) { gesperrt.push_back(an); }, .sanduhr = true});
        ASSERT_TRUE(lauf);
        EXPECT_TRUE(f->Laeuft());
        EXPECT_EQ(gesperrt, std::vector<bool>{true});
        EXPECT_TRUE(SanduhrAn());
        {
            // A second run of the window is refused: nothing locked, no second pointer.
            Form::Lauf zweiter(*f, {.sperren = [&](bool an) { gesperrt.push_back(an); }, .sanduhr = true});
            EXPECT_FALSE(zweiter);
        }
        EXPECT_EQ(gesperrt, std::vector<bool>{true});
        EXPECT_TRUE(f->Laeuft());
        EXPECT_TRUE(SanduhrAn());
        // Unlocked and the normal pointer before the end, where the handler wants them.
        lauf.SanduhrEnde();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        lauf.Entsperren();
        EXPECT_EQ(gesperrt, (std::vector<bool>{true, false}));
        EXPECT_TRUE(f->Laeuft());
    }
    // The end of the run neither unlocks again nor restores the pointer twice.
    EXPECT_EQ(gesperrt, (std::vector<bool>{true, false}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(f->Laeuft());
    EXPECT_EQ(Forms::Find("frmLaufTest"), f);
    EXPECT_EQ(frmLaufTest::entladen, 0);

    // Closed during the run: unlocked and the pointer back while the window is still
    // there, unloaded after that.
    {
        Form::Lauf lauf(*f, {.sperren =
                                 [&](bool an) {
                                     gesperrt.push_back(an);
                                     if (!an) {
                                         EXPECT_EQ(frmLaufTest::entladen, 0);
                                     }
                                 },
                             .sanduhr = true});
        ASSERT_TRUE(lauf);
        f->close();
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(frmLaufTest::entladen, 0);
        EXPECT_TRUE(SanduhrAn());
    }
    EXPECT_EQ(gesperrt, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(frmLaufTest::entladen, 1);
    EXPECT_EQ(Forms::Find("frmLaufTest"), nullptr);
    loeschenAbwarten();
}

TEST(Takt, HoechstensAlleDreissigMillisekunden)
{
    // Each step: the clock's time, whether the run yields there.
    struct Schritt {
        int64_t zeit;
        bool weiter;
    };
    struct Fall {
        const char* name;
        Takt::Beginn beginn;
        std::vector<Schritt> schritte;
    };
    const std::vector<Fall> faelle = {
        {"sofort", Takt::Beginn::Sofort,
         {{1000, true}, {1000, false}, {1010, false}, {1029, false}, {1030, true}, {1059, false}, {1060, true},
          {5000, true}, {5001, false}}},
        {"nach dem ersten Abstand", Takt::Beginn::NachAbstand,
         {{1000, false}, {1029, false}, {1030, true}, {1030, false}, {1060, true}}},
    };
    // The clock of the pacing: the test sets the time.
    Testuhr uhr;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        uhr.Stellen(1000);
        Takt takt(fall.beginn, Eingaben::Annehmen);
        int gelaufen = 0;     // queued events that ran
        int fortschritt = 0;  // progress shown before the yields
        for (const Schritt& s : fall.schritte) {
            SCOPED_TRACE(s.zeit);
            uhr.Stellen(s.zeit);
            QMetaObject::invokeMethod(qApp, [&] { ++gelaufen; }, Qt::QueuedConnection);
            const int vorher = gelaufen, gezeigt = fortschritt;
            EXPECT_EQ(takt.Faellig(), s.weiter);
            EXPECT_EQ(takt.Zwischendurch([&] { ++fortschritt; }), s.weiter);
            // The events run, and the progress shows, at the yields only.
            EXPECT_EQ(gelaufen > vorher, s.weiter);
            EXPECT_EQ(fortschritt, gezeigt + (s.weiter ? 1 : 0));
        }
        QApplication::processEvents();
    }

    // Started anew, the interval counts from then.
    uhr.Stellen(0);
    Takt takt(Takt::Beginn::Sofort, Eingaben::Annehmen);
    EXPECT_TRUE(takt.Zwischendurch());
    uhr.Stellen(25);
    takt.Neu(Takt::Beginn::NachAbstand);
    uhr.Stellen(50);
    EXPECT_FALSE(takt.Zwischendurch());
    uhr.Stellen(55);
    EXPECT_TRUE(takt.Zwischendurch());
    takt.Neu(Takt::Beginn::Sofort);
    EXPECT_TRUE(takt.Zwischendurch());
}

TEST(Weiterlaufen, LaesstDieWartendenEreignisseLaufen)
{
    for (Eingaben e : {Eingaben::Annehmen, Eingaben::Zurueckhalten}) {
        bool gelaufen = false;
        QMetaObject::invokeMethod(qApp, [&] { gelaufen = true; }, Qt::QueuedConnection);
        Weiterlaufen(e);
        EXPECT_TRUE(gelaufen);
    }
}

namespace {
// A click of the left button on `knopf` as a user makes it: queued by the window system,
// it reaches the window only when the event loop takes it.
void KlickEinreihen(QWidget* knopf)
{
    QWidget* fenster = knopf->window();
    const QPointF innen = knopf->mapTo(fenster, QPointF(knopf->rect().center()));
    const QPointF global = fenster->mapToGlobal(innen);
    for (const auto& [art, knoepfe] : {std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
                                       std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons(Qt::NoButton)}})
        ASSERT_TRUE(QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
            fenster->windowHandle(), innen, global, knoepfe, Qt::LeftButton, art));
}
}  // namespace

TEST(Weiterlaufen, DerKlickAufHaltKommtImLaufOderNachIhm)
{
    // The user clicks the window's stop button during a run. A run that takes input
    // gets the click at one of its yields; a run that holds input back gets it at none,
    // and the click comes once the run is over and the event loop runs again.
    struct Fall {
        const char* name;
        Eingaben eingaben;
        bool imLauf;
    };
    for (const Fall& fall : {Fall{"nimmt Eingaben an", Eingaben::Annehmen, true},
                             Fall{"hält Eingaben zurück", Eingaben::Zurueckhalten, false}}) {
        SCOPED_TRACE(fall.name);
        Form* f = Forms::Show("frmLaufTest");
        ASSERT_NE(f, nullptr);
        f->resize(200, 100);
        auto* halt = new QPushButton(QStringLiteral("Halt"), f);
        halt->setGeometry(50, 30, 100, 30);
        halt->show();
        int geklickt = 0;
        QObject::connect(halt, &QPushButton::clicked, [&] { ++geklickt; });
        // Shown before the click: the window system delivers to a window that is there.
        for (int i = 0; i < 10; ++i) QApplication::processEvents();
        ASSERT_TRUE(f->windowHandle() && f->windowHandle()->isExposed());
        {
            Form::Lauf lauf(*f, {});
            ASSERT_TRUE(lauf);
            KlickEinreihen(halt);
            // The run's steps, each with its yield; a click that comes ends the run.
            for (int schritt = 0; schritt < 100 && geklickt == 0; ++schritt) Weiterlaufen(fall.eingaben);
            EXPECT_EQ(geklickt, fall.imLauf ? 1 : 0);
        }
        for (int i = 0; i < 100 && geklickt == 0; ++i) QApplication::processEvents();
        EXPECT_EQ(geklickt, 1);
        f->Unload();
        loeschenAbwarten();
    }
}

TEST(Warten, EndetMitDemSignal)
{
    // The wait ends with the signal; the limit (an hour) is never reached.
    QTimer signalgeber;
    signalgeber.setSingleShot(true);
    bool gelaufen = false;
    QObject::connect(&signalgeber, &QTimer::timeout, [&] { gelaufen = true; });
    signalgeber.start(0);
    Warten(3600 * 1000).Bis(&signalgeber, &QTimer::timeout).Ausfuehren();
    EXPECT_TRUE(gelaufen);
    // Without a signal it ends with its limit.
    Warten(1).Ausfuehren();
}
