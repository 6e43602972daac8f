/*
 * Builds guarantee systems of the 3-, 4- and 5-number families from tables, on 7 or more chosen
 * numbers, and lists their rows. The rows can go to the check window (Command4), the clipboard
 * (Command9) or the draw evaluation. familie_ (0 to 2) selects the family t = familie_ + 3, and
 * each family has its own frame of sizes, with only one frame visible. The window opens without
 * its evaluation strip. Until Command11 widens the window and hides itself, generating rows does
 * not evaluate them. The hidden List2 holds the system's header lines for Command4, and Command12
 * switches between one draw and all draws through its "Tag" property.
 */
#include "systems/evaluation/frmSystem2.h"

#include "core/kit/Farben.h"
#include "core/kit/Format.h"
#include "core/draws/LOTTO1.h"
#include "core/kit/Programm.h"
#include "platform/Menue.h"
#include "platform/Knopfklick.h"
#include "platform/MsgBox.h"
#include "platform/Steuerelemente.h"
#include "platform/Systemuebergabe.h"
#include "platform/VB.h"
#include "platform/Zwischenablage.h"
#include "systems/evaluation/Systemausgabe.h"
#include "systems/evaluation/Systemtexte.h"

TESSARIL_FORM(frmSystem2, "frmSystem2");

namespace {

constexpr int Breite = 11550;      // twips, without the evaluation strip
constexpr int BreiteMitAuswertung = 15180;
constexpr int Hoehe = 8640;

// " 7 Zahlen in   4 Reihen"; the 5 aus 5 captions are one place wider in both numbers.
QString Groessentext(int t, int n, int r)
{
    // Families 3 and 4 use width 2 and family 5 uses width 3, and the row count gets one place
    // more. For example, t=3, n=7, r=4 gives " 7 Zahlen in   4 Reihen".
    const size_t w = t == 5 ? 3 : 2;
    return Q(Rechtsbuendig(n, w) + " Zahlen in " + Rechtsbuendig(r, w + 1) + " Reihen");
}

}  // namespace

const Systemfenster::Eigenheiten& frmSystem2::Eigen() const
{
    // A single static instance, built on the first call and shared by every later call.
    static const Eigenheiten e{19, "000", false, "Superzahl:",
                               {"mit Superzahl", "mit Superzahl", "mit Superzahl", "mit Superzahl", "mit Superzahl"}};
    return e;
}

