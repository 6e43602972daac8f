/*
 * A window that takes a lottery system from a file or from another window, keeps its Systemzahlen
 * and rows, builds win tables from them, runs the guarantee check and the six-combination check,
 * and saves the tables and the edited system. The rows the computations read sit in the hidden
 * List3 and the visible text of the system in List2; Systemstand turns Systemzahlen and List3 into
 * the Gewinnsystem each run works on. Loading a new system, by hand-over or import, raises
 * systemStand_. A run notes that value at its start and writes its results back only when it is
 * unchanged, while Abbruchflag, polled through Zwischendurch, cancels it. Rechenlauf locks the
 * controls that could change the system during a run, and the detail lines live behind the shared
 * pointer detail_, which lstDetail reads on demand.
 */
#include "systems/wintables/frmGewinnliste.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QResizeEvent>
#include <QUrl>

#include <algorithm>

#include "core/kit/Cp1252.h"
#include "core/kit/Dateien.h"
#include "core/kit/Farben.h"
#include "core/kit/Format.h"
#include "core/kit/Kalender.h"
#include "core/draws/LOTTO1.h"
#include "core/kit/Programm.h"
#include "core/systems/Systemdatei.h"
#include "core/kit/Texte.h"
#include "platform/Dialoge.h"
#include "platform/Schreiben.h"
#include "platform/Knopfklick.h"
#include "platform/Menue.h"
#include "platform/MsgBox.h"
#include "platform/Sanduhr.h"
#include "platform/Shell.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"
#include "platform/Zwischenablage.h"
#include "systems/wintables/Garantie.h"
#include "systems/wintables/Gewinnfaelle.h"
#include "systems/wintables/Gewinntabellendatei.h"
#include "systems/wintables/Systembearbeitung.h"
#include "systems/wintables/frmInfoGewinnliste.h"

TESSARIL_FORM(frmGewinnliste, "frmGewinnliste");

