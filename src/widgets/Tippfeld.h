// The 7x7 field of the numbers 1..49 (label array Bezeichnung6) and the draw
// display beside it: a list of draw lines whose selected line is marked on the
// field, stepping to the next line every two seconds while the display is on.
#pragma once

#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/kit/Farben.h"
#include "widgets/ListBox.h"

// One number of the field: a label that reports clicks.
class TippfeldLabel : public QLabel {
    Q_OBJECT
public:
    TippfeldLabel(int nummer, QWidget* parent);
    int Nummer() const { return nummer_; }
signals:
    void Click(int nummer);
protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
private:
    int nummer_;
    bool gedrueckt_ = false;
};

// The per-window values of a field and its display.
struct TippfeldWerte {
    int links = 135, oben = 225;     // element 1, twips inside its container
    int breite = 525, hoehe = 525;   // size of every label, twips
    QString schrift = QStringLiteral("MS Sans Serif");
    double groesse = 18;
    int abstand = 85;                // gap between labels, twips
    int abstandVertikal = -1;        // gap between rows when it differs (-1: the same)
    bool listeSortiert = false;
    uint32_t listenHintergrund = FarbeBlassgelb;  // &H00BBGGRR
    QString hinweisAuto = QStringLiteral("Automatische Anzeige im Tippfeld  ein/aus");
    // true: a line whose number columns do not hold numbers 1..49 still sets
    // AnzeigeIndex and marks what it can; false: marking ends at the first such
    // column and AnzeigeIndex keeps its value.
    bool fehlerWeiter = true;
};

// Labels 1..49 (element 0 unused).
using TippfeldLabels = std::array<TippfeldLabel*, 50>;

// Builds the 49 labels in `eltern`: element n at Left L + ((n-1) mod 7)(W + gap),
// Top T + ((n-1) div 7)(H + gap), caption n, white, single border, centred text.
TippfeldLabels TippfeldBauen(QWidget* eltern, const TippfeldWerte& w);
// The look of one number: marked cyan (&HFFFF00) with bold red text, unmarked the
// window background (&H80000005) with black regular text.
void TippfeldMarkierung(QLabel* label, bool markiert);
bool TippfeldIstMarkiert(const QLabel* label);
// Clears the field and marks the given numbers (values outside 1..49 are skipped).
void TippfeldMarkieren(const TippfeldLabels& labels, const std::vector<int32_t>& zahlen);
void TippfeldLeeren(const TippfeldLabels& labels);

// The field with the draw display: List1, Timer1 (2000 ms, running from the
// start), cmdAuto ("E" automatic display on, "A" off) and AnzeigeIndex.
class Tippfeld : public QObject {
    Q_OBJECT
public:
    // The labels go into `feldEltern`; List1 and cmdAuto into `anzeigeEltern`,
    // where the window places them. Without `anzeigeEltern` there is no display.
    Tippfeld(QWidget* feldEltern, QWidget* anzeigeEltern, const TippfeldWerte& werte, QObject* parent = nullptr);

    TippfeldLabel* Bezeichnung6(int n) const { return n >= 1 && n <= 49 ? labels_[static_cast<size_t>(n)] : nullptr; }
    const TippfeldLabels& Labels() const { return labels_; }
    const TippfeldWerte& Werte() const { return werte_; }

    ListBox* List1 = nullptr;
    QTimer* Timer1 = nullptr;
    QPushButton* cmdAuto = nullptr;
    int32_t AnzeigeIndex = 0;

    void Leeren() { TippfeldLeeren(labels_); }
    void Markieren(const std::vector<int32_t>& zahlen) { TippfeldMarkieren(labels_, zahlen); }
    // Clears the field and marks the six numbers of a draw line (columns 11, 14,
    // 17, 20, 23, 26). Returns false at a column that holds no number 1..49;
    // with fehlerWeiter the other columns are still marked.
    bool ZeileMarkieren(const QString& zeile);

    // The event handlers of the display, also for windows and tests to call.
    void List1_Click();
    void List1_MouseDown();
    void List1_MouseUp();
    void Timer1_Timer();
    void cmdAuto_Click();
    // For the window's Unload.
    void Stoppen();

signals:
    // A click on number n of the field.
    void ZahlGeklickt(int nummer);

private:
    TippfeldWerte werte_;
    TippfeldLabels labels_{};
};

// A field of 49 number labels that a window uses to choose one number: element i
// (1..49) at row (i-1)/7, column (i-1)%7 from (l, t) twips, each label b x h twips
// with gaps abstandX, abstandY; a click on a label calls `gewaehlt` with its number.
class Zahlenfeld : public QObject {
public:
    Zahlenfeld(QWidget* eltern, int l, int t, int b, int h, int abstandX, int abstandY,
               std::function<void(int)> gewaehlt);
    // Marks number k (cyan background, red bold text) and unmarks every other one.
    void Markieren(int k);
    std::array<QLabel*, 50> Bezeichnung6{};

private:
    std::function<void(int)> gewaehlt_;
};
