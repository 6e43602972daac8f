/*
 * Lays out the window that prints tips directly onto a lotto slip. A preview widget shows a drawn
 * slip template with an X for each marked number, beside frames for game day, extra games, running
 * time, the quick-tip count and the printer. The tip lines live in the hidden List1, filled either
 * by Command11_Click with quick tips or by File1_Click from a ticket file, and zeichnen2 turns
 * them, the current options and the offsets into mark positions. The two scroll bars shift the
 * print output in 0.1 mm steps; Form_Load reads offsets and options from the settings file and
 * Form_Unload writes them back. The flags aufgebaut_ and laden_ stop signals raised while controls
 * are built or loaded from triggering redraws.
 */
#include "tickets/frmTippen.h"

#include <QApplication>
#include <QButtonGroup>
#include <QMouseEvent>
#include <QPainter>

#include "core/kit/Dateien.h"
#include "core/kit/Farben.h"
#include "core/kit/Format.h"
#include "core/draws/LOTTO1.h"
#include "core/kit/Programm.h"
#include "platform/TitelHinweise.h"
#include "platform/Sanduhr.h"
#include "platform/Menue.h"
#include "platform/Drucker.h"
#include "platform/MsgBox.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"
#include "platform/Knopfklick.h"
#include "tickets/frmInfo.h"

TESSARIL_FORM(frmTippen, "frmTippen");

const QString frmTippen::Standardtitel = QStringLiteral("Lottoscheindruck (Für Spielscheine des Sachsenlotto)");

namespace {
// Pixels per millimetre at 96 dots per inch, about 3.78; every mm value from the slip layout is
// multiplied by it for drawing and divided by it for the mouse position.
constexpr double PxProMm = 96.0 / 25.4;
// The preview's drawing area: 9750 x 6120 twips.
constexpr int VorschauB = 9750 / 15;
constexpr int VorschauH = 6120 / 15;

QString dezimal(double v) { return Q(ZahlText(v)); }
}  // namespace

// Paints the blank slip template: paper colour, a red 7 x 7 grid numbered 1 to 49 for each of the
// SlipFelder fields, and labelled boxes for day, extra games and running time, all placed in mm by
// the Slip layout constants.
QImage Spielscheinbild()
{
    // The template is a little smaller than the 650 x 408 preview, so at zero offset a thin white
    // strip stays along the right and bottom edges.
    QImage b(646, 404, QImage::Format_RGB32);
    b.fill(VBFarbe(FarbeScheinpapier));
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor rot = VBFarbe(FarbeScheinrot);
    p.setPen(QPen(rot, 1));
    auto mm = [](double v) { return v * PxProMm; };
    QFont klein = VBSchrift(QStringLiteral("Arial"), 4.5);
    p.setFont(klein);
    // Feldecke with zero offsets gives the top-left corner of field k in mm; its cells are laid
    // out from there.
    for (int k = 0; k < SlipFelder; ++k) {
        const Marke e = Feldecke(k, 0, 0);
        for (int q = 0; q < 7; ++q)
            for (int c = 0; c < 7; ++c) {
                const QRectF zelle(mm(e.x + c * Slip::ZelleBreite), mm(e.y + q * Slip::ZelleHoehe), mm(Slip::ZelleBreite) - 1,
                                   mm(Slip::ZelleHoehe) - 1);
                p.drawRect(zelle);
                // Cells are numbered row by row: row q = 2, column c = 3 holds 7*2+3+1 = 18.
                p.drawText(zelle, Qt::AlignCenter, QString::number(7 * q + c + 1));
            }
        // The field number sits just above the field's corner, one pixel over its top edge.
        p.drawText(QPointF(mm(e.x), mm(e.y) - 1), QStringLiteral("%1").arg(k + 1));
    }
    // Draws a 3.2 x 3.4 mm option box with its caption 2 mm below the box's bottom edge.
    auto kasten = [&](double x, double y, const QString& text) {
        const QRectF r(mm(x), mm(y), mm(3.2), mm(3.4));
        p.drawRect(r);
        p.drawText(QPointF(r.left(), r.bottom() + mm(2.0)), text);
    };
    kasten(Slip::Samstag, Slip::Optionen1, QStringLiteral("Samstag"));
    kasten(Slip::Mittwoch, Slip::Optionen1, QStringLiteral("Mittwoch"));
    kasten(Slip::Spiel77Ja, Slip::Optionen2, QStringLiteral("Spiel 77 ja"));
    kasten(Slip::Spiel77Nein, Slip::Optionen2, QStringLiteral("nein"));
    kasten(Slip::Super6Ja, Slip::Optionen2, QStringLiteral("Super 6 ja"));
    kasten(Slip::Super6Nein, Slip::Optionen2, QStringLiteral("nein"));
    kasten(Slip::GluecksspiraleJa, Slip::Optionen2, QStringLiteral("Glücksspirale ja"));
    kasten(Slip::GluecksspiraleNein, Slip::Optionen2, QStringLiteral("nein"));
    const char* const lz[7] = {"2", "3", "4", "5", "", "Dauer", ""};
    // The running-time boxes follow the Option4 index order, so lz[i] labels Slip::Laufzeit[i]; a
    // position of zero or less means no box is drawn for that index.
    for (int i = 0; i < 7; ++i)
        if (Slip::Laufzeit[i] > 0) kasten(Slip::Laufzeit[i], Slip::Optionen1, QString::fromUtf8(lz[i]));
    p.drawText(QPointF(mm(18.7), mm(64.0)), QStringLiteral("Laufzeit (Wochen)"));
    return b;
}

