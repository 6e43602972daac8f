/*
 * Shared window for the neighbour-number searches; each window passes its own headers for columns
 * 2 and 4 and the width of column 2. The five search buttons and their counters are indexed by k.
 * A run calls SucheBeginnen, then repeatedly Nachgeben and StandZeigen with ZeilenSchreiben, and
 * ends with SucheBeenden. Window updates and list redraw stay off until SucheBeenden, so the two
 * calls must be paired. Suchlaufabbruch is shared by the cancel button, the close path from
 * Suchlauf and Nachgeben.
 */
#include "search/neighbours/NachbarfensterQt.h"

#include <QApplication>
#include <QGuiApplication>

#include "core/kit/Farben.h"
#include "core/kit/Format.h"
#include "platform/Knopfklick.h"
#include "platform/Laufkit.h"
#include "platform/Schreiben.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"

namespace {

// Text fields of this window show right-aligned numbers.
QLineEdit* Textfeld(QWidget* eltern, const QString& name, QRect r)
{
    auto* t = Steuerelement<QLineEdit>(eltern, name, r);
    t->setAlignment(Qt::AlignRight);
    return t;
}
}  // namespace

Nachbarfenster::Nachbarfenster(const QString& name, const char* spalte2, int breite2, const char* spalte4,
                               const QSize& groesse)
    : Form(name), spalte2_(spalte2), breite2_(breite2), spalte4_(spalte4)
{
    setWindowTitle(QStringLiteral("Suche nach zusammenhängenden Zahlengruppen (Zahlennachbarn)"));
    setFixedSize(groesse);

    Label2 = Beschriftung(this, QStringLiteral("Label2"), QStringLiteral("In diesen Ziehungen sind Zahlennachbarn vorhanden"),
                          QRect(12, 34, 600, 18));
    ListView1 = new ListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setGeometry(12, 54, 600, 380);
    ListViewSchrift schrift;
    schrift.Name = "Tahoma";
    schrift.Size = 9;
    ListView1->Font(schrift);
    Liste3 = Steuerelement<ListBox>(this, QStringLiteral("Liste3"), QRect(12, 54, 200, 100));
    Liste3->hide();

    Bezeichnung2 = Beschriftung(this, QStringLiteral("Bezeichnung2"), QStringLiteral("Bezeichnung2"), QRect(12, 440, 600, 18));
    Bezeichnung1 = Beschriftung(this, QStringLiteral("Bezeichnung1"),
                                QStringLiteral("Anzahl der durchgeführten Gruppenvergleiche   -->"), QRect(12, 466, 336, 18));
    Text7 = Textfeld(this, QStringLiteral("Text7"), QRect(350, 463, 100, 22));
    Bezeichnung10 = Beschriftung(this, QStringLiteral("Bezeichnung10"), QStringLiteral("BITTE WARTEN !"),
                                 QRect(462, 463, 150, 22));
    Bezeichnung10->setFont(VBSchrift(QStringLiteral("MS Sans Serif"), 9.75, true));
    Bezeichnung10->setStyleSheet(QStringLiteral("color: %1;").arg(FarbeCss(FarbeRot)));
    Bezeichnung10->hide();

    Rahmen5 = Rahmen(this, QStringLiteral("Rahmen5"), QString(), QRect(626, 6, 250, 196));
    Rahmen3 = Rahmen(this, QStringLiteral("Rahmen3"), QStringLiteral("Zahlengruppen"), QRect(626, 208, 250, 160));
    Rahmen1 = Rahmen(this, QStringLiteral("Rahmen1"), QStringLiteral("Notwendige Suchläufe"), QRect(626, 374, 250, 80));

    const char* namen[5] = {"Command1", "Befehl12", "Befehl1", "Befehl3", "Befehl4"};
    const char* kaesten[5] = {"txtZweier", "txtDreier", "txtVierer", "txtFünfer", "txtSechser"};
    // Buttons are stacked 34 pixels apart and counters 26 apart. Worked: i=4 places the button at
    // y=156 and its counter at y=126.
    for (int i = 0; i < 5; ++i) {
        suchknoepfe_[static_cast<size_t>(i)] =
            Knopf(Rahmen5, QString::fromLatin1(namen[i]), QString(), QRect(12, 20 + i * 34, 226, 28));
        zaehler_[static_cast<size_t>(i)] =
            Textfeld(Rahmen3, QString::fromUtf8(kaesten[i]), QRect(168, 22 + i * 26, 70, 22));
    }
    Command1 = suchknoepfe_[0];
    Befehl12 = suchknoepfe_[1];
    Befehl1 = suchknoepfe_[2];
    Befehl3 = suchknoepfe_[3];
    Befehl4 = suchknoepfe_[4];
    txtZweier = zaehler_[0];
    txtDreier = zaehler_[1];
    txtVierer = zaehler_[2];
    txtFuenfer = zaehler_[3];
    txtSechser = zaehler_[4];
    Befehl12->setToolTip(QStringLiteral("Sucht zusammenhängende Dreier-Gruppen (z.B. 31,32,33)."));
    Befehl1->setToolTip(QStringLiteral("Sucht Vierer-Gruppen (z.B. 11,12,13,14)."));
    Befehl3->setToolTip(QStringLiteral("Sucht Fünfer-Gruppen (z.B. 11,12,13,14,15)."));
    Befehl4->setToolTip(QStringLiteral("Sucht Sechser-Gruppen (z.B. 19,20,21,22,23,24)."));

    Bezeichnung6 = Beschriftung(Rahmen1, QStringLiteral("Bezeichnung6"), QString(), QRect(12, 24, 40, 20));
    Bezeichnung7 = Beschriftung(Rahmen1, QStringLiteral("Bezeichnung7"), QStringLiteral("davon erreicht"),
                                QRect(60, 24, 110, 20));
    Bezeichnung8 = Beschriftung(Rahmen1, QStringLiteral("Bezeichnung8"), QString(), QRect(176, 24, 60, 20));
    Bezeichnung11 = Beschriftung(Rahmen1, QStringLiteral("Bezeichnung11"), QString(), QRect(12, 52, 226, 20));

    Befehl5 = Knopf(this, QStringLiteral("Befehl5"), QStringLiteral("&Abbrechen"), QRect(626, 466, 80, 28));
    Befehl5->setToolTip(QStringLiteral("Bricht den Suchlauf ab."));
    Command2 = Knopf(this, QStringLiteral("Command2"), QStringLiteral("&Export"), QRect(711, 466, 80, 28));
    Command2->setToolTip(QStringLiteral("Exportiert die Suchliste als HTML-Dateii."));
    Command2->setEnabled(false);
    Befehl2 = Knopf(this, QStringLiteral("Befehl2"), QStringLiteral("&<<"), QRect(796, 466, 80, 28));
    Befehl2->setToolTip(QStringLiteral("Zum Auswahlmenü"));

    KlicksVerbinden(this, {{Command1, &Nachbarfenster::Command1_Click}, {Befehl12, &Nachbarfenster::Befehl12_Click},
                           {Befehl1, &Nachbarfenster::Befehl1_Click}, {Befehl3, &Nachbarfenster::Befehl3_Click},
                           {Befehl4, &Nachbarfenster::Befehl4_Click}, {Command2, &Nachbarfenster::Command2_Click},
                           {Befehl5, &Nachbarfenster::Befehl5_Click}, {Befehl2, &Nachbarfenster::Befehl2_Click}});
}