namespace {

constexpr int Breite = 14460;         // twips
constexpr int HoeheOhnePanel = 8115;  // the editing panel below the visible area
// The difference from HoeheOhnePanel is the room Picture2 needs below the tables; Hoehe switches
// the fixed height between the two as the panel is shown or hidden.
constexpr int HoeheMitPanel = 10875;
constexpr int Streifen = 330;         // the status strip along the bottom edge

QString Titel() { return QString::fromLatin1(AppTitel); }

void Meldung(QWidget* w, const char* text) { MsgBox(QString::fromUtf8(text), vbInformation, Titel(), w); }

QFont Courier() { return VBSchrift(QStringLiteral("Courier New"), 8.25); }

// Every table list is built here with a fixed-width font by default, so the columns of the table
// lines, drawn with '|' and '-', stay aligned in the list and in what is copied out of it.
ListBox* Liste(QWidget* eltern, const char* name, QRect r, bool courier = true)
{
    auto* l = new ListBox(eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(r);
    if (courier) l->setFont(Courier());
    return l;
}

// Shown in Label1 whenever Command5_Click opens the panel; the \r\n pairs break it into
// paragraphs.
const char* const Panelerklaerung =
    "Im linken Tippfeld können die Systemzahlen des geladenen Systems durch andere "
    "Systemzahlen ersetzt werden. Die Systemeigenschaften ändern sich dadurch nicht. "
    "Die Garantieverhältnisse bleiben erhalten.\r\n"
    "Die Systemzahlen können durch Mausklicks oder mit einem Zufallszahlengenerator geändert werden. "
    "Das gesamte System kann mit den Pfeilbuttons auch so lange transponiert (verschoben) werden, bis die kleinste "
    "Systemzahl=1 oder "
    "die grösste Systemzahl=49 erreicht ist. Auch dabei werden die Garantieverhältnisse des Systems "
    "nicht verändert. Das Transponieren eines Systems oder die Verwendung des Zufallsgenerators "
    "sind nur bei Systemen möglich, die weniger als 49 Systemzahlen beinhalten.\r\n"
    "Das veränderte System kann als ASCII-Textdatei gespeichert werden.";

}  // namespace

frmGewinnliste::frmGewinnliste() : Form(QStringLiteral("frmGewinnliste"))
{
    setWindowTitle(QStringLiteral("Gewinntabellen erstellen - Garantieverhältnisse prüfen"));
    // Built at full height with the panel; Form_Load centres the window and then cuts it to
    // HoeheOhnePanel.
    resize(Tw(Breite), Tw(HoeheMitPanel));
    setMinimumWidth(Tw(Breite));
    setAcceptDrops(true);

    Label101 = Beschriftung(this, QStringLiteral("Label101"), QString(), QRect(316, 4, 640, 18));

    Frame1 = Rahmen(this, QStringLiteral("Frame1"), QStringLiteral("Das geladene System"), QRect(8, 8, 296, 498));
    List2 = Liste(Frame1, "List2", QRect(8, 18, 280, 472));
    // Drops onto List2 arrive at its viewport rather than at the form; eventFilter passes them on
    // to dropEvent, so a system file can also be dropped onto the list.
    List2->viewport()->installEventFilter(this);
    List2->setAcceptDrops(true);
    List2->viewport()->setAcceptDrops(true);
    // List3 holds the row list that Systemstand, Swap, the frequencies and the saved files read;
    // it stays hidden behind List2.
    List3 = Liste(Frame1, "List3", QRect(8, 18, 280, 100));
    List3->hide();
    Text10 = Steuerelement<QPlainTextEdit>(Frame1, QStringLiteral("Text10"), QRect(8, 18, 280, 100));
    Text10->hide();

    Frame7 = Rahmen(this, QStringLiteral("Frame7"), QStringLiteral("Gewinntabelle"),
                    QRect(Tw(4680), 24, Tw(Breite - 4780), 482));
    lstDetail = Liste(Frame7, "lstDetail", QRect(11, 18, Tw(Breite - 5110), 330));
    // lstG1 and lstG2 hold the two grouped views; Form_Load gives them lstDetail's place, and
    // option1_Click shows exactly one of the three.
    lstG1 = Liste(Frame7, "lstG1", QRect(11, 18, 100, 100));
    lstG2 = Liste(Frame7, "lstG2", QRect(11, 18, 100, 100));
    lstG1->hide();
    lstG2->hide();

    Frame2 = Rahmen(Frame7, QStringLiteral("Frame2"), QStringLiteral("Tabellenansicht"), QRect(11, 354, 330, 44));
    const char* ansichten[3] = {"&detailliert", "gruppiert &1", "gru&ppiert &2"};
    for (int i = 0; i < 3; ++i) {
        option1[size_t(i)] = Steuerelement<QRadioButton>(Frame2, ArrayName("option1", i), QRect(8 + 106 * i, 18, 104, 20));
        option1[size_t(i)]->setText(QString::fromUtf8(ansichten[i]));
        // Each button passes its own index, captured by value, to option1_Click.
        connect(option1[size_t(i)], &QRadioButton::clicked, this, [this, i] { option1_Click(i); });
    }
    option1[0]->setChecked(true);

    Label2 = Beschriftung(Frame7, QStringLiteral("Label2"), QStringLiteral("Tabelle speichern als:"), QRect(350, 358, 130, 16));
    Command12 = Knopf(Frame7, QStringLiteral("Command12"), QStringLiteral("Te&xt Datei"), QRect(350, 374, 90, 24));
    Command16 = Knopf(Frame7, QStringLiteral("Command16"), QStringLiteral("HT&ML Datei"), QRect(444, 374, 90, 24));
    Command20 = Knopf(Frame7, QStringLiteral("Command20"), QStringLiteral("&Clipboard"), QRect(538, 374, 90, 24));

    Check1 = Steuerelement<QCheckBox>(Frame7, QStringLiteral("Check1"), QRect(11, 410, 190, 20));
    Check1->setText(QStringLiteral("Auswertung &mit Superzahl"));
    // Checked to match the mitSZ = true set in Form_Load; Check1_Click keeps the two in step.
    Check1->setChecked(true);
    Command19 = Knopf(Frame7, QStringLiteral("Command19"), QStringLiteral("&Gewinntabellen erstellen"),
                      QRect(206, 406, 170, 28));
    Command4 = Knopf(Frame7, QStringLiteral("Command4"), QStringLiteral("Garantie&verhältnisse prüfen"),
                     QRect(380, 406, 178, 28));
    Command1 = Knopf(Frame7, QStringLiteral("Command1"), QStringLiteral("&Abbruch"), QRect(562, 406, 66, 28));
    // Cancel is enabled only while a run holds the lock set up by Rechenlauf.
    Command1->setEnabled(false);

    Command14 = Knopf(Frame7, QStringLiteral("Command14"), QStringLiteral("S&ystem importieren"), QRect(11, 442, 150, 28));
    Command14->setToolTip(QStringLiteral("System muss als ASCII Textdatei vorliegen."));
    Command5 = Knopf(Frame7, QStringLiteral("Command5"), QStringLiteral("&Swap"), QRect(165, 442, 80, 28));
    Command5->setToolTip(QStringLiteral("Systemzahlen des geladenen Systems ändern."));
    Command3 = Knopf(Frame7, QStringLiteral("Command3"), QStringLiteral("&Info"), QRect(249, 442, 70, 28));
    Command18 = Knopf(Frame7, QStringLiteral("Command18"), QStringLiteral("6"), QRect(323, 442, 28, 28));
    // Starts the six-combination check; it is hidden from the start.
    Command18->hide();
    Command8 = Knopf(Frame7, QStringLiteral("Command8"), QStringLiteral("<<    &Beenden"), QRect(514, 442, 114, 28));

    // The status strip; resizeEvent keeps it along the bottom edge whatever the height.
    Picture1 = Steuerelement<QWidget>(this, QStringLiteral("Picture1"), QRect(0, 0, width(), Tw(Streifen)));
    lblErrorStatus = Beschriftung(Picture1, QStringLiteral("lblErrorStatus"), QString(), QRect(8, 2, 940, 18));

    // The editing panel lies below the window's normal height.
    Picture2 = Steuerelement<QWidget>(this, QStringLiteral("Picture2"), QRect(0, 510, Tw(Breite), 190));
    frame3 = Rahmen(Picture2, QStringLiteral("frame3"), QStringLiteral("Systemzahlen auswählen"), QRect(8, 2, 172, 184));
    TippfeldWerte w;
    w.links = 120;
    w.oben = 270;
    w.breite = 300;
    w.hoehe = 300;
    w.abstand = 25;
    w.schrift = QStringLiteral("MS Sans Serif");
    w.groesse = 8.25;
    // Bezeichnung6 is indexed by the number itself, 1..49, as every loop over it here does.
    Bezeichnung6 = TippfeldBauen(frame3, w);
    for (int n = 1; n <= 49; ++n) {
        // The designed look of the field before the first reset: white, dark blue text.
        FarbeSetzen(Bezeichnung6[size_t(n)], {QPalette::Window}, FarbeWeiss);
        FarbeSetzen(Bezeichnung6[size_t(n)], {QPalette::WindowText}, FarbeDunkelblau);
        connect(Bezeichnung6[size_t(n)], &TippfeldLabel::Click, this, [this](int z) {
            // The hourglass covers the case where this click completes the choice and Swap
            // renumbers the whole system.
            Sanduhr sanduhr;
            zahl_umschalten(z);
        });
    }
    Command11 = Knopf(Picture2, QStringLiteral("Command11"), QStringLiteral("L&öschen"), QRect(188, 10, 92, 24));
    Command11->setToolTip(QStringLiteral("Löscht alle ausgewählten Systemzahlen im Tippfeld."));
    Command9 = Knopf(Picture2, QStringLiteral("Command9"), QStringLiteral("<"), QRect(188, 40, 44, 24));
    Command9->setToolTip(QStringLiteral("System transponieren, bis kleinste Systemzahl=1"));
    Command10 = Knopf(Picture2, QStringLiteral("Command10"), QStringLiteral(">"), QRect(236, 40, 44, 24));
    Command10->setToolTip(QStringLiteral("System transponieren, bis grösste Systemzahl=49"));
    Command2 = Knopf(Picture2, QStringLiteral("Command2"), QStringLiteral("&Zufall"), QRect(188, 70, 92, 24));
    Command7 = Knopf(Picture2, QStringLiteral("Command7"), QStringLiteral("S&peichern"), QRect(188, 100, 92, 24));
    Command7->setToolTip(QStringLiteral("Das System mit den veränderten Systemzahlen speichern."));
    Command6 = Knopf(Picture2, QStringLiteral("Command6"), QStringLiteral("&<<"), QRect(188, 158, 92, 24));
    Command6->setToolTip(QStringLiteral("Tippfeld verbergen."));
    cmdAnzahl = Knopf(Picture2, QStringLiteral("cmdAnzahl"), QStringLiteral("H&äufigkeit"), QRect(188, 130, 92, 24));
    cmdAnzahl->setToolTip(QStringLiteral("Häufigkeit der Systemzahlen im System"));
    cmdAnzahl->hide();
    Label1 = Beschriftung(Picture2, QStringLiteral("Label1"), QString(), QRect(290, 6, 480, 178));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lstZH = Liste(Picture2, "lstZH", QRect(780, 8, 170, 176));
    lstZH->setToolTip(QStringLiteral("Häufigkeit der Systemzahlen im System"));
    // Holds the frequencies as HTML lines, filled by cmdAnzahl_Click alongside lstZH and read by
    // Inhalt for the saved files.
    lstHTMLtemp = Liste(Picture2, "lstHTMLtemp", QRect(780, 8, 170, 100));
    lstHTMLtemp->hide();
    Picture2->hide();

    // Ties each button, and Check1, to its handler; Command18 is wired as well, though it starts
    // hidden.
    KlicksVerbinden(this, {{Command1, &frmGewinnliste::Command1_Click},   {Command2, &frmGewinnliste::Command2_Click},
                           {Command3, &frmGewinnliste::Command3_Click},   {Command4, &frmGewinnliste::Command4_Click},
                           {Command5, &frmGewinnliste::Command5_Click},   {Command6, &frmGewinnliste::Command6_Click},
                           {Command7, &frmGewinnliste::Command7_Click},   {Command8, &frmGewinnliste::Command8_Click},
                           {Command9, &frmGewinnliste::Command9_Click},   {Command10, &frmGewinnliste::Command10_Click},
                           {Command11, &frmGewinnliste::Command11_Click}, {Command12, &frmGewinnliste::Command12_Click},
                           {Command14, &frmGewinnliste::Command14_Click}, {Command16, &frmGewinnliste::Command16_Click},
                           {Command18, &frmGewinnliste::Command18_Click}, {Command19, &frmGewinnliste::Command19_Click},
                           {Command20, &frmGewinnliste::Command20_Click}, {cmdAnzahl, &frmGewinnliste::cmdAnzahl_Click},
                           {Check1, &frmGewinnliste::Check1_Click}});
}

void frmGewinnliste::Form_Load()
{
    // Centred with the panel, then the panel is cut off below.
    Zentrieren();
    Hoehe(HoeheOhnePanel);
    List2->SetzeZeilen({QString()});
    // detail_ starts with one empty line, so lstDetail shows one blank row through the reader
    // DetailZeigen gives it.
    detail_ = std::make_shared<Detailzeilen>();
    detail_->Anhaengen({std::string()});
    DetailZeigen();
    Label101->setText(QString());
    Frame7->setTitle(QStringLiteral("Gewinntabelle"));
    // Placeholder lines for the hidden lists until a system or a table replaces them.
    List3->SetzeZeilen({QStringLiteral("list3")});
    lstG1->SetzeZeilen({QStringLiteral("lstG1")});
    lstG2->SetzeZeilen({QStringLiteral("lstG2")});
    // The grouped views take exactly the detail list's place, so switching views swaps lists in
    // one spot.
    lstG1->setGeometry(lstDetail->geometry());
    lstG2->setGeometry(lstDetail->geometry());
    Check1->setToolTip(QStringLiteral("Wenn ausgewählt, wird die Gewinntabelle auch für die seit dem 04.05.2013 neuen "
                                      "Gewinnränge (6er, 5er, 4er, 3er und 2er mit Superzahl) ermittelt."));
    // Matches Check1, which the constructor checked; the next win table run passes mitSZ on.
    mitSZ = true;
}

void frmGewinnliste::Form_Unload(int&)
{
    // A run still going sees the flag at its next progress point and stops.
    Abbruchflag = true;
    Forms::Unload("frmInfoGewinnliste");
    // The menu is shown only when SystemfensterZeigen returns false.
    if (!SystemfensterZeigen()) MenueZeigen();
}

void frmGewinnliste::resizeEvent(QResizeEvent* e)
{
    Form::resizeEvent(e);
    // w stands where Breite stood in the constructor, so the frame and the three table lists keep
    // the right margins they were built with; std::max keeps a narrow window from asking for a
    // negative width.
    const int w = width() * 15;
    Frame7->resize(std::max(0, Tw(w - 4780)), Frame7->height());
    for (ListBox* l : {lstDetail, lstG1, lstG2}) l->resize(std::max(0, Tw(w - 5110)), l->height());
    Picture1->setGeometry(0, height() - Tw(Streifen), width(), Tw(Streifen));
}

void frmGewinnliste::Hoehe(int twips)
{
    // A fixed height: the user can change only the width, whose minimum the constructor set, and
    // the panel decides between the two heights.
    setFixedHeight(Tw(twips));
}

// ---- the held system ----

void frmGewinnliste::SystemUebernehmen(const Systemuebergabe& s)
{
    // Raising the counter makes any run that noted the former value drop its results when it
    // returns.
    ++systemStand_;
    Abbruchflag = true;  // a run on the former system ends and its results are dropped
    // A handed-over system is complete, so saving it with Command7_Click is allowed again.
    importFehlgeschlagen_ = false;
    List3->Clear();
    List2->Clear();
    detail_ = std::make_shared<Detailzeilen>();
    DetailZeigen();
    // Tag is the key loadParameter reads the Systemzahlen and their count from.
    Tag = Q(s.Tag);
    std::vector<std::string> l2 = s.List2, l3 = s.List3;
    List2->AddItems(l2);
    List3->AddItems(l3);
    if (s.alsEigenes) {
        // Opening the panel runs its loading: while SystemGeaendert is 0 the parameters are read
        // from Tag and marked and SystemGeaendert becomes -1, and the frequencies are filled when
        // List3 has rows. Closing it again leaves the window without the panel. If the panel was
        // already open, Command5_Click does nothing and only the closing happens.
        Command5_Click();
        Command6_Click();
    }
}

void frmGewinnliste::loadParameter()
{
    // Without a key, or when SystemparameterLesen fails, the held numbers and count stay as they
    // were.
    if (Tag.isEmpty()) return;
    int32_t n = 0;
    std::vector<int32_t> zahlen;
    if (!SystemparameterLesen(S(Tag), n, zahlen)) return;
    AnzahlSystemzahlen = n;
    Systemzahlen = zahlen;
    // Marks are only added: numbers marked earlier stay marked, and values outside 1..49 are
    // passed over.
    for (int32_t z : Systemzahlen)
        if (z >= 1 && z <= 49) TippfeldMarkierung(Bezeichnung6[size_t(z)], true);
}

Gewinnsystem frmGewinnliste::Systemstand() const
{
    Gewinnsystem s;
    s.Systemzahlen = Systemzahlen;
    // Cut or padded with 0 to AnzahlSystemzahlen held within 0..49; a 0 never hits and, not being
    // a distinct Systemzahl in 1..49, makes Automatisch count with masks. Example: Systemzahlen
    // {4, 9, 17} with AnzahlSystemzahlen 5 gives {4, 9, 17, 0, 0}.
    s.Systemzahlen.resize(size_t(std::clamp(AnzahlSystemzahlen, 0, 49)), 0);
    // The rows come from List3, each line split at '|' with its first six fields read as numbers.
    s.Reihen = ReihenLesen(Zeilen(List3));
    return s;
}

std::vector<std::string> frmGewinnliste::Zeilen(const ListBox* l) const
{
    std::vector<std::string> z;
    z.reserve(size_t(l->ListCount()));
    for (int32_t i = 0; i < l->ListCount(); ++i) z.push_back(l->ListS(i));
    return z;
}

void frmGewinnliste::DetailZeigen()
{
    // The reader captures its own copy of the shared pointer, so the lines it shows stay alive
    // even after detail_ is pointed at a new store.
    lstDetail->SetzeZeilen(static_cast<int32_t>(detail_->size()),
                           [d = detail_](int32_t i) { return Q((*d)[static_cast<size_t>(i)]); });
}

void frmGewinnliste::DetailAnhaengen(const std::vector<std::string>& zeilen)
{
    detail_->Anhaengen(zeilen);
    // The list keeps reading through the reader DetailZeigen set, which shares this store, so
    // passing the new count is enough.
    lstDetail->ZeilenGeaendert(static_cast<int32_t>(detail_->size()));
}

void frmGewinnliste::DetailSetzen(int32_t i, const std::string& text)
{
    // An index outside the lines is ignored: DetailSetzen(19, ...) changes nothing when the table
    // holds fewer than 20 lines.
    if (i < 0 || static_cast<size_t>(i) >= detail_->size()) return;
    detail_->Setzen(static_cast<size_t>(i), text);
    lstDetail->ZeilenGeaendert(static_cast<int32_t>(detail_->size()));
}

void frmGewinnliste::Setzen(ListBox* l, const std::vector<std::string>& z)
{
    std::vector<QString> q;
    q.reserve(z.size());
    for (const auto& s : z) q.push_back(Q(s));
    // Replaces all lines of the list at once.
    l->SetzeZeilen(q);
}

// ---- runs ----

Form::Laufart frmGewinnliste::Rechenlauf()
{
    // Nothing that changes the system, the Superzahl mode or starts a second run
    // while one is on; closing cancels it (the window then closes when it returned).
    return {.abbrechen = [this] { Abbruchflag = true; }, .sperren = [this](bool an) {
                // Locking disables the import, the panel, the Superzahl switch and the three run
                // buttons and enables only cancel; unlocking reverses each.
                for (QWidget* w :
                     std::initializer_list<QWidget*>{Command14, Command5, Check1, Picture2, Command18, Command19, Command4})
                    w->setEnabled(!an);
                Command1->setEnabled(an);
                if (an) takt_.Neu(Takt::Beginn::Sofort);  // the first progress point yields at once
            }};
}

bool frmGewinnliste::Zwischendurch()
{
    // Gives the progress clock its turn and then reports whether a cancel was asked for; the
    // progress callbacks return this value, and true stops the enumeration.
    takt_.Zwischendurch();
    return Abbruchflag;
}

std::string frmGewinnliste::Zeitangabe()
{
    // Stops the clock started by ResetTimer; Elapsed is divided by 1000 to give seconds with three
    // decimals, so 1234 reads " Bearbeitungszeit: 1.234 Sek. ".
    uhr_.StopTimer();
    return " Bearbeitungszeit: " + Format(uhr_.Elapsed() / 1000.0, "0.000") + " Sek. ";
}

void frmGewinnliste::Command19_Click()
{
    // A run needs a held system; otherwise the user is sent to the import button.
    if (!SystemGehalten()) {
        Meldung(this, "Bitte zunächst ein Lottosystem importieren.");
        Command14->setFocus();
        return;
    }
    // A second start while a run is on is ignored.
    if (Laeuft()) return;
    uhr_.ResetTimer();
    // While SystemGeaendert is 0 the handed-over system is unedited, and its Systemzahlen are read
    // from Tag first.
    if (LOTTO1.SystemGeaendert == 0) loadParameter();
    if (AnzahlSystemzahlen == 0) return;
    Lauf lauf(*this, Rechenlauf());
    // If the lock cannot be taken nothing starts; otherwise lauf keeps the controls locked until
    // Entsperren.
    if (!lauf) return;
    lblErrorStatus->clear();
    // The table fills the detail list, so the detailed view is shown from the start.
    option1[0]->setChecked(true);
    option1_Click(0);
    Frame2->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{Command20, Command12, Command16, Command8}) w->setEnabled(false);
    // Cleared only after the lock is held, so a cancel from an earlier run does not stop this one.
    Abbruchflag = false;
    lblErrorStatus->clear();
    Label101->clear();
    lstG1->Clear();
    lstG1->hide();
    detail_ = std::make_shared<Detailzeilen>();
    DetailZeigen();
    // The counter and the system are taken before the run; Systemstand reads List3 once here, and
    // the run works on this copy only.
    const int stand = systemStand_;
    const Gewinnsystem system = Systemstand();
    {
        Sanduhr sanduhr;
        repaint();
        Gewinntabellenangaben a;
        a.mitSZ = mitSZ;
        // Tells the table builder whether the system is still the handed-over one, which
        // SystemGeaendert 0 marks.
        a.uebergeben = LOTTO1.SystemGeaendert == 0;
        a.list2 = Zeilen(List2);
        Gewinntabellenmeldung m;
        // Progress shows the text and polls cancel; returning true ends the enumeration.
        m.fortschritt = [this](const std::string& t) {
            Label101->setText(Q(t));
            return Zwischendurch();
        };
        m.status = [this](const std::string& t) { Label101->setText(Q(t)); };
        m.zwischendurch = [this] { return Zwischendurch(); };
        // The results go into stand_ and are taken over below only if no new system arrived in the
        // meantime.
        GewinntabellenErstellen(system, a, stand_, m);
    }
    // A system loaded during the run raised systemStand_: the results then belong to the former
    // system and are dropped.
    if (stand == systemStand_) {
        kombiZaehler = stand_.kombiZaehler;
        anzahlKombis = stand_.anzahlKombis;
        // Keeping the system together with its coverage counts lets Command4_Click reuse them when
        // it checks an equal system.
        abdeckungSystem_ = system;
        abdeckung_ = stand_.abdeckung;
        detail_ = std::make_shared<Detailzeilen>(stand_.lstDetail);
        DetailZeigen();
        // The grouped lists are replaced only when the run produced new ones.
        if (stand_.g1Neu) Setzen(lstG1, stand_.lstG1);
        if (stand_.g2Neu) Setzen(lstG2, stand_.lstG2);
        // A cancel seen by the builder itself and one asked for afterwards both count.
        const bool abgebrochen = Abbruchflag || stand_.abgebrochen;
        Label101->setText(abgebrochen ? Label101->text() + QStringLiteral(", Action wurde abgebrochen.")
                                      : QStringLiteral("Fertig!"));
        Label101->setText(Label101->text() + Q(Zeitangabe()));
    }
    Frame2->setEnabled(true);
    // Unlocks before the save and exit buttons come back, the reverse of the order used at the
    // start.
    lauf.Entsperren();
    for (QWidget* w : std::initializer_list<QWidget*>{Command20, Command12, Command16, Command8}) w->setEnabled(true);
    lstDetail->viewport()->update();
}

