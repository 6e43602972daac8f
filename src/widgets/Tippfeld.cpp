/*
 * Builds the 49 number labels of a 7x7 field, paints them marked or unmarked, and drives the draw
 * display, which marks List1's selected line on the field. Tippfeld connects each label's Click to
 * ZahlGeklickt. With a display parent it also creates List1, Timer1 and cmdAuto, whose handlers
 * share AnzeigeIndex. Each Timer1 tick advances AnzeigeIndex and selects that line, and the
 * selection reaches ZeileMarkieren through List1_Click. Zahlenfeld reuses TippfeldBauen, then lays
 * the labels out again with its own row gap and passes clicks to a callback.
 */
#include "widgets/Tippfeld.h"

#include <QMouseEvent>

#include "core/kit/Farben.h"
#include "core/kit/Format.h"
#include "core/draws/Ziehungszeile.h"
#include "platform/VB.h"

TippfeldLabel::TippfeldLabel(int nummer, QWidget* parent) : QLabel(parent), nummer_(nummer)
{
    setObjectName(ArrayName("Bezeichnung6", nummer));
    setText(QString::number(nummer));
}

void TippfeldLabel::mousePressEvent(QMouseEvent* e)
{
    // Remembers whether this was a left press, so the release can decide whether it completes a
    // click.
    gedrueckt_ = e->button() == Qt::LeftButton;
    QLabel::mousePressEvent(e);
}

void TippfeldLabel::mouseReleaseEvent(QMouseEvent* e)
{
    // A Click needs a left press and a left release inside the label; pressing, dragging out and
    // releasing gives none.
    const bool klick = gedrueckt_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    gedrueckt_ = false;
    QLabel::mouseReleaseEvent(e);
    if (klick) emit Click(nummer_);
}

TippfeldLabels TippfeldBauen(QWidget* eltern, const TippfeldWerte& w)
{
    TippfeldLabels labels{};
    const QFont schrift = VBSchrift(w.schrift, w.groesse);
    for (int n = 1; n <= 49; ++n) {
        auto* l = new TippfeldLabel(n, eltern);
        // Example: n = 10 gives spalte 2 and zeile 1.
        const int spalte = (n - 1) % 7, zeile = (n - 1) / 7;
        // A negative abstandVertikal, the default -1, means rows use the same gap as columns.
        const int zeilenabstand = w.abstandVertikal >= 0 ? w.abstandVertikal : w.abstand;
        // With the default values, n = 10 lands at Left 135 + 2 * 610 = 1355 and Top 225 + 1 * 610
        // = 835 twips.
        l->setGeometry(TwRect(w.links + spalte * (w.breite + w.abstand), w.oben + zeile * (w.hoehe + zeilenabstand), w.breite,
                              w.hoehe));
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setLineWidth(1);
        l->setAlignment(Qt::AlignCenter);
        // Without autoFillBackground the label would not paint its Window colour.
        l->setAutoFillBackground(true);
        l->setFont(schrift);
        // The designed look until the field is cleared the first time.
        FarbeSetzen(l, {QPalette::Window}, FarbeWeiss);
        FarbeSetzen(l, {QPalette::WindowText}, FarbeSchwarz);
        l->show();
        l->raise();
        // Indexed by the number itself, so element 0 stays nullptr.
        labels[static_cast<size_t>(n)] = l;
    }
    return labels;
}

void TippfeldMarkierung(QLabel* label, bool markiert)
{
    if (!label) return;
    // Unmarked uses the window background, not the white of TippfeldBauen, so a cleared field
    // looks different from a new one.
    FarbeSetzen(label, {QPalette::Window}, markiert ? FarbeCyan : FarbeFensterHintergrund);
    FarbeSetzen(label, {QPalette::WindowText}, markiert ? FarbeRot : FarbeSchwarz);
    QFont f = label->font();
    f.setBold(markiert);
    label->setFont(f);
}

bool TippfeldIstMarkiert(const QLabel* label)
{
    // Bold alone is not enough here: the background must also be cyan.
    return label && label->font().bold() && VBWert(label->palette().color(QPalette::Window)) == FarbeCyan;
}

void TippfeldLeeren(const TippfeldLabels& labels)
{
    // Element 0 is skipped, and TippfeldMarkierung ignores null labels.
    for (int n = 1; n <= 49; ++n) TippfeldMarkierung(labels[static_cast<size_t>(n)], false);
}

void TippfeldMarkieren(const TippfeldLabels& labels, const std::vector<int32_t>& zahlen)
{
    TippfeldLeeren(labels);
    // Values outside 1..49 are skipped, and a repeated number is simply marked again.
    for (int32_t z : zahlen)
        if (z >= 1 && z <= 49) TippfeldMarkierung(labels[static_cast<size_t>(z)], true);
}

