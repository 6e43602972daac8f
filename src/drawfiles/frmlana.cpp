/*
 * Checks every record of the draw file of the series selected in LOTTO1 and shows the result. The
 * check button reads the file found by ZiehungsdateiFinden, hands its text to DateiPruefen and
 * lists the rejected lines in Liste1. Clicking one of those lines selects the matching description
 * in Liste2, which Form_Load fills from Fehlerbeschreibungen. Three buttons open the same file in
 * an outside editor so the user can correct it, and the Info panel lies over the lists until its
 * ok button hides it again.
 */
#include "drawfiles/frmlana.h"

#include <QApplication>
#include <QGroupBox>

#include "core/kit/Dateien.h"
#include "core/kit/Format.h"
#include "core/draws/LOTTO1.h"
#include "core/draws/Ziehungen.h"
#include "drawfiles/Strukturpruefung.h"
#include "platform/Laufkit.h"
#include "platform/Menue.h"
#include "platform/MsgBox.h"
#include "platform/Sanduhr.h"
#include "platform/Programme.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"
#include "widgets/ListBox.h"

TESSARIL_FORM(frmlana, "frmlana");

namespace {
// Every list of the window uses a fixed-pitch font, so the columns of the record lines and of the
// padded info text stay aligned.
ListBox* liste(QWidget* parent, const char* name, QRect r)
{
    auto* l = Steuerelement<ListBox>(parent, name, r);
    l->setFont(VBSchrift(QStringLiteral("Courier New"), 9));
    return l;
}
}  // namespace

frmlana::frmlana() : Form(QStringLiteral("frmlana"))
{
    setFixedSize(Tw(9600), Tw(7200));
    setFont(VBSchrift(QStringLiteral("MS Sans Serif"), 8.25));
    Bezeichnung1 = Beschriftung(this, QStringLiteral("Bezeichnung1"), QString(), TwRect(240, 120, 9000, 300));
    Bezeichnung1->setFont(VBSchrift(QStringLiteral("MS Sans Serif"), 9.75, true));
    Bezeichnung2 = Beschriftung(this, QStringLiteral("Bezeichnung2"), QString(), TwRect(240, 480, 9000, 240));
    Bezeichnung2->setText(QStringLiteral("Fehlernummer") + QString(30, QLatin1Char(' ')) + QStringLiteral("falscher Datensatz"));
    Liste1 = liste(this, "Liste1", TwRect(240, 720, 9000, 3000));
    Linie1 = Steuerelement<QFrame>(this, "Linie1", TwRect(2100, 3720, 30, 330));
    Linie1->setFrameShape(QFrame::VLine);
    Linie2 = Steuerelement<QFrame>(this, "Linie2", TwRect(2100, 4020, 600, 30));
    Linie2->setFrameShape(QFrame::HLine);
    Bezeichnung3 = Beschriftung(this, QStringLiteral("Bezeichnung3"), QStringLiteral(" JJSW des vorherigen, korrekten Datensatzess"),
                         TwRect(2700, 3900, 5000, 240));
    Label1 = Beschriftung(this, QStringLiteral("Label1"), QStringLiteral("Überprüft Ziehung: "), TwRect(240, 4320, 1700, 240));
    Bezeichnung6 = Beschriftung(this, QStringLiteral("Bezeichnung6"), QString(), TwRect(1950, 4320, 1500, 240));
    Bezeichnung4 = Beschriftung(this, QStringLiteral("Bezeichnung4"), QStringLiteral("Korrekte Ziehungen:"), TwRect(240, 4620, 4000, 240));
    Bezeichnung5 = Beschriftung(this, QStringLiteral("Bezeichnung5"), QStringLiteral("Falsche Ziehungen:"), TwRect(240, 4920, 9000, 240));
    Liste2 = liste(this, "Liste2", TwRect(240, 5220, 9000, 900));
    Befehl2 = Knopf(this, QStringLiteral("Befehl2"), QStringLiteral("Struktur &prüfen"), TwRect(240, 6300, 1600, 450));
    Befehl3 = Knopf(this, QStringLiteral("Befehl3"), QStringLiteral("&Write"), TwRect(1960, 6300, 1300, 450));
    Befehl4 = Knopf(this, QStringLiteral("Befehl4"), QStringLiteral("&Dos-Editor"), TwRect(3380, 6300, 1300, 450));
    Befehl5 = Knopf(this, QStringLiteral("Befehl5"), QStringLiteral("Word&pad"), TwRect(4800, 6300, 1300, 450));
    Befehl6 = Knopf(this, QStringLiteral("Befehl6"), QStringLiteral("&Info"), TwRect(6220, 6300, 1300, 450));
    Befehl1 = Knopf(this, QStringLiteral("Befehl1"), QStringLiteral("&Zurück"), TwRect(7640, 6300, 1600, 450));

    // The info frame covers the area from Liste1's top to Liste2's bottom edge (720 to 6120 twips)
    // and fills its background, so while it is shown it hides the lists behind it.
    Rahmen1 = Rahmen(this, QStringLiteral("Rahmen1"), QStringLiteral("Info"), TwRect(240, 720, 9000, 5400));
    Rahmen1->setAutoFillBackground(true);
    Liste3 = liste(Rahmen1, "Liste3", TwRect(120, 300, 8760, 4400));
    Befehl7 = Knopf(Rahmen1, QStringLiteral("Befehl7"), QStringLiteral("ok"), TwRect(7680, 4800, 1200, 450));

    // The progress label, the error-line markers, the description list and the info panel start
    // hidden; the check, the list click and the Info button show them.
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Bezeichnung6, Bezeichnung3, Linie1, Linie2, Liste2, Rahmen1})
        w->setVisible(false);

    connect(Befehl1, &QPushButton::clicked, this, &frmlana::Befehl1_Click);
    connect(Befehl2, &QPushButton::clicked, this, &frmlana::Befehl2_Click);
    connect(Befehl3, &QPushButton::clicked, this, &frmlana::Befehl3_Click);
    connect(Befehl4, &QPushButton::clicked, this, &frmlana::Befehl4_Click);
    connect(Befehl5, &QPushButton::clicked, this, &frmlana::Befehl5_Click);
    connect(Befehl6, &QPushButton::clicked, this, &frmlana::Befehl6_Click);
    connect(Befehl7, &QPushButton::clicked, this, &frmlana::Befehl7_Click);
    connect(Liste1, &ListBox::Click, this, &frmlana::Liste1_Click);
}