void frmGewinnliste::Command4_Click()
{
    if (!SystemGehalten()) {
        Meldung(this, "Bitte zunächst ein Lottosystem laden.");
        return;
    }
    // Without the lock nothing is checked.
    Lauf lauf(*this, Rechenlauf());
    if (!lauf) return;
    Abbruchflag = false;
    Label101->clear();
    uhr_.ResetTimer();
    option1[0]->setChecked(true);
    option1_Click(0);
    // A copy is edited, so the lines lstDetail reads stay untouched until DetailZeigen points it
    // at the copy; the win table lines already there are kept and the guarantee frame is written
    // into them.
    detail_ = std::make_shared<Detailzeilen>(*detail_);
    GarantierahmenEinsetzen(*detail_);
    DetailZeigen();
    lstDetail->SetTopIndex(0);
    if (LOTTO1.SystemGeaendert == 0) loadParameter();
    const int stand = systemStand_;
    // With no Systemzahlen the frame stays empty.
    if (AnzahlSystemzahlen != 0) {
        const Gewinnsystem s = Systemstand();
        // The counts a complete win table of the same system made along.
        const bool gezaehlt = s == abdeckungSystem_;
        bool bisZumEnde = true;
        // One pass per drawn count m = 2..6; a cancel seen between two passes leaves bisZumEnde
        // false, so the closing lines are not written.
        for (int m = 2; m <= 6; ++m) {
            if (Abbruchflag) {
                bisZumEnde = false;
                break;
            }
            Abdeckung a;
            {
                Sanduhr sanduhr;
                // The total for the progress text, for example C(10, 2) = 45 pairs for a system of
                // 10 Systemzahlen.
                const int32_t c = Teilmengenzahl(int(s.Systemzahlen.size()), m);
                const Abdeckung* bekannt = nullptr;
                // A stored entry is used only when its m was set to m, which a default Abdeckung
                // with m = 0 never is; the check then reads the known counts instead of counting
                // again.
                if (gezaehlt && abdeckung_[size_t(m)].m == m) bekannt = &abdeckung_[size_t(m)];
                a = AbdeckungPruefen(
                    s, m,
                    [&](int32_t z) {
                        Label101->setText(Q(Pruefetext(z, c, m)));
                        return Zwischendurch();
                    },
                    Zaehlverfahren::Automatisch, bekannt);
            }
            // A system loaded during the check ends it, and its results are not written.
            if (stand != systemStand_) break;
            anzahlKombis = a.getestet;
            // Each pair is a line index in the frame and its text; indices beyond the table are
            // ignored by DetailSetzen.
            for (const auto& [nr, text] : Abdeckungszeilen(a)) DetailSetzen(nr, text);
            // After a full pass the progress text shows the total as reached.
            if (!Abbruchflag) Label101->setText(Q(Pruefetext(a.C, a.C, m)));
            lstDetail->viewport()->update();
        }
        if (stand == systemStand_) {
            if (bisZumEnde) {
                // The closing rule and an empty line finish the frame only after all five passes
                // ran.
                DetailSetzen(19, "  |--------|-------------|-------------|------------|-------------|------------|");
                DetailSetzen(20, "\t\t");
                Label101->setText(Abbruchflag ? Label101->text() + QStringLiteral(", Action wurde abgebrochen.")
                                              : QStringLiteral("Fertig!"));
                Label101->setText(Label101->text() + Q(Zeitangabe()));
            } else {
                // A cancel between passes only adds the notice to the last progress text.
                Label101->setText(Label101->text() + QStringLiteral(", Action wurde abgebrochen."));
            }
        }
    }
    // After any cancel the frame's first line takes the cancelled title.
    if (Abbruchflag && stand == systemStand_ && AnzahlSystemzahlen != 0)
        DetailSetzen(0, Garantietitel(true));
}

