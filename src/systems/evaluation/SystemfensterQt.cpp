/*
 * Builds and runs what both system windows share; layout details, captions and the event handlers
 * come from the subclass through Eigen(), Umschalter() and pure virtuals. GemeinsamesAnlegen
 * creates the field, buttons, Superzahl box, slots, draw panel and protocol, and wires the
 * selector and the box to those handlers; Oeffnen then resets them. A number counts as marked when
 * its field label is bold, and the slots take the marks in ascending order. The evaluations read
 * the rows back from the list, compare them with the panel's draw or with all of LOTTO1, and write
 * hits and protocol back.
 */
#include "systems/evaluation/SystemfensterQt.h"

#include <QApplication>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

#include "core/kit/Farben.h"
#include "core/kit/Format.h"
#include "core/draws/LOTTO1.h"
#include "core/kit/clsTimer.h"
#include "platform/Laufkit.h"
#include "platform/MsgBox.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"
#include "systems/evaluation/SystemlisteQt.h"

namespace {

// The numbers of the draw panel, read back from its boxes.
void PanelZahlen(const std::array<QLineEdit*, 6>& felder, int32_t z[6])
{
    // A box that is empty or does not hold a readable number gives 0.
    for (size_t k = 0; k < 6; ++k) z[k] = Feldzahl(S(felder[k]->text().trimmed())).value_or(0);
}
}  // namespace

Systemfenster::Systemfenster(const QString& name) : Form(name) {}

// ---- building ----

void Systemfenster::GemeinsamesAnlegen(std::initializer_list<Knopfangabe> knoepfe, QPushButton*& umschalter,
                                       const char* umschalterName)
{
    TippfeldAnlegen(::Rahmen(this, QStringLiteral("Frame3"), QStringLiteral("Systemzahlen auswählen"),
                             QRect(8, 8, 202, 226)));
    // x starts at 8 and moves on by each button's width plus 4, so the buttons line up in the
    // order the caller lists them.
    int x = 8;
    for (const Knopfangabe& k : knoepfe) {
        *k.knopf = Knopf(this, k.name, QString::fromUtf8(k.text), QRect(x, 242, k.breite, 26),
                         k.hinweis ? QString::fromUtf8(k.hinweis) : QString());
        x += k.breite + 4;
    }
    Label2 = ::Beschriftung(this, QStringLiteral("Label2"), QStringLiteral("Die Superzahl auswählen:"),
                            QRect(8, 284, 158, 18));
    kombo1 = Steuerelement<QComboBox>(this, QStringLiteral("kombo1"), QRect(166, 281, 44, 22));
    SlotsAnlegen(QRect(8, 462, 754, 106));
    ZiehungsrahmenAnlegen(QRect(770, 8, 238, 216));
    ProtokollAnlegen(QRect(770, 230, 238, 338), umschalter, umschalterName);
    // HBildlauf1 and kombo1 exist only once the calls above have run, so these connections must
    // come after them; both lead to the subclass's pure virtual handlers.
    connect(HBildlauf1, &QScrollBar::valueChanged, this, [this] { HBildlauf1_Change(); });
    // activated is emitted only for a choice the user makes, so setCurrentIndex calls from code,
    // as in Oeffnen, do not run kombo1_Click.
    connect(kombo1, &QComboBox::activated, this, [this] { kombo1_Click(); });
}

void Systemfenster::Oeffnen()
{
    Zentrieren();
    AnzahlSystemzahlen = 9;
    // Only the 26 slots are cleared; index 26 is the "Spieljahr:" caption and keeps its text.
    for (int i = 0; i < 26; ++i) Bezeichnung1[size_t(i)]->clear();
    KomboFuellen();
    SelektorEinrichten();
    RahmenbeschriftungSetzen();
    spalten_anlegen();
    // The columns must exist before the list is emptied and refilled with blank rows.
    ListeZuruecksetzen();
    // Index 0 is the item "0", so the Superzahl box starts on 0.
    kombo1->setCurrentIndex(0);
}

