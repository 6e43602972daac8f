/*
 * Defines the repetition window for the menu's series LOTTO1 on top of the shared window. It adds
 * count labels beside the result lists, a progress frame listing every held draw with an on/off
 * checkbox, the series name and a cancel button. While a run splits draws, its hooks move the
 * highlight through the draw list when the checkbox is on. The run stops on the window's own
 * cancel flag, on LOTTO1's Abbruch flag or when the window is closed, and each search ends by
 * writing the count of its result lines.
 */
#include "search/subsets/frmFUENFW.h"

#include "core/draws/LOTTO1.h"
#include "core/draws/Serientexte.h"
#include "core/kit/Farben.h"
#include "platform/Menue.h"
#include "platform/Knopfklick.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"

TESSARIL_FORM(frmFUENFW, "frmFÜNFW");


namespace {
QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// A count label: sized to its text from its left edge.
QLabel* anzahlfeld(QWidget* eltern, const char* name, int links, int oben)
{
    auto* l = Beschriftung(eltern, QString::fromLatin1(name), QString(), TwRect(links, oben, 300, 195));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

void groesseAnpassen(QLabel* l)
{
    l->adjustSize();
}
}  // namespace

frmFUENFW::frmFUENFW() : Wiederholungsfenster(U("frmFÜNFW"), false)
{
    // Fixed size, so the twip positions of all controls stay valid.
    setFixedSize(Tw(14820), Tw(6285));

    Bezeichnung10 = Beschriftung(Rahmen3, QStringLiteral("Bezeichnung10"), QStringLiteral("Dreier-Wiederholungen "),
                                 TwRect(150, 1860, 2000, 195));
    lblZ = Beschriftung(Rahmen3, QStringLiteral("lblZ"), QStringLiteral(" Zusammenfassung  "), TwRect(180, 3855, 1470, 195));
    Abschnittstitel(Bezeichnung10);
    Abschnittstitel(lblZ);
    Bezeichnung11 = anzahlfeld(Rahmen3, "Bezeichnung11", 3375, 1650);
    Bezeichnung12 = anzahlfeld(Rahmen3, "Bezeichnung12", 3420, 3660);
    Bezeichnung7 = anzahlfeld(Rahmen5, "Bezeichnung7", 3555, 1635);
    Bezeichnung8 = anzahlfeld(Rahmen5, "Bezeichnung8", 3540, 3675);
    Bezeichnung9 = anzahlfeld(Rahmen5, "Bezeichnung9", 3540, 5540);

    Rahmen4 = Rahmen(this, QStringLiteral("Rahmen4"), QStringLiteral("Fortschrittsanzeige:    "), TwRect(9315, 105, 5340, 2385));
    FarbenSetzen(Rahmen4, FarbeDunkelgruen, FarbeGelb);
    Kontroll1 = Steuerelement<QCheckBox>(Rahmen4, QStringLiteral("Kontroll1"), TwRect(1620, -30, 945, 285));
    Kontroll1->setText(QStringLiteral("ein/aus"));
    Kontroll1->setToolTip(QStringLiteral("Fortschrittsanzeige ein/aus"));
    // It sits on the frame's caption line, after the caption.
    const int titel = Rahmen4->fontMetrics().horizontalAdvance(Rahmen4->title().trimmed()) + 14;
    if (Kontroll1->x() < titel) Kontroll1->move(titel, Kontroll1->y());
    Liste1 = Steuerelement<ListBox>(Rahmen4, QStringLiteral("Liste1"), TwRect(120, 270, 5055, 1710));
    Liste1->setFont(VBSchrift(QStringLiteral("Courier New"), 8.25));
    Liste1->SetBackColor(FarbeCremegelb);
    Liste1->SetForeColor(FarbeSchwarz);
    Bezeichnung3 = Beschriftung(Rahmen4, QStringLiteral("Bezeichnung3"), QString(), TwRect(165, 2115, 4000, 195));

    Bezeichnung13 = Beschriftung(this, QStringLiteral("Bezeichnung13"), QString(), TwRect(150, 6000, 1230, 225));
    Bezeichnung13->setFont(VBSchrift(QStringLiteral("Times New Roman"), 9.75));
    FarbenSetzen(Bezeichnung13, FarbeTiefrot, FarbeRot);
    Befehl14 = Knopf(this, QStringLiteral("Befehl14"), QStringLiteral("&Abbruch"), TwRect(13410, 5970, 1155, 285));
    hinweise_->Setzen(Befehl14, QStringLiteral("Der Suchlauf wird abgebrochen."));

    KlicksVerbinden(this, {{Kontroll1, &frmFUENFW::Kontroll1_Click}, {Befehl14, &frmFUENFW::Befehl14_Click}});
}

void frmFUENFW::Form_Load()
{
    // The empty summary is written last, after the draw list and the range label, and every later
    // search resets the box to it.
    Zentrieren();
    Bezeichnung13->setText(Q(SeriennameGross(LOTTO1.Spielart)));
    Bezeichnung13->adjustSize();
    Infotext(true);
    ziehungsliste_fuellen();
    Bezeichnung3->setText(Q(Ziehungsbereich(LOTTO1)));
    Bezeichnung3->adjustSize();
    LeereZusammenfassungSetzen();
}

void frmFUENFW::Form_Unload(int&)
{
    MenueZeigen();
}

void frmFUENFW::ziehungsliste_fuellen()
{
    std::vector<QString> zeilen;
    const int32_t n = LOTTO1.GehalteneZiehungen();
    // One line per held draw, numbered from 1, so line d-1 belongs to draw d, as BeiZiehung
    // assumes.
    for (int32_t d = 1; d <= n; ++d) zeilen.push_back(Q(Detailzeile(LOTTO1, d, false)));
    Liste1->AddItems(zeilen);
    SetListIndex(Liste1, -1);
}

void frmFUENFW::Kontroll1_Click()
{
    Kontroll1->setText(Kontroll1->isChecked() ? QStringLiteral("ein") : QStringLiteral("aus"));
    // The shorter "ein"/"aus" text gets a fixed width of Tw(650).
    Kontroll1->resize(Tw(650), Kontroll1->height());
}

void frmFUENFW::Befehl14_Click()
{
    // Sets the cancel flag that Abgebrochen tests at the search's next stop, and enables Befehl2
    // so the window can be left.
    abbruch_ = 1;
    Befehl2->setEnabled(true);
}

std::string frmFUENFW::Serientext() const
{
    return SeriennameKlein(LOTTO1.Spielart);
}

std::string frmFUENFW::LetzteZeile() const
{
    return Erfassungsstand(LOTTO1);
}

void frmFUENFW::LaufBeginnt()
{
    // The checkbox is read once per run, so toggling it mid-run does not change the progress
    // display until the next search.
    fortschritt_ = Kontroll1->isChecked();
    // A list with fewer than two lines is refilled before the run highlights into it.
    if (Liste1->ListCount() < 2) ziehungsliste_fuellen();
}

void frmFUENFW::BeiZiehung(int32_t d)
{
    // Draw d is shown at line d-1; a draw beyond the list's end is skipped.
    if (fortschritt_ && d <= Liste1->ListCount()) SetListIndex(Liste1, d - 1);
}

void frmFUENFW::LaufEndet()
{
    // A run with progress on ends with the last draw highlighted, even after a cancel.
    if (fortschritt_) SetListIndex(Liste1, Liste1->ListCount() - 1);
}

bool frmFUENFW::Abgebrochen() const
{
    return abbruch_ == 1 || LOTTO1.Abbruch == 1 || schliessen_;
}

QLabel* frmFUENFW::Anzahlfeld(int k) const
{
    switch (k) {
    case 2: return Bezeichnung11;
    case 3: return Bezeichnung12;
    case 4: return Bezeichnung7;
    case 5: return Bezeichnung8;
    // Any k other than 2..5 falls to the Sechser label, which is the only other size that calls
    // this.
    default: return Bezeichnung9;
    }
}

void frmFUENFW::NachSuche(int k)
{
    ListBox* l = Ergebnisliste(k);
    int32_t n = l->ListCount();
    if (k == 6) {
        if (n > 0) SetListIndex(l, 0);
        // A first line starting with 'K' is not counted. For example, a Sechser list holding only
        // that line shows 0.
        if (l->List(l->ListIndex()).startsWith(QLatin1Char('K'))) --n;
    }
    QLabel* a = Anzahlfeld(k);
    a->setText(QString::number(n));
    groesseAnpassen(a);
}
