/*
 * Generates up to twelve tip rows from the draw statistics of the series loaded in LOTTO1. The
 * options frame feeds a Reihenwahl through Wahl. Befehl5 builds the ticked rankings, shows them in
 * the hidden statistics frame, plays the number-field animation and asks TippreiheBauen for each
 * row, listing each one as a Tippreihenzeile. Listed rows can go to the clipboard, or be read back
 * with TippreihenzeileLesen and handed over by Befehl2, which then hides the window.
 * TippreihenErzeugt marks rows not yet handed over, so closing asks first; abbruch_ stops a
 * running generation.
 */
#include "generators/frmVorschlag.h"

#include <algorithm>
#include <QEvent>
#include <QMouseEvent>

#include "core/kit/Farben.h"
#include "core/kit/Format.h"
#include "core/draws/LOTTO1.h"
#include "core/stats/Haeufigkeit.h"
#include "platform/Knopfklick.h"
#include "platform/Laufkit.h"
#include "platform/Menue.h"
#include "platform/MsgBox.h"
#include "platform/Sanduhr.h"
#include "platform/Steuerelemente.h"
#include "platform/Tippuebergabe.h"
#include "platform/TitelHinweise.h"
#include "platform/VB.h"
#include "platform/Zwischenablage.h"

namespace {
// Serves as the window title, which is restored after each run, and as the default hint text.
const QString Titel = QStringLiteral("Tippreihen unter Einbeziehung der Ziehungsstatistiken generieren.");

QCheckBox* Haken(QWidget* eltern, const char* name, const QString& text, bool an, int l, int t, int b)
{
    auto* k = Steuerelement<QCheckBox>(eltern, QString::fromLatin1(name), TwRect(l, t, b, 255));
    k->setText(text);
    k->setChecked(an);
    return k;
}

// A drop-down list of the numbers 1..bis in two digits.
QComboBox* Zahlenliste(QWidget* eltern, const char* name, int bis, int l, int t)
{
    // The items are "01" up to bis, so item index i holds the number i + 1; Form_Load relies on
    // this when it sets indexes.
    auto* k = Kombi(eltern, QString::fromLatin1(name), l, t, 780, 315);
    for (int i = 1; i <= bis; ++i) k->addItem(Q(MitNullen(i, 2)));
    return k;
}

// 0 when the text is not a number; for the Bankzahlen, 0 means the number is not used.
int32_t Nummer(const QComboBox* k) { return Feldzahl(S(k->currentText())).value_or(0); }

ListBox* Rangliste(QWidget* eltern, const char* name, int l)
{
    auto* liste = Steuerelement<ListBox>(eltern, QString::fromLatin1(name), TwRect(l, 720, 2100, 870));
    liste->setFont(VBSchrift(QStringLiteral("Courier New"), 8.25));
    return liste;
}
}  // namespace