Nachbarfenster::~Nachbarfenster()
{
    if (ListView1) ListView1->DrawCallback(nullptr);
}

void Nachbarfenster::SpaltenAnlegen()
{
    ListView1->Redraw(false);
    struct Spalte {
        const char* key;
        int breite;
    };
    // Eleven data columns, each followed by a one-unit separator except the last, make 21 columns.
    // Field f therefore sits at column 2f, the mapping that ZeilenSchreiben and Listenzeilen rely
    // on.
    const Spalte daten[11] = {{"Gruppe", 110}, {spalte2_, breite2_}, {spalte4_, 35}, {"Datum", 105},
                              {"Z1", 35},      {"Z2", 36},           {"Z3", 35},     {"Z4", 35},
                              {"Z5", 35},      {"Z6", 35},           {"SZ", 35}};
    for (int i = 0; i < 11; ++i) {
        ListView1->AddColumn(daten[i].key, daten[i].key, 2, daten[i].breite);
        if (i < 10) ListView1->AddColumn("trenner" + std::to_string(i + 1), std::string(), 2, 1, false, true);
    }
    ListView1->DrawCallback(this);
    ListView1->Redraw(true);
}

void Nachbarfenster::LeereListe()
{
    // Resets the list to 13 empty rows so the grid shows rows before any search.
    ListView1->Clear();
    ListView1->Redraw(false);
    for (int i = 0; i < 13; ++i) ListView1->AddItem();
    ListView1->Redraw(true);
}

void Nachbarfenster::Auffuellen()
{
    // A list shorter than ten rows is padded with empty rows up to eleven. A list of ten or more
    // rows is left as it is.
    if (ListView1->ItemCount() >= 10) return;
    while (ListView1->ItemCount() < 11) ListView1->AddItem();
}

void Nachbarfenster::ZeilenSchreiben(const std::vector<Nachbarzellen>& zeilen)
{
    for (const Nachbarzellen& z : zeilen) {
        const int32_t r = ListView1->AddItem();
        for (int f = 0; f < 11; ++f)
            if (!z[static_cast<size_t>(f)].empty()) ListView1->ItemText(r, 2 * f, z[static_cast<size_t>(f)]);
    }
}

std::vector<Nachbarzellen> Nachbarfenster::Listenzeilen() const
{
    // Reads every row back, padded rows included, so the result has ItemCount entries of eleven
    // fields each.
    std::vector<Nachbarzellen> zeilen(static_cast<size_t>(ListView1->ItemCount()));
    for (int32_t r = 0; r < ListView1->ItemCount(); ++r)
        for (int f = 0; f < 11; ++f) zeilen[static_cast<size_t>(r)][static_cast<size_t>(f)] = ListView1->ItemText(r, 2 * f);
    return zeilen;
}

