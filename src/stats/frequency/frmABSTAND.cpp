/*
 * Window that lists, for one chosen number, the draws in which it appears and the weeks since its
 * previous appearance. It also searches for the longest such gap over all numbers. Choosing a
 * number or a mode reaches berechnung through Auswerten. The list view draws its cells through
 * ICustomDraw_CustomDraw, which is registered in spalten_anlegen and cleared on unload and on
 * destruction. cmdMax runs the all-numbers search under a Lauf that locks the inputs and can be
 * cancelled, and cmdClip turns the filled table into clipboard text.
 */
#include "stats/frequency/frmABSTAND.h"

#include <QApplication>
#include <QMouseEvent>

#include "core/kit/Farben.h"
#include "core/kit/Format.h"
#include "core/draws/LOTTO1.h"
#include "core/draws/Serientexte.h"
#include "platform/TitelHinweise.h"
#include "platform/Menue.h"
#include "platform/MsgBox.h"
#include "platform/VB.h"
#include "platform/Zwischenablage.h"
#include "platform/Knopfklick.h"
#include "platform/Laufkit.h"
#include "core/stats/Ausbleiben.h"
#include "core/stats/Haeufigkeit.h"
#include "widgets/Tippfeld.h"
#include "platform/Sanduhr.h"
#include "platform/Steuerelemente.h"

namespace {
const char* const Titel = "Ausbleibestatistik, nach wieviel Wochen wurde eine Gewinnzahl wieder gezogen?";
}  // namespace

frmABSTAND::frmABSTAND() : Zahlwahlfenster(QStringLiteral("frmABSTAND"))
{
    setWindowTitle(QString::fromUtf8(Titel));
    setFixedSize(Tw(13200), Tw(8400));
    setMouseTracking(true);
    (new TitelHinweise(this))->Grundtitel(QString::fromUtf8(Titel));

    Bezeichnung10 = ZahlwahlBauen(QStringLiteral("Bezeichnung10"), QStringLiteral("Erste Ziehung: "),
                                  QStringLiteral("Letzte Ziehung: "), QStringLiteral(" Anzahl der Ziehungen: "));

    ListView1 = new ListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setGeometry(TwRect(3960, 120, 9000, 6300));

    lblmax = Beschriftung(this, QStringLiteral("lblmax"), QString(), TwRect(3960, 6500, 9000, 600));
    lblmax->setFont(VBSchrift(QStringLiteral("Courier New"), 9));
    cmdMax = Knopf(this, QStringLiteral("cmdMax"), QStringLiteral("&Maximum suchen"), TwRect(240, 7500, 1800, 420));
    cmdMax->setToolTip(QStringLiteral("Es wird der überhaupt größte Ausbleibezeitraum gesucht (für alle "
                                      "Gewinnzahlen 1-49 in einem Lauf)."));
    cmdClip = Knopf(this, QStringLiteral("cmdClip"), QStringLiteral("ClipBoard"), TwRect(2160, 7500, 1500, 420));
    cmdClip->setToolTip(QStringLiteral("Überträgt die Ergebnisse in die Zwischenablage."));
    cmdClip->setEnabled(false);
    Befehl5 = Knopf(this, QStringLiteral("Befehl5"), QStringLiteral("&Info"), TwRect(9600, 7500, 1400, 420));
    Befehl2 = Knopf(this, QStringLiteral("Befehl2"), QStringLiteral("<< "), TwRect(11400, 7500, 1500, 420));

    KlicksVerbinden(this, {{cmdMax, &frmABSTAND::cmdMax_Click}, {cmdClip, &frmABSTAND::cmdClip_Click},
                           {Befehl5, &frmABSTAND::Befehl5_Click}, {Befehl2, &frmABSTAND::Befehl2_Click}});
}

frmABSTAND::~frmABSTAND()
{
    // The list view is a child widget and lives past this destructor body, so the callback is
    // cleared before the ICustomDraw part of this object is gone.
    if (ListView1) ListView1->DrawCallback(nullptr);
}

void frmABSTAND::Form_Load()
{
    Zentrieren();
    Bezeichnung10->setText(Q(SeriennameGross(LOTTO1.Spielart)));
    modus = OhneZZ;
    zahl = 0;
    ListView1->Redraw(false);
    spalten_anlegen();
    ListView1->Redraw(true);
    Bezeichnung4->setText(Q(LOTTO1.JahrWoche(1)));
    // The hint is shown only when IstMittwoch is false for the loaded game type.
    Bezeichnung2->setVisible(!IstMittwoch(LOTTO1.Spielart));
}

