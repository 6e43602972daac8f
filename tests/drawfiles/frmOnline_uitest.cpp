#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "HttpTestServer.h"
#include "Fenstertest.h"
#include "drawfiles/frmOnline.h"

namespace {
std::string ziehungen(int n)
{
    std::string s;
    for (int i = 1; i <= n; ++i) s += "2024," + std::string(i < 10 ? "0" : "") + std::to_string(i) + ",03,11,23,34,40,47,00,5\r\n";
    return s;
}

// n draws over as many years as they need: a file of many transfer blocks.
std::string vieleZiehungen(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += Ziehungsdateizeile(1960 + i / 52, i % 52 + 1, {3, 11, 23, 34, 40, 47}, 0, 5);
    return s;
}

// Every entry of a folder with the bytes of its plain files ("<Ordner>" for a folder):
// a rejected or failed update leaves it as it was.
std::map<std::string, std::string> ordnerstand(const std::string& ordner)
{
    std::map<std::string, std::string> stand;
    for (const auto& e : std::filesystem::directory_iterator(ordner)) {
        std::string inhalt = "<Ordner>";
        if (!e.is_directory()) {
            std::ifstream f(e.path(), std::ios::binary);
            inhalt.assign(std::istreambuf_iterator<char>(f), {});
        }
        stand[e.path().filename().string()] = inhalt;
    }
    return stand;
}

// The raw answers of the test server that fail a transfer.
QByteArray nichtGefunden()
{
    return "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}
// The head announces the whole body, the connection ends after part of it.
QByteArray abgebrochen(const std::string& body)
{
    return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(static_cast<qsizetype>(body.size())) +
           "\r\nConnection: close\r\n\r\n" + QByteArray::fromStdString(body.substr(0, body.size() / 2));
}

// A folder's draw files by name and content; the loader reads the first.
struct Ordnerlage {
    const char* name;
    std::vector<std::pair<std::string, std::string>> dateien;
};

struct Umgebung : Fensterumgebung {
    HttpTestServer server;
    Umgebung()
    {
        qputenv("TESSARIL_SERVER", QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()).toUtf8());
    }
    ~Umgebung()
    {
        Forms::Unload("frmOnline");  // before the server goes
        qunsetenv("TESSARIL_SERVER");
    }
    frmOnline* fenster() { return Fenster<frmOnline>("frmOnline"); }
    // Writes the draw files, loads the Saturday series as the menu does (hidden) and
    // returns the file the loader read, which must be the first of them.
    std::string ordnerLaden(const std::vector<std::pair<std::string, std::string>>& dateien)
    {
        for (const auto& [name, inhalt] : dateien) schreiben(name, inhalt);
        const std::string gelesen = ZiehungsdateiFinden(pfad(), Spielart::Samstag);
        EXPECT_EQ(gelesen, datei(dateien.front().first));
        MenueVerstecken();
        Laden(Spielart::Samstag);
        return gelesen;
    }
};
}  // namespace

TEST(frmOnline, AcceptsANewerFile)
{
    Umgebung u;
    u.schreiben("SALOTTO.DAT", ziehungen(2));
    u.server.setzeDatei(QByteArray::fromStdString(ziehungen(3)));
    frmOnline* f = u.fenster();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->txtSa->text(), QStringLiteral("http://127.0.0.1:%1/lotto/Salotto.dat").arg(u.server.serverPort()));
    Klicken(f, "cmdStart", 1);
    EXPECT_EQ(LOTTO1.AnzahlZiehungen, 3);
    EXPECT_EQ(LOTTO1.Spielart, Spielart::Samstag);
    EXPECT_EQ(u.lesen("SALOTTO.DAT"), ziehungen(3));
    EXPECT_FALSE(std::filesystem::exists(u.datei("Salotto-kopie.dat")));
    ASSERT_EQ(u.msgBoxen.size(), 1u);
    EXPECT_EQ(u.msgBoxen[0].titel, QStringLiteral("Lotto-Aktualisieren-Nachricht"));
    EXPECT_TRUE(u.msgBoxen[0].text.endsWith(QStringLiteral("2024/03 ->  3, 11, 23, 34, 40, 47  SZ:  5")));
    EXPECT_EQ(f->Label3->text(), QStringLiteral("100,0 %"));
    EXPECT_EQ(f->lblStatus[6]->text(), QStringLiteral("Status: Download  100,0% empfangen"));
    EXPECT_TRUE(f->cmdStart[1]->isEnabled());
}