SlipVorschau::SlipVorschau(QWidget* parent) : QWidget(parent)
{
    // Mouse tracking makes mouseMoveEvent fire without a pressed button, so the title can follow
    // the pointer.
    setMouseTracking(true);
}

void SlipVorschau::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, bild);
}

void SlipVorschau::mouseMoveEvent(QMouseEvent* e)
{
    // Converts the pointer position back to slip millimetres; for example x = 378 pixels gives
    // about 100 mm.
    emit Bewegt(e->position().x() / PxProMm, e->position().y() / PxProMm);
    QWidget::mouseMoveEvent(e);
}

frmTippen::frmTippen() : Form(QStringLiteral("frmTippen"))
{
    aufbauen();
}

void frmTippen::aufbauen()
{
    setWindowTitle(Standardtitel);
    setFixedSize(960, 560);
    setMouseTracking(true);
    (new TitelHinweise(this))->Grundtitel([this] {
        File1->hide();
        if (windowTitle() != Standardtitel) setWindowTitle(Standardtitel);
    });

    Picture1 = Steuerelement<SlipVorschau>(this, "Picture1", QRect(10, 10, VorschauB, VorschauH));
    // The preview paints from its own image buffer; every redraw below paints into bild and then
    // calls update.
    Picture1->bild = QImage(VorschauB, VorschauH, QImage::Format_RGB32);
    Picture1->bild.fill(Qt::white);
    // Shows the pointer's slip position in mm in the window title while the mouse moves over the
    // preview.
    connect(Picture1, &SlipVorschau::Bewegt, this, [this](double x, double y) {
        setWindowTitle(QStringLiteral("Position") + QStringLiteral("   X=") + dezimal(x) + QStringLiteral("  :  Y=") +
                       dezimal(y));
    });
    // The template is painted once here and afterwards only copied into the preview by slipMalen.
    Picture3 = Spielscheinbild();

    // List1 is never shown; it only holds the print lines that zeichnen2 reads.
    List1 = new ListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->hide();

    const int x0 = 690;
    FrameSpielart = Rahmen(this, QString(), QStringLiteral("Spielart"), QRect(x0, 10, 260, 48));
    Check1 = Steuerelement<QCheckBox>(FrameSpielart, "Check1", QRect(10, 20, 110, 22));
    Check1->setText(QStringLiteral("Samstag"));
    Check1->setChecked(true);
    Check2 = Steuerelement<QCheckBox>(FrameSpielart, "Check2", QRect(130, 20, 110, 22));
    Check2->setText(QStringLiteral("Mittwoch"));
    connect(Check1, &QCheckBox::toggled, this, [this] { optionGeklickt(); });
    connect(Check2, &QCheckBox::toggled, this, [this] { optionGeklickt(); });

    // Builds one yes/no frame; index 0 of the array is the Ja button and index 1 the Nein button,
    // which Optionen and OptionenSetzen rely on, and Nein starts checked.
    auto jaNein = [&](const char* name, const QString& titel, int y, std::array<QRadioButton*, 2>& knoepfe) {
        auto* f = Rahmen(this, QString(), titel, QRect(x0, y, 260, 48));
        for (int i = 0; i < 2; ++i) {
            auto* r = new QRadioButton(i == 0 ? QStringLiteral("Ja") : QStringLiteral("Nein"), f);
            r->setObjectName(ArrayName(name, i));
            r->setGeometry(10 + 120 * i, 20, 100, 22);
            // Only the button that turns on redraws, so one switch between Ja and Nein redraws
            // once instead of twice.
            connect(r, &QRadioButton::toggled, this, [this](bool an) {
                if (an) optionGeklickt();
            });
            knoepfe[static_cast<size_t>(i)] = r;
        }
        knoepfe[1]->setChecked(true);
    };
    jaNein("option1", QStringLiteral("Spiel 77"), 62, option1);
    jaNein("Option3", QStringLiteral("Super 6"), 114, Option3);
    jaNein("chkGlueck", QStringLiteral("Glücksspirale"), 166, chkGlueck);

    auto* laufzeit = Rahmen(this, QString(), QStringLiteral("Laufzeit "), QRect(x0, 218, 260, 74));
    // The five buttons captioned 1 to 5 map onto Option4 indexes 6, 0, 1, 2, 3, so caption 1 is
    // index 6 and caption 5 is index 3; index 5 is Dauerspiel and index 4 the hidden button.
    static const int reihenfolge[5] = {6, 0, 1, 2, 3};
    for (int k = 0; k < 5; ++k) {
        const int i = reihenfolge[k];
        auto* r = new QRadioButton(QString::number(k + 1), laufzeit);
        r->setGeometry(10 + 48 * k, 20, 44, 22);
        Option4[static_cast<size_t>(i)] = r;
    }
    Beschriftung(laufzeit, QString(), QStringLiteral("Dauerspiel:"), QRect(10, 46, 80, 22));
    Option4[5] = new QRadioButton(QStringLiteral("Ja"), laufzeit);
    Option4[5]->setGeometry(96, 46, 60, 22);
    // The retired 13 weeks: hidden, outside the frame, selectable only by the settings file.
    Option4[4] = new QRadioButton(QStringLiteral("13 alt"), this);
    Option4[4]->hide();
    for (int i = 0; i < 7; ++i) {
        Option4[static_cast<size_t>(i)]->setObjectName(ArrayName("Option4", i));
        connect(Option4[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this](bool an) {
            if (an) optionGeklickt();
        });
    }
    // Index 6, captioned 1, is the running time until the settings file says otherwise.
    Option4[6]->setChecked(true);

    Label5 = Beschriftung(this, "Label5", QStringLiteral("Anzahl Quick Tipps:"), QRect(x0, 300, 140, 22));
    Combo1 = Steuerelement<QComboBox>(this, "Combo1", QRect(x0 + 150, 300, 60, 22));
    Combo1->setToolTip(QStringLiteral("Anzahl Quicktipps"));
    Label7 = Beschriftung(this, "Label7", QStringLiteral("Drucker auswählen:"), QRect(x0, 328, 260, 20));
    Combo2 = Steuerelement<QComboBox>(this, "Combo2", QRect(x0, 350, 260, 24));

    auto knopf = [this](const char* name, const QString& text, const QString& tip, QRect r) {
        auto* b = Knopf(this, name, text, r);
        if (!tip.isEmpty()) b->setToolTip(tip);
        return b;
    };
    Command10 = knopf("Command10", QStringLiteral("Drucken"),
                      QStringLiteral("Druckt die angezeigten Tipps auf ein Tippscheinformular"), QRect(x0, 384, 125, 30));
    Command11 = knopf("Command11", QStringLiteral("Quick Tipps"), QStringLiteral("Erzeugt Zufallstippreihen"),
                      QRect(x0 + 135, 384, 125, 30));
    Command4 = knopf("Command4", QStringLiteral("Tippdatei laden"),
                     QStringLiteral("Gespeicherte Tipps können zum Drucken aus einer Tippdatei geladen werden."),
                     QRect(x0, 420, 125, 30));
    Command1 = knopf("Command1", QStringLiteral("Info"), QString(), QRect(x0 + 135, 420, 125, 30));
    Command2 = knopf("Command2", QStringLiteral("<<"), QStringLiteral("Zum Startmenü"), QRect(x0, 510, 60, 30));
    Command3 = knopf("Command3", QStringLiteral("S"),
                     QStringLiteral("Nach einer Justierung der Druckausgabe kann die Position des Spielscheins auf dem "
                                    "Screen ausgerichtet werden."),
                     QRect(630, 470, 30, 30));
    Command6 = knopf("Command6", QStringLiteral("Uebernahme"), QString(), QRect(x0 + 70, 510, 90, 30));
    Command6->hide();
    // Printing and the S button stay disabled until marks have been drawn; Scheinaktualisierung
    // and Versatzneuzeichnen enable them.
    Command10->setEnabled(false);
    Command3->setEnabled(false);
    KlicksVerbinden(this, {{Command10, &frmTippen::Command10_Click}, {Command11, &frmTippen::Command11_Click},
                           {Command4, &frmTippen::Command4_Click}, {Command1, &frmTippen::Command1_Click},
                           {Command2, &frmTippen::Command2_Click}, {Command3, &frmTippen::Command3_Click},
                           {Command6, &frmTippen::Command6_Click}});

    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setGeometry(10, 430, 300, 17);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setGeometry(665, 10, 17, VorschauH);
    for (QScrollBar* s : {HScroll1, VScroll1}) {
        // Values are tenths of a millimetre, so -70..70 allows a shift of at most 7 mm either way.
        s->setRange(-70, 70);
        s->setSingleStep(1);
        s->setPageStep(5);
        s->setValue(0);
        // sliderMoved refreshes the offset labels while the slider is dragged; the redraw itself
        // comes from the valueChanged connections below.
        connect(s, &QScrollBar::sliderMoved, this, [this] { versatzLabels(); });
    }
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
    Label1 = Beschriftung(this, "Label1", QString(), QRect(10, 450, 300, 20));
    Label2 = Beschriftung(this, "Label2", QString(), QRect(330, 430, 290, 20));
    Label4 = Beschriftung(this, "Label4",
                          QStringLiteral("Die Druckausgabe kann mit den beiden ScrollBars in 0,1 mm Schritten horizontal "
                                         "und vertikal justiert werden"),
                          QRect(10, 474, 610, 40));
    Label4->setWordWrap(true);
    versatzLabels();

    // File1 lies over the option frames at the same position and is shown only while a ticket file
    // is being chosen.
    File1 = Steuerelement<ListBox>(this, "File1", QRect(x0, 10, 260, 280));
    File1->SetBackColor(FarbeCremegelb);
    File1->hide();
    connect(File1, &ListBox::Click, this, [this] { File1_Click(); });
    // From here on option signals may redraw; the setChecked calls above fire before Command10
    // exists, and optionGeklickt ignores them because this flag is still false.
    aufgebaut_ = true;
}

