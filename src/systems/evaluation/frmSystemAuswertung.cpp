/*
 * Loads a lottery system file (rows of six numbers), marks its numbers red on a 49-number field,
 * lists its rows and counts wins against one chosen draw, a range of draws or all draws of the
 * selected series. Form_Load fills the Superzahl choices, pads the list and calls chkArt_Click,
 * which builds Ausw from the chosen series and sets up the three scrollbars. cmdLoad_Click then
 * fills List2, List3, Systemzahlen and rot_, lists the rows and compares them with the draw under
 * HBildlauf1 through gewinne_ziehung. The LadenAktiv flag marks changes made by the code itself,
 * so that scrollbar handlers only update labels and skip the "no system" message and the range
 * evaluation. Command12's "Tag" property switches between the single-draw and the all-draws
 * evaluation, and Command4 and Command9 pass the loaded system on.
 */
#include "systems/evaluation/frmSystemAuswertung.h"

#include <QApplication>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include <algorithm>

#include "core/kit/Dateien.h"
#include "core/kit/Farben.h"
#include "core/kit/Format.h"
#include "core/kit/Programm.h"
#include "core/systems/Systemdatei.h"
#include "core/systems/Systemuebergabe.h"
#include "core/kit/clsTimer.h"
#include "platform/Dialoge.h"
#include "platform/Knopfklick.h"
#include "platform/Menue.h"
#include "platform/MsgBox.h"
#include "platform/Sanduhr.h"
#include "platform/Steuerelemente.h"
#include "platform/Systemuebergabe.h"
#include "platform/VB.h"
#include "platform/Zwischenablage.h"
#include "systems/evaluation/Systemausgabe.h"
#include "systems/evaluation/Systemdateiauswertung.h"
#include "systems/evaluation/SystemlisteQt.h"
#include "systems/evaluation/frmSystemInfo.h"

TESSARIL_FORM(frmSystemAuswertung, "frmSystemAuswertung");

namespace {


// The folder of the last system file chosen in the open dialog; it outlives the
// window, which forgets everything else when it closes.
QString& Ladeordner()
{
    // A function-local static, created on the first call and kept for the rest of the program run.
    static QString ordner;
    return ordner;
}

// The list's painting off while the object lives.
class Listensperre {
public:
    // Redraw(false) runs on construction and Redraw(true) in the destructor, so painting comes
    // back on every way out of the scope, early returns included.
    explicit Listensperre(ListView* l) : l_(l) { l_->Redraw(false); }
    ~Listensperre() { l_->Redraw(true); }
    // Copying is forbidden so that exactly one destructor turns painting back on for each lock.
    Listensperre(const Listensperre&) = delete;
    Listensperre& operator=(const Listensperre&) = delete;

private:
    ListView* l_;
};

// Removes every " (B)" in the date text, not only a trailing one, for the range labels under the
// von and bis scrollbars.
QString OhneB(const std::string& datum)
{
    return Q(datum).remove(QStringLiteral(" (B)"));
}

}  // namespace

