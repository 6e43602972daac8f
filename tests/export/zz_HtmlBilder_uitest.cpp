// Pictures of the HTML export windows for a look by eye (BILDER=1).
#include <QApplication>
#include <QDir>

#include "Fenstertest.h"

// Only the BILDER environment variable turns this test on, so ordinary runs skip it.
TEST(zzHtmlBilder, Fenster)
{
    if (!qEnvironmentVariableIsSet("BILDER")) GTEST_SKIP();
    Fensterumgebung u;
    u.echteSamstagsdatei();
    u.Laden(Spielart::Samstag);
    QDir().mkpath(QStringLiteral("/tmp/shots"));
    for (const char* n : {"frmHJAHR", "frmTippformat", "frmLHTML"}) {
        Form* f = Forms::Show(n);
        ASSERT_NE(f, nullptr) << n;
        // Clicks one button on these two windows before the picture is taken.
        if (QString(n) == "frmLHTML") Klicken(f, "Befehl1");
        if (QString(n) == "frmTippformat") Klicken(f, "Command1");
        // Pending events are handled first so that grab copies the window after the click has been
        // painted.
        QApplication::processEvents();
        f->grab().save(QStringLiteral("/tmp/shots/%1.png").arg(QLatin1String(n)));
    }
}
