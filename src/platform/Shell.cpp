#include "platform/Shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include "core/kit/Programm.h"

namespace {
ShellRecorder& recorder()
{
    static ShellRecorder r;
    return r;
}
}  // namespace

void SetzeShellRecorder(ShellRecorder r) { recorder() = std::move(r); }

bool ShellOeffnen(const QString& pfadOderUrl)
{
    if (recorder()) {
        recorder()(pfadOderUrl);
        return true;
    }
    if (pfadOderUrl.isEmpty()) return false;
    // A scheme of two or more letters marks an address; "C:/..." style and plain
    // paths are files.
    const QUrl url(pfadOderUrl);
    const bool adresse = url.isValid() && url.scheme().size() > 1 && !pfadOderUrl.startsWith(QLatin1Char('/'));
    if (adresse) return QDesktopServices::openUrl(url);
    // A relative path means a file of the program folder, never of the current folder.
    const QString pfad = QDir::isRelativePath(pfadOderUrl)
                             ? QDir(QString::fromStdString(ProgrammOrdner())).filePath(pfadOderUrl)
                             : pfadOderUrl;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::cleanPath(pfad)));
}