// Only builds the fixed layout in three columns; no draws or system are loaded until Form_Load
// runs.
frmSystemAuswertung::frmSystemAuswertung() : Form(QStringLiteral("frmSystemAuswertung"))
{
    setWindowTitle(QStringLiteral("Gewinnauswertung für Lottosysteme"));
    setFixedSize(1000, 600);

    // ---- left: series, loading, number field, frequency ----
    Frame1 = Rahmen(this, QStringLiteral("Frame1"), QStringLiteral("Die gewünschten Spielarten auswählen"),
                    QRect(8, 8, 240, 112));
    serien = new Spielartenwahl(this);
    serien->KaestenAnlegen(Frame1, {{{QStringLiteral("Samstagslotto"), QRect(10, 20, 126, 20)},
                                     {QStringLiteral("Mittwochslotto"), QRect(10, 42, 126, 20)},
                                     {QStringLiteral("Mittwochslotto (B)"), QRect(10, 64, 126, 20)}}});
    serien->BerichtAnlegen(Frame1, {QRect(138, 22, 98, 17), QRect(138, 44, 98, 17), QRect(138, 66, 98, 17)});
    serien->TippAnlegen(Frame1, QRect(10, 88, 226, 18));
    serien->lblTipp->setText(QStringLiteral("Anzahl der ausgewerteten Ziehungen: 0"));
    // Spielartenwahl reports the index of the box that was clicked, but chkArt_Click ignores it
    // and reloads all checked series.
    connect(serien, &Spielartenwahl::Click, this, [this](int i) { chkArt_Click(i); });

    cmdLoad = Knopf(this, QStringLiteral("cmdLoad"), QStringLiteral(" Lotto-Systemdatei laden"), QRect(8, 128, 240, 28),
                    QStringLiteral("Eine Lottosystemdatei laden. System muss als ASCII-Textdatei vorliegen (max. "
                                   "18564 Systemreihen)."));
    Label3 = Beschriftung(this, QStringLiteral("Label3"), QString(), QRect(8, 160, 240, 18));

    Frame2 = Rahmen(this, QStringLiteral("Frame2"), QStringLiteral("Die enthaltenen Systemzahlen (rot):"),
                    QRect(8, 182, 240, 212));
    const QFont feldschrift = VBSchrift(QStringLiteral("MS Sans Serif"), 9.75, true);
    for (int n = 1; n <= 49; ++n) {
        // Seven labels per row: for n = 10 the column is 9 % 7 = 2 and the row is 9 / 7 = 1,
        // giving x = 80 and y = 48.
        const int x = 18 + ((n - 1) % 7) * 31, y = 22 + ((n - 1) / 7) * 26;
        QLabel* l = Beschriftung(Frame2, ArrayName("Bezeichnung1", n), QString::number(n), QRect(x, y, 29, 24));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setAutoFillBackground(true);
        l->setFont(feldschrift);
        FarbeSetzen(l, {QPalette::Window}, FarbeWeiss);
        FarbeSetzen(l, {QPalette::WindowText}, FarbeDunkelgrau);
        // Bezeichnung1 is indexed by the number itself, 1 to 49; slot 0 stays unused.
        Bezeichnung1[size_t(n)] = l;
    }

    lblH = Beschriftung(this, QStringLiteral("lblH"), QStringLiteral(" Häufigkeit der Systemzahlen im geladenen System"),
                        QRect(8, 396, 240, 28));
    lstZH = Steuerelement<ListBox>(this, QStringLiteral("lstZH"), QRect(8, 424, 240, 168));
    lstZH->setFont(VBSchrift(QStringLiteral("Courier New"), 9));

    // ---- middle: the rows and the buttons under them ----
    Frame5 = Rahmen(this, QStringLiteral("Frame5"), QStringLiteral("Die geladenen System-Tippreihen"),
                    QRect(256, 8, 336, 500));
    ListView1 = Steuerelement<ListView>(Frame5, QStringLiteral("ListView1"), QRect(8, 20, 320, 472));
    ListView1->OLEDropMode(1);
    // Only the dropped data is passed on; the position and effect arguments of the drop are
    // ignored.
    connect(ListView1, &ListView::OLEDragDrop, this,
            [this](const QMimeData* d, int32_t&, int16_t&, int16_t&, float&, float&) { ListView1_OLEDragDrop(d); });

    lblSZ = Beschriftung(this, QStringLiteral("lblSZ"), QStringLiteral("SuperZahl:"), QRect(256, 518, 62, 18));
    kombo1 = Steuerelement<QComboBox>(this, QStringLiteral("kombo1"), QRect(318, 515, 48, 24));
    kombo1->setToolTip(QStringLiteral("Eine Superzahl für das System wählen."));
    // QComboBox::activated fires only on a user's choice, so Form_Load's setCurrentIndex does not
    // start an evaluation.
    connect(kombo1, &QComboBox::activated, this, [this] { kombo1_Click(); });
    Command9 = Knopf(this, QStringLiteral("Command9"), QStringLiteral("Clipboard"), QRect(374, 512, 106, 28),
                     QStringLiteral("Überträgt das System in die Zwischenablage. "));
    Command4 = Knopf(this, QStringLiteral("Command4"), QStringLiteral("Gewinntabelle"), QRect(486, 512, 106, 28),
                     QStringLiteral("Gewintabelle für das System erstellen, Garantieverhältnisse prüfen."));
    // Stays disabled until cmdLoad_Click loads a system completely; SystemVerwerfen and a
    // cancelled open dialog disable it again.
    Command4->setEnabled(false);
    cmdInfo = Knopf(this, QStringLiteral("cmdInfo"), QStringLiteral("Info"), QRect(256, 552, 106, 32));
    Command6 = Knopf(this, QStringLiteral("Command6"), QStringLiteral("Zum Lotto-Auswahlmenü"), QRect(370, 552, 222, 32));

    // ---- right: the draw selector, the range, the protocol ----
    Rahmen2 = Rahmen(this, QStringLiteral("Rahmen2"), QStringLiteral("Vergleich des Systems mit einer Ziehung:"),
                     QRect(600, 8, 392, 156));
    Rahmen2->setToolTip(
        QStringLiteral("Die ausgewählten Systemzahlen werden  mit der hier eingestellten Ziehung verglichen."));
    // The draw fields only display the draw chosen with HBildlauf1, so they are read-only.
    const auto feld = [this](QLineEdit*& f, const char* name, QRect r) {
        f = Steuerelement<QLineEdit>(Rahmen2, QString::fromLatin1(name), r);
        f->setReadOnly(true);
        f->setAlignment(Qt::AlignCenter);
    };
    Beschriftung(Rahmen2, QStringLiteral("lblJahr"), QStringLiteral("Spieljahr:"), QRect(10, 24, 66, 18));
    feld(Text1, "Text1", QRect(78, 22, 48, 21));
    Beschriftung(Rahmen2, QStringLiteral("Label6"), QStringLiteral("Spielwoche:"), QRect(140, 24, 70, 18));
    feld(Text2, "Text2", QRect(212, 22, 32, 21));
    // Pointers to the members let the loop create Text3 to Text8 by index; k = 0 puts Text3 at x =
    // 10 and k = 5 puts Text8 at x = 320.
    QLineEdit** zahlen[6] = {&Text3, &Text4, &Text5, &Text6, &Text7, &Text8};
    for (int k = 0; k < 6; ++k) {
        const int x = 10 + k * 62;
        Beschriftung(Rahmen2, ArrayName("lblZahl", k + 1), QStringLiteral("Zahl%1:").arg(k + 1), QRect(x, 54, 40, 18));
        feld(*zahlen[k], ("Text" + std::to_string(k + 3)).c_str(), QRect(x, 72, 34, 21));
    }
    Beschriftung(Rahmen2, QStringLiteral("Label7"), QStringLiteral("Superzahl:"), QRect(258, 24, 66, 18));
    feld(Text9, "Text9", QRect(326, 22, 32, 21));
    lblDate = Beschriftung(Rahmen2, QStringLiteral("lblDate"), QStringLiteral("Datum"), QRect(10, 102, 150, 18));
    bezeichnung23 = Beschriftung(Rahmen2, QStringLiteral("bezeichnung23"), QStringLiteral("Ziehung von"),
                                 QRect(162, 102, 222, 18));
    HBildlauf1 = Steuerelement<QScrollBar>(Rahmen2, QStringLiteral("HBildlauf1"), QRect(10, 126, 372, 18));
    HBildlauf1->setOrientation(Qt::Horizontal);
    // With tracking off, valueChanged fires only when the slider is released, so dragging does not
    // run one evaluation per draw passed.
    HBildlauf1->setTracking(false);
    connect(HBildlauf1, &QScrollBar::valueChanged, this, [this] { HBildlauf1_Change(); });

    FrameVonBis = Rahmen(this, QStringLiteral("FrameVonBis"), QStringLiteral("Vergleich mit einem Ziehungsbereich"),
                         QRect(600, 170, 392, 142));
    const auto balken = [this](QScrollBar*& b, const char* name, int y) {
        b = Steuerelement<QScrollBar>(FrameVonBis, QString::fromLatin1(name), QRect(10, y, 372, 18));
        b->setOrientation(Qt::Horizontal);
        b->setTracking(false);
        b->setMinimum(1);
        b->setSingleStep(1);
        // A page step of 104 draws moves the range by that many draws per page.
        b->setPageStep(104);
    };
    lblVon = Beschriftung(FrameVonBis, QStringLiteral("lblVon"), QStringLiteral("von"), QRect(10, 20, 372, 17));
    balken(von, "von", 38);
    lblBis = Beschriftung(FrameVonBis, QStringLiteral("lblBis"), QStringLiteral("bis"), QRect(10, 60, 372, 17));
    balken(bis, "bis", 78);
    lblAnzahl = Beschriftung(FrameVonBis, QStringLiteral("lblAnzahl"), QStringLiteral("Anzahl der Ziehungen"),
                             QRect(10, 104, 200, 30));
    cmdBereich = Knopf(FrameVonBis, QStringLiteral("cmdBereich"), QStringLiteral("Vergleich mit Ziehungsbereich"),
                       QRect(212, 104, 170, 30));
    // valueChanged runs the evaluation once the slider is released, while sliderMoved during a
    // drag only updates the labels and keeps von ≤ bis.
    connect(von, &QScrollBar::valueChanged, this, [this] { von_Change(); });
    connect(bis, &QScrollBar::valueChanged, this, [this] { bis_Change(); });
    connect(von, &QScrollBar::sliderMoved, this, [this] { von_Scroll(); });
    connect(bis, &QScrollBar::sliderMoved, this, [this] { bis_Scroll(); });

    Rahmen3 = Rahmen(this, QStringLiteral("Rahmen3"), QStringLiteral("Gewinnprotokoll"), QRect(600, 318, 392, 274));
    // One row per prize class; the Superzahl box is optional, and the Einer row has none.
    struct Zeile {
        const char* klasse;
        QLineEdit** feld;
        const char* name;
        QLineEdit** mitSZ;  // the box of the class with Superzahl beside it, or nullptr
        const char* nameSZ;
    };
    const Zeile zeilen[6] = {
        {"Sechser ->", &txtSechser, "txtSechser", &txtSechser_SZ, "txtSechser_SZ"},
        {"Fünfer    ->", &txtFuenfer, "txtFünfer", &txtFZ, "txtFZ"},
        {"Vierer     ->", &txtVierer, "txtVierer", &txtVZ, "txtVZ"},
        {"Dreier    ->", &txtDreier, "txtDreier", &txtDZ, "txtDZ"},
        {"Zweier ->", &txtZweier, "txtZweier", &txtZZ, "txtZZ"},
        {"Einer   ->", &txtEiner, "txtEiner", nullptr, nullptr},
    };
    const auto box = [this](QLineEdit** f, const char* name, QRect r) {
        *f = Steuerelement<QLineEdit>(Rahmen3, QString::fromUtf8(name), r);
        (*f)->setReadOnly(true);
        (*f)->setAlignment(Qt::AlignRight);
        (*f)->setText(QStringLiteral("0"));
    };
    // Rows are 26 pixels apart below Label1: z = 0 (Sechser) sits at y = 44 and z = 5 (Einer) at y
    // = 174.
    for (int z = 0; z < 6; ++z) {
        const Zeile& zeile = zeilen[z];
        const int y = 44 + z * 26;
        Beschriftung(Rahmen3, ArrayName("lblKlasse", z), QString::fromUtf8(zeile.klasse), QRect(10, y + 2, 72, 17));
        box(zeile.feld, zeile.name, QRect(84, y, 90, 21));
        if (!zeile.mitSZ) continue;
        Beschriftung(Rahmen3, ArrayName("lblMitSZ", z), QStringLiteral("mit Superz."), QRect(192, y + 2, 80, 17));
        box(zeile.mitSZ, zeile.nameSZ, QRect(274, y, 90, 21));
    }
    Label1 = Beschriftung(Rahmen3, QStringLiteral("Label1"), QStringLiteral("Übereinstimmungen:"), QRect(10, 20, 372, 18));
    Bezeichnung8[0] = Beschriftung(Rahmen3, ArrayName("Bezeichnung8", 0), QStringLiteral("Suchzeit:"),
                                   QRect(192, 200, 70, 17));
    Bezeichnung8[1] = Beschriftung(Rahmen3, ArrayName("Bezeichnung8", 1), QString(), QRect(264, 200, 118, 17));
    Command12 = Knopf(Rahmen3, QStringLiteral("Command12"), QStringLiteral("System mit allen Ziehungen vergleichen"),
                      QRect(10, 228, 372, 36));
    // "a" means the next press compares with all draws; "e" means the next press goes back to the
    // single draw.
    Command12->setProperty("Tag", QStringLiteral("a"));

    KlicksVerbinden(this, {{cmdLoad, &frmSystemAuswertung::cmdLoad_Click},
                           {Command9, &frmSystemAuswertung::Command9_Click},
                           {Command4, &frmSystemAuswertung::Command4_Click},
                           {Command12, &frmSystemAuswertung::Command12_Click},
                           {cmdBereich, &frmSystemAuswertung::cmdBereich_Click},
                           {cmdInfo, &frmSystemAuswertung::cmdInfo_Click},
                           {Command6, &frmSystemAuswertung::Command6_Click}});
}

