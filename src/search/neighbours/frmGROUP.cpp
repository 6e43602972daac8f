/*
 * Runs the neighbour search over the loaded series LOTTO1 and shows its result. Form_Load fills
 * the headline and the series name, creates the columns and the empty list, and saves the
 * headline. Each search button calls Nachbarsuche, which turns every hit into a list row and a
 * text line for Liste3. Command2_Click exports the shown list as a page built by NachbarnHtml.
 */
#include "search/neighbours/frmGROUP.h"

#include "core/draws/LOTTO1.h"
#include "core/draws/Serientexte.h"
#include "platform/Menue.h"
#include "platform/Sanduhr.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"
#include "search/neighbours/NachbarnHtml.h"

// Column 2 is "Jahr", 40 wide, and column 4 is "SW".
frmGROUP::frmGROUP() : Nachbarfenster(QStringLiteral("frmGROUP"), "Jahr", 40, "SW", QSize(888, 506))
{
    Bezeichnung12 = Beschriftung(this, QStringLiteral("Bezeichnung12"), QStringLiteral("Bezeichnung12"),
                                 QRect(12, 8, 600, 22));
    Bezeichnung12->setFont(VBSchrift(QStringLiteral("MS Sans Serif"), 9.75, true));

    const char* texte[5] = {"&Zwei Nachbarn", "&Drei Nachbarn", "&Vier Nachbarn", "&Fünf Nachbarn", "&Sechs Nachbarn"};
    const char* zeilen[5] = {"Zwei  Nachbarn   ->", "Drei  Nachbarn     ->", "Vier  Nachbarn     ->",
                             "Fünf  Nachbarn    ->", "Sechs  Nachbarn  ->"};
    for (int k = 2; k <= 6; ++k) {
        Suchknopf(k)->setText(QString::fromUtf8(texte[k - 2]));
        // The labels stand 26 pixels apart in Rahmen3 from y = 24, so the one for k = 4 sits at y
        // = 76.
        Beschriftung(Rahmen3, QString(), QString::fromUtf8(zeilen[k - 2]), QRect(12, 24 + (k - 2) * 26, 150, 20));
    }
}

void frmGROUP::Form_Load()
{
    Zentrieren();
    const DrawHistory& h = LOTTO1;
    const int32_t n = h.AnzahlZiehungen;
    // Without a valid last draw, Bezeichnung2 keeps its text.
    if (h.Gueltig(n))
        Bezeichnung2->setText(Q("Auswertung von: " + h.JahrWoche(1) + " bis: " + h.JahrWoche(n) +
                                "    Anzahl der Ziehungen: " + std::to_string(n)));
    Bezeichnung12->setText(Q(SeriennameGross(LOTTO1.Spielart)));
    SpaltenAnlegen();
    LeereListe();
    statustext_ = Label2->text();
}

void frmGROUP::Form_Unload(int&)
{
    Suchlaufabbruch = 0;
    ListView1->DrawCallback(nullptr);
    MenueZeigen();
}

void frmGROUP::Nachbarsuche(int k)
{
    if (Laeuft() || k < 2 || k > 6) return;
    Lauf lauf(*this, Suchlauf());
    if (!lauf) return;
    SucheBeginnen(k);
    const DrawHistory& h = LOTTO1;
    const Spielart spielart = LOTTO1.Spielart;
    // treffer and stand are filled by the free function ::Nachbarsuche; the qualified name keeps
    // the call off this member. It asks Nachgeben before each pass and reports through StandZeigen
    // after each.
    std::vector<NachbarTreffer> treffer;
    NachbarStand stand;
    ::Nachbarsuche(
        h, k, treffer, stand, [this] { return Nachgeben(); },
        [this, k](const NachbarStand& st) { StandZeigen(k, st); });

    std::vector<Nachbarzellen> zeilen;
    std::vector<QString> texte;
    zeilen.reserve(treffer.size());
    texte.reserve(treffer.size());
    for (const NachbarTreffer& t : treffer) {
        zeilen.push_back(NachbarZellen(h, spielart, k, t));
        texte.push_back(Q(Nachbarzeile(h, k, t)));
    }
    ZeilenSchreiben(zeilen);
    // For k = 5 or 6 with no hit, the headline gets a "***" text, which makes Command2_Click
    // refuse the export; an empty result for k 2 to 4 sets no such message.
    if (treffer.empty() && (k == 5 || k == 6)) {
        Label2->setText(k == 5 ? QStringLiteral("*** Es sind noch keine Fünf-Nachbarn aufgetreten ***")
                               : QStringLiteral("*** Es sind noch keine Sechs-Zahlennachbarn aufgetreten ***"));
        texte.push_back(k == 5 ? QStringLiteral("** Es sind noch keine Fünf-Zahlennachbarn aufgetreten ***")
                               : QStringLiteral("**Es sind noch keine Sechs-Zahlennachbarn aufgetreten**"));
    }
    Liste3->SetzeZeilen(texte);
    SucheBeenden();
}

void frmGROUP::Command2_Click()
{
    // Listenart is 0 until the first search, so nothing is exported before one has run.
    if (Label2->text().contains(QStringLiteral("***")) || Listenart < 2 || Listenart > 6) return;
    Sanduhr sanduhr;
    NachbarSeite d;
    d.serientitel = S(Bezeichnung12->text());
    d.anzahl = S(Zaehler(Listenart)->text());
    d.k = Listenart;
    d.spielart = LOTTO1.Spielart;
    const int32_t n = LOTTO1.AnzahlZiehungen;
    d.letztesJahr = LOTTO1.Jahr(n);
    d.letzteWoche = LOTTO1.Woche(n);
    d.anzahlZiehungen = n;
    d.zeilen = Listenzeilen();
    const std::string seite = NachbarnHtml(d);
    // The busy pointer ends once the page text is built, before the file is written and opened.
    sanduhr.Ende();
    SeiteSchreiben(NachbarnDateiname(Listenart), seite);
}

TESSARIL_FORM(frmGROUP, "frmGROUP");
