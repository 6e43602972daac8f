/*
 * Runs neighbour searches over the ticked series together. The check boxes choose the series, and
 * SerienLaden reads each ticked one from the program folder into its own history. Nachbarsuche
 * merges the runs of k over them through ZusammenNachbarsuche, and multi lists the draws of one
 * multiple-run type. Listenart records the list last shown, 2..6 for a run search and 7..11 for a
 * type button, and Command2_Click uses it to pick the count and the file name of the page. Ticking
 * or unticking a series resets all counts and the list.
 */
#include "search/neighbours/frmZusammenGROUP.h"

#include <QGuiApplication>

#include "core/kit/Format.h"
#include "core/draws/LOTTO1.h"
#include "core/kit/Programm.h"
#include "platform/Menue.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"
#include "search/neighbours/NachbarnHtml.h"

// Column 2 is the combined "Jahr/SW", 60 wide, and column 4 is the series tag "SArt".
frmZusammenGROUP::frmZusammenGROUP()
    : Nachbarfenster(QStringLiteral("frmZusammenGROUP"), "Jahr/SW", 60, "SArt", QSize(1148, 506))
{
    // The buffer of the sort lines keeps itself in the list box's order.
    Liste3->SetSorted(true);
    lblArt = Beschriftung(this, QStringLiteral("lblArt"), QStringLiteral("Diese Spielarten einbeziehen:"),
                          QRect(12, 10, 196, 18));
    const char* serien[3] = {"Samstag", "Mittwoch", "Mittwoch (B)"};
    for (int j = 1; j <= 3; ++j) {
        // Slot 0 stays null; the boxes sit at 1..3 so the index equals the value j that
        // SerienLaden passes to ZiehungenLesen and keeps with each series.
        chkSart[static_cast<size_t>(j)] =
            Steuerelement<QCheckBox>(this, ArrayName("chkSart", j), QRect(212 + (j - 1) * 110, 8, 104, 22));
        chkSart[static_cast<size_t>(j)]->setText(QString::fromLatin1(serien[j - 1]));
        chkSart[static_cast<size_t>(j)]->setChecked(true);
        connect(chkSart[static_cast<size_t>(j)], &QCheckBox::clicked, this, [this, j] { chkSart_Click(j); });
    }

    const char* texte[5] = {"&Zwillinge", "&Drillinge", "&Vierlinge", "&Fünflinge", "&Sechslinge"};
    const char* zeilen[5] = {"Zwillinge     ->", "Drillinge      ->", "Vierlinge     ->", "Fünflinge    ->",
                             "Sechslinge  ->"};
    for (int k = 2; k <= 6; ++k) {
        Suchknopf(k)->setText(QString::fromUtf8(texte[k - 2]));
        Zaehler(k)->setText(QStringLiteral("0"));
        Beschriftung(Rahmen3, QString(), QString::fromUtf8(zeilen[k - 2]), QRect(12, 24 + (k - 2) * 26, 150, 20));
    }

    const char* multiTexte[5] = {"2 Zwillinge", "3 Zwillinge", "1 Zwill+1 Drill.", "2 Drillinge", "1 Zwill. +1 Vierl."};
    const char* multiZeilen[5] = {"2 Zwillinge         ->", "3 Zwillinge         ->", "1 Zwill. + 1 Drill.  ->",
                                  "2 Drillinge           ->", "1 Zwill. + 1 Vierl. ->"};
    for (int i = 0; i < 5; ++i) {
        cmdMulti[static_cast<size_t>(i)] =
            Knopf(this, ArrayName("cmdMulti", i), QString::fromLatin1(multiTexte[i]), QRect(888, 26 + i * 34, 248, 28));
        // Button i stands for MehrlingsTypen[i] and list kind 7 + i, and lblMulti[i] shows its
        // count.
        connect(cmdMulti[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { cmdMulti_Click(i); });
        Beschriftung(this, QString(), QString::fromLatin1(multiZeilen[i]), QRect(900, 232 + i * 26, 150, 20));
        lblMulti[static_cast<size_t>(i)] =
            Beschriftung(this, ArrayName("lblMulti", i), QStringLiteral("0"), QRect(1056, 232 + i * 26, 70, 20));
        lblMulti[static_cast<size_t>(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

void frmZusammenGROUP::Form_Load()
{
    Zentrieren();
    Bezeichnung2->clear();
    SpaltenAnlegen();
    statustext_ = Label2->text();
    LeereListe();
}

void frmZusammenGROUP::Form_Unload(int&)
{
    Suchlaufabbruch = 0;
    ListView1->DrawCallback(nullptr);
    MenueZeigen();
}

void frmZusammenGROUP::EingabenSperren(bool sperren)
{
    Nachbarfenster::EingabenSperren(sperren);
    // Besides the base controls, the series boxes and the type buttons are locked during a run.
    for (int j = 1; j <= 3; ++j) chkSart[static_cast<size_t>(j)]->setEnabled(!sperren);
    for (QPushButton* b : cmdMulti) b->setEnabled(!sperren);
}

std::vector<std::pair<int, DrawHistory>> frmZusammenGROUP::SerienLaden()
{
    std::vector<std::pair<int, DrawHistory>> serien;
    for (int j = 1; j <= 3; ++j) {
        if (!chkSart[static_cast<size_t>(j)]->isChecked()) continue;
        serien.emplace_back(j, DrawHistory());
        // A missing file is reported; the series then counts with no draw.
        ZiehungenLesen(ProgrammOrdner(), j, serien.back().second);
    }
    return serien;
}

void frmZusammenGROUP::Nachbarsuche(int k)
{
    if (Laeuft() || k < 2 || k > 6) return;
    // With no series ticked, no run starts and nothing on the window changes.
    if (!chkSart[1]->isChecked() && !chkSart[2]->isChecked() && !chkSart[3]->isChecked()) return;
    Lauf lauf(*this, Suchlauf());
    if (!lauf) return;
    SucheBeginnen(k);
    // serien holds pointers into geladen, so geladen must stay alive until ZusammenNachbarsuche
    // returns.
    const auto geladen = SerienLaden();
    std::vector<NachbarSerie> serien;
    for (const auto& [spielart, h] : geladen) serien.push_back({spielart, &h});
    const ZusammenNachbarErgebnis e = ZusammenNachbarsuche(
        serien, k, [this] { return Nachgeben(); }, [this, k](int, const NachbarStand& st) { StandZeigen(k, st); });

    std::vector<Nachbarzellen> zeilen;
    std::vector<QString> texte;
    zeilen.reserve(e.zeilen.size());
    texte.reserve(e.zeilen.size());
    for (const std::string& z : e.zeilen) {
        // Each result line is split into the list's cells and also handed to the sorted Liste3 as
        // text.
        zeilen.push_back(SortierzeileZellen(z));
        texte.push_back(Q(z));
    }
    ZeilenSchreiben(zeilen);
    Liste3->SetzeZeilen(texte);
    // Only k 4 to 6 get a "***" headline on an empty result, which blocks the export; keine is
    // indexed by k - 4.
    if (zeilen.empty() && k >= 4) {
        const char* keine[3] = {"*** Es sind noch keine Vier-Zahlennachbarn aufgetreten ***",
                                "*** Es sind noch keine Fünf-Nachbarn aufgetreten ***",
                                "*** Es sind noch keine Sechs-Zahlennachbarn aufgetreten ***"};
        Label2->setText(QString::fromUtf8(keine[k - 4]));
    }
    // This line also becomes the footer of the exported page.
    Bezeichnung2->setText(QStringLiteral("Anzahl der ausgewerteten Ziehungen: ") + QString::number(e.ziehungen));
    SucheBeenden();
}

// Unlike Nachbarsuche it runs without Lauf and SucheBeginnen, so it has no busy pointer, no cancel
// and no locked controls. It clears the figures, redraws the list once at the end and times itself
// with uhr_.
void frmZusammenGROUP::multi(int Typ)
{
    if (Laeuft()) return;
    Text7->clear();
    Bezeichnung6->clear();
    Bezeichnung8->clear();
    ListView1->Clear();
    ListView1->Redraw(false);
    uhr_.ResetTimer();
    int64_t ziehungen = 0;
    std::vector<Nachbarzellen> zeilen;
    // Draw counts add up over the ticked series, and each series adds its hits in the order
    // MehrlingsTreffer returns them.
    for (const auto& [spielart, h] : SerienLaden()) {
        ziehungen += h.AnzahlZiehungen;
        for (const int32_t i : MehrlingsTreffer(h, Typ)) zeilen.push_back(MehrlingsZellen(h, spielart, Typ, i));
    }
    ZeilenSchreiben(zeilen);
    // An empty result gets a "***" headline, which blocks the export; a filled one gets the type
    // text once the list is redrawn.
    if (zeilen.empty())
        Label2->setText(Q("*** " + MehrlingsKeinTreffer(Typ) + " sind noch nicht aufgetreten ***"));
    Auffuellen();
    ListView1->Redraw(true);
    if (!zeilen.empty()) Label2->setText(Q(MehrlingsZeilentext(Typ) + " in den Ziehungen"));
    for (size_t i = 0; i < 5; ++i)
        if (MehrlingsTypen[i] == Typ) lblMulti[i]->setText(QString::number(zeilen.size()));
    uhr_.StopTimer();
    // Text7 shows 30 times the summed draw count, so 2000 draws give 60000.
    Text7->setText(QString::number(30 * ziehungen));
    Bezeichnung6->setText(QStringLiteral("43"));
    Bezeichnung8->setText(QStringLiteral("43"));
    Bezeichnung11->setText(Q(SuchzeitTextMs(uhr_.Elapsed())));
}

void frmZusammenGROUP::cmdMulti_Click(int Index)
{
    if (Laeuft() || Index < 0 || Index > 4) return;
    // Set before multi runs, so the export takes its count from lblMulti[Index].
    Listenart = 7 + Index;
    multi(MehrlingsTypen[Index]);
    // The export button is enabled after every type run; Command2_Click still refuses an empty
    // result by its "***" headline.
    Command2->setEnabled(true);
}

void frmZusammenGROUP::chkSart_Click(int)
{
    // A new set of series makes every count stale, so all counts go back to "0", the draw-count
    // line is cleared and the list emptied, while Listenart is kept.
    for (int k = 2; k <= 6; ++k) Zaehler(k)->setText(QStringLiteral("0"));
    for (QLabel* l : lblMulti) l->setText(QStringLiteral("0"));
    Bezeichnung2->clear();
    LeereListe();
}

void frmZusammenGROUP::Command2_Click()
{
    if (Label2->text().contains(QStringLiteral("***")) || Listenart < 2 || Listenart > 11) return;
    ZusammenNachbarSeite d;
    for (int j = 1; j <= 3; ++j)
        if (chkSart[static_cast<size_t>(j)]->isChecked())
            d.serien.emplace_back(j, S(chkSart[static_cast<size_t>(j)]->text()));
    // The count comes from the counter box for a run search and from lblMulti[Listenart - 7] for a
    // type, so Listenart 9 reads lblMulti[2].
    d.anzahl = S(Listenart <= 6 ? Zaehler(Listenart)->text() : lblMulti[static_cast<size_t>(Listenart - 7)]->text());
    d.listenart = Listenart;
    d.fuss = S(Bezeichnung2->text());
    d.zeilen = Listenzeilen();
    SeiteSchreiben(ZusammenNachbarnDateiname(Listenart), ZusammenNachbarnHtml(d));
}

TESSARIL_FORM(frmZusammenGROUP, "frmZusammenGROUP");