frmVorschlag::frmVorschlag() : Form(QStringLiteral("frmVorschlag"))
{
    setWindowTitle(Titel);
    setFixedSize(Tw(13080), Tw(5640));

    Bezeichnung5 = Beschriftung(this, QStringLiteral("Bezeichnung5"), QString(), TwRect(240, 120, 7080, 375));
    Bezeichnung5->setFont(VBSchrift(QStringLiteral("Arial"), 12, true));
    VordergrundSetzen(Bezeichnung5, FarbeDunkelrot);

    Rahmen7 = Rahmen(this, QStringLiteral("Rahmen7"), QString(), TwRect(240, 600, 3660, 3780));
    TippfeldWerte w;
    w.links = 120;
    w.oben = 240;
    w.breite = 405;
    w.hoehe = 405;
    w.abstand = 80;
    w.groesse = 9.75;
    Bezeichnung100 = TippfeldBauen(Rahmen7, w);
    for (int n = 1; n <= 49; ++n) {
        Bezeichnung100[size_t(n)]->setObjectName(ArrayName("Bezeichnung100", n));
        TippfeldMarkierung(Bezeichnung100[size_t(n)], false);
    }

    Frame1 = Rahmen(this, QStringLiteral("Frame1"), QString(), TwRect(4080, 600, 3240, 3780));
    Bezeichnung4 = Beschriftung(Frame1, QStringLiteral("Bezeichnung4"), QStringLiteral("  Generierte Tips"),
                                TwRect(120, 180, 3000, 255));
    Bezeichnung4->setFont(VBSchrift(QStringLiteral("MS Sans Serif"), 8.25, true));
    Liste4 = Steuerelement<ListBox>(Frame1, QStringLiteral("Liste4"), TwRect(120, 480, 3000, 3180));
    Liste4->setFont(VBSchrift(QStringLiteral("Courier New"), 8.25));
    Liste4->SetBackColor(FarbeCremegelb);

    Rahmen1 = Rahmen(this, QStringLiteral("Rahmen1"), QStringLiteral("Ziehungsstatistiken einbeziehen?"),
                     TwRect(7440, 600, 5400, 3780));
    Kontroll1 = Haken(Rahmen1, "Kontroll1", QStringLiteral("Zahlen die in der nächsten Spielwoche"), true, 120, 300, 5160);
    Bezeichnung1 = Beschriftung(Rahmen1, QStringLiteral("Bezeichnung1"), QStringLiteral("am häufigsten gezogen wurden?"),
                                TwRect(400, 560, 3000, 255));
    Label7 = Beschriftung(Rahmen1, QStringLiteral("Label7"), QStringLiteral("SW"), TwRect(3420, 560, 300, 255));
    Kombi2 = Zahlenliste(Rahmen1, "Kombi2", 53, 3780, 520);
    Command1 = Knopf(Rahmen1, QStringLiteral("Command1"), QStringLiteral("I"), TwRect(4680, 520, 375, 315));
    Kontroll2 = Haken(Rahmen1, "Kontroll2", QStringLiteral("Die am häufigsten gezogenen Zahlen  überhaupt?"), false,
                      120, 1000, 5160);
    Kontroll3 = Haken(Rahmen1, "Kontroll3", QStringLiteral("Lange nicht gezogene Zahlen?"), true, 120, 1420, 5160);
    Kontroll4 = Haken(Rahmen1, "Kontroll4", QStringLiteral("Bankzahl 1 einbeziehen?"), false, 120, 1960, 2700);
    lblBank[0] = Beschriftung(Rahmen1, ArrayName("lblBank", 0), QStringLiteral("Bank1"), TwRect(2880, 1960, 600, 255));
    cmbB1 = Zahlenliste(Rahmen1, "cmbB1", 49, 3780, 1920);
    Kontroll5 = Haken(Rahmen1, "Kontroll5", QStringLiteral("Bankzahl 2 einbeziehen?"), false, 120, 2440, 2700);
    lblBank[1] = Beschriftung(Rahmen1, ArrayName("lblBank", 1), QStringLiteral("Bank2"), TwRect(2880, 2440, 600, 255));
    cmbB2 = Zahlenliste(Rahmen1, "cmbB2", 49, 3780, 2400);
    // The Bankzahl lists are enabled and disabled with their checkboxes through Kontroll4_Click
    // and Kontroll5_Click.
    cmbB1->setEnabled(false);
    cmbB2->setEnabled(false);
    Bezeichnung3 = Beschriftung(Rahmen1, QStringLiteral("Bezeichnung3"), QStringLiteral("Anzahl der gewünschten Tippreihen:"),
                                TwRect(120, 3060, 3540, 255));
    Kombi1 = Zahlenliste(Rahmen1, "Kombi1", 12, 3780, 3020);

    Befehl2 = Knopf(this, QStringLiteral("Befehl2"), QStringLiteral("< zum &Speichern"), TwRect(4080, 4560, 1560, 495),
                    QStringLiteral("Zum Speichern und Drucken auf Spielschein"));
    Befehl1 = Knopf(this, QStringLiteral("Befehl1"), QStringLiteral("&Clipboard"), TwRect(5760, 4560, 1560, 495),
                    QStringLiteral("Überträgt die generierten Tippreihen in die Zwischenablage."));
    Befehl5 = Knopf(this, QStringLiteral("Befehl5"), QStringLiteral("&Tippreihen erzeugen"), TwRect(7440, 4560, 2400, 495));
    Befehl4 = Knopf(this, QStringLiteral("Befehl4"), QStringLiteral("&>>"), TwRect(11640, 4560, 1200, 495),
                    QStringLiteral("Zum Lotto-Auswahlmenü"));
    Befehl1->setEnabled(false);
    Befehl2->setEnabled(false);

    Bezeichnung10 = Beschriftung(this, QStringLiteral("Bezeichnung10"), QString(), TwRect(240, 5160, 7080, 255));

    // The statistics frame lies over the number field. It stays hidden until the list heading is
    // double-clicked and hides again when it is clicked.
    Rahmen2 = Rahmen(this, QStringLiteral("Rahmen2"), QStringLiteral("Statistiken"), TwRect(240, 1200, 7080, 1800));
    Rahmen2->setAutoFillBackground(true);
    Label1 = Beschriftung(Rahmen2, QStringLiteral("Label1"), QStringLiteral("SW"), TwRect(120, 240, 2100, 225));
    Label6 = Beschriftung(Rahmen2, QStringLiteral("Label6"), QStringLiteral("Häuf.  Zahl"), TwRect(120, 480, 2100, 225));
    Liste1 = Rangliste(Rahmen2, "Liste1", 120);
    Label2 = Beschriftung(Rahmen2, QStringLiteral("Label2"), QStringLiteral("Häufigkeit"), TwRect(2460, 240, 2100, 225));
    Label5 = Beschriftung(Rahmen2, QStringLiteral("Label5"), QStringLiteral("Häuf.  Zahl"), TwRect(2460, 480, 2100, 225));
    Liste2 = Rangliste(Rahmen2, "Liste2", 2460);
    Label3 = Beschriftung(Rahmen2, QStringLiteral("Label3"), QStringLiteral("Zuletzt gez."), TwRect(4800, 240, 2100, 225));
    Label4 = Beschriftung(Rahmen2, QStringLiteral("Label4"), QStringLiteral("Wochen Zahl"), TwRect(4800, 480, 2100, 225));
    Liste3 = Rangliste(Rahmen2, "Liste3", 4800);
    Rahmen2->setVisible(false);

    // The filter turns double clicks on the two labels and clicks on Rahmen2 into their handlers.
    for (QObject* o : std::initializer_list<QObject*>{Bezeichnung4, Bezeichnung5, Rahmen2}) o->installEventFilter(this);

    auto* hinweise = new TitelHinweise(this);
    hinweise->Setzen(Befehl2, QStringLiteral("Übergibt die Tip's zum Programm Auswerten/Speichern, dort Speichermöglichkeit."));
    hinweise->Setzen(Command1, QStringLiteral("Info"));
    hinweise->Setzen(Rahmen1, Titel);
    hinweise->Grundtitel(Titel);

    KlicksVerbinden(this, {{Befehl1, &frmVorschlag::Befehl1_Click},
                           {Befehl2, &frmVorschlag::Befehl2_Click},
                           {Befehl4, &frmVorschlag::Befehl4_Click},
                           {Befehl5, &frmVorschlag::Befehl5_Click},
                           {Command1, &frmVorschlag::Command1_Click}});
    connect(Kontroll4, &QCheckBox::toggled, this, [this] { Kontroll4_Click(); });
    connect(Kontroll5, &QCheckBox::toggled, this, [this] { Kontroll5_Click(); });
    connect(Liste4, &ListBox::Click, this, [this] { Liste4_Click(); });
}

