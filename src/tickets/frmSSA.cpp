/*
 * Runs the window that compares stored ticket files of the current series with the draw history
 * and counts how often numbers were tipped. aufbauen builds all controls once; Form_Load fills the
 * visible file list Datei1 and its hidden copy Datei2. A click in Datei1 evaluates one file, while
 * the all-files and frequency runs take every name from Datei2. Each run is held by a Lauf that
 * disables the run controls, feeds lines through Tipauswertung or TippHaeufigkeitZaehlung, copies
 * only new lines into the list boxes and yields between lines. A close request sets schliessen_,
 * which every loop checks.
 */
#include "tickets/frmSSA.h"

#include <QApplication>
#include <QMouseEvent>

#include "core/kit/Dateien.h"
#include "core/kit/Farben.h"
#include "core/kit/Format.h"
#include "core/draws/LOTTO1.h"
#include "core/draws/Serientexte.h"
#include "core/kit/Programm.h"
#include "core/kit/clsTimer.h"
#include "platform/Laufkit.h"
#include "platform/Sanduhr.h"
#include "platform/Menue.h"
#include "platform/Drucker.h"
#include "platform/MsgBox.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"
#include "platform/Knopfklick.h"
#include "platform/TitelHinweise.h"
#include "tickets/Tipschein.h"

TESSARIL_FORM(frmSSA, "frmSSA");

namespace {
QString serienTitel()
{
    return Q(SeriennameGross(LOTTO1.Spielart));
}
}  // namespace

frmSSA::frmSSA() : Form(QStringLiteral("frmSSA"))
{
    aufbauen();
}

// Also restores the title after a run and serves as the base title of the hover hints.
QString frmSSA::Standardtitel() const
{
    return QStringLiteral("Vergleicht einen gespeicherten Tipschein  mit allen Ziehungen seit ") +
           Q(StartjahrText(LOTTO1.Spielart)) + QStringLiteral(".");
}