// ---- opening and closing ----

void frmSystemAuswertung::Form_Load()
{
    Zentrieren();
    LadenAktiv = true;
    kombo1->clear();
    // The Superzahl choices are 0 to 9; index 0 is preselected.
    for (int k = 0; k <= 9; ++k) kombo1->addItem(QString::number(k));
    kombo1->setCurrentIndex(0);

    // The list is padded to 25 empty rows so that it looks filled before any system is loaded.
    SystemlisteSpalten(ListView1, this);
    {
        Listensperre sperre(ListView1);
        while (ListView1->ItemCount() < 25) ListView1->AddItem();
    }
    // chkArt_Click returns at once if no series is checked; otherwise it sets LadenAktiv back to
    // false, which is why the flag is set again here.
    chkArt_Click(0);

    LadenAktiv = true;
    // With LadenAktiv set, the missing system is not reported here, but a missing series still
    // shows its message.
    HBildlauf1_Change();
    const int32_t geladen = serien->Ziehungen().AnzahlZiehungen;
    // The maximum is never below 1, the minimum of the von and bis bars, even when no draws are
    // loaded.
    const int32_t n = std::max(geladen, 1);
    von->setMaximum(n);
    bis->setMaximum(n);
    Command12->setText(QStringLiteral("System mit allen %1 Ziehungen vergleichen").arg(geladen));
    LadenAktiv = false;
}

