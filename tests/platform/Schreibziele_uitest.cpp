// The writers of the window side over the shared table of targets: a window's file
// (tickets, lists, system files), an export to the Desktop, the PDF of a printout and
// a downloaded draw file. Links are written through, folders refused with a message.
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "Fenstertest.h"
#include "Schreibziele.h"
#include "core/kit/Programm.h"
#include "drawfiles/HttpTestServer.h"
#include "drawfiles/clsDownloadQt.h"
#include "platform/Drucker.h"
#include "platform/Ordner.h"
#include "platform/Schreiben.h"

namespace {
struct Fensterschreiber {
    const char* name;
    const char* festerName;  // nullptr: any name
    // Writes to `pfad`; the environment's recorders are those of `u`.
    std::function<bool(Fensterumgebung& u, const std::string& pfad)> schreiben;
    std::function<std::string(const std::string&)> kern;
};

std::string ordnerVon(const std::string& pfad)
{
    return std::filesystem::path(pfad).parent_path().string() + "/";
}
std::string nameVon(const std::string& pfad)
{
    return std::filesystem::path(pfad).filename().string();
}

// A window's write: a failure is reported in one message box, success in none.
bool meldendSchreiben(Fensterumgebung& u, const std::function<bool()>& schreiben)
{
    const size_t vorher = u.msgBoxen.size();
    const bool ok = schreiben();
    EXPECT_EQ(u.msgBoxen.size() - vorher, ok ? 0u : 1u);
    return ok;
}

std::vector<Fensterschreiber> Fensterschreibende(HttpTestServer& server)
{
    return {
        {"a window's file", nullptr,
         [](Fensterumgebung& u, const std::string& p) {
             return meldendSchreiben(u, [&] { return DateiSchreibenOderMelden(p, "neu\r\n", nullptr); });
         },
         {}},
        {"an export to the Desktop", nullptr,
         [](Fensterumgebung& u, const std::string& p) {
             SetzeDesktopOrdner(QString::fromStdString(ordnerVon(p)));
             const bool ok = meldendSchreiben(
                 u, [&] { return ExportSchreibenUndOeffnen(QString::fromStdString(nameVon(p)), "neu\r\n", nullptr); });
             SetzeDesktopOrdner(u.desktopOrdner.path() + QStringLiteral("/Desktop"));
             return ok;
         },
         {}},
        {"the PDF of a printout", "Zufallstipps.pdf",
         [](Fensterumgebung& u, const std::string& p) {
             SetzeProgrammOrdner(ordnerVon(p));
             SetzeDruckerAufzeichnung(nullptr);
             Printer.SetzeAktuellerDrucker(Drucker::PdfDruckerName);
             const bool ok = meldendSchreiben(
                 u, [] { return ZeilenDrucken(nullptr, QStringLiteral("Zufallstipps"), 8, 50, {"01 02 03 04 05 06"}); });
             SetzeProgrammOrdner(u.pfad());
             return ok;
         },
         [](const std::string& pdf) {
             // Creation time and document id differ from run to run.
             return pdf.rfind("%PDF", 0) == 0 && pdf.find("%%EOF") != std::string::npos ? std::string("PDF") : pdf;
         }},
        {"a downloaded draw file", "Salotto.dat",
         [&server](Fensterumgebung&, const std::string& p) {
             clsDownload dl;
             dl.Download(server.adresse("/lotto/Salotto.dat"), QString::fromStdString(ordnerVon(p)));
             return dl.ErrorNumber() == 0;
         },
         {}},
    };
}
}  // namespace

TEST(Schreibziele, EveryWindowWriterOverEveryTarget)
{
    HttpTestServer server;
    server.setzeDatei("2024,01,03,11,23,34,40,47,00,5\r\n");
    for (const Fensterschreiber& s : Fensterschreibende(server)) {
        for (const Schreibziel& z : Schreibziele()) {
            if (z.eigenerName && s.festerName) continue;
            SCOPED_TRACE(std::string(s.name) + ": " + z.name);
            Fensterumgebung u;
            Zielordner o;
            const Zielanlage a = z.anlegen(o.hier(), o.dort(), s.festerName ? s.festerName : "ziel.txt");
            auto schreiben = [&](const std::string& p) { return s.schreiben(u, p); };
            const bool ok = schreiben(a.pfad);
            o.Pruefen(z, a, ok, schreiben, s.kern);
        }
    }
}
