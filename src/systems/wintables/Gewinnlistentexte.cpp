/*
 * Supplies the help text of the win-table window as one string, its paragraphs separated by CR LF.
 */
#include "systems/wintables/Gewinnlistentexte.h"

// Adjacent string literals are joined by the compiler, so a run of them with no `nl` between forms
// one paragraph; `nl + nl` leaves an empty line, and each line of the example system file ends in
// its own `nl`.
std::string GewinnlisteInfotext()
{
    const std::string nl = "\r\n";
    // The chain can begin with a literal plus `nl` because `nl` is a std::string; every later `+`
    // appends to a std::string, so no two bare literals are added with `+`.
    return "Mit diesem Programm können die Garantieverhältnisse für Lottosysteme berechnet werden. " + nl +
           "Für die Berechnung wird das neue, seit dem 04.05.2013 gültige, Gewinnschema verwendet." + nl +
           "Bei manchen Systemen gibt es oft Tausende verschiedene Gewinnfälle. Um die Übersicht zu behalten, kann die "
           "berechnete Gewinntabelle deshalb in 3 verschiedenen Ansichten dargestellt werden. Das sind zum einen eine "
           "detaillierte Ansicht und zusätzlich zwei gruppierte, verschieden stark komprimierte Ansichten." +
           nl + "Die Gewinnfälle können mit oder ohne Einbeziehung der Superzahl berechnet werden. " + nl + nl +
           "Es können für alle im Programm Tessaril  enthaltenen 3-er, 4-er, und 5-er  Garantiesysteme, sowie für die "
           "enthaltenen staatlichen VEW und Vollsysteme Gewinntabellen erstellt werden. Auch fremde Systeme können in "
           "das Programm geladen werden (mit max. 18564 Tippreihen). "
           "Die zu untersuchenden fremden Lottosysteme müssen als ASCII-Textdatei vorliegen. Die einzelnen Systemzahlen "
           "der Systemreihen müssen durch das Leerzeichen oder das Komma getrennt sein. Die Datei kann Kommentare oder "
           "Bemerkungen zum System enthalten. Die Kommentarzeile muss mit einer Raute (#) beginnen. " +
           nl + "Beispiel:" + nl + "# System mit 18 Zahlen in 18 Reihen                   <- Kommentarzeile" + nl +
           "3,11,15,18,28,31                                      <- Systemreihe" + nl + "4,12,14,16,38,42" + nl +
           "    ..." + nl +
           "Die Gewinntabelle kann als Text- oder HTML-Datei gespeichert werden. Sie kann auch in die die "
           "Zwischenablage kopiert werden. Um die in der Textdatei gespeicherte Gewinntabelle in einem Textprogramm "
           "(Notepad, Wordpad etc.) ordentlich darzustellen, ist dort eine nichtproportionale Schriftart (z.B. Courier) "
           "zu verwenden.";
}