void frmSSA::aufbauen()
{
    setFixedSize(Tw(10440), Tw(6720));
    setMouseTracking(true);
    const QFont courierNew = VBSchrift(QStringLiteral("Courier New"), 9);
    const QFont courier = VBSchrift(QStringLiteral("Courier"), 9);

    // Builds a list box with the given font and the cream background shared by all lists here.
    auto liste = [](QWidget* eltern, const char* name, QRect r, const QFont& f) {
        auto* l = Steuerelement<ListBox>(eltern, name, r);
        l->setFont(f);
        l->SetBackColor(FarbeCremegelb);
        return l;
    };

    Bezeichnung10 = Beschriftung(this, "Bezeichnung10", QStringLiteral("Tipscheindatei mit \"Click\" auswählen"),
                                 TwRect(120, 60, 2685, 240));
    // Datei1 and Datei2 share one rectangle and receive the same names in Form_Load; only Datei1
    // is shown and clickable.
    Datei1 = liste(this, "Datei1", TwRect(120, 300, 2400, 1740), courierNew);
    Datei2 = liste(this, "Datei2", TwRect(120, 300, 2400, 1740), courierNew);
    Datei2->hide();
    Bezeichnung16 = Beschriftung(this, "Bezeichnung16", QString(), TwRect(2820, 60, 4020, 240));
    Bezeichnung16->setFont(VBSchrift(QStringLiteral("Times New Roman"), 10, true));
    Bezeichnung16->setAlignment(Qt::AlignCenter);
    Liste1 = liste(this, "Liste1", TwRect(2640, 300, 4200, 1740), courierNew);

    Rahmen6 = Rahmen(this, "Rahmen6", QString(), TwRect(6960, 60, 3360, 2220));
    Label1 = Beschriftung(Rahmen6, "Label1", QStringLiteral("Tip"), TwRect(120, 0, 1200, 240));
    // The number grid in which Liste1_Click marks the numbers of a clicked tip line.
    Bezeichnung6 = TippfeldBauen(
        Rahmen6, {.links = 120, .oben = 240, .breite = 420, .hoehe = 255, .groesse = 8, .abstand = 18, .abstandVertikal = 5});

    Bezeichnung14 = Beschriftung(this, "Bezeichnung14", QStringLiteral("Auwertung von 1. Ziehung ->"),
                                 TwRect(90, 2400, 2130, 240));
    Bezeichnung15 = Beschriftung(this, "Bezeichnung15", QString(), TwRect(2220, 2400, 900, 240));
    Bezeichnung13 = Beschriftung(this, "Bezeichnung13", QStringLiteral("bis letzter eingetragener Ziehung ->"),
                                 TwRect(3180, 2400, 2700, 240));
    // Text9 gets the year-week of the latest draw, Bezeichnung15 that of the first and
    // Bezeichnung11 the draw count, all in Form_Load.
    Text9 = Steuerelement<QLineEdit>(this, "Text9", TwRect(5880, 2370, 1000, 300));
    Bezeichnung1 = Beschriftung(this, "Bezeichnung1", QStringLiteral("Anzahl  -->"), TwRect(7200, 2400, 1000, 240));
    Bezeichnung11 = Beschriftung(this, "Bezeichnung11", QString(), TwRect(8200, 2400, 1000, 240));

    Rahmen3 = Rahmen(this, "Rahmen3", QStringLiteral("Gewinnanzahl"), TwRect(120, 2760, 4200, 3300));
    // A read-only counter box starting at "0": column 0 (left 1260) holds plain counts, column 1
    // (left 3120) counts with Superzahl, rows 400 apart; e.g. row 2, column 1 is txtVZ at top
    // 1100.
    auto zaehler = [&](const char* name, int zeile, int spalte) {
        auto* t = Steuerelement<QLineEdit>(Rahmen3, QString::fromUtf8(name),
                                           TwRect(spalte ? 3120 : 1260, 300 + 400 * zeile, 900, 330));
        t->setText(QStringLiteral("0"));
        t->setReadOnly(true);
        return t;
    };
    const char* const zeilen[6] = {"Zweier ->", "Dreier    ->", "Vierer     ->", "Fünfer    ->", "Sechser ->", "Einer   ->"};
    for (int i = 0; i < 6; ++i)
        Beschriftung(Rahmen3, QString(), QString::fromUtf8(zeilen[i]), TwRect(120, 330 + 400 * i, 1140, 270));
    txtZweier = zaehler("txtZweier", 0, 0);
    // txtZweier stays hidden and is only ever reset to "0", since zaehlerZeigen never writes it;
    // row 0 shows just the two-hit count with Superzahl.
    txtZweier->hide();
    txtZZ = zaehler("txtZZ", 0, 1);
    txtDreier = zaehler("txtDreier", 1, 0);
    txtDZ = zaehler("txtDZ", 1, 1);
    txtVierer = zaehler("txtVierer", 2, 0);
    txtVZ = zaehler("txtVZ", 2, 1);
    txtFuenfer = zaehler("txtFünfer", 3, 0);
    txtFZ = zaehler("txtFZ", 3, 1);
    txtSechser = zaehler("txtSechser", 4, 0);
    txtSechser_SZ = zaehler("txtSechser_SZ", 4, 1);
    txtEiner = zaehler("txtEiner", 5, 0);
    // A QLineEdit has no click signal, so eventFilter catches the mouse press on txtEiner to
    // toggle the first evaluated draw.
    txtEiner->installEventFilter(this);
    // Five "mit SZ->" labels for rows 0 to 4; the one-hit row 5 has none.
    const std::pair<const char*, int> szLabels[5] = {{"Bezeichnung116(1)", 0}, {"Bezeichnung115(0)", 1},
                                                     {"Bezeichnung115(1)", 2}, {"Bezeichnung116(0)", 3},
                                                     {"Bezeichnung116(2)", 4}};
    for (const auto& [name, zeile] : szLabels)
        Beschriftung(Rahmen3, name, QStringLiteral("mit SZ->"), TwRect(2220, 330 + 400 * zeile, 900, 270));
    Bezeichnung8 = Beschriftung(Rahmen3, "Bezeichnung8", QString(), TwRect(120, 2760 + 180, 3900, 270));

    // The frequency frame lies inside Rahmen3 over the counters; it stays hidden until
    // Befehl4_Click shows and raises it, and auswerten hides it again.
    Rahmen1 = Rahmen(Rahmen3, "Rahmen1", QStringLiteral("Häufigkeit der getippten Zahlen"), TwRect(100, 120, 4000, 3100));
    Rahmen1->hide();
    Bezeichnung12 = Beschriftung(Rahmen1, "Bezeichnung12", QStringLiteral("Häufigkeit              Tipzahl"),
                                 TwRect(120, 240, 3300, 240));
    Liste2 = liste(Rahmen1, "Liste2", TwRect(120, 480, 3700, 2650), courierNew);
    // Sorted, so the count-first lines order as text; Liste4, in the same place, stays unsorted
    // and keeps the by-number order.
    Liste2->SetSorted(true);
    Liste2->hide();
    Liste4 = liste(Rahmen1, "Liste4", TwRect(120, 480, 3700, 2650), courierNew);
    Liste4->hide();
    Befehl6 = Knopf(Rahmen1, "Befehl6", QStringLiteral("H"), TwRect(3600, 150, 300, 300));

    Rahmen5 = Rahmen(this, "Rahmen5", QStringLiteral("Ziehungen mit Gewinnen"), TwRect(4440, 2760, 5880, 3300));
    Text15 = Steuerelement<QLineEdit>(Rahmen5, "Text15", TwRect(120, 240, 5640, 300));
    Text15->setFont(courier);
    Text15->setReadOnly(true);
    FarbeSetzen(Text15, {QPalette::Base}, FarbeGelb);
    Liste3 = liste(Rahmen5, "Liste3", TwRect(120, 540, 5640, 2160), courier);
    Liste3->SetMultiSelect(2);
    Befehl3 = Knopf(Rahmen5, "Befehl3", QStringLiteral("Hin&weis"), TwRect(120, 2820, 1200, 360));
    // Shown only after an evaluation run has finished.
    Befehl3->hide();
    Befehl19 = Knopf(Rahmen5, "Befehl19", QStringLiteral("&Löschen"), TwRect(3120, 2820, 1200, 360));
    Befehl18 = Knopf(Rahmen5, "Befehl18", QStringLiteral("&Drucken"), TwRect(4440, 2820, 1200, 360));

    Befehl2 = Knopf(this, "Befehl2", QStringLiteral("&<<"), TwRect(120, 6180, 800, 420));
    Befehl1 = Knopf(this, "Befehl1", QStringLiteral("Info"), TwRect(1020, 6180, 1000, 420));
    Befehl5 = Knopf(this, "Befehl5", QStringLiteral("&Alle Tipscheine auswerten"), TwRect(2160, 6180, 3000, 420));
    Befehl4 = Knopf(this, "Befehl4", QStringLiteral("&Häufigkeit der getippten Zahlen"), TwRect(5280, 6180, 3600, 420));

    connect(Datei1, &ListBox::Click, this, [this] { Datei1_Click(); });
    connect(Liste1, &ListBox::Click, this, [this] { Liste1_Click(); });
    connect(Liste2, &ListBox::Click, this, [this] { Liste2_Click(); });
    connect(Liste4, &ListBox::Click, this, [this] { Liste4_Click(); });
    KlicksVerbinden(this, {{Befehl1, &frmSSA::Befehl1_Click}, {Befehl2, &frmSSA::Befehl2_Click},
                           {Befehl3, &frmSSA::Befehl3_Click}, {Befehl4, &frmSSA::Befehl4_Click},
                           {Befehl5, &frmSSA::Befehl5_Click}, {Befehl6, &frmSSA::Befehl6_Click},
                           {Befehl18, &frmSSA::Befehl18_Click}, {Befehl19, &frmSSA::Befehl19_Click}});

    auto* hinweise = new TitelHinweise(this);
    hinweise->Grundtitel([this] { setWindowTitle(Standardtitel()); });
    hinweise->Setzen(Befehl2, QStringLiteral("Zurück zum Auswahlmenü."));
    hinweise->Setzen(Befehl5, QStringLiteral("Tip's aus allen gespeicherten Tipscheinen werden mit allen Ziehungen verglichen."));
    hinweise->Setzen(Befehl4, QStringLiteral("Häufigkeit der getippten Zahlen (alle Tipdateien werden ausgewertet)."));
    hinweise->Setzen(Befehl19, QStringLiteral("Löscht die Gewinnliste."));
    hinweise->Setzen(Befehl18, QStringLiteral("Druckt die Gewinnliste."));
    hinweise->Setzen(Befehl6, QStringLiteral("Hinweis"));
    hinweise->Setzen(Datei1, QStringLiteral("Click wählt Tipschein-Datei aus."));
}