frmSystem2::frmSystem2() : Systemfenster(QStringLiteral("frmSystem2"))
{
    setWindowTitle(QStringLiteral("Garantiesysteme erstellen und auswerten"));
    setFixedSize(Tw(Breite), Tw(Hoehe));

    // The evaluation strip (draw panel and protocol) lies beyond the width the window
    // opens with; "Gewinne" widens the window to show it.
    GemeinsamesAnlegen({{&Command1, "Command1", "Z", 34, "Zufallstipp erzeugen"},
                        {&Command3, "Command3", "C", 34, "Alle Tippfelder löschen"},
                        {&Command7, "Command7", "Info", 72, nullptr},
                        {&Command6, "Command6", ">>", 50, "Zum Lotto-Auswahlmenü"}},
                       Command12, "Command12");
    Command4 = Knopf(this, "Command4", QStringLiteral("System prüfen"), QRect(8, 314, 99, 28),
                     QStringLiteral("Gewintabelle für das System erstellen, Garantieverhältnisse prüfen."));
    Command9 = Knopf(this, "Command9", QStringLiteral("Clipboard"), QRect(111, 314, 99, 28),
                     QStringLiteral("Überträgt das System in die Zwischenablage. "));
    Command11 = Knopf(this, "Command11", QStringLiteral("Gewinne"), QRect(8, 348, 202, 28),
                      QStringLiteral("Gewinnauswertung. Die Systemtipps mit der letzten oder mit allen früheren "
                                     "Ziehungen vergleichen."));
    // Check, clipboard and evaluation stay disabled until SystemErzeugen finds a table and enables
    // them.
    for (QPushButton* b : {Command4, Command9, Command11}) b->setEnabled(false);

    const char* familien[3] = {"3 aus 3 Garantiesysteme", "4 aus 4 Garantiesysteme", "5 aus 5 Garantiesysteme"};
    for (int f = 0; f < 3; ++f) {
        Option3[size_t(f)] = Knopf(this, ArrayName("Option3", f), QString::fromLatin1(familien[f]),
                                   QRect(218, 8 + 30 * f, 200, 26));
        // The first family starts yellow, matching Frame1 as the only visible frame.
        FlaecheSetzen(Option3[size_t(f)], {QPalette::Button}, f == 0 ? FarbeGelb : FarbeKnopfflaeche);
        connect(Option3[size_t(f)], &QPushButton::clicked, this, [this, f] { Option3_Click(f); });
    }

    // The three size frames lie on one place; only the chosen family's shows.
    const QRect groessen(218, 100, 200, 356);
    const QFont courier = VBSchrift(QStringLiteral("Courier New"), 8.25);
    // Builds one family's frame, with one size per element of optionen. Entry i stands for i+7
    // numbers and is captioned with its table's row count. Entry 2 (9 numbers) is preset, and a
    // hidden, disabled "System erzeugen" button is added.
    const auto frame = [&](QGroupBox*& rahmen, const char* name, const char* titel, auto& optionen, const char* optName,
                           int t, QPushButton*& erzeugen, const char* erzeugenName, void (frmSystem2::*klick)(int)) {
        rahmen = ::Rahmen(this, QString::fromLatin1(name), QString::fromUtf8(titel), groessen);
        for (size_t i = 0; i < optionen.size(); ++i) {
            const int n = int(i) + 7;
            auto* o = Steuerelement<QRadioButton>(rahmen, ArrayName(optName, int(i)), QRect(10, 20 + 18 * int(i), 184, 18));
            o->setFont(courier);
            o->setText(Groessentext(t, n, GarantiesystemTabelle(t, n)->r));
            o->setChecked(i == 2);
            // The member pointer and the index are captured by value, so each button calls its own
            // family handler with its own size index.
            connect(o, &QRadioButton::clicked, this, [this, klick, i] { (this->*klick)(int(i)); });
            optionen[i] = o;
        }
        erzeugen = Knopf(rahmen, erzeugenName, QStringLiteral("System erzeugen"), QRect(10, 330, 120, 22));
        erzeugen->setEnabled(false);
        erzeugen->hide();
    };
    frame(Frame1, "Frame1", "Dreier Garantiesysteme (3 aus 3)", option1, "option1", 3, Command5, "Command5",
          &frmSystem2::option1_Click);
    frame(Frame4, "Frame4", "Vierer Garantiesysteme (4 aus 4)", Option2, "Option2", 4, Command2, "Command2",
          &frmSystem2::Option2_Click);
    frame(Frame6, "Frame6", "Fünfer Garantiesysteme (5 aus 5)", Option4, "Option4", 5, Command10, "Command10",
          &frmSystem2::Option4_Click);
    Frame4->hide();
    Frame6->hide();

    Frame5 = ::Rahmen(this, QStringLiteral("Frame5"), QStringLiteral("Die berechneten System-Tippreihen"),
                      QRect(426, 8, 336, 448));
    Label3 = ::Beschriftung(Frame5, QStringLiteral("Label3"), QString(), QRect(8, 18, 320, 18));
    ListeAnlegen(Frame5, QRect(8, 38, 320, 402));
    List2 = new ListBox(Frame5);
    List2->setObjectName(QStringLiteral("List2"));
    List2->hide();
    GroesseAnwenden();

    KlicksVerbinden(this, {{Command1, &frmSystem2::Command1_Click},
                           {Command3, &frmSystem2::Command3_Click},
                           {Command6, &frmSystem2::Command6_Click},
                           {Command7, &frmSystem2::Command7_Click},
                           {Command4, &frmSystem2::Command4_Click},
                           {Command9, &frmSystem2::Command9_Click},
                           {Command11, &frmSystem2::Command11_Click},
                           {Command12, &frmSystem2::Command12_Click}});
}

void frmSystem2::Form_Load()
{
    // Every load starts at the narrow width, which hides the evaluation strip again. kombo1_Click
    // then evaluates only if rows are already listed.
    setFixedWidth(Tw(Breite));
    Oeffnen();
    kombo1_Click();
}

void frmSystem2::Form_Unload(int&)
{
    MenueZeigen();
}

// ---- choosing numbers, size and family ----

void frmSystem2::Bezeichnung6_Click(int Index)
{
    zahl_waehlen(Index);
    if (Index >= 1 && Index <= 49) Bezeichnung6[size_t(Index)]->repaint();
    ref();
}