// Reads the controls into a Scheinoptionen; each yes/no group counts as yes only when its Ja
// button at index 0 is checked.
Scheinoptionen frmTippen::Optionen() const
{
    Scheinoptionen o;
    o.samstag = Check1->isChecked();
    o.mittwoch = Check2->isChecked();
    o.spiel77 = option1[0]->isChecked();
    o.super6 = Option3[0]->isChecked();
    o.gluecksspirale = chkGlueck[0]->isChecked();
    // laufzeit stays -1 when none of the visible running-time buttons (indexes 0-3, 5, 6) is
    // checked; the hidden index 4 is reported separately in laufzeit13.
    o.laufzeit = -1;
    for (int i : {0, 1, 2, 3, 5, 6})
        if (Option4[static_cast<size_t>(i)]->isChecked()) o.laufzeit = i;
    o.laufzeit13 = Option4[4]->isChecked();
    return o;
}

// Writes options back into the controls; each yes/no flag picks button 0 or 1 of its pair, and a
// running time outside 0..6 leaves the current selection as it is.
void frmTippen::OptionenSetzen(const Scheinoptionen& o)
{
    Check1->setChecked(o.samstag);
    Check2->setChecked(o.mittwoch);
    option1[o.spiel77 ? 0 : 1]->setChecked(true);
    Option3[o.super6 ? 0 : 1]->setChecked(true);
    chkGlueck[o.gluecksspirale ? 0 : 1]->setChecked(true);
    // Index 4 is skipped here because the hidden 13-week button is set only through laufzeit13.
    if (o.laufzeit >= 0 && o.laufzeit <= 6 && o.laufzeit != 4) Option4[static_cast<size_t>(o.laufzeit)]->setChecked(true);
    if (o.laufzeit13) Option4[4]->setChecked(true);
}

