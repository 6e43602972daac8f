/*
 * Checks the worksheet export window: its label names the current series on load, and the start
 * menu's Command10 button writes the series' worksheet to the desktop, reports it and opens it
 * while the window stays hidden. If a read-only older file is in the way, an error message names
 * the path and the old bytes are kept. Each test builds an Excelfenster fixture and reads the
 * message boxes and opened paths recorded in u.p.
 */
#include <QApplication>
#include <QDir>
#include <QPushButton>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "Exportfenster.h"
#include "core/kit/Dateien.h"
#include "core/draws/LOTTO1.h"
#include "export/frmExcel.h"
#include "platform/TestHooks.h"
#include "platform/VB.h"

namespace {
struct Excelfenster : Exportfenster {
    Excelfenster() : Exportfenster("frmExcel") {}
};
}  // namespace

TEST(frmExcel, SeriesNameOnLoad)
{
    const std::pair<Spielart, const char*> faelle[] = {{Spielart::SamstagBeimStart, "Samstagslotto"},
                                                       {Spielart::Samstag, "Samstagslotto"},
                                                       {Spielart::MittwochA, "Mittwochslotto"},
                                                       {Spielart::MittwochB, "Mittwochslotto (B)"}};
    Excelfenster u;
    for (const auto& [spielart, name] : faelle) {
        LOTTO1.Spielart = spielart;
        auto* f = Forms::Get<frmExcel>("frmExcel");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Die Historischen Gewinnzahlen als ExcelFile"));
        EXPECT_EQ(u.Kind<QLabel>(f, "Label3")->text(), QString::fromLatin1(name));
        EXPECT_EQ(u.Kind<QPushButton>(f, "Command2")->text(), QStringLiteral("ExcelFile erzeugen"));
        // Unloading and then processing events before the next case makes Forms::Get build a new
        // window that reads the changed series.
        Forms::Unload("frmExcel");
        QApplication::processEvents();
    }
}

TEST(frmExcel, TheMenuButtonWritesReportsAndOpensTheWorksheet)
{
    Excelfenster u;
    Form* menue = Forms::Get("frmLSTART");
    ASSERT_NE(menue, nullptr);
    menue->Show();
    u.Kind<QPushButton>(menue, "Command10")->click();

    const QString pfad = u.AufDemDesktop("tessaril_samstag.xls");
    ASSERT_EQ(u.p.msgBoxen.size(), 1u);
    EXPECT_EQ(u.p.msgBoxen[0].text, QStringLiteral("Exceltabelle wurde erstellt.\r\nFilename: ") + pfad);
    EXPECT_EQ(u.p.msgBoxen[0].titel, QStringLiteral("Tessaril - Nachricht"));
    EXPECT_EQ(u.p.msgBoxen[0].flags, int(vbInformation));
    EXPECT_EQ(u.p.geoeffnet, QStringList{pfad});
    std::string inhalt;
    ASSERT_TRUE(DateiLesen(S(pfad), inhalt));
    // The file must start with exactly these eight bytes and must contain the first draw's date
    // text.
    EXPECT_EQ(inhalt.substr(0, 8), std::string("\x09\x00\x04\x00\x02\x00\x10\x00", 8));
    EXPECT_NE(inhalt.find("\x0ESo, 09.10.1955"), std::string::npos);
    // The window works unseen, and the menu stays.
    ASSERT_NE(Forms::Find("frmExcel"), nullptr);
    EXPECT_FALSE(Forms::Find("frmExcel")->isVisible());
    EXPECT_TRUE(menue->isVisible());
}

TEST(frmExcel, AFailedWriteIsReportedAndNothingIsOpened)
{
    Excelfenster u;
    const QString pfad = u.AufDemDesktop("tessaril_samstag.xls");
    // Written first and then made read-only, so Command2 cannot replace it.
    ASSERT_TRUE(DateiAtomarSchreiben(S(pfad), "alt"));
    ::chmod(S(pfad).c_str(), 0444);
    auto* f = Forms::Get<frmExcel>("frmExcel");
    u.Kind<QPushButton>(f, "Command2")->click();
    ASSERT_EQ(u.p.msgBoxen.size(), 1u);
    EXPECT_TRUE(u.p.msgBoxen[0].text.startsWith(QStringLiteral("Fehler beim Schreiben! Mögliche Ursachen:")));
    EXPECT_TRUE(u.p.msgBoxen[0].text.endsWith(pfad));
    EXPECT_TRUE(u.p.geoeffnet.isEmpty());
    std::string inhalt;
    ASSERT_TRUE(DateiLesen(S(pfad), inhalt));
    // The old content must survive the failed write unchanged.
    EXPECT_EQ(inhalt, "alt");
}
