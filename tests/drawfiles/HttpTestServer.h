// A small HTTP server on 127.0.0.1 for download tests: answers every request with
// one canned raw response and records the requests it got.
#pragma once

#include <QByteArray>
#include <QTcpServer>
#include <QTcpSocket>

#include <vector>

class HttpTestServer : public QTcpServer {
public:
    HttpTestServer()
    {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = nextPendingConnection()) {
                auto* puffer = new QByteArray;
                connect(s, &QTcpSocket::readyRead, s, [this, s, puffer] {
                    puffer->append(s->readAll());
                    if (!puffer->contains("\r\n\r\n")) return;
                    anfragen.push_back(*puffer);
                    puffer->clear();
                    s->write(antwort);
                    s->flush();
                    s->disconnectFromHost();
                });
                connect(s, &QTcpSocket::disconnected, s, [s, puffer] {
                    delete puffer;
                    s->deleteLater();
                });
            }
        });
    }
    QString adresse(const char* pfad) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(QLatin1String(pfad));
    }
    // A complete 200 response with the body and its length.
    void setzeDatei(const QByteArray& body)
    {
        antwort = "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) +
                  "\r\nConnection: close\r\n\r\n" + body;
    }

    QByteArray antwort;
    std::vector<QByteArray> anfragen;
};