TEST(frmOnline, TheDrawFileStaysInPlaceDuringTheTransfer)
{
    // Killed at any moment of the download, the program would find its draw file: the
    // backup is a copy, and the file is replaced only by the complete download.
    Umgebung u;
    u.schreiben("SALOTTO.DAT", ziehungen(2));
    u.server.setzeDatei(QByteArray::fromStdString(ziehungen(3)));
    frmOnline* f = u.fenster();
    std::vector<std::string> waehrend;
    QObject::connect(&f->dl, &clsDownload::Update, f, [&] { waehrend.push_back(u.lesen("SALOTTO.DAT")); });
    Klicken(f, "cmdStart", 1);
    ASSERT_FALSE(waehrend.empty());
    for (const std::string& w : waehrend) EXPECT_EQ(w, ziehungen(2));
    // The download took the place of the file it replaced: one draw file, the new bytes.
    EXPECT_EQ(u.lesen("SALOTTO.DAT"), ziehungen(3));
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(u.pfad())) namen.push_back(e.path().filename().string());
    EXPECT_EQ(std::count(namen.begin(), namen.end(), "SALOTTO.DAT"), 1);
    EXPECT_EQ(std::count(namen.begin(), namen.end(), "Salotto.dat"), 0);
    EXPECT_EQ(std::count(namen.begin(), namen.end(), "Salotto-kopie.dat"), 0);
}

TEST(frmOnline, UpdatesTheFileTheLoaderReadsBesideAnotherSpelling)
{
    // The ZIP unpacked beside the program brings "Salotto.dat" next to "SALOTTO.DAT": the
    // update replaces, backs up and checks the file the loader reads, and reports its
    // new last draw; the other spelling stays as it was.
    const struct {
        int knopf;
        Spielart spielart;
        const char* gelesen;
        const char* daneben;
        const char* kopie;
    } faelle[] = {{1, Spielart::Samstag, "SALOTTO.DAT", "Salotto.dat", "Salotto-kopie.dat"},
                  {2, Spielart::MittwochA, "MALOTTO.DAT", "Malotto.dat", "Malotto-kopie.dat"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.gelesen);
        Umgebung u;
        u.schreiben(fall.gelesen, ziehungen(2));
        u.schreiben(fall.daneben, ziehungen(1));
        u.server.setzeDatei(QByteArray::fromStdString(ziehungen(3)));
        frmOnline* f = u.fenster();
        for (int zweimal = 0; zweimal < 2; ++zweimal) {
            u.msgBoxen.clear();
            Klicken(f, "cmdStart", fall.knopf);
            EXPECT_EQ(u.lesen(fall.gelesen), ziehungen(3));
            EXPECT_EQ(u.lesen(fall.daneben), ziehungen(1));
            EXPECT_FALSE(std::filesystem::exists(u.datei(fall.kopie)));
            EXPECT_EQ(LOTTO1.AnzahlZiehungen, 3);
            ASSERT_EQ(u.msgBoxen.size(), 1u);
            EXPECT_EQ(u.msgBoxen[0].titel, QStringLiteral("Lotto-Aktualisieren-Nachricht"));
            EXPECT_TRUE(u.msgBoxen[0].text.contains(QStringLiteral("\r\n2024/03 -> ")))
                << u.msgBoxen[0].text.toStdString();
        }
        LOTTO1.Spielart = fall.spielart;
        ZiehungenLaden();
        EXPECT_EQ(LOTTO1.AnzahlZiehungen, 3);
    }
}

