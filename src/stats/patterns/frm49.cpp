/*
 * Shows the draws of the Saturday and Wednesday A series merged by date as a table with one column
 * per number 1..49 and per Superzahl 0..9, the drawn ones coloured. sortlist_fuellen reads each
 * checked series, turns its draws into sort lines through Tabelle49, sorts them by date and adds
 * one view row per line from the chosen start. ICustomDraw_CustomDraw colours the cells from a
 * marker at the end of their text. The check boxes, radio buttons and count box trigger a refill
 * once Form_Load has connected them.
 */
#include "stats/patterns/frm49.h"

#include <QButtonGroup>
#include <QResizeEvent>

#include <algorithm>

#include "core/kit/Farben.h"
#include "core/kit/Format.h"
#include "core/draws/LOTTO1.h"
#include "core/draws/Ziehungen.h"
#include "core/kit/Programm.h"
#include "platform/VB.h"
#include "stats/patterns/Tabelle49.h"
#include "stats/patterns/frmMusterMenue.h"

namespace {
// Height in twips of the bottom strip Picture1 that holds the controls.
constexpr int StreifenHoehe = 390;
// Appended to the text of a drawn number or Superzahl cell; the draw callback looks only at this
// last character to colour the cell.
constexpr char Ziehungsmarke = '\n';
}  // namespace

frm49::frm49() : Form(QStringLiteral("frm49"))
{
    setWindowTitle(
        QStringLiteral("Die  Gewinnzahlen als Tabellenansicht. Die Zahlen von 1-49 in einer Zeile. Die gezogenen Zahlen "
                       "farbig markiert (Samstagslotto und Mittwochslotto zusammen).  "));
    resize(Tw(20085), Tw(10140));

    lstSort = new ListBox(this);
    lstSort->setObjectName(QStringLiteral("lstSort"));
    // The hidden sorted list box receives the sort lines of each fill.
    lstSort->SetSorted(true);
    lstSort->hide();

    ListView1 = new ListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    static const char* const serien[2] = {"Samstagslotto", "Mittwochslotto"};
    for (int i = 0; i < 2; ++i) {
        auto* c = new QCheckBox(QLatin1String(serien[i]), Picture1);
        c->setObjectName(ArrayName("chkSart", i));
        c->setGeometry(TwRect(120 + 1800 * i, 60, 1700, 270));
        c->setChecked(true);
        chkSart[static_cast<size_t>(i)] = c;
    }
    lblA[0] = new QLabel(QStringLiteral("Zeige:"), Picture1);
    lblA[0]->setObjectName(ArrayName("lblA", 0));
    lblA[0]->setGeometry(TwRect(3840, 90, 700, 255));
    auto* gruppe = new QButtonGroup(this);
    static const char* const anzeigen[2] = {"alle", "nur die letzten"};
    for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(QLatin1String(anzeigen[i]), Picture1);
        o->setObjectName(ArrayName("optAnz", i));
        o->setGeometry(TwRect(4560 + 900 * i, 60, i == 0 ? 800 : 1700, 270));
        gruppe->addButton(o, i);
        optAnz[static_cast<size_t>(i)] = o;
    }
    optAnz[1]->setChecked(true);
    cmbAnz = new QComboBox(Picture1);
    cmbAnz->setObjectName(QStringLiteral("cmbAnz"));
    cmbAnz->setGeometry(TwRect(7200, 30, 900, 315));
    lblA[1] = new QLabel(QStringLiteral("Ziehungen"), Picture1);
    lblA[1]->setObjectName(ArrayName("lblA", 1));
    lblA[1]->setGeometry(TwRect(8200, 90, 1000, 255));
    lblAnz = new QLabel(QStringLiteral("Anzahl der ausgewerteten Ziehungen: 0"), Picture1);
    lblAnz->setObjectName(QStringLiteral("lblAnz"));
    lblAnz->setGeometry(TwRect(9400, 90, 4200, 255));
    lblLegende = new QLabel(QStringLiteral("Legende:  blau -> die gezogenen Gewinnzahlen,  gelb -> die Superzahl"), Picture1);
    lblLegende->setObjectName(QStringLiteral("lblLegende"));
    lblLegende->setGeometry(TwRect(13800, 90, 6000, 255));
}

