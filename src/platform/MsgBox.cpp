/*
 * Shows message and input boxes driven by vb-style flags. A responder set through
 * SetzeMsgBoxResponder or SetzeInputBoxResponder answers the call in place of any dialog.
 * Otherwise a modal Qt dialog runs over the owner or the active window. The MsgBox flags are read
 * as separate fields: bits 0x70 pick the icon, the low three bits pick the button set, and the
 * default-button bits pick the preselected button.
 */
#include "platform/MsgBox.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {
// These are function-local statics, so they exist on first use whatever the order of static
// initialisation. An empty function means no responder is set.
MsgBoxResponder& msgResponder()
{
    static MsgBoxResponder r;
    return r;
}
InputBoxResponder& inputResponder()
{
    static InputBoxResponder r;
    return r;
}
}  // namespace

void SetzeMsgBoxResponder(MsgBoxResponder r) { msgResponder() = std::move(r); }
void SetzeInputBoxResponder(InputBoxResponder r) { inputResponder() = std::move(r); }

int MsgBox(const QString& text, int flags, const QString& titel, QWidget* owner)
{
    // An empty title falls back to the program title, for the responder too. The responder
    // receives the text, the unmasked flags and this resolved title.
    const QString t = titel.isEmpty() ? QString::fromUtf8(AppTitel) : titel;
    if (msgResponder()) return msgResponder()({text, flags, t});

    QMessageBox box(owner ? owner : QApplication::activeWindow());
    box.setWindowTitle(t);
    box.setText(text);
    switch (flags & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    struct Taste { const char* text; int wert; QMessageBox::ButtonRole rolle; };
    std::vector<Taste> tasten;
    switch (flags & 7) {
    case vbOKCancel: tasten = {{"OK", vbOK, QMessageBox::AcceptRole}, {"Abbrechen", vbCancel, QMessageBox::RejectRole}}; break;
    case vbAbortRetryIgnore:
        tasten = {{"Abbrechen", vbAbort, QMessageBox::RejectRole}, {"Wiederholen", vbRetry, QMessageBox::AcceptRole},
                  {"Ignorieren", vbIgnore, QMessageBox::AcceptRole}};
        break;
    case vbYesNoCancel:
        tasten = {{"Ja", vbYes, QMessageBox::YesRole}, {"Nein", vbNo, QMessageBox::NoRole},
                  {"Abbrechen", vbCancel, QMessageBox::RejectRole}};
        break;
    case vbYesNo: tasten = {{"Ja", vbYes, QMessageBox::YesRole}, {"Nein", vbNo, QMessageBox::NoRole}}; break;
    case vbRetryCancel: tasten = {{"Wiederholen", vbRetry, QMessageBox::AcceptRole}, {"Abbrechen", vbCancel, QMessageBox::RejectRole}}; break;
    default: tasten = {{"OK", vbOK, QMessageBox::AcceptRole}}; break;
    }
    std::vector<QPushButton*> knoepfe;
    for (const auto& tt : tasten) knoepfe.push_back(box.addButton(QString::fromUtf8(tt.text), tt.rolle));
    // Button3 is checked before Button2. For example, vbDefaultButton2 with vbYesNo gives index 1,
    // "Nein". An index past the number of buttons, such as Button3 on an OK-only box, leaves Qt's
    // own default.
    const int vorgabe = (flags & vbDefaultButton3) ? 2 : (flags & vbDefaultButton2) ? 1 : 0;
    if (vorgabe < static_cast<int>(knoepfe.size())) box.setDefaultButton(knoepfe[static_cast<size_t>(vorgabe)]);
    box.exec();
    for (size_t i = 0; i < knoepfe.size(); ++i)
        if (box.clickedButton() == knoepfe[i]) return tasten[i].wert;
    // Closed with Escape or the title bar: the cancel answer where there is one.
    switch (flags & 7) {
    case vbOKCancel: case vbYesNoCancel: case vbRetryCancel: return vbCancel;
    case vbYesNo: return vbNo;
    default: return tasten.front().wert;
    }
}

QString InputBox(const QString& text, const QString& titel, const QString& vorgabe, QWidget* owner)
{
    const QString t = titel.isEmpty() ? QString::fromUtf8(AppTitel) : titel;
    if (inputResponder()) return inputResponder()({text, t, vorgabe});
    QInputDialog dlg(owner ? owner : QApplication::activeWindow());
    dlg.setWindowTitle(t);
    dlg.setLabelText(text);
    dlg.setTextValue(vorgabe);
    dlg.setOkButtonText(QStringLiteral("OK"));
    dlg.setCancelButtonText(QStringLiteral("Abbrechen"));
    // Cancelling or closing the dialog returns an empty string, which looks the same as accepting
    // an empty entry.
    if (dlg.exec() != QDialog::Accepted) return QString();
    return dlg.textValue();
}