void frmSystem2::zahl_waehlen(int Zahl)
{
    if (Laeuft() || Zahl < 1 || Zahl > 49) return;
    SlotsWeiss();
    const int m = MarkierteAnzahl();
    // A number is marked only while the count is below AnzahlSystemzahlen, and a marked number is
    // unmarked. Once the count is full, unmarked numbers are ignored.
    if (m < AnzahlSystemzahlen && !Markiert(Zahl)) Markieren(Zahl, true);
    else if (Markiert(Zahl)) Markieren(Zahl, false);
    const int k = SlotsFuellen();
    Bezeichnung6[size_t(Zahl)]->repaint();
    // An incomplete selection clears the listed rows, and the header lines in List2 are dropped on
    // every click before a complete selection regenerates them.
    if (k < AnzahlSystemzahlen) ListeZuruecksetzen();
    List2->Clear();
    ref();
    if (k >= AnzahlSystemzahlen) ErzeugenUndAuswerten();
    Command12->setEnabled(true);
}

void frmSystem2::ErzeugenUndAuswerten()
{
    SystemErzeugen(familie_ + 3);
    // Rows are evaluated right away only once Command11 is hidden, that is after Command11_Click
    // has opened the strip.
    if (Command11->isHidden()) gewinne_ziehung();
}

void frmSystem2::Command1_Click()
{
    if (Laeuft()) return;
    SlotsWeiss();
    Zufallszahlen();
    SlotsFuellen();
    List2->Clear();
    ErzeugenUndAuswerten();
    Command12->setEnabled(true);
}

void frmSystem2::option1_Click(int Index) { GroesseWaehlen(3, Index); }
void frmSystem2::Option2_Click(int Index) { GroesseWaehlen(4, Index); }
void frmSystem2::Option4_Click(int Index) { GroesseWaehlen(5, Index); }

void frmSystem2::GroesseWaehlen(int t, int index)
{
    if (Laeuft()) return;
    // A size index becomes a count of numbers, with index 0 giving 7 and index 2 giving 9.
    AnzahlSystemzahlen = index + 7;
    SlotsWeiss();
    GroesseAnwenden();
    Command4->setEnabled(false);
    List2->Clear();
    ListeZuruecksetzen();
    // The system is built only if enough numbers are already marked for the new size.
    if (MarkierteAnzahl() >= AnzahlSystemzahlen) SystemErzeugen(t);
}

void frmSystem2::Option3_Click(int Index)
{
    if (Laeuft() || Index < 0 || Index > 2) return;
    // The field is cleared first, so the size chosen below starts from an emptied selection.
    Command3_Click();
    Label1->setText(QStringLiteral("Übereinstimmungen:"));
    Bezeichnung8->clear();
    ProtokollNull();
    Command12->setProperty("Tag", QStringLiteral("a"));
    Command12->setText(QStringLiteral("System mit allen Ziehungen vergleichen"));
    Rahmen3->setTitle(QStringLiteral("Gewinnprotokoll"));
    for (QPushButton* b : Option3) FlaecheSetzen(b, {QPalette::Button}, FarbeKnopfflaeche);
    QGroupBox* const rahmen[3] = {Frame1, Frame4, Frame6};
    for (int f = 0; f < 3; ++f) rahmen[f]->setVisible(f == Index);
    switch (Index) {
    case 0: option1[2]->setChecked(true); break;
    case 1: Option2[2]->setChecked(true); break;
    default: Option4[2]->setChecked(true); break;
    }
    // Each family switch resets the size to index 2 (9 numbers).
    GroesseWaehlen(Index + 3, 2);
    FlaecheSetzen(Option3[size_t(Index)], {QPalette::Button}, FarbeGelb);
    // familie_ is set only after GroesseWaehlen, and ErzeugenUndAuswerten uses it from here on.
    familie_ = Index;
    ListView1->Clear();
    Label3->clear();
    ListeZuruecksetzen();
    List2->Clear();
}

void frmSystem2::Command3_Click()
{
    FeldLeeren();
    SlotsFuellen();
}

void frmSystem2::Command6_Click()
{
    Unload();
}

// ---- generation ----

void frmSystem2::Command5_Click() { SystemErzeugen(3); }
void frmSystem2::Command2_Click() { SystemErzeugen(4); }
void frmSystem2::Command10_Click() { SystemErzeugen(5); }