std::string frmlana::dateiname() const
{
    return Ziehungsdateiname(LOTTO1.Spielart);
}

// An empty Pfad is searched as the current folder; when no file is found, the fallback is Pfad
// plus the standard name, which for an empty Pfad is the bare name.
QString frmlana::dateipfad() const
{
    const std::string ordner = LOTTO1.Pfad.empty() ? std::string("./") : LOTTO1.Pfad;
    const std::string gefunden = ZiehungsdateiFinden(ordner, LOTTO1.Spielart);
    return gefunden.empty() ? Q(LOTTO1.Pfad + dateiname()) : Q(gefunden);
}

void frmlana::Form_Load()
{
    const QString name = Q(dateiname());
    setWindowTitle(QStringLiteral("Analyse der Gewinnzahldatei ") + name);
    Bezeichnung1->setText(QStringLiteral("Überprüfung der Datensatzstruktur von Gewinnzahldatei ") + name);
    Zentrieren();
    // Liste2 holds the error descriptions in list order; Liste1_Click selects one of them by its
    // index.
    std::vector<std::string> texte = Fehlerbeschreibungen();
    Liste2->AddItems(texte);
    Liste3->AddItems(std::vector<QString>{
        QStringLiteral("Das Programm prüft alle Datensätze der Gewinnzahldatei ") + name,
        QStringLiteral("auf richtiges Datensatzformat."),
        QString(),
        QStringLiteral("Format:             jjjj,sw,z1,z2,z3,z4,z5,z6,zz,s"),
        QStringLiteral("Beispiel:           1998,13,02,08,10,12,22,35,46,3"),
        QStringLiteral("jjjj  -> Spieljahr"),
        QStringLiteral("sw    -> Spielwoche"),
        QStringLiteral("z1-z6 -> Gewinnzahlen 1-6"),
        QStringLiteral("zz    -> Zusatzzahl"),
        QStringLiteral("s     -> Superzahl (einstellig)"),
        QStringLiteral("Zwischen den Zahlen steht ein \"Komma\" als Trennungszeichen."),
        QStringLiteral("Vor einstelligen Gewinnzahlen steht eine Vornull (ausser bei der "),
        QStringLiteral("Superzahl). Gefundene Fehler können mit einem Editor oder einer"),
        QStringLiteral("Textverarbeitung (Write/Wordpad) korrigiert werden."),
    });
}

