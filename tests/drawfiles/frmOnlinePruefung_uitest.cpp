// The online update accepts a downloaded draw file only when every record passes
// the record check: a web page or impossible values are rejected and the old file
// comes back, whatever their number of lines.
#include <gtest/gtest.h>

#include <filesystem>

#include "HttpTestServer.h"
#include "TestHelfer.h"
#include "drawfiles/frmOnline.h"
#include "platform/TestHooks.h"

namespace onlinepruefung {
// Builds n draw records ending in CR LF, with the number in the second field zero-padded below 10;
// for n = 3 this gives 2024,01 to 2024,03, so the lines for n = 2 are the first two lines for n =
// 3.
std::string Ziehungen(int n)
{
    std::string s;
    for (int i = 1; i <= n; ++i) s += "2024," + std::string(i < 10 ? "0" : "") + std::to_string(i) + ",03,11,23,34,40,47,00,5\r\n";
    return s;
}
}  // namespace onlinepruefung

TEST(frmOnline, ADownloadThatFailsTheRecordCheckIsRejected)
{
    using onlinepruefung::Ziehungen;
    std::string seite = "<!DOCTYPE html>\r\n<html><head><title>Anmeldung</title></head><body>\r\n";
    // With 37000 paragraph lines plus two header lines, the page has far more lines than the
    // two-draw old file.
    for (int i = 0; i < 37000; ++i) seite += "<p>" + std::to_string(i) + "</p>\r\n";
    const struct {
        const char* name;
        std::string inhalt;
    } faelle[] = {
        {"a web page of many lines", seite},
        {"more draws, one of them impossible", Ziehungen(3) + "9999,99,99,98,97,96,95,94,93,9\r\n"},
        {"more draws, one field no number", Ziehungen(3) + "2024,xx,03,11,23,34,40,47,00,5\r\n"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ProgrammUmgebung prog;
        PlattformAttrappe plattform;
        HttpTestServer server;
        qputenv("TESSARIL_SERVER", QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()).toUtf8());
        // The old file holds two draws and each bad download has at least three lines, so only the
        // record check can reject it.
        prog.schreiben("SALOTTO.DAT", Ziehungen(2));
        server.setzeDatei(QByteArray::fromStdString(fall.inhalt));
        frmOnline* f = Forms::Get<frmOnline>("frmOnline");
        ASSERT_TRUE(f);
        f->cmdStart[1]->click();
        ASSERT_EQ(plattform.msgBoxen.size(), 1u);
        EXPECT_TRUE(plattform.msgBoxen[0].text.startsWith(QStringLiteral("Fehler: Die vom Server geladene Datei ist fehlerhaft")));
        // After rejection, the old bytes are back, the backup copy is gone and the program still
        // counts two draws.
        EXPECT_EQ(prog.lesen("SALOTTO.DAT"), Ziehungen(2));
        EXPECT_FALSE(std::filesystem::exists(prog.datei("Salotto-kopie.dat")));
        EXPECT_EQ(LOTTO1.AnzahlZiehungen, 2);
        // The window is unloaded while this case's server still runs, so the next case opens a
        // fresh window against its own port.
        Forms::Unload("frmOnline");
        qunsetenv("TESSARIL_SERVER");
    }
}