void Systemfenster::TippfeldAnlegen(QGroupBox* rahmen)
{
    Frame3 = rahmen;
    TippfeldWerte w;
    w.links = 135;
    w.oben = 270;
    w.breite = 375;
    w.hoehe = 375;
    w.abstand = 25;
    w.groesse = 9.75;
    Bezeichnung6 = TippfeldBauen(rahmen, w);
    // Labels 1..49 are connected, and each Click passes its number on to Bezeichnung6_Click.
    for (int n = 1; n <= 49; ++n)
        connect(Bezeichnung6[size_t(n)], &TippfeldLabel::Click, this, [this](int z) { Bezeichnung6_Click(z); });
}

void Systemfenster::SlotsAnlegen(QRect r)
{
    Frame2 = ::Rahmen(this, QStringLiteral("Frame2"), QStringLiteral("Die ausgewählten Systemzahlen"), r);
    // Sixteen pixels of margin are taken off and the rest is split into 13 columns, for example
    // (754 - 16) / 13 = 56, which leaves 52-pixel slots.
    const int breite = (r.width() - 16) / 13;
    for (int i = 0; i < 26; ++i) {
        // i % 13 picks the column and i / 13 the row; slot i = 13 starts the second row at x = 8,
        // y = 62.
        const int x = 8 + (i % 13) * breite, y = 18 + (i / 13) * 44;
        Label5[size_t(i)] = ::Beschriftung(Frame2, ArrayName("Label5", i), QStringLiteral("Zahl%1").arg(i + 1),
                                           QRect(x, y, breite - 4, 16));
        Label5[size_t(i)]->setAlignment(Qt::AlignCenter);
        QLabel* l = ::Beschriftung(Frame2, ArrayName("Bezeichnung1", i), QString(), QRect(x, y + 17, breite - 4, 22));
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        l->setFont(VBSchrift(QStringLiteral("MS Sans Serif"), 9.75, true));
        HintergrundSetzen(l, FarbeWeiss);
        Bezeichnung1[size_t(i)] = l;
    }
}

void Systemfenster::ZiehungsrahmenAnlegen(QRect r)
{
    Rahmen2 = ::Rahmen(this, QStringLiteral("Rahmen2"), QStringLiteral("Vergleich mit Ausspielung:"), r);
    // Every panel box is read-only and centred, so the panel only shows the selected draw.
    const auto feld = [this](QLineEdit*& f, const char* name, QRect g) {
        f = Steuerelement<QLineEdit>(Rahmen2, QString::fromLatin1(name), g);
        f->setReadOnly(true);
        f->setAlignment(Qt::AlignCenter);
    };
    // Stored as entry 26 of the slot array, which is why the loops over the slots stop at 26.
    Bezeichnung1[26] = ::Beschriftung(Rahmen2, ArrayName("Bezeichnung1", 26), QStringLiteral("Spieljahr:"),
                                      QRect(8, 22, 70, 18));
    feld(Text1, "Text1", QRect(80, 20, 50, 21));
    ::Beschriftung(Rahmen2, QStringLiteral("Label6"), QStringLiteral("Spielwoche:"), QRect(8, 46, 70, 18));
    feld(Text2, "Text2", QRect(80, 44, 50, 21));
    QLineEdit** zahlen[6] = {&Text3, &Text4, &Text5, &Text6, &Text7, &Text8};
    for (int k = 0; k < 6; ++k) {
        // Three numbers to a row, 72 pixels apart; k = 4 lands at x = 80, y = 97.
        const int x = 8 + (k % 3) * 72, y = 72 + (k / 3) * 25;
        ::Beschriftung(Rahmen2, ArrayName("lblZahl", k), QStringLiteral("Zahl%1:").arg(k + 1), QRect(x, y + 2, 38, 18));
        // The object names Text3..Text8 follow k + 3 and match the pointers in zahlen.
        feld(*zahlen[k], ("Text" + std::to_string(k + 3)).c_str(), QRect(x + 38, y, 28, 21));
    }
    ::Beschriftung(Rahmen2, QStringLiteral("Label7"), QString::fromUtf8(Eigen().superzahlText), QRect(8, 124, 70, 18));
    feld(Text9, "Text9", QRect(80, 122, 28, 21));
    lblDate = ::Beschriftung(Rahmen2, QStringLiteral("lblDate"), QString(), QRect(116, 124, 104, 18));
    ::Beschriftung(Rahmen2, QStringLiteral("Label8"), QStringLiteral("<<"), QRect(8, 150, 18, 18));
    HBildlauf1 = Steuerelement<QScrollBar>(Rahmen2, QStringLiteral("HBildlauf1"), QRect(28, 150, 172, 18));
    HBildlauf1->setOrientation(Qt::Horizontal);
    // With tracking off, valueChanged comes only once the slider is released, so a drag runs
    // HBildlauf1_Change once rather than at every step.
    HBildlauf1->setTracking(false);
    ::Beschriftung(Rahmen2, QStringLiteral("Label9"), QStringLiteral(">>"), QRect(204, 150, 18, 18));
    bezeichnung23 = ::Beschriftung(Rahmen2, QStringLiteral("bezeichnung23"), QString(), QRect(8, 174, 222, 32));
    bezeichnung23->setWordWrap(true);
}

