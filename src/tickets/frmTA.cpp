/*
 * Lets the user type up to twelve tip rows of six numbers and a Superzahl, compare them with a
 * draw, save them as a ticket file for a game week, load or delete such files, and hand rows to
 * the print form. Rows travel from the entry fields through Reihen() into TippsVergleichen for the
 * hit colours, into TipscheinInhalt for saving, and back through TipscheinZeilenLesen and
 * ReihenSetzen when a file is loaded. AktuelleZeile and AktuellesFeld form the input cursor that
 * the number buttons and arrow buttons share. LOTTO1.TippsGeaendert marks unsaved edits and is
 * checked on leaving, while VergleichGesperrt keeps scroll-bar moves from comparing during load
 * and activation.
 */
#include "tickets/frmTA.h"

#include <QApplication>
#include <QMouseEvent>

#include <cstdio>

#include "core/kit/Dateien.h"
#include "core/kit/Farben.h"
#include "core/kit/Format.h"
#include "core/draws/LOTTO1.h"
#include "core/draws/Serientexte.h"
#include "core/kit/Programm.h"
#include "platform/Schreiben.h"
#include "platform/Sanduhr.h"
#include "platform/Menue.h"
#include "platform/MsgBox.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"
#include "platform/Knopfklick.h"
#include "platform/TitelHinweise.h"
#include "tickets/Spielschein.h"
#include "tickets/frmTippen.h"

TESSARIL_FORM(frmTA, "frmTA");

// One text serves as the window title, as the hint on Befehl1 and as the title restored by the
// hint helper's base callback and by mouse movement over the draw box.
const QString frmTA::Standardtitel =
    QStringLiteral("Tippscheinauswertung - vergleicht Tipps mit der letzten (aktuellen) Ziehung");

namespace {

QString zahl(int32_t v) { return QString::number(v); }

// The series' file name prefix is used both to build the saved file's name and for the ticket
// label Bezeichnung33.
QString seriePraefix() { return Q(TipscheinPraefix(LOTTO1.Spielart)); }
}  // namespace

frmTA::frmTA() : Form(QStringLiteral("frmTA"))
{
    aufbauen();
}