void frmSystemAuswertung::Form_Unload(int&)
{
    // Resetting the count makes KeinSystem report "no system" until a new file is loaded; the
    // Cancel argument is never set, so closing always goes ahead.
    AnzahlSystemzahlen = 0;
    MenueZeigen();
}

void frmSystemAuswertung::Command6_Click()
{
    Unload();
}

void frmSystemAuswertung::cmdInfo_Click()
{
    // Nothing happens if the info window cannot be obtained.
    if (auto* info = Forms::Get<frmSystemInfo>("frmSystemInfo")) {
        info->Tag = QStringLiteral("2");
        info->Show();
    }
}

// ---- the series and the merged list ----

void frmSystemAuswertung::chkArt_Click(int)
{
    // With no series checked, Ausw and the scrollbars keep their previous state.
    if (serien->Maske() == 0) return;
    LadenAktiv = true;
    serien->Laden();
    sortlist_fuellen();
    const int32_t n = Ausw.AnzahlZiehungen;
    const int32_t oben = std::max(n, 1);

    HBildlauf1->setMaximum(oben);
    HBildlauf1->setPageStep(52);
    HBildlauf1->setSingleStep(1);
    HBildlauf1->setMinimum(1);
    // If the value is already oben, no valueChanged fires, so the fields below are filled directly
    // from the last draw as well.
    HBildlauf1->setValue(oben);

    if (Ausw.Gueltig(n)) {
        QLineEdit* const felder[6] = {Text3, Text4, Text5, Text6, Text7, Text8};
        for (int k = 0; k < 6; ++k) felder[k]->setText(QString::number(Ausw.Zahl(n, k + 1)));
        const int32_t sz = Ausw.SZ[size_t(n)];
        Text9->setText(sz == KeineSuperzahl ? QStringLiteral("-") : QString::number(sz));
        Text1->setText(Q(Format(Ausw.Jahr(n), "0000")));
        Text2->setText(Q(Format(Ausw.Woche(n), "00")));
    }

    // The setValue calls below happen under LadenAktiv, so von_Change and bis_Change only update
    // labels and run no evaluation.
    for (QScrollBar* b : {von, bis}) {
        b->setMaximum(oben);
        if (b->value() > b->maximum()) b->setValue(b->maximum());
    }
    // bis is set before von, and von never exceeds it, so von_Change never has to push bis.
    bis->setValue(oben);
    // With fewer than 104 draws the range starts at the first one.
    von->setValue(std::max(oben - 103, 1));
    Bereichstexte(von->value(), bis->value());

    Command12->setText(QStringLiteral("System mit allen %1 Ziehungen vergleichen").arg(n));
    LadenAktiv = false;
}

