/*
 * Supplies the fixed German help texts of the system windows. Two of them are built line by line
 * through a local helper that joins the lines with CR LF. The third is a single literal with one
 * CR LF after its heading.
 */
#include "systems/evaluation/Systemtexte.h"

#include <initializer_list>

namespace {

// Puts "\r\n" between the lines but never before the first or after the last, which is what the
// erste flag ensures. For example, {"a", "", "b"} gives "a\r\n\r\nb", where the empty entry
// becomes a blank line. An empty list gives an empty string.
std::string Zeilen(std::initializer_list<const char*> zeilen)
{
    std::string s;
    bool erste = true;
    for (const char* z : zeilen) {
        if (!erste) s += "\r\n";
        s += z;
        erste = false;
    }
    return s;
}

}  // namespace

std::string SystemspielInfotext()
{
    // Each comma-separated entry is one line. Adjacent literals without a comma between them are
    // joined by the compiler into a single line, so a paragraph stays one line and the displaying
    // window wraps it. Empty entries produce the blank lines between sections. Trailing blanks
    // inside the literals are kept as written.
    return Zeilen({
        "1. Systemspielart auswählen (VEW oder Vollsystem).",
        "2. Mit den Optionsbuttons den Zahlenbereich des Systems wählen.    ",
        "3. Systemtipp in das Tippscheinfeld eingeben",
        "",
        "Der eingegebene Systemtipp wird mit der letzten Ziehung verglichen. Die erzielten Gewinne werden angezeigt. "
        "Soll mit einer früheren Ziehung verglichen werden, kann mit dem horizontalen "
        "Scrollbalken eine zurückliegende Ziehung ausgewählt werden.",
        "Der Systemtipp kann auch mit allen bisherigen Ziehungen verglichen werden.",
        "",
        "Was heißt Systemspiel?",
        "",
        "Aus den 49 Zahlen werden mehr als die üblichen 6 Zahlen angekreuzt: 7,8,9 oder mehr (bis zu 26).",
        "",
        "Welche Vorteile sind mit dem Systemspiel verbunden ? ",
        "",
        "Arbeits- und Zeitersparnis: Die Voraussagen, z.B. 9, werden nur einmal angekreuzt und ergeben doch "
        "beim VEW-System 12 Spiele und beim Vollsystem sogar 84 Spiele. ",
        "Keine Fehlermöglichkeiten: Die Fehler, die beim systematischen Ausfüllen normaler Spielscheine "
        "entstehen können, gibt es nicht, da der Computer die Voraussagen kombiniert. "
        "Für bestimmte Treffer bei den Systemzahlen gibt es garantierte Gewinne. ",
        "Mit größerer Anzahl von Spielen erhöht sich die Gewinnchance.",
        "",
        "Vollsystem oder VEW-System?",
        "",
        "Beim Vollsystem werden aus den Voraussagen alle Kombinationen von 6 Zahlen gebildet. Aus z.B. 9 "
        "Voraussagen ergeben sich 84 Kombinationen = 84 Spiele. Der Ertrag bei einem Gewinn ist deshalb "
        "verhältnismäßig groß. ",
        "Beim VEW-System (\"V erkürzte E ngere W ahl\") werden nicht "
        "alle möglichen Kombinationen gebildet. Es werden die Spiele "
        "ausgewählt, die die in der Gewinntabelle angegebene Anzahl von Gewinnen garantieren. Aus z.B. 9 "
        "Voraussagen (\"VEW12\") ergeben sich nur 12 Kombinationen = 12 Spiele, gegenüber 84 Spielen beim "
        "Vollsystem.",
        "",
        "Das bedeutet:  ",
        "Bei VEW-Systemen ist also bei 6 Richtigen (Übereinstimmungen) nicht automatisch ein Sechser zu erwarten !!! ",
        "",
        "Die Gewinntabellen sind im \"Merkblatt für Systeme\" abgedruckt. Auch mit diesem Programm können die "
        "Gewinntabellen berechnet und die Garantieverhältnisse ermittelt werden. "
        "Das Merkblatt ist in den Lotto Annahmestellen erhältlich.",
    });
}

std::string SystemdateiInfotext()
{
    // The same scheme applies here. The "\t" sequences are tab characters that push the "<-" notes
    // of the example lines to the right of the sample comment line and rows. The "    ..." line
    // stands for further rows in the example and is printed literally.
    return Zeilen({
        "Dieser Programmteil dient zur Gewinnkontrolle für Lottosysteme die in Form einer Textdatei vorliegen. "
        "Es werden Systemdateien mit maximal 18564 Reihen verarbeitet. Die Systemdatei muss als "
        "ASCII-Datei gespeichert sein. Die einzelnen Systemzahlen der Reihen müssen durch das "
        "Leerzeichen, Komma, Semikolon oder durch TAB getrennt sein. Die Datei kann Kommentare "
        "zum System enthalten. Die Kommentarzeile muss mit einer Raute (#) beginnen. ",
        "Beispiel:",
        "",
        "# System mit 18 Zahlen in 18 Reihen\t <- Kommentarzeile",
        "3,11,15,17,28,31\t\t\t <- Systemreihe",
        "4,12,14,16,38,42\t\t\t <- Systemreihe",
        "    ...",
        "",
        "Zur Gewinnkontrolle kann das System:",
        "- mit einer Ziehung",
        "- mit einem Bereich von Ziehungen",
        "- mit allen bisherigen Ziehungen",
        "verglichen werden. ",
        "",
        "Beim Vergleich des Systems mit einer Ziehung werden erzielte Gewinne in der entsprechenden Systemreihe "
        "der linken Liste angezeigt.",
        "",
        "Beim Vergleich des Systems mit allen Ziehungen oder mit einem Ziehungsbereich, kann nur die Gesamtzahl "
        "der Gewinne in den einzelnen "
        "Gewinnklassen im Gewinnprotokoll angezeigt werden.",
    });
}

std::string GarantiesystemInfotext()
{
    // A single concatenated literal. Its only line break is the CR LF after the heading, so the
    // whole explanation, including the trailing blank, forms one line for the message box to wrap.
    return "Was sind Garantie-Systeme?\r\n"
           "Garantie-Systeme sind Auswahlsysteme, die mit Hilfe mathematischer Designs, sog. C(v,k,t)-Covering "
           "Designs, z.B. solche Fragestellungen lösen: "
           "Ich möchte meine acht Lieblingszahlen 3, 7, 12, 15, 28, 33, 39, 47 in möglichst wenigen "
           "Lotto-Tippreihen so systematisch auf dem Spielschein ankreuzen, dass ich unter Garantie drei "
           "Richtige habe, wenn sich unter den sechs gezogenen Gewinnzahlen drei beliebige meiner "
           "Lieblingszahlen, zum Beispiel 12, 28, 47, befinden. "
           "Bei einer nicht systematischen Anordnung ist diese Garantie sonst nicht gegeben. Die Systeme können "
           "nicht mit den Systemscheinen der staatlichen Lottogesellschaften gespielt werden. Es müssen die "
           "Normal-Tippscheine verwendet werden. ";
}
