#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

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
    EXPECT_EQ(LOTTO1.Spielart, 1);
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
        const char* gelesen;
        const char* daneben;
        const char* kopie;
    } faelle[] = {{1, "SALOTTO.DAT", "Salotto.dat", "Salotto-kopie.dat"},
                  {2, "MALOTTO.DAT", "Malotto.dat", "Malotto-kopie.dat"}};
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
        LOTTO1.Spielart = static_cast<int16_t>(fall.knopf);
        ZiehungenLaden(0);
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
}
