/*
 * Shows how often each number was drawn in one chosen game week number across the loaded series.
 * Choosing a week in Kombi1, or either Zusatzzahl option, clears all three lists and fills Liste1
 * with that week's draws. spielwoche_auswerten then reads those Liste1 rows back to count the
 * numbers, fills Liste2 and Liste3, and stores the counts in zaehler. Both option buttons read the
 * mode from Option2, so exactly one of the two must stay checked.
 */
#include "stats/frequency/frmSWH.h"

#include "core/draws/LOTTO1.h"
#include "core/draws/Serientexte.h"
#include "core/kit/Farben.h"
#include "core/kit/Format.h"
#include "platform/Menue.h"
#include "platform/MsgBox.h"
#include "platform/VB.h"
#include "core/stats/Haeufigkeit.h"
#include "core/kit/Format.h"
#include "platform/Sanduhr.h"
#include "platform/Steuerelemente.h"
#include "widgets/ListBox.h"

frmSWH::frmSWH() : Form(QStringLiteral("frmSWH"))
{
    setWindowTitle(QString::fromUtf8("Häufigkeit der Gewinnzahlen für ausgewählte Spielwochen"));
    setFixedSize(Tw(9600), Tw(6600));
    const QFont mono = VBSchrift(QStringLiteral("Courier New"), 9);
    Bezeichnung5 = Beschriftung(this, QStringLiteral("Bezeichnung5"), QString(), TwRect(240, 120, 4000, 300));
    Bezeichnung5->setFont(VBSchrift(QStringLiteral("Arial"), 12, true));
    VordergrundSetzen(Bezeichnung5, FarbeRot);
    Bezeichnung2 = Beschriftung(this, QStringLiteral("Bezeichnung2"), QString::fromUtf8("Ziehungen der ausgewählten Spielwoche"), TwRect(240, 540, 3750, 255));
    Liste1 = new ListBox(this);
    Liste1->setObjectName(QStringLiteral("Liste1"));
    Liste1->setGeometry(TwRect(240, 840, 3900, 4800));
    Bezeichnung3 = Beschriftung(this, QStringLiteral("Bezeichnung3"), QString::fromUtf8("Gewinnzahlen geordnet nach Häufigkeit"), TwRect(4170, 540, 2940, 255));
    Liste2 = new ListBox(this);
    Liste2->setObjectName(QStringLiteral("Liste2"));
    // Liste2 sorts its rows itself, so its order follows the row text and not the order in which
    // rows are added.
    Liste2->SetSorted(true);
    Liste2->setGeometry(TwRect(4320, 840, 2400, 4800));
    Bezeichnung4 = Beschriftung(this, QStringLiteral("Bezeichnung4"), QStringLiteral("geordnet nach Gewinnzahl"), TwRect(7125, 540, 2265, 255));
    Liste3 = new ListBox(this);
    Liste3->setObjectName(QStringLiteral("Liste3"));
    Liste3->setGeometry(TwRect(6900, 840, 2500, 4800));
    // The rows are column-aligned text that spielwoche_auswerten reads back by position, so all
    // three lists need a fixed-pitch font.
    for (ListBox* l : {Liste1, Liste2, Liste3}) l->setFont(mono);

    Bezeichnung1 = Beschriftung(this, QStringLiteral("Bezeichnung1"), QString::fromUtf8("Spielwoche auswählen"), TwRect(240, 5820, 1900, 255));
    Kombi1 = Kombi(this, QStringLiteral("Kombi1"), 2160, 5780, 900, 315);
    option1 = Option(this, QStringLiteral("option1"), QStringLiteral("ohne Zusatzzahl"), 3300, 5700, 1900, 255);
    Option2 = Option(this, QStringLiteral("Option2"), QStringLiteral("mit Zusatzzahl"), 3300, 6000, 1900, 255);
    Befehl1 = Knopf(this, QStringLiteral("Befehl1"), QStringLiteral("&Info"), TwRect(5900, 5820, 1400, 420));
    Befehl2 = Knopf(this, QStringLiteral("Befehl2"), QStringLiteral("&<<"), TwRect(7900, 5820, 1400, 420));

    connect(Befehl1, &QPushButton::clicked, this, [this] { Befehl1_Click(); });
    connect(Befehl2, &QPushButton::clicked, this, [this] { Befehl2_Click(); });
    connect(option1, &QRadioButton::clicked, this, [this] { option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
}

void frmSWH::Form_Load()
{
    Zentrieren();
    // The window is shown only when no Vorschlag run is active (VorschlagAktiv is zero).
    if (LOTTO1.VorschlagAktiv == 0) Show();
    Bezeichnung5->setText(Q(SeriennameGross(LOTTO1.Spielart)));
    // The entries are "01" to "53", so index k holds week k + 1; the next line relies on this.
    for (int w = 1; w <= 53; ++w) Kombi1->addItem(Q(MitNullen(w, 2)));
    // VorgabeSpielwoche gives a 1-based week, and minus one turns it into the combo index, e.g.
    // week 7 gives index 6.
    Kombi1->setCurrentIndex(VorgabeSpielwoche(LOTTO1) - 1);
    option1->setChecked(true);
    // setChecked does not emit clicked, so the handler is called directly to run the first
    // evaluation.
    option1_Click();
    // activated fires only on a user choice, so setting the index above does not trigger an extra
    // evaluation.
    connect(Kombi1, &QComboBox::activated, this, [this] { Kombi1_Click(); });
}

void frmSWH::Form_Unload(int&)
{
    MenueZeigenOhneVorschlag();
}

void frmSWH::option1_Click()
{
    // The handler checks its own button again before evaluating, because the evaluation reads the
    // mode from Option2.
    option1->setChecked(true);
    Kombi1_Click();
}

void frmSWH::Option2_Click()
{
    Option2->setChecked(true);
    Kombi1_Click();
}

void frmSWH::Kombi1_Click()
{
    Sanduhr s;
    Liste1->Clear();
    Liste2->Clear();
    Liste3->Clear();
    // Text such as "07" gives week 7; text that does not parse gives week 0.
    const int32_t w = Feldzahl(S(Kombi1->currentText())).value_or(0);
    const auto a = SpielwocheAuswerten(LOTTO1, w, Option2->isChecked() ? MitZZ : OhneZZ);
    ListeFuellen(Liste1, a.liste1);
    // The count reads the rows just added to Liste1, so it must run after ListeFuellen.
    spielwoche_auswerten();
}

void frmSWH::spielwoche_auswerten()
{
    // The count reads the lines of the draw list: the numbers stand at fixed columns.
    Liste2->Clear();
    Liste3->Clear();
    std::vector<std::string> zeilen;
    zeilen.reserve(static_cast<size_t>(Liste1->ListCount()));
    for (int32_t i = 0; i < Liste1->ListCount(); ++i) zeilen.push_back(Liste1->ListS(i));
    const auto a = SpielwochenzeilenZaehlen(zeilen, Option2->isChecked() ? MitZZ : OhneZZ);
    for (size_t i = 0; i < 49; ++i) zaehler[i] = static_cast<int16_t>(a.anzahl[i]);
    ListeFuellen(Liste2, a.liste2);
    ListeFuellen(Liste3, a.liste3);
    // Index -1 leaves no row of the draw list selected.
    Liste1->SetListIndex(-1);
    if (LOTTO1.VorschlagAktiv == 0) Befehl1->setFocus();
}

void frmSWH::Befehl1_Click()
{
    MsgBox(Q(SpielwochenInfo(LOTTO1)), vbOKOnly, QStringLiteral("Dezaz-Izer"), this);
}

// Unload leads to Form_Unload, which shows the menu again.
void frmSWH::Befehl2_Click() { Unload(); }

TESSARIL_FORM(frmSWH, "frmSWH");