void frmSystemAuswertung::sortlist_fuellen()
{
    // Ausw is rebuilt from the series' current draws and also fills lstSort.
    Ausw = Auswertungsliste(serien->Ziehungen(), &lstSort);
}

bool frmSystemAuswertung::KeinSystem()
{
    // Returns true after showing the message, and callers abort.
    if (AnzahlSystemzahlen != 0) return false;
    MsgBox(QStringLiteral("Bitte zunächst ein Lottosystem laden."), vbInformation, QString::fromLatin1(AppTitel), this);
    return true;
}

bool frmSystemAuswertung::KeineSpielart()
{
    if (serien->Maske() != 0) return false;
    MsgBox(QStringLiteral("Bitte zunächst mindestens eine Spielart auswählen."), vbInformation,
           QString::fromLatin1(AppTitel), this);
    return true;
}

// ---- the draw selector and the range ----

void frmSystemAuswertung::ZahlenfeldWeiss()
{
    for (int n = 1; n <= 49; ++n) FarbeSetzen(Bezeichnung1[size_t(n)], {QPalette::Window}, FarbeWeiss);
}

void frmSystemAuswertung::HBildlauf1_Change()
{
    // KeineSpielart is always checked and ends the update with its message; KeinSystem is skipped
    // while LadenAktiv is set.
    if ((!LadenAktiv && KeinSystem()) || KeineSpielart()) return;
    const int32_t k = HBildlauf1->value();
    bezeichnung23->setText(QStringLiteral("Ziehung %1  (von %2 gespeicherten)").arg(k).arg(Ausw.AnzahlZiehungen));
    // For an index outside Ausw only the position label changes; the fields keep their previous
    // draw.
    if (!Ausw.Gueltig(k)) return;
    Text1->setText(Q(Format(Ausw.Jahr(k), "0000")));
    Text2->setText(Q(Format(Ausw.Woche(k), "00")));
    const auto felder = Zahlfelder();
    for (int j = 0; j < 6; ++j) felder[size_t(j)]->setText(Q(Rechtsbuendig(Ausw.Zahl(k, j + 1), 2)));
    const int32_t sz = Ausw.SZ[size_t(k)];
    Text9->setText(sz == KeineSuperzahl ? QStringLiteral("-") : QString::number(sz));
    lblDate->setText(Q(Ausw.DatumZusammen[size_t(k)]));
    Rahmen2->setTitle(QStringLiteral("Vergleich mit einer Ziehung (") + Q(Ziehungstag(S(lblDate->text()))) + ")");
    // The cyan marks from the previous draw are cleared before gewinne_ziehung marks the new hits.
    ZahlenfeldWeiss();
    // The draw fields are filled even without a system, but they are only evaluated when one is
    // loaded.
    if (AnzahlSystemzahlen > 0) gewinne_ziehung();
}

void frmSystemAuswertung::Bereichstexte(int32_t v, int32_t b)
{
    const auto datum = [this](int32_t k) {
        // For an index outside Ausw the date stays empty.
        return Ausw.Gueltig(k) ? OhneB(Ausw.DatumZusammen[size_t(k)]) : QString();
    };
    lblVon->setText(QStringLiteral("von: ") + datum(v));
    lblBis->setText(QStringLiteral("bis: ") + datum(b));
    // Both ends count: v = 397 and b = 500 give 104 draws.
    lblAnzahl->setText(QStringLiteral("Anzahl der Ziehungen im Bereich:  %1").arg(b - v + 1));
}