void frmGewinnliste::Command18_Click()
{
    if (!SystemGehalten()) {
        Meldung(this, "Bitte zunächst ein Lottosystem importieren.");
        return;
    }
    uhr_.ResetTimer();
    // As with the win tables, an unedited handed-over system reads its numbers from Tag first.
    if (LOTTO1.SystemGeaendert == 0) loadParameter();
    if (AnzahlSystemzahlen == 0) return;
    Lauf lauf(*this, Rechenlauf());
    if (!lauf) return;
    Abbruchflag = false;
    const int stand = systemStand_;
    Sechserpruefung p;
    {
        Sanduhr sanduhr;
        const Gewinnsystem s = Systemstand();
        // The total for the progress text: a system of 12 Systemzahlen has C(12, 6) = 924
        // six-subsets.
        const int32_t c = Teilmengenzahl(int(s.Systemzahlen.size()), 6);
        p = Checker6(s, [&](int32_t z) {
            Label101->setText(Q(Pruefetext(z, c, 6)));
            return Zwischendurch();
        });
    }
    if (stand == systemStand_) {
        anzahlKombis = p.getestet;
        // The result lines are appended after what lstDetail already shows, not put in its place.
        DetailAnhaengen(Checker6Zeilen(p));
        if (!Abbruchflag) Label101->setText(Q(Pruefetext(p.C, p.C, 6)));
        Label101->setText(Abbruchflag ? Label101->text() + QStringLiteral(", Action wurde abgebrochen.")
                                      : QStringLiteral("Fertig!"));
        Label101->setText(Label101->text() + Q(Zeitangabe()));
    }
}

