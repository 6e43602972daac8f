/*
 * Runs the window for full systems (6 aus 7 to 6 aus 15) and VEW systems on top of the shared
 * Systemfenster parts. The user marks numbers on the 49-number field or draws random ones. Once
 * AnzahlSystemzahlen numbers fill the slots, the current mode's hidden generator (Command2 for
 * VEW, Command5 for full) builds the rows. SystemZeigen then writes them into ListView1 and
 * evaluates them against the selected draw. The scroll bar, the Superzahl combo and Command4
 * re-run the evaluation, with Command4 switching between one draw and all draws through its "Tag"
 * property ("a" or "e"). The Voll/VEW buttons swap the visible frame (Frame1 or Frame4) and reset
 * the field, the list and the protocol.
 */
#include "systems/evaluation/frmSystem.h"

#include "core/draws/LOTTO1.h"
#include "core/kit/Farben.h"
#include "core/kit/Programm.h"
#include "platform/Menue.h"
#include "platform/Knopfklick.h"
#include "platform/MsgBox.h"
#include "platform/Steuerelemente.h"
#include "platform/Systemuebergabe.h"
#include "platform/VB.h"
#include "systems/evaluation/Systemausgabe.h"
#include "systems/evaluation/frmSystemInfo.h"

TESSARIL_FORM(frmSystem, "frmSystem");

namespace {

// Index i is "6 aus i+7", and the number in parentheses is its row count C(i+7, 6). For example,
// index 2 is 6 aus 9 with C(9, 6) = 84 rows.
const char* const Vollsysteme[9] = {"6 aus 7     (7)", "6 aus 8    (28)", "6 aus 9    (84)",
                                    "6 aus 10  (210)", "6 aus 11  (462)", "6 aus 12  (924)",
                                    "6 aus 13 (1716)", "6 aus 14 (3003)", "6 aus 15 (5005)"};

// Returns the index of the first checked button, or -1 when none is checked. Callers either clamp
// with std::max or test for a negative value.
template <size_t N>
int Gewaehlt(const std::array<QRadioButton*, N>& optionen)
{
    for (size_t i = 0; i < N; ++i)
        if (optionen[i]->isChecked()) return int(i);
    return -1;
}

}  // namespace

const Systemfenster::Eigenheiten& frmSystem::Eigen() const
{
    // A single static instance, built on the first call and returned by reference on every later
    // call.
    static const Eigenheiten e{23, "0000", true, "Superzahll:",
                               {"mit Superzahll", "mit Superzahl", "mit Superzahl", "mit Superzahll", "mit Superzahll"}};
    return e;
}