void frmABSTAND::spalten_anlegen()
{
    ListView1->Redraw(false);
    struct Spalte {
        const char* key;
        const char* caption;
        int breite;
    };
    const Spalte daten[12] = {{"Zieh.Nr.", "Zieh.Nr", 45}, {"Jahr", "Jahr", 45}, {"SW", "SW", 39},
                              {"Datum", "Datum", 90},     {"Z1", "Z1", 35},     {"Z2", "Z2", 35},
                              {"Z3", "Z3", 35},           {"Z4", "Z4", 35},     {"Z5", "Z5", 35},
                              {"Z6", "Z6", 35},           {"ZZ", "ZZ", 30},     {"Wochen", "Wochen", 60}};
    // There are twelve data columns, with a separator of width 1 after each one except the last.
    // Data column c lands at list column 2c, the separators at the odd columns 1..21, and Wochen
    // at column 22.
    for (int i = 0; i < 12; ++i) {
        ListView1->AddColumn(daten[i].key, daten[i].caption, 2, daten[i].breite);
        if (i < 11) ListView1->AddColumn("trenner" + std::to_string(i), std::string(), 2, 1, false, true);
    }
    ListView1->DrawCallback(this);
    ListView1->Redraw(true);
}

void frmABSTAND::Form_Unload(int&)
{
    ListView1->DrawCallback(nullptr);
    MenueZeigen();
}

void frmABSTAND::ModusGewechselt()
{
    lblmax->setText(QString());
}

void frmABSTAND::berechnung()
{
    setWindowTitle(QStringLiteral("Bitte warten !"));
    Sanduhr s;
    ListView1->Redraw(false);
    ListView1->Clear();
    const auto zeilen = Abstaende(LOTTO1, zahl, modus);
    int32_t groesster = 0;
    for (const auto& z : zeilen) {
        const int32_t r = ListView1->AddItem();
        const auto zellen = AbstandZellen(LOTTO1, z, zahl, modus);
        // Only even list columns are written, so the separators stay empty.
        for (int c = 0; c < 12; ++c) ListView1->ItemText(r, 2 * c, zellen[static_cast<size_t>(c)]);
    }
    const int32_t n = LOTTO1.AnzahlZiehungen;
    Bezeichnung58->setText(QString::number(n));
    Bezeichnung16->setText(Q(LOTTO1.JahrWoche(n)));
    // The row count fills the gap between the labels Ziehungen mit and ausgew. Gewinnzahl.
    Bezeichnung8->setText(QString::number(ListView1->ItemCount()));
    // The longest gap, read back from the table; every row that has it is marked.
    for (int32_t r = 0; r < ListView1->ItemCount(); ++r)
        groesster = std::max(groesster, Feldzahl(ListView1->ItemText(r, 22)).value_or(0));
    // Wochen text that cannot be parsed counts as 0. Example: gaps of 3, 12 and 12 give groesster
    // 12, and both rows with 12 are selected.
    for (int32_t r = 0; r < ListView1->ItemCount(); ++r)
        if (Feldzahl(ListView1->ItemText(r, 22)).value_or(0) == groesster)
            ListView1->ItemSelected(r, true);
    ListView1->Redraw(true);
    cmdClip->setEnabled(true);
    setWindowTitle(QString::fromUtf8(Titel));
}

bool frmABSTAND::ICustomDraw_CustomDraw(int32_t Row, int32_t Col, int32_t& BackColor, int32_t& ForeColor)
{
    // Rows outside the table return false and leave the colours untouched.
    if (Row < 0 || Row >= ListView1->ItemCount()) return false;
    // Selected rows take light orange. Other rows alternate, with even rows pale cyan and odd rows
    // white.
    if (ListView1->ItemSelected(Row))
        BackColor = FarbeHellorange;
    else
        BackColor = Row % 2 == 1 ? FarbeWeiss : FarbeBlasscyan;
    // Odd columns up to 21 are the separators and are always grey, whatever the row.
    if (Col % 2 == 1 && Col <= 21) {
        BackColor = FarbeGrau;
    } else if (Col >= 8 && Col <= 20) {
        if (ListView1->ItemText(Row, Col).size() >= 3) {
            BackColor = FarbeHellcyan;
            ForeColor = FarbeRot;
        }
    } else if (Col == 22) {
        ForeColor = FarbeRot;
    }
    return true;
}

