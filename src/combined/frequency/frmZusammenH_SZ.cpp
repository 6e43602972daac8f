/*
 * Counts the Superzahl over the ticked Saturday and Wednesday series and shows when each value was
 * last drawn. Each time the choice changes, berechnung reads every ticked series from the program
 * folder into a history of its own and hands pointers to them to SuperzahlAuswerten. The result
 * fills four lists and the ten counts, which are kept so the bar chart can be redrawn plain or
 * zoomed via Command2. Timer1 steps the selection through the together list. List4_Click
 * highlights the matching rows of the Saturday and Wednesday lists.
 */
#include "combined/frequency/frmZusammenH_SZ.h"

#include <QButtonGroup>

#include "combined/frequency/SuperzahlZusammen.h"
#include "combined/frequency/ZahlenfeldQt.h"
#include "combined/frequency/ZusammenHaeufigkeit.h"
#include "core/kit/Farben.h"
#include "core/kit/Format.h"
#include "core/draws/LOTTO1.h"
#include "core/draws/Ziehungen.h"
#include "core/kit/Programm.h"
#include "platform/Menue.h"
#include "platform/Knopfklick.h"
#include "platform/MsgBox.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"

TESSARIL_FORM(frmZusammenH_SZ, "frmZusammenH_SZ");

namespace {

// A single series as its own loader reads it, into a history of its own: the
// menu's series stays in LOTTO1.
DrawHistory serieLesen(Spielart spielart)
{
    // Each call reads the series afresh from the program folder, so every recalculation goes back
    // to the files.
    DrawHistory h;
    ZiehungenLesen(ProgrammOrdner(), spielart, h);
    return h;
}

// Text shown by the Info button.
QString Info()
{
    return QStringLiteral(
               "Das Lotto am Mittwoch war zunächst eine ganz eigene Lotterie nach dem System 7 aus 38. Am 4. Juni 1986 "
               "wurde es auf das vom Samstagslotto bekannte 6 aus 49 umgestellt, wobei im Gegensatz zum Samstagslotto "
               "stets zwei Ziehungen statt fanden. Jede der beiden Ziehungen hatte dabei zunächst ihre eigenen "
               "Gewinnquoten. Ab dem 6. Dezember 1995 galten einheitliche Gewinnquoten für beide Ziehungen.") +
           QStringLiteral("\r\n\r\n") +
           QStringLiteral(
               "Seit dem 6. Dezember 2000 existiert das Mittwochslotto als eigenständige Lotterie nicht mehr, sondern "
               "ist die Fortsetzung des Samstagslottos. Ein Jackpot der Samstagsziehung wird seither nun auch "
               "mittwochs wieder ins Spiel gebracht und umgekehrt. Um die Gewinnchancen samstags und mittwochs "
               "gleichzustellen, wurde zu diesem Zeitpunkt die zweite Ziehungsreihe beim Mittwochslotto abgeschafft.") +
           QStringLiteral("\r\n");
}
}  // namespace