frmSystem::frmSystem() : Systemfenster(QStringLiteral("frmSystem"))
{
    setWindowTitle(QStringLiteral("Systemspiel-Gewinnauswertung Vollmathematische Systeme"));
    setFixedSize(Tw(15180), Tw(8640));

    GemeinsamesAnlegen({{&Command1, "Command1", "Z", 34, "Zufallstipp erzeugen"},
                        {&Command3, "Command3", "C", 34, "Alle Tippfelder löschen"},
                        {&Command8, "Command8", "G", 34,
                         "Gewinnliste (Garantieliste) für das ausgewählte System erstellen"},
                        {&Command7, "Command7", "Info", 50, nullptr},
                        {&Command6, "Command6", ">>", 34, "Zum Lotto-Auswahlmenü"}},
                       Command4, "Command4");
    Rahmen2->setToolTip(QStringLiteral("Die ausgewählten Systemzahlen werden  mit der hier eingestellten Ziehung "
                                       "verglichen."));
    Command4->setToolTip(QStringLiteral("Das System mit allen bisherigen Ziehungen oder nur mit der ausgewählten "
                                        "Ziehungen der eingestellten Spielart auswerten."));

    Option3[1] = Steuerelement<QRadioButton>(this, ArrayName("Option3", 1), QRect(218, 8, 98, 26));
    Option3[1]->setText(QStringLiteral("Voll"));
    Option3[1]->setToolTip(QStringLiteral("Vollmathematische Systeme"));
    Option3[0] = Steuerelement<QRadioButton>(this, ArrayName("Option3", 0), QRect(320, 8, 98, 26));
    Option3[0]->setText(QStringLiteral("VEW"));
    Option3[0]->setToolTip(QStringLiteral("VEW-Systeme"));
    // "Voll" starts checked, which matches Frame1 being shown and Frame4 being hidden further
    // down.
    Option3[1]->setChecked(true);
    Modusfarben();
    // The index m is captured by value, so each button reports its own index.
    for (int m = 0; m < 2; ++m)
        connect(Option3[size_t(m)], &QRadioButton::clicked, this, [this, m] { Option3_Click(m); });

    const QFont courier = VBSchrift(QStringLiteral("Courier New"), 8.25);
    const QRect systeme(218, 40, 200, 226);
    Frame1 = ::Rahmen(this, QStringLiteral("Frame1"), QStringLiteral("Vollmathematische Systeme"), systeme);
    Frame1->setToolTip(QStringLiteral("In Klammern: Anzahl der im entsprechenden system enthaltenen Tippreihen."));
    for (int i = 0; i < 9; ++i) {
        auto* o = Steuerelement<QRadioButton>(Frame1, ArrayName("option1", i), QRect(12, 20 + 20 * i, 180, 19));
        o->setFont(courier);
        o->setText(QString::fromLatin1(Vollsysteme[i]));
        // Index 2 (6 aus 9) is the preset full system, and index 3 of Frame4 is the preset VEW
        // system.
        o->setChecked(i == 2);
        connect(o, &QRadioButton::clicked, this, [this, i] { option1_Click(i); });
        option1[size_t(i)] = o;
    }
    Frame4 = ::Rahmen(this, QStringLiteral("Frame4"), QStringLiteral("Teilsysteme (VEW)"), systeme);
    Frame4->setToolTip(QStringLiteral("In Klammern. Anzahl der zu tippenden Systemzahlen"));
    for (int i = 0; i < 11; ++i) {
        auto* o = Steuerelement<QRadioButton>(Frame4, ArrayName("Option2", i), QRect(12, 20 + 18 * i, 180, 18));
        o->setFont(courier);
        o->setText(QString::fromLatin1(VEWTabelle(i)->bezeichnung));
        o->setChecked(i == 3);
        connect(o, &QRadioButton::clicked, this, [this, i] { Option2_Click(i); });
        Option2[size_t(i)] = o;
    }
    Frame4->hide();
    const QString erzeugen = QStringLiteral("Generiert das System und startet die Gewinnauswertung");
    Command5 = Knopf(Frame1, "Command5", QStringLiteral("Gewinnauswertung"), QRect(12, 200, 120, 22), erzeugen);
    Command2 = Knopf(Frame4, "Command2", QStringLiteral("Gewinnauswertung"), QRect(12, 200, 120, 22), erzeugen);
    // Both generator buttons stay hidden and disabled, and the window reaches them only in code,
    // through Erzeugen and SystemWaehlen.
    for (QPushButton* b : {Command5, Command2}) {
        b->setEnabled(false);
        b->hide();
    }

    Label3 = ::Beschriftung(this, QStringLiteral("Label3"),
                            QStringLiteral("Im System enthaltenen Tippreihen und ihre Gewinne (SZ=0)"),
                            QRect(426, 4, 336, 32));
    Label3->setWordWrap(true);
    ListeAnlegen(this, QRect(426, 38, 336, 418));
    GroesseAnwenden();

    KlicksVerbinden(this, {{Command1, &frmSystem::Command1_Click},
                           {Command3, &frmSystem::Command3_Click},
                           {Command4, &frmSystem::Command4_Click},
                           {Command6, &frmSystem::Command6_Click},
                           {Command7, &frmSystem::Command7_Click},
                           {Command8, &frmSystem::Command8_Click}});
    // While the thumb is dragged, only the draw panel follows, and the evaluation is left to
    // HBildlauf1_Change.
    connect(HBildlauf1, &QScrollBar::sliderMoved, this, [this] { HBildlauf1_Scroll(); });
}

void frmSystem::Form_Load()
{
    Oeffnen();
}

void frmSystem::Form_Unload(int&)
{
    MenueZeigen();
}

void frmSystem::Modusfarben()
{
    for (QRadioButton* o : Option3)
        FlaecheSetzen(o, {QPalette::Window, QPalette::Button}, o->isChecked() ? FarbeGelb : FarbeKnopfflaeche);
}

// ---- choosing numbers and systems ----

void frmSystem::Bezeichnung6_Click(int Index)
{
    zahl_umschalten(Index);
    // The same 1 to 49 range guard protects this indexing of Bezeichnung6.
    if (Index >= 1 && Index <= 49) Bezeichnung6[size_t(Index)]->repaint();
    ref();
}