// Rows are indexed 1 to 12 in text_, TipLabel and tSZ, matching the 1-based AktuelleZeile, while
// lblFehler and lblGewinn are indexed 0 to 11; every loop below converts with r - 1.
void frmTA::aufbauen()
{
    setWindowTitle(Standardtitel);
    setFixedSize(Tw(11055), Tw(5910));
    FarbenSetzen(this, FarbeDunkelgruen);
    setMouseTracking(true);
    const QFont schrift = VBSchrift(QStringLiteral("MS Sans Serif"), 8.25, true);
    setFont(schrift);

    // Tip rows.
    Rahmen1 = Rahmen(this, "Rahmen1", QStringLiteral("Tipps"), TwRect(120, 60, 5160, 5000));
    // Mouse tracking plus the event filter let eventFilter see movement over the tips frame, which
    // hides the file list.
    Rahmen1->setMouseTracking(true);
    Rahmen1->installEventFilter(this);
    FarbenSetzen(Rahmen1, FarbeKnopfflaeche);
    Bild1 = Steuerelement<QWidget>(Rahmen1, "Bild1", TwRect(60, 240, 5040, 4700));
    // Slot 0 is nullptr because rows start at 1, so row r takes zeilenLabels[r].
    static const char* const zeilenLabels[13] = {nullptr, "Bezeichnung2", "Bezeichnung5", "Bezeichnung8",
                                                  "Bezeichnung9", "Bezeichnung13", "Bezeichnung14",
                                                  "Bezeichnung15", "Bezeichnung16", "Bezeichnung17",
                                                  "Bezeichnung18", "Bezeichnung19", "Bezeichnung20"};
    // The headers use the same x as the entry fields below them, so column j lines up with its
    // field; j = 2 gives 660 + 720 = 1380.
    for (int j = 0; j < 6; ++j) {
        auto* l = Beschriftung(Bild1, ArrayName("Bezeichnung10", j), QStringLiteral("Z%1").arg(j + 1),
                               TwRect(660 + 360 * j, 40, 300, 240));
        l->setAlignment(Qt::AlignCenter);
        Bezeichnung10[static_cast<size_t>(j)] = l;
    }
    Label1 = Beschriftung(Bild1, "Label1", QStringLiteral("SZ"), TwRect(3000, 40, 300, 240));
    Label1->setAlignment(Qt::AlignCenter);
    Bezeichnung33 = Beschriftung(Bild1, "Bezeichnung33", QString(), TwRect(3540, 40, 1455, 240));
    // Each row is 360 down from the previous one: row 1 starts at 300 and row 12 at 300 + 360 * 11
    // = 4260.
    for (int r = 1; r <= 12; ++r) {
        const int top = 300 + 360 * (r - 1);
        TipLabel[static_cast<size_t>(r)] = Beschriftung(Bild1, zeilenLabels[r], QStringLiteral("Tip %1").arg(r),
                                                        TwRect(30, top + 30, 600, 240));
        for (int j = 0; j < 6; ++j) {
            auto* t = Steuerelement<QLineEdit>(Bild1, ArrayName(QStringLiteral("Text%1").arg(r).toLatin1().constData(), j),
                                               TwRect(660 + 360 * j, top, 300, 300));
            // Two characters hold any number from 1 to 49.
            t->setMaxLength(2);
            t->setAlignment(Qt::AlignCenter);
            // A click in a field reaches eventFilter, which calls Text_Click so that the number
            // buttons write into that row.
            t->installEventFilter(this);
            text_[static_cast<size_t>(r)][static_cast<size_t>(j)] = t;
        }
        auto* s = Steuerelement<QLineEdit>(Bild1, ArrayName("tSZ", r), TwRect(3000, top, 300, 300));
        // Each Superzahl field starts at "0", the same value Form_Load later selects in kombo1.
        s->setText(QStringLiteral("0"));
        s->setMaxLength(1);
        s->setAlignment(Qt::AlignCenter);
        tSZ[static_cast<size_t>(r)] = s;
        for (int k = 0; k < 2; ++k) {
            // k = 0 creates the error label at x 3540 and k = 1 the win label at 4140, both beside
            // row r.
            auto* g = Beschriftung(Bild1, ArrayName(k ? "lblGewinn" : "lblFehler", r - 1), QString(),
                                   k ? TwRect(4140, top, 810, 300) : TwRect(3540, top, 645, 300));
            g->setAlignment(Qt::AlignCenter);
            FarbenSetzen(g, FarbeCremegelb, FarbeRot);
            (k ? lblGewinn : lblFehler)[static_cast<size_t>(r - 1)] = g;
        }
    }

    // The number field.
    Rahmen3 = Rahmen(this, "Rahmen3", QStringLiteral("Tipps eingeben"), TwRect(5400, 60, 3600, 3720));
    Rahmen3->setStyleSheet(QStringLiteral("QGroupBox { color: %1; }").arg(FarbeCss(FarbeGelb)));
    // The 49 buttons form a grid seven wide: i = 10 lands in column 3, row 1, at x = 120 + 1440
    // and y = 260 + 480, labelled 11.
    for (int i = 0; i < 49; ++i) {
        auto* b = Knopf(Rahmen3, ArrayName("Befehl4", i), QString::number(i + 1),
                        TwRect(120 + 480 * (i % 7), 260 + 480 * (i / 7), 400, 400));
        // Without focus the button leaves the cursor in the tip fields; Befehl4_Click then moves
        // the focus itself.
        b->setFocusPolicy(Qt::NoFocus);
        // The captured index i reaches Befehl4_Click, which adds 1 to get the number.
        connect(b, &QPushButton::clicked, this, [this, i] { Befehl4_Click(i); });
        Befehl4[static_cast<size_t>(i)] = b;
    }

    // The draw box.
    Rahmen2 = Rahmen(this, "Rahmen2", QStringLiteral("Letzte (aktuelle) Ziehung "), TwRect(5400, 3840, 5535, 1230));
    Rahmen2->setMouseTracking(true);
    Rahmen2->installEventFilter(this);
    FarbenSetzen(Rahmen2, FarbeKnopfflaeche);
    Bild2 = Steuerelement<QWidget>(Rahmen2, "Bild2", TwRect(60, 220, 5400, 960));
    // Clicks on the inner panel as well as on the frame show the scroll bar.
    Bild2->installEventFilter(this);
    static const char* const kopf[7] = {"Bezeichnung1", "Bezeichnung3", "Bezeichnung4", "Bezeichnung6",
                                        "Bezeichnung7", "Bezeichnung11", "Bezeichnung12"};
    // Seven draw fields: j 0 to 5 are the numbers (two characters, cyan) and j = 6 is the
    // Superzahl (one character, yellow), read by Befehl1_Click in that order.
    for (int j = 0; j < 7; ++j) {
        auto* l = Beschriftung(Bild2, kopf[j], j < 6 ? QStringLiteral("Z%1").arg(j + 1) : QStringLiteral("SZ"),
                               TwRect(120 + 400 * j, 0, 360, 220));
        l->setAlignment(Qt::AlignCenter);
        auto* t = Steuerelement<QLineEdit>(Bild2, ArrayName("Text13", j), TwRect(120 + 400 * j, 240, 360, 330));
        t->setMaxLength(j < 6 ? 2 : 1);
        t->setAlignment(Qt::AlignCenter);
        FarbenSetzen(t, j < 6 ? FarbeCyan : FarbeGelb, FarbeRot);
        Text13[static_cast<size_t>(j)] = t;
    }
    Bezeichnung47 = Beschriftung(Bild2, "Bezeichnung47", QString(), TwRect(3000, 240, 2340, 330));
    Bezeichnung47->setAlignment(Qt::AlignCenter);
    // A click on the series label goes through eventFilter to Bezeichnung47_Click.
    Bezeichnung47->installEventFilter(this);
    FarbenSetzen(Bezeichnung47, FarbeKnopfflaeche, FarbeRot);
    // The scroll bar stays hidden until a click in the draw box and hides again on a double click;
    // Form_Activate sets its range to the stored draws.
    HBildlauf1 = new QScrollBar(Qt::Horizontal, Bild2);
    HBildlauf1->setObjectName(QStringLiteral("HBildlauf1"));
    HBildlauf1->setGeometry(TwRect(120, 640, 5200, 240));
    HBildlauf1->hide();
    connect(HBildlauf1, &QScrollBar::valueChanged, this, [this] { HBildlauf1_Change(); });
    Befehl12 = new QPushButton(QStringLiteral("B"), Bild2);
    Befehl12->setObjectName(QStringLiteral("Befehl12"));
    Befehl12->hide();

    // Series, Superzahl, arrows.
    Bezeichnung46 = Beschriftung(this, "Bezeichnung46", QString(), TwRect(9120, 120, 1860, 300));
    Bezeichnung46->setAlignment(Qt::AlignCenter);
    FarbenSetzen(Bezeichnung46, FarbeDunkelgruen, FarbeRot);
    Label2 = Beschriftung(this, "Label2", QStringLiteral("Superzahl:"), TwRect(9120, 600, 1000, 300));
    FarbenSetzen(Label2, FarbeDunkelgruen, FarbeGelb);
    kombo1 = Steuerelement<QComboBox>(this, "kombo1", TwRect(10140, 570, 720, 330));
    kombo1->setToolTip(
        QStringLiteral("Beim Speichern von Tipps kann hier die Superzahl für alle Tipps gesetzt werden."));
    // Both signals call kombo1_Click, so picking or typing a value copies it into all twelve
    // Superzahl fields.
    connect(kombo1, &QComboBox::activated, this, [this] { kombo1_Click(); });
    connect(kombo1, &QComboBox::currentTextChanged, this, [this] { kombo1_Click(); });

    Befehl8 = Knopf(this, "Befehl8", QStringLiteral("⇧"), TwRect(9870, 1200, 300, 300));
    Befehl6 = Knopf(this, "Befehl6", QStringLiteral("⇦"), TwRect(9540, 1530, 300, 300));
    Befehl5 = Knopf(this, "Befehl5", QStringLiteral("⇨"), TwRect(10200, 1530, 300, 300));
    Befehl7 = Knopf(this, "Befehl7", QStringLiteral("⇩"), TwRect(9870, 1860, 300, 300));
    // Without focus the arrow buttons leave the focus for bewegen to set in a tip field.
    for (auto* b : {Befehl5, Befehl6, Befehl7, Befehl8}) b->setFocusPolicy(Qt::NoFocus);
    KlicksVerbinden(this, {{Befehl5, &frmTA::Befehl5_Click}, {Befehl6, &frmTA::Befehl6_Click},
                           {Befehl7, &frmTA::Befehl7_Click}, {Befehl8, &frmTA::Befehl8_Click}});

    Befehl1 = Knopf(this, "Befehl1", QStringLiteral("Tipps mit letzter Ziehung &vergleichen"), TwRect(9120, 2400, 1860, 660));
    Befehl2 = Knopf(this, "Befehl2", QStringLiteral("&<<"), TwRect(9120, 3240, 600, 360));
    Befehl3 = Knopf(this, "Befehl3", QStringLiteral("&I "), TwRect(9780, 3240, 600, 360));
    Befehl9 = Knopf(this, "Befehl9", QStringLiteral("&Clear"), TwRect(10380, 3240, 600, 360));
    Befehl11 = Knopf(this, "Befehl11", QStringLiteral("&Laden"), TwRect(9120, 5160, 900, 360));
    Befehl10 = Knopf(this, "Befehl10", QStringLiteral("&Save"), TwRect(10080, 5160, 900, 360));
    Command1 = Knopf(this, "Command1", QStringLiteral("&Print"), TwRect(120, 5160, 1200, 360));
    // These moves override the x positions given at creation, so Laden and Save appear at 1440 and
    // 2460 next to Print.
    Befehl11->move(Tw(1440), Tw(5160));
    Befehl10->move(Tw(2460), Tw(5160));
    KlicksVerbinden(this, {{Befehl1, &frmTA::Befehl1_Click}, {Befehl2, &frmTA::Befehl2_Click},
                           {Befehl3, &frmTA::Befehl3_Click}, {Befehl9, &frmTA::Befehl9_Click},
                           {Befehl10, &frmTA::Befehl10_Click}, {Befehl11, &frmTA::Befehl11_Click},
                           {Command1, &frmTA::Command1_Click}});

    // The ticket files.
    Datei1 = Steuerelement<ListBox>(this, "Datei1", TwRect(1440, 1200, 2400, 3000));
    Datei1->SetBackColor(FarbeCremegelb);
    Datei1->hide();
    connect(Datei1, &ListBox::Click, this, [this] { Datei1_Click(); });
    connect(Datei1, &ListBox::DblClick, this, [this] { Datei1_DblClick(); });
    // The hidden field holds the suggested and then the entered year-week while Befehl10_Click
    // saves.
    Text20 = new QLineEdit(this);
    Text20->setObjectName(QStringLiteral("Text20"));
    Text20->setMaxLength(6);
    Text20->hide();

    auto* hinweise = new TitelHinweise(this);
    // The base-title callback restores the title and also closes an open file list.
    hinweise->Grundtitel([this] {
        setWindowTitle(Standardtitel);
        Datei1->hide();
    });
    hinweise->Setzen(Befehl1, Standardtitel);
    hinweise->Setzen(Befehl10, QStringLiteral("Speichert die Tipps in einer Tipschein-Datei."));
    hinweise->Setzen(Befehl11, QStringLiteral("Laden eines gespeicherten Tipscheins."));
    hinweise->Setzen(Befehl5, QStringLiteral("Setzt den Cursor ein Eingabefeld vor."));
    hinweise->Setzen(Befehl6, QStringLiteral("Setzt den Cursor ein Eingabefeld zurück."));
    hinweise->Setzen(Befehl7, QStringLiteral("Setzt den Cursor einen Tip tiefer."));
    hinweise->Setzen(Befehl8, QStringLiteral("Setzt den Cursor einen Tip höher."));
    hinweise->Setzen(Befehl9, QStringLiteral("Löscht alle Tip-Eingabefelder."));
    hinweise->Setzen(Command1, QStringLiteral("Druckt die Tipps auf ein Spielscheinformular (nur für Sachsenlotto)."));
    hinweise->Setzen(Datei1, QStringLiteral("Click-> Tipdatei laden"));
}

