// The record check of a draw file: every line against the fixed record layout
// "jjjj,sw,z1,z2,z3,z4,z5,z6,zz,s".
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The error number of the first test a record fails, or 0 when it passes all.
int Datensatzfehler(const std::string& zeile);

// The explanation of error k (1..40); index 0 is a single blank.
const std::vector<std::string>& Fehlerbeschreibungen();

// "Error kk nach Ziehung: " + JJSW + " >> " + record + " <<".
std::string Fehlerzeile(int fehler, const std::string& jjsw, const std::string& datensatz);

struct Pruefergebnis {
    int16_t korrekt = 0;
    std::vector<std::string> fehlerzeilen;
};

// Checks the lines of a file's content (lines end with CR LF, LF or CR). `proZeile`
// is called before each line is tested with its year/week text ("jjjj/sw"); it returns
// false to cancel the check.
Pruefergebnis DateiPruefen(const std::string& inhalt,
                           const std::function<bool(const std::string& jahrWoche)>& proZeile = {});