void Systemfenster::ProtokollAnlegen(QRect r, QPushButton*& umschalter, const char* umschalterName)
{
    Rahmen3 = ::Rahmen(this, QStringLiteral("Rahmen3"), QStringLiteral("Gewinnprotokoll"), r);
    Label1 = ::Beschriftung(Rahmen3, QStringLiteral("Label1"), QStringLiteral("Übereinstimmungen:"), QRect(8, 20, 222, 18));
    // One row per box, each Superzahl class under its plain class; the Zweier+SZ box
    // stands beside "Zweier", whose plain count comes last with the Einer.
    struct Zeile {
        const char* klasse;  // caption at the left, or nullptr
        int superzahl;       // index of the "mit Superzahl" caption, or -1
        // Receives the created box, so each protocol field pointer is set by this table.
        QLineEdit** feld;
        const char* name;
    };
    const Zeile zeilen[11] = {
        {"Zweier   ->", 0, &txtZZ, "txtZZ"},
        {"Dreier    ->", -1, &txtDreier, "txtDreier"},
        {nullptr, 1, &txtDZ, "txtDZ"},
        {"Vierer     ->", -1, &txtVierer, "txtVierer"},
        {nullptr, 2, &txtVZ, "txtVZ"},
        {"Fünfer    ->", -1, &txtFuenfer, "txtFünfer"},
        {nullptr, 3, &txtFZ, "txtFZ"},
        {"Sechser ->", -1, &txtSechser, "txtSechser"},
        {nullptr, 4, &txtSechser_SZ, "txtSechser_SZ"},
        {"Einer   ->", -1, &txtEiner, "txtEiner"},
        {"Zweier ->", -1, &txtZweier, "txtZweier"},
    };
    for (int z = 0; z < 11; ++z) {
        const Zeile& zeile = zeilen[z];
        // The rows sit 21 pixels apart from y = 42, so the last one, "Zweier", is at y = 252.
        const int y = 42 + z * 21;
        if (zeile.klasse)
            ::Beschriftung(Rahmen3, ArrayName("lblKlasse", z), QString::fromUtf8(zeile.klasse), QRect(8, y + 2, 70, 17));
        // The index picks one of the five captions in Eigen().mitSuperzahl.
        if (zeile.superzahl >= 0)
            ::Beschriftung(Rahmen3, ArrayName("lblSuperzahl", z),
                           QString::fromUtf8(Eigen().mitSuperzahl[zeile.superzahl]), QRect(80, y + 2, 88, 17));
        QLineEdit* f = Steuerelement<QLineEdit>(Rahmen3, QString::fromUtf8(zeile.name), QRect(170, y, 60, 20));
        f->setReadOnly(true);
        f->setAlignment(Qt::AlignRight);
        f->setText(QStringLiteral("0"));
        *zeile.feld = f;
    }
    Bezeichnung8 = ::Beschriftung(Rahmen3, QStringLiteral("Bezeichnung8"), QStringLiteral("Suchzeit:"),
                                  QRect(8, 276, 222, 18));
    // The caller's pointer is set here, so Umschalter() can later return this wrapping button.
    umschalter = new UmbruchKnopf(Rahmen3);
    umschalter->setObjectName(QString::fromLatin1(umschalterName));
    umschalter->setGeometry(8, 296, 222, 36);
    umschalter->setText(QStringLiteral("System mit allen Ziehungen vergleichen"));
    // gewinne_ziehung puts this caption and the Tag "a" back after each one-draw evaluation.
    umschalter->setProperty("Tag", QStringLiteral("a"));
    umschalter->setEnabled(false);
    // The caption names the count of draws ("Gewinnprotokoll für alle 3693 Ziehungen"):
    // a slightly smaller font keeps it whole within the strip; the contents keep theirs.
    const QFont normal = font();
    QFont titel = normal;
    titel.setPointSizeF(normal.pointSizeF() * 0.9);
    Rahmen3->setFont(titel);
    // Otherwise the children would take the smaller frame font, so each gets the normal font back;
    // this must follow the creation of every child.
    for (QWidget* w : Rahmen3->findChildren<QWidget*>()) w->setFont(normal);
}

