/*
 * Shows each of the two export forms in turn, saves its grabbed image as a PNG under /tmp/shots
 * and unloads it; nothing is asserted.
 */
#include <QDir>
#include <gtest/gtest.h>
#include "TestHelfer.h"
#include "platform/Form.h"
#include "platform/TestHooks.h"
TEST(Bilder, Fenster)
{
    ProgrammUmgebung u;
    PlattformAttrappe p;
    QDir().mkpath("/tmp/shots");
    for (const char* n : {"frmExcel", "formConvertToPDF"}) {
        Form* f = Forms::Get(n);
        f->Show();
        f->grab().save(QStringLiteral("/tmp/shots/%1.png").arg(QLatin1String(n)));
        Forms::Unload(n);
    }
}
