// The program folder and the message hook the engine reports through.
#pragma once

#include <functional>
#include <string>

// The folder of the executable with a trailing "/". Tests may point it elsewhere.
std::string ProgrammOrdner();
void SetzeProgrammOrdner(const std::string& ordner);

// The application title used by message boxes that name no title of their own.
extern const char* const AppTitel;

// Message box flags and results as the windows use them.
enum MsgFlags : int {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton2 = 256, vbDefaultButton3 = 512,
};
enum MsgResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// Shows a message through the installed handler (the user interface installs a
// message box; without one the message goes to standard error and the first
// button is the answer). An empty title means AppTitel.
int Meldung(const std::string& text, int flags = vbOKOnly, const std::string& titel = std::string());

using MeldungHandler = std::function<int(const std::string& text, int flags, const std::string& titel)>;
// Installs a handler; returns the one installed before.
MeldungHandler SetzeMeldungHandler(MeldungHandler handler);
