// The program's own calendar: day numbers, weekdays and German date texts,
// independent of the system locale.
#pragma once

#include <cstdint>
#include <string>

struct Datumswert {
    int jahr = 0, monat = 0, tag = 0;
};

// Days since 01.01.1970 (negative before).
int64_t TagesNummer(int jahr, int monat, int tag);
Datumswert AusTagesNummer(int64_t tage);
// 0 Monday .. 6 Sunday.
int Wochentag(int64_t tage);
// "Mo".."So" for 0..6.
const char* WochentagKurz(int wochentag);
// "ddd, dd.mm.yyyy", for example "So, 09.10.1955".
std::string DatumText(int64_t tage);
std::string DatumText(int jahr, int monat, int tag);
// Parses "dd.mm.yyyy" (optionally after "ddd, "); false when it is no valid date.
bool DatumLesen(const std::string& text, Datumswert& d);
bool Schaltjahr(int jahr);
int TageImMonat(int jahr, int monat);
// "dd.mm.yyyy" of a date, for example "09.10.1955".
std::string TagText(const Datumswert& d);

// The date and time of day on the local clock: the one place the program reads them.
struct Zeitpunkt {
    Datumswert datum;
    int stunde = 0, minute = 0, sekunde = 0;
};
Zeitpunkt Jetzt();
// Today's date on the local clock (the date of Jetzt()).
Datumswert Heute();