void frmSystemAuswertung::von_Change()
{
    // If von passes bis, bis is pulled up and the function returns; bis_Change then finds them
    // equal, updates the labels and evaluates, so the range is evaluated only once.
    if (von->value() > bis->value()) {
        bis->setValue(von->value());
        return;
    }
    Bereichstexte(von->value(), bis->value());
    // Changes made by the code itself under LadenAktiv only update the labels.
    if (!LadenAktiv) cmdBereich_Click();
}

void frmSystemAuswertung::bis_Change()
{
    if (bis->value() < von->value()) {
        von->setValue(bis->value());
        return;
    }
    Bereichstexte(von->value(), bis->value());
    if (!LadenAktiv) cmdBereich_Click();
}

void frmSystemAuswertung::von_Scroll()
{
    // sliderPosition is the position while dragging, since value() is not yet updated with
    // tracking off.
    const int32_t v = von->sliderPosition();
    if (v > bis->value()) {
        // bis is moved under LadenAktiv so that bis_Change does not start an evaluation in the
        // middle of a drag.
        LadenAktiv = true;
        bis->setValue(v);
        LadenAktiv = false;
    }
    Bereichstexte(v, bis->value());
}

void frmSystemAuswertung::bis_Scroll()
{
    const int32_t b = bis->sliderPosition();
    if (b < von->value()) {
        LadenAktiv = true;
        von->setValue(b);
        LadenAktiv = false;
    }
    Bereichstexte(von->value(), b);
}

void frmSystemAuswertung::cmdBereich_Click()
{
    if (KeinSystem() || KeineSpielart()) return;
    // A one-draw range becomes a single-draw comparison through HBildlauf1; if the bar already
    // shows that draw, setValue would emit nothing, so the handler is called directly.
    if (bis->value() == von->value()) {
        if (HBildlauf1->value() == von->value())
            HBildlauf1_Change();
        else
            HBildlauf1->setValue(von->value());
        return;
    }
    Rahmen3->setTitle(QStringLiteral("Gewinnprotokoll für %1 Ziehungen").arg(bis->value() - von->value() + 1));
    gewinne_all(true);
}

void frmSystemAuswertung::Command12_Click()
{
    if (KeinSystem() || KeineSpielart()) return;
    // "a" runs the all-draws evaluation and offers a way back to the current draw; "e" goes back
    // to the single-draw comparison.
    if (Command12->property("Tag").toString() == QLatin1String("a")) {
        Command12->setProperty("Tag", QStringLiteral("e"));
        ZahlenfeldWeiss();
        gewinne_all(false);
        Command12->setText(QStringLiteral("nur mit Ziehung ") + Text1->text() + "/" + Text2->text() +
                           QStringLiteral(" vergleichen"));
        Rahmen3->setTitle(QStringLiteral("Gewinnprotokoll für alle %1 Ziehungen").arg(Ausw.AnzahlZiehungen));
    } else {
        Command12->setProperty("Tag", QStringLiteral("a"));
        gewinne_ziehung();
        Command12->setText(QStringLiteral("System mit allen %1 Ziehungen vergleichen").arg(Ausw.AnzahlZiehungen));
        Rahmen3->setTitle(QStringLiteral("Gewinnprotokoll für Ziehung ") + Text1->text() + "/" + Text2->text());
    }
}

void frmSystemAuswertung::kombo1_Click()
{
    // A new Superzahl choice re-evaluates the current draw.
    if (ListView1->ItemCount() > 0) gewinne_ziehung();
}

// ---- the evaluations ----

void frmSystemAuswertung::ProtokollZeigen(const Gewinnprotokoll& p)
{
    // The eleven boxes go in a fixed order: the plain classes from Einer up to Sechser, then the
    // Superzahl classes from Zweier up to Sechser.
    ProtokollboxenZeigen({txtEiner, txtZweier, txtDreier, txtVierer, txtFuenfer, txtSechser, txtZZ, txtDZ, txtVZ, txtFZ,
                          txtSechser_SZ},
                         p);
}

