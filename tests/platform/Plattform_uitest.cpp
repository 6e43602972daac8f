// Sound, wait, shell, clipboard, special folders and text-box margins.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include "TestHelfer.h"
#include "core/kit/clsTimer.h"
#include "platform/Ordner.h"
#include "platform/Pause.h"
#include "platform/Shell.h"
#include "platform/Sound.h"
#include "platform/TestHooks.h"
#include "platform/Zwischenablage.h"

TEST(Sound, DieDreiKlaengeLiegenImProgramm)
{
    for (int n = 1; n <= 3; ++n) {
        QFile f(QStringLiteral(":/sounds/%1.wav").arg(n));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << n;
        EXPECT_EQ(f.read(4), QByteArray("RIFF")) << n;
    }
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/sounds/4.wav")));
}

TEST(Sound, AufzeichnungUndStillesAbspielen)
{
    {
        PlattformAttrappe p;
        SoundSpielen(1);
        SoundSpielen(3);
        SoundSpielen(7);
        EXPECT_EQ(p.sounds, (std::vector<int32_t>{1, 3, 7}));
    }
    // Without a recorder: returns at once, silent without an audio device, and an
    // unknown number is no error. Returning at once: it neither reads the clock (a
    // wait would) nor lets the event loop run (a wait that keeps the windows alive
    // would), whatever the machine's speed.
    Testuhr uhr(1);
    bool gelaufen = false;
    QMetaObject::invokeMethod(qApp, [&] { gelaufen = true; }, Qt::QueuedConnection);
    SoundSpielen(2);
    SoundSpielen(1);
    SoundSpielen(99);
    EXPECT_EQ(uhr.Zeit(), 0);
    EXPECT_FALSE(gelaufen);
    QApplication::processEvents();
    EXPECT_TRUE(gelaufen);
}

TEST(Pause, WartetMonotonUndLaesstEreignisseLaufen)
{
    bool gelaufen = false;
    QTimer::singleShot(0, [&] { gelaufen = true; });
    QElapsedTimer t;
    t.start();
    Pause(0.05);
    EXPECT_GE(t.elapsed(), 50);
    EXPECT_TRUE(gelaufen);
    {
        // On a clock that moves on 1 ms at each reading: read at the start (1), the
        // wait returns at the first reading 50 ms later, not before and not after.
        Testuhr uhr(1);
        gelaufen = false;
        QTimer::singleShot(0, [&] { gelaufen = true; });
        Pause(0.05);
        EXPECT_EQ(uhr.Zeit(), 51);
        EXPECT_TRUE(gelaufen);
        // Zero and negative waits return after one round of events, without waiting.
        for (double s : {0.0, -1.0}) {
            gelaufen = false;
            QTimer::singleShot(0, [&] { gelaufen = true; });
            const int64_t vorher = uhr.Zeit();
            Pause(s);
            EXPECT_LT(uhr.Zeit() - vorher, 10) << s;
            EXPECT_TRUE(gelaufen) << s;
        }
    }
}

TEST(Shell, RecorderErhaeltPfadeUndAdressen)
{
    PlattformAttrappe p;
    EXPECT_TRUE(ShellOeffnen(QStringLiteral("/tmp/a b.pdf")));
    EXPECT_TRUE(ShellOeffnen(QStringLiteral("https://example.invalid/x")));
    EXPECT_EQ(p.geoeffnet, (QStringList{QStringLiteral("/tmp/a b.pdf"), QStringLiteral("https://example.invalid/x")}));
}

TEST(Shell, LeererPfadWirdNichtGeoeffnet)
{
    EXPECT_FALSE(ShellOeffnen(QString()));
}

TEST(Zwischenablage, TextHinUndZurueck)
{
    const QString text = QStringLiteral("Zahl\tHäufigkeit\r\n01\t123\r\n");
    ZwischenablageSetzen(text);
    EXPECT_EQ(ZwischenablageText(), text);
    ZwischenablageLeeren();
    EXPECT_EQ(ZwischenablageText(), QString());
}

TEST(Ordner, DesktopWirdAngelegtUndOhneSchraegstrichGeliefert)
{
    TempOrdner t;
    const QString desktop = QString::fromStdString(t.pfad()) + QStringLiteral("Schreibtisch/");
    SetzeDesktopOrdner(desktop);
    const QString o = SpezialOrdner(0);
    EXPECT_EQ(o, QString::fromStdString(t.pfad()) + QStringLiteral("Schreibtisch"));
    EXPECT_TRUE(QDir(o).exists());
    EXPECT_EQ(AusgabeOrdner(), o);
    EXPECT_EQ(SpezialOrdner(5), QString());
    SetzeDesktopOrdner(QString());
}

TEST(Ordner, NieDieWurzel)
{
    // A Desktop that cannot be used falls back to the home folder (or the temporary
    // folder), never to "/".
    for (const char* d : {"/", "/proc/nicht/anlegbar"}) {
        SetzeDesktopOrdner(QString::fromLatin1(d));
        const QString o = SpezialOrdner(0);
        EXPECT_FALSE(o.isEmpty()) << d;
        EXPECT_NE(o, QStringLiteral("/")) << d;
        EXPECT_FALSE(o.endsWith(QLatin1Char('/'))) << d;
        EXPECT_TRUE(QDir(o).exists()) << d;
    }
    SetzeDesktopOrdner(QString());
}

TEST(Ordner, TextboxRaenderGibtDieInnenraender)
{
    QTextEdit t;
    QPlainTextEdit p;
    for (QAbstractScrollArea* box : {static_cast<QAbstractScrollArea*>(&t), static_cast<QAbstractScrollArea*>(&p)}) {
        box->resize(300, 200);
        EXPECT_EQ(TextboxRaender(box, 7, 7, 0, 0), 1);
        box->show();
        const QRect innen = box->contentsRect();
        const QRect text = box->viewport()->geometry();
        EXPECT_EQ(text.left() - innen.left(), 8);
        EXPECT_EQ(text.top() - innen.top(), 8);
        EXPECT_EQ(innen.right() - text.right(), 2);
        EXPECT_EQ(innen.bottom() - text.bottom(), 2);
        box->hide();
    }
    EXPECT_EQ(t.document()->documentMargin(), 0);
    // The margins stay when the text is replaced.
    t.setPlainText(QStringLiteral("neu"));
    EXPECT_EQ(t.document()->documentMargin(), 0);
    EXPECT_EQ(TextboxRaender(nullptr, 7, 7, 0, 0), 0);
}

TEST(Ordner, AttrappeLenktDenDesktopUm)
{
    const QString echt = SpezialOrdner(0);
    QString umgelenkt;
    {
        PlattformAttrappe p;
        umgelenkt = p.Desktop();
        EXPECT_EQ(AusgabeOrdner(), umgelenkt);
        EXPECT_TRUE(umgelenkt.startsWith(p.desktopOrdner.path()));
        EXPECT_TRUE(QDir(umgelenkt).exists());
    }
    EXPECT_EQ(SpezialOrdner(0), echt);
    EXPECT_NE(umgelenkt, echt);
}