frmZusammenH_SZ::frmZusammenH_SZ() : Form(QStringLiteral("frmZusammenH_SZ"))
{
    setWindowTitle(QStringLiteral("Häufigkeit der gezogenen Superzahl. Wann zuletzt gezogen?"));
    setFixedSize(Tw(15375), Tw(7380));
    const QFont mono = VBSchrift(QStringLiteral("Courier New"), 9);
    // Gives all five lists the same Courier New 9 font and pale yellow background.
    auto liste = [&](const char* name, QRect ort) {
        auto* l = new ListBox(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(ort);
        l->setFont(mono);
        l->SetBackColor(FarbeBlassgelb);
        return l;
    };

    List1 = liste("List1", TwRect(120, 120, 15135, 3930));
    Picture1 = new Diagrammflaeche(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(TwRect(10200, 240, 4890, 2295));
    Picture1->HintergrundSetzen(FarbeBlassgelb);
    Command2 = Knopf(this, QStringLiteral("Command2"), QStringLiteral("zoom-in"), TwRect(13890, 2640, 1200, 360));
    // Tag "1" means the next click zooms in. The button stays disabled until the first result
    // exists.
    Command2->setProperty("Tag", QStringLiteral("1"));
    Command2->setToolTip(QStringLiteral("Zoom verdeutlicht die Differenzen."));
    Command2->setEnabled(false);

    Frame1 = Rahmen(this, QStringLiteral("Frame1"), QStringLiteral("Diese Ziehungen in die Berechnung einbeziehen"), TwRect(120, 4140, 9600, 1500));
    HintergrundSetzen(Frame1, FarbeDunkelbraun);
    VordergrundSetzen(Frame1, FarbeDunkelgelb);
    // A box drawn inside Frame1. It ignores mouse events so the controls under it stay clickable.
    // Its geometry is set in Form_Load, once Frame1 has its size.
    Shape1 = Steuerelement<QFrame>(Frame1, QStringLiteral("Shape1"), QRect());
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
    FarbeSetzen(Shape1, {QPalette::WindowText}, FarbeDunkelgelb);
    Label1 = Beschriftung(Frame1, QStringLiteral("Label1"), QStringLiteral("Diese Ziehungen in die Berechnung einbeziehen:"), TwRect(120, 270, 5000, 255));
    VordergrundSetzen(Label1, FarbeDunkelgelb);
    // Every check box starts ticked, and any toggle recalculates from scratch.
    auto kasten = [&](const char* name, const QString& text, QRect ort, uint32_t farbe) {
        auto* c = Steuerelement<QCheckBox>(Frame1, QString::fromLatin1(name), ort);
        c->setText(text);
        c->setChecked(true);
        VordergrundSetzen(c, farbe);
        connect(c, &QCheckBox::toggled, this, &frmZusammenH_SZ::Check_Click);
        return c;
    };
    Check1 = kasten("Check1", QStringLiteral("Samstagsziehungen"), TwRect(120, 585, 2400, 285), FarbeDunkelgelb);
    Check2 = kasten("Check2", QStringLiteral("Mttwochsziehungen"), TwRect(120, 900, 2400, 285), FarbeDunkelgelb);
    Check3 = kasten("Check3", QStringLiteral("alte Mittwochsziehungen (B), 1986-2000"), TwRect(120, 1200, 4200, 285), FarbeOliv);
    // The group makes the two radio buttons exclusive.
    auto* gruppe = new QButtonGroup(this);
    static const char* const bereiche[2] = {"alle", "nur ab 6.12.2000"};
    static const char* const hinweise[2] = {"Alle Mittwochsziehungen berücksichtigen.",
                                            "Nur die Mittwochsziehungen ab dem 06.12.2000 berücksichtigen."};
    for (int i = 0; i < 2; ++i) {
        // x = 2640 + 960·i gives 2640 for "alle" and 3600 for the second button.
        auto* o = Steuerelement<QRadioButton>(Frame1, ArrayName("optMI", i), TwRect(2640 + 960 * i, 900, i == 0 ? 900 : 2100, 285));
        o->setText(QString::fromLatin1(bereiche[i]));
        o->setToolTip(QString::fromUtf8(hinweise[i]));
        VordergrundSetzen(o, FarbeDunkelgelb);
        gruppe->addButton(o);
        optMI[static_cast<size_t>(i)] = o;
    }
    optMI[0]->setChecked(true);
    // toggled fires both for the button switched off and for the one switched on. Filtering on an
    // means one recalculation per switch.
    for (QRadioButton* o : optMI)
        connect(o, &QRadioButton::toggled, this, [this](bool an) {
            if (an) optMI_Click();
        });

    // Label3 is created first, so Label2 lies on top of it. Label3 starts 45 further left and 15
    // higher and reaches past Label2 on every side.
    Label3 = Beschriftung(this, QStringLiteral("Label3"), QString(), TwRect(9840, 4140, 5415, 1110));
    Label2 = Beschriftung(this, QStringLiteral("Label2"), QString(), TwRect(9885, 4155, 5325, 1080));
    for (QLabel* l : {Label3, Label2}) {
        HintergrundSetzen(l, 0x110001);  // RGB(1, 0, 17)
        VordergrundSetzen(l, FarbeDunkelgelb);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    cmdHelp = Knopf(this, QStringLiteral("cmdHelp"), QStringLiteral("Info"), TwRect(9840, 5295, 1200, 345));
    cmdHelp->setToolTip(QStringLiteral("Info zum Mittwochslotto."));
    Command3 = Knopf(this, QStringLiteral("Command3"), QStringLiteral(">>"), TwRect(14055, 5295, 1200, 345));
    Command3->setToolTip(QStringLiteral("Beenden und zurück zum Auswahlmenü."));

    static const char* const titel[3] = {" Wann zuletzt gezogen im Samstagslotto:", " Wann zuletzt gezogen im Mittwochslotto:",
                                         " Wann zuletzt gezogen Sa und Mi zusammen:"};
    // Pointers to the member pointers let the loop assign List2, List3 and List4 in turn.
    std::array<ListBox**, 3> unten = {&List2, &List3, &List4};
    static const char* const namen[3] = {"List2", "List3", "List4"};
    for (int i = 0; i < 3; ++i) {
        // The three columns start at 120, 5205 and 10290.
        const int x = 120 + 5085 * i;
        Label4[static_cast<size_t>(i)] = Beschriftung(this, ArrayName("Label4", i), QString::fromLatin1(titel[i]), TwRect(x, 5760, 4965, 255));
        HintergrundSetzen(Label4[static_cast<size_t>(i)], FarbeGelb);
        *unten[static_cast<size_t>(i)] = liste(namen[i], TwRect(x, 6015, 4965, 1245));
    }

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Interval of 4000 ms per step of the automatic display.
    Timer1->setInterval(4000);
    connect(Timer1, &QTimer::timeout, this, &frmZusammenH_SZ::Timer1_Timer);

    KlicksVerbinden(this, {{Command2, &frmZusammenH_SZ::Command2_Click},
                           {Command3, &frmZusammenH_SZ::Command3_Click},
                           {cmdHelp, &frmZusammenH_SZ::cmdHelp_Click}});
    // The user cannot keep an entry of the series lists selected; only the together
    // list and the automatic display select in them.
    connect(List2, &ListBox::MouseDown, this, [this] { List2->SetListIndex(-1); });
    connect(List2, &ListBox::MouseUp, this, [this] { List2->SetListIndex(-1); });
    // List3 is only cleared on mouse release. List2 is cleared both on press and on release.
    connect(List3, &ListBox::MouseUp, this, [this] { List3->SetListIndex(-1); });
    connect(List4, &ListBox::Click, this, &frmZusammenH_SZ::List4_Click);
    // Pressing on List4 highlights at once and stops the timer, so the display does not move the
    // selection while the button is held. Releasing restarts it.
    connect(List4, &ListBox::MouseDown, this, [this] {
        List4_Click();
        Timer1->stop();
    });
    connect(List4, &ListBox::MouseUp, this, [this] { Timer1->start(); });
}

void frmZusammenH_SZ::Form_Load()
{
    // Shape1 is inset by 5 on every side of Frame1. lower() puts it behind the frame's other
    // controls.
    Zentrieren();
    Shape1->setGeometry(Tw(5), Tw(5), Frame1->width() - Tw(10), Frame1->height() - Tw(10));
    Shape1->lower();
    const QString note = QStringLiteral("Die Superzahl wurde im Samstagslotto erst am 07.12.1991 (1991/49) eingefüht.\r\n"
                                        "Im Mittwochslotto wird sie seit dem 06.12.1995 (1995/49) ausgespielt.") +
                         QStringLiteral(" Seit dem 06.12.2000 gibt es nur noch eine Mittwochsziehung.");
    Label2->setText(note);
    // The window is shown before the first calculation runs.
    Show();
    berechnung();
}

void frmZusammenH_SZ::Form_Unload(int& Cancel)
{
    (void)Cancel;
    // The timer is stopped so it no longer steps List4 once the form is unloaded.
    Timer1->stop();
    Picture1->Cls();
    MenueZeigen();
}

void frmZusammenH_SZ::berechnung()
{
    // With nothing ticked, the lists and chart are cleared and Command2 and the timer keep their
    // state. Timer1_Timer then returns at once because List4 is empty.
    if (!Check1->isChecked() && !Check2->isChecked() && !Check3->isChecked()) {
        for (ListBox* l : {List1, List2, List3, List4}) l->Clear();
        Picture1->Cls();
        return;
    }
    for (ListBox* l : {List1, List2, List3, List4}) l->Clear();
    Picture1->Cls();
    // A new result restarts the automatic display at the first entry.
    SZAnzeigeIndex = 0;

    // The histories are locals, and s only points at them, so the pointers are valid only until
    // SuperzahlAuswerten returns.
    DrawHistory sa, mi, mib;
    SZSerien s;
    if (Check1->isChecked()) {
        sa = serieLesen(Spielart::Samstag);
        s.samstag = &sa;
    }
    if (Check2->isChecked()) {
        mi = serieLesen(Spielart::MittwochA);
        s.mittwochA = &mi;
        // The "only from 6.12.2000" choice is passed on only when the Wednesday A series is
        // ticked.
        s.mittwochNurAb2000 = optMI[1]->isChecked();
    }
    if (Check3->isChecked()) {
        mib = serieLesen(Spielart::MittwochB);
        s.mittwochB = &mib;
    }
    const SZErgebnis r = SuperzahlAuswerten(s);
    // The counts are kept in members so Command2_Click can redraw the chart without recalculating.
    SZHaeufigkeit = r.haeufigkeit;
    SZMaximum = r.maximum;
    SZMinimum = r.minimum;
    List1->AddItems(r.bericht);
    List2->AddItems(r.samstag);
    List3->AddItems(r.mittwoch);
    List4->AddItems(r.zusammen);

    // A fresh result always shows the unzoomed chart and resets Command2 to match: text zoom-in,
    // Tag "1".
    normalesDiagramm();
    Command2->setProperty("Tag", QStringLiteral("1"));
    Command2->setText(QStringLiteral("zoom-in"));
    Command2->setEnabled(true);
    Timer1->start();
}

void frmZusammenH_SZ::zeichnen(bool zoom)
{
    // The counts are copied into a vector for Balkenlaengen, which returns one length per
    // Superzahl scaled to the chart width.
    const std::vector<int32_t> werte(SZHaeufigkeit.begin(), SZHaeufigkeit.end());
    const std::vector<double> laenge = Balkenlaengen(werte, Picture1->width(), zoom);
    const int h = Picture1->TextHoehe();
    std::vector<Diagrammflaeche::Balken> balken;
    // Ten bars, one per Superzahl 0 to 9, each 12 high at a 15 step. For k = 3 the bar spans y 45
    // to 57. The count text sits at x 2, centred vertically: with a text height of 10 it starts at
    // y 45 + 1.
    for (int k = 0; k <= 9; ++k)
        balken.push_back({QRectF(0, 15 * k, laenge[static_cast<size_t>(k)], 12), Balkenfarben10[k],
                          QString::number(SZHaeufigkeit[static_cast<size_t>(k)]), QPointF(2, 15 * k + (12 - h) / 2.0)});
    // One bar every 50 ms, so that they appear one after another.
    Picture1->Zeichnen(std::move(balken), 50);
}

void frmZusammenH_SZ::normalesDiagramm()
{
    zeichnen(false);
}

void frmZusammenH_SZ::gezoomtesDiagramm()
{
    zeichnen(true);
}

void frmZusammenH_SZ::Check_Click()
{
    berechnung();
}

void frmZusammenH_SZ::optMI_Click()
{
    if (Check2->isChecked()) berechnung();
}

void frmZusammenH_SZ::Command2_Click()
{
    // A missing or unparsable Tag counts as 0, so that click leads to the plain chart.
    if (Feldzahl(S(Command2->property("Tag").toString().trimmed())).value_or(0) == 1) {
        Command2->setText(QStringLiteral("zoom-out"));
        Command2->setProperty("Tag", QStringLiteral("0"));
        gezoomtesDiagramm();
    } else {
        Command2->setText(QStringLiteral("zoom-in"));
        Command2->setProperty("Tag", QStringLiteral("1"));
        normalesDiagramm();
    }
}

void frmZusammenH_SZ::Command3_Click()
{
    Unload();
}

void frmZusammenH_SZ::cmdHelp_Click()
{
    MsgBox(Info(), vbInformation);
}

void frmZusammenH_SZ::List4_Click()
{
    // The series lists are cleared first, so a row without a match shows no stale selection.
    List3->SetListIndex(-1);
    List2->SetListIndex(-1);
    const int32_t i = List4->ListIndex();
    if (i < 0) return;
    // Takes the part of the chosen together row that SZAuswahlteil returns. The row with the same
    // index in each series list is selected only if it contains that text, so the lists are
    // expected to line up row by row.
    const QString s = Q(SZAuswahlteil(List4->ListS(i)));
    if (List3->List(i).contains(s)) List3->SetListIndex(i);
    if (List2->List(i).contains(s)) List2->SetListIndex(i);
}

void frmZusammenH_SZ::Timer1_Timer()
{
    // An empty together list leaves the display idle.
    if (List4->ListCount() < 1) return;
    List4->SetListIndex(SZAnzeigeIndex);
    // Selects first, then advances and wraps. With 10 entries the index runs 0 to 9 and back to 0.
    SZAnzeigeIndex = SZAnzeigeIndex + 1 >= List4->ListCount() ? 0 : static_cast<int16_t>(SZAnzeigeIndex + 1);
}
