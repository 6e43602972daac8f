/*
 * Turns each open, save or folder request into a DateiDialogAnfrage and hands it to the installed
 * responder or to a non-native Qt file dialog with German labels. dateiDialog then resolves the
 * answer against the start folder and checks it. Open needs an existing file. Save asks before
 * replacing an existing file, and answering "Nein" shows the dialog again. The responder is one
 * static shared by every call, so a responder installed with SetzeDateiDialogResponder affects all
 * three entry points.
 */
#include "platform/Dialoge.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "core/kit/Programm.h"
#include "platform/MsgBox.h"

namespace {
// The responder is built on first use; while it holds no target, zeigen shows the real dialog.
DateiDialogResponder& responder()
{
    static DateiDialogResponder r;
    return r;
}

// Strips one leading "*" and then one leading "." from the suffix, so "*.txt", ".txt" and "txt"
// all give "txt". A suffix that still holds a wildcard gives nothing: "*.*" becomes "*" and is
// dropped.
QString endung(QString e)
{
    e = e.trimmed();
    if (e.startsWith(QLatin1Char('*'))) e.remove(0, 1);
    if (e.startsWith(QLatin1Char('.'))) e.remove(0, 1);
    if (e.contains(QLatin1Char('*')) || e.contains(QLatin1Char('?'))) return QString();
    return e;
}

QString zeigen(QWidget* owner, const DateiDialogAnfrage& a)
{
    // A responder answer skips every dialog setting below and is checked by dateiDialog like a
    // dialog answer.
    if (responder()) return responder()(a);
    // Without an owner the dialog is parented to the active window.
    QFileDialog dlg(owner ? owner : QApplication::activeWindow(), a.titel, a.ordner);
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    // The overwrite question is our own, in German.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    dlg.setAcceptMode(a.modus == 1 ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Mode 1 accepts any name, mode 2 only folders, and every other mode only existing files.
    dlg.setFileMode(a.modus == 1 ? QFileDialog::AnyFile : a.modus == 2 ? QFileDialog::Directory : QFileDialog::ExistingFile);
    if (a.modus == 2) dlg.setOption(QFileDialog::ShowDirsOnly, true);
    dlg.setLabelText(QFileDialog::LookIn, QStringLiteral("Suchen in:"));
    dlg.setLabelText(QFileDialog::FileName, a.modus == 2 ? QStringLiteral("Ordner:") : QStringLiteral("Dateiname:"));
    dlg.setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
    dlg.setLabelText(QFileDialog::Accept, a.modus == 1   ? QStringLiteral("Speichern")
                                          : a.modus == 2 ? QStringLiteral("Auswählen")
                                                         : QStringLiteral("Öffnen"));
    dlg.setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
    if (!a.filterListe.isEmpty()) {
        dlg.setNameFilters(a.filterListe);
        dlg.selectNameFilter(a.filterListe.front());
    }
    const QString e = endung(a.standardEndung);
    if (!e.isEmpty()) dlg.setDefaultSuffix(e);
    // The suggested name is placed inside the start folder.
    if (!a.vorschlag.isEmpty()) dlg.selectFile(QDir(a.ordner).filePath(a.vorschlag));
    // Cancel and an empty selection both give the empty text that the callers treat as cancel.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return QString();
    return dlg.selectedFiles().front();
}

QString dateiDialog(int modus, QWidget* owner, const QString& titel, QString& ordner, const QString& vorschlag,
                    const QString& filter, const QString& standardEndung, QString* vollerPfad)
{
    DateiDialogAnfrage a;
    a.modus = modus;
    a.titel = titel;
    // An empty start folder means the program folder; OrdnerWaehlen uses the home folder instead.
    a.ordner = ordner.isEmpty() ? QString::fromStdString(ProgrammOrdner()) : ordner;
    a.vorschlag = vorschlag;
    a.filter = filter;
    a.filterListe = DateiFilterListe(filter);
    a.standardEndung = standardEndung;
    for (;;) {
        const QString gewaehlt = zeigen(owner, a);
        if (gewaehlt.isEmpty()) return QString();
        // A relative answer is taken as relative to the start folder; an absolute one stays as it
        // is.
        const QFileInfo fi(QDir(a.ordner).absoluteFilePath(gewaehlt));
        // A path that ends in a separator has no file name and counts as cancel.
        if (fi.fileName().isEmpty()) return QString();
        // Opening a file that does not exist ends the call with nothing and does not show the
        // dialog again.
        if (modus == 0 && !fi.exists()) return QString();
        if (modus == 1 && fi.exists()) {
            const QString frage = fi.fileName() + QStringLiteral(" ist bereits vorhanden.\nMöchten Sie sie ersetzen?");
            if (MsgBox(frage, vbYesNo | vbExclamation, titel, owner) != vbYes) {
                // After "Nein" the dialog reopens in the rejected file's folder with its name
                // proposed.
                a.ordner = fi.absolutePath();
                a.vorschlag = fi.fileName();
                continue;
            }
        }
        // `ordner` is written only on success and always ends in "/", for example "/home/a/x.txt"
        // gives "/home/a/".
        QString dir = fi.absolutePath();
        if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
        ordner = dir;
        if (vollerPfad) *vollerPfad = fi.absoluteFilePath();
        return fi.fileName();
    }
}
}  // namespace