// Only sets the flag; the run stops at its next progress point, where Zwischendurch returns it.
void frmGewinnliste::Command1_Click() { Abbruchflag = true; }

// Read by the next win table run; Rechenlauf disables Check1 while one is on.
void frmGewinnliste::Check1_Click() { mitSZ = Check1->isChecked(); }

void frmGewinnliste::option1_Click(int Index)
{
    static const char* const hinweise[3] = {
        "Ansicht 1: Detaillierte Darstellung aller Gewinnfälle.",
        "Ansicht 2: Die jeweiligen Gewinnränge mit gleicher Trefferanzahl gruppiert dargestellt.",
        "Ansicht 3: Nur der höchste Gewinnrang gruppiert dargestellt."};
    // Any other index is ignored; otherwise exactly one of the three lists is visible and the
    // status strip names the view.
    if (Index < 0 || Index > 2) return;
    lstDetail->setVisible(Index == 0);
    lstG1->setVisible(Index == 1);
    lstG2->setVisible(Index == 2);
    lblErrorStatus->setText(QString::fromUtf8(hinweise[Index]));
}

void frmGewinnliste::Command8_Click() { Unload(); }

void frmGewinnliste::Command3_Click()
{
    auto* info = Forms::Get<frmInfoGewinnliste>("frmInfoGewinnliste");
    if (!info) return;
    // Application-modal, so the other windows take no input while the info window is open.
    info->setWindowModality(Qt::ApplicationModal);
    info->Show();
}