// Every event is passed on to the base filter after the checks, so the watched widgets still get
// their normal handling.
bool frmTA::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::Enter || e->type() == QEvent::MouseMove) {
        if (o == Rahmen2) setWindowTitle(Standardtitel);
        if (o == Rahmen1) Datei1->hide();
    }
    if (e->type() == QEvent::MouseButtonPress) {
        if (o == Bild2 || o == Rahmen2) HBildlauf1->show();
        if (o == Bezeichnung47) Bezeichnung47_Click();
        // The click is matched against all 72 tip fields to find its row and column.
        for (int r = 1; r <= 12; ++r)
            for (int j = 0; j < 6; ++j)
                if (o == Text(r, j)) Text_Click(r, j);
    }
    if (e->type() == QEvent::MouseButtonDblClick && (o == Bild2 || o == Rahmen2)) HBildlauf1->hide();
    return Form::eventFilter(o, e);
}

// The twelve rows are read as raw text with no checks; screen row z goes into slot z - 1, and
// validation is left to the comparison and saving code.
TipReihen frmTA::Reihen() const
{
    TipReihen r{};
    for (int z = 1; z <= 12; ++z) {
        for (int j = 0; j < 6; ++j) r[static_cast<size_t>(z - 1)].felder[static_cast<size_t>(j)] = S(Text(z, j)->text());
        r[static_cast<size_t>(z - 1)].sz = S(tSZ[static_cast<size_t>(z)]->text());
    }
    return r;
}

