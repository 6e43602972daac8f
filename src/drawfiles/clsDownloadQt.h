// Fetches one file over plain HTTP into a folder, reporting progress and errors
// through the Update signal and its read-only properties.
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>

class clsDownload : public QObject {
    Q_OBJECT
public:
    explicit clsDownload(QObject* parent = nullptr);

    // Fetches `adresse` into `zielordner` + the last path segment of the address (a
    // file of that name found ignoring case), or into `zieldatei` when the caller names
    // the file of that folder to replace. Returns when the transfer has ended, failed
    // or been stopped. The file is written under a temporary name and takes its own
    // name only when the whole body (Size bytes) has arrived; only then is the answer
    // true, so a caller never takes a file that another writer put there for its own.
    bool Download(const QString& adresse, const QString& zielordner, const QString& zieldatei = QString());

    uint8_t Status() const { return status_; }
    int32_t Size() const { return size_; }
    int32_t ReceivedBytes() const { return received_; }
    double Speed() const { return speed_; }
    void StopDownload(bool stop) { stop_ = stop; }
    int32_t Downloadtime() const { return downloadtime_; }
    int32_t ErrorNumber() const { return errorNumber_; }
    QString ErrorDescription() const { return errorDescription_; }

    // Milliseconds without any answer after which a transfer counts as failed.
    static void SetzeZeitlimit(int ms);

    // Address of the download server: TESSARIL_SERVER or the built-in default.
    static QString Server();

signals:
    void Update();

private:
    void fehler(int32_t nummer, const QString& text);

    uint8_t status_ = 0;
    int32_t size_ = 0;
    int32_t received_ = 0;
    double speed_ = 0;
    bool stop_ = false;
    int32_t downloadtime_ = 0;
    int32_t errorNumber_ = 0;
    QString errorDescription_;
};
