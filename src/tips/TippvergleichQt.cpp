/*
 * Builds and drives the shared parts of the tip windows: a field of 49 numbers whose marked state
 * lives in the labels, six slots that show the chosen numbers, counters and frequency fields, a
 * panel that turns a position number into a combination, a Superzahl picker and a result list. The
 * *Anlegen methods create the controls, and Verbinden wires them. Changes made by code end in
 * Befehl12_Click, and AnstossDurchCode flags them so that counting and focus handling can tell
 * them apart from clicks. The result list keeps its data in even columns, with width-1 separator
 * columns between them.
 */
#include "tips/TippvergleichQt.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>

#include "core/kit/Farben.h"
#include "core/kit/Format.h"
#include "core/kit/Kombinatorik.h"
#include "core/draws/LOTTO1.h"
#include "core/draws/Serientexte.h"
#include "platform/Form.h"
#include "platform/VB.h"
#include "core/tips/Positionsrechner.h"
#include "core/tips/TippFormat.h"
#include "core/tips/Tippexport.h"
#include "platform/Schreiben.h"
#include "platform/Tippuebergabe.h"

namespace Tippfenster {

QLineEdit* Feld(QWidget* p, const QString& name, const QString& text, int l, int t, int w, int h)
{
    auto* e = Textfeld(p, name, text, l, t, w, h);
    e->setAlignment(Qt::AlignCenter);
    return e;
}

// Reads a number from text, rounds it with RundenGerade and narrows it to 32 bits; text that isn't
// a number gives 0.
int32_t Ganzzahl(const QString& s)
{
    double w = 0;
    return ZahlLesen(S(s), w) ? static_cast<int32_t>(RundenGerade(w)) : 0;
}

}  // namespace Tippfenster

using namespace Tippfenster;

namespace {
// Left edges of the six slots; the frequency fields reuse them, so each Text[j] lines up under
// Slot[j].
const int SlotLinks[6] = {195, 1080, 2013, 2922, 3831, 4740};
}

// Tooltip texts, in the same order as the step values -100 to +100 used by SchrittknoepfeAnlegen.
const char* const Tippvergleich::SchrittHinweis[6] = {"-100", "-10", "-1", "+1", "+10", "+100"};

Tippvergleich::Tippvergleich(const QString& name) : Form(name) {}

QString Tippvergleich::Gewinninfo()
{
    // The lines are joined with a line feed followed by a carriage return, and the empty entries
    // become blank lines between the sections.
    const QString lf = QStringLiteral("\n\r");
    const QStringList z = {
        QStringLiteral("Die Gewinne werden nach dem seit 04.05.2013 gültigen Gewinnklassenplan ermittelt."),
        QStringLiteral("Die alte Zusatzzahl wird bei der Gewinnermittlung nicht mehr berücksichtigt."),
        QStringLiteral("Mit dem Button \"Alte Gewinnklassen\" besteht aber auch weiterhin die "),
        QStringLiteral("Möglichkeit den Tipp nach dem alten Gewinnklassenplan auszuwerten."),
        QString(),
        QStringLiteral("- Vollständigen Tip auswerten -"),
        QStringLiteral("Im Tippfeld muß ein vollständiger Tip (6 Zahlen) eingegeben werden."),
        QStringLiteral("Mit dem Kombofeld ist die gewünschte Superzahl auzuwählen."),
        QStringLiteral("Das Programm vergleicht den Tipp mit allen bisherigen Ziehungen und"),
        QStringLiteral("zeigt die Gewinne in einer Liste an."),
        QStringLiteral("Anmerkung: \r\nDie Superzahl gibt es im Samstagslotto erst seit 7.12.1991, im Mittwochslotto"),
        QStringLiteral("seit 6.12.1995."),
        QString(),
        QStringLiteral("- Kombination suchen - "),
        QStringLiteral("Im Tippfeld kann eine beliebige Kombination (1 - 6 Zahlen) eingegeben"),
        QStringLiteral("werden. Nach jeder Eingabe werden die Ziehungen angezeigt, bei denen"),
        QStringLiteral("die gesuchte Kombination auftrat."),
    };
    return z.join(lf);
}

// ---- building the controls ----

