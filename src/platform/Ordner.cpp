#include "platform/Ordner.h"

#include <QAbstractScrollArea>
#include <QDir>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTextEdit>

namespace {
QString& desktopErsatz()
{
    static QString o;
    return o;
}

QString ohneSchraegstrich(QString p)
{
    while (p.size() > 1 && p.endsWith(QLatin1Char('/'))) p.chop(1);
    return p;
}

bool istWurzel(const QString& p)
{
    return p.isEmpty() || QDir(p).isRoot() || QDir::cleanPath(p) == QLatin1String("/");
}

// setViewportMargins is protected; a pointer to the inherited member reaches it
// for any scroll area.
struct RandZugriff : QAbstractScrollArea {
    static void setzen(QAbstractScrollArea* a, const QMargins& m)
    {
        void (QAbstractScrollArea::*f)(const QMargins&) = &RandZugriff::setViewportMargins;
        (a->*f)(m);
    }
};
}  // namespace

void SetzeDesktopOrdner(const QString& ordner) { desktopErsatz() = ordner; }

QString SpezialOrdner(int32_t nummer)
{
    if (nummer != 0) return QString();
    QString desktop = desktopErsatz().isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)
                                                : desktopErsatz();
    desktop = QDir::cleanPath(desktop);
    if (!istWurzel(desktop) && QDir().mkpath(desktop)) return ohneSchraegstrich(desktop);
    const QString home = QDir::cleanPath(QDir::homePath());
    if (!istWurzel(home) && QDir(home).exists()) return ohneSchraegstrich(home);
    return ohneSchraegstrich(QDir::cleanPath(QDir::tempPath()));
}

QString AusgabeOrdner() { return SpezialOrdner(0); }

int32_t TextboxRaender(QAbstractScrollArea* box, int32_t links, int32_t oben, int32_t rechts, int32_t unten)
{
    if (!box) return 0;
    // The text starts right at the viewport's edge; the margins alone make the gap.
    if (auto* t = qobject_cast<QTextEdit*>(box)) t->document()->setDocumentMargin(0);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(box)) p->document()->setDocumentMargin(0);
    RandZugriff::setzen(box, QMargins(links + 1, oben + 1, rechts + 2, unten + 2));
    // The margin strip shows the box's own background, like the rest of the text area.
    box->setBackgroundRole(QPalette::Base);
    box->setAutoFillBackground(true);
    return 1;
}
