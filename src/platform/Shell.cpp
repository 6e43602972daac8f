#include "platform/Shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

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
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::cleanPath(pfadOderUrl)));
}
