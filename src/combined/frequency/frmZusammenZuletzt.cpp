/*
 * Shows, for each of the 49 numbers, how many draws ago it was last drawn across the ticked
 * series, as two lists and as a coloured number field. The constructor lays out every control in
 * twips. Form_Load loads the series, builds the sorted draw list in sortiert_ and the hidden
 * lstSort, then evaluates it. Each evaluation passes sortiert_ and the two tick states to the free
 * function ::zuletzt_berechnen and copies its result into the lists and the field. A tick change
 * only evaluates again: it reuses the list built at load.
 */
#include "combined/frequency/frmZusammenZuletzt.h"

#include "combined/frequency/ZusammenZuletzt.h"
#include "core/kit/Farben.h"
#include "core/draws/Sortierliste.h"
#include "platform/Menue.h"
#include "platform/Knopfklick.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"

TESSARIL_FORM(frmZusammenZuletzt, "frmZusammenZuletzt");

frmZusammenZuletzt::frmZusammenZuletzt() : Form(QStringLiteral("frmZusammenZuletzt"))
{
    setWindowTitle(QStringLiteral("Wann wurden die Gewinnzahlen zuletzt gezogen? ( Samstag und Mittwoch zusammen)"));
    setFixedSize(Tw(12240), Tw(6060));
    const QFont mono = VBSchrift(QStringLiteral("Courier New"), 9);

    Frame1 = Rahmen(this, QStringLiteral("Frame1"),
                    QStringLiteral("Vor wievielen Ausspielungen wurden die Gewinnzahlen zuletzt gezogen?"),
                    TwRect(120, 60, 12000, 5880));
    // Lays out the 49 number labels that zuletzt_berechnen fills through
    // feld.bezeichnung114[1..49].
    feld.Anlegen(Frame1, 120, 465, 780, 555, 270, VBSchrift(QStringLiteral("MS Sans Serif"), 9), FarbeDunkelgruen, FarbeDunkelgelb);

    // Index 0 builds lstZuletztSort at the right, index 1 builds lstZuletzt further left; the
    // titles and object names below follow the same order.
    const int listeX[2] = {8220, 4560};  // lblSort(0) heads the count order, lblSort(1) the number order
    const char* const titel[2] = {"Sortiert nach Anzahl der Ausspielungen", "Sortiert nach Gewinnzahl"};
    for (int i = 0; i < 2; ++i) {
        const int x = listeX[i];
        lblSort[static_cast<size_t>(i)] = Beschriftung(Frame1, ArrayName("lblSort", i), QString::fromUtf8(titel[i]), TwRect(x, 240, 3540, 255));
        QLabel* kopf = Beschriftung(Frame1, ArrayName("Label1", i), QStringLiteral("GZ   Anz.    Datum"), TwRect(x, 510, 3540, 255));
        kopf->setFont(mono);
        Label1[static_cast<size_t>(i)] = kopf;
        auto* l = new ListBox(Frame1);
        l->setObjectName(i == 0 ? QStringLiteral("lstZuletztSort") : QStringLiteral("lstZuletzt"));
        l->setGeometry(TwRect(x, 780, 3540, 4110));
        l->setFont(mono);
        (i == 0 ? lstZuletztSort : lstZuletzt) = l;
    }
    // Only the number list sorts itself; lstZuletztSort keeps the order of r.nachAnzahl as it is
    // added.
    lstZuletzt->SetSorted(true);
    lstZuletzt->setToolTip(QStringLiteral("Sortiert nach Gewinnzahl (aufsteigend)"));
    lstZuletztSort->setToolTip(QStringLiteral("Sortiert nach Anzahl der Ausspielungen (absteigend)"));

    lblLegende[0] = Beschriftung(Frame1, ArrayName("lblLegende", 0), QStringLiteral("Legende:"), TwRect(120, 5160, 840, 255));
    lblLegende[1] = Beschriftung(Frame1, ArrayName("lblLegende", 1), QStringLiteral(" Maximum"), TwRect(1020, 5130, 1080, 285));
    lblLegende[2] = Beschriftung(Frame1, ArrayName("lblLegende", 2), QStringLiteral("Zuletzt gezogen"), TwRect(2220, 5130, 1800, 285));
    HintergrundSetzen(lblLegende[1], FarbeRot);
    HintergrundSetzen(lblLegende[2], FarbeHellcyan);
    // Only the two coloured legend boxes get a frame; "Legende:" stays plain.
    for (int i = 1; i <= 2; ++i) lblLegende[static_cast<size_t>(i)]->setFrameShape(QFrame::Box);

    serien = new Spielartenwahl(this);
    serien->KaestenAnlegen(Frame1, {{{QStringLiteral("Samstagslotto"), TwRect(4560, 5130, 1800, 285)},
                                     {QStringLiteral("Mittwochslotto"), TwRect(6480, 5130, 1800, 285)},
                                     {QStringLiteral("Mittwochslotto (B)"), TwRect(8400, 5130, 1800, 285), false, false}}});
    serien->BerichtAnlegen(Frame1, {TwRect(120, 5520, 1500, 255), TwRect(1740, 5520, 1500, 255), TwRect(3360, 5520, 1500, 255)}, false);
    serien->TippAnlegen(Frame1, TwRect(4980, 5520, 4000, 255), false);
    connect(serien, &Spielartenwahl::Click, this, &frmZusammenZuletzt::chkArt_Click);

    cmdEnd = Knopf(Frame1, QStringLiteral("cmdEnd"), QStringLiteral("<<"), TwRect(11025, 5085, 735, 375));
    KlicksVerbinden(this, {{cmdEnd, &frmZusammenZuletzt::cmdEnd_Click}});

    lstSort = new ListBox(this);
    lstSort->setObjectName(QStringLiteral("lstSort"));
    lstSort->SetSorted(true);
    // Placed at the right edge of the form and hidden, so it only holds the sorted draw lines and
    // is never seen.
    lstSort->setGeometry(Tw(12000), 0, 10, 10);
    lstSort->hide();
}