void Tippvergleich::SlotsAnlegen(QWidget* rahmen, bool klickbar)
{
    const char* namen[6] = {"Bezeichnung10", "Bezeichnung11", "Bezeichnung12",
                            "Bezeichnung14", "Bezeichnung15", "Bezeichnung16"};
    for (int j = 0; j < 6; ++j) {
        // Slots that must be clickable are ZahlLabels, which can emit click signals; the others
        // are plain labels for display only.
        QLabel* l = klickbar ? new ZahlLabel(rahmen) : new QLabel(rahmen);
        l->setObjectName(QLatin1String(namen[j]));
        l->setGeometry(TwRect(SlotLinks[j], 465, 555, 330));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        Slot[j] = l;
    }
}

void Tippvergleich::HaeufigkeitsfelderAnlegen(QWidget* rahmen, int oben)
{
    for (int j = 0; j < 6; ++j)
        Text[j] = Feld(rahmen, QStringLiteral("Text%1").arg(j + 1), QString(), SlotLinks[j], oben, 555, 300);
}

void Tippvergleich::ZaehlerAnlegen(QWidget* rahmen, const Zaehlerfeld* felder, size_t anzahl, const Zaehlerlage& lage)
{
    for (size_t i = 0; i < anzahl; ++i) {
        const Zaehlerfeld& z = felder[i];
        // Counter rows start at 480 and are spaced zeilenabstand apart: with a spacing of 400, row
        // 2 is at 1280. Its caption sits 30 lower, and its read-only field sits feldVersatz to the
        // right.
        const int top = 480 + z.zeile * lage.zeilenabstand;
        const int links = z.spalte == 0 ? 120 : lage.links2;
        Beschriftung(rahmen, z.beschriftungName ? QString::fromUtf8(z.beschriftungName) : QString(),
                     QString::fromUtf8(z.text), links, top + 30, lage.beschriftungBreite, 240);
        *z.feld = Feld(rahmen, QString::fromUtf8(z.name), QStringLiteral("0"), links + lage.feldVersatz, top,
                       lage.feldBreite, 300);
        (*z.feld)->setReadOnly(true);
    }
}

void Tippvergleich::TippfeldAnlegen(QWidget* rahmen, bool schrift)
{
    // Fifty labels are created so that Bezeichnung6[n] is the label of number n; element 0 gets no
    // text and no click handler and stays hidden.
    for (int i = 0; i <= 49; ++i) {
        auto* l = new ZahlLabel(rahmen);
        l->setObjectName(ArrayName("Bezeichnung6", i));
        l->setAlignment(Qt::AlignCenter);
        if (schrift) l->setFont(VBSchrift(QStringLiteral("MS Sans Serif"), 8.25));
        TippfeldMarkierung(l, false);
        Bezeichnung6[size_t(i)] = l;
        if (i == 0) {
            l->setVisible(false);
            continue;
        }
        l->setText(QString::number(i));
        connect(l, &ZahlLabel::geklickt, this, [this, i] { Bezeichnung6_Click(i); });
    }
}

void Tippvergleich::TippfeldAnordnen()
{
    const int w = 300, h = 300, dx = 28 + w, dy = h + 35;
    // Seven numbers per row. Number 8 falls in column 0 of row 1, at left 120 and top 240 + 335 =
    // 575; number 49 is column 6 of row 6.
    for (int i = 1; i <= 49; ++i)
        Bezeichnung6[size_t(i)]->setGeometry(TwRect(120 + ((i - 1) % 7) * dx, 240 + ((i - 1) / 7) * dy, w, h));
}

void Tippvergleich::SuperzahlwahlAnlegen(QWidget* p, int l, int t)
{
    // All positions are relative to l and t, so a window places the whole group with one pair of
    // values.
    Command4 = Knopf(p, "Command4", QStringLiteral("Z"), l, t, 300, 255, QStringLiteral("Erzeugt einen Zufallstipp."));
    Label5 = Beschriftung(p, QStringLiteral("Label5"), QStringLiteral("Superzahl wählen:"), l + 345, t + 50, 1380, 240);
    lblSZ = Beschriftung(p, QStringLiteral("lblSZ"), QStringLiteral("0"), l + 1740, t + 40, 300, 240);
    lblSZ->setAlignment(Qt::AlignCenter);
    lblSZ->setStyleSheet(QStringLiteral("background:%1;").arg(FarbeCss(FarbeGelb)));
    Command1 = Knopf(p, "Command1", QStringLiteral("<"), l + 2100, t, 270, 255);
    Command2 = Knopf(p, "Command2", QStringLiteral(">"), l + 2385, t, 270, 255);
}