bool Nachbarfenster::ICustomDraw_CustomDraw(int32_t Row, int32_t Col, int32_t& BackColor, int32_t& ForeColor)
{
    // Rows outside the list get no custom colours.
    if (Row < 0 || Row >= ListView1->ItemCount()) return false;
    if (ListView1->ItemSelected(Row))
        BackColor = FarbeHellorange;
    else
        BackColor = Row % 2 == 1 ? FarbeWeiss : FarbeBlasscyan;
    // Odd columns up to 19 are separators and are always grey. Even columns 8 to 18 are fields 4
    // to 9, which are headed Z1 to Z6. Worked: column 8 is field 4, "Z1".
    if (Col % 2 == 1 && Col <= 19) {
        BackColor = FarbeGrau;
    } else if (Col >= 8 && Col <= 18 && ListView1->ItemText(Row, Col).size() >= 3) {
        BackColor = FarbeHellcyan;
        ForeColor = FarbeRot;
    }
    return true;
}

// Search buttons and the menu button follow the lock. The export button is only switched off here
// and is switched back on by SucheBeenden.
void Nachbarfenster::EingabenSperren(bool sperren)
{
    for (QPushButton* b : suchknoepfe_) b->setEnabled(!sperren);
    Befehl2->setEnabled(!sperren);
    // The export would write a list that is being rebuilt.
    if (sperren) Command2->setEnabled(false);
}

// Run settings for the form's run guard, which also shows the hourglass.
Form::Laufart Nachbarfenster::Suchlauf()
{
    // Closed meanwhile: the run ends first, the window goes when it has returned.
    return {.abbrechen = [this] { Suchlaufabbruch = 1; }, .sanduhr = true};
}

void Nachbarfenster::SucheBeginnen(int k)
{
    setUpdatesEnabled(false);
    if (isVisible()) Befehl2->setFocus();
    Bezeichnung10->show();
    Bezeichnung11->clear();
    // Listenart records the kind of group being searched, and Zaehler(k) is the counter reset for
    // it.
    Listenart = k;
    EingabenSperren(true);
    setWindowTitle(QStringLiteral("Bitte warten !"));
    Bezeichnung6->clear();
    Bezeichnung8->clear();
    // A cancel pressed while no search ran does not stop this one.
    Suchlaufabbruch = 0;
    uhr_.ResetTimer();
    Text7->clear();
    Zaehler(k)->setText(QStringLiteral("0"));
    // The number of passes needed for group kind k. StandZeigen later shows how many of them were
    // reached.
    Bezeichnung6->setText(QString::number(NachbarDurchlaeufe(k)));
    Label2->setText(statustext_);
    // Redraw stays off until SucheBeenden, so rows added by ZeilenSchreiben are not drawn one at a
    // time.
    ListView1->Redraw(false);
    ListView1->Clear();
    Liste3->Clear();
    // The first pass lets pending clicks through.
    takt_.Neu(Takt::Beginn::Sofort);
}

void Nachbarfenster::SucheBeenden()
{
    // Padding comes before redraw is switched back on, so the finished list is drawn once.
    Auffuellen();
    ListView1->Redraw(true);
    setWindowTitle(QStringLiteral("Suche nach Zahlennachbarn"));
    EingabenSperren(false);
    Command2->setEnabled(true);
    // Resetting the flag here means a cancel from this run is not carried into the next one.
    Suchlaufabbruch = 0;
    Bezeichnung10->hide();
    uhr_.StopTimer();
    Bezeichnung11->setText(Q(SuchzeitTextMs(uhr_.Elapsed())));
    setUpdatesEnabled(true);
    if (isVisible()) Befehl2->setFocus();
}

bool Nachbarfenster::Nachgeben()
{
    // Lets pending events through at the pace set by takt_; a cancel click handled here is seen at
    // once in the return value.
    takt_.Zwischendurch();
    return Suchlaufabbruch == 1;
}

void Nachbarfenster::StandZeigen(int k, const NachbarStand& stand)
{
    // Shows the number of comparisons, the matches in counter k and the passes reached so far.
    Text7->setText(QString::number(stand.vergleiche));
    Zaehler(k)->setText(QString::number(stand.treffer));
    Bezeichnung8->setText(QString::number(stand.durchlaeufe));
}

void Nachbarfenster::Befehl5_Click()
{
    Suchlaufabbruch = 1;
    // Makes the menu button usable at once, even while the run is still winding down.
    Befehl2->setEnabled(true);
}

void Nachbarfenster::Befehl2_Click() { Unload(); }

void Nachbarfenster::SeiteSchreiben(const std::string& dateiname, const std::string& inhalt)
{
    // Writes the page and opens it, reporting to this window as parent.
    ExportSchreibenUndOeffnen(Q(dateiname), inhalt, this);
}