// This is the inverse of Reihen(): slot z - 1 is written back into screen row z, Superzahl
// included.
void frmTA::ReihenSetzen(const TipReihen& r)
{
    for (int z = 1; z <= 12; ++z) {
        for (int j = 0; j < 6; ++j) Text(z, j)->setText(Q(r[static_cast<size_t>(z - 1)].felder[static_cast<size_t>(j)]));
        tSZ[static_cast<size_t>(z)]->setText(Q(r[static_cast<size_t>(z - 1)].sz));
    }
}

void frmTA::titelSetzen()
{
    if (IstSamstag(LOTTO1.Spielart)) {
        Bezeichnung46->setText(QStringLiteral("SAMSTAGS-TIPPS"));
    } else {
        Bezeichnung46->setText(QStringLiteral("MITTWOCHS-TIPPS"));
    }
    Bezeichnung47->setText(Q(SeriennameGross(LOTTO1.Spielart)));
}

// An invalid index k leaves the fields and the title untouched. Without scrollForm the title shows
// only the year-week, whereas a scroll move adds the date, and the "Letzte Ziehung" wording
// appears only when k is at or past the stored count.
void frmTA::zeigeZiehung(int32_t k, bool scrollForm)
{
    if (!LOTTO1.Gueltig(k)) return;
    int32_t z[6];
    LOTTO1.Zahlen(k, z);
    for (int j = 0; j < 6; ++j) Text13[static_cast<size_t>(j)]->setText(zahl(z[j]));
    Text13[6]->setText(zahl(LOTTO1.SZ[static_cast<size_t>(k)]));
    const QString jw = Q(LOTTO1.JahrWoche(k));
    if (!scrollForm) {
        Rahmen2->setTitle(QStringLiteral("Letzte (aktuelle) Ziehung ") + jw);
        return;
    }
    const QString datum = Q(LOTTO1.DatumVon(k));
    Rahmen2->setTitle((k >= LOTTO1.AnzahlZiehungen ? QStringLiteral("Letzte Ziehung: ") : QStringLiteral("Ziehung: ")) +
                      datum + QStringLiteral("    ") + jw);
}