void frmSystem::zahl_umschalten(int Index)
{
    // Clicks are ignored while Laeuft() is true and for numbers outside 1 to 49.
    if (Laeuft() || Index < 1 || Index > 49) return;
    const int m = MarkierteAnzahl();
    // A number is marked only while fewer than AnzahlSystemzahlen are marked, and a marked number
    // is unmarked. For example, with 9 of 9 marked, clicking a tenth does nothing.
    if (m < AnzahlSystemzahlen && !Markiert(Index)) Markieren(Index, true);
    else if (Markiert(Index)) Markieren(Index, false);
    const int k = SlotsFuellen();
    // If the slots no longer hold enough numbers, a shown system is cleared so its rows do not
    // outlive the selection.
    if (k < AnzahlSystemzahlen && SystemGezeigt()) ListeZuruecksetzen();
    Sanduhr uhr;
    Bezeichnung6[size_t(Index)]->repaint();
    ref();
    // A full set of slots generates the system at once and enables the one-draw/all-draws switch.
    if (k >= AnzahlSystemzahlen) {
        Erzeugen();
        Command4->setEnabled(true);
    }
}

void frmSystem::Erzeugen()
{
    // Option3[0] is "VEW", so a checked VEW button builds from the VEW table and anything else
    // builds the full system.
    if (Option3[0]->isChecked()) Command2_Click();
    else Command5_Click();
}

void frmSystem::Option3_Click(int Index)
{
    if (Laeuft() || Index < 0 || Index > 1) return;
    Option3[size_t(Index)]->setChecked(true);
    // The order matters: the list and the field are cleared, the labels and protocol are reset,
    // Command4 goes back to the "a" state, and only then is the remembered size re-selected for
    // the new mode.
    ListeZuruecksetzen();
    Command3_Click();
    Label1->setText(QStringLiteral("Übereinstimmungen:"));
    Bezeichnung8->clear();
    ProtokollNull();
    Command4->setProperty("Tag", QStringLiteral("a"));
    Command4->setText(QStringLiteral("System mit allen Ziehungen vergleichen"));
    Rahmen3->setTitle(QStringLiteral("Gewinnprotokoll"));
    Modusfarben();
    const bool vew = Index == 0;
    Frame4->setVisible(vew);
    Frame1->setVisible(!vew);
    setWindowTitle(vew ? QStringLiteral("Systemspiel-Gewinnauswertung Teilsysteme (VEW)")
                       : QStringLiteral("Systemspiel-Gewinnauswertung Vollmathematische Systeme"));
    // A frame with no checked button falls back to its first entry.
    if (vew) Option2_Click(std::max(Gewaehlt(Option2), 0));
    else option1_Click(std::max(Gewaehlt(option1), 0));
}

void frmSystem::option1_Click(int Index)
{
    // Index i selects a full system of i+7 numbers, so 0 gives 7 and 8 gives 15.
    if (Index >= 0 && Index < 9) SystemWaehlen(Index + 7, false);
}

void frmSystem::Option2_Click(int Index)
{
    // A VEW system takes its number count from its table, and an index without a table changes
    // nothing.
    if (const SystemTabelle* t = VEWTabelle(Index)) SystemWaehlen(t->n, true);
}

void frmSystem::SystemWaehlen(int n, bool vew)
{
    if (Laeuft()) return;
    AnzahlSystemzahlen = n;
    GroesseAnwenden();
    ListeZuruecksetzen();
    // The size is always applied, but rows are generated only when enough numbers are already
    // marked.
    if (MarkierteAnzahl() < n) return;
    if (vew) Command2_Click();
    else Command5_Click();
}

void frmSystem::Command1_Click()
{
    if (Laeuft()) return;
    Sanduhr uhr;
    Zufallszahlen();
    SlotsFuellen();
    Erzeugen();
    Command4->setEnabled(true);
}

void frmSystem::Command3_Click()
{
    FeldLeeren();
    SlotsFuellen();
}

// ---- the row builders ----

void frmSystem::SystemZeigen(const std::vector<Systemreihe>& reihen)
{
    ReihenSchreiben(reihen);
    // A list shorter than 22 rows is filled up with blank rows through Blankzeilen(23), and their
    // empty Tipp cells end every later read of the rows.
    if (ListView1->ItemCount() < 22) Blankzeilen(23);
    ListView1->Redraw(true);
    gewinne_ziehung();
}

void frmSystem::Command2_Click()
{
    if (Laeuft()) return;
    Label1->clear();
    // Painting is paused before clearing. When the slots are incomplete, the list stays empty and
    // painting is switched back on before returning.
    ListView1->Redraw(false);
    ListView1->Clear();
    if (!SlotsVollstaendig()) {
        ListView1->Redraw(true);
        return;
    }
    SlotsWeiss();
    std::vector<Systemreihe> reihen;
    // If there is no table for the chosen index, reihen stays empty and SystemZeigen writes only
    // blank rows.
    if (const SystemTabelle* t = VEWTabelle(Gewaehlt(Option2))) reihen = TabelleAbbilden(*t, Slotzahlen());
    SystemZeigen(reihen);
}