UmbruchKnopf::UmbruchKnopf(QWidget* parent) : QPushButton(parent) {}

void UmbruchKnopf::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton o;
    initStyleOption(&o);
    // The style draws the frame with an empty caption, and the text is then drawn by hand so that
    // it can wrap.
    o.text.clear();
    p.drawControl(QStyle::CE_PushButton, o);
    // The text colour follows the enabled state, so a disabled button shows greyed text like a
    // normal one.
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // A margin of 4 pixels left and right and 2 top and bottom keeps the wrapped lines clear of
    // the frame.
    p.drawText(rect().adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap, text());
}

void Systemfenster::ListeAnlegen(QWidget* rahmen, QRect r)
{
    ListView1 = Steuerelement<ListView>(rahmen, QStringLiteral("ListView1"), r);
}

void Systemfenster::spalten_anlegen()
{
    SystemlisteSpalten(ListView1, this);
}

void Systemfenster::Blankzeilen(int bis)
{
    while (ListView1->ItemCount() < bis) ListView1->AddItem();
}

void Systemfenster::ListeZuruecksetzen()
{
    // Repainting is held back while the list is cleared and refilled, and resumes once in one
    // step.
    ListView1->Redraw(false);
    ListView1->Clear();
    Blankzeilen(Eigen().blankzeilen);
    ListView1->Redraw(true);
}

void Systemfenster::KomboFuellen()
{
    kombo1->clear();
    // The item text equals its index, so a choice of k means Superzahl k.
    for (int k = 0; k <= 9; ++k) kombo1->addItem(QString::number(k));
    kombo1->setCurrentIndex(0);
}

void Systemfenster::SelektorEinrichten()
{
    const int32_t n = LOTTO1.AnzahlZiehungen;
    {
        // Setting the range can clamp the value and emit valueChanged; the blocker holds it back
        // until one explicit HBildlauf1_Change runs afterwards.
        const QSignalBlocker still(HBildlauf1);
        HBildlauf1->setMaximum(std::max(n, 1));
        HBildlauf1->setPageStep(52);
        HBildlauf1->setSingleStep(1);
        HBildlauf1->setMinimum(1);
        // With no stored draws the range is 1..1 and the value is 1.
        HBildlauf1->setValue(std::max(n, 1));
    }
    HBildlauf1_Change();
    // Runs after the handler, so the panel ends up in the plain form with plain digits.
    ZiehungZeigen(HBildlauf1->value(), true);
}

void Systemfenster::RahmenbeschriftungSetzen()
{
    switch (LOTTO1.Spielart) {
    case Spielart::MittwochA: Rahmen2->setTitle(QStringLiteral("Vergleich mit Ausspielung (Mi):")); break;
    case Spielart::MittwochB: Rahmen2->setTitle(QStringLiteral("Vergleich mit Ausspielung, Mi(B):")); break;
    // Saturday and every other game type take this caption.
    default: Rahmen2->setTitle(QStringLiteral("Vergleich mit Ausspielung (Sa):")); break;
    }
}