TEST(frmOnline, LeftoversOfAKilledUpdateGoAtTheNextOne)
{
    // Killed during the transfer, an update leaves the temporary file of its download
    // (or of its backup) in the program folder; the next update removes exactly those.
    Umgebung u;
    u.schreiben("SALOTTO.DAT", ziehungen(2));
    const std::vector<std::string> reste = {"SALOTTO.DAT.tmpk1Ll3d", "Salotto.dat.tmpABCDEF",
                                            "Salotto-kopie.dat.tmp4x5y6z"};
    const std::vector<std::string> andere = {"SALOTTO.DAT.tmpk1Ll3", "Salotto.dat.tmpABCDEF.txt", "Salotto.tmpABCDEF",
                                             "Tipps.dat.tmpk1Ll3d"};
    for (const std::string& n : reste) u.schreiben(n, "2024,01,03,1");
    for (const std::string& n : andere) u.schreiben(n, "meins");
    u.server.setzeDatei(QByteArray::fromStdString(ziehungen(3)));
    Klicken(u.fenster(), "cmdStart", 1);
    EXPECT_EQ(u.lesen("SALOTTO.DAT"), ziehungen(3));
    for (const std::string& n : reste) EXPECT_FALSE(std::filesystem::exists(u.datei(n))) << n;
    for (const std::string& n : andere) EXPECT_EQ(u.lesen(n), "meins") << n;
}

TEST(frmOnline, ARejectedDownloadGivesTheLoadersFileItsOwnBytesBack)
{
    // Whatever spellings of the draw file the folder holds, a rejected download ends
    // with the very file the loader read holding its own old bytes again: backed up
    // from that file, put back over that file. Another spelling keeps its bytes, no
    // spelling appears that was not there, and the program goes on with the old draws.
    const std::string alt = ziehungen(3);
    const std::string daneben = ziehungen(5);
    const Ordnerlage ordner[] = {
        {"beside another spelling", {{"SALOTTO.DAT", alt}, {"Salotto.dat", daneben}}},
        {"only the archive's spelling", {{"Salotto.dat", alt}}},
    };
    const std::string zerschnitten = ziehungen(4).substr(0, ziehungen(4).size() - 12);
    const struct {
        const char* name;
        std::string body;
        bool transferAbgebrochen;
        bool meldung;  // the message that the file is restored
    } ablehnungen[] = {
        {"an older file", ziehungen(2), false, true},
        {"a file cut off inside a record", zerschnitten, false, true},
        {"a transfer cut off", ziehungen(4), true, false},
    };
    for (const auto& o : ordner) {
        for (const auto& a : ablehnungen) {
            SCOPED_TRACE(std::string(o.name) + ", " + a.name);
            Umgebung u;
            const std::string gelesen = u.ordnerLaden(o.dateien);
            ASSERT_EQ(LOTTO1.AnzahlZiehungen, 3);
            const MenueSerieStand serie;
            if (a.transferAbgebrochen) u.server.antwort = abgebrochen(a.body);
            else u.server.setzeDatei(QByteArray::fromStdString(a.body));
            frmOnline* f = u.fenster();
            const auto vorher = ordnerstand(u.pfad());

            Klicken(f, "cmdStart", 1);
            EXPECT_EQ(u.server.anfragen.size(), 1u);
            EXPECT_EQ(ZiehungsdateiFinden(u.pfad(), Spielart::Samstag), gelesen);
            EXPECT_EQ(u.lesen(o.dateien.front().first), alt);
            EXPECT_EQ(ordnerstand(u.pfad()), vorher);
            serie.Unveraendert("after the rejected download");
            if (a.meldung) {
                ASSERT_EQ(u.msgBoxen.size(), 1u);
                EXPECT_EQ(u.msgBoxen[0].text,
                          QStringLiteral("Fehler: Die vom Server geladene Datei ist fehlerhaft oder ist älter als die "
                                         "Ziehungsdatei auf ihrem Rechner! Ihre Ziehungsdatei wird wieder hergestellt."));
            } else {
                EXPECT_TRUE(u.msgBoxen.empty());
                EXPECT_EQ(f->lblStatus[6]->text(), QStringLiteral("Status: Fehler 4, Download unvollständig"));
            }
            // Read again as at the next start, the file gives the same draws.
            u.Laden(Spielart::Samstag);
            serie.Unveraendert("read again");
        }
    }
}