bool frmSSA::eventFilter(QObject* o, QEvent* e)
{
    // The press is only noticed; the event still goes on to the base class.
    if (o == txtEiner && e->type() == QEvent::MouseButtonPress) txtEiner_Click();
    return Form::eventFilter(o, e);
}

void frmSSA::Form_Load()
{
    Zentrieren();
    Bezeichnung16->setText(serienTitel());
    Datei1->Clear();
    Datei2->Clear();
    // Both file lists are refilled from the program folder on every load, so files saved meanwhile
    // appear.
    for (const auto& n : Tipscheindateien(ProgrammOrdner(), LOTTO1.Spielart)) {
        Datei1->AddItem(n);
        Datei2->AddItem(n);
    }
    setWindowTitle(Standardtitel());
    const int32_t n = LOTTO1.AnzahlZiehungen;
    Bezeichnung11->setText(QString::number(n));
    // Year-week texts are set only for draw numbers the history reports as valid; otherwise those
    // labels stay unchanged.
    if (LOTTO1.Gueltig(n)) Text9->setText(Q(LOTTO1.JahrWoche(n)));
    if (LOTTO1.Gueltig(1)) Bezeichnung15->setText(Q(LOTTO1.JahrWoche(1)));
    // Each load starts evaluations from draw 1 again, undoing a toggle made with txtEiner.
    ErsteAuswertungsziehung = 1;
    Text15->setText(QStringLiteral("JJJJ/SW  Z1 Z2 Z3 Z4 Z5 Z6   SZ Gewinn"));
    Rahmen1->move(Tw(100), Rahmen1->y());
}