void frmlana::Befehl2_Click()
{
    // Laeuft() refuses a second check while one is under way, and the button also stays disabled
    // until ende() runs.
    if (Laeuft()) return;
    Label1->setVisible(true);
    Bezeichnung6->setVisible(true);
    Bezeichnung6->clear();
    Linie1->setVisible(false);
    Linie2->setVisible(false);
    Bezeichnung3->setVisible(false);
    Liste1->Clear();
    Bezeichnung4->clear();
    Bezeichnung5->clear();
    Liste2->setVisible(false);
    // The description list's selection goes back to its first entry, so nothing from a former run
    // stays marked.
    Liste2->SetListIndex(0);
    Befehl2->setEnabled(false);
    Sanduhr sanduhr;
    // ende stops the hourglass and frees the button; on the not-found path it runs before the
    // message box, so the box is not shown under the hourglass.
    auto ende = [this, &sanduhr] {
        sanduhr.Ende();
        Befehl2->setEnabled(true);
    };

    // An empty Pfad means the current folder, as in dateipfad.
    const std::string ordner = LOTTO1.Pfad.empty() ? std::string("./") : LOTTO1.Pfad;
    const std::string pfad = ZiehungsdateiFinden(ordner, LOTTO1.Spielart);
    std::string inhalt;
    if (pfad.empty()) {
        ende();
        MsgBox(QStringLiteral("ERROR 53: Die Ziehungsdatei xxLOTTO.DAT wurde nicht gefunden. Die Datei xxLOTTO.DAT muß "
                              "sich im gleichen Verzeichnis wie das Programm TESSARIL.EXE befinden."),
               vbOKOnly, QString(), this);
        return;
    }
    // An unreadable file ends the click without a message.
    if (!DateiLesen(pfad, inhalt)) return ende();

    std::string letzte;
    Pruefergebnis r;
    {
        // Closed during the check, the window hides and goes when the check has returned.
        Lauf lauf(*this, {.abbrechen = [this] { abbrechen_ = true; }});
        if (!lauf) return;
        // The flag is reset for each run; otherwise a close that stopped an earlier check would
        // stop this one at its first record.
        abbrechen_ = false;
        Takt takt(Takt::Beginn::NachAbstand);
        // DateiPruefen calls back with the year-week of each record. The last one is kept for the
        // final label, the live label is only touched through the Takt, and the callback answers
        // false once a close has set abbrechen_.
        r = DateiPruefen(inhalt, [&](const std::string& jahrWoche) {
            letzte = jahrWoche;
            takt.Zwischendurch([&] { Bezeichnung6->setText(Q(jahrWoche)); });
            return !abbrechen_;
        });
        ende();
    }
    // A window that is closing gets no results written into its controls.
    if (IsUnloading()) return;
    Bezeichnung6->setText(Q(letzte));
    Bezeichnung4->setText(QStringLiteral("Korrekte Ziehungen: ") + QString::number(r.korrekt));
    const auto n = r.fehlerzeilen.size();
    QString falsch = QStringLiteral("Falsche Ziehungen: ") + QString::number(n);
    if (n >= 1) falsch += QStringLiteral(" >> Zur Fehlerbeschreibung -> klicke auf Fehlerlzeile <<");
    Bezeichnung5->setText(falsch);
    // With no error lines, a single message line takes Liste1's place and the markers stay hidden;
    // otherwise the markers and the JJSW caption point at the column of the error lines.
    if (n == 0) {
        Liste1->AddItem(QStringLiteral("*** Alle Datensätze haben die richtige Struktur ***"));
    } else {
        Liste1->AddItems(r.fehlerzeilen);
        Linie1->setVisible(true);
        Linie2->setVisible(true);
        Bezeichnung3->setVisible(true);
    }
}