void frmTippen::Form_Load()
{
    Zentrieren();
    File1->Clear();
    for (const auto& n : Tipscheindateien(ProgrammOrdner(), LOTTO1.Spielart)) File1->AddItem(n);
    // laden_ keeps the scroll bar changes below from running Versatzneuzeichnen, which would draw
    // the template at zero offset and enable the buttons.
    laden_ = true;
    Druckeinstellungen e;
    // Without a readable settings entry for this game type the scroll bars stay at 0 and the
    // constructor's default options remain.
    if (DruckeinstellungenLesen(DateiPfad(ProgrammOrdner(), DruckSettingsDatei), LOTTO1.Spielart, e)) {
        HScroll1->setValue(e.horizontal);
        VScroll1->setValue(e.vertikal);
        OptionenSetzen(e.optionen);
    }
    // The preview starts with the bare template at the current offsets and no marks, whatever the
    // option changes above drew.
    bildLeeren();
    slipMalen(h(), v());
    laden_ = false;
    for (int i = 1; i <= 12; ++i) Combo1->addItem(QString::number(i));
    // The quick-tip count offers 1 to 12 and starts at 4.
    Combo1->setCurrentText(QStringLiteral("4"));
    Combo2->addItems(Drucker::Druckernamen());
    // If the standard printer is not in the list, findText gives -1 and nothing is selected, so
    // Command10_Click refuses to print until a printer is picked.
    Combo2->setCurrentIndex(Combo2->findText(Drucker::StandardDruckerName()));
}