// ---- draw panel ----

int32_t Systemfenster::ErsteSuperzahl() const
{
    return ErsteSuperzahlZiehung(LOTTO1.Spielart);
}

void Systemfenster::ZiehungZeigen(int32_t i, bool schlicht)
{
    const DrawHistory& h = LOTTO1;
    QLineEdit* zahlen[6] = {Text3, Text4, Text5, Text6, Text7, Text8};
    // Written before the validity check, so the position shows even for an index without a stored
    // draw.
    bezeichnung23->setText(QStringLiteral("Ziehung %1  (von %2 gespeicherten)").arg(i).arg(h.AnzahlZiehungen));
    // For an invalid index the nine boxes and the date are emptied and nothing else changes.
    if (!h.Gueltig(i)) {
        for (QLineEdit* f : {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9}) f->clear();
        lblDate->clear();
        return;
    }
    Text1->setText(Q(Format(h.Jahr(i), "0000")));
    Text2->setText(Q(Format(h.Woche(i), "00")));
    for (int k = 0; k < 6; ++k) {
        const std::string z = std::to_string(h.Zahl(i, k + 1));
        // Unless schlicht, numbers are padded to two places, so 7 becomes " 7".
        zahlen[k]->setText(Q(schlicht ? z : Rechtsbuendig(z, 2)));
    }
    const int32_t sz = h.Superzahl(i);
    // The "-" written here is what gewinne_ziehung tests when it builds the hit line.
    Text9->setText(!schlicht && i < ErsteSuperzahl() ? QStringLiteral("-") : QString::number(sz));
    lblDate->setText(Q(h.DatumVon(i)));
}

// ---- field and slots ----

bool Systemfenster::Markiert(int z) const
{
    // The range check comes first, so the label array is never read outside 1..49.
    return z >= 1 && z <= 49 && Bezeichnung6[size_t(z)]->font().bold();
}

int Systemfenster::MarkierteAnzahl() const
{
    int m = 0;
    // Each true adds 1, so m is the count of bold labels.
    for (int z = 1; z <= 49; ++z) m += Markiert(z);
    return m;
}

void Systemfenster::Markieren(int z, bool an)
{
    if (z >= 1 && z <= 49) TippfeldMarkierung(Bezeichnung6[size_t(z)], an);
}

void Systemfenster::FeldLeeren()
{
    TippfeldLeeren(Bezeichnung6);
}

void Systemfenster::SlotsWeiss()
{
    for (int i = 0; i < 26; ++i) HintergrundSetzen(Bezeichnung1[size_t(i)], FarbeWeiss);
}

int Systemfenster::SlotsFuellen()
{
    for (int i = 0; i < 26; ++i) Bezeichnung1[size_t(i)]->clear();
    SlotsWeiss();
    int k = 0;
    // Ascending order; with more than 26 marks only the lowest 26 get a slot.
    for (int z = 1; z <= 49 && k < 26; ++z)
        if (Markiert(z)) Bezeichnung1[size_t(k++)]->setText(QString::number(z));
    return k;
}

void Systemfenster::GroesseAnwenden()
{
    const int n = AnzahlSystemzahlen;
    for (int i = 0; i < 26; ++i) {
        const bool sichtbar = i < n;
        if (!sichtbar) HintergrundSetzen(Bezeichnung1[size_t(i)], FarbeWeiss);
        Bezeichnung1[size_t(i)]->setVisible(sichtbar);
        Label5[size_t(i)]->setVisible(sichtbar);
    }
    int gezaehlt = 0;
    for (int z = 1; z <= 49; ++z) {
        if (!Markiert(z)) continue;
        // Marks are counted in ascending order, so the lowest n stay; with n = 9 and 11 marks the
        // two highest are unmarked.
        if (++gezaehlt > n) Markieren(z, false);
    }
    // For n of 26 or more the loop does not run.
    for (int i = n; i < 26; ++i) Bezeichnung1[size_t(i)]->clear();
}

