/*
 * Tests the downloader against HttpTestServer on 127.0.0.1. cURL splits an address into its parts.
 * clsDownload::Download stores the body in a folder under the address's last path part, emits
 * Update while Status is 1, and returns true only when the file took its place. Each failure case
 * (HTTP error, unknown or short length, redirect, bad address, refused or silent server, stop)
 * must leave no file. laden runs one download, counting updates and collecting every nonzero error
 * number seen during it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "HttpTestServer.h"
#include "drawfiles/cURL.h"
#include "drawfiles/clsDownloadQt.h"

namespace {
// Gives an empty array when the file cannot be opened, so a missing file never equals a non-empty
// body.
QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Lauf {
    int updates = 0;
    std::vector<int32_t> fehler;
    bool fertig = false;  // what Download answered: the file took its place
};

// The handler checks that Status stays 1 while updates arrive; once Download returns, Status must
// be 0.
Lauf laden(clsDownload& dl, const QString& adresse, const QString& ordner)
{
    Lauf l;
    QObject::connect(&dl, &clsDownload::Update, [&] {
        ++l.updates;
        if (dl.ErrorNumber()) l.fehler.push_back(dl.ErrorNumber());
        EXPECT_EQ(dl.Status(), 1);
    });
    l.fertig = dl.Download(adresse, ordner);
    // Disconnected here because the handler holds references to the local Lauf and to dl, and must
    // not run after laden returns.
    QObject::disconnect(&dl, &clsDownload::Update, nullptr, nullptr);
    EXPECT_EQ(dl.Status(), 0);
    return l;
}
}  // namespace

TEST(cURL, SplitsAddresses)
{
    cURL u;
    // User, password, port, path and query are split apart; the query keeps its question mark.
    ASSERT_TRUE(u.GetURL("http://user:pw@lotto.example:8080/lotto/Salotto.dat?x=1"));
    EXPECT_EQ(u.lScheme(), 3);
    EXPECT_EQ(u.HostName(), "lotto.example");
    EXPECT_EQ(u.Port(), 8080);
    EXPECT_EQ(u.UserName(), "user");
    EXPECT_EQ(u.Password(), "pw");
    EXPECT_EQ(u.URLPath(), "/lotto/Salotto.dat");
    EXPECT_EQ(u.URLExtraInfo(), "?x=1");
    // Without a port, an https address gets 443.
    ASSERT_TRUE(u.GetURL("https://host/a"));
    EXPECT_EQ(u.lScheme(), 4);
    EXPECT_EQ(u.Port(), 443);
    EXPECT_FALSE(u.GetURL("kein Link"));
    // Yields the text after the last slash, or the whole text when there is none.
    EXPECT_EQ(LetzterPfadteil("/lotto/Salotto.dat"), "Salotto.dat");
    EXPECT_EQ(LetzterPfadteil("datei"), "datei");
}

TEST(clsDownload, WholeBodyInBlocks)
{
    HttpTestServer server;
    QTemporaryDir dir;
    // The sizes are below one 8192-byte block, exactly three blocks, and three blocks plus 17
    // bytes. For the last size, at least (24593 + 8191) / 8192 = 4 updates are expected.
    for (int groesse : {100, 8192 * 3, 8192 * 3 + 17}) {
        QByteArray body(groesse, 'x');
        // A repeating digit pattern makes a misplaced or missing block show in the comparison.
        for (int i = 0; i < groesse; ++i) body[i] = static_cast<char>('0' + i % 10);
        server.setzeDatei(body);
        clsDownload dl;
        const Lauf l = laden(dl, server.adresse("/lotto/Salotto.dat"), dir.path() + "/");
        EXPECT_TRUE(l.fehler.empty());
        EXPECT_TRUE(l.fertig);
        EXPECT_EQ(dl.Size(), groesse);
        EXPECT_EQ(dl.ReceivedBytes(), groesse);
        EXPECT_GE(l.updates, (groesse + 8191) / 8192);
        EXPECT_GT(dl.Speed(), 0);
        EXPECT_EQ(inhalt(dir.path() + "/Salotto.dat"), body) << groesse;
    }
    // The last request must carry the path and ask for identity encoding.
    const QByteArray& anfrage = server.anfragen.back();
    EXPECT_TRUE(anfrage.startsWith("GET /lotto/Salotto.dat HTTP/1.1\r\n"));
    EXPECT_TRUE(anfrage.contains("User-Agent: http sample\r\n"));
    EXPECT_TRUE(anfrage.contains("Accept-Encoding: identity\r\n"));
}

TEST(clsDownload, ErrorsLeaveNoFile)
{
    HttpTestServer server;
    QTemporaryDir dir;
    struct Fall {
        QByteArray antwort;
        int32_t fehler;
        const char* text;
    };
    // A chunked body without Content-Length gives 3, and a Content-Length of 1000 with a 12-byte
    // body gives 4. The 301 response is not followed and is reported with its status. Each case
    // reports exactly one error through Update.
    const Fall faelle[] = {
        {"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", 404, "Seite/Datei nicht gefunden"},
        {"HTTP/1.1 500 Oops\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", 500, "Unbekannter Fehler"},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n5\r\nhallo\r\n0\r\n\r\n", 3,
         "Downloadgröße 0 Byte"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 1000\r\nConnection: close\r\n\r\nnur ein Teil", 4, "Download unvollständig"},
        {"HTTP/1.1 301 Moved\r\nLocation: http://127.0.0.1:1/x\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", 301,
         "Unbekannter Fehler"},
    };
    for (const auto& f : faelle) {
        server.antwort = f.antwort;
        clsDownload dl;
        const Lauf l = laden(dl, server.adresse("/lotto/Malotto.dat"), dir.path() + "/");
        EXPECT_EQ(dl.ErrorNumber(), f.fehler);
        EXPECT_EQ(dl.ErrorDescription(), QString::fromUtf8(f.text));
        EXPECT_EQ(l.fehler.size(), 1u);
        EXPECT_FALSE(l.fertig) << f.fehler;
        EXPECT_FALSE(QFile::exists(dir.path() + "/Malotto.dat")) << f.fehler;
        // An empty folder also rules out a partial file left under another name.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0) << f.fehler;
    }
}

TEST(clsDownload, BadAddressAndNoServer)
{
    QTemporaryDir dir;
    clsDownload dl;
    EXPECT_FALSE(laden(dl, "https://127.0.0.1/lotto/Salotto.dat", dir.path() + "/").fertig);
    EXPECT_EQ(dl.ErrorNumber(), 2);
    EXPECT_EQ(dl.ErrorDescription(), QStringLiteral("URL nicht interpretierbar"));
    laden(dl, "kein Link", dir.path() + "/");
    EXPECT_EQ(dl.ErrorNumber(), 2);

    // Listening and then closing yields a port that nothing listens on, so the connection is
    // refused and gives error 1.
    QTcpServer belegt;
    belegt.listen(QHostAddress::LocalHost, 0);
    const quint16 port = belegt.serverPort();
    belegt.close();
    EXPECT_FALSE(laden(dl, QStringLiteral("http://127.0.0.1:%1/lotto/Salotto.dat").arg(port), dir.path() + "/").fertig);
    EXPECT_EQ(dl.ErrorNumber(), 1);
    EXPECT_EQ(dl.ErrorDescription(), QStringLiteral("Server nicht gefunden"));
}

TEST(clsDownload, StopLeavesNoPartialFile)
{
    HttpTestServer server;
    QTemporaryDir dir;
    server.setzeDatei(QByteArray(8192 * 40, 'z'));
    clsDownload dl;
    int updates = 0;
    QObject::connect(&dl, &clsDownload::Update, [&] {
        // Stopping from inside the second update ends the transfer there.
        if (++updates == 2) dl.StopDownload(true);
    });
    // Stopped, the transfer reports no error, and no file either.
    EXPECT_FALSE(dl.Download(server.adresse("/lotto/Salotto.dat"), dir.path() + "/"));
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(dl.Status(), 0);
    EXPECT_EQ(dl.ErrorNumber(), 0);
    EXPECT_FALSE(QFile::exists(dir.path() + "/Salotto.dat"));
}

TEST(clsDownload, SilentServerTimesOut)
{
    QTcpServer stumm;  // accepts connections and never answers
    stumm.listen(QHostAddress::LocalHost, 0);
    QTemporaryDir dir;
    // The limit is set on the class, so it holds for every clsDownload. It is put back to 30000 so
    // that later tests keep that value.
    clsDownload::SetzeZeitlimit(300);
    clsDownload dl;
    laden(dl, QStringLiteral("http://127.0.0.1:%1/lotto/Salotto.dat").arg(stumm.serverPort()), dir.path() + "/");
    clsDownload::SetzeZeitlimit(30000);
    // A server that never answers is reported with the same error 1 as a server that cannot be
    // reached.
    EXPECT_EQ(dl.ErrorNumber(), 1);
    EXPECT_FALSE(QFile::exists(dir.path() + "/Salotto.dat"));
}
