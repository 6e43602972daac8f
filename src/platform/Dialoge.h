// The open and save file dialogs with filters in the old "desc|pattern|..." form.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// `ordner`: in: the folder the dialog starts in (empty: the program folder); out:
// the folder of the chosen file with a trailing "/". Cancelled: "" and `ordner`
// unchanged. The result is the file name without its folder; `vollerPfad`, when
// given, receives the full path (use it: nothing relies on a current folder).
// `filter`: descriptions and patterns alternating, separated by "|", several
// patterns of one entry separated by ";"; the first entry is preselected.
// `standardEndung` ("*.txt", ".txt" or "txt") is added to a typed name without one.
QString DateiOeffnen(QWidget* owner, const QString& titel, QString& ordner, const QString& vorschlag,
                     const QString& filter, const QString& standardEndung, QString* vollerPfad = nullptr);
// As DateiOeffnen, but the file need not exist; choosing an existing file asks
// "... ist bereits vorhanden. Möchten Sie sie ersetzen?" (Ja/Nein) first, and
// "Nein" shows the dialog again.
QString DateiSpeichern(QWidget* owner, const QString& titel, QString& ordner, const QString& vorschlag,
                       const QString& filter, const QString& standardEndung, QString* vollerPfad = nullptr);

// The folder browser: only existing folders can be chosen, starting at `ordner`
// (empty: the home folder). Returns the chosen folder as an absolute, clean path
// without a trailing "/" (the root stays "/"), or an empty text for cancel.
QString OrdnerWaehlen(QWidget* owner, const QString& titel, const QString& ordner = QString());

// The old filter text as Qt name filters: "Gewinntabelle (*.txt)|*.txt" gives
// {"Gewinntabelle (*.txt)"}; "Dateien|*.txt;*.asc" gives {"Dateien (*.txt *.asc)"}.
QStringList DateiFilterListe(const QString& filter);

struct DateiDialogAnfrage {
    int modus = 0;  // 0 open, 1 save, 2 choose a folder
    QString titel;
    QString ordner;       // the folder the dialog starts in
    QString vorschlag;
    QString filter;       // as the caller gave it
    QStringList filterListe;
    QString standardEndung;
};
// With a responder installed no dialog is shown: the responder returns the chosen
// full path, or an empty text for cancel.
using DateiDialogResponder = std::function<QString(const DateiDialogAnfrage&)>;
void SetzeDateiDialogResponder(DateiDialogResponder r);