void frmTA::Form_Load()
{
    // VergleichGesperrt stays set after loading, so scroll changes do not compare until
    // Form_Activate clears the flag.
    Zentrieren();
    VergleichGesperrt = true;
    dateilisteFuellen();
    zeigeZiehung(LOTTO1.AnzahlZiehungen, false);
    titelSetzen();
    AktuelleZeile = 1;
    AktuellesFeld = 0;
    // Signals are blocked while the ten items are added, so kombo1_Click runs once, explicitly,
    // after "0" is selected.
    kombo1->blockSignals(true);
    for (int i = 0; i <= 9; ++i) kombo1->addItem(QString::number(i));
    kombo1->setCurrentText(QStringLiteral("0"));
    kombo1->blockSignals(false);
    kombo1_Click();
}

void frmTA::Form_Activate()
{
    // A nested activation during this one returns at once, so the scroll bar setup runs only once
    // at a time.
    if (aktivierung_) return;
    aktivierung_ = true;
    // Only the Wednesday series refreshes its titles here, since Bezeichnung47_Click may have
    // switched between A and B.
    if (IstMittwoch(LOTTO1.Spielart)) titelSetzen();
    const int32_t n = LOTTO1.AnzahlZiehungen;
    zeigeZiehung(n, false);
    VergleichGesperrt = true;
    // With no stored draws the scroll bar keeps its old range. setValue(n) fires HBildlauf1_Change
    // only if the value changes, and the lock above stops that call from comparing.
    if (n >= 1) {
        HBildlauf1->setMaximum(n);
        HBildlauf1->setPageStep(52);
        HBildlauf1->setSingleStep(1);
        HBildlauf1->setMinimum(1);
        HBildlauf1->setValue(n);
    }
    fokusSetzen();
    VergleichGesperrt = false;
    aktivierung_ = false;
}

// Focus goes to the first row whose first field is empty; when all twelve rows are filled, neither
// focus nor AktuelleZeile changes, and AktuellesFeld is never touched here.
void frmTA::fokusSetzen()
{
    for (int r = 1; r <= 12; ++r)
        if (Text(r, 0)->text().isEmpty()) {
            Text(r, 0)->setFocus();
            AktuelleZeile = r;
            return;
        }
}

void frmTA::HBildlauf1_Change()
{
    // Scrolling shows the chosen draw in the draw fields and then compares the tips with it,
    // unless the lock is set.
    zeigeZiehung(HBildlauf1->value(), true);
    if (!VergleichGesperrt) Befehl1_Click();
}

void frmTA::Befehl1_Click()
{
    // The comparison uses whatever the seven draw fields hold, so numbers typed there by hand are
    // compared without the draw file changing.
    std::array<std::string, 7> ziehung;
    for (size_t j = 0; j < 7; ++j) ziehung[j] = S(Text13[j]->text());
    const VergleichsErgebnis e = TippsVergleichen(ziehung, Reihen());
    // An invalid draw only shows a message; the error and win labels and colours from the last
    // comparison stay as they were.
    if (!e.ziehungGueltig) {
        MsgBox(QString::fromUtf8(ZiehungsfelderFehlerText), vbInformation, QStringLiteral("Lotto-Fehler"), this);
        return;
    }
    for (int r = 1; r <= 12; ++r) {
        const ReihenErgebnis& re = e.reihen[static_cast<size_t>(r - 1)];
        lblFehler[static_cast<size_t>(r - 1)]->setText(re.fehler ? QStringLiteral("Fehler") : QString());
        lblGewinn[static_cast<size_t>(r - 1)]->setText(Q(re.gewinn));
        for (int j = 0; j < 6; ++j)
            FarbenSetzen(Text(r, j), re.treffer[static_cast<size_t>(j)] ? FarbeCyan : FarbeFensterHintergrund);
        FarbenSetzen(tSZ[static_cast<size_t>(r)], re.szTreffer ? FarbeGelb : FarbeFensterHintergrund);
    }
}

void frmTA::Befehl4_Click(int index)
{
    const int n = index + 1;
    // An out-of-range row falls back to row 1 so that Text() is only called for rows 1 to 12.
    if (AktuelleZeile < 1 || AktuelleZeile > 12) AktuelleZeile = 1;
    std::array<std::string, 6> f;
    for (int j = 0; j < 6; ++j) f[static_cast<size_t>(j)] = S(Text(AktuelleZeile, j)->text());
    // The row is passed as text and the current field as AktuellesFeld; the returned field index
    // becomes the new cursor before Befehl5_Click steps it forward.
    const int letztes = ReiheNachZahlKlick(f, AktuellesFeld, n);
    for (int j = 0; j < 6; ++j) Text(AktuelleZeile, j)->setText(Q(f[static_cast<size_t>(j)]));
    AktuellesFeld = letztes;
    // Any number entered by button marks the tips as unsaved, which the leaving handlers check.
    LOTTO1.TippsGeaendert = 1;
    Befehl5_Click();
}