// Offsets and options are saved on every close, so the next Form_Load restores them.
void frmTippen::Form_Unload(int&)
{
    Druckeinstellungen e;
    e.horizontal = HScroll1->value();
    e.vertikal = VScroll1->value();
    e.optionen = Optionen();
    DruckeinstellungenSchreiben(DateiPfad(ProgrammOrdner(), DruckSettingsDatei), e);
    Forms::Unload("frmInfo");
    if (FormGeladen("frmTA")) Forms::Show("frmTA");
    else MenueZeigen();
}

void frmTippen::Command2_Click() { Unload(); }

// ---- Drawing ----

void frmTippen::bildLeeren()
{
    Picture1->bild.fill(Qt::white);
    Picture1->update();
}

// Copies the template onto whatever the preview already holds, shifted by the given mm, so callers
// clear the image first; hMm = 2.5 shifts it by about 9.4 pixels.
void frmTippen::slipMalen(double hMm, double vMm)
{
    QPainter p(&Picture1->bild);
    p.drawImage(QPointF(hMm * PxProMm, vMm * PxProMm), Picture3);
    Picture1->update();
}

// Lets ::FillLotto compute mark positions in mm for the set entries of marken, then draws a bold X
// at each of them in the given image.
void frmTippen::FillLotto(QImage& ziel, const std::array<bool, 50>& marken, double links, double oben)
{
    std::vector<Marke> m;
    ::FillLotto(m, marken, links, oben);
    QPainter p(&ziel);
    p.setFont(VBSchrift(QStringLiteral("MS Sans Serif"), 8.25, true));
    p.setPen(Qt::black);
    const QFontMetricsF fm(p.font());
    // Adding the font ascent to y makes the mark's y the top of the X rather than its baseline.
    for (const Marke& mk : m) p.drawText(QPointF(mk.x * PxProMm, mk.y * PxProMm + fm.ascent()), QStringLiteral("X"));
}

