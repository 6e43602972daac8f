/*
 * Maps hit counts to prize classes and class texts for two schemes. The new one has classes 1..9
 * decided by the Superzahl; the old one uses hits, the Zusatzzahl, the Superzahl and the game
 * type. Each text function indexes its table by the class its counterpart returns.
 */
#include "core/tips/Gewinnklasse.h"

int GewinnklasseNeu(int treffer, bool superzahlGleich)
{
    if (treffer < 2 || treffer > 6) return 0;
    // With the Superzahl, classes are odd: 2 hits give 9 and 6 hits give 1.
    if (superzahlGleich) return 9 - 2 * (treffer - 2);   // 2 -> 9, 3 -> 7, ... 6 -> 1
    // Two hits without the Superzahl win nothing.
    if (treffer < 3) return 0;
    return 8 - 2 * (treffer - 3);                        // 3 -> 8, 4 -> 6, 5 -> 4, 6 -> 2
}

const char* GewinnklassenNeuText(int klasse)
{
    static const char* const texte[10] = {"",       "Sechser+SZ", "Sechser", "Fünfer+SZ", "Fünfer",
                                          "Vierer+SZ", "Vierer",  "Dreier+SZ", "Dreier",  "Zweier+SZ"};
    return klasse >= 0 && klasse <= 9 ? texte[klasse] : "";
}

int GewinnklasseAlt(int treffer, bool zzImTipp, bool superzahlGilt, Spielart spielart)
{
    // For MittwochB, four hits with the Zusatzzahl stay a plain Vierer and six hits never get the
    // Superzahl class.
    const bool b = spielart == Spielart::MittwochB;
    switch (treffer) {
    case 3: return zzImTipp ? AltDreierZZ : AltDreier;
    case 4: return zzImTipp && !b ? AltViererZZ : AltVierer;
    case 5: return zzImTipp ? AltFuenferZZ : AltFuenfer;
    case 6: return superzahlGilt && !b ? AltSechserSZ : AltSechser;
    // Fewer than three hits, or any count outside 3..6, give no class.
    default: return AltKeine;
    }
}

const char* GewinnklassenAltText(int klasse)
{
    static const char* const texte[9] = {"",       "Sechser+SZ", "Sechser",   "Fünfer+ZZ", "Fünfer",
                                         "Vierer+ZZ", "Vierer",  "Dreier+ZZ", "Dreier"};
    return klasse >= 0 && klasse <= 8 ? texte[klasse] : "";
}
