/*
 * Saves a picture of each window in the list that Forms::Known accepts, with the real Saturday
 * draw file loaded, plus the info window that the two HGDV windows open. It runs only when the
 * BILDER environment variable is set, so ordinary runs skip it.
 */
#include <QApplication>
#include <QAbstractButton>
#include <QDir>
#include <gtest/gtest.h>
#include "TestHelfer.h"
#include "platform/Form.h"
#include "platform/TestHooks.h"

TEST(zzBilder, Fenster)
{
    if (!qEnvironmentVariableIsSet("BILDER")) GTEST_SKIP();
    ProgrammUmgebung u;
    PlattformAttrappe a;
    u.echteSamstagsdatei();
    LOTTO1.Spielart = Spielart::Samstag;
    ZiehungenLaden();
    // Names that Forms::Known does not report are passed over rather than failing the test.
    for (const char* n : {"frmHGDV", "frmZusammenHGDV", "frmTreffer", "frmAlleKombis"}) {
        if (!Forms::Known(n)) continue;
        Form* f = Forms::Show(n);
        if (QString(n).endsWith("HGDV")) {
            f->findChild<QAbstractButton*>("Option2")->click();
            f->findChild<QAbstractButton*>("cmdKombiSuche(3)")->click();
        }
        if (QString(n) == "frmTreffer") f->findChild<QAbstractButton*>("Command1")->click();
        QApplication::processEvents();
        f->grab().save(QString("/tmp/shots/%1.png").arg(n));
        if (QString(n).endsWith("HGDV")) {
            f->findChild<QAbstractButton*>("Befehl1")->click();
            QApplication::processEvents();
            Forms::Find("frmInfoHGDV")->grab().save("/tmp/shots/frmInfoHGDV.png");
        }
    }
    // Unloading all forms and then delivering deferred deletes removes the windows before the test
    // returns.
    Forms::UnloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