void frmSSA::Form_Activate()
{
    // aktivierung_ stops an activation raised while the message box is open from showing it again;
    // nothing is shown during a run.
    if (aktivierung_ || Laeuft()) return;
    aktivierung_ = true;
    Befehl1->setFocus();
    if (Datei1->ListCount() == 0)
        MsgBox(QStringLiteral("Es wurden noch keine wöchentlichen Tipscheine gespeichert !"), vbOKOnly,
               QStringLiteral("Lotto-Nachricht"), this);
    aktivierung_ = false;
}

void frmSSA::Form_Unload(int&) { MenueZeigen(); }

void frmSSA::Befehl2_Click() { Unload(); }

void frmSSA::Befehl1_Click()
{
    const QString L = QStringLiteral("\n\r"), P = L + L, Y = Q(StartjahrText(LOTTO1.Spielart));
    QString t;
    t += QStringLiteral("Die Gewinne werden nach dem seit 04.05.2013 gültigen Gewinnklassenplan ermittelt. Die alte "
                        "Zusatzzahl wird bei ") + L + QStringLiteral("der Gewinnermittlung nicht mehr berücksichtigt.") + P;
    t += QStringLiteral("Click auf einen Dateinamen im Listenfeld:") + L +
         QStringLiteral("Der in der Spielscheindatei gespeicherter Spielschein wird geladen. Die Tipps werden mit allen "
                        "Ziehungen seit ") + Y + QStringLiteral(" verglichen.") + P;
    t += QStringLiteral("Befehl \"Alle Tipscheine auswerten\":") + L +
         QStringLiteral("Es werden alle gespeicherten Spielscheindateien geladen. Alle Tipps der gespeicherten "
                        "Spielscheine werden mit allen Ziehungen seit ") + Y + QStringLiteral(" verglichen.") + P;
    t += QStringLiteral("Befehl \"Häufigkeit der getippten Zahlen\":") + L +
         QStringLiteral("Es werden alle gespeicherten Spielscheindateien geladen und die Häufigkeit der getippten (nicht "
                        "gezogenen) Zahlen berechnet.") + P;
    t += QStringLiteral("Hinweis zum Speichern von Tipscheinen in einer Tipschein-Datei:") + L +
         QStringLiteral("Lotto-Auswahlmenü -> Menüpunkt \"Tipps auswerten\" -> Tipps eingeben -> \"Speichern\"");
    MsgBox(t, vbInformation, QStringLiteral("Dezaz-Izer"), this);
}