Tippfeld::Tippfeld(QWidget* feldEltern, QWidget* anzeigeEltern, const TippfeldWerte& werte, QObject* parent)
    : QObject(parent ? parent : feldEltern), werte_(werte)
{
    labels_ = TippfeldBauen(feldEltern, werte_);
    for (int n = 1; n <= 49; ++n)
        connect(labels_[static_cast<size_t>(n)], &TippfeldLabel::Click, this, &Tippfeld::ZahlGeklickt);
    // Without a display parent, List1, Timer1 and cmdAuto stay nullptr, and every handler checks
    // for that.
    if (!anzeigeEltern) return;

    List1 = new ListBox(anzeigeEltern);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(VBSchrift(QStringLiteral("Courier New"), 8.25));
    List1->SetBackColor(werte_.listenHintergrund);
    List1->SetSorted(werte_.listeSortiert);
    connect(List1, &ListBox::Click, this, &Tippfeld::List1_Click);
    connect(List1, &ListBox::MouseDown, this, [this] { List1_MouseDown(); });
    connect(List1, &ListBox::MouseUp, this, [this] { List1_MouseUp(); });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(2000);
    connect(Timer1, &QTimer::timeout, this, &Tippfeld::Timer1_Timer);

    cmdAuto = new QPushButton(QStringLiteral("E"), anzeigeEltern);
    cmdAuto->setObjectName(QStringLiteral("cmdAuto"));
    cmdAuto->setToolTip(werte_.hinweisAuto);
    connect(cmdAuto, &QPushButton::clicked, this, &Tippfeld::cmdAuto_Click);

    AnzeigeIndex = 0;
    Timer1->start();
}

bool Tippfeld::ZeileMarkieren(const QString& zeile)
{
    // The field is cleared first, so the previous line's marks are gone even when this line fails.
    Leeren();
    bool alle = true;
    for (int spalte : ZiehungszeileSpalten) {
        // Two characters of the line as a whole number, blanks around the digits allowed.
        const int32_t n = Feldzahl(S(zeile.mid(spalte - 1, 2).trimmed())).value_or(0);
        if (n < 1 || n > 49) {
            alle = false;
            // Without fehlerWeiter the earlier columns stay marked and the later ones are not
            // read.
            if (!werte_.fehlerWeiter) return false;
            continue;
        }
        TippfeldMarkierung(labels_[static_cast<size_t>(n)], true);
    }
    return alle;
}

void Tippfeld::List1_Click()
{
    if (!List1) return;
    const int32_t i = List1->ListIndex();
    // No line selected reads as an empty text, which holds no number.
    const bool ok = ZeileMarkieren(List1->List(i));
    // Otherwise AnzeigeIndex keeps its value, so the timer goes on from the last accepted line.
    if (ok || werte_.fehlerWeiter) AnzeigeIndex = i;
}

void Tippfeld::List1_MouseDown()
{
    if (!List1) return;
    // The timer stops while the mouse is down so the display does not step away from the line
    // being pressed.
    Timer1->stop();
    List1_Click();
}

void Tippfeld::List1_MouseUp()
{
    if (!List1) return;
    // The timer restarts only while cmdAuto shows "E", that is, while the automatic display is on.
    if (cmdAuto->text() == QLatin1String("E")) Timer1->start();
}

void Tippfeld::Timer1_Timer()
{
    if (!List1) return;
    const int32_t n = List1->ListCount();
    // An empty list leaves the index and the field as they are.
    if (n == 0) return;
    // Wraps around: with three lines the index runs 1, 2, 0, 1.
    if (AnzeigeIndex < n - 1) ++AnzeigeIndex;
    else AnzeigeIndex = 0;
    // A code selection raises Click, which marks the line; selecting the line that
    // is already selected marks it again here.
    if (List1->ListIndex() == AnzeigeIndex) List1_Click();
    else List1->SetListIndex(AnzeigeIndex);
}

void Tippfeld::cmdAuto_Click()
{
    if (!Timer1) return;
    // The caption follows the timer's state, and List1_MouseUp reads that caption.
    if (Timer1->isActive()) {
        Timer1->stop();
        cmdAuto->setText(QStringLiteral("A"));
    } else {
        Timer1->start();
        cmdAuto->setText(QStringLiteral("E"));
    }
}

void Tippfeld::Stoppen()
{
    if (Timer1) Timer1->stop();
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
    // Only the font size differs from the defaults: 8.25 instead of 18.
    w.groesse = 8.25;
    const TippfeldLabels labels = TippfeldBauen(eltern, w);
    for (int i = 1; i <= 49; ++i) {
        TippfeldLabel* z = labels[static_cast<size_t>(i)];
        z->setObjectName(ArrayName("Bezeichnung6", i));
        z->setText(QString::number(i));
        const int r = (i - 1) / 7, c = (i - 1) % 7;
        // TippfeldBauen spaces the rows by abstandX, so the geometry is set again here with
        // abstandY.
        z->setGeometry(TwRect(l + c * (b + abstandX), t + r * (h + abstandY), b, h));
        z->setCursor(Qt::PointingHandCursor);
        connect(z, &TippfeldLabel::Click, this, [this](int n) { gewaehlt_(n); });
        Bezeichnung6[static_cast<size_t>(i)] = z;
    }
}

void Zahlenfeld::Markieren(int k)
{
    // A k outside 1..49 unmarks all 49 labels.
    for (int i = 1; i <= 49; ++i) TippfeldMarkierung(Bezeichnung6[static_cast<size_t>(i)], i == k);
}