void frmSystemAuswertung::gewinne_ziehung()
{
    int32_t ziehung[6];
    const auto felder = Zahlfelder();
    // A field that does not parse gives 0, which the 1-to-49 check below never counts as a hit.
    for (size_t j = 0; j < 6; ++j) ziehung[j] = Feldzahl(S(felder[j]->text().trimmed())).value_or(0);
    Sanduhr uhr;
    Malsperre sperre(this);
    Command12->setText(QStringLiteral("System mit allen %1 Ziehungen vergleichen").arg(Ausw.AnzahlZiehungen));
    // Any single-draw comparison leaves all-draws mode, so the toggle starts again from "a".
    Command12->setProperty("Tag", QStringLiteral("a"));
    Rahmen3->setTitle(QStringLiteral("Gewinnprotokoll für Ziehung ") + Text1->text() + "/" + Text2->text() + " (" +
                      Q(Ziehungstag(S(lblDate->text()))) + ")");
    Bezeichnung8[0]->hide();
    Bezeichnung8[1]->hide();
    const int32_t k = HBildlauf1->value();

    int32_t treffer = 0;
    // Counts the drawn numbers that are system numbers and marks them cyan; with system numbers 3,
    // 7 and 12 and a draw holding 7 and 12, treffer is 2.
    for (int32_t z : ziehung)
        if (z >= 1 && z <= 49 && rot_[size_t(z)]) {
            ++treffer;
            FarbeSetzen(Bezeichnung1[size_t(z)], {QPalette::Window}, FarbeCyan);
        }
    const int32_t superzahl = Feldzahl(S(kombo1->currentText().trimmed())).value_or(0);
    const QString sz = Text9->text().trimmed();
    // "-" stands for a draw without Superzahl, which never matches the chosen one.
    const bool szGleich = sz != QLatin1String("-") && Feldzahl(S(sz)).value_or(0) == superzahl;
    Label1->setText(Q(Trefferzeile(treffer, szGleich)));

    Gewinnprotokoll p;
    {
        Listensperre liste(ListView1);
        // The rows are taken from the list itself rather than from List3, and are written back
        // with their hits while painting is off.
        const std::vector<Systemreihe> reihen = SystemlisteLesenUndLeeren(ListView1);
        // The Superzahl classes count only if the draw's stored Superzahl equals the one chosen in
        // kombo1.
        const bool gilt = Ausw.Gueltig(k) && Ausw.SZ[size_t(k)] == superzahl;
        const Ziehungsvergleich e = SystemMitZiehung(reihen, ziehung, gilt);
        SystemlisteTrefferZeigen(ListView1, e, gilt);
        p = e.protokoll;
    }
    ProtokollZeigen(p);
}

void frmSystemAuswertung::gewinne_all(bool bereich)
{
    Label1->clear();
    Sanduhr uhr;
    Bezeichnung8[0]->show();
    Bezeichnung8[1]->show();
    // Times the evaluation; Bezeichnung8[1] shows the elapsed milliseconds rounded to two
    // decimals.
    clsTimer zeit;
    zeit.ResetTimer();
    ZahlenfeldWeiss();
    const int32_t superzahl = Feldzahl(S(kombo1->currentText().trimmed())).value_or(0);
    Gewinnprotokoll p;
    {
        Listensperre liste(ListView1);
        const std::vector<Systemreihe> reihen = SystemlisteLesenUndLeeren(ListView1);
        // A draw without Superzahl holds 11, which no chosen Superzahl equals.
        p = bereich ? SystemImBereich(reihen, Ausw, von->value(), bis->value(), 1, superzahl)
                    : SystemMitAllenZiehungen(reihen, Ausw, 1, superzahl);
    }
    ProtokollZeigen(p);
    zeit.StopTimer();
    Bezeichnung8[1]->setText(Q(ZahlText(Round(zeit.Elapsed(), 2)) + " ms"));
}

bool frmSystemAuswertung::ICustomDraw_CustomDraw(int32_t Row, int32_t Col, int32_t& BackColor, int32_t& ForeColor)
{
    return SystemlisteFarben(ListView1, Row, Col, BackColor, ForeColor);
}

// ---- loading a system file ----

void frmSystemAuswertung::ListView1_OLEDragDrop(const QMimeData* Data)
{
    // Only the first dropped URL is used, and only if it is a local file with a system file
    // ending.
    if (!Data || !Data->hasUrls() || Data->urls().isEmpty()) return;
    const QString pfad = Data->urls().first().toLocalFile();
    if (pfad.isEmpty() || !SystemdateiEndung(S(pfad))) return;
    // The path is passed through cmdLoad's Tag so that cmdLoad_Click skips the open dialog.
    cmdLoad->setProperty("Tag", pfad);
    cmdLoad_Click();
}