// Redraws the marks for every line of List1: Scheinmarken turns the lines, the current options and
// the offsets h() and v() into mm positions, each drawn as an X.
void frmTippen::zeichnen2()
{
    std::vector<std::string> liste;
    for (int32_t i = 0; i < List1->ListCount(); ++i) liste.push_back(List1->ListS(i));
    const auto marken = Scheinmarken(liste, Optionen(), h(), v());
    QPainter p(&Picture1->bild);
    p.setFont(VBSchrift(QStringLiteral("MS Sans Serif"), 8.25, true));
    p.setPen(Qt::black);
    const QFontMetricsF fm(p.font());
    for (const Marke& mk : marken) p.drawText(QPointF(mk.x * PxProMm, mk.y * PxProMm + fm.ascent()), QStringLiteral("X"));
    // The painter is ended before update so the image is no longer being painted when the widget
    // repaints from it.
    p.end();
    Picture1->update();
}

// Runs after any change of tips or options; it enables printing and leaves the preview with
// template and marks through Command3_Click.
void frmTippen::Scheinaktualisierung()
{
    bildLeeren();
    zeichnen2();
    Command10->setEnabled(true);
    Command3_Click();
}

// The S button: template at the current offsets, then the marks, so the template lines up again
// with the adjusted print positions.
void frmTippen::Command3_Click()
{
    bildLeeren();
    slipMalen(h(), v());
    zeichnen2();
}

// Runs on each scroll bar change outside Form_Load: the template is drawn unshifted while the
// marks move with the offsets, which shows where the adjusted print output falls on the slip.
void frmTippen::Versatzneuzeichnen()
{
    Command3->setEnabled(true);
    Command10->setEnabled(true);
    bildLeeren();
    slipMalen(0, 0);
    zeichnen2();
}

void frmTippen::optionGeklickt()
{
    if (!aufgebaut_) return;
    Scheinaktualisierung();
}

void frmTippen::Command6_Click() { Scheinaktualisierung(); }

void frmTippen::versatzLabels()
{
    // A scroll value of 25 reads as 2.5 mm; the number's text form comes from ZahlText.
    Label1->setText(QStringLiteral("Versatz horizontal (mm): ") + dezimal(HScroll1->value() / 10.0));
    Label2->setText(QStringLiteral("Versatz vertikal (mm): ") + dezimal(VScroll1->value() / 10.0));
}