void SetzeDateiDialogResponder(DateiDialogResponder r) { responder() = std::move(r); }

// Reads the text as pairs of description and patterns; an odd trailing description is dropped.
// Examples: "Texte|*.txt;*.asc" gives "Texte (*.txt *.asc)", "|*.txt" gives "(*.txt)", and a pair
// that is empty on both sides is skipped.
QStringList DateiFilterListe(const QString& filter)
{
    const QStringList teile = filter.split(QLatin1Char('|'));
    QStringList liste;
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
        const QString beschreibung = teile[i].trimmed();
        QStringList muster;
        for (const QString& m : teile[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (!m.trimmed().isEmpty()) muster << m.trimmed();
        if (beschreibung.isEmpty() && muster.isEmpty()) continue;
        const QString klammer = QStringLiteral("(") + muster.join(QLatin1Char(' ')) + QStringLiteral(")");
        // A description that already ends in its own patterns is used as it stands.
        if (beschreibung.endsWith(klammer)) liste << beschreibung;
        else liste << (beschreibung.isEmpty() ? klammer : beschreibung + QLatin1Char(' ') + klammer);
    }
    return liste;
}

QString DateiOeffnen(QWidget* owner, const QString& titel, QString& ordner, const QString& vorschlag,
                     const QString& filter, const QString& standardEndung, QString* vollerPfad)
{
    return dateiDialog(0, owner, titel, ordner, vorschlag, filter, standardEndung, vollerPfad);
}

QString DateiSpeichern(QWidget* owner, const QString& titel, QString& ordner, const QString& vorschlag,
                       const QString& filter, const QString& standardEndung, QString* vollerPfad)
{
    return dateiDialog(1, owner, titel, ordner, vorschlag, filter, standardEndung, vollerPfad);
}

QString OrdnerWaehlen(QWidget* owner, const QString& titel, const QString& ordner)
{
    DateiDialogAnfrage a;
    a.modus = 2;
    a.titel = titel;
    a.ordner = ordner.isEmpty() ? QDir::homePath() : ordner;
    const QString gewaehlt = zeigen(owner, a);
    if (gewaehlt.isEmpty()) return QString();
    const QFileInfo fi(QDir(a.ordner).absoluteFilePath(gewaehlt));
    // Anything that is not an existing folder counts as cancel; cleanPath removes the trailing
    // "/".
    if (!fi.isDir()) return QString();
    return QDir::cleanPath(fi.absoluteFilePath());
}
