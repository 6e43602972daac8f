/*
 * Filters LOTTO1's draws by how the last digits of their numbers group, with ten radio buttons
 * choosing one constellation from Endzifferkonstellationen. List1, the ticket field Feld, Timer1
 * and cmdAuto come from the Musterfilter base. berechnung lists the matching draws in List1 and
 * appends a summary line to List2, and berechnung_all fills lstAll once with every draw's
 * last-digit line. Clicking in List1 marks that draw in Feld and selects the same year and week in
 * lstAll. Clicking in lstAll clears List1's selection and marks that line instead, the timer steps
 * Feld->AnzeigeIndex through List1, and the overview button toggles List2 into a table of all ten
 * constellations.
 */
#include "stats/patterns/frmEndziffer.h"

#include <QButtonGroup>

#include "core/draws/LOTTO1.h"
#include "core/kit/Farben.h"
#include "platform/VB.h"
#include "stats/patterns/Endziffer.h"
#include "stats/patterns/Muster.h"
#include "stats/patterns/frmMusterMenue.h"

frmEndziffer::frmEndziffer() : Musterfilter(QStringLiteral("frmEndziffer"))
{
    setWindowTitle(QStringLiteral("Endziffer Filter"));
    setFixedSize(Tw(14325), Tw(9600));
    HintergrundSetzen(this, FarbeSchwarz);

    TippfeldBauen(TwRect(120, 120, 4440, 4515), QStringLiteral("Automatische Anzeige im Tippfeld ein/aus"));
    List1->setGeometry(TwRect(4800, 420, 5280, 4215));
    cmdAuto->setGeometry(TwRect(120, 4710, 480, 300));
    // This window links the draw list with the list of all draws: it handles the
    // list's events and the timer itself.
    QObject::disconnect(List1, nullptr, Feld, nullptr);
    QObject::disconnect(Timer1, nullptr, Feld, nullptr);
    connect(List1, &ListBox::Click, this, [this] {
        // intern_ is set while lstAll_MouseDown deselects List1, so the Click this raises does not
        // mark the field again.
        if (!intern_) List1_Click();
    });
    connect(List1, &ListBox::MouseDown, this, [this] { List1_MouseDown(); });
    // Mouse-up is still left to Feld's own handler.
    connect(List1, &ListBox::MouseUp, this, [this] { Feld->List1_MouseUp(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    Bezeichnung3 = new QLabel(QStringLiteral("Click auf ListenEintrag->Anzeige der Ziehung im Tippscheinfeld"), this);
    Bezeichnung3->setObjectName(QStringLiteral("Bezeichnung3"));
    Bezeichnung3->setGeometry(TwRect(720, 4755, 4800, 255));
    Bezeichnung3->setStyleSheet(QStringLiteral("color: %1;").arg(FarbeCss(FarbeDunkelgelb)));

    Bezeichnung1 = new QLabel(QStringLiteral(" Ziehungen"), this);
    Bezeichnung1->setObjectName(QStringLiteral("Bezeichnung1"));
    Bezeichnung1->setGeometry(TwRect(4800, 120, 5280, 285));
    HintergrundSetzen(Bezeichnung1, FarbeGelb);
    Bezeichnung1->setFont(VBSchrift(QStringLiteral("Verdana"), 8.25));

    Frame1 = new QGroupBox(QStringLiteral("SUCHE ZIEHUNGEN MIT :"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(TwRect(10260, 120, 3945, 4515));
    Frame1->setStyleSheet(QStringLiteral("QGroupBox, QRadioButton { color: %1; background: %2; }")
                              .arg(FarbeCss(FarbeDunkelgelb), FarbeCss(FarbeSchwarz)));
    auto* gruppe = new QButtonGroup(this);  // exclusive also while the window is hidden
    for (int k = 0; k < 10; ++k) {
        auto* o = new QRadioButton(QLatin1String(Endzifferkonstellationen[static_cast<size_t>(k)].beschriftung), Frame1);
        o->setObjectName(ArrayName("optZeile", k));
        o->setGeometry(TwRect(150, 360 + 405 * k, 3700, 285));
        o->setFont(VBSchrift(QStringLiteral("Verdana"), 8.25));
        optZeile[static_cast<size_t>(k)] = o;
        gruppe->addButton(o, k);
    }
    // Preselects the fifth constellation so the berechnung in Form_Load has an option to use.
    optZeile[4]->setChecked(true);

    Frame99 = new QGroupBox(QStringLiteral("Endzifferkonstellation aller bisherigen Ziehungen"), this);
    Frame99->setObjectName(QStringLiteral("Frame99"));
    Frame99->setGeometry(TwRect(120, 5100, 14085, 3900));
    HintergrundSetzen(Frame99, FarbeKnopfflaeche);
    lblAll = new QLabel(Frame99);
    lblAll->setObjectName(QStringLiteral("lblAll"));
    lblAll->setFont(VBSchrift(QStringLiteral("Courier New"), 9.75));
    lblAll->setGeometry(TwRect(150, 270, 10700, 255));
    lstAll = new ListBox(Frame99);
    lstAll->setObjectName(QStringLiteral("lstAll"));
    lstAll->setFont(VBSchrift(QStringLiteral("Courier New"), 9.75));
    lstAll->setGeometry(TwRect(150, 540, 10700, 2880));
    lblArt = new QLabel(QStringLiteral("00"), Frame99);
    lblArt->setObjectName(QStringLiteral("lblArt"));
    lblArt->move(Tw(150), Tw(3480));
    txtBeispiel = new QPlainTextEdit(Frame99);
    txtBeispiel->setObjectName(QStringLiteral("txtBeispiel"));
    txtBeispiel->setFont(VBSchrift(QStringLiteral("Courier New"), 8.25));
    txtBeispiel->setGeometry(TwRect(11040, 1980, 2880, 1800));
    FarbeSetzen(txtBeispiel, {QPalette::Base}, FarbeKnopfflaeche);
    static const char* const hinweise[6] = {"Einmal  vorhanden = E mal", "Zweimal vorhanden = Z mal",
                                            "Dreimal vorhanden = D mal", "Viermal vorhanden = V mal",
                                            "Fünfmal vorhanden = F mal", "Endziffer:"};
    for (int i = 0; i < 6; ++i) {
        auto* l = new QLabel(QString::fromUtf8(hinweise[i]), Frame99);
        l->setObjectName(ArrayName("lblHinweis", i));
        const int zeile = i == 5 ? 0 : i + 1;  // "Endziffer:" stands first
        l->setGeometry(TwRect(11040, 270 + 285 * zeile, 2900, 255));
        lblHinweis[static_cast<size_t>(i)] = l;
    }

    List2 = new ListBox(this);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setFont(VBSchrift(QStringLiteral("Courier New"), 8.25));
    List2->SetBackColor(FarbeBlassgelb);
    List2->setGeometry(TwRect(210, 165, 11085, 4890));
    // List2 overlays the upper part of the window and starts hidden; cmdUebersicht_Click fills and
    // shows it.
    List2->hide();

    Befehl2 = new QPushButton(QStringLiteral("<<"), this);
    Befehl2->setObjectName(QStringLiteral("Befehl2"));
    Befehl2->setGeometry(TwRect(120, 9150, 600, 330));
    cmdUebersicht = new QPushButton(QStringLiteral("Übersicht"), this);
    cmdUebersicht->setObjectName(QStringLiteral("cmdUebersicht"));
    cmdUebersicht->setGeometry(TwRect(840, 9150, 1400, 330));
    cmdUebersicht->setToolTip(
        QStringLiteral("Zeigt eine Gesamtübersicht mit allen möglichen Konstellationen  in einer Tabelle"));
    dummy1 = new QLineEdit(QStringLiteral("dummy"), this);
    dummy1->setObjectName(QStringLiteral("dummy1"));

    connect(Befehl2, &QPushButton::clicked, this, [this] { Befehl2_Click(); });
    connect(cmdUebersicht, &QPushButton::clicked, this, [this] { cmdUebersicht_Click(); });
    // A click in the shown overview acts like the button and toggles it off.
    connect(List2, &ListBox::MouseDown, this, [this] { cmdUebersicht_Click(); });
    connect(lstAll, &ListBox::MouseDown, this, [this] { lstAll_MouseDown(); });
    OptionenVerbinden();
}

void frmEndziffer::Form_Load()
{
    Zentrieren();
    setWindowTitle(Q(EndzifferTitel(LOTTO1.Spielart)));
    lblArt->setText(Q(EndzifferSerienText(LOTTO1.Spielart, LOTTO1.AnzahlZiehungen)));
    lblArt->adjustSize();
    // dummy1 gets zero width and sits left of the window's edge, so it is not visible.
    dummy1->setGeometry(Tw(-600), 0, 0, Tw(285));
    lblAll->setText(Q(EndzifferKopfzeile()));
    // Strips carriage returns so only line feeds break the example text.
    txtBeispiel->setPlainText(Q(EndzifferBeispiel()).remove(QLatin1Char('\r')));
    berechnung();
    berechnung_all();
}

void frmEndziffer::berechnung()
{
    Sanduhr sanduhr;
    const int k = GewaehlteOption();
    // With no option chosen, the lists and field keep their previous content.
    if (k < 0) return;
    List1->Clear();
    Feld->Leeren();
    std::vector<QString> zeilen;
    for (int32_t i : EndzifferFilter(LOTTO1, k)) zeilen.push_back(Q(muster::ZiehungszeileMitDatum(LOTTO1, i)));
    List1->AddItems(zeilen);
    const int32_t n = List1->ListCount();
    // The first hit is preselected.
    if (n > 0) List1->SetListIndex(0);
    Bezeichnung1->setText(Q(EndzifferZaehlzeile(n, LOTTO1.AnzahlZiehungen)));
    // List2 is not cleared here, so lines from successive runs accumulate in it.
    List2->AddItem(Q(EndzifferUebersichtszeile(k, n, LOTTO1.AnzahlZiehungen)));
    // With no hits, List1 holds only the no-result line, added after the count so n stays 0.
    if (n == 0) List1->AddItem(QLatin1String(EndzifferKeinTreffer));
}

void frmEndziffer::berechnung_all()
{
    Sanduhr sanduhr;
    std::vector<QString> zeilen;
    const int32_t n = LOTTO1.GehalteneZiehungen();
    // Draws run from 1 to GehalteneZiehungen inclusive.
    for (int32_t i = 1; i <= n; ++i) zeilen.push_back(Q(Endzifferzeile(LOTTO1, i)));
    lstAll->AddItems(zeilen);
}

void frmEndziffer::List1_Click()
{
    const int32_t i = List1->ListIndex();
    const QString zeile = List1->List(i);
    // A line without six numbers (the no-result line) ends the handling here.
    if (!Feld->ZeileMarkieren(zeile)) return;
    // Year and week are matched on the first seven characters, and the scan has no break, so the
    // last match in lstAll wins.
    const QString schluessel = zeile.left(7);
    lstAll->setUpdatesEnabled(false);
    int32_t treffer = -1;
    for (int32_t k = 0; k < lstAll->ListCount(); ++k)
        if (lstAll->List(k).left(7) == schluessel) treffer = k;
    if (treffer >= 0) lstAll->SetListIndex(treffer);
    lstAll->setUpdatesEnabled(true);
    // Records the clicked row so the timer continues from it.
    Feld->AnzeigeIndex = i;
}

void frmEndziffer::List1_MouseDown()
{
    // A manual click stops the automatic cycling and drops the lstAll selection before the click
    // is handled.
    Timer1->stop();
    lstAll->SetListIndex(-1);
    List1_Click();
}

void frmEndziffer::lstAll_MouseDown()
{
    Timer1->stop();
    intern_ = true;
    List1->SetListIndex(-1);
    intern_ = false;
    // The field is emptied first, so a line that cannot be marked leaves it blank.
    Feld->Leeren();
    const int32_t i = lstAll->ListIndex();
    if (i < 0) return;
    if (!Feld->ZeileMarkieren(lstAll->List(i))) return;
    // List1 was just deselected, so this is normally -1 and the timer's next step starts at row 0.
    Feld->AnzeigeIndex = List1->ListIndex();
}

void frmEndziffer::Timer1_Timer()
{
    const int32_t n = List1->ListCount();
    // Nothing to cycle through when the list is empty or its first line contains "***".
    if (n == 0 || List1->List(0).contains(QLatin1String("***"))) return;
    int32_t& a = Feld->AnzeigeIndex;
    // Steps forward and wraps: with n = 5, a = 2 gives 3, and a = 4 gives 0.
    a = a < n - 1 ? a + 1 : 0;
    // When the row is already selected, List1_Click is called directly so the field still
    // refreshes.
    if (List1->ListIndex() == a) List1_Click();
    else List1->SetListIndex(a);
}

void frmEndziffer::cmdUebersicht_Click()
{
    List2->Clear();
    List2->move(Tw(210), Tw(165));
    // When UebersichtUmschalten returns false, the method ends here with List2 left empty.
    if (!UebersichtUmschalten()) return;
    List2->Clear();
    for (const auto& z : EndzifferUebersichtKopf()) List2->AddItem(Q(z));
    // Header first, then one pass per constellation 0-9, then the footer; the button then reads
    // "<".
    for (int k = 0; k <= 9; ++k) optZeileWaehlen(k);
    for (const auto& z : EndzifferUebersichtFuss(LOTTO1.AnzahlZiehungen)) List2->AddItem(Q(z));
    cmdUebersicht->setText(QStringLiteral("<"));
}

TESSARIL_FORM(frmEndziffer, "frmEndziffer");
