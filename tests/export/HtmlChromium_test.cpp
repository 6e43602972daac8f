// The pages open in a browser without errors: headless Chromium loads each page
// and reports no console error. Skipped where Chromium is not installed.
#include <gtest/gtest.h>

#include "HtmlZiehungen.h"
#include "TestHelfer.h"
#include "Werkzeuge.h"
#include "core/kit/Exportdatei.h"
#include "export/Jahreshaeufigkeit.h"
#include "export/Kompaktseite.h"
#include "export/Tippformatseiten.h"

using namespace htmltest;

namespace {

// Returns the first of the two fixed Chromium paths that exists, or nullptr, which makes the test
// skip instead of fail.
const char* Chromium()
{
    for (const char* p : {"/usr/bin/chromium", "/usr/bin/chromium-browser"})
        if (Vorhanden(p)) return p;
    return nullptr;
}

// Loads the file and returns the browser's DOM dump and log.
Ausgabe Laden(const char* chromium, const std::string& datei, const std::string& profil)
{
    // Each path is wrapped in single quotes for the shell. `--dump-dom` prints the rendered page,
    // so the expected text can be searched in the output. `--enable-logging=stderr` routes console
    // messages into the log that KonsolenFehler scans. The separate `--user-data-dir` keeps
    // Chromium off any existing profile.
    return Ausfuehren(std::string(chromium) +
                      " --headless --no-sandbox --disable-gpu --enable-logging=stderr --v=0 --user-data-dir='" +
                      profil + "' --dump-dom 'file://" + datei + "'");
}

bool KonsolenFehler(const std::string& log)
{
    // Visits every occurrence of "CONSOLE", not only the first. The next search starts one past
    // the previous match.
    for (size_t p = log.find("CONSOLE"); p != std::string::npos; p = log.find("CONSOLE", p + 1)) {
        // Takes the rest of the line up to the next newline. If no newline follows, find returns
        // npos, and substr clamps the length to the end of the log.
        const std::string zeile = log.substr(p, log.find('\n', p) - p);
        // Any console line containing "Uncaught" or "Error" counts as a failure. A message that
        // merely mentions "Error" counts too.
        if (zeile.find("Uncaught") != std::string::npos || zeile.find("Error") != std::string::npos) return true;
    }
    return false;
}

}  // namespace

TEST(HtmlSeitenImBrowser, LadenOhneFehler)
{
    const char* chromium = Chromium();
    if (!chromium) GTEST_SKIP() << "Chromium ist nicht installiert";
    // Checked only after the browser check, so a machine without Chromium always reports the
    // missing browser as the reason.
    if (!LangsameTests()) GTEST_SKIP() << "ein Browser je Seite: nicht im Sanitizer-Lauf";
    TempOrdner o;
    // Two Wednesday A draws across a year boundary, enough for each of the three pages to have
    // content.
    const DrawHistory h = Historie({{1999, 52, {1, 2, 3, 4, 5, 6}, 7, 3, "Mi, 29.12.1999"},
                                    {2000, 1, {10, 20, 30, 40, 41, 49}, 0, 4, "Mi, 05.01.2000"}});
    // Only the fields the page prints in this test are set; all others keep their defaults.
    Kompaktwerte w;
    w.spielart = Spielart::MittwochA;
    w.bereich = ": 1999/52 bis: 2000/01    Anzahl der Ziehungen: 2";
    w.heute = "14.12.2026";
    w.fuenferDetails = {"Kombination:", "---"};
    w.fakten = {"Die Gewinnklasse 1 (6 Richtige + SZ) kostet 2 €"};
    // Each page has a file name, a text that must appear in the dumped DOM, and the file it is
    // written through. The draw-format page uses Exportdatei::Utf8, the others the default
    // constructor.
    struct Seite {
        std::string name, erwartet;
        Exportdatei datei;
    } seiten[] = {{"jahr.htm", "Mittwochslotto - H", Exportdatei()},
                  {"2000ma.html", "2000/01", Exportdatei(Exportdatei::Utf8)},
                  {"Lottokma.htm", "Fakten, Fakten", Exportdatei()}};
    for (auto& z : JahreshaeufigkeitSeite(h, Spielart::MittwochA, MitZZ, true)) seiten[0].datei.Zeile(z);
    for (auto& z : TippformatSeite(h, Spielart::MittwochA, 2000, 16)) seiten[1].datei.Zeile(z);
    for (auto& z : Kompaktseite(w)) seiten[2].datei.Zeile(z);
    // Every page is written, then loaded with the same profile folder. A failed write stops the
    // test before Chromium runs on a missing file.
    for (auto& s : seiten) {
        ASSERT_TRUE(s.datei.Schreiben(o.datei(s.name)));
        const Ausgabe a = Laden(chromium, o.datei(s.name), o.datei("profil"));
        EXPECT_EQ(a.status, 0) << s.name << "\n" << a.text;
        // Finding the expected text in the dump shows the page was parsed and rendered, not just
        // opened.
        EXPECT_NE(a.text.find(s.erwartet), std::string::npos) << s.name;
        EXPECT_FALSE(KonsolenFehler(a.text)) << s.name << "\n" << a.text;
    }
}
