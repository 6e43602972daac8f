/*
 * Lists the runs in which winning numbers of the loaded series were drawn in consecutive draws at
 * least a chosen number of times. The count box holds the minimum, and its change handler keeps
 * that value at 2 or more. Each of the two buttons writes its Zusatzzahl heading and calls
 * infolge, which reads the minimum, has InFolge compute the rows over LOTTO1 and puts them into
 * the list. The series name is written on load, and closing the window brings the menu back.
 */
#include "stats/frequency/frmInFolge.h"

#include "core/draws/LOTTO1.h"
#include "core/draws/Serientexte.h"
#include "platform/Menue.h"
#include "platform/VB.h"
#include "platform/Knopfklick.h"
#include "core/stats/Ausbleiben.h"
#include "core/kit/Format.h"
#include "core/stats/Haeufigkeit.h"
#include "platform/Sanduhr.h"
#include "platform/Steuerelemente.h"
#include "widgets/ListBox.h"

frmInFolge::frmInFolge() : Form(QStringLiteral("frmInFolge"))
{
    setWindowTitle(QStringLiteral("Wann und wie oft wurden die Gewinnzahlen maximal in Folge gezogen?"));
    setFixedSize(Tw(10800), Tw(7200));
    const QFont mono = VBSchrift(QStringLiteral("Courier New"), 9);
    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setGeometry(TwRect(120, 100, 10500, 560));
    // only an outline around the row with the minimum and the buttons
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Lowered so that the label, the count box and the buttons inside the outline stay on top of
    // it.
    Shape1->lower();
    Label1 = Beschriftung(this, QStringLiteral("Label1"), QStringLiteral("Mindestens "), TwRect(240, 240, 1000, 255));
    txtWieviel = Textfeld(this, QStringLiteral("txtWieviel"), QStringLiteral("5"), 1260, 200, 500, 315);
    Label2 = Beschriftung(this, QStringLiteral("Label2"), QStringLiteral("mal in Folge gezogen"), TwRect(1860, 240, 2000, 255));
    C2 = Knopf(this, QStringLiteral("C2"), QStringLiteral("ohne die ZZ"), TwRect(4000, 180, 1500, 375));
    C3 = Knopf(this, QStringLiteral("C3"), QStringLiteral("mit ZZ"), TwRect(5640, 180, 1500, 375));
    cmdReturn = Knopf(this, QStringLiteral("cmdReturn"), QStringLiteral("<<"), TwRect(9600, 180, 900, 375));
    cmdDreiZahlen = Knopf(this, QStringLiteral("cmdDreiZahlen"), QStringLiteral("Drei  Zahlen >= 3 mal in Folge"), TwRect(7300, 180, 2200, 375));
    cmdDreiZahlen->hide();
    lblSart = Beschriftung(this, QStringLiteral("lblSart"), QString(), TwRect(240, 780, 3000, 255));
    lblSart->setFont(VBSchrift(QStringLiteral("Arial"), 10, true));
    lblZZ = Beschriftung(this, QStringLiteral("lblZZ"), QString(), TwRect(3400, 780, 3000, 255));
    // The caption uses the same monospaced font as the list, so its column heads line up over the
    // rows.
    lblCaption = Beschriftung(this, QStringLiteral("lblCaption"), QStringLiteral(" Jahr  SW  Z1 Z2 Z3 Z4 Z5 Z6  ZZ   SZ         Datum       Zieh.Nr."), TwRect(240, 1100, 10300, 255));
    lblCaption->setFont(mono);
    List1 = new ListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(mono);
    List1->setGeometry(TwRect(240, 1380, 10300, 5600));

    KlicksVerbinden(this, {{C2, &frmInFolge::C2_Click}, {C3, &frmInFolge::C3_Click},
                           {cmdReturn, &frmInFolge::cmdReturn_Click}});
    // The check runs on every edit, not only when the box loses focus.
    connect(txtWieviel, &QLineEdit::textChanged, this, [this] { txtWieviel_Change(); });
}

void frmInFolge::Form_Load()
{
    Zentrieren();
    lblSart->setText(Q(SeriennameGross(LOTTO1.Spielart)));
}

// Closing the window shows the main menu again.
void frmInFolge::Form_Unload(int&) { MenueZeigen(); }

void frmInFolge::txtWieviel_Change()
{
    // A decimal with "," or "." as its point, exponents allowed, as Qt reads the C
    // notation. The kit's Dezimalfeld comes closest, but Qt also passes over other
    // white space (a no-break space), takes "nan" and "inf" and calls a value beyond
    // double no number, so this check keeps its own reading (GerundeteZahlLesen reads
    // the count below).
    bool ok = false;
    const double v = txtWieviel->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    // Text that is not a number, including an empty box, and any value below 2 put "2" back. For
    // example, "1,5" reads as 1.5 and is replaced. Setting the text fires this handler again, and
    // that second pass accepts 2.
    if (!ok || v < 2) {
        txtWieviel->setText(QStringLiteral("2"));
        C2->setFocus();
    }
}

void frmInFolge::C2_Click()
{
    lblZZ->setText(QStringLiteral(" - ohne  Zusatzzahl -"));
    infolge(OhneZZ);
}

void frmInFolge::C3_Click()
{
    lblZZ->setText(QStringLiteral(" - mit  Zusatzzahl -"));
    infolge(MitZZ);
}

void frmInFolge::infolge(ZusatzzahlModus modus)
{
    // The old rows go first so a new count never mixes with the last one; the hourglass stays up
    // for the rest of the method.
    List1->Clear();
    Sanduhr s;
    // 2 is the starting value handed to GerundeteZahlLesen, which reads the box text into it.
    int32_t minimum = 2;
    GerundeteZahlLesen(S(txtWieviel->text()), minimum, INT32_MIN, INT32_MAX);
    // The series comes from LOTTO1's current game type and the mode from the button that was
    // clicked.
    ListeFuellen(List1, InFolge(LOTTO1, LOTTO1.Spielart, modus, minimum));
}

void frmInFolge::cmdReturn_Click() { Unload(); }

TESSARIL_FORM(frmInFolge, "frmInFolge");
