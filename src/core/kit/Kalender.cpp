/*
 * Converts between calendar dates and day numbers counted on the proleptic Gregorian calendar,
 * with day 0 on 01.01.1970. Dates are written and read as "Xx, TT.MM.JJJJ" with a German weekday
 * abbreviation. DatumText and TagText go through the day number, which also gives the weekday, and
 * DatumLesen checks a read date against its month's length. Jetzt and Heute take the current local
 * time.
 */
#include "core/kit/Kalender.h"

#include <cstdio>
#include <ctime>

#include "core/kit/Format.h"

// Counts years from March, so the leap day is a year's last day, and January and February belong
// to the year before; eras of 400 years repeat every 146097 days. Traced for (1970, 1, 1): y 1969,
// era 4, yoe 369, doy 306, doe 135080, and 4·146097 + 135080 − 719468 = 0.
int64_t TagesNummer(int y, int m, int d)
{
    // Days from civil (proleptic Gregorian calendar).
    y -= m <= 2;
    // Floor division for negative years keeps yoe in 0..399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Inverts TagesNummer: the era and the day of the era first, then the year of the era and the day
// from 1 March, from which mp gives the month counted from March.
Datumswert AusTagesNummer(int64_t z)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    Datumswert r;
    r.tag = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    r.monat = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February of a March-based year lie in the next calendar year.
    r.jahr = static_cast<int>(yoe + era * 400 + (r.monat <= 2));
    return r;
}

int Wochentag(int64_t tage)
{
    // 01.01.1970 was a Thursday (3 when Monday is 0).
    int64_t w = (tage + 3) % 7;
    // % keeps the sign of a negative day number: day -4 gives -1, moved to 6, a Sunday.
    return static_cast<int>(w < 0 ? w + 7 : w);
}

const char* WochentagKurz(int w)
{
    static const char* const namen[7] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    return (w >= 0 && w < 7) ? namen[w] : "";
}

std::string DatumText(int64_t tage)
{
    const Datumswert d = AusTagesNummer(tage);
    if (d.jahr >= 0 && d.jahr <= 9999) {
        // The loaders build thousands of these: no printf.
        const char* w = WochentagKurz(Wochentag(tage));
        // Always 14 characters; the digit arithmetic needs the year in 0..9999, which the
        // condition above ensures.
        char b[14] = {w[0], w[1], ',', ' ',
                      static_cast<char>('0' + d.tag / 10), static_cast<char>('0' + d.tag % 10), '.',
                      static_cast<char>('0' + d.monat / 10), static_cast<char>('0' + d.monat % 10), '.',
                      static_cast<char>('0' + d.jahr / 1000), static_cast<char>('0' + d.jahr / 100 % 10),
                      static_cast<char>('0' + d.jahr / 10 % 10), static_cast<char>('0' + d.jahr % 10)};
        return std::string(b, sizeof b);
    }
    // A year beyond four digits is written whole; one before year 0 never occurs (the
    // dates are the draws' and today's).
    return std::string(WochentagKurz(Wochentag(tage))) + ", " + MitNullen(d.tag, 2) + "." + MitNullen(d.monat, 2) +
           "." + MitNullen(d.jahr, 4);
}

std::string DatumText(int jahr, int monat, int tag)
{
    return DatumText(TagesNummer(jahr, monat, tag));
}

bool Schaltjahr(int j)
{
    return (j % 4 == 0 && j % 100 != 0) || j % 400 == 0;
}

int TageImMonat(int j, int m)
{
    static const int t[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12) return 0;
    return m == 2 && Schaltjahr(j) ? 29 : t[m - 1];
}

bool DatumLesen(const std::string& text, Datumswert& d)
{
    std::string s = text;
    const size_t komma = s.find(", ");
    if (komma != std::string::npos) s = s.substr(komma + 2);
    int tag = 0, monat = 0, jahr = 0;
    char rest = 0;
    // %c takes any character after the year, so text behind the date makes four conversions and is
    // refused; a single-digit day or month is taken too.
    if (std::sscanf(s.c_str(), "%2d.%2d.%4d%c", &tag, &monat, &jahr, &rest) != 3) return false;
    // The year itself is not checked; it only decides whether February has 29 days.
    if (monat < 1 || monat > 12 || tag < 1 || tag > TageImMonat(jahr, monat)) return false;
    d = {jahr, monat, tag};
    return true;
}

std::string TagText(const Datumswert& d)
{
    // Drops the weekday and its ", ", which is four characters because WochentagKurz always gives
    // two letters for a weekday in 0..6.
    return DatumText(d.jahr, d.monat, d.tag).substr(4);
}

Zeitpunkt Jetzt()
{
    const std::time_t t = std::time(nullptr);
    std::tm lokal{};
    // localtime_r fills the caller's struct in local time; tm_year counts from 1900 and tm_mon
    // from 0.
    localtime_r(&t, &lokal);
    Zeitpunkt z;
    z.datum = {lokal.tm_year + 1900, lokal.tm_mon + 1, lokal.tm_mday};
    z.stunde = lokal.tm_hour;
    z.minute = lokal.tm_min;
    z.sekunde = lokal.tm_sec;
    return z;
}

Datumswert Heute()
{
    return Jetzt().datum;
}