void frmVorschlag::Form_Load()
{
    Zentrieren();
    Bezeichnung5->setText(Q(Vorschlagstitel(LOTTO1.Spielart)));
    // Index 0 is "01", one row. The Bankzahlen default to 03 and 12. The week list is set to the
    // index of VorgabeSpielwoche, because item i - 1 holds week i.
    Kombi1->setCurrentIndex(0);
    cmbB1->setCurrentIndex(2);
    cmbB2->setCurrentIndex(11);
    Kombi2->setCurrentIndex(VorgabeSpielwoche(LOTTO1) - 1);
    Bezeichnung10->setText(Q(Gespeichert(LOTTO1)));
    TippreihenErzeugt = 0;
}

void frmVorschlag::Form_Unload(int& Cancel)
{
    (void)Cancel;
    // Stops a running generation at its next event check.
    abbruch_ = true;
    if (TippreihenErzeugt == 1) {
        const int a = MsgBox(QStringLiteral("Die generierten Tips wurden nicht gespeichert ! Sollen diese jetzt zu einem  "
                                            "Programm mit Speichermöglichkeit übergeben werden ?  (Die Tipreihen können "
                                            "dort auch noch verändert werden.)"),
                             vbYesNo, QStringLiteral("Lotto Nachricht"), this);
        // With Yes and rows listed, the rows are handed over instead and the menu is not shown
        // here; Befehl2 hides the window.
        if (a == vbYes && Liste4->ListCount() > 0) {
            Befehl2_Click();
            return;
        }
        TippreihenErzeugt = 0;
    }
    MenueZeigen();
}