void frmGewinnliste::Command20_Click()
{
    Sanduhr sanduhr;
    ZwischenablageLeeren();
    QString text;
    // Non-empty grouped lists come first, each followed by blank lines, then the detail list;
    // every line ends with \r\n.
    for (ListBox* l : {lstG1, lstG2}) {
        if (l->ListCount() < 1) continue;
        for (int32_t i = 0; i < l->ListCount(); ++i) text += l->List(i) + QStringLiteral("\r\n");
        text += QStringLiteral("\r\n\r\n");
    }
    for (int32_t i = 0; i < lstDetail->ListCount(); ++i) text += lstDetail->List(i) + QStringLiteral("\r\n");
    // The clipboard was cleared above, so with no lines at all it is left empty.
    if (!text.isEmpty()) ZwischenablageSetzen(text);
}

// ---- the editing panel ----

void frmGewinnliste::Markieren(int n, bool an)
{
    // Numbers outside 1..49 are ignored, which keeps the shifting loops below within the field.
    if (n >= 1 && n <= 49) TippfeldMarkierung(Bezeichnung6[size_t(n)], an);
}

std::vector<int32_t> frmGewinnliste::Gewaehlt() const
{
    std::vector<int32_t> z;
    // Scanned from 1 upward, so the chosen numbers come out in ascending order, the order in which
    // Swap assigns them to positions.
    for (int n = 1; n <= 49; ++n)
        if (TippfeldIstMarkiert(Bezeichnung6[size_t(n)])) z.push_back(n);
    return z;
}

void frmGewinnliste::Command5_Click()
{
    // An open panel is left as it is.
    if (Picture2->isVisible()) return;
    if (!SystemGehalten()) {
        Meldung(this, "Bitte zunächst ein Lottosystem laden.");
        return;
    }
    Picture2->show();
    Label1->setText(QString::fromUtf8(Panelerklaerung));
    if (LOTTO1.SystemGeaendert == 0) {
        loadParameter();
        // Reading once and setting SystemGeaendert to -1 keeps later runs from reloading the
        // numbers from Tag over the edited ones.
        LOTTO1.SystemGeaendert = -1;
    }
    frame3->setTitle(QString::number(AnzahlSystemzahlen) + QStringLiteral(" Systemzahlen auswählen"));
    Hoehe(HoeheMitPanel);
    // The frequency list is filled only when there are rows.
    if (List3->ListCount() >= 1) cmdAnzahl_Click();
}

void frmGewinnliste::Command6_Click()
{
    Picture2->hide();
    Hoehe(HoeheOhnePanel);
}

void frmGewinnliste::zahl_umschalten(int Index)
{
    // During a run the field does not react, since a change would renumber the rows the run reads.
    if (Index < 1 || Index > 49 || Laeuft()) return;
    const auto gewaehlt = int32_t(Gewaehlt().size());
    const bool markiert = TippfeldIstMarkiert(Bezeichnung6[size_t(Index)]);
    // A number is marked only while fewer than AnzahlSystemzahlen are chosen; a marked one is
    // unmarked.
    if (gewaehlt < AnzahlSystemzahlen && !markiert) Markieren(Index, true);
    else if (markiert) Markieren(Index, false);
    // With N = 10 and nine marked, marking a tenth completes the choice and Swap renumbers the
    // system; with fewer marked, the shown system and frequencies no longer match the marks and
    // are cleared.
    if (int32_t(Gewaehlt().size()) < AnzahlSystemzahlen) {
        List2->Clear();
        lstZH->Clear();
    } else {
        Swap();
    }
}