void frmSystem2::SystemErzeugen(int t)
{
    const int n = AnzahlSystemzahlen;
    // Systemzahlen is reset to n zeros before the completeness check, so an incomplete selection
    // leaves zeros and not the previous numbers.
    Systemzahlen.assign(size_t(n), 0);
    if (!SlotsVollstaendig()) return;
    Systemzahlen = Slotzahlen();
    const SystemTabelle* tabelle = GarantiesystemTabelle(t, n);
    // Without a table the method stops here, leaving List2, the list and the output buttons as
    // they were.
    if (!tabelle) return;
    // The header lines go into the hidden List2, from which Command4_Click later reads them in
    // order.
    for (const std::string& zeile : Garantiesystemkopf(t, n, tabelle->r)) List2->AddItem(zeile);
    Label3->setText(Q(Garantiesystemzeile(t, n, tabelle->r)));
    systemzahlen2cover(TabelleAbbilden(*tabelle, Systemzahlen));
    for (QPushButton* b : {Command4, Command9, Command11}) b->setEnabled(true);
}

void frmSystem2::systemzahlen2cover(const std::vector<Systemreihe>& reihen)
{
    ListView1->Redraw(false);
    ListView1->Clear();
    ReihenSchreiben(reihen);
    // A list shorter than 18 rows is filled up through Blankzeilen(19).
    if (ListView1->ItemCount() < 18) Blankzeilen(19);
    ListView1->Redraw(true);
}

// ---- the draw, the Superzahl and the evaluations ----

void frmSystem2::HBildlauf1_Change()
{
    ZiehungZeigen(HBildlauf1->value());
    SlotsWeiss();
    // Without listed rows or complete slots only the draw panel changes.
    if (ListView1->ItemCount() == 0 || !SlotsVollstaendig()) return;
    gewinne_ziehung();
}

void frmSystem2::kombo1_Click()
{
    // Unlike ErzeugenUndAuswerten, this evaluates whenever rows exist, whether or not the strip is
    // shown.
    if (ListView1->ItemCount() > 0) gewinne_ziehung();
}

void frmSystem2::Command11_Click()
{
    if (ListView1->ItemCount() == 0) return;
    // Widens the window to show the strip, recentres it and evaluates. Hiding Command11 then makes
    // later generations evaluate immediately.
    setFixedWidth(Tw(BreiteMitAuswertung));
    Zentrieren();
    gewinne_ziehung();
    Command11->hide();
}

void frmSystem2::Command12_Click()
{
    if (Laeuft() || ListView1->ItemCount() == 0 || !SlotsVollstaendig()) return;
    const QString jahrWoche = Text1->text() + "/" + Text2->text();
    // The same toggle as in frmSystem: "a" switches to all draws and stores "e", any other tag
    // returns to the single draw and stores "a".
    if (Command12->property("Tag").toString() == QLatin1String("a")) {
        Command12->setProperty("Tag", QStringLiteral("e"));
        gewinne_all();
        Command12->setText(QStringLiteral("nur mit Ziehung ") + jahrWoche + QStringLiteral(" vergleichen"));
        Rahmen3->setTitle(QStringLiteral("Gewinnprotokoll für alle %1 Ziehungen").arg(LOTTO1.AnzahlZiehungen));
    } else {
        Command12->setProperty("Tag", QStringLiteral("a"));
        gewinne_ziehung();
        Command12->setText(QStringLiteral("System mit allen Ziehungen vergleichen"));
        Rahmen3->setTitle(QStringLiteral("Gewinnprotokoll für Ziehung ") + jahrWoche);
    }
}

// ---- outputs ----

bool frmSystem2::SystemVorhanden()
{
    // Returns true only when a system is shown and the slots are complete, and otherwise shows the
    // hint first. Command4 and Command9 both rely on it.
    if (SystemGezeigt() && SlotsVollstaendig(true)) return true;
    MsgBox(QStringLiteral("Bitte erst Systemzahlen für das System auswählen."), vbInformation,
           QString::fromLatin1(AppTitel), this);
    return false;
}

void frmSystem2::Command4_Click()
{
    if (Laeuft() || !SystemVorhanden()) return;
    std::vector<std::string> kopf;
    for (int32_t i = 0; i < List2->ListCount(); ++i) kopf.push_back(List2->ListS(i));
    SystemUebergeben(this, SystemuebergabeBilden(Systemparameter(AnzahlSystemzahlen, Systemzahlen), kopf,
                                                 Systemzeilen()));
}

void frmSystem2::Command9_Click()
{
    if (Laeuft() || !SystemVorhanden()) return;
    // The clipboard is emptied before the system rows are set as text.
    ZwischenablageLeeren();
    ZwischenablageSetzen(Q(Zwischenablagetext(Systemzeilen())));
}

void frmSystem2::Command7_Click()
{
    // This window shows the guarantee explanation as a message box rather than in the info window.
    MsgBox(Q(GarantiesystemInfotext()), vbInformation, QString::fromLatin1(AppTitel), this);
}
