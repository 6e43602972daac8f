/*
 * Downloads one file over plain HTTP into a folder, waiting inside the call while the network
 * events run. Download resets the progress fields, waits for the head and accepts only status 200
 * with a positive Content-Length. It then reads the body in blocks of 8192 bytes into an
 * AtomareDatei and keeps the file only when exactly that many bytes arrived. Each block updates
 * received_, speed_ and downloadtime_ and emits Update; fehler stores an error number and text and
 * emits Update too. stop_ is checked while waiting and after each block, and ends the call with
 * false and no error number.
 */
#include "drawfiles/clsDownloadQt.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

#include "core/kit/Dateien.h"
#include "core/kit/clsTimer.h"
#include "drawfiles/cURL.h"
#include "platform/Laufkit.h"

namespace {
constexpr int Blockgroesse = 8192;
// Shared by every instance; SetzeZeitlimit changes it for the requests made afterwards.
int zeitlimit = 30000;  // ms without any answer from the server
}  // namespace

clsDownload::clsDownload(QObject* parent) : QObject(parent) {}

void clsDownload::SetzeZeitlimit(int ms)
{
    zeitlimit = ms;
}

QString clsDownload::Server()
{
    const QByteArray env = qgetenv("TESSARIL_SERVER");
    return env.isEmpty() ? QStringLiteral("http://lotto.tessaril.invalid") : QString::fromUtf8(env);
}

void clsDownload::fehler(int32_t nummer, const QString& text)
{
    errorNumber_ = nummer;
    errorDescription_ = text;
    emit Update();
}