void frmABSTAND::eingabenSperren(bool sperren)
{
    // While sperren is true, the inputs that could change zahl or modus, or start a second search,
    // are disabled.
    cmdMax->setEnabled(!sperren);
    Rahmen1->setEnabled(!sperren);
    Frame->setEnabled(!sperren);
}

void frmABSTAND::cmdMax_Click()
{
    // Closed meanwhile: the search ends first, the window closes when it has returned.
    Lauf lauf(*this, {.abbrechen = [this] { abbrechen_ = true; },
                      .sperren = [this](bool an) { eingabenSperren(an); },
                      .sanduhr = true});
    // Returns without searching when the Lauf does not start.
    if (!lauf) return;
    // Reset so that a cancel from an earlier run does not stop this one at once.
    abbrechen_ = false;
    setWindowTitle(QStringLiteral("Bitte warten !"));
    // The mode is fixed for the whole run.
    const ZusatzzahlModus m = modus;
    const Spielart sa = LOTTO1.Spielart;
    Takt takt;
    const auto r = LaengsterAbstandSuchen(
        LOTTO1, sa, m,
        [&](int32_t) {
            takt.Zwischendurch();
            // Each progress call lets events run through takt, and the search stops once
            // abbrechen_ is set.
            return !abbrechen_;
        },
        [&](const LaengsterAbstand& x) { lblmax->setText(Q(LaengsterAbstandZeile(LOTTO1, x, m))); });
    // After a cancel, the labels keep whatever the run last showed.
    if (!abbrechen_) {
        const int32_t n = LOTTO1.AnzahlZiehungen;
        Bezeichnung16->setText(Q(LOTTO1.JahrWoche(n)));
        Bezeichnung58->setText(QString::number(n));
        // When no gap was found (wochen 0), only the closing text for the mode is shown.
        const std::string zeile = r.wochen > 0 ? LaengsterAbstandZeile(LOTTO1, r, m) : std::string();
        lblmax->setText(Q(zeile + LaengsterAbstandSchluss(m)));
    }
}

void frmABSTAND::cmdClip_Click()
{
    // Nothing is copied before a table has been filled.
    if (ListView1->ItemCount() == 0 || ListView1->ItemText(0, 0).empty()) return;
    AusbleibetabelleDaten d;
    d.fenstertitel = S(windowTitle());
    d.zahl = zahl;
    d.serie = S(Bezeichnung10->text());
    // The mode is taken from the caption of the checked option.
    for (QRadioButton* o : optZ)
        if (o->isChecked()) {
            d.modus = S(o->text());
            break;
        }
    for (int32_t r = 0; r < ListView1->ItemCount(); ++r) {
        std::array<std::string, 12> z;
        // Only the even columns are read, so the twelve values come without separators.
        for (int c = 0; c < 12; ++c) z[static_cast<size_t>(c)] = ListView1->ItemText(r, 2 * c);
        d.zeilen.push_back(std::move(z));
    }
    d.stand = S(Bezeichnung16->text());
    d.datumLetzte = LOTTO1.DatumVon(LOTTO1.AnzahlZiehungen);
    d.anzahl = S(Bezeichnung58->text());
    d.treffer = S(Bezeichnung8->text());
    ZwischenablageLeeren();
    ZwischenablageSetzen(Q(Ausbleibetabelle(d)));
}

void frmABSTAND::Befehl5_Click()
{
    MsgBox(QStringLiteral("Das Programm ermittelt wieviele Wochen eine bestimmte Gewinnzahl in der Vergangenheit nicht "
                          "gezogen wurde, bzw. nach wievielen Wochen die Zahl wieder gezogen wurde. Der größte "
                          "Ausbleibezeitraum wird in der Liste markiert.\r\n\r\nButton \"Maximum suchen\" -> Es wird der "
                          "überhaupt größte Ausbleibezeitraum gesucht (für alle Gewinnzahlen 1-49 in "
                          "einem Lauf)."),
           vbInformation, QString(), this);
}

void frmABSTAND::Befehl2_Click() { Unload(); }

TESSARIL_FORM(frmABSTAND, "frmABSTAND");