namespace {
// Each step function maps the current cursor to a new one; the result is stored back into the
// window and focused, so the buttons and typed clicks share one cursor.
template <class F>
void bewegen(frmTA& w, F schritt)
{
    const Cursor c = schritt(Cursor{w.AktuelleZeile, w.AktuellesFeld});
    w.AktuelleZeile = c.zeile;
    w.AktuellesFeld = c.feld;
    w.Text(c.zeile, c.feld)->setFocus();
}
}  // namespace

void frmTA::Befehl5_Click() { bewegen(*this, CursorVor); }
void frmTA::Befehl6_Click() { bewegen(*this, CursorZurueck); }
void frmTA::Befehl7_Click() { bewegen(*this, CursorRunter); }
void frmTA::Befehl8_Click() { bewegen(*this, CursorHoch); }

void frmTA::Text_Click(int zeile, int feld)
{
    // The cursor takes the clicked field, so the next number button writes there.
    AktuelleZeile = zeile;
    AktuellesFeld = feld;
}

// Clearing also resets every Superzahl to "0" and clears the unsaved flag, so an empty sheet never
// triggers the save prompt. Datei1_Click relies on this before loading.
void frmTA::Befehl9_Click()
{
    AktuelleZeile = 1;
    AktuellesFeld = 0;
    for (int r = 1; r <= 12; ++r)
        for (int j = 0; j < 6; ++j) {
            Text(r, j)->clear();
            FarbenSetzen(Text(r, j), FarbeFensterHintergrund);
        }
    for (size_t i = 0; i < 12; ++i) {
        lblFehler[i]->clear();
        lblGewinn[i]->clear();
        tSZ[i + 1]->setText(QStringLiteral("0"));
        FarbenSetzen(tSZ[i + 1], FarbeFensterHintergrund);
    }
    Bezeichnung33->clear();
    LOTTO1.TippsGeaendert = 0;
}

void frmTA::kombo1_Click()
{
    // All twelve Superzahl fields take the combo's current text.
    for (int r = 1; r <= 12; ++r) tSZ[static_cast<size_t>(r)]->setText(kombo1->currentText());
}

void frmTA::Bezeichnung47_Click()
{
    // Only the Wednesday series has two variants, so other series ignore the click; A and B swap
    // on each click.
    if (!IstMittwoch(LOTTO1.Spielart)) return;
    const Spielart neu = LOTTO1.Spielart == Spielart::MittwochA ? Spielart::MittwochB : Spielart::MittwochA;
    // The menu's series option does the switch (and rewrites its status line).
    MenueSerieWaehlen(neu);
    // Showing again runs the activation with the other series' titles and draw.
    Hide();
    // Hide followed by Show makes Form_Activate run again for the other series.
    Show();
}

void frmTA::Befehl3_Click()
{
    // Each line ends in "\n\r", the order used throughout this message.
    const QString nl = QStringLiteral("\n\r");
    QString t;
    t += QStringLiteral("Um einen Tippschein mit der letzten (der aktuellen) Ziehung auszuwerten, muß die Gewinnzahldatei "
                        "(xxLotto.dat) natürlich auf aktuellen Stand sein. ");
    t += QStringLiteral("Die Datei ist deshalb vor der Auswertung zu aktualisieren (Lotto-Auswahlmenü -> Aktualisieren, "
                        "manuell oder online). Soll die Datei erst später aktualisiert werden, ");
    t += QStringLiteral("können die aktuellen Gewinnzahlen für eine Auswertung in die rechten Textfelder Z1-Z6 u. SZ "
                        "geordnet eingegeben werden. Die Datei xxLotto.Dat wird dabei ");
    t += QStringLiteral("jedoch nicht aktualisiert.");
    t += nl + QStringLiteral("(xx=SA für Samstag, xx=MA für Mittwoch , xx=MB für Mittwoch (B)") + nl;
    t += nl + QStringLiteral("Beim Speichern von Tipps in einer Tippscheindatei werden folgende Dateinamen vergeben:");
    t += nl + QStringLiteral("Samstagslotto   : S_JJJJSW.DAT (JJJJSW-> Jahr Spielwoche)");
    t += nl + QStringLiteral("Mittwochslotto  : M_JJJJSW.DAT");
    t += nl + QStringLiteral("Beim Speichern von Tippscheinen ist auf die richtige Spielwoche zu achten. ");
    t += QStringLiteral("Vorgabe: Spielwoche der letzten gespeicherten Ziehung +1  (Tippschein deshalb ");
    t += QStringLiteral("möglichst schon vor Aktualisierung der Gewinnzahldatei speichern, sonst ");
    t += QStringLiteral("muß die vorgegebene Spielwoche korrigiert werden (-1).");
    MsgBox(t, vbInformation, QStringLiteral("Lotto-Hinweis zur Tipschein-Auswertung"), this);
}

// ---- Leaving ----

void frmTA::Befehl2_Click()
{
    // Answering yes saves and returns, so the window stays open even after a successful save.
    // Answering no clears the flag first, so Form_QueryUnload does not ask a second time during
    // Unload.
    if (LOTTO1.TippsGeaendert != 0) {
        const int a = MsgBox(QStringLiteral("Die Tipps wurden noch nicht gespeichert. Jetzt speichern ?"), vbYesNo,
                             QStringLiteral("Lotto-Kontrollabfrage"), this);
        if (a == vbYes) {
            Befehl10_Click();
            return;
        }
    }
    LOTTO1.TippsGeaendert = 0;
    Unload();
}

