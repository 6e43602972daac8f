/*
 * Counts even and odd winning numbers, numbers per decade group and numbers per septide over a
 * range of years of LOTTO1, with the Zusatzzahl left out, included or counted alone. Form_Load
 * puts the first and last play year into the two year fields. Each of the three start buttons sets
 * modus_ and runs auswertung, which checks the years, calls GeradeZaehlen and writes the counts
 * into the text fields. Printing is possible only after a valid run and reads its figures back
 * from those fields, together with letzteZiehung_. An event filter shows a hint in the window
 * title whenever the mouse enters one of the buttons or year fields.
 */
#include "stats/patterns/frmGERADE.h"

#include <QEvent>
#include <QGroupBox>

#include <cmath>

#include "core/draws/LOTTO1.h"
#include "core/draws/Serientexte.h"
#include "core/kit/Format.h"
#include "platform/TitelHinweise.h"
#include "platform/Drucker.h"
#include "platform/MsgBox.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"
#include "platform/Knopfklick.h"
#include "core/stats/Gerade.h"
#include "stats/patterns/Muster.h"
#include "stats/patterns/frmMusterMenue.h"

namespace {
// Also handed to TitelHinweise as its base title.
const QString Grundtitel = QStringLiteral("Septiden, Zehnergruppen, gerade, ungerade");

QLineEdit* feld(QWidget* eltern, const QString& name, int l, int t, int w = 975, int h = 315)
{
    // Every result field starts at "0", right-aligned.
    auto* e = Textfeld(eltern, name, QStringLiteral("0"), l, t, w, h);
    e->setAlignment(Qt::AlignRight);
    return e;
}
}  // namespace