void frm49::Form_Load()
{
    Zentrieren();
    for (int n = 10; n <= 104; ++n) cmbAnz->addItem(Q(Rechtsbuendig(n, 3)));
    // The items run from 10 to 104, so index 30 is 40; setting it before the connection below
    // avoids a refill.
    cmbAnz->setCurrentIndex(30);  // " 40", before the list reports changes
    spalten_anlegen();
    // The columns must exist before the first fill, which runs once here before the signals are
    // connected.
    sortlist_fuellen();
    for (QCheckBox* c : chkSart) connect(c, &QCheckBox::toggled, this, [this] { neuFuellen(); });
    for (QRadioButton* o : optAnz)
        connect(o, &QRadioButton::toggled, this, [this](bool an) {
            // toggled also fires for the button turned off; only the one turned on refills.
            if (an) neuFuellen();
        });
    connect(cmbAnz, &QComboBox::currentIndexChanged, this, [this] { neuFuellen(); });
}

void frm49::Form_Unload(int& Cancel)
{
    (void)Cancel;
    muster::MenueWiederZeigen();
}

void frm49::resizeEvent(QResizeEvent* e)
{
    Form::resizeEvent(e);
    const int b = width(), h = height();
    // The view starts 200 twips from the top left, keeps 200 twips on the right and 600 above the
    // strip; std::max keeps the sizes from going negative in a small window.
    Picture1->setGeometry(0, h - Tw(StreifenHoehe), b, Tw(StreifenHoehe));
    ListView1->setGeometry(Tw(200), Tw(200), std::max(0, b - Tw(400)), std::max(0, h - Tw(StreifenHoehe) - Tw(600)));
}

void frm49::spalten_anlegen()
{
    // Column layout that sortlist_fuellen and the draw callback index by number: 0 date, number k
    // at 2k (2..98), the blank column 50 at 100, Superzahl s at 102 + 2s (102..120), the second
    // date at 122 and Anz at 124; the one-pixel separators sit at the odd indices 1..123 in
    // between.
    ListView1->AddColumn("Datum", "Datum", 2, 85);
    ListView1->AddColumn("trenner0", "", 2, 1, false);
    for (int k = 1; k <= 49; ++k) {
        ListView1->AddColumn(std::to_string(k), std::to_string(k), 2, 25);
        ListView1->AddColumn("trenner" + std::to_string(k), "", 2, 1, false);
    }
    ListView1->AddColumn("50", "  ", 2, 10);
    ListView1->AddColumn("trenner51", "", 2, 1, false);
    for (int s = 0; s <= 9; ++s) {
        ListView1->AddColumn(std::to_string(52 + s), std::to_string(s), 2, 25);
        ListView1->AddColumn("trenner" + std::to_string(52 + s), "", 2, 1, false);
    }
    ListView1->AddColumn("Datum2", "Datum", 2, 85);
    ListView1->AddColumn("trenner62", "", 2, 1, false);
    ListView1->AddColumn("Anz", "Anz.", 2, 40);
    ListView1->DrawCallback(this);
    ListView1->Redraw(true);
}

void frm49::neuFuellen()
{
    Sanduhr sanduhr;
    sortlist_fuellen();
}

