// Runs outside programs that read the files the exports write.
#pragma once

#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

struct Ausgabe {
    int status = -1;  // exit status, -1 when the program could not be run
    std::string text;
};

// Runs a command line of fixed words and paths the test made itself; `text` gets
// its standard output, and its error output too unless `nurAusgabe`.
inline Ausgabe Ausfuehren(const std::string& befehl, bool nurAusgabe = false)
{
    Ausgabe a;
    FILE* p = ::popen((befehl + (nurAusgabe ? "" : " 2>&1")).c_str(), "r");
    if (!p) return a;
    char puffer[4096];
    size_t n;
    while ((n = std::fread(puffer, 1, sizeof puffer, p)) > 0) a.text.append(puffer, n);
    const int s = ::pclose(p);
    a.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    return a;
}

inline bool Vorhanden(const char* programm)
{
    return ::access(programm, X_OK) == 0;
}

// The system's Python with its worksheet reader (not a Python of the user's own).
inline bool TabellenleserVorhanden()
{
    return Vorhanden("/usr/bin/python3") && Ausfuehren("/usr/bin/python3 -c 'import xlrd'").status == 0;
}