bool clsDownload::Download(const QString& adresse, const QString& zielordner, const QString& zieldatei)
{
    stop_ = false;
    size_ = 0;
    speed_ = 0;
    received_ = 0;
    downloadtime_ = 0;
    errorNumber_ = 0;
    errorDescription_.clear();
    status_ = 1;

    // Every return of Download goes through this, so status_ is 0 again whatever the outcome.
    auto aufraeumen = [this](bool fertig = false) {
        Weiterlaufen();
        status_ = 0;
        return fertig;
    };

    cURL url;
    // Only lScheme 3 is accepted, so an https or ftp address fails with error 2.
    if (!url.GetURL(adresse.toStdString()) || url.lScheme() != 3) {
        fehler(2, QStringLiteral("URL nicht interpretierbar"));
        return aufraeumen();
    }

    QUrl qurl;
    qurl.setScheme(QStringLiteral("http"));
    qurl.setHost(QString::fromStdString(url.HostName()));
    qurl.setPort(url.Port());
    if (!url.UserName().empty()) qurl.setUserName(QString::fromStdString(url.UserName()));
    if (!url.Password().empty()) qurl.setPassword(QString::fromStdString(url.Password()));
    qurl.setPath(QString::fromStdString(url.URLPath()), QUrl::TolerantMode);
    const size_t frage = url.URLExtraInfo().find('?');
    // Only an extra part starting with '?' becomes the query; a fragment alone is not sent.
    if (frage == 0) qurl.setQuery(QString::fromStdString(url.URLExtraInfo().substr(1)), QUrl::TolerantMode);
    if (!qurl.isValid()) {
        fehler(2, QStringLiteral("URL nicht interpretierbar"));
        return aufraeumen();
    }

    QNetworkAccessManager nam;
    QNetworkRequest req(qurl);
    req.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("http sample"));
    // Asking for an unencoded body keeps the number of bytes read comparable with Content-Length.
    req.setRawHeader("Accept-Encoding", "identity");
    req.setRawHeader("Cache-Control", "no-cache");
    req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // Redirects are not followed, so a 301 or 302 ends below as an error with that number.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    req.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    req.setTransferTimeout(zeitlimit);

    QPointer<QNetworkReply> reply = nam.get(req);
    auto warten = [&] {
        // Wait for more data, the end of the reply, or a stop request (checked every 50 ms).
        const QNetworkReply* r = reply.data();
        Warten(50)
            .Bis(r, &QNetworkReply::readyRead)
            .Bis(r, &QNetworkReply::finished)
            .Bis(r, &QNetworkReply::metaDataChanged)
            .Ausfuehren();
    };

    // The answer's head.
    while (reply && !reply->isFinished() && !reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) {
        if (stop_) {
            reply->abort();
            reply->deleteLater();
            return aufraeumen();
        }
        warten();
    }
    const QVariant statusAttr = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!statusAttr.isValid()) {
        reply->deleteLater();
        fehler(1, QStringLiteral("Server nicht gefunden"));
        return aufraeumen();
    }
    const int statuscode = statusAttr.toInt();
    // The status code itself becomes the error number: 404 gets its own text, and any other code
    // than 200 is reported as an unknown error.
    if (statuscode != 200) {
        reply->abort();
        reply->deleteLater();
        fehler(statuscode, statuscode == 404 ? QStringLiteral("Seite/Datei nicht gefunden") : QStringLiteral("Unbekannter Fehler"));
        return aufraeumen();
    }
    // A header of the HTTP reply, in 64 bits as Qt reads header bytes: no field of
    // the program's own, so no reading of the kit.
    bool ok = false;
    const qlonglong laenge = reply->rawHeader("Content-Length").trimmed().toLongLong(&ok);
    // A missing, unreadable, zero, negative or too large length is refused, so a reply without
    // Content-Length cannot be downloaded.
    if (!ok || laenge <= 0 || laenge > INT32_MAX) {
        reply->abort();
        reply->deleteLater();
        fehler(3, QStringLiteral("Downloadgröße 0 Byte"));
        return aufraeumen();
    }
    size_ = static_cast<int32_t>(laenge);

    const QString dateiname = QString::fromStdString(LetzterPfadteil(url.URLPath()));
    QString ordner = zielordner;
    if (!ordner.endsWith(QLatin1Char('/'))) ordner += QLatin1Char('/');
    // The file name is the last path segment. An address ending in '/' gives none, and "." or ".."
    // would name a folder.
    if (dateiname.isEmpty() || dateiname == QLatin1String(".") || dateiname == QLatin1String("..")) {
        reply->abort();
        reply->deleteLater();
        fehler(2, QStringLiteral("URL nicht interpretierbar"));
        return aufraeumen();
    }
    // The file of that name found ignoring case is the one replaced (also through a
    // link), unless the caller named it; the body goes to a temporary file beside it
    // until it is complete.
    const std::string pfad =
        zieldatei.isEmpty() ? DateiPfad(ordner.toStdString(), dateiname.toStdString()) : zieldatei.toStdString();
    AtomareDatei ziel;
    if (!ziel.Oeffnen(pfad)) {
        reply->abort();
        reply->deleteLater();
        fehler(5, QStringLiteral("Zieldatei kann nicht geschrieben werden"));
        return aufraeumen();
    }

    // Starts at 1 ms so the speed below never divides by zero. Only the time spent waiting and
    // reading is added, not the time spent writing.
    int64_t lesezeit = 1;
    const int64_t start = Millisekunden();
    bool gestoppt = false;
    bool schreibfehler = false;
    while (true) {
        // A block is read once 8192 bytes are buffered, the reply has ended or a stop is asked
        // for.
        const int64_t t0 = Millisekunden();
        while (reply && !reply->isFinished() && reply->bytesAvailable() < Blockgroesse && !stop_) warten();
        if (stop_) {
            gestoppt = true;
            break;
        }
        const QByteArray block = reply->read(Blockgroesse);
        const int64_t t1 = Millisekunden();
        // A failed write is only marked here; the block is still counted, and the loop ends below.
        if (!block.isEmpty() && !ziel.Schreiben(block.constData(), static_cast<size_t>(block.size()))) schreibfehler = true;
        lesezeit += t1 - t0;
        received_ += static_cast<int32_t>(block.size());
        speed_ = received_ / (static_cast<double>(lesezeit) / 1000.0);
        downloadtime_ = static_cast<int32_t>(t1 - start);
        if (!block.isEmpty()) emit Update();
        if (stop_) {
            gestoppt = true;
            break;
        }
        if (schreibfehler) break;
        // The normal end: a short block from a finished reply with nothing left to read.
        if (block.size() < Blockgroesse && reply->isFinished() && reply->bytesAvailable() == 0) break;
        // More bytes than announced end the loop; received_ then differs from size_ and gives
        // error 4.
        if (received_ > size_) break;
    }
    if (reply) {
        if (!reply->isFinished()) reply->abort();
        reply->deleteLater();
    }

    // A stop discards the partial file and leaves errorNumber_ at 0.
    if (gestoppt) {
        ziel.Verwerfen();
        return aufraeumen();
    }
    if (schreibfehler || received_ != size_) {
        // An incomplete body never replaces a file.
        ziel.Verwerfen();
        if (schreibfehler) fehler(5, QStringLiteral("Zieldatei kann nicht geschrieben werden"));
        else fehler(4, QStringLiteral("Download unvollständig"));
        return aufraeumen();
    }
    // Only now is the complete body handed to ziel to keep; a failure here is reported as error 5.
    if (!ziel.Schliessen()) {
        fehler(5, QStringLiteral("Zieldatei kann nicht geschrieben werden"));
        return aufraeumen();
    }
    // A stop that comes now finds the file in place: the transfer was over before it.
    return aufraeumen(true);
}