void frmSSA::Befehl3_Click()
{
    MsgBox(QStringLiteral("Wäre der ausgewählte Tipschein seit ") + Q(StartjahrText(LOTTO1.Spielart)) +
               QStringLiteral(" jede Woche gespielt worden, hätte er die in der Liste aufgeführten Gewinne erzielt. "
                              "Größere Gewinne (ab Vierer) sind in der Gewinnliste markiert."),
           vbOKOnly, QStringLiteral("Lotto-Hinweis"), this);
}

void frmSSA::Befehl6_Click()
{
    MsgBox(QStringLiteral("\"Click\" auf Liste ändert die Sortierreihenfolge (Tipzahl <-> Häufigkeit)."), vbOKOnly,
           QStringLiteral("Dezaz-Izer"), this);
}

void frmSSA::Befehl19_Click() { Liste3->Clear(); }

void frmSSA::Liste1_Click()
{
    const int32_t i = Liste1->ListIndex();
    if (i < 0) return;
    const QString z = Liste1->List(i);
    // Only lines starting with a digit or "T"/"t" count as tip lines; any other line is ignored.
    if (z.isEmpty() || !(z[0].isDigit() || z[0] == QLatin1Char('T') || z[0] == QLatin1Char('t'))) return;
    Label1->setText(z.left(7));
    TippfeldLeeren(Bezeichnung6);
    std::vector<int32_t> zahlen;
    // The six numbers are read from two characters at zero-based offsets 10, 13, ..., 25; fields
    // that do not read are skipped, so fewer than six may be marked.
    for (int j = 0; j < 6; ++j) {
        int32_t v = 0;
        if (GanzeZahlLesen(S(z.mid(10 + 3 * j, 2)), v)) zahlen.push_back(v);
    }
    TippfeldMarkieren(Bezeichnung6, zahlen);
}

void frmSSA::Liste2_Click()
{
    // Liste2 and Liste4 share one place; a click on the shown one swaps to the other and rewrites
    // the column header to match.
    Liste2->hide();
    Liste4->show();
    Bezeichnung12->setText(QStringLiteral("          Tipzahl        Häufigkeit"));
}

void frmSSA::Liste4_Click()
{
    Liste4->hide();
    Liste2->show();
    Bezeichnung12->setText(QStringLiteral("Häufigkeit                Tipzahl"));
}

void frmSSA::txtEiner_Click()
{
    // Toggles between draw 1 and the latest draw (at least 1), e.g. with 3000 draws 1 -> 3000 ->
    // 1, so the next run compares with all draws or only with the latest.
    ErsteAuswertungsziehung = ErsteAuswertungsziehung == 1 ? static_cast<int16_t>(std::max(1, LOTTO1.AnzahlZiehungen)) : 1;
}

// ---- Runs ----

