/*
 * Counts how often one chosen winning number was drawn in each game year and in each game week of
 * the loaded series, and shows both tables side by side. The number picker and the Auswerten hook
 * come from Zahlwahlfenster; Auswerten runs zaehlen, which fills both lists from JahreZaehlen,
 * selects the rows it flags and shows both maxima. The detail button then replaces only the year
 * list with JahreDetail's rows and stays off until the next count. The two clipboard buttons pass
 * their own list, with series, mode, last draw and total, to Haeufigkeitstabelle.
 */
#include "stats/frequency/frmSJAHR.h"

#include <QMouseEvent>

#include "core/draws/LOTTO1.h"
#include "core/draws/Serientexte.h"
#include "platform/Menue.h"
#include "platform/MsgBox.h"
#include "platform/VB.h"
#include "platform/Zwischenablage.h"
#include "platform/Knopfklick.h"
#include "core/stats/Haeufigkeit.h"
#include "platform/Sanduhr.h"
#include "platform/Steuerelemente.h"
#include "platform/TitelHinweise.h"
#include "widgets/ListBox.h"

namespace {
const char* const Ergebnistitel = "Ziehungshäufigkeit pro Jahr  /  Ziehungshäufigkeit pro Spielwoche";
}

frmSJAHR::frmSJAHR() : Zahlwahlfenster(QStringLiteral("frmSJAHR"))
{
    setWindowTitle(QString::fromUtf8("Ziehungshäufigkeit einer Gewinnzahl pro Jahr  /   pro Spielwoche"));
    setFixedSize(Tw(10200), Tw(7800));
    setMouseTracking(true);
    const QFont mono = VBSchrift(QStringLiteral("Courier New"), 9);

    // ZahlwahlBauen builds the shared picker with its draw labels and returns the label that
    // Form_Load later fills with the series name.
    Bezeichnung11 = ZahlwahlBauen(QStringLiteral("Bezeichnung11"), QStringLiteral("Erste Ziehung:"),
                                  QStringLiteral("Letzte Ziehung:"), QStringLiteral(" Anzahl der Ziehungen "));

    Bezeichnung3 = Beschriftung(this, QStringLiteral("Bezeichnung3"), QString::fromUtf8("       Jahr            Häufigkeit            "), TwRect(3960, 120, 3000, 255));
    Liste1 = new ListBox(this);
    Liste1->setObjectName(QStringLiteral("Liste1"));
    Liste1->setGeometry(TwRect(3960, 420, 2900, 5400));
    lblMaximum = Beschriftung(this, QStringLiteral("lblMaximum"), QStringLiteral("-"), TwRect(3960, 5900, 2900, 255));
    Bezeichnung10 = Beschriftung(this, QStringLiteral("Bezeichnung10"), QString::fromUtf8("   Spielwoche     Häufigkeit"), TwRect(7080, 120, 2900, 255));
    Liste2 = new ListBox(this);
    Liste2->setObjectName(QStringLiteral("Liste2"));
    Liste2->setGeometry(TwRect(7080, 420, 2900, 5400));
    lblMax2 = Beschriftung(this, QStringLiteral("lblMax2"), QStringLiteral("-"), TwRect(7080, 5900, 2900, 255));
    // Multi-select lets every row flagged as a maximum stay selected at the same time, not just
    // one.
    for (ListBox* l : {Liste1, Liste2}) {
        l->setFont(mono);
        l->SetMultiSelect(1);
    }

    Befehl4 = Knopf(this, QStringLiteral("Befehl4"), QStringLiteral("Pro Jahr &detailliert"), TwRect(3960, 6300, 1800, 375));
    // Stays off until zaehlen has filled the lists.
    Befehl4->setEnabled(false);
    Befehl5 = Knopf(this, QStringLiteral("Befehl5"), QStringLiteral("&ClipBoard"), TwRect(5880, 6300, 1000, 375));
    Befehl6 = Knopf(this, QStringLiteral("Befehl6"), QStringLiteral("Clip&Board"), TwRect(7080, 6300, 1200, 375));
    Befehl3 = Knopf(this, QStringLiteral("Befehl3"), QStringLiteral("Info"), TwRect(8400, 6300, 600, 375));
    Befehl7 = Knopf(this, QStringLiteral("Befehl7"), QStringLiteral("&Info"), TwRect(6600, 7100, 1400, 420));
    Befehl2 = Knopf(this, QStringLiteral("Befehl2"), QStringLiteral("<< &Zurück"), TwRect(8400, 7100, 1500, 420));

    KlicksVerbinden(this, {{Befehl2, &frmSJAHR::Befehl2_Click}, {Befehl3, &frmSJAHR::Befehl3_Click},
                           {Befehl4, &frmSJAHR::Befehl4_Click}, {Befehl5, &frmSJAHR::Befehl5_Click},
                           {Befehl6, &frmSJAHR::Befehl6_Click}, {Befehl7, &frmSJAHR::Befehl7_Click}});

    auto* h = new TitelHinweise(this);
    h->Grundtitel(QString::fromUtf8("Ziehungshäufigkeit einer Gewinnzahl pro Jahr / pro Spielwoche."));
    h->Setzen(Befehl5, QStringLiteral("Druckt Häufigkeit pro Jahr."));
    h->Setzen(Befehl6, QStringLiteral("Druckt Häufigkeit pro Spielwoche."));
}

