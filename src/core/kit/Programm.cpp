/*
 * Keeps the executable's folder and the installed message handler in function-local statics, and
 * routes every message either to that handler or to standard error. ProgrammOrdner fills the
 * folder lazily from /proc/self/exe, unless SetzeProgrammOrdner has set it first.
 */
#include "core/kit/Programm.h"

#include <iostream>
#include <unistd.h>

const char* const AppTitel = "Tessaril";

namespace {
std::string& ordnerVariable()
{
    static std::string ordner;
    return ordner;
}

MeldungHandler& handlerVariable()
{
    static MeldungHandler handler;
    return handler;
}

int ersteTaste(int flags)
{
    // The low three bits hold the button set. vbYesNo | vbQuestion = 36 gives 36 & 7 = 4, so the
    // answer is vbYes.
    switch (flags & 7) {
    case vbOKCancel: return vbOK;
    case vbAbortRetryIgnore: return vbAbort;
    case vbYesNoCancel:
    case vbYesNo: return vbYes;
    case vbRetryCancel: return vbRetry;
    default: return vbOK;
    }
}
}  // namespace

std::string ProgrammOrdner()
{
    std::string& ordner = ordnerVariable();
    if (ordner.empty()) {
        char buf[4096];
        // readlink does not terminate the buffer, so only n bytes are taken. On failure, "./x"
        // leaves the folder "./".
        ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
        std::string exe = n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string("./x");
        ordner = exe.substr(0, exe.find_last_of('/') + 1);
        if (ordner.empty()) ordner = "./";
    }
    return ordner;
}

void SetzeProgrammOrdner(const std::string& neu)
{
    std::string o = neu;
    // The stored folder always ends with "/", even for an empty argument.
    if (o.empty() || o.back() != '/') o += '/';
    ordnerVariable() = o;
}

int Meldung(const std::string& text, int flags, const std::string& titel)
{
    const std::string t = titel.empty() ? std::string(AppTitel) : titel;
    if (handlerVariable()) return handlerVariable()(text, flags, t);
    std::cerr << t << ": " << text << '\n';
    return ersteTaste(flags);
}

MeldungHandler SetzeMeldungHandler(MeldungHandler handler)
{
    MeldungHandler alt = std::move(handlerVariable());
    handlerVariable() = std::move(handler);
    return alt;
}
