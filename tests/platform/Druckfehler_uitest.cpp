// Printing without a printer: when the PDF cannot be written, every window that prints
// a list says so instead of doing nothing.
#include <QTimer>

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "Fenstertest.h"
#include "platform/Drucker.h"

namespace {
struct Druckfall {
    const char* fenster;
    const char* dokument;  // the PDF's name without ".pdf"
    std::function<void(Form*)> vorbereiten;  // what makes the print button usable
    const char* drucken;
};

const Druckfall Druckfaelle[] = {
    {"frmGERADE", "Zehnergruppen", [](Form* f) { Klicken(f, "Befehl2"); }, "Befehl5"},
    {"frmZuletzt", "Wann zuletzt gezogen", [](Form* f) { Klicken(f, "Befehl5"); }, "Befehl3"},
    {"frmSTAT1", "Haeufigkeitsverteilung", [](Form* f) { Klicken(f, "Befehl3"); }, "Befehl6"},
    {"GLOTTO", "Zufallstipps", [](Form* f) { Klicken(f, "Befehl1"); }, "Befehl5"},
    {"frmKugel1", "Computertips",
     [](Form* f) {
         // A run, stopped during its first wait.
         QTimer::singleShot(0, f, [f] { Klicken(f, "Befehl1"); });
         Klicken(f, "Befehl1");
     },
     "Befehl3"},
};
}  // namespace

TEST(Druckfehler, AFailedPdfIsReportedByEveryListPrintout)
{
    for (const Druckfall& d : Druckfaelle) {
        SCOPED_TRACE(d.fenster);
        Fensterumgebung u;
        u.echteSamstagsdatei();
        u.Laden(Spielart::Samstag);
        u.MenueVerstecken();
        Form* f = Forms::Show(d.fenster);
        ASSERT_NE(f, nullptr);
        d.vorbereiten(f);
        // The PDF route, and a folder where the PDF should go.
        SetzeDruckerAufzeichnung(nullptr);
        ASSERT_TRUE(Printer.SetzeAktuellerDrucker(Drucker::PdfDruckerName));
        const std::string pdf = u.datei(std::string(d.dokument) + ".pdf");
        std::filesystem::create_directory(pdf);
        u.msgBoxen.clear();
        Klicken(f, d.drucken);
        ASSERT_EQ(u.msgBoxen.size(), 1u);
        EXPECT_EQ(u.msgBoxen[0].text, QStringLiteral("Der Ausdruck konnte nicht gedruckt werden.\r\nDie Datei \"%1\" "
                                                     "konnte nicht geschrieben werden.")
                                          .arg(QString::fromStdString(pdf)));
        EXPECT_TRUE(std::filesystem::is_directory(pdf));
        EXPECT_TRUE(u.geoeffnet.isEmpty());

        // Once the folder is gone the same button prints, without a message.
        std::filesystem::remove(pdf);
        u.msgBoxen.clear();
        Klicken(f, d.drucken);
        EXPECT_TRUE(u.msgBoxen.empty());
        EXPECT_TRUE(std::filesystem::is_regular_file(pdf));
        EXPECT_EQ(u.geoeffnet, QStringList{QString::fromStdString(pdf)});
    }
}