frmGERADE::frmGERADE() : Form(QStringLiteral("frmGERADE"))
{
    setWindowTitle(Grundtitel);
    setFixedSize(Tw(10200), Tw(7200));
    setMouseTracking(true);
    (new TitelHinweise(this))->Grundtitel(Grundtitel);

    Bezeichnung14 = Beschriftung(this, QStringLiteral("Bezeichnung14"), QString(), TwRect(240, 120, 9600, 300));
    Bezeichnung14->setFont(VBSchrift(QStringLiteral("MS Sans Serif"), 12, true));
    Bezeichnung13 = Beschriftung(this, QStringLiteral("Bezeichnung13"), QString(), TwRect(240, 480, 9600, 255));

    QGroupBox* r1 = Rahmen(this, QStringLiteral("Rahmen1"), QStringLiteral("Auswertebereich wählen"), TwRect(240, 840, 3000, 1575));
    Beschriftung(r1, QStringLiteral("Bezeichnung1"), QStringLiteral("Anfang"), TwRect(150, 330, 900, 255));
    Beschriftung(r1, QStringLiteral("Bezeichnung2"), QStringLiteral("Ende"), TwRect(150, 780, 900, 255));
    Text1 = feld(r1, QStringLiteral("Text1"), 1100, 300, 900);
    Text2 = feld(r1, QStringLiteral("Text2"), 1100, 750, 900);
    // The year fields take at most four characters and are left-aligned, overriding feld's right
    // alignment.
    for (QLineEdit* t : {Text1, Text2}) {
        t->setMaxLength(4);
        t->setAlignment(Qt::AlignLeft);
    }
    Befehl6 = Knopf(r1, QStringLiteral("Befehl6"), QStringLiteral("&i"), TwRect(2200, 300, 600, 765));

    QGroupBox* r8 = Rahmen(this, QStringLiteral("Rahmen8"), QStringLiteral("Auswertung starten"), TwRect(240, 2535, 3000, 2055));
    Befehl2 = Knopf(r8, QStringLiteral("Befehl2"), QStringLiteral("&ohne ZZ"), TwRect(300, 330, 2400, 420));
    Befehl3 = Knopf(r8, QStringLiteral("Befehl3"), QStringLiteral("&mit ZZ"), TwRect(300, 900, 2400, 420));
    Befehl4 = Knopf(r8, QStringLiteral("Befehl4"), QStringLiteral("&nur ZZ"), TwRect(300, 1470, 2400, 420));

    QGroupBox* r2 = Rahmen(this, QStringLiteral("Rahmen2"), QStringLiteral("Gewinnzahlen"), TwRect(3480, 840, 3240, 2055));
    Beschriftung(r2, QStringLiteral("Bezeichnung3"), QStringLiteral("davon gerade Zahlen"), TwRect(150, 330, 2000, 255));
    Beschriftung(r2, QStringLiteral("Bezeichnung4"), QStringLiteral("davon ungerade Zahlen"), TwRect(150, 750, 2000, 255));
    Beschriftung(r2, QStringLiteral("Bezeichnung5"), QStringLiteral("Gesamtzahl"), TwRect(150, 1170, 2000, 255));
    Beschriftung(r2, QStringLiteral("Bezeichnung6"), QStringLiteral("Ausgewertete Ziehungen"), TwRect(150, 1590, 2000, 255));
    Text3 = feld(r2, QStringLiteral("Text3"), 2150, 300);
    Text4 = feld(r2, QStringLiteral("Text4"), 2150, 720);
    Text5 = feld(r2, QStringLiteral("Text5"), 2150, 1140);
    Text6 = feld(r2, QStringLiteral("Text6"), 2150, 1560);

    QGroupBox* r3 = Rahmen(this, QStringLiteral("Rahmen3"), QStringLiteral("Zehnergruppen"), TwRect(3480, 3015, 3240, 2475));
    static const char* const gruppen[5] = {"Einer (1-9) :", "Zehner (10-19) :", "Zwanziger (20-29) :",
                                           "Dreißiger (30-39) :", "Vierziger (40-49) :"};
    for (int g = 0; g < 5; ++g) {
        // Labels Bezeichnung8-12 and fields Text7-11 continue the numbering of the fixed labels
        // and fields above.
        const std::string name = "Bezeichnung" + std::to_string(8 + g);
        Beschriftung(r3, QString::fromStdString(name), QString::fromUtf8(gruppen[g]), TwRect(150, 330 + 420 * g, 2000, 255));
        TextGruppe[static_cast<size_t>(g)] = feld(r3, QStringLiteral("Text%1").arg(7 + g), 2150, 300 + 420 * g);
    }

    QGroupBox* f1 = Rahmen(this, QStringLiteral("Frame1"), QStringLiteral("Septiden"), TwRect(6960, 840, 3000, 3255));
    static const char* const septiden[7] = {"(1-7)", "(8-14)", "(15-21)", "(22-28)", "(29-35)", "(36-42)", "(43-49)"};
    for (int s = 0; s < 7; ++s) {
        lblSep[static_cast<size_t>(s)] = new QLabel(QLatin1String(septiden[s]), f1);
        lblSep[static_cast<size_t>(s)]->setObjectName(ArrayName("lblSep", s));
        lblSep[static_cast<size_t>(s)]->setGeometry(TwRect(150, 330 + 405 * s, 1200, 255));
        txtSep[static_cast<size_t>(s)] = feld(f1, ArrayName("txtSep", s), 1500, 300 + 405 * s);
    }

    Bezeichnung7 = Beschriftung(this, QStringLiteral("Bezeichnung7"), QStringLiteral("Hinweis: Eine Zusatzzahl wurde erst ab der 25. Spielwoche 1956 ermittelt !"), TwRect(240, 5760, 9600, 255));
    Befehl5 = Knopf(this, QStringLiteral("Befehl5"), QStringLiteral("&Drucken"), TwRect(6960, 4320, 3000, 420));
    // Printing stays disabled until auswertung has produced figures.
    Befehl5->setEnabled(false);
    Befehl1 = Knopf(this, QStringLiteral("Befehl1"), QStringLiteral("&<<"), TwRect(240, 6480, 1200, 420));

    KlicksVerbinden(this, {{Befehl1, &frmGERADE::Befehl1_Click}, {Befehl2, &frmGERADE::Befehl2_Click},
                           {Befehl3, &frmGERADE::Befehl3_Click}, {Befehl4, &frmGERADE::Befehl4_Click},
                           {Befehl5, &frmGERADE::Befehl5_Click}, {Befehl6, &frmGERADE::Befehl6_Click}});

    // These seven widgets report to eventFilter for their title hints; Befehl6 and the result
    // fields get none.
    for (QWidget* w : {static_cast<QWidget*>(Befehl1), static_cast<QWidget*>(Befehl2), static_cast<QWidget*>(Befehl3),
                       static_cast<QWidget*>(Befehl4), static_cast<QWidget*>(Befehl5), static_cast<QWidget*>(Text1),
                       static_cast<QWidget*>(Text2)})
        w->installEventFilter(this);
}

void frmGERADE::Form_Load()
{
    Zentrieren();
    const DrawHistory& h = LOTTO1;
    Bezeichnung13->setText(Q(GeradeBestandText(h)));
    const std::string serie = SeriennameGross(LOTTO1.Spielart);
    Bezeichnung14->setText(Q(serie));
    Text1->setText(Q(MitNullen(ErstesSpieljahr(h), 4)));
    Text2->setText(Q(MitNullen(LetztesSpieljahr(h), 4)));
    // The Zusatzzahl note is shown only for the Saturday series.
    Bezeichnung7->setVisible(IstSamstag(LOTTO1.Spielart));
}

void frmGERADE::Form_Unload(int& Cancel)
{
    (void)Cancel;
    muster::MenueWiederZeigen();
}