void frmGewinnliste::Swap()
{
    Sanduhr sanduhr;
    // Repaints are held back while the lists are rebuilt.
    setUpdatesEnabled(false);
    const std::vector<std::string> alt = Zeilen(List3);
    // The pattern is taken from the rows and the numbers before the change.
    const auto muster = Positionsmuster(alt, Systemzahlen);
    // The chosen numbers in ascending order take the positions; with fewer chosen the
    // last positions keep their numbers.
    std::vector<int32_t> neu = Systemzahlen;
    neu.resize(size_t(std::clamp(AnzahlSystemzahlen, 0, 49)), 0);
    const std::vector<int32_t> gewaehlt = Gewaehlt();
    // Example: Systemzahlen {3, 7, 12, 20} with the two chosen numbers {5, 9} gives {5, 9, 12,
    // 20}.
    for (size_t i = 0; i < neu.size() && i < gewaehlt.size(); ++i) neu[i] = gewaehlt[i];
    Systemzahlen = neu;
    // The rows are renumbered from the old pattern to the new Systemzahlen, and both lists are
    // replaced.
    const Umnummerierung u = SystemUmnummerieren(muster, Systemzahlen, alt);
    Setzen(List2, u.list2);
    Setzen(List3, u.list3);
    cmdAnzahl_Click();
    setUpdatesEnabled(true);
}

void frmGewinnliste::zufall()
{
    // The field is cleared first, so only the drawn numbers are marked.
    TippfeldLeeren(Bezeichnung6);
    Gezogen gezogen{};
    for (int32_t z : Zufallsziehung(AnzahlSystemzahlen, gezogen, zufall_)) Markieren(z, true);
}

void frmGewinnliste::Command2_Click()
{
    Sanduhr sanduhr;
    // As the panel text says, random choice works only with at least one and fewer than 49
    // Systemzahlen.
    if (AnzahlSystemzahlen < 1 || AnzahlSystemzahlen > 48) return;
    zufall();
    Swap();
}

void frmGewinnliste::Command10_Click()
{
    // Shifts each number up by one; refused when the number at the last position is already 49.
    // Example: {3, 7, 12} marks {4, 8, 13}, and Swap takes them over.
    if (AnzahlSystemzahlen < 1 || size_t(AnzahlSystemzahlen) > Systemzahlen.size()) return;
    if (Systemzahlen[size_t(AnzahlSystemzahlen - 1)] >= 49) return;
    TippfeldLeeren(Bezeichnung6);
    for (int32_t i = 0; i < AnzahlSystemzahlen; ++i) Markieren(Systemzahlen[size_t(i)] + 1, true);
    Swap();
}

void frmGewinnliste::Command9_Click()
{
    // The mirror of Command10_Click: each number goes down by one, refused when the first position
    // holds 1 or less.
    if (AnzahlSystemzahlen < 1 || Systemzahlen.empty()) return;
    if (Systemzahlen[0] <= 1) return;
    TippfeldLeeren(Bezeichnung6);
    for (int32_t i = 0; i < AnzahlSystemzahlen && size_t(i) < Systemzahlen.size(); ++i)
        Markieren(Systemzahlen[size_t(i)] - 1, true);
    Swap();
}

void frmGewinnliste::Command11_Click()
{
    // Only the marks and the shown lists go; Systemzahlen and List3 keep their values until a full
    // choice runs Swap.
    List2->Clear();
    lstZH->Clear();
    TippfeldLeeren(Bezeichnung6);
}

void frmGewinnliste::cmdAnzahl_Click()
{
    // Counts from the rows in List3 and writes the result both as list lines and as HTML for the
    // saved table.
    const auto h = Haeufigkeiten(Zeilen(List3));
    Setzen(lstZH, Haeufigkeitszeilen(h));
    Setzen(lstHTMLtemp, HaeufigkeitHtml(h));
}

// ---- files ----

Gewinntabelleninhalt frmGewinnliste::Inhalt()
{
    // Saved files always carry the frequencies, so they are computed here if the list is empty.
    if (lstZH->ListCount() == 0) cmdAnzahl_Click();
    Gewinntabelleninhalt i;
    i.lstDetail = Zeilen(lstDetail);
    i.lstG1 = Zeilen(lstG1);
    i.lstG2 = Zeilen(lstG2);
    i.list3 = Zeilen(List3);
    i.lstZH = Zeilen(lstZH);
    i.lstHTMLtemp = Zeilen(lstHTMLtemp);
    i.n = AnzahlSystemzahlen;
    return i;
}

void frmGewinnliste::Speichern(const QString& filter, const QString& endung,
                               const std::function<std::string(const Gewinntabelleninhalt&)>& text)
{
    // Nothing is saved while the detail list has no lines.
    if (lstDetail->ListCount() == 0) {
        MsgBox(QStringLiteral("Es wurde noch keine Gewinntabelle erzeugt."), vbOKOnly, Titel(), this);
        return;
    }
    QString ordner = ImportOrdner.isEmpty() ? Q(ProgrammOrdner()) : ImportOrdner;
    QString pfad;
    // The suggested name is built from the number of Systemzahlen and of rows.
    DateiSpeichern(this, QStringLiteral("Gewinntabelle speichern unter"), ordner,
                   Q(GewinntabelleDateiname(AnzahlSystemzahlen, List3->ListCount())), filter, endung, &pfad);
    if (pfad.isEmpty()) return;
    std::string inhalt;
    {
        Sanduhr sanduhr;
        // The text is built from all the lists and converted to Cp1252 before writing.
        inhalt = NachCp1252(text(Inhalt()));
    }
    // The file replaces an older one only when it is written whole; a failure is reported.
    if (!DateiSchreibenOderMelden(S(pfad), inhalt, this)) return;
    ShellOeffnen(pfad);
}

void frmGewinnliste::Command12_Click() { speichern_txt(); }
void frmGewinnliste::Command16_Click() { speichern_html(); }

void frmGewinnliste::speichern_txt()
{
    Speichern(QStringLiteral("Gewinntabelle (*.txt)|*.txt"), QStringLiteral("*.txt"),
              [](const Gewinntabelleninhalt& i) { return GewinntabelleText(i); });
}

void frmGewinnliste::speichern_html()
{
    const QString titel = windowTitle();
    Speichern(QStringLiteral("Gewinntabelle (*.html)|*.html"), QStringLiteral("*.html"),
              [this](const Gewinntabelleninhalt& i) {
                  // GewinntabelleHtml reports progress texts through this callback, which shows
                  // each non-empty one as the window title; the title is restored after saving.
                  return GewinntabelleHtml(i, TagText(Heute()), [this](const std::string& text) {
                      if (!text.empty()) setWindowTitle(Q(text));
                  });
              });
    setWindowTitle(titel);
}

