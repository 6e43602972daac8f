// Small window helpers of the tip windows: clickable number labels with the
// ticket-field marking, the Desktop folder and the shell's open operation.
// Stand-ins until the shared platform helpers are available.
#pragma once

#include <QLabel>
#include <QString>

#include <functional>

class ZahlLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void geklickt();
    void doppelklick();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

// Marked: cyan background, red bold text; unmarked: window background, black text.
void TippfeldMarkierung(QLabel* l, bool markiert);
// A number counts as marked exactly when its label is bold.
bool IstMarkiert(const QLabel* l);

// The Desktop (created when missing; the home folder when there is none), with "/".
QString DesktopOrdner();
// Tests point the Desktop elsewhere (an empty text restores it).
void SetzeDesktopOrdner(const QString& ordner);

// Opens a file with its associated program; tests install a recorder instead.
void DateiOeffnenLassen(const QString& pfad);
void SetzeOeffnenRecorder(std::function<void(const QString&)> r);