void frmSSA::nachgeben()
{
    // Let the window repaint and take clicks, at most every 30 ms.
    takt_.Zwischendurch();
}

bool frmSSA::dateiLesen(const std::string& name, std::vector<std::string>& zeilen)
{
    zeilen.clear();
    // A file not found in the program folder shows a message, while a read failure returns false
    // silently; callers then skip the file but keep its header already listed.
    const std::string pfad = DateiFinden(ProgrammOrdner(), name);
    std::string inhalt;
    if (pfad.empty()) {
        MsgBox(QStringLiteral("ERROR 53: Tipdatei nicht gefunden !"), vbOKOnly, QString(), this);
        return false;
    }
    if (!DateiLesen(pfad, inhalt)) return false;
    zeilen = TextZeilen(inhalt);
    return true;
}

void frmSSA::zaehlerZeigen(const Gewinnzaehler& z)
{
    txtEiner->setText(QString::number(z.Einer));
    txtZZ->setText(QString::number(z.ZZ));
    txtDreier->setText(QString::number(z.Dreier));
    txtDZ->setText(QString::number(z.DZ));
    txtVierer->setText(QString::number(z.Vierer));
    txtVZ->setText(QString::number(z.VZ));
    txtFuenfer->setText(QString::number(z.Fuenfer));
    txtFZ->setText(QString::number(z.FZ));
    txtSechser->setText(QString::number(z.Sechser));
    txtSechser_SZ->setText(QString::number(z.SechserSZ));
}

Form::Laufart frmSSA::Auswertungslauf()
{
    // A run in progress ends first when the window is closed; the window closes when
    // it has returned.
    return {.abbrechen = [this] { schliessen_ = true; }, .sperren = [this](bool an) {
                // During a run both run buttons and the file list are disabled; the pacing used by
                // nachgeben restarts with each run.
                Befehl4->setEnabled(!an);
                Befehl5->setEnabled(!an);
                Datei1->setEnabled(!an);
                if (an) takt_.Neu(Takt::Beginn::NachAbstand);
            }};
}

void frmSSA::Datei1_Click()
{
    // Clicks during a run are ignored; the run covers only the clicked name.
    if (Laeuft()) return;
    const int32_t i = Datei1->ListIndex();
    if (i < 0) return;
    auswerten({Datei1->ListS(i)}, Tipauswertung::Art::EineDatei);
}

void frmSSA::Befehl5_Click()
{
    if (Laeuft()) return;
    std::vector<std::string> dateien;
    // Names come from the hidden copy in list order.
    for (int32_t i = 0; i < Datei2->ListCount(); ++i) dateien.push_back(Datei2->ListS(i));
    auswerten(dateien, Tipauswertung::Art::AlleDateien);
}