bool Systemfenster::SlotsVollstaendig(bool still)
{
    // The bound 26 keeps the index inside the slot array when AnzahlSystemzahlen is larger.
    for (int i = 0; i < AnzahlSystemzahlen && i < 26; ++i) {
        if (!Bezeichnung1[size_t(i)]->text().isEmpty()) continue;
        if (!still)
            MsgBox(QStringLiteral("Es sind noch nicht alle Systemzahlen ausgewählt !"), vbInformation,
                   QStringLiteral("Lotto-System-Info"), this);
        return false;
    }
    return true;
}

std::vector<int32_t> Systemfenster::Slotzahlen() const
{
    std::vector<int32_t> z;
    for (int i = 0; i < AnzahlSystemzahlen && i < 26; ++i)
        z.push_back(Feldzahl(S(Bezeichnung1[size_t(i)]->text().trimmed())).value_or(0));
    return z;
}

void Systemfenster::Zufallszahlen()
{
    FeldLeeren();
    Gezogen gezogen{};
    // A fresh Gezogen on each call means no numbers count as taken, while zufall_ keeps its state
    // from call to call.
    for (int32_t z : Zufallsziehung(std::min(AnzahlSystemzahlen, 26), gezogen, zufall_)) Markieren(z, true);
}

void Systemfenster::ref()
{
    Weiterlaufen(Eingaben::Zurueckhalten);
    // repaint draws the slots at once, while update only schedules the rest of the window.
    for (int i = 0; i < 26; ++i) Bezeichnung1[size_t(i)]->repaint();
    update();
}

// ---- result list ----

void Systemfenster::ReihenSchreiben(const std::vector<Systemreihe>& reihen)
{
    for (size_t i = 0; i < reihen.size(); ++i) {
        // The Tipp cell counts rows from 1.
        const Reihenzellen z = Listenzellen(int32_t(i + 1), reihen[i], Eigen().tippMuster);
        const int32_t row = ListView1->AddItem();
        ListView1->ItemText(row, 0, z.tipp);
        // The six numbers go into every other column, 2 through 12.
        for (int j = 0; j < 6; ++j) ListView1->ItemText(row, 2 * j + 2, z.zahlen[size_t(j)]);
    }
}

bool Systemfenster::SystemGezeigt() const
{
    return ListView1->ItemCount() > 0 && !ListView1->ItemText(0, 0).empty();
}

std::vector<Reihenzellen> Systemfenster::Systemzeilen() const
{
    return SystemlisteZellen(ListView1);
}

std::vector<Systemreihe> Systemfenster::ReihenLesenUndLeeren()
{
    return SystemlisteLesenUndLeeren(ListView1);
}

void Systemfenster::ProtokollZeigen(const Gewinnprotokoll& p)
{
    // The boxes must stay in the order that Protokollwerte returns its values.
    ProtokollboxenZeigen({txtEiner, txtZweier, txtDreier, txtVierer, txtFuenfer, txtSechser, txtZZ, txtDZ, txtVZ, txtFZ,
                          txtSechser_SZ},
                         p);
}

void Systemfenster::ProtokollNull()
{
    ProtokollZeigen(Gewinnprotokoll{});
}

// ---- evaluations ----