void frmZusammenZuletzt::Form_Load()
{
    Zentrieren();
    serien->Laden();
    // Must run before zuletzt_berechnen, which reads sortiert_.
    sortlist_fuellen();
    zuletzt_berechnen();
}

void frmZusammenZuletzt::Form_Unload(int& Cancel)
{
    (void)Cancel;
    MenueZeigen();
}

void frmZusammenZuletzt::sortlist_fuellen()
{
    // Rebuilds sortiert_ from the whole current load, and lstSort mirrors it.
    sortiert_ = Sortierliste(serien->Ziehungen(), Sortierlayout::Referenz);
    lstSort->Clear();
    lstSort->AddItems(sortiert_);
}

void frmZusammenZuletzt::zuletzt_berechnen()
{
    // The qualified name calls the free function, not this member.
    const Zuletztergebnis r = ::zuletzt_berechnen(sortiert_, serien->Gehakt(0), serien->Gehakt(1));
    lstZuletzt->Clear();
    lstZuletzt->AddItems(r.nachZahl);
    lstZuletztSort->Clear();
    lstZuletztSort->AddItems(r.nachAnzahl);
    // Index 0 of the result arrays and of the labels is unused; the numbers run 1..49.
    for (size_t n = 1; n <= 49; ++n) {
        QLabel* w = feld.bezeichnung114[n];
        w->setText(QString::number(r.anzahl[n]));
        // Cyan wins over red when both flags are set; neither flag gives white.
        HintergrundSetzen(w, r.cyan[n] ? FarbeCyan : r.rot[n] ? FarbeRot : FarbeWeiss);
    }
}

void frmZusammenZuletzt::chkArt_Click(int)
{
    // With neither series ticked there is nothing to evaluate, so both lists and the field are
    // emptied instead.
    if (!serien->Gehakt(0) && !serien->Gehakt(1)) {
        lstZuletzt->Clear();
        lstZuletztSort->Clear();
        feld.Leeren();
        return;
    }
    zuletzt_berechnen();
}

void frmZusammenZuletzt::cmdEnd_Click()
{
    Unload();
}