bool frmVorschlag::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonDblClick) {
        if (o == Bezeichnung4) Bezeichnung4_DblClick();
        if (o == Bezeichnung5) Bezeichnung5_DblClick();
    } else if (e->type() == QEvent::MouseButtonRelease && o == Rahmen2) {
        Rahmen2_Click();
    }
    // The events are passed on, not consumed, so the widgets still get them.
    return Form::eventFilter(o, e);
}

Reihenwahl frmVorschlag::Wahl() const
{
    Reihenwahl w;
    w.spielwoche = Kontroll1->isChecked();
    w.haeufigkeit = Kontroll2->isChecked();
    w.zuletzt = Kontroll3->isChecked();
    // An unticked Bankzahl becomes 0, which Reihenwahl does not use.
    w.bank1 = Kontroll4->isChecked() ? Nummer(cmbB1) : 0;
    w.bank2 = Kontroll5->isChecked() ? Nummer(cmbB2) : 0;
    return w;
}

bool frmVorschlag::Ereignisse()
{
    Weiterlaufen();
    return !abbruch_;
}

void frmVorschlag::TippfeldAnimation()
{
    ::TippfeldAnimation(
        zufall_, [this] { TippfeldLeeren(Bezeichnung100); },
        [this](int32_t z) { TippfeldMarkierung(Bezeichnung100[size_t(z)], true); }, [this] { Ereignisse(); });
}