void frmTippen::HScroll1_Change()
{
    versatzLabels();
    // While Form_Load restores saved values this is skipped, so loading does not redraw with the
    // template at zero offset.
    if (!laden_) Versatzneuzeichnen();
}

void frmTippen::VScroll1_Change()
{
    versatzLabels();
    if (!laden_) Versatzneuzeichnen();
}

// Turns the current preview image a quarter turn into Picture2, which is the image sent to the
// printer.
void frmTippen::RotateSlipImage()
{
    Sanduhr sanduhr;
    const QImage& quelle = Picture1->bild;
    const int W = quelle.width(), H = quelle.height();
    // A quarter turn against the clock: the right edge becomes the top edge.
    QImage ziel(H, W, QImage::Format_RGB32);
    for (int y = 0; y < H; ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(quelle.constScanLine(y));
        // Source pixel (x, y) lands in row W-1-x, column y; with the 650 x 408 preview, (0, 0)
        // goes to the bottom-left corner, row 649 and column 0, of the 408 x 650 result.
        for (int x = 0; x < W; ++x) reinterpret_cast<QRgb*>(ziel.scanLine(W - 1 - x))[y] = zeile[x];
    }
    // The resolution is carried over so the turned image keeps the physical size of the source.
    ziel.setDotsPerMeterX(quelle.dotsPerMeterX());
    ziel.setDotsPerMeterY(quelle.dotsPerMeterY());
    Picture2 = ziel;
}

// ---- Tips into the list ----

void frmTippen::Command11_Click()
{
    List1->Clear();
    // An unreadable count gives 0 and leaves the list empty; otherwise the tips are numbered 1..n
    // as they are added.
    const int n = Feldzahl(S(Combo1->currentText())).value_or(0);
    for (int k = 1; k <= n; ++k) List1->AddItem(DrucklisteQuicktipp(k, GenerateTipp()));
    Scheinaktualisierung();
}

// Opens the file list over the option frames; choosing an entry there runs File1_Click.
void frmTippen::Command4_Click()
{
    if (File1->ListCount() == 0) {
        MsgBox(QStringLiteral("Es sind noch keine Tippscheine in Tippscheindateien gespeichert."), vbInformation, QString(), this);
        return;
    }
    File1->show();
    File1->raise();
}

void frmTippen::File1_Click()
{
    // The list is cleared first, so a failed read leaves no tips, while the preview is redrawn
    // only when the file was read.
    List1->Clear();
    const int32_t i = File1->ListIndex();
    const std::string pfad = i >= 0 ? DateiFinden(ProgrammOrdner(), File1->ListS(i)) : std::string();
    std::string inhalt;
    if (!pfad.empty() && DateiLesen(pfad, inhalt)) {
        int genommen = 0;
        for (const auto& z : TextZeilen(inhalt)) {
            if (z.empty()) continue;  // the writer never leaves empty lines
            // At most SlipFelder non-empty lines are taken; the message appears once, at the first
            // line beyond that, and the rest are dropped.
            if (genommen == SlipFelder) {
                MsgBox(QStringLiteral("Es können pro Spielschein nur zwölf Tipps aus der Datei übernommen werden."),
                       vbExclamation, QString(), this);
                break;
            }
            List1->AddItem(DrucklisteAusTipscheinzeile(z));
            ++genommen;
        }
        Scheinaktualisierung();
    }
    // The file list is hidden on every path, also when nothing was selected or the file could not
    // be read.
    File1->hide();
}