void frmGERADE::auswertung()
{
    // The wait title stays up during the run and is replaced with a fixed title afterwards,
    // whether or not the years were valid.
    setWindowTitle(QStringLiteral("Bitte warten !"));
    {
        // The inner block ends the Sanduhr before the title is reset.
        Sanduhr sanduhr;
        const std::string von = S(Text1->text()), bis = S(Text2->text());
        // A year must be four digits; anything else gets the same message as a wrong length.
        if (!JahreszahlGueltig(von) || !JahreszahlGueltig(bis)) {
            MsgBox(QStringLiteral("Jahreszahlen 4-stellig eingeben !"), vbInformation, QStringLiteral("Lotto-Nachricht"),
                   this);
        } else {
            // Results and letzteZiehung_ are zeroed before counting; the septide fields are only
            // overwritten below.
            for (QLineEdit* t : {Text3, Text4, Text5, Text6}) t->setText(QStringLiteral("0"));
            for (QLineEdit* t : TextGruppe) t->setText(QStringLiteral("0"));
            letzteZiehung_ = 0;
            const GeradeZaehlung e =
                GeradeZaehlen(LOTTO1, Feldzahl(von).value_or(0), Feldzahl(bis).value_or(0), modus_);
            letzteZiehung_ = e.letzteZiehung;
            Text3->setText(QString::number(e.gerade));
            Text4->setText(QString::number(e.ungerade));
            Text6->setText(QString::number(e.ausgewertet));
            Text5->setText(QString::number(e.gesamt));
            for (size_t g = 0; g < 5; ++g) TextGruppe[g]->setText(QString::number(e.zehnergruppe[g]));
            for (size_t s = 0; s < 7; ++s) txtSep[s]->setText(QString::number(e.septide[s]));
            // Once enabled, printing stays available; nothing in this file disables it again.
            Befehl5->setEnabled(true);
        }
    }
    setWindowTitle(QStringLiteral("Gerade oder ungerade Gewinnzahlen / Zehnergruppen"));
}

void frmGERADE::druckausgabe(int16_t links, int16_t rechts, int16_t oben)
{
    (void)oben;
    GeradeDruckdaten d;
    d.spielart = LOTTO1.Spielart;
    d.modus = modus_;
    d.anfang = S(Text1->text());
    d.ende = S(Text2->text());
    const int32_t w = letzteZiehung_;
    // letzteZiehung_ indexes Spielwoche; a negative or out-of-range value prints week 0.
    d.letzteSpielwoche = w >= 0 && static_cast<size_t>(w) < LOTTO1.Spielwoche.size()
                             ? LOTTO1.Spielwoche[static_cast<size_t>(w)]
                             : 0;
    // The figures are read back from the fields, so the printout shows what the fields currently
    // hold.
    d.gesamt = S(Text5->text());
    d.gerade = S(Text3->text());
    d.ungerade = S(Text4->text());
    d.ausgewertet = S(Text6->text());
    for (size_t g = 0; g < 5; ++g) d.zehnergruppe[g] = S(TextGruppe[g]->text());
    for (size_t s = 0; s < 7; ++s) d.septide[s] = S(txtSep[s]->text());

    ZeilenDrucken(this, QStringLiteral("Zehnergruppen"), links, rechts, GeradeDruckzeilen(d), QStringLiteral("Courier New"));
}

void frmGERADE::Befehl1_Click()
{
    Unload();
}

void frmGERADE::Befehl2_Click()
{
    modus_ = OhneZZ;
    auswertung();
}

void frmGERADE::Befehl3_Click()
{
    modus_ = MitZZ;
    auswertung();
}

void frmGERADE::Befehl4_Click()
{
    modus_ = NurZZ;
    auswertung();
}

void frmGERADE::Befehl5_Click()
{
    // Left and right margins of 8 and 50 go to ZeilenDrucken.
    druckausgabe(8, 50, 53);
}

void frmGERADE::Befehl6_Click()
{
    // Shows the valid range of years for the current series.
    MsgBox(Q(GeradeBereichsmeldung(LOTTO1.Spielart)), vbOKOnly, QStringLiteral("Dezaz-Izer"), this);
}

bool frmGERADE::eventFilter(QObject* o, QEvent* e)
{
    // Only Enter events set a hint, and it stays in the title until another hint or auswertung
    // replaces it.
    if (e->type() == QEvent::Enter) {
        QString t;
        if (o == Befehl1) t = QStringLiteral("<- zum Auswahlmenü");
        else if (o == Befehl2) t = QStringLiteral("Bei der Auswertung wird die Zusatzzahl nicht berücksichtigt.");
        else if (o == Befehl3) t = QStringLiteral("Bei der Auswertung wird die Zusatzzahl  berücksichtigt.");
        else if (o == Befehl4) t = QStringLiteral("Bei der Auswertung wird nur die Zusatzzahl berücksichtigt.");
        else if (o == Befehl5) t = QStringLiteral("Druckt die Auswertungsergebnisse.");
        else if (o == Text1) t = Q(GeradeAnfangHinweis(LOTTO1.Spielart));
        else if (o == Text2) t = QStringLiteral("Nicht größer als aktueller Erfassungstand in xxLotto.dat wählen !");
        // An empty hint leaves the title unchanged.
        if (!t.isEmpty()) setWindowTitle(t);
    }
    // Every event is passed on to Form, so none is swallowed here.
    return Form::eventFilter(o, e);
}

void frmGERADE::Form_Activate()
{
    // The end year gets focus whenever the window is activated.
    Text2->setFocus();
}

TESSARIL_FORM(frmGERADE, "frmGERADE");