void frmGewinnliste::Command14_Click()
{
    // An import replaces the lists a run reads: not while one is on.
    if (Laeuft()) return;
    // Repaints stay off until the import ends, and are turned back on along every return path
    // below.
    setUpdatesEnabled(false);
    Frame7->setTitle(QStringLiteral("Gewinntabelle"));
    QString pfad;
    // A path set by a drop is used once and cleared, so the next click opens the dialog again.
    if (!Command14_Tag.isEmpty()) {
        pfad = Command14_Tag;
        Command14_Tag.clear();
    } else {
        QString ordner = ImportOrdner, voll;
        DateiOeffnen(this, QStringLiteral("Bitte ein Lottosystem (ASCII-Textdatei) auswählen..."), ordner, QString(),
                     QStringLiteral("Lotto-Systemdatei (txt;asc;csv)|*.txt;*asc;*csv| Alle Dateien (*.*)|*.*"),
                     QStringLiteral("*.*"), &voll);
        if (!voll.isEmpty()) {
            // The folder is kept with a trailing '/' for the next dialog and for saving.
            ImportOrdner = ordner.endsWith(QLatin1Char('/')) ? ordner : ordner + QLatin1Char('/');
            pfad = voll;
        }
    }
    if (pfad.isEmpty()) {
        setUpdatesEnabled(true);
        return;
    }
    Sanduhr sanduhr;
    // A new system is on its way: results from runs on the former one are dropped.
    ++systemStand_;
    // Until the file has loaded, the former (also a handed-over) system is gone.
    importFehlgeschlagen_ = true;
    AnzahlSystemzahlen = 0;
    Systemzahlen.clear();
    Label101->clear();
    for (ListBox* l : {List2, List3, lstG1, lstG2}) l->Clear();
    detail_ = std::make_shared<Detailzeilen>();
    DetailZeigen();
    TippfeldLeeren(Bezeichnung6);
    std::string inhalt;
    // If reading fails the window is left with no system, and importFehlgeschlagen_ stays set.
    if (!DateiLesen(S(pfad), inhalt)) {
        setUpdatesEnabled(true);
        MsgBox(QStringLiteral("Die Datei ") + pfad + QStringLiteral(" konnte nicht gelesen werden."), vbInformation,
               Titel(), this);
        return;
    }
    const Systemdatei d = SystemdateiLesen(inhalt, true);
    // Both lists are filled even when the file did not load whole, so the rows before the faulty
    // one are shown.
    Setzen(List2, d.List2);
    Setzen(List3, d.List3);
    if (d.Geladen()) {
        importFehlgeschlagen_ = false;
        Systemzahlen = d.Systemzahlen;
        AnzahlSystemzahlen = int32_t(Systemzahlen.size());
        for (int32_t z : Systemzahlen) Markieren(z, true);
        // SystemGeaendert -1 keeps the runs from reading numbers from Tag over the imported ones.
        LOTTO1.SystemGeaendert = -1;
        Frame7->setTitle(QStringLiteral("Gewinntabelle für Systemdatei: ") + Q(DateiName(S(pfad))));
        frame3->setTitle(QString::number(AnzahlSystemzahlen) + QStringLiteral(" Systemzahlen auswählen"));
    }
    setUpdatesEnabled(true);
    // The reader's message, if any, comes after repaints are back on.
    if (!d.meldung.empty()) MsgBox(Q(d.meldung), d.meldungFlags, Q(d.meldungTitel), this);
    if (d.Geladen()) cmdAnzahl_Click();
}

void frmGewinnliste::Command7_Click()
{
    // An empty List2 has nothing to save.
    if (List2->ListCount() == 0) return;
    // After a failed import the lists hold only the rows before the faulty one: saved
    // over the original, the rest of the system would be gone.
    if (importFehlgeschlagen_) {
        Meldung(this, "Bitte zunächst ein Lottosystem importieren.");
        Command14->setFocus();
        return;
    }
    QString ordner = ImportOrdner.isEmpty() ? Q(ProgrammOrdner()) : ImportOrdner, pfad;
    // The suggested name carries the counts: 12 Systemzahlen in 22 rows give System-12Z-in-22R.
    DateiSpeichern(this, QStringLiteral("Modifiziertes System speichern unter"), ordner,
                   QStringLiteral("System-%1Z-in-%2R").arg(AnzahlSystemzahlen).arg(List3->ListCount()),
                   QStringLiteral("Gewinntabelle (*.txt)|*.txt"), QStringLiteral("*.txt"), &pfad);
    if (pfad.isEmpty()) return;
    // The draw files' message would name the wrong files: say which file it was.
    int fehler = 0;
    // A disk-full error code gets its own message and any other failure the general one, both
    // naming the path.
    if (!SystemdateiSchreiben(S(pfad), Zeilen(List2), Zeilen(List3), &fehler))
        SchreibfehlerMelden(this, DatentraegerVoll(fehler) ? DatentraegerVollText(pfad) : Schreibfehlertext(pfad));
}

void frmGewinnliste::DateiFallenLassen(const QString& pfad)
{
    // Drops are taken only when no run is on and the extension passes SystemdateiEndung; the path
    // then goes through the import as if picked in the dialog.
    if (Laeuft() || !SystemdateiEndung(S(pfad))) return;
    Command14_Tag = pfad;
    Command14_Click();
}

void frmGewinnliste::dragEnterEvent(QDragEnterEvent* e)
{
    // Any drag carrying URLs is accepted here; the file type is checked only on drop.
    if (e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void frmGewinnliste::dropEvent(QDropEvent* e)
{
    const auto urls = e->mimeData()->urls();
    if (urls.isEmpty()) return;
    e->acceptProposedAction();
    // Only the first dropped file is imported.
    DateiFallenLassen(urls.first().toLocalFile());
}

bool frmGewinnliste::eventFilter(QObject* o, QEvent* e)
{
    if (o == List2->viewport()) {
        if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
            auto* d = static_cast<QDragMoveEvent*>(e);
            if (d->mimeData()->hasUrls()) d->acceptProposedAction();
            // Returning true keeps the list's own drag handling from taking the event.
            return true;
        }
        if (e->type() == QEvent::Drop) {
            dropEvent(static_cast<QDropEvent*>(e));
            return true;
        }
    }
    return Form::eventFilter(o, e);
}
