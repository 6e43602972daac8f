/*
 * Reads the held system's rows and records each row as positions within the Systemzahlen. It then
 * rebuilds the rows on a new set of Systemzahlen, and also counts how often each number appears,
 * giving the counts as text lines and as an HTML 7x7 field. Positionsmuster has to run against the
 * old Systemzahlen before SystemUmnummerieren receives the new ones together with the old lines.
 */
#include "systems/wintables/Systembearbeitung.h"

#include "core/kit/Format.h"
#include "core/systems/Systemdatei.h"
#include "systems/wintables/Trefferzaehlung.h"

std::vector<std::array<int32_t, 6>> Positionsmuster(const std::vector<std::string>& list3,
                                                    const std::vector<int32_t>& systemzahlen)
{
    std::vector<std::array<int32_t, 6>> muster;
    for (const Reihe6& r : ReihenLesen(list3)) {
        std::array<int32_t, 6> m{};
        // r[i] != 0 keeps an empty field at 0; the break keeps the first position when a
        // Systemzahl is repeated.
        for (size_t i = 0; i < 6; ++i)
            for (size_t q = 0; q < systemzahlen.size(); ++q)
                if (r[i] != 0 && systemzahlen[q] == r[i]) {
                    m[i] = int32_t(q + 1);
                    break;
                }
        muster.push_back(m);
    }
    return muster;
}

Umnummerierung SystemUmnummerieren(const std::vector<std::array<int32_t, 6>>& muster,
                                   const std::vector<int32_t>& systemzahlen, const std::vector<std::string>& alteZeilen)
{
    Umnummerierung u;
    // A renumbered system shows the header of an imported one.
    u.list2 = ImportierterSystemkopf(int32_t(systemzahlen.size()), int32_t(muster.size()));
    const std::vector<Reihe6> alt = ReihenLesen(alteZeilen);
    for (size_t i = 0; i < muster.size(); ++i) {
        std::string z2 = " Tipp" + Rechtsbuendig(i + 1, 5) + ": ";
        std::string z3;
        for (size_t j = 0; j < 6; ++j) {
            const int32_t p = muster[i][j];
            int32_t n = 0;
            // A position outside 1..N falls back to the old row's value, or to 0 when there is no
            // old row with this index.
            if (p >= 1 && size_t(p) <= systemzahlen.size()) n = systemzahlen[size_t(p - 1)];
            else if (i < alt.size()) n = alt[i][j];
            z2 += Rechtsbuendig(n, 2) + " ";
            z3 += MitNullen(n, 2) + "|";
        }
        u.list2.push_back(z2);
        u.list3.push_back(z3);
    }
    return u;
}

std::array<int32_t, 50> Haeufigkeiten(const std::vector<std::string>& list3)
{
    // Index 0 stays unused, so h[z] is the count of number z; values outside 1..49 are skipped.
    std::array<int32_t, 50> h{};
    for (const Reihe6& r : ReihenLesen(list3))
        for (int32_t z : r)
            if (z >= 1 && z <= 49) ++h[size_t(z)];
    return h;
}

std::vector<std::string> Haeufigkeitszeilen(const std::array<int32_t, 50>& h)
{
    std::vector<std::string> z;
    for (int n = 1; n <= 49; ++n)
        if (h[size_t(n)] > 0)
            z.push_back(Rechtsbuendig(n, 3) + " =>  " + Rechtsbuendig(h[size_t(n)], 9));
    return z;
}

std::vector<std::string> HaeufigkeitHtml(const std::array<int32_t, 50>& h)
{
    std::vector<std::string> z = {
        "<br><div id=\"sieben\">",
        "     H Ä U F I G K E I T, &nbsp&nbsp;   D A R S T E L L U N G &nbsp&nbsp;   A L S &nbsp&nbsp;   7&nbsp; "
        "mal&nbsp;7 &nbsp&nbsp; T A B E L L E N F E L D    <br><br>",
        "<table class=\"tippfeld\">"};
    // Each of the seven field rows becomes two table rows, the numbers 7r+1..7r+7 and under them
    // their counts; counted: 3 + 7 * 18 + 2 = 131 lines.
    for (int r = 0; r < 7; ++r) {
        z.push_back("<tr>");
        for (int c = 1; c <= 7; ++c) z.push_back("<td>" + std::to_string(7 * r + c) + "</td>");
        z.push_back("</tr>");
        z.push_back("<tr>");
        for (int c = 1; c <= 7; ++c) {
            const int32_t a = h[size_t(7 * r + c)];
            z.push_back(a > 0 ? "<td bgcolor=\"cyan\">" + std::to_string(a) + " mal</td>" : std::string("<td>-</td>"));
        }
        z.push_back("</tr>");
    }
    z.push_back("</table>");
    z.push_back("</div>");
    return z;
}