// Reads the error number from the two characters at positions 6 and 7 of the clicked line, the
// first of which must be a digit; for example, "07" there selects Liste2 entry 7. A number outside
// 1 to 40, or text that Feldzahl does not read, leaves the selection as it was, but the
// description list is shown either way.
void frmlana::Liste1_Click()
{
    Liste2->setVisible(true);
    const int32_t i = Liste1->ListIndex();
    if (i < 0) return;
    const QString z = Liste1->List(i);
    const auto nr = Feldzahl(S(z.mid(6, 2)));
    if (nr && z.mid(6, 2).size() == 2 && z.at(6).isDigit() && *nr >= 1 && *nr <= 40) {
        Liste2->SetListIndex(*nr);
        Liste2->scrollTo(Liste2->model()->index(*nr, 0));
    }
}

// xdg-open hands the file to the desktop's default program for it; the message appears only when
// ProgrammStarten reports that nothing could be started.
void frmlana::Befehl3_Click()
{
    const QString name = Q(dateiname());
    if (!ProgrammStarten({QStringLiteral("xdg-open")}, {dateipfad()}))
        MsgBox(QStringLiteral("ERROR 53: MS-Write wurde nicht gefunden. Verwenden Sie einen  vorhandenen ASCII-Text-Editor "
                              "um die Datei") + name + QStringLiteral(" zu aktualisieren."),
               vbOKOnly, QString(), this);
}

// ProgrammStarten gets two terminal names to choose from, both with -e, editor and the file path
// as arguments.
void frmlana::Befehl4_Click()
{
    const QString name = Q(dateiname());
    // A text-mode editor in a terminal, started in the program folder.
    const QString datei = dateipfad();
    if (!ProgrammStarten({QStringLiteral("x-terminal-emulator"), QStringLiteral("xterm")},
                         {QStringLiteral("-e"), QStringLiteral("editor"), datei}))
        MsgBox(QStringLiteral("ERROR 53: DOS Editor EDIT.COM  wurde nicht gefunden. Verwenden Sie einen  vorhandenen "
                              "ASCII-Editor um die Datei ") + name + QStringLiteral(" zu aktualisieren."),
               vbOKOnly, QString(), this);
}

// Several graphical editors are offered to ProgrammStarten, each with the file path as its only
// argument.
void frmlana::Befehl5_Click()
{
    const QString name = Q(dateiname());
    if (!ProgrammStarten({QStringLiteral("gedit"), QStringLiteral("gnome-text-editor"), QStringLiteral("kate"),
                          QStringLiteral("kwrite"), QStringLiteral("mousepad"), QStringLiteral("xed"),
                          QStringLiteral("pluma"), QStringLiteral("leafpad")},
                         {dateipfad()}))
        MsgBox(QStringLiteral("ERROR 53: WordPad wurde nicht gefunden. Verwenden Sie einen  vorhandenen ASCII-Text-Editor "
                              "um die Datei ") + name + QStringLiteral(" zu aktualisieren."),
               vbOKOnly, QString(), this);
}

void frmlana::Befehl6_Click()
{
    Rahmen1->setVisible(true);
    // raise keeps the frame above the lists it covers.
    Rahmen1->raise();
}

void frmlana::Befehl7_Click()
{
    Rahmen1->setVisible(false);
}

void frmlana::Befehl1_Click()
{
    // The menu is shown before Unload starts closing the window.
    MenueZeigen();
    Unload();
}

void frmlana::Form_Unload(int&)
{
    // The menu comes back whenever the window unloads.
    MenueZeigen();
}