TEST(frmOnline, ADrawFileThatVanishedDuringAFailedTransferComesBackUnderTheLoadersSpelling)
{
    // Deleted while the update waited for the server, the file in use comes back from
    // its backup with its old bytes, under the spelling the loader reads first. Another
    // spelling left beside it is neither taken for the download nor overwritten.
    const std::string alt = ziehungen(3);
    const std::string daneben = ziehungen(5);
    const Ordnerlage ordner[] = {
        {"the loader's spelling", {{"SALOTTO.DAT", alt}}},
        {"the archive's spelling", {{"Salotto.dat", alt}}},
        {"beside another spelling", {{"SALOTTO.DAT", alt}, {"Salotto.dat", daneben}}},
    };
    const struct {
        const char* name;
        QByteArray antwort;
        const char* status;
    } fehler[] = {
        {"a server error", nichtGefunden(), "Status: Fehler 404, Seite/Datei nicht gefunden"},
        {"a transfer cut off", abgebrochen(ziehungen(4)), "Status: Fehler 4, Download unvollständig"},
    };
    for (const auto& o : ordner) {
        for (const auto& fall : fehler) {
            SCOPED_TRACE(std::string(o.name) + ", " + fall.name);
            Umgebung u;
            const std::string gelesen = u.ordnerLaden(o.dateien);
            const MenueSerieStand serie;
            u.server.antwort = fall.antwort;
            frmOnline* f = u.fenster();
            auto erwartet = ordnerstand(u.pfad());
            erwartet.erase(o.dateien.front().first);
            erwartet[Ziehungsdateiname(Spielart::Samstag)] = alt;
            bool geloescht = false;
            QObject::connect(&f->dl, &clsDownload::Update, f, [&] {
                if (!geloescht) geloescht = std::filesystem::remove(gelesen);
            });

            Klicken(f, "cmdStart", 1);
            ASSERT_TRUE(geloescht);
            EXPECT_EQ(f->lblStatus[6]->text(), QString::fromUtf8(fall.status));
            EXPECT_EQ(ZiehungsdateiFinden(u.pfad(), Spielart::Samstag), u.datei(Ziehungsdateiname(Spielart::Samstag)));
            EXPECT_EQ(ordnerstand(u.pfad()), erwartet);
            EXPECT_TRUE(u.msgBoxen.empty());
            EXPECT_TRUE(f->cmdStart[1]->isEnabled());
            serie.Unveraendert("after the failed transfer");
            u.Laden(Spielart::Samstag);
            serie.Unveraendert("read again");
        }
    }
}

TEST(frmOnline, AFailedTransferLeavesTheFileAnotherWriterPutInPlace)
{
    // While this update's transfer fails or is stopped, another writer (a second copy
    // of the program, or the user) replaces the draw file. That file was no download
    // of this update: it stays as it is, and no success, no record check and no
    // restore of the backup over it follow.
    const std::string alt = ziehungen(3);
    const struct {
        const char* name;
        std::string anderer;
    } andere[] = {{"one draw more", ziehungen(4)}, {"one draw fewer", ziehungen(2)}};
    const struct {
        const char* name;
        QByteArray antwort;
        bool schliessen;  // the user closes the window during the transfer
        const char* status;
    } fehler[] = {
        {"a transfer cut off", abgebrochen(vieleZiehungen(3000)), false, "Status: Fehler 4, Download unvollständig"},
        {"a server error", nichtGefunden(), false, "Status: Fehler 404, Seite/Datei nicht gefunden"},
        {"a transfer stopped", {}, true, "0"},
    };
    for (const auto& a : andere) {
        for (const auto& fall : fehler) {
            SCOPED_TRACE(std::string(a.name) + ", " + fall.name);
            Umgebung u;
            u.ordnerLaden({{"SALOTTO.DAT", alt}});
            const MenueSerieStand serie;
            if (fall.schliessen) u.server.setzeDatei(QByteArray::fromStdString(vieleZiehungen(3000)));
            else u.server.antwort = fall.antwort;
            frmOnline* f = u.fenster();
            f->Show();
            bool ersetzt = false;
            QObject::connect(&f->dl, &clsDownload::Update, f, [&] {
                if (ersetzt) return;
                // Written beside and renamed over, as a careful writer does.
                u.schreiben("anderer.tmp", a.anderer);
                std::filesystem::rename(u.datei("anderer.tmp"), u.datei("SALOTTO.DAT"));
                ersetzt = true;
                if (fall.schliessen) f->close();
            });

            Klicken(f, "cmdStart", 1);
            ASSERT_TRUE(ersetzt);
            EXPECT_EQ(f->lblStatus[6]->text(), QString::fromUtf8(fall.status));
            EXPECT_EQ(u.lesen("SALOTTO.DAT"), a.anderer);
            EXPECT_FALSE(std::filesystem::exists(u.datei("Salotto-kopie.dat")));
            EXPECT_TRUE(u.msgBoxen.empty()) << u.msgBoxen.front().text.toStdString();
            EXPECT_TRUE(f->cmdStart[1]->isEnabled());
            serie.Unveraendert("after the failed transfer");
        }
    }
}