void Tippvergleich::SchrittknoepfeAnlegen(const int links[6], int breite, bool hinweise)
{
    const char* namen[6] = {"Befehl10", "Befehl8", "Befehl7", "Befehl5", "Befehl9", "Befehl11"};
    const char* texte[6] = {"<<<", "<<", "<", ">", ">>", ">>>"};
    const int werte[6] = {-100, -10, -1, 1, 10, 100};
    for (int s = 0; s < 6; ++s) {
        Schritt[s] = Knopf(Rahmen4, namen[s], QString::fromLatin1(texte[s]), links[s], 480, breite, 225,
                           hinweise ? QString::fromLatin1(SchrittHinweis[s]) : QString());
        // The step buttons stay disabled until Befehl6_Click enables them, and Befehl4_Click
        // disables them again.
        Schritt[s]->setEnabled(false);
        // Without tooltips, the buttons' events go through this window's eventFilter.
        if (!hinweise) Schritt[s]->installEventFilter(this);
        const int w = werte[s];
        // Each button passes its step (-100, -10, -1, 1, 10 or 100) to Schritt_Click.
        connect(Schritt[s], &QPushButton::clicked, this, [this, w] { Schritt_Click(w); });
    }
}

void Tippvergleich::Verbinden()
{
    // toggled also fires for the button that is turned off; acting only on true runs each handler
    // once per switch.
    connect(option1, &QRadioButton::toggled, this, [this](bool an) {
        if (an) option1_Click();
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool an) {
        if (an) Option2_Click();
    });
    // Not every tip window has every button (the time travel has no Command3).
    const auto verbinden = [this](QPushButton* knopf, void (Tippvergleich::*handler)()) {
        if (knopf) connect(knopf, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    verbinden(Befehl12, &Tippvergleich::Befehl12_Click);
    verbinden(Command1, &Tippvergleich::Command1_Click);
    verbinden(Command2, &Tippvergleich::Command2_Click);
    verbinden(Command3, &Tippvergleich::Command3_Click);
    verbinden(Command4, &Tippvergleich::Command4_Click);
    verbinden(Befehl19, &Tippvergleich::Befehl19_Click);
    verbinden(Befehl3, &Tippvergleich::Befehl3_Click);
    verbinden(Befehl4, &Tippvergleich::Befehl4_Click);
    verbinden(Befehl6, &Tippvergleich::Befehl6_Click);
    verbinden(Befehl1, &Tippvergleich::Befehl1_Click);
    // Befehl2 closes the window directly.
    if (Befehl2) connect(Befehl2, &QPushButton::clicked, this, [this] { Unload(); });
}

void Tippvergleich::SpaltenAnlegen(const Spalte* spalten, int anzahl)
{
    ListView1->Redraw(false);
    for (int i = 0; i < anzahl; ++i) {
        // A missing caption falls back to the key.
        ListView1->AddColumn(spalten[i].key, spalten[i].caption ? spalten[i].caption : spalten[i].key, 2,
                             spalten[i].breite);
        // A width-1 separator follows every column except the last. So n data columns give 2n - 1
        // list columns, and data column i lands at index 2i.
        if (i < anzahl - 1) ListView1->AddColumn("trenner" + std::to_string(i + 1), "", 2, 1, false, true);
    }
    // The window itself answers the colour query for each painted cell.
    ListView1->DrawCallback(this);
    ListView1->Redraw(true);
}

// ---- events ----

bool Tippvergleich::eventFilter(QObject* o, QEvent* e)
{
    // Only events on txtDreier have an effect here: a press shows Bezeichnung8 and a double-click
    // hides it. Every event still goes on to Form::eventFilter.
    if (o == txtDreier && e->type() == QEvent::MouseButtonPress) Bezeichnung8->setVisible(true);
    if (o == txtDreier && e->type() == QEvent::MouseButtonDblClick) Bezeichnung8->setVisible(false);
    return Form::eventFilter(o, e);
}

// ---- the field ----

void Tippvergleich::FeldLeeren()
{
    for (int i = 1; i <= 49; ++i) TippfeldMarkierung(Bezeichnung6[size_t(i)], false);
}

bool Tippvergleich::ZahlMarkieren(int Index)
{
    int anzahl = 0;
    // The marked numbers are counted from their bold flags before any change is made.
    for (int i = 1; i <= 49; ++i) anzahl += IstMarkiert(Bezeichnung6[size_t(i)]);
    // A press of Befehl12 toggles the invisible element 0: its tip counts as one short.
    MarkiertVorher = AnstossDurchCode == 1 ? anzahl - 1 : anzahl;
    // MarkiertVorher is set even for index 0 or an out-of-range index, which change nothing and
    // report success.
    if (Index < 1 || Index > 49) return true;
    ZahlLabel* l = Bezeichnung6[size_t(Index)];
    if (!IstMarkiert(l)) {
        // With five numbers marked a sixth is accepted; a seventh is refused, and AnstossDurchCode
        // is cleared on that path too.
        if (anzahl > 5) {
            // a seventh number is refused
            if (AnstossDurchCode == 0) Befehl2->setFocus();
            AnstossDurchCode = 0;
            return false;
        }
        TippfeldMarkierung(l, true);
    } else {
        TippfeldMarkierung(l, false);
        // Unmarking a number clears the shown position number.
        Bezeichnung13->clear();
    }
    return true;
}

void Tippvergleich::TippLesen()
{
    AnzahlMarkiert = 0;
    for (int32_t& t : Tippzahl) t = 0;
    for (int k = 1; k <= 49; ++k) {
        // The numbers are scanned from 1 to 49 in order, so Tippzahl and the slots come out
        // ascending and hold at most the first six marked numbers.
        if (IstMarkiert(Bezeichnung6[size_t(k)]) && AnzahlMarkiert < 6) {
            Tippzahl[AnzahlMarkiert] = k;
            Slot[AnzahlMarkiert]->setText(QString::number(k));
            ++AnzahlMarkiert;
        }
    }
    // Slots after the last marked number are emptied.
    for (int j = AnzahlMarkiert; j < 6; ++j) Slot[j]->clear();
}

void Tippvergleich::TippAbschliessen()
{
    for (int32_t& t : Tippzahl) t = 0;
    AnzahlMarkiert = 0;
    // Focus moves to Befehl2 only for a change the user made; the flag is reset either way.
    if (AnstossDurchCode == 0) Befehl2->setFocus();
    AnstossDurchCode = 0;
}

void Tippvergleich::PositionszahlBerechnen()
{
    Bezeichnung13->clear();
    int z[6];
    for (int j = 0; j < 6; ++j) z[j] = Tippzahl[j];
    // Tippzahl must hold six numbers in ascending order, as TippLesen fills them; the result is
    // shown with digit grouping.
    Bezeichnung13->setText(Q(Gruppiert(Positionszahl(z, 6))));
}

bool Tippvergleich::SlotsVoll() const
{
    bool voll = true;
    // Becomes false as soon as any of the six slots is empty.
    for (QLabel* l : Slot) voll = voll && !l->text().isEmpty();
    return voll;
}

void Tippvergleich::Befehl12_Click()
{
    AnstossDurchCode = 1;
    ZahlUmschalten(0);
}

void Tippvergleich::Command1_Click()
{
    const int v = Ganzzahl(lblSZ->text());
    // Steps the Superzahl down, wrapping from 0 to 9; text that isn't a number reads as 0 and
    // therefore becomes 9.
    lblSZ->setText(QString::number(v >= 1 ? v - 1 : 9));
    // When all six slots are filled, Befehl12_Click runs again with the new Superzahl.
    if (SlotsVoll()) Befehl12_Click();
}

void Tippvergleich::Command2_Click()
{
    const int v = Ganzzahl(lblSZ->text());
    // Steps up, wrapping from 9 to 0.
    lblSZ->setText(QString::number(v < 9 ? v + 1 : 0));
    if (SlotsVoll()) Befehl12_Click();
}

void Tippvergleich::Command4_Click()
{
    // Nothing happens while Laeuft() reports true.
    if (Laeuft()) return;
    {
        // This scope ends the Sanduhr before Befehl12_Click runs.
        Sanduhr s;
        FeldLeeren();
        Gezogen gezogen{};
        for (int32_t z : Zufallsziehung(6, gezogen, zufall_)) TippfeldMarkierung(Bezeichnung6[size_t(z)], true);
    }
    Befehl12_Click();
    Command4->setFocus();
}

// ---- position-number panel ----

void Tippvergleich::Befehl3_Click()
{
    for (QLabel* l : Slot) l->clear();
    Bezeichnung13->clear();
    FeldLeeren();
    // Every counter starts again at 0.
    for (QLineEdit* e : {txtDreier, txtVierer, txtFuenfer, txtSechser, txtEiner, txtZweier, txtDZ, txtFZ, txtVZ})
        e->setText(QStringLiteral("0"));
    for (QLineEdit* t : Text) t->clear();
    PositionsfeldVorbereiten();
    Rahmen4->setVisible(true);
    // The panel's width comes from PositionsfeldBreite, converted with Tw; its height is kept.
    Rahmen4->resize(Tw(PositionsfeldBreite()), Rahmen4->height());
    Rahmen4->raise();
    // Focus goes to Text7 and then on to Befehl6, which keeps it.
    Text7->setFocus();
    Befehl6->setFocus();
}

void Tippvergleich::Befehl4_Click()
{
    for (QPushButton* b : Schritt) b->setEnabled(false);
    Rahmen4->setVisible(false);
    Befehl2->setFocus();
}

void Tippvergleich::Befehl6_Click()
{
    if (Laeuft()) return;
    Bezeichnung19->clear();
    // The step buttons are enabled even when the input is rejected below.
    for (QPushButton* b : Schritt) b->setEnabled(true);
    const int64_t p = PositionAusEingabe(S(Text7->text()));
    // A result of 0 means the input can't be used: the field stays unchanged and "Fehler" is
    // shown.
    if (p == 0) {
        Bezeichnung19->setText(QStringLiteral("Fehler"));
        return;
    }
    Text7->setText(Q(Gruppiert(p)));
    int z[6];
    // The position is turned into six numbers, and exactly those are marked.
    AusPositionszahl(p, 6, z);
    FeldLeeren();
    for (int j = 0; j < 6; ++j) TippfeldMarkierung(Bezeichnung6[size_t(z[j])], true);
    Befehl12_Click();
}

void Tippvergleich::Schritt_Click(int schritt)
{
    // The step is applied to the text in Text7, and the result is then processed as if Start had
    // been pressed.
    Text7->setText(Q(PositionSchritt(S(Text7->text()), schritt)));
    Befehl6_Click();
}

void Tippvergleich::Befehl1_Click()
{
    PositionsdefinitionZeigen();
}

// ---- results ----

QString Tippvergleich::Bereichstext() const
{
    const int32_t n = LOTTO1.AnzahlZiehungen;
    return Q(std::to_string(n) + " Ziehungen, von: " + LOTTO1.JahrWoche(1) + " bis: " + LOTTO1.JahrWoche(n));
}

void Tippvergleich::Serienbezeichnung()
{
    Bezeichnung20->setText(Q(SeriennameGross(LOTTO1.Spielart)));
}

// Only adds rows; a list that already has bis rows or more is left unchanged.
void Tippvergleich::Fuellzeilen(int bis)
{
    while (ListView1->ItemCount() < bis) ListView1->AddItem();
}

void Tippvergleich::ZeileSchreiben(int32_t row, const std::vector<std::string>& z, int von, int bis)
{
    // Writes every second cell from von up to bis inclusive, skipping the separators; a negative
    // bis means up to the end of z. With von 0 and bis 18, cells 0, 2, ..., 18 are written.
    const size_t ende = bis < 0 ? z.size() : std::min(z.size(), size_t(bis) + 1);
    for (size_t c = size_t(von); c < ende; c += 2) ListView1->ItemText(row, int32_t(c), z[c]);
}

void Tippvergleich::ErgebnislisteLeeren()
{
    ListView1->Clear();
    ListView1->Redraw(false);
    // The eleven blank rows are added while redraw is off and appear together once it is turned
    // back on.
    Fuellzeilen(11);
    ListView1->Redraw(true);
}

void Tippvergleich::KombinationZeigen(const KombinationsTreffer& e, int k, const std::string& such,
                                      double millisekunden, QLabel* ueberschrift)
{
    Bezeichnung8->setText(Q(SuchzeitTextMs(millisekunden)));
    const int gefunden = int(e.Ziehung.size());
    // The heading shows the hit count, or 0 with a note when the combination never occurred.
    if (gefunden > 0)
        ueberschrift->setText(
            Q("Ziehungen mit der gesuchten Kombination " + such + ":   " + std::to_string(gefunden) + " mal"));
    else
        ueberschrift->setText(Q("Ziehungen mit der gesuchten Kombination " + such + ": 0 (noch nicht gezogen)"));
    // With fewer than ten hits, the list is padded with blank rows up to eleven.
    if (gefunden < 10) Fuellzeilen(11);
    ListView1->Redraw(true);
    // A frequency of 0 leaves the field blank.
    for (int j = 0; j < 6; ++j)
        Text[j]->setText(e.Haeufigkeit[j] ? QString::number(e.Haeufigkeit[j]) : QString());
    // Indexed by the combination size k: for k = 3 the hit count goes into txtDreier, and k
    // outside 1..6 writes nothing.
    QLineEdit* box[7] = {nullptr, txtEiner, txtZweier, txtDreier, txtVierer, txtFuenfer, txtSechser};
    if (k >= 1 && k <= 6) box[k]->setText(QString::number(gefunden));
}

// ---- shared by the windows of the current prize classes ----

void Tippvergleich::Bezeichnung16_DblClick()
{
    if (Laeuft()) return;
    {
        Sanduhr s;
        FeldLeeren();
        const DrawHistory& h = ZuletztGeladen();
        const int32_t n = h.AnzahlZiehungen;
        // The latest draw is copied only when it is valid; otherwise the field stays empty, and
        // Befehl12_Click still runs.
        if (h.Gueltig(n)) {
            for (int k = 1; k <= 6; ++k) {
                const int32_t z = h.Zahl(n, k);
                // Numbers outside 1..49 are skipped.
                if (z >= 1 && z <= 49) TippfeldMarkierung(Bezeichnung6[size_t(z)], true);
            }
            lblSZ->setText(QString::number(h.SZ[size_t(n)]));
        }
    }
    Befehl12_Click();
    Command4->setFocus();
}

bool Tippvergleich::ICustomDraw_CustomDraw(int32_t ItemIndex, int32_t ColumnIndex, int32_t& BackColor, int32_t& ForeColor)
{
    // Only the even columns 6 to 18 pass their text to ZellfarbeNeu; all other columns pass an
    // empty string.
    const bool textNoetig = ColumnIndex >= 6 && ColumnIndex <= 18 && ColumnIndex % 2 == 0;
    ZellfarbeNeu(ItemIndex, ColumnIndex, ListView1->ItemSelected(ItemIndex),
                 textNoetig ? ListView1->ItemText(ItemIndex, ColumnIndex) : std::string(), BackColor, ForeColor);
    // Always returns true, so the colours ZellfarbeNeu sets are reported for every cell.
    return true;
}

void Tippvergleich::ErgebnislisteAnlegen(QWidget* rahmen, int l, int t, int b, int h)
{
    ListView1 = new ListView(rahmen);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setGeometry(TwRect(l, t, b, h));
    ListViewSchrift schrift;
    schrift.Name = "Tahoma";
    schrift.Size = 9.75;
    ListView1->Font(schrift);
    ListView1->Reorder(false);
    ListView1->PicturesVisible(false);
}

void Tippvergleich::PositionsfeldAnlegen()
{
    Rahmen4 = Rahmen(this, "Rahmen4", QStringLiteral("Eine Kombination aus Positionszahl generieren (von 1 bis 13983816)"),
                     240, 2280, 5385, 825);
    Rahmen4->setStyleSheet(QStringLiteral("QGroupBox#Rahmen4{background:%1;}").arg(FarbeCss(FarbeHellgrau)));
    // The panel stays hidden until Befehl3_Click opens it.
    Rahmen4->setVisible(false);
    Befehl4 = Knopf(Rahmen4, "Befehl4", QStringLiteral("<"), 120, 400, 315, 285, QStringLiteral("Schließen"));
    Bezeichnung19 = Beschriftung(Rahmen4, QStringLiteral("Bezeichnung19"), QString(), 420, 180, 600, 195);
    Bezeichnung19->setStyleSheet(QStringLiteral("color:%1;").arg(FarbeCss(FarbeRot)));
    Bezeichnung18 = Beschriftung(Rahmen4, QStringLiteral("Bezeichnung18"), QStringLiteral("Positionszahl eingeben:"), 1680,
                                 210, 1680, 195);
    Text7 = Feld(Rahmen4, QStringLiteral("Text7"), QStringLiteral("1"), 1980, 420, 1005, 285);
    const int schrittLinks[6] = {705, 1185, 1605, 3030, 3390, 3810};
    // These buttons get tooltips, so no event filter is installed for them.
    SchrittknoepfeAnlegen(schrittLinks, 360, true);
    Befehl6 = Knopf(Rahmen4, "Befehl6", QStringLiteral("&Start"), 4620, 420, 615, 285);
}

// The label repeats its frame's caption and lies over it, covering it, so that the
// frame shows one caption and not two, one under the other.
void Tippvergleich::UeberRahmentitelLegen(QLabel* l)
{
    auto* rahmen = qobject_cast<QGroupBox*>(l->parentWidget());
    if (!rahmen) return;
    QStyleOptionGroupBox opt;
    opt.initFrom(rahmen);
    opt.text = rahmen->title();
    opt.lineWidth = 1;
    opt.textAlignment = rahmen->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect titel = rahmen->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, rahmen);
    // The label is at least as wide as its own text plus 2, so a caption wider than the frame's
    // title rectangle is not cut off.
    const int breite = std::max(titel.width(), l->fontMetrics().horizontalAdvance(l->text()) + 2);
    // The filled background covers the frame's own title underneath.
    l->setAutoFillBackground(true);
    l->setGeometry(titel.left(), titel.top(), breite, titel.height());
    l->raise();
}

void Tippvergleich::ModusBeschriften(bool tippmodus)
{
    FeldLeeren();
    Rahmen6->setTitle(tippmodus ? QStringLiteral("6 Zahlen auswählen") : QStringLiteral("Kombination auswählen"));
    Rahmen3->setTitle(tippmodus ? QStringLiteral("Anzahl der Gewinne:") : QStringLiteral("Häufigkeit der Kombination:"));
    // Each label copies the new title before it is laid over the frame, so its width follows the
    // new text.
    Label1->setText(Rahmen3->title());
    Rahmen1->setTitle(tippmodus ? QStringLiteral("Ausgabe: Ausgewählte Tippreihe")
                                : QStringLiteral("Ausgabe: Ausgewählte Kombination"));
    Label3->setText(Rahmen1->title());
    UeberRahmentitelLegen(Label1);
    UeberRahmentitelLegen(Label3);
    Bezeichnung13->clear();
}

void Tippvergleich::SpaltenTippmodus()
{
    ListView1->Redraw(false);
    ListView1->Clear();
    // Tip mode: narrow number columns 6 to 16, column 18 narrower still, and column 20 headed
    // "Gewinne".
    ListView1->ColumnWidth(4, 105);
    for (int c = 6; c <= 16; c += 2) ListView1->ColumnWidth(c, 35);
    ListView1->ColumnWidth(18, 30);
    ListView1->ColumnWidth(20, 85);
    Fuellzeilen(11);
    ListView1->ColumnCaption(20, "Gewinne");
    ListView1->Redraw(true);
}

void Tippvergleich::SpaltenKombinationsmodus()
{
    ListView1->Redraw(false);
    ListView1->Clear();
    ListView1->ColumnWidth(4, 108);
    for (int c = 6; c <= 18; c += 2) ListView1->ColumnWidth(c, 46);
    // Combination mode widens columns 6 to 18 and shrinks column 20 to width 1 with no caption.
    ListView1->ColumnWidth(20, 1);
    Fuellzeilen(11);
    ListView1->ColumnCaption(20, "");
    ListView1->Redraw(true);
}

std::vector<std::vector<std::string>> Tippvergleich::Listenzellen(int bis) const
{
    std::vector<std::vector<std::string>> zeilen;
    for (int32_t r = 0; r < ListView1->ItemCount(); ++r) {
        std::vector<std::string> z;
        // Reads only the even columns from 0 to bis and leaves out the separators; bis 18 gives
        // ten cells per row.
        for (int c = 0; c <= bis; c += 2) z.push_back(ListView1->ItemText(r, c));
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

void Tippvergleich::ErgebnislisteExportieren()
{
    // Nothing is exported when the list is empty or its first cell is blank, as in the padded rows
    // that ErgebnislisteLeeren adds.
    if (ListView1->ItemCount() < 1 || ListView1->ItemText(0, 0).empty()) return;
    std::vector<int32_t> markiert;
    // The marked numbers, in ascending order, form the file name.
    for (int k = 1; k <= 49; ++k)
        if (IstMarkiert(Bezeichnung6[size_t(k)])) markiert.push_back(k);
    // The Desktop is the output folder; the program folder (Pfad) stays as it is.
    ExportSchreibenUndOeffnen(Q(CsvDateiname(markiert)), ErgebnislisteCsv(Listenzellen(18)), this);
}