void frmSJAHR::Form_Load()
{
    Zentrieren();
    Bezeichnung11->setText(Q(SeriennameGross(LOTTO1.Spielart)));
    standZeigen();
    Bezeichnung2->setVisible(!IstMittwoch(LOTTO1.Spielart));
    // Reset on every load, so each visit starts without Zusatzzahl and with zahl at 0 until the
    // picker sets them.
    modus = OhneZZ;
    zahl = 0;
}

void frmSJAHR::standZeigen()
{
    // Shows draw 1 and the last loaded draw in year-week form, plus the number of draws. It is
    // called again after each count.
    Bezeichnung4->setText(Q(LOTTO1.JahrWoche(1)));
    Bezeichnung16->setText(Q(LOTTO1.JahrWoche(LOTTO1.AnzahlZiehungen)));
    Bezeichnung58->setText(QString::number(LOTTO1.AnzahlZiehungen));
}

void frmSJAHR::Form_Unload(int&) { MenueZeigen(); }

void frmSJAHR::zaehlen()
{
    // The title acts as a busy note until the result title replaces it below.
    setWindowTitle(QStringLiteral("Bitte warten !"));
    Sanduhr s;
    Liste1->Clear();
    Liste2->Clear();
    const Jahresauswertung a = JahreZaehlen(LOTTO1, zahl, modus, LOTTO1.Spielart);
    Bezeichnung8->setText(QString::number(a.gesamt));
    standZeigen();
    // Both lists stay hidden while they are filled and marked, so they appear only in their final
    // state.
    Liste1->hide();
    Liste2->hide();
    ListeFuellen(Liste1, a.jahreszeilen);
    ListeFuellen(Liste2, a.wochenzeilen);
    Befehl4->setEnabled(true);
    setWindowTitle(QString::fromUtf8(Ergebnistitel));
    // The rows flagged by JahreZaehlen are selected; with multi-select on, all of them stay
    // selected together.
    for (int32_t i : a.jahrMarkiert) Liste1->SetSelected(i, true);
    for (int32_t i : a.wocheMarkiert) Liste2->SetSelected(i, true);
    // Clearing the current index leaves no focus row apart from the marked ones.
    Liste1->setCurrentIndex(QModelIndex());
    Liste2->setCurrentIndex(QModelIndex());
    Liste1->show();
    Liste2->show();
    lblMaximum->setText(QStringLiteral("Maximum: ") + QString::number(a.maxJahr));
    lblMax2->setText(QStringLiteral("Maximum: ") + QString::number(a.maxWoche));
}

void frmSJAHR::Befehl4_Click()
{
    setWindowTitle(QStringLiteral("Bitte warten !"));
    Sanduhr s;
    Liste1->Clear();
    int32_t gesamt = 0;
    // gesamt is filled by JahreDetail and shown as the total, in the same way as a.gesamt in
    // zaehlen.
    ListeFuellen(Liste1, JahreDetail(LOTTO1, zahl, modus, LOTTO1.Spielart, gesamt));
    Bezeichnung8->setText(QString::number(gesamt));
    standZeigen();
    setWindowTitle(QString::fromUtf8(Ergebnistitel));
    // Turned off again until the next zaehlen, because the year list now holds the detail rows.
    Befehl4->setEnabled(false);
}

namespace {
// Copies each row of the list as text, in order, so the clipboard table holds exactly what is
// shown.
std::vector<std::string> Zeilen(const ListBox* l)
{
    std::vector<std::string> z;
    z.reserve(static_cast<size_t>(l->ListCount()));
    for (int32_t i = 0; i < l->ListCount(); ++i) z.push_back(l->ListS(i));
    return z;
}
}  // namespace

void frmSJAHR::clip1()
{
    // An empty list, as before any count, leaves the clipboard untouched.
    if (Liste1->ListCount() == 0) return;
    Sanduhr s;
    // true asks for the per-year table; Bezeichnung16 supplies the last draw and Bezeichnung8 the
    // total as currently shown.
    ZwischenablageSetzen(Q(Haeufigkeitstabelle(true, zahl, LOTTO1.Spielart, modus, S(Bezeichnung16->text()),
                                                Zeilen(Liste1), S(Bezeichnung8->text()))));
}

void frmSJAHR::clip2()
{
    if (Liste2->ListCount() == 0) return;
    Sanduhr s;
    // false asks for the per-week form of the same table, with the same heading data.
    ZwischenablageSetzen(Q(Haeufigkeitstabelle(false, zahl, LOTTO1.Spielart, modus, S(Bezeichnung16->text()),
                                                Zeilen(Liste2), S(Bezeichnung8->text()))));
}

void frmSJAHR::Befehl5_Click() { clip1(); }
void frmSJAHR::Befehl6_Click() { clip2(); }

void frmSJAHR::Befehl3_Click()
{
    MsgBox(QStringLiteral("Alle ca. fünf Jahre hat das Spieljahr\n53 Spielwochen."), vbInformation,
           QStringLiteral("DEZAZ-IZER"), this);
}

void frmSJAHR::Befehl7_Click()
{
    MsgBox(QStringLiteral("Das Programm ermittelt wie häufig eine bestimmte Gewinnzahl seit 9.10.1955 (im "
                          "Mittwochslotto ab 04.06.1986) pro Jahr und pro Spielwoche gezogen wurde. Das Maximum ist in "
                          "der Liste markiert. In der Detailansicht wird ermittelt an welchen Spielwochen die Zahl in "
                          "jedem Jahr gezogen wurde."),
           vbOKOnly, QStringLiteral("Dezaz-Izer"), this);
}

void frmSJAHR::Befehl2_Click() { Unload(); }

TESSARIL_FORM(frmSJAHR, "frmSJAHR");
