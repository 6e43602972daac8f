/*
 * Shows one of two help texts in a fixed-size window holding a wrapping text box and a back
 * button. The constructor registers the form, builds the controls and watches the application's
 * focus window. Form_Activate, reached through that watch, picks caption and text from the number
 * the Tag starts with, so the opener must set Tag before the window gains focus. A Tag whose
 * number is neither 1 nor 2 leaves the box empty under the previous caption.
 */
#include "systems/evaluation/frmSystemInfo.h"

#include <QGuiApplication>

#include "core/kit/Farben.h"
#include "core/kit/Format.h"
#include "core/kit/Programm.h"
#include "platform/Knopfklick.h"
#include "platform/Ordner.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"
#include "systems/evaluation/Systemtexte.h"

TESSARIL_FORM(frmSystemInfo, "frmSystemInfo");

frmSystemInfo::frmSystemInfo() : Form(QStringLiteral("frmSystemInfo"))
{
    setWindowTitle(QStringLiteral("Systemspiel - Info"));
    setFixedSize(Tw(6870), Tw(5955));
    Text1 = Steuerelement<QPlainTextEdit>(this, QStringLiteral("Text1"), TwRect(240, 120, 6375, 5355));
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FarbeSetzen(Text1, {QPalette::Base}, 0xE6FFFD);  // RGB(253, 255, 230)
    FarbeSetzen(Text1, {QPalette::Text}, FarbeDunkelblau);
    Command1 = Knopf(this, QStringLiteral("Command1"), QStringLiteral("<<"), TwRect(120, 5580, 855, 255));
    setTabOrder(Text1, Command1);
    KlicksVerbinden(this, {{Command1, &frmSystemInfo::Command1_Click}});
    // Activated from another window of the program (not from another program), the
    // window rebuilds its view.
    vorher_ = QGuiApplication::focusWindow();
    // focusWindow is null while another program has the focus, so vorher_ is null then and coming
    // back from another program does not rebuild the text. vorher_ follows every change, including
    // the change to null.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) {
        if (w && w == windowHandle() && vorher_) Form_Activate();
        vorher_ = w;
    });
}

void frmSystemInfo::Form_Load()
{
    Zentrieren();
}

void frmSystemInfo::Form_Activate()
{
    Text1->clear();
    // The digits the Tag starts with, as the old conversion reads it ("01" is 1, "x" 0).
    const double ansicht = Val(S(Tag.trimmed()), {.plus = false, .minus = false});
    if (ansicht == 1) {
        setWindowTitle(QStringLiteral("Systemspiel - Info"));
        // The help texts' CRLF pairs become single newlines before the text is set.
        Text1->setPlainText(Q(SystemspielInfotext()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    } else if (ansicht == 2) {
        setWindowTitle(QString::fromLatin1(AppTitel) + QStringLiteral(" Info - Gewinnkontrolle für Lottosysteme"));
        Text1->setPlainText(Q(SystemdateiInfotext()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
    // The margins are set on every activation, after the text, whichever view was chosen.
    TextboxRaender(Text1, 7, 7, 0, 0);
}

void frmSystemInfo::Command1_Click()
{
    Unload();
}
