/*
 * Formats the stored draws of a DrawHistory for the draw entry window. It produces a list line per
 * draw, the stored range, the proposed next year/week and the ten fields of one draw. Each
 * function first asks h.Gueltig about the draw and returns empty text when it is rejected.
 */
#include "drawfiles/Ziehungsanzeige.h"

#include "core/kit/Format.h"

std::string Ziehungslistenzeile(const DrawHistory& h, int32_t k, Spielart spielart)
{
    if (!h.Gueltig(k)) return {};
    const size_t i = static_cast<size_t>(k);
    std::string z = MitNullen(k, 4) + "     ";
    // Fourteen blanks fill the place of a missing date, so the later columns stay aligned.
    z += i < h.Datum.size() ? h.Datum[i] : std::string(14, ' ');
    z += " " + MitNullenVorzeichenInnen(h.Spieljahr[i], 4) + "/" + MitNullenVorzeichenInnen(h.Spielwoche[i], 2) + "  ";
    for (int n = 1; n <= 6; ++n) {
        if (n > 1) z.push_back(' ');
        z += MitNullenVorzeichenInnen(h.Zahl(k, n), 2);
    }
    z += "   ";
    // A Zusatzzahl of 0 is shown as " -", as wide as two digits.
    z += h.ZZ[i] == 0 ? std::string(" -") : MitNullenVorzeichenInnen(h.ZZ[i], 2);
    z += "   ";
    // Draws before ErsteSuperzahlZiehung of the series show "-" for the Superzahl.
    z += k < ErsteSuperzahlZiehung(spielart) ? std::string("-") : std::to_string(h.SZ[i]);
    return z;
}

JahrWoche NaechsteSpielwoche(const DrawHistory& h)
{
    const int32_t n = h.AnzahlZiehungen;
    if (!h.Gueltig(n)) return {};
    const size_t i = static_cast<size_t>(n);
    // The next year counted in 64 bits: a damaged record may hold the largest year.
    if (h.Spielwoche[i] >= 53) return {MitNullenVorzeichenInnen(int64_t{h.Spieljahr[i]} + 1, 4), "01"};
    return {MitNullenVorzeichenInnen(h.Spieljahr[i], 4), MitNullenVorzeichenInnen(h.Spielwoche[i] + 1, 2)};
}

std::string GespeicherteZiehungen(const DrawHistory& h, Spielart spielart)
{
    const int32_t n = h.AnzahlZiehungen;
    if (!h.Gueltig(n)) return {};
    const size_t i = static_cast<size_t>(n);
    return "- " + std::to_string(n) + " Gespeicherte Ziehungen von " +
           JahrWocheText(Startjahr(spielart), Startwoche(spielart)) + " bis " +
           MitNullenVorzeichenInnen(h.Spieljahr[i], 4) + "/" + MitNullenVorzeichenInnen(h.Spielwoche[i], 2) + " -";
}

AngezeigteZiehung ZiehungAnzeigen(const DrawHistory& h, int32_t k, Spielart spielart)
{
    AngezeigteZiehung a;
    if (!h.Gueltig(k)) return a;
    const size_t i = static_cast<size_t>(k);
    a.feld[0] = MitNullenVorzeichenInnen(h.Spieljahr[i], 4);
    a.feld[1] = MitNullenVorzeichenInnen(h.Spielwoche[i], 2);
    for (int n = 1; n <= 6; ++n) a.feld[1 + n] = Rechtsbuendig(h.Zahl(k, n), 2);
    a.feld[8] = h.ZZ[i] == 0 ? std::string("-") : Rechtsbuendig(h.ZZ[i], 2);
    a.feld[9] = k < ErsteSuperzahlZiehung(spielart) ? std::string("-") : std::to_string(h.SZ[i]);
    return a;
}
