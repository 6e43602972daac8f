/*
 * Helpers the statistics windows share for building and styling controls. The Tw factories create
 * a widget under a parent, name it and place it with TwRect from twip values. The colour functions
 * keep the &H00BBGGRR value in a property beside the palette. Sanduhr holds the wait cursor for
 * one scope. ZeilenDrucken and ListeFuellen pass string lines to the printer or to a list box.
 * Zahlenfeld lays out the 49 number labels and sends every click to one callback.
 */
#include "stats/frequency/StatistikQt.h"

#include <QApplication>
#include <QEvent>

#include <cmath>

#include "core/LOTTO1.h"
#include "platform/Drucker.h"
#include "platform/Form.h"
#include "platform/VB.h"
#include "widgets/ListBox.h"
#include "widgets/Tippfeld.h"

namespace {
template <class T>
T* platzieren(T* w, const QString& name, int l, int t, int b, int h)
{
    w->setObjectName(name);
    w->setGeometry(TwRect(l, t, b, h));
    return w;
}
}  // namespace

QComboBox* TwKombi(QWidget* e, const QString& name, int l, int t, int b, int h)
{
    return platzieren(new QComboBox(e), name, l, t, b, h);
}
QLineEdit* TwText(QWidget* e, const QString& name, const QString& text, int l, int t, int b, int h)
{
    return platzieren(new QLineEdit(text, e), name, l, t, b, h);
}
QRadioButton* TwOption(QWidget* e, const QString& name, const QString& text, int l, int t, int b, int h)
{
    return platzieren(new QRadioButton(text, e), name, l, t, b, h);
}

void HintergrundSetzen(QWidget* w, uint32_t bgr)
{
    // The raw value goes into the property so that Hintergrund returns it as given, instead of
    // converting the palette colour back.
    w->setProperty("BackColor", QVariant::fromValue<uint>(bgr));
    QPalette p = w->palette();
    p.setColor(QPalette::Window, VBFarbe(bgr));
    w->setPalette(p);
    // Without autofill a child widget does not paint the Window colour of its palette, so the
    // colour would not show.
    w->setAutoFillBackground(true);
}

uint32_t Hintergrund(const QWidget* w)
{
    const QVariant v = w->property("BackColor");
    return v.isValid() ? v.toUInt() : VBWert(w->palette().color(QPalette::Window));
}

void VordergrundSetzen(QWidget* w, uint32_t bgr)
{
    w->setProperty("ForeColor", QVariant::fromValue<uint>(bgr));
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, VBFarbe(bgr));
    p.setColor(QPalette::ButtonText, VBFarbe(bgr));
    w->setPalette(p);
}

uint32_t Vordergrund(const QWidget* w)
{
    const QVariant v = w->property("ForeColor");
    return v.isValid() ? v.toUInt() : VBWert(w->palette().color(QPalette::WindowText));
}

// Qt keeps override cursors on a stack, so nested Sanduhr objects unwind correctly, with each
// destructor removing its own entry.
Sanduhr::Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
Sanduhr::~Sanduhr() { QApplication::restoreOverrideCursor(); }

void ZeilenDrucken(const QString& dokument, int links, int rechts, const std::vector<std::string>& zeilen)
{
    Printer.SetzeDokumentName(dokument);
    Printer.SetScaleMode(vbMillimeters);
    const double seite = std::nearbyint(Printer.Width() / 56.7);
    const double p = Printer.ScaleWidth();
    // Example: a width of 11906 gives seite 210. With p 200 and links 25, the left edge is 25 - 5
    // - 20 = 0, and the scale width is 210 - 25 - rechts.
    Printer.SetScaleLeft(links - (seite - p) / 2 - 20);
    Printer.SetScaleWidth(seite - links - rechts);
    for (const auto& z : zeilen) Printer.Print(QString::fromStdString(z));
    Printer.EndDoc();
}

void ListeFuellen(ListBox* liste, const std::vector<std::string>& zeilen)
{
    std::vector<QString> z;
    z.reserve(zeilen.size());
    for (const auto& s : zeilen) z.push_back(QString::fromStdString(s));
    liste->SetzeZeilen(z);
}

Zahlenfeld::Zahlenfeld(QWidget* eltern, int l, int t, int b, int h, int abstandX, int abstandY,
                       std::function<void(int)> gewaehlt)
    : QObject(eltern), gewaehlt_(std::move(gewaehlt))
{
    TippfeldWerte w;
    w.links = l;
    w.oben = t;
    w.breite = b;
    w.hoehe = h;
    w.abstand = abstandX;
    w.groesse = 8.25;
    const TippfeldLabels labels = TippfeldBauen(eltern, w);
    for (int i = 1; i <= 49; ++i) {
        TippfeldLabel* z = labels[static_cast<size_t>(i)];
        z->setObjectName(ArrayName("Bezeichnung6", i));
        z->setText(QString::number(i));
        // Seven labels per row: number 1 is row 0 column 0, 8 is row 1 column 0, and 49 is row 6
        // column 6. With b 390 and abstandX 28, column 6 starts at l + 2508.
        const int r = (i - 1) / 7, c = (i - 1) % 7;
        z->setGeometry(TwRect(l + c * (b + abstandX), t + r * (h + abstandY), b, h));
        z->setCursor(Qt::PointingHandCursor);
        connect(z, &TippfeldLabel::Click, this, [this](int n) { gewaehlt_(n); });
        Bezeichnung6[static_cast<size_t>(i)] = z;
    }
}

void Zahlenfeld::Markieren(int k)
{
    // Any k outside 1..49, such as 0, unmarks every label.
    for (int i = 1; i <= 49; ++i) TippfeldMarkierung(Bezeichnung6[static_cast<size_t>(i)], i == k);
}