void frmVorschlag::Befehl5_Click()
{
    const Reihenwahl wahl = Wahl();
    // Two equal Bankzahlen can never make a row: refused before anything changes.
    if (GleicheBankzahlen(wahl)) {
        MsgBox(QStringLiteral("Es wurden 2 gleiche Bankzahlen ausgewählt!"), vbInformation, QString(), this);
        return;
    }
    abbruch_ = false;
    // While the run is on, every direct child widget is disabled. At the end all of them are
    // enabled again, and Befehl2 as well, since rows may now exist.
    Lauf lauf(*this, {.abbrechen = [this] { abbruch_ = true; },
                      .sperren = [this](bool an) {
                          for (QWidget* c : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                              c->setEnabled(!an);
                          Befehl1->setEnabled(!an);
                          if (!an) Befehl2->setEnabled(true);
                      }});
    if (!lauf) return;
    setWindowTitle(QStringLiteral(" *** Bitte warten, Tipreihen werden generiert. ***"));
    // The title shows whether any ranking is used; with none ticked, a row holds only the
    // Bankzahlen and random numbers.
    Rahmen7->setTitle(wahl.spielwoche || wahl.haeufigkeit || wahl.zuletzt ? QStringLiteral("Ziehungsstatistiken auswerten...")
                                                                           : QStringLiteral("Zufallstips erzeugen"));
    {
        Sanduhr sanduhr;
        Liste4->Clear();
        // The rankings come from the statistics of the loaded series, the same way
        // for every series.
        Ranglisten l;
        // The assignment inside the call keeps each ranking for TippreiheBauen and shows the same
        // lines. Unticked rankings stay empty, and their lists keep their old contents.
        if (wahl.spielwoche) ListeFuellen(Liste1, l.spielwoche = RanglisteSpielwoche(LOTTO1, Nummer(Kombi2)));
        if (wahl.haeufigkeit) ListeFuellen(Liste2, l.haeufigkeit = RanglisteHaeufigkeit(LOTTO1));
        if (wahl.zuletzt) ListeFuellen(Liste3, l.zuletzt = RanglisteZuletzt(LOTTO1));
        // One animation runs before the rows, and another before each row.
        TippfeldAnimation();
        const int32_t reihen = Nummer(Kombi1);
        for (int32_t r = 1; r <= reihen && !abbruch_; ++r) {
            TippfeldAnimation();
            if (abbruch_) break;
            // r is both the row number and the rank position: row 3 takes the third best number of
            // each ticked ranking. A row that cannot be built ends the run, and the earlier rows
            // stay listed.
            const auto reihe = TippreiheBauen(wahl, r, l, zufall_, [this] { Ereignisse(); });
            if (!reihe || abbruch_) break;
            Liste4->AddItem(Tippreihenzeile(r, *reihe));
        }
        if (Liste4->ListCount() > 0) {
            // Selects the last row, then no row.
            Liste4->SetListIndex(Liste4->ListCount() - 1);
            Liste4->SetListIndex(-1);
        }
    }
    Rahmen7->setTitle(QString());
    setWindowTitle(Titel);
    // Set even after an abort or with no row listed, so closing the window asks about the result.
    TippreihenErzeugt = 1;
}

void frmVorschlag::Befehl1_Click()
{
    std::vector<std::string> zeilen;
    for (int32_t i = 0; i < Liste4->ListCount(); ++i) zeilen.push_back(Liste4->ListS(i));
    ZwischenablageLeeren();
    // TippreihenText is empty for an empty list, so the clipboard is then left empty.
    ZwischenablageSetzen(Q(TippreihenText(zeilen)));
}

void frmVorschlag::Befehl2_Click()
{
    // Only rows that are listed are passed; with none nothing is handed over.
    const int32_t n = std::min(Nummer(Kombi1), Liste4->ListCount());
    // For example, Kombi1 at 05 with 3 rows listed passes 3 rows, and an empty list passes
    // nothing.
    if (n <= 0) return;
    Befehl2->setEnabled(false);
    std::vector<std::array<int, 6>> reihen;
    for (int32_t i = 0; i < n; ++i) {
        Liste4->SetListIndex(i);
        // A line that cannot be read is passed on as six zeros.
        const auto z = TippreihenzeileLesen(Liste4->ListS(Liste4->ListIndex()));
        std::array<int, 6> reihe{};
        if (z) std::copy(z->begin(), z->end(), reihe.begin());
        reihen.push_back(reihe);
    }
    TippreihenUebergeben(reihen);
    TippreihenErzeugt = 0;
    LOTTO1.TippsGeaendert = 1;
    // The window is hidden, not unloaded.
    Hide();
}

void frmVorschlag::Befehl4_Click() { Unload(); }

void frmVorschlag::Command1_Click()
{
    MsgBox(QStringLiteral("Es werden Gewinnzahlen einbezogen, die in den vergangenen Jahren zu der eingestellten "
                          "Spielwoche am häufigsten gezogen wurden. (Voreingestellte Spielwoche-> Letzte erfasste "
                          "Spielwoche+1)"),
           vbInformation, QStringLiteral("Dezaz-Izer"), this);
}

void frmVorschlag::Liste4_Click()
{
    const int32_t i = Liste4->ListIndex();
    // With no selection the empty string is not a tip line, so nothing is marked.
    const auto z = TippreihenzeileLesen(i >= 0 ? Liste4->ListS(i) : std::string());
    if (!z) return;
    TippfeldMarkieren(Bezeichnung100, std::vector<int32_t>(z->begin(), z->end()));
}

void frmVorschlag::Bezeichnung4_DblClick()
{
    // The list heights are set back to 870 twips before the frame is shown above the other
    // widgets.
    for (ListBox* l : {Liste1, Liste2, Liste3}) l->resize(l->width(), Tw(870));
    Rahmen2->setVisible(true);
    Rahmen2->raise();
    // The label shows the week currently chosen in Kombi2.
    Label1->setText(QStringLiteral("SW ") + Kombi2->currentText());
}

void frmVorschlag::Rahmen2_Click() { Rahmen2->setVisible(false); }

void frmVorschlag::Bezeichnung5_DblClick()
{
    // The fixed row is numbered one past the list. Kombi1 is raised with it, up to 12, so Befehl2
    // also passes the added row: 4 rows with Kombi1 at 04 become 5 rows with 05.
    Liste4->AddItem(FesteTippreihe(LOTTO1.Spielart, Liste4->ListCount() + 1));
    if (Kombi1->currentIndex() < 11) Kombi1->setCurrentIndex(Kombi1->currentIndex() + 1);
}

void frmVorschlag::Kontroll4_Click() { cmbB1->setEnabled(Kontroll4->isChecked()); }
void frmVorschlag::Kontroll5_Click() { cmbB2->setEnabled(Kontroll5->isChecked()); }

TESSARIL_FORM(frmVorschlag, "frmVorschlag");