void frm49::sortlist_fuellen()
{
    // With neither series checked, the label, the sort list and the view are emptied and nothing
    // is read.
    if (!chkSart[0]->isChecked() && !chkSart[1]->isChecked()) {
        lblAnz->clear();
        lstSort->Clear();
        ListView1->Redraw(false);
        ListView1->Clear();
        ListView1->Redraw(true);
        return;
    }
    Sanduhr sanduhr;
    std::vector<std::string> zeilen;
    // Each series is read into the window's own history; the menu's series stays.
    DrawHistory h;
    if (chkSart[0]->isChecked()) {
        ZiehungenLesen(ProgrammOrdner(), Spielart::Samstag, h);
        // The flag picks the index of the first Superzahl draw of that series.
        Sortierzeilen49(h, true, zeilen);
    }
    if (chkSart[1]->isChecked()) {
        ZiehungenLesen(ProgrammOrdner(), Spielart::MittwochA, h);
        Sortierzeilen49(h, false, zeilen);
    }
    // Every line starts with its date written year first: text order is date order.
    std::sort(zeilen.begin(), zeilen.end());
    ListeFuellen(lstSort, zeilen);
    const int32_t anzahl = static_cast<int32_t>(zeilen.size());
    // With no readable draw, only the count label is set to 0 before returning.
    if (anzahl == 0) {
        lblAnz->setText(Q(Tabelle49Anzahl(0)));
        return;
    }
    ListView1->Redraw(false);
    ListView1->Clear();
    // With "nur die letzten", an unreadable count becomes 0 and the start equals the line count,
    // so no row is added.
    const int32_t erste =
        Tabelle49Start(anzahl, optAnz[0]->isChecked(), Feldzahl(S(cmbAnz->currentText().trimmed())).value_or(0));
    static const std::string Marke(1, Ziehungsmarke);
    std::array<std::string, 50> zahl;
    for (int k = 1; k <= 49; ++k) zahl[static_cast<size_t>(k)] = std::to_string(k);
    for (int32_t i = erste; i < anzahl; ++i) {
        const Zeile49 z = Zeile49Lesen(zeilen[static_cast<size_t>(i)]);
        const int32_t r = ListView1->AddItem();
        ListView1->ItemText(r, 0, z.datum);
        ListView1->ItemText(r, 122, z.datum);
        for (int k = 1; k <= 49; ++k)
            ListView1->ItemText(r, 2 * k, (z.zahlen >> k & 1) ? zahl[static_cast<size_t>(k)] + Marke : zahl[static_cast<size_t>(k)]);
        for (int s = 0; s <= 9; ++s)
            ListView1->ItemText(r, 102 + 2 * s, s == z.superzahl ? std::to_string(s) + Marke : std::to_string(s));
        ListView1->ItemText(r, 124, std::to_string(anzahl - i));
    }
    ListView1->Redraw(true);
    lblAnz->setText(Q(Tabelle49Anzahl(anzahl)));
}

bool frm49::ICustomDraw_CustomDraw(int32_t Row, int32_t Col, int32_t& BackColor, int32_t& ForeColor)
{
    (void)ForeColor;
    // Selected rows get the scrollbar colour and the others alternate between pale cyan and white;
    // the column rules below override this, also for selected rows.
    if (ListView1->ItemSelected(Row)) BackColor = static_cast<int32_t>(FarbeBildlaufleiste);
    else BackColor = Row % 2 == 0 ? FarbeBlasscyan : FarbeWeiss;
    const auto markiert = [&] {
        const std::string t = ListView1->ItemText(Row, Col);
        return !t.empty() && t.back() == Ziehungsmarke;
    };
    // Date columns get the 3D colour, the odd separator columns up to 101 grey, marked number
    // cells cyan and the marked Superzahl cell yellow; the separators after the Superzahl columns
    // keep the row colour.
    if (Col == 0 || Col == 122) BackColor = static_cast<int32_t>(Farbe3DHell);
    else if (Col % 2 == 1 && Col <= 101) BackColor = FarbeGrau;
    else if (Col % 2 == 0 && Col >= 2 && Col <= 98 && markiert()) BackColor = FarbeCyan;
    else if (Col % 2 == 0 && Col >= 102 && Col <= 120 && markiert()) BackColor = FarbeGelb;
    return true;
}

TESSARIL_FORM(frm49, "frm49");
