#include "systems/wintables/frmInfoGewinnliste.h"


#include "core/kit/Kalender.h"
#include "core/kit/Programm.h"
#include "core/kit/Programmversion.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"
#include "systems/wintables/Gewinnlistentexte.h"

TESSARIL_FORM(frmInfoGewinnliste, "frmInfoGewinnliste");

frmInfoGewinnliste::frmInfoGewinnliste() : Form(QStringLiteral("frmInfoGewinnliste"))
{
    setWindowTitle(QStringLiteral("Tessaril - Gewinnlisten erstellen"));
    setFixedSize(Tw(9240), Tw(6600));
    Picture1 = Beschriftung(this, QStringLiteral("Picture1"), QStringLiteral("☘"), TwRect(240, 180, 600, 600));
    Picture1->setFont(VBSchrift(QStringLiteral("Arial"), 24));
    Picture1->setAlignment(Qt::AlignCenter);
    Label3 = Beschriftung(this, QStringLiteral("Label3"), QStringLiteral("Gewinnlisten erstellen"),
                          TwRect(1080, 180, 5000, 420));
    Label3->setFont(VBSchrift(QStringLiteral("Arial"), 13.5, true));
    Label1 = Beschriftung(this, QStringLiteral("Label1"), QString(), TwRect(1080, 600, 5000, 255));
    Label4 = Beschriftung(this, QStringLiteral("Label4"), QString(), TwRect(6600, 600, 2400, 255));
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text1 = Steuerelement<QPlainTextEdit>(this, QStringLiteral("Text1"), TwRect(240, 1020, 8760, 5340));
    Text1->setFont(VBSchrift(QStringLiteral("Courier New"), 8.25));
    Text1->setReadOnly(true);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void frmInfoGewinnliste::Form_Load()
{
    Label1->setText(QStringLiteral("Tessaril - Lotto 6 aus 49, © ") + QString::number(Heute().jahr));
    Zentrieren();
    // Windows line breaks in the help text become single LF breaks before the text reaches the
    // editor, so that each break counts once.
    Text1->setPlainText(Q(GewinnlisteInfotext()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    Label4->setText(QStringLiteral("Version: %1.%2").arg(ProgrammVersionHaupt).arg(ProgrammVersionNeben));
}