void frmTA::Form_QueryUnload(int& Cancel, int)
{
    // Closing with no unsaved tips passes without a question; answering no also lets the window
    // close.
    if (LOTTO1.TippsGeaendert == 0) return;
    const int a = MsgBox(QStringLiteral("Die Tipps wurden noch nicht gespeichert. Jetzt speichern ?"), vbYesNo,
                         QStringLiteral("Lotto-Kontrollabfrage"), this);
    if (a == vbYes) {
        Befehl10_Click();
        // A save that was cancelled or failed keeps the window and its tips.
        if (LOTTO1.TippsGeaendert != 0) Cancel = 1;
    }
}

void frmTA::Form_Unload(int&)
{
    // The flag is cleared on every unload, so a later opening starts with nothing unsaved.
    LOTTO1.TippsGeaendert = 0;
    TippreihenGeberSchliessen();
    MenueZeigen();
}

// ---- Hand-overs ----

void frmTA::TippreihenUebernehmen(const std::vector<std::array<int, 6>>& reihen)
{
    // Each field takes the number as the generator's row line shows it: two characters,
    // a blank before a single digit. It is read, saved and printed as the same number typed.
    for (size_t r = 0; r < reihen.size() && r < 12; ++r)
        for (int j = 0; j < 6; ++j)
            Text(static_cast<int>(r) + 1, j)->setText(Q(Rechtsbuendig(reihen[r][static_cast<size_t>(j)], 2)));
    // At most twelve rows are taken and later rows are ignored; rows not supplied keep their
    // content. The taken rows count as unsaved.
    LOTTO1.TippsGeaendert = 1;
    Show();
}

void frmTA::Command1_Click()
{
    Sanduhr sanduhr;
    // With no frmTippen form available, nothing is handed over.
    auto* t = Forms::Get<frmTippen>("frmTippen");
    if (t) {
        for (int r = 1; r <= 12; ++r) {
            // Empty rows and rows marked "Fehler" by the last comparison are skipped;
            // Befehl1_Click is not run here, so the marks may predate the latest edits.
            if (Text(r, 0)->text().isEmpty() || !lblFehler[static_cast<size_t>(r - 1)]->text().isEmpty()) continue;
            std::array<std::string, 6> f;
            for (int j = 0; j < 6; ++j) f[static_cast<size_t>(j)] = S(Text(r, j)->text());
            t->List1->AddItem(DrucklisteAusReihe(f));
        }
        // Samstag checks Check1 and MittwochA checks Check2; MittwochB leaves both unchecked.
        t->Check1->setChecked(LOTTO1.Spielart == Spielart::Samstag);
        t->Check2->setChecked(LOTTO1.Spielart == Spielart::MittwochA);
        t->Command6_Click();
        t->Show();
    }
}

// ---- Ticket files ----

void frmTA::dateilisteFuellen()
{
    // The list is rebuilt from the ticket files of the current series found in the program folder.
    Datei1->Clear();
    for (const auto& n : Tipscheindateien(ProgrammOrdner(), LOTTO1.Spielart)) Datei1->AddItem(n);
}

void frmTA::Befehl11_Click()
{
    // The list is refreshed before showing, so files saved or deleted since then appear correctly.
    dateilisteFuellen();
    Datei1->show();
    Datei1->raise();
}