void frmSSA::auswerten(const std::vector<std::string>& dateien, Tipauswertung::Art art)
{
    Lauf lauf(*this, Auswertungslauf());
    // When the Lauf does not start, nothing on the window is changed.
    if (!lauf) return;
    // Each run begins without a pending close request.
    schliessen_ = false;
    const bool eine = art == Tipauswertung::Art::EineDatei;
    Label1->setText(QStringLiteral("Tip"));
    Liste2->hide();
    Rahmen1->hide();
    Befehl1->setFocus();
    Liste1->show();
    // Liste1 is made slightly lower during the run (1710 against 1740) and restored at the normal
    // end.
    Liste1->resize(Liste1->width(), Tw(1710));
    setWindowTitle(QStringLiteral("Bitte warten !"));
    Sanduhr sanduhr;
    Bezeichnung8->clear();
    clsTimer uhr;
    uhr.ResetTimer();
    Liste1->Clear();
    Liste3->Clear();
    for (QLineEdit* t : {txtEiner, txtZweier, txtDreier, txtVierer, txtFuenfer, txtSechser, txtSechser_SZ, txtDZ, txtVZ, txtFZ})
        t->setText(QStringLiteral("0"));

    // Draws from ErsteAuswertungsziehung to the latest are compared, with the series' first
    // Superzahl draw passed along.
    Tipauswertung a(art, LOTTO1, ErsteAuswertungsziehung, ErsteSuperzahlZiehung(LOTTO1.Spielart));
    // in1 and in3 count the lines already copied; the run's lists only grow, so uebertragen adds
    // just the new ones.
    size_t in1 = 0, in3 = 0;
    auto uebertragen = [&] {
        for (; in1 < a.liste1.size(); ++in1) Liste1->AddItem(a.liste1[in1]);
        for (; in3 < a.liste3.size(); ++in3) Liste3->AddItem(a.liste3[in3]);
    };
    std::vector<std::string> zeilen;
    for (const auto& name : dateien) {
        if (schliessen_) break;
        // The header is listed before reading, so a file that cannot be found or read still shows
        // its header with no tips.
        a.DateiBeginnen(name);
        uebertragen();
        if (!dateiLesen(name, zeilen)) continue;
        for (const auto& z : zeilen) {
            a.ZeileAuswerten(z);
            uebertragen();
            // Selecting the last tip line keeps it in view as lines arrive.
            Liste1->SetListIndex(a.LetzteTipzeile());
            zaehlerZeigen(a.zaehler);
            // Yielding lets a close request arrive; it ends the inner loop here and the outer one
            // at its next check.
            nachgeben();
            if (schliessen_) break;
        }
    }
    // A close request skips the run time, marking and title of the normal end.
    if (schliessen_) return;
    uhr.StopTimer();
    Bezeichnung8->setText(QStringLiteral("Suchzeit=") + Q(Format(uhr.Elapsed() / 1000.0, "#0.000")) + QStringLiteral(" s"));
    Befehl3->show();
    Datei1->setEnabled(true);
    // After all files no tip line stays selected; after one file both selections are cleared
    // further down.
    if (!eine) {
        Liste1->SetListIndex(-1);
    }
    setWindowTitle(QStringLiteral("**** Größere Gewinne (ab Vierer werden markiert ! ****"));
    // Liste3 is hidden while the larger wins are collected by index and marked, then shown again.
    Liste3->hide();
    std::vector<int32_t> gross;
    for (int32_t i = 0; i < Liste3->ListCount(); ++i)
        if (GroesserGewinn(Liste3->ListS(i))) gross.push_back(i);
    Liste3->ZeilenMarkieren(gross);
    Liste3->show();
    // One file leaves both lists without selection; all files select the first win line if there
    // is one.
    if (eine) {
        Liste3->SetListIndex(-1);
        Liste1->SetListIndex(-1);
    } else if (Liste3->ListCount() > 0) {
        Liste3->SetListIndex(0);
    }
    setWindowTitle(Standardtitel());
    sanduhr.Ende();
    Liste1->resize(Liste1->width(), Tw(1740));
}