TEST(frmOnline, AnUpdateSweepsLeftoversInTheFolderItDownloadsTo)
{
    // The target folder may be another than the program's, and an update killed while
    // it wrote there left its temporary files there. Starting an update removes those
    // of the writer's pattern for the file it fetches and for its backup, whatever the
    // case of their letters; names that only look alike, links and folders stay.
    const struct {
        int knopf;
        std::string name;
        std::vector<std::string> reste;
    } faelle[] = {
        {0, "ziehungen.zip", {"ziehungen.zip.tmpAb12Cd", "ZIEHUNGEN.ZIP.tmpQ9w8E7", "ziehungen-kopie.zip.tmpx1Y2z3"}},
        {1, "SALOTTO.DAT", {"SALOTTO.DAT.tmpAb12Cd", "Salotto.dat.tmpQ9w8E7", "Salotto-kopie.dat.tmpx1Y2z3"}},
        {2, "MALOTTO.DAT", {"MALOTTO.DAT.tmpAb12Cd", "malotto.dat.tmpQ9w8E7", "Malotto-kopie.dat.tmpx1Y2z3"}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Umgebung u;
        TempOrdner ziel;
        const std::vector<std::string> andere = {fall.name + ".tmpAb12C", fall.name + ".tmpAb12Cd.txt",
                                                 fall.name + ".tmpAb-2Cd", "Tipps.dat.tmpAb12Cd", "meins.txt"};
        for (const std::string& n : fall.reste) ziel.schreiben(n, "2024,01,03,1");
        for (const std::string& n : andere) ziel.schreiben(n, "meins");
        const std::string ordnerRest = fall.name + ".tmpOrdn1";
        const std::string linkRest = fall.name + ".tmpL1nk2";
        std::filesystem::create_directory(ziel.datei(ordnerRest));
        std::filesystem::create_symlink(ziel.datei("meins.txt"), ziel.datei(linkRest));
        u.server.setzeDatei(QByteArray::fromStdString(ziehungen(3)));
        frmOnline* f = u.fenster();
        f->txtFolder->setText(QString::fromStdString(ziel.pfad()));
        std::vector<std::string> beimStart;  // the leftovers still there at the first progress
        bool gestartet = false;
        QObject::connect(&f->dl, &clsDownload::Update, f, [&] {
            if (gestartet) return;
            gestartet = true;
            for (const std::string& n : fall.reste)
                if (std::filesystem::exists(ziel.datei(n))) beimStart.push_back(n);
        });

        Klicken(f, "cmdStart", fall.knopf);
        ASSERT_TRUE(gestartet);
        EXPECT_TRUE(beimStart.empty()) << beimStart.front();
        for (const std::string& n : fall.reste) EXPECT_FALSE(std::filesystem::exists(ziel.datei(n))) << n;
        for (const std::string& n : andere) EXPECT_EQ(ziel.lesen(n), "meins") << n;
        EXPECT_TRUE(std::filesystem::is_directory(ziel.datei(ordnerRest)));
        EXPECT_TRUE(std::filesystem::is_symlink(ziel.datei(linkRest)));
    }
}

TEST(frmOnline, RejectsAnOlderFileAndRestores)
{
    Umgebung u;
    u.schreiben("SALOTTO.DAT", ziehungen(3));
    u.server.setzeDatei(QByteArray::fromStdString(ziehungen(2)));
    frmOnline* f = u.fenster();
    Klicken(f, "cmdStart", 1);
    ASSERT_EQ(u.msgBoxen.size(), 1u);
    EXPECT_TRUE(u.msgBoxen[0].text.startsWith(QStringLiteral("Fehler: Die vom Server geladene Datei")));
    EXPECT_EQ(u.lesen("SALOTTO.DAT"), ziehungen(3));
    EXPECT_FALSE(std::filesystem::exists(u.datei("Salotto-kopie.dat")));
    // The program goes on with the restored history, and no second update starts.
    EXPECT_EQ(LOTTO1.AnzahlZiehungen, 3);
    EXPECT_FALSE(f->cmdStart[1]->isEnabled());
}

// A download counts only when every record passes the record check: a web page or
// impossible values are rejected and the old file comes back, whatever their number
// of lines.
TEST(frmOnline, ADownloadThatFailsTheRecordCheckIsRejected)
{
    std::string seite = "<!DOCTYPE html>\r\n<html><head><title>Anmeldung</title></head><body>\r\n";
    for (int i = 0; i < 37000; ++i) seite += "<p>" + std::to_string(i) + "</p>\r\n";
    const struct {
        const char* name;
        std::string inhalt;
    } faelle[] = {
        {"a web page of many lines", seite},
        {"more draws, one of them impossible", ziehungen(3) + "9999,99,99,98,97,96,95,94,93,9\r\n"},
        {"more draws, one field no number", ziehungen(3) + "2024,xx,03,11,23,34,40,47,00,5\r\n"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Umgebung u;
        u.schreiben("SALOTTO.DAT", ziehungen(2));
        u.server.setzeDatei(QByteArray::fromStdString(fall.inhalt));
        frmOnline* f = u.fenster();
        Klicken(f, "cmdStart", 1);
        ASSERT_EQ(u.msgBoxen.size(), 1u);
        EXPECT_TRUE(u.msgBoxen[0].text.startsWith(QStringLiteral("Fehler: Die vom Server geladene Datei ist fehlerhaft")));
        EXPECT_EQ(u.lesen("SALOTTO.DAT"), ziehungen(2));
        EXPECT_FALSE(std::filesystem::exists(u.datei("Salotto-kopie.dat")));
        EXPECT_EQ(LOTTO1.AnzahlZiehungen, 2);
    }
}

TEST(frmOnline, ServerErrorKeepsTheOldFile)
{
    Umgebung u;
    u.schreiben("SALOTTO.DAT", ziehungen(3));
    u.server.antwort = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    frmOnline* f = u.fenster();
    Klicken(f, "cmdStart", 1);
    EXPECT_EQ(f->lblStatus[6]->text(), QStringLiteral("Status: Fehler 404, Seite/Datei nicht gefunden"));
    EXPECT_EQ(u.lesen("SALOTTO.DAT"), ziehungen(3));
    EXPECT_TRUE(u.msgBoxen.empty());
    EXPECT_TRUE(f->cmdStart[1]->isEnabled());
    EXPECT_EQ(LOTTO1.AnzahlZiehungen, 3);
}

TEST(frmOnline, TargetFolderMustExist)
{
    Umgebung u;
    frmOnline* f = u.fenster();
    f->txtFolder->setText(QString::fromStdString(u.pfad()) + "gibtsnicht");
    Klicken(f, "cmdStart", 0);
    ASSERT_EQ(u.msgBoxen.size(), 1u);
    EXPECT_EQ(u.msgBoxen[0].text, QStringLiteral("Bitte ein gültiges, vorhandenes Verzeichnis angeben."));
    EXPECT_TRUE(u.server.anfragen.empty());
}

TEST(frmOnline, ZipDownloadKeepsTheNewFile)
{
    Umgebung u;
    u.schreiben("ziehungen.zip", "alt");
    u.server.setzeDatei("neu");
    frmOnline* f = u.fenster();
    f->txtFolder->setText(QString::fromStdString(u.pfad()));
    Klicken(f, "cmdStart", 0);
    EXPECT_EQ(u.lesen("ziehungen.zip"), "neu");
}

TEST(frmOnline, NoUpdateWithoutABackup)
{
    Umgebung u;
    u.schreiben("SALOTTO.DAT", ziehungen(2));
    std::filesystem::create_directory(u.datei("Salotto-kopie.dat"));
    u.schreiben("Salotto-kopie.dat/inhalt", "x");
    u.server.setzeDatei(QByteArray::fromStdString(ziehungen(3)));
    frmOnline* f = u.fenster();
    Klicken(f, "cmdStart", 1);
    ASSERT_EQ(u.msgBoxen.size(), 1u);
    EXPECT_TRUE(u.msgBoxen[0].text.startsWith(QStringLiteral("Die Sicherungskopie Salotto-kopie.dat")));
    EXPECT_TRUE(u.server.anfragen.empty());
    EXPECT_EQ(u.lesen("SALOTTO.DAT"), ziehungen(2));
    EXPECT_TRUE(f->cmdStart[1]->isEnabled());
}

TEST(frmOnline, OpenedAgainAfterItsCloseStoppedTheTransferItShowsNone)
{
    // Closed while the body comes in and opened again from the menu before the
    // transfer has stopped: the window shows what it shows before a first start, and
    // the draw file stays as it was.
    Umgebung u;
    u.schreiben("SALOTTO.DAT", ziehungen(2));
    u.server.setzeDatei(QByteArray(100000, 'x'));
    u.MenueVerstecken();
    frmOnline* f = u.fenster();
    f->Show();
    int updates = 0;
    QObject::connect(&f->dl, &clsDownload::Update, f, [&] {
        if (++updates > 1) return;
        EXPECT_TRUE(f->lblStatus[6]->text().endsWith(QStringLiteral("empfangen")));
        f->close();
        EXPECT_EQ(AusDemMenue("Command5", "frmOnline"), f);
        // The block the stopped transfer had in hand is reported after all: the
        // reopened window shows none of it.
        emit f->dl.Update();
        for (QLabel* l : f->lblStatus) EXPECT_EQ(l->text(), QStringLiteral("0")) << l->objectName().toStdString();
        EXPECT_EQ(f->Label3->text(), QStringLiteral("0 %"));
        EXPECT_EQ(f->Picture1->Wert(), 0);
    });
    Klicken(f, "cmdStart", 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Forms::Find("frmOnline"), f);
    EXPECT_GE(updates, 1);
    EXPECT_TRUE(f->isVisible());
    for (QLabel* l : f->lblStatus) EXPECT_EQ(l->text(), QStringLiteral("0")) << l->objectName().toStdString();
    EXPECT_EQ(f->Label3->text(), QStringLiteral("0 %"));
    EXPECT_EQ(f->Picture1->Wert(), 0);
    EXPECT_TRUE(f->cmdStart[1]->isEnabled());
    EXPECT_EQ(u.lesen("SALOTTO.DAT"), ziehungen(2));
    EXPECT_FALSE(std::filesystem::exists(u.datei("Salotto-kopie.dat")));
    EXPECT_TRUE(u.msgBoxen.empty());

    // A new transfer in the reopened window shows its progress again, block by block
    // up to the whole file.
    const std::string neu = vieleZiehungen(3000);
    u.server.setzeDatei(QByteArray::fromStdString(neu));
    std::vector<QString> anteile;
    QObject::connect(&f->dl, &clsDownload::Update, f, [&] { anteile.push_back(f->Label3->text()); });
    Klicken(f, "cmdStart", 1);
    ASSERT_GE(anteile.size(), 2u);
    for (const QString& a : anteile) EXPECT_NE(a, QStringLiteral("0 %"));
    EXPECT_EQ(anteile.back(), QStringLiteral("100,0 %"));
    const QString bytes = QString::number(neu.size()) + QStringLiteral(" Bytes");
    EXPECT_EQ(f->lblStatus[0]->text(), bytes);
    EXPECT_EQ(f->lblStatus[1]->text(), bytes);
    EXPECT_EQ(f->lblStatus[6]->text(), QStringLiteral("Status: Download  100,0% empfangen"));
    EXPECT_EQ(f->Label3->text(), QStringLiteral("100,0 %"));
    EXPECT_EQ(f->Picture1->Wert(), 100);
    EXPECT_EQ(u.lesen("SALOTTO.DAT"), neu);
    EXPECT_EQ(LOTTO1.AnzahlZiehungen, 3000);
}
