/*
 * Gives number labels click signals, stores a tip field's marked state in a label's bold font and
 * its colours, and resolves the Desktop folder and the opening of files, each with a test override
 * held in a function-local static.
 */
#include "tips/TippHilfenQt.h"

#include <QDesktopServices>
#include <QDir>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QUrl>

#include "platform/VB.h"

void ZahlLabel::mousePressEvent(QMouseEvent* e)
{
    // Only a left press on an enabled label emits the signal; the base handler still runs for
    // every press.
    if (e->button() == Qt::LeftButton && isEnabled()) emit geklickt();
    QLabel::mousePressEvent(e);
}

void ZahlLabel::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && isEnabled()) emit doppelklick();
    QLabel::mouseDoubleClickEvent(e);
}

void TippfeldMarkierung(QLabel* l, bool markiert)
{
    if (!l) return;
    QFont f = l->font();
    // IstMarkiert reads only the bold flag, so the font has to change together with the colours.
    f.setBold(markiert);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, VBFarbe(markiert ? 0xFFFF00u : 0x80000005u));
    p.setColor(QPalette::WindowText, VBFarbe(markiert ? 0x0000FFu : 0x000000u));
    l->setAutoFillBackground(true);
    l->setPalette(p);
}

bool IstMarkiert(const QLabel* l)
{
    return l && l->font().bold();
}

namespace {
QString& DesktopVorgabe()
{
    static QString s;
    return s;
}
std::function<void(const QString&)>& Recorder()
{
    static std::function<void(const QString&)> r;
    return r;
}
}  // namespace

QString DesktopOrdner()
{
    // The test override is used first, then the system Desktop, then the home folder when the
    // Desktop is unknown or is the root.
    QString d = DesktopVorgabe();
    if (d.isEmpty()) d = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (d.isEmpty() || d == QStringLiteral("/")) d = QDir::homePath();
    // The folder is created on every call, so callers can write into it at once.
    QDir().mkpath(d);
    if (!d.endsWith('/')) d += '/';
    return d;
}

void SetzeDesktopOrdner(const QString& ordner)
{
    DesktopVorgabe() = ordner;
}

void DateiOeffnenLassen(const QString& pfad)
{
    // When a recorder is installed, it receives the path instead of the desktop services, and
    // nothing is opened.
    if (Recorder()) {
        Recorder()(pfad);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(pfad));
}

void SetzeOeffnenRecorder(std::function<void(const QString&)> r)
{
    Recorder() = std::move(r);
}