void frmSSA::Befehl4_Click()
{
    // Counts over every file in Datei2; tip and win lists are emptied and the frequency frame
    // covers the counters until the next evaluation hides it.
    if (Laeuft()) return;
    Lauf lauf(*this, Auswertungslauf());
    if (!lauf) return;
    schliessen_ = false;
    setWindowTitle(QStringLiteral("Bitte warten !"));
    // The member array is zeroed at the start and filled only when the run completes, so a stopped
    // run leaves it all zero.
    TippHaeufigkeit.fill(0);
    Sanduhr sanduhr;
    Rahmen1->resize(Rahmen1->width(), Tw(3100));
    Rahmen1->show();
    Rahmen1->raise();
    Liste1->Clear();
    Liste3->Clear();
    Liste2->Clear();
    Liste2->resize(Liste2->width(), Tw(2650));
    Liste2->show();
    Liste4->Clear();
    Liste4->resize(Liste4->width(), Tw(2650));
    // Each frequency run starts with the count-first list shown and its header restored.
    if (Liste4->isVisibleTo(Rahmen1)) {
        Liste4->hide();
        Bezeichnung12->setText(QStringLiteral("Häufigkeit                Tipzahl"));
    }
    clsTimer uhr;
    uhr.ResetTimer();
    TippHaeufigkeitZaehlung h;
    size_t in1 = 0;
    std::vector<std::string> zeilen;
    for (int32_t i = 0; i < Datei2->ListCount() && !schliessen_; ++i) {
        const std::string name = Datei2->ListS(i);
        h.DateiBeginnen(name);
        for (; in1 < h.liste1.size(); ++in1) Liste1->AddItem(h.liste1[in1]);
        Bezeichnung8->clear();
        if (!dateiLesen(name, zeilen)) continue;
        for (const auto& z : zeilen) {
            h.ZeileZaehlen(z);
            for (; in1 < h.liste1.size(); ++in1) Liste1->AddItem(h.liste1[in1]);
            nachgeben();
            if (schliessen_) break;
        }
    }
    // The hourglass ends before the close check, so it ends on both paths.
    sanduhr.Ende();
    if (schliessen_) return;
    uhr.StopTimer();
    Bezeichnung8->setText(QStringLiteral("Suchzeit=") + Q(Format(uhr.Elapsed() / 1000.0, "#0.000")) + QStringLiteral(" s"));
    TippHaeufigkeit = h.TippHaeufigkeit;
    // Liste2 sorts what it is given; Liste4 keeps the by-number order.
    for (const auto& z : h.ZeilenNachAnzahl()) Liste2->AddItem(z);
    for (const auto& z : h.ZeilenNachZahl()) Liste4->AddItem(z);
}

// ---- Printing the win list ----

void frmSSA::Befehl18_Click() { GewinnlisteDrucken(8, 50, 53); }

void frmSSA::GewinnlisteDrucken(int16_t linkerRand, int16_t rechterRand, int16_t zeilenProSeite)
{
    // The document name holds for this job and is set back to "Ausdruck" at the end.
    Printer.SetzeDokumentName(QStringLiteral("Gewinnliste"));
    Printer.SetScaleMode(vbMillimeters);
    // W is the printer width divided by 56.7 and rounded by CLng. Example: W 210, ScaleWidth 200
    // and margins 8 and 50 give ScaleLeft 8 - 5 - 20 = -17 and ScaleWidth 210 - 8 - 50 = 152.
    const double W = CLng(Printer.Width() / 56.7);
    const double B = Printer.ScaleWidth();
    Printer.SetScaleLeft(linkerRand - (W - B) / 2 - 20);
    Printer.SetScaleWidth(W - linkerRand - rechterRand);
    const QString kopf = QStringLiteral("  -- GEWINNAUSWERTUNG --   ") + Q(SeriennameKlein(LOTTO1.Spielart));
    Printer.SetCurrentX(0);
    // A line of 26 spaces precedes the heading, and another precedes the first entry.
    Printer.Print(QString(26, QLatin1Char(' ')));
    Printer.Print(kopf);
    int zaehler = 1;
    for (int32_t i = 0; i < Liste3->ListCount(); ++i) {
        if (i == 0) Printer.Print(QString(26, QLatin1Char(' ')));
        Printer.Print(Liste3->List(i));
        // After every zeilenProSeite entries a page starts with the heading between two lines of
        // seven spaces; zaehler goes to 0 and at once to 1, so with 53 the breaks follow entries
        // 53, 106 and so on.
        if (zaehler == zeilenProSeite) {
            Printer.NewPage();
            Printer.Print(QString(7, QLatin1Char(' ')));
            Printer.Print(kopf);
            Printer.Print(QString(7, QLatin1Char(' ')));
            zaehler = 0;
        }
        ++zaehler;
    }
    // Ends the print job, or shows the message when it fails.
    DruckBeendenOderMelden(this, QStringLiteral("Die Gewinnliste konnte nicht gedruckt werden."));
    Printer.SetzeDokumentName(QStringLiteral("Ausdruck"));
}