void frmSystemAuswertung::cmdLoad_Click()
{
    Malsperre sperre(this);
    QString pfad = cmdLoad->property("Tag").toString();
    if (!pfad.isEmpty()) {
        // The path is used once; clearing it makes the next button press open the dialog again.
        cmdLoad->setProperty("Tag", QString());
    } else {
        DateiOeffnen(this, QStringLiteral("Bitte ein Lottosystem (ASCII-Textdatei) auswählen..."), Ladeordner(), QString(),
                     QStringLiteral("Lotto-Systemdatei (txt;asc;csv)|*.txt;*asc;*csv| Alle Dateien (*.*)|*.*"),
                     QStringLiteral("*.*"), &pfad);
    }
    // A cancelled dialog only disables Command4; a system already shown stays on screen.
    if (pfad.isEmpty()) {
        Command4->setEnabled(false);
        return;
    }

    Sanduhr uhr;
    // The old system is forgotten before reading, so a failed load leaves no stale count or lines
    // behind.
    AnzahlSystemzahlen = 0;
    List2.clear();
    List3.clear();

    const QFileInfo info(pfad);
    std::string inhalt;
    if (!DateiLesen(DateiPfad(S(info.absolutePath()) + "/", S(info.fileName())), inhalt)) {
        MsgBox(QStringLiteral("Die Datei ") + pfad + QStringLiteral(" konnte nicht gelesen werden."), vbInformation,
               QString::fromLatin1(AppTitel), this);
        SystemVerwerfen();
        return;
    }
    const Systemdatei s = SystemdateiLesen(inhalt, false);
    // The lines are kept even when the load fails; Command4_Click checks for that case.
    List2 = s.List2;
    List3 = s.List3;
    // A message from the reader is shown whether or not the load succeeded.
    if (!s.meldung.empty()) MsgBox(Q(s.meldung), s.meldungFlags, Q(s.meldungTitel), this);
    if (!s.Geladen()) {
        SystemVerwerfen();
        return;
    }

    Systemzahlen = s.Systemzahlen;
    AnzahlSystemzahlen = int32_t(Systemzahlen.size());
    rot_.fill(false);
    // rot_ is indexed by number, so gewinne_ziehung can test any drawn number in one lookup.
    for (int32_t z : Systemzahlen) rot_[size_t(z)] = true;
    // A loaded system shows its numbers in red on a plain field: dark grey on white, not bold.
    for (int n = 1; n <= 49; ++n) {
        QLabel* l = Bezeichnung1[size_t(n)];
        QFont schrift = l->font();
        schrift.setBold(false);
        l->setFont(schrift);
        FarbeSetzen(l, {QPalette::Window}, FarbeWeiss);
        FarbeSetzen(l, {QPalette::WindowText}, rot_[size_t(n)] ? FarbeRot : FarbeDunkelgrau);
    }
    LOTTO1.SystemGeaendert = 0;
    haeufigkeit();
    Label3->setText(QStringLiteral("System mit %1 Systemzahlen in %2 Reihen").arg(AnzahlSystemzahlen).arg(List3.size()));
    ListViewFill();
    // Compares the new system with the draw under HBildlauf1 right away.
    HBildlauf1_Change();
    Command4->setEnabled(true);
}

// Brings the window back to its empty state: plain field, no frequencies, 25 empty rows, a zeroed
// protocol and the default hit text.
void frmSystemAuswertung::SystemVerwerfen()
{
    AnzahlSystemzahlen = 0;
    Systemzahlen.clear();
    rot_.fill(false);
    for (int n = 1; n <= 49; ++n) {
        FarbeSetzen(Bezeichnung1[size_t(n)], {QPalette::Window}, FarbeWeiss);
        FarbeSetzen(Bezeichnung1[size_t(n)], {QPalette::WindowText}, FarbeDunkelgrau);
    }
    Label3->clear();
    lstZH->Clear();
    {
        Listensperre sperre(ListView1);
        ListView1->Clear();
        while (ListView1->ItemCount() < 25) ListView1->AddItem();
    }
    ProtokollZeigen(Gewinnprotokoll{});
    Label1->setText(QStringLiteral("Übereinstimmungen:"));
    Command4->setEnabled(false);
}

void frmSystemAuswertung::ListViewFill()
{
    Listensperre sperre(ListView1);
    ListView1->Clear();
    Systemreihe r{};
    for (size_t i = 0; i < List3.size(); ++i) {
        if (!SystemzeileLesen(List3[i], r)) continue;
        const int32_t zeile = ListView1->AddItem();
        ListView1->ItemText(zeile, 0, Format(int64_t(i + 1), "000"));
        // The six numbers go into the even columns 2 to 12, two digits each with a leading zero.
        for (int j = 0; j < 6; ++j) ListView1->ItemText(zeile, 2 * j + 2, MitNullen(r[size_t(j)], 2));
    }
    // Short lists are padded with empty rows up to 25.
    if (ListView1->ItemCount() < 24)
        while (ListView1->ItemCount() < 25) ListView1->AddItem();
}

void frmSystemAuswertung::haeufigkeit()
{
    lstZH->Clear();
    // The frequency lines are built from the row lines in List3.
    lstZH->AddItems(Haeufigkeitszeilen(List3));
}

// ---- clipboard and hand-over ----

void frmSystemAuswertung::Command9_Click()
{
    if (ListView1->ItemCount() == 0) return;
    Listensperre sperre(ListView1);
    ZwischenablageLeeren();
    std::vector<Reihenzellen> zeilen;
    for (const Reihenzellen& z : SystemlisteZellen(ListView1)) {
        // Copying stops at the first row with an empty first number, which is where the padding
        // rows begin.
        if (z.zahlen[0].empty()) break;
        zeilen.push_back(z);
    }
    ZwischenablageSetzen(Q(Zwischenablagetext(zeilen)));
}

void frmSystemAuswertung::Command4_Click()
{
    // A load that failed leaves the lines read before the faulty one; they are no
    // system to hand over.
    if (List2.empty() || List3.empty() || AnzahlSystemzahlen == 0) return;
    Systemuebergabe s;
    // The hand-over carries the number count and the numbers as its Tag, plus both line lists.
    s.Tag = Systemparameter(AnzahlSystemzahlen, Systemzahlen);
    s.List2 = List2;
    s.List3 = List3;
    s.alsEigenes = true;
    SystemUebergeben(this, s);
}
