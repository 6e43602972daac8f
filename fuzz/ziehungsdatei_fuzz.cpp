// The draw loaders on any file content: the single loader, the combined one, the
// line formats over whatever was stored, and the acceptance check of a download.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzHelfer.h"
#include "core/draws/LOTTO1.h"
#include "core/draws/Ziehungen.h"
#include "core/draws/Ziehungszeile.h"
#include "drawfiles/Aktualisierung.h"
#include "drawfiles/Ziehungsanzeige.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    const std::string inhalt(reinterpret_cast<const char*>(daten), laenge);
    FuzzDatei("SALOTTO.DAT", inhalt);
    FuzzDatei("MALOTTO.DAT", inhalt);
    DrawHistory h;
    ZiehungenLesen(FuzzOrdner(), Spielart::Samstag, h);
    for (int32_t k = 0; k <= h.AnzahlZiehungen + 1; ++k) {
        ZiehungszeileMitDatum(h, k);
        Ziehungslistenzeile(h, k, Spielart::Samstag);
        ZiehungAnzeigen(h, k, Spielart::Samstag);
    }
    NaechsteSpielwoche(h);
    GespeicherteZiehungen(h, Spielart::Samstag);
    DrawHistory alle;
    ZiehungenLesenAlle(FuzzOrdner(), SerieSamstag | SerieMittwochA, alle);
    for (int32_t k = 0; k <= alle.AnzahlZiehungen + 1; ++k) Ziehungszeile(alle, k);
    DownloadGeprueft(inhalt);
    return 0;
}