void Systemfenster::gewinne_ziehung()
{
    Lauf lauf(*this);
    // Returns at once, with nothing changed, when the Lauf object tests false.
    if (!lauf) return;
    int32_t ziehung[6];
    // The draw is read from the panel, not from LOTTO1.
    PanelZahlen({Text3, Text4, Text5, Text6, Text7, Text8}, ziehung);
    Malsperre sperre(this);
    Umschalter()->setText(QStringLiteral("System mit allen Ziehungen vergleichen"));
    Umschalter()->setProperty("Tag", QStringLiteral("a"));
    Rahmen3->setTitle(QStringLiteral("Gewinnprotokoll für Ziehung ") + Text1->text() + "/" + Text2->text());
    Sanduhr uhr;
    Bezeichnung8->clear();
    clsTimer zeit;
    zeit.ResetTimer();
    // The selector's position decides the Superzahl era test below.
    const int32_t i = HBildlauf1->value();

    int32_t gezogen = 0;
    for (int s = 0; s < 26; ++s) {
        QLabel* l = Bezeichnung1[size_t(s)];
        if (l->text().isEmpty()) continue;
        const int32_t z = Feldzahl(S(l->text().trimmed())).value_or(0);
        for (int k = 0; k < 6; ++k) {
            // Each draw position equal to the slot's number adds one hit and colours the slot
            // light yellow.
            if (z != ziehung[k]) continue;
            ++gezogen;
            HintergrundSetzen(l, FarbeHellgelb);
        }
    }
    const int32_t superzahl = Feldzahl(S(kombo1->currentText().trimmed())).value_or(0);
    const QString sz = Text9->text().trimmed();
    const auto gezogeneSZ = Feldzahl(S(sz));
    // The Superzahl counts only when the panel shows a number rather than "-" and that number
    // equals the box; panel 7 with box 7 adds "+ SuperZ".
    Label1->setText(Q(Trefferzeile(gezogen, sz != QLatin1String("-") && gezogeneSZ && *gezogeneSZ == superzahl)));
    if (Eigen().mitZeitUndPause) Weiterlaufen(Eingaben::Zurueckhalten);

    ListView1->Redraw(false);
    // The rows are read and their "Gewinn" cells emptied before the new hits are written.
    const std::vector<Systemreihe> reihen = ReihenLesenUndLeeren();
    // Unlike the hit line, the prize class test uses the stored Superzahl of draw i and requires i
    // to lie in the Superzahl era.
    const bool gilt = i >= ErsteSuperzahl() && LOTTO1.Gueltig(i) && LOTTO1.Superzahl(i) == superzahl;
    const Ziehungsvergleich e = SystemMitZiehung(reihen, ziehung, gilt);
    SystemlisteTrefferZeigen(ListView1, e, gilt);
    zeit.StopTimer();
    // The elapsed value divided by 1000 is shown as seconds with three decimals.
    const double sekunden = zeit.Elapsed() / 1000.0;
    ProtokollZeigen(e.protokoll);
    ListView1->Redraw(true);
    if (Eigen().mitZeitUndPause) {
        Bezeichnung8->setText(QStringLiteral("Suchzeit=") + Q(Format(sekunden, "#0.000")) + QStringLiteral(" s"));
        // Focus goes back to the selector so that it can step on to the next draw.
        HBildlauf1->setFocus();
    }
}

void Systemfenster::gewinne_all()
{
    Lauf lauf(*this);
    if (!lauf) return;
    Label1->clear();
    // The hit line and protocol are cleared first, so no result from a single draw stays up during
    // the run.
    ProtokollNull();
    Sanduhr uhr;
    clsTimer zeit;
    zeit.ResetTimer();
    Bezeichnung8->clear();
    Malsperre sperre(this);
    const int32_t superzahl = Feldzahl(S(kombo1->currentText().trimmed())).value_or(0);
    if (Eigen().mitZeitUndPause) Weiterlaufen(Eingaben::Zurueckhalten);
    ListView1->Redraw(false);
    const std::vector<Systemreihe> reihen = ReihenLesenUndLeeren();
    // Every stored draw is compared; from ErsteSuperzahl() on, draws whose Superzahl matches the
    // box fall into the Superzahl classes.
    const Gewinnprotokoll p = SystemMitAllenZiehungen(reihen, LOTTO1, ErsteSuperzahl(), superzahl);
    ListView1->Redraw(true);
    ProtokollZeigen(p);
    zeit.StopTimer();
    // Unlike the one-draw evaluation, the time always shows, with two decimals.
    Bezeichnung8->setText(QStringLiteral("Suchzeit=") + Q(Format(zeit.Elapsed() / 1000.0, "#0.00")) +
                          QStringLiteral(" s"));
}

bool Systemfenster::ICustomDraw_CustomDraw(int32_t Row, int32_t Col, int32_t& BackColor, int32_t& ForeColor)
{
    // The list's cell colours come entirely from SystemlisteFarben.
    return SystemlisteFarben(ListView1, Row, Col, BackColor, ForeColor);
}