void frmTA::Befehl10_Click()
{
    // The comparison runs first so that the error marks saved with the rows are current; an
    // invalid draw only shows its message and the save goes on with the older marks.
    Befehl1_Click();
    const bool samstag = IstSamstag(LOTTO1.Spielart);
    const QString praefix = seriePraefix();
    const QString art = samstag ? QStringLiteral("Samstag-Tipschein") : QStringLiteral("Mittwoch-Tipschein");
    const QString frage = art + QStringLiteral(":") + QStringLiteral("\r\n\r\n") +
                          QStringLiteral("Tipschein unter diesem Spieljahr und dieser Spielwoche speichern oder neue "
                                         "Spielwoche eingeben ?");
    const int32_t n = LOTTO1.AnzahlZiehungen;
    for (;;) {
        // The suggestion is built from the latest draw's year and week; with no valid draw it is
        // empty.
        const QString vorschlag =
            LOTTO1.Gueltig(n) ? Q(JahrWocheVorschlag(LOTTO1.Spieljahr[static_cast<size_t>(n)], LOTTO1.Spielwoche[static_cast<size_t>(n)]))
                              : QString();
        Text20->setText(vorschlag);
        QString eingabe;
        for (;;) {
            eingabe = InputBox(frage, QStringLiteral("Lotto-Anfrage"), vorschlag, this);
            // Cancelling or emptying the input refreshes the list and ends the save. An unreadable
            // week ends it silently, and an invalid but readable one asks again.
            if (eingabe.isEmpty()) {
                dateilisteFuellen();
                return;
            }
            if (!JahrWocheWocheLesbar(S(eingabe))) return;
            if (JahrWocheGueltig(S(eingabe))) break;
        }
        const int a = MsgBox(QStringLiteral("Tipschein wird als ") + art + QStringLiteral(" unter Spielwoche ") + eingabe +
                                 QStringLiteral(" gespeichert. "),
                             vbYesNo, QStringLiteral("Lotto-Nachricht"), this);
        // The label shows the new ticket name even when the user then declines.
        Bezeichnung33->setText(praefix + eingabe);
        if (a != vbYes) {
            dateilisteFuellen();
            return;
        }
        Text20->setText(eingabe);
        const QString name = praefix + eingabe + QStringLiteral(".dat");
        if (!DateiFinden(ProgrammOrdner(), S(name)).empty()) {
            const int b = MsgBox(QStringLiteral("Unter Spielwoche ") + eingabe +
                                     QStringLiteral(" wurden schon Tipps in einer Datei ") + name +
                                     QStringLiteral(" abgespeichert. Datei überschreiben ?"),
                                 vbYesNo, QStringLiteral("Lotto-Nachricht"), this);
            // Declining to overwrite restarts the outer loop with the same suggestion rather than
            // ending the save.
            if (b != vbYes) continue;
        }
        std::array<bool, AnzahlTipReihen> fehler{};
        for (size_t r = 0; r < 12; ++r) fehler[r] = !lblFehler[r]->text().isEmpty();
        // Error marks are taken from the labels, one per row, in the same order as Reihen().
        const std::string inhalt = TipscheinInhalt(S(eingabe), Reihen(), fehler);
        // The old file is replaced only by a complete new one.
        if (!DateiSchreibenOderMelden(DateiPfad(ProgrammOrdner(), S(name)), inhalt, this,
                                      QStringLiteral("Fehler beim Schreiben! Mögliche Ursachen:\r\n"
                                                     "1. Der aktuelle Ordner befindet sich auf einen schreibgeschützten "
                                                     "Datenträger.\r\n"
                                                     "2. Sie besitzen keine Rechte um in diesen Ordner zu schreiben.")))
            return;
        // The flag is cleared only after the write succeeds, which is what Form_QueryUnload checks
        // to decide whether to keep the window open.
        LOTTO1.TippsGeaendert = 0;
        dateilisteFuellen();
        return;
    }
}

void frmTA::Datei1_Click()
{
    const int32_t i = Datei1->ListIndex();
    if (i < 0) return;
    const std::string name = Datei1->ListS(i);
    // Clearing first also clears the unsaved flag, and loading does not set it, so a loaded ticket
    // counts as saved.
    Befehl9_Click();
    // The first eight characters name the ticket: a file like S_JJJJSW.DAT shows as S_JJJJSW.
    Bezeichnung33->setText(Q(name.substr(0, 8)).toUpper());
    if (IstJahresTipscheindatei(name)) {
        MsgBox(QStringLiteral("Die Datei ") + Q(name) +
                   QStringLiteral("   ist eine, aus wöchentlichen Tipscheinen zusammengefasste, Jahres-Tipscheindatei. "
                                  "Es können in diesem Programm nur wöchentliche Tipschein-Dateien geladen werden."),
               vbOKOnly, QStringLiteral("Lotto-Nachricht"), this);
    } else {
        const std::string pfad = DateiFinden(ProgrammOrdner(), name);
        std::string inhalt;
        if (pfad.empty()) {
            MsgBox(QStringLiteral("ERROR 53: Tipdatei nicht gefunden !"), vbOKOnly, QString(), this);
        } else if (DateiLesen(pfad, inhalt)) {
            const TipReihen r = TipscheinZeilenLesen(inhalt);
            // Only as many rows as the file has lines, at most 12, are replaced; the remaining
            // rows keep the cleared state, with empty fields and Superzahl "0".
            const size_t zeilen = std::min<size_t>(TextZeilen(inhalt).size(), 12);
            TipReihen neu = Reihen();
            for (size_t k = 0; k < zeilen; ++k) neu[k] = r[k];
            ReihenSetzen(neu);
        }
    }
    Befehl1->setFocus();
    Datei1->hide();
}

void frmTA::Datei1_DblClick()
{
    const int32_t i = Datei1->ListIndex();
    if (i >= 0) {
        const std::string name = Datei1->ListS(i);
        const int a = MsgBox(QStringLiteral("Soll Tipschein-Datei ") + Q(name) + QStringLiteral(" wirklich gelöscht werden ?"),
                             vbYesNo, QStringLiteral("Lotto-Kontrollabfrage"), this);
        if (a == vbYes) {
            const std::string pfad = DateiFinden(ProgrammOrdner(), name);
            // A file that cannot be found and a failed removal give the same message; after a yes
            // the list is refreshed either way.
            if (pfad.empty() || std::remove(pfad.c_str()) != 0)
                MsgBox(QStringLiteral("Die Datei ") + Q(name) + QStringLiteral(" konnte nicht gelöscht werden."),
                       vbExclamation, QStringLiteral("Lotto-Fehler"), this);
            dateilisteFuellen();
        }
    }
    Datei1->hide();
}