void frmSystem::Command5_Click()
{
    if (Laeuft()) return;
    // The guard suppresses painting of the whole window until the method returns, the early return
    // included.
    Malsperre sperre(this);
    if (!SlotsVollstaendig()) return;
    Label1->clear();
    ListView1->Clear();
    ListView1->Redraw(false);
    SlotsWeiss();
    std::vector<int32_t> zahlen = Slotzahlen();
    // At most 15 numbers are used, because 6 aus 15 (5005 rows) is the largest full system
    // offered.
    if (zahlen.size() > 15) zahlen.resize(15);
    SystemZeigen(VollsystemReihen(zahlen));
}

// ---- the draw, the Superzahl and the evaluations ----

void frmSystem::HBildlauf1_Change()
{
    Sanduhr uhr;
    ZiehungZeigen(HBildlauf1->value());
    // Without rows only the draw panel changes. With rows, incomplete slots skip the evaluation
    // and also the return of focus to the scroll bar.
    if (ListView1->ItemCount() > 0) {
        SlotsWeiss();
        if (!SlotsVollstaendig()) return;
        gewinne_ziehung();
    }
    HBildlauf1->setFocus();
}

void frmSystem::HBildlauf1_Scroll()
{
    ZiehungZeigen(HBildlauf1->sliderPosition());
    HBildlauf1->setFocus();
}

void frmSystem::kombo1_Click()
{
    // The SZ value in the heading follows the combo even when no system is shown.
    if (SystemGezeigt()) gewinne_ziehung();
    Label3->setText(QStringLiteral("Im System enthaltenen Tippreihen und ihre Gewinne (SZ=") + kombo1->currentText() +
                    QStringLiteral(")"));
}

void frmSystem::Command4_Click()
{
    if (Laeuft() || !SlotsVollstaendig()) return;
    const QString jahrWoche = Text1->text() + "/" + Text2->text();
    // "a" means the next click compares with all draws and sets "e". Any other tag switches back
    // to the single draw and sets "a".
    if (Command4->property("Tag").toString() != QLatin1String("a")) {
        Command4->setProperty("Tag", QStringLiteral("a"));
        gewinne_ziehung();
        Command4->setText(QStringLiteral("System mit allen Ziehungen vergleichen"));
        Rahmen3->setTitle(QStringLiteral("Gewinnprotokoll für Ziehung ") + jahrWoche);
    } else {
        Command4->setProperty("Tag", QStringLiteral("e"));
        gewinne_all();
        Command4->setText(QStringLiteral("nur mit Ziehung ") + jahrWoche + QStringLiteral(" vergleichen"));
        // %1 becomes the total number of draws in LOTTO1.
        Rahmen3->setTitle(QStringLiteral("Gewinnprotokoll für alle %1 Ziehungen").arg(LOTTO1.AnzahlZiehungen));
    }
}

// ---- outputs and closing ----

void frmSystem::Command8_Click()
{
    if (Laeuft()) return;
    if (!SystemGezeigt() || !SlotsVollstaendig(true)) {
        MsgBox(QStringLiteral("Bitte erst Systemzahlen für das System auswählen."), vbInformation,
               QString::fromLatin1(AppTitel), this);
        return;
    }
    // The mode is read from which frame is visible, not from the Option3 buttons.
    const bool vew = !Frame4->isHidden();
    const int gewaehlt = vew ? Gewaehlt(Option2) : Gewaehlt(option1);
    // When no size is checked, the system name is left empty.
    const QString name = gewaehlt < 0 ? QString() : (vew ? Option2[size_t(gewaehlt)] : option1[size_t(gewaehlt)])->text();
    const std::vector<Reihenzellen> reihen = Systemzeilen();
    SystemUebergeben(this, SystemuebergabeBilden(
                               Systemparameter(AnzahlSystemzahlen, Slotzahlen()),
                               VollVEWSystemkopf(vew, AnzahlSystemzahlen, int32_t(reihen.size()), S(name)), reihen));
}

void frmSystem::Command7_Click()
{
    // Tag "1" makes the info window show the system play text.
    if (auto* info = Forms::Get<frmSystemInfo>("frmSystemInfo")) {
        info->Tag = QStringLiteral("1");
        info->Show();
    }
}

void frmSystem::Command6_Click()
{
    Unload();
}