void frmTippen::Command1_Click()
{
    const QString nl = QStringLiteral("\r\n");
    QString t;
    t += QStringLiteral("                 ===  Hinweise für den Direktdruck auf Spielscheine ===") + nl + nl;
    t += QStringLiteral("Um die Druckausgabe zu justieren, sind eventuell einige Testausdrucke erforderlich. ");
    t += QStringLiteral("Mit den ScrollBars kann die Druckausgabe in 0,1 mm Schritten justiert werden. ");
    t += QStringLiteral("Falls eine Justage erforderlich war, sind die Tippkreuze im Programmfenster wahrscheinlich ");
    t += QStringLiteral("nicht mehr am richtigen Platz. Das ist aber unwichtig. Hauptsache bei Druckausgabe stimmt die "
                        "Position der Tippkreuze :-).") + nl;
    t += QStringLiteral("Die Einstellungen für die horizontale und vertikale Justage der Druckausgabe, ");
    t += QStringLiteral("die Einstellungen für das Spiel 77 und Super 6 sowie die Laufzeit in Wochen, werden in der "
                        "ini-Datei gespeichert ");
    t += QStringLiteral("und stehen beim nächsten Programmstart wieder zur Verfügung.") + nl + nl;
    t += QStringLiteral("Die Begrenzungsschieber für den Einzelblatteinzug müssen auf die Grösse des Tippscheins ");
    t += QStringLiteral("gebracht werden (siehe Foto unten). Der Tippschein ist mit der rechten, schmalen Seite zuerst ");
    t += QStringLiteral("in den den Schlitz des Einzelblatteinzugs einzuführen.") + nl + nl;
    t += QStringLiteral("Die Druckausgabe ist nur mit Lottoscheinen des \"Sachsenlotto\" und mit dem Laserprinter") + nl;
    t += QStringLiteral("Brother HL-1450 getestet.");
    auto* info = Forms::Get<frmInfo>("frmInfo");
    // When the info window cannot be obtained the text is dropped without a message.
    if (!info) return;
    info->Text1->setPlainText(t);
    info->Show();
}

// ---- Printing ----

void frmTippen::Command10_Click()
{
    // An empty printer choice, as when the standard printer was not found in Form_Load, stops
    // here.
    if (Combo2->currentText().isEmpty()) {
        MsgBox(QStringLiteral("Sie haben keinen Drucker ausgewählt!"), vbInformation, QStringLiteral("Error"), this);
        return;
    }
    // The printer is set before the day check, so it stays selected even when that check returns.
    Printer.SetzeAktuellerDrucker(Combo2->currentText());
    const Scheinoptionen o = Optionen();
    if (!o.samstag && !o.mittwoch) {
        MsgBox(QStringLiteral("Bitte die Spielart auswählen (Samstag oder Mittwoch bzw. Samstag + Mittwoch)."),
               vbExclamation, QString(), this);
        return;
    }
    // A twelve-field slip takes twelve tips; the rest would land beside the fields.
    if (List1->ListCount() > SlipFelder)
        MsgBox(Q(ZuVieleTippsText(List1->ListCount())), vbExclamation, QString(), this);
    const int a = MsgBox(Q(Druckbestaetigung(o, List1->ListCount(), S(Combo2->currentText()))), vbYesNo | vbInformation,
                         QStringLiteral("Lotto-Tipps Kontrollabfrage"), this);
    if (a != vbYes) return;

    // The template is left out of this image, so only the X marks on white reach the paper.
    bildLeeren();
    zeichnen2();
    RotateSlipImage();
    // Once the print image is turned, the preview gets its template and marks back for the screen.
    Command3_Click();
    zeichnen2();

    Printer.SetzeDokumentName(QStringLiteral("Spielschein"));
    Printer.SetScaleMode(vbTwips);
    Printer.Print();
    // At true size: one pixel of the preview is 15 twips.
    Printer.PaintPicture(Picture2, 0, 0, Picture2.width() * 15.0, Picture2.height() * 15.0);
    DruckBeendenOderMelden(this, QStringLiteral("Der Spielschein konnte nicht gedruckt werden."));
    // The document name is set back afterwards so later print jobs are not named Spielschein.
    Printer.SetzeDokumentName(QStringLiteral("Ausdruck"));
}
