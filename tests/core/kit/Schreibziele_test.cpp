// Every engine writer that replaces a file, over the shared table of targets: links
// are written through and stay links, folders (also behind a link) are refused, long
// names are written (their temporary files under whole-letter names the folder
// takes), and no temporary file stays. And a process limit on file sizes is
// a write error, not the end of the program.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Schreibziele.h"
#include "combinations/Kombinationsdateien.h"
#include "core/kit/Dateien.h"
#include "core/kit/Exportdatei.h"
#include "core/kit/Ini.h"
#include "core/kit/Utf8.h"
#include "core/systems/Systemdatei.h"
#include "drawfiles/Aktualisierung.h"
#include "export/ConvertToPDF.h"
#include "export/ExcelFile.h"

namespace {
std::string ordnerVon(const std::string& pfad)
{
    return std::filesystem::path(pfad).parent_path().string() + "/";
}

struct Schreiber {
    const char* name;
    const char* festerName;  // the name the writer always writes; nullptr: any name
    std::function<bool(const std::string& pfad)> schreiben;
};

std::vector<Schreiber> Schreibende()
{
    return {
        {"the atomic write", nullptr, [](const std::string& p) { return DateiAtomarSchreiben(p, "neu\r\n"); }},
        {"the file written in pieces", nullptr,
         [](const std::string& p) {
             AtomareDatei d;
             return d.Oeffnen(p) && d.Schreiben("ne", 2) && d.Schreiben("u\r\n", 3) && d.Schliessen();
         }},
        {"an export", nullptr,
         [](const std::string& p) {
             Exportdatei e;
             e.Zeile("<p>Größe</p>");
             return e.Schreiben(p);
         }},
        {"the settings", nullptr,
         [](const std::string& p) { return IniSchreiben(p, "SavePath", "Save_Path", "/home/x") != 0; }},
        {"a system file", nullptr,
         [](const std::string& p) {
             return SystemdateiSchreiben(p, {" *** Importiertes System mit ***"}, {"01|02|03|04|05|06"});
         }},
        {"the worksheet", nullptr,
         [](const std::string& p) {
             ExcelFile x;
             return x.CreateFile(p) == 0 && x.WriteValue(2, 0, 0, 0, 1, 1, std::string("Zahl")) == 0 &&
                    x.CloseFile() == 0;
         }},
        {"the PDF of a draw file", nullptr,
         [](const std::string& p) {
             const std::string ein = ordnerVon(p) + "../eingabe.txt";
             if (!DateiAtomarSchreiben(ein, "2024,01,03,11,23,34,40,47,00,5\r\n")) return false;
             DrawHistory h;
             h.Datum = {"", "Sa, 06.01.2024"};
             PdfWriter w(h);
             w.Zeitstempel = [] { return std::string("20260718123456"); };
             return w.ConvertToPDF(ein, p, "a", "c", "k", "s", "t", "Courier", 10, 0, 8.5f, 11.0f) ==
                    PdfWriter::Ergebnis::Geschrieben;
         }},
        {"a combination file", "2aus49.txt",
         [](const std::string& p) {
             KombiAuftrag a;
             a.k = 2;
             a.ordner = ordnerVon(p);
             const KombiErgebnis e = KombinationenSchreiben(a);
             return !e.schreibfehler && e.dateien.size() == 1;
         }},
        {"the update's backup of the draw file", "Salotto-kopie.dat",
         [](const std::string& p) {
             const std::string o = ordnerVon(p);
             return DateiAtomarSchreiben(o + "Salotto.dat", "2024,01,03,11,23,34,40,47,00,5\r\n") &&
                    SicherungskopieAnlegen(o, "Salotto.dat", "Salotto-kopie.dat");
         }},
        {"a draw file restored after a rejected update", "Salotto.dat",
         [](const std::string& p) {
             const std::string o = ordnerVon(p);
             if (!DateiAtomarSchreiben(o + "Salotto-kopie.dat", "2024,01,03,11,23,34,40,47,00,5\r\n")) return false;
             Wiederherstellen(o, "Salotto.dat", "Salotto-kopie.dat");
             return !std::filesystem::exists(o + "Salotto-kopie.dat");
         }},
    };
}
}  // namespace

TEST(Schreibziele, EveryWriterOverEveryTarget)
{
    for (const Schreiber& s : Schreibende()) {
        for (const Schreibziel& z : Schreibziele()) {
            if (z.eigenerName && s.festerName) continue;
            SCOPED_TRACE(std::string(s.name) + ": " + z.name);
            Zielordner o;
            const Zielanlage a = z.anlegen(o.hier(), o.dort(), s.festerName ? s.festerName : "ziel.txt");
            const bool ok = s.schreiben(a.pfad);
            o.Pruefen(z, a, ok, s.schreiben);
        }
    }
}

TEST(Schreibziele, AFolderInTheWayIsRefusedBeforeTheCombinationsAreWritten)
{
    // All 13,983,816 combinations would be written before the final rename found the folder.
    Zielordner o;
    std::filesystem::create_directory(o.hier() + "6aus49.txt");
    std::filesystem::create_directory(o.dort() + "teil3");
    ::symlink((o.dort() + "teil3").c_str(), (o.hier() + "6aus49_Teil_3.txt").c_str());
    for (bool teile : {false, true}) {
        SCOPED_TRACE(teile ? "parts" : "one file");
        KombiAuftrag a;
        a.teildateien = teile;
        a.ordner = o.hier();
        int64_t geschrieben = 0;
        const KombiErgebnis e = KombinationenSchreiben(a, [&](int64_t n) {
            geschrieben = n;
            return true;
        });
        EXPECT_TRUE(e.schreibfehler);
        EXPECT_EQ(e.fehlerDatei, o.hier() + (teile ? "6aus49_Teil_3.txt" : "6aus49.txt"));
        EXPECT_EQ(e.fehlerNummer, EISDIR);
        // With parts, the two before the link are complete and the third is never begun.
        EXPECT_EQ(geschrieben, teile ? 400000 : 0);
        EXPECT_EQ(e.dateien.size(), teile ? 2u : 0u);
    }
}

TEST(Schreibziele, TheTemporaryFileOfALongNameIsAValidNameWithinTheLimit)
{
    // Target names of 255 bytes in letters of two, three and four bytes: the temporary
    // file, as it lies beside the target while it is written, has a name the folder
    // takes, cut from the target's name between two letters, never inside one.
    for (const char* buchstabe : {"ä", "€", "🍀"}) {
        SCOPED_TRACE(buchstabe);
        std::string name;
        while (name.size() + std::strlen(buchstabe) + 4 <= 255) name += buchstabe;
        while (name.size() + 4 < 255) name += 'n';
        name += ".txt";
        ASSERT_EQ(name.size(), 255u);
        TempOrdner t;
        AtomareDatei d;
        ASSERT_TRUE(d.Oeffnen(t.datei(name)));
        ASSERT_TRUE(d.Schreiben("neu\r\n", 5));
        std::vector<std::string> liegen;
        for (const auto& e : std::filesystem::directory_iterator(t.pfad())) liegen.push_back(e.path().filename().string());
        ASSERT_EQ(liegen.size(), 1u);
        const std::string& tmp = liegen[0];
        EXPECT_TRUE(Utf8Gueltig(tmp)) << tmp;
        EXPECT_LE(tmp.size(), size_t(NAME_MAX));
        EXPECT_LE(long(tmp.size()), ::pathconf(t.pfad().c_str(), _PC_NAME_MAX));
        const size_t ende = tmp.rfind(".tmp");
        ASSERT_NE(ende, std::string::npos);
        EXPECT_EQ(tmp.size() - ende, 10u) << tmp;
        EXPECT_EQ(name.substr(0, ende), tmp.substr(0, ende));
        // Renamed, it is the target.
        ASSERT_TRUE(d.Schliessen());
        liegen.clear();
        for (const auto& e : std::filesystem::directory_iterator(t.pfad())) liegen.push_back(e.path().filename().string());
        EXPECT_EQ(liegen, std::vector<std::string>{name});
        EXPECT_EQ(t.lesen(name), "neu\r\n");
    }
}

TEST(Schreibziele, AFileSizeLimitIsAWriteError)
{
    // In a child with the signal's default action, as the program starts: the setup the
    // program calls turns the limit into a failed write whose temporary file is removed.
    TempOrdner t;
    const std::string ziel = t.datei("SALOTTO.DAT");
    t.schreiben("SALOTTO.DAT", "alt");
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        DateigrenzeAlsSchreibfehler();
        struct rlimit r {};
        ::getrlimit(RLIMIT_FSIZE, &r);
        r.rlim_cur = 4096;
        if (::setrlimit(RLIMIT_FSIZE, &r) != 0) ::_exit(10);
        AtomareDatei d;
        const std::string gross(100000, 'x');
        const bool ok = d.Oeffnen(ziel) && d.Schreiben(gross.data(), gross.size()) && d.Schliessen();
        if (ok) ::_exit(11);
        if (d.Fehler() != EFBIG) ::_exit(12);
        ::_exit(DateiAtomarSchreiben(ziel, gross) ? 13 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(t.lesen("SALOTTO.DAT"), "alt");
    size_t dateien = 0;
    for (const auto& e : std::filesystem::directory_iterator(t.pfad())) dateien += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(dateien, 1u);
}

TEST(Schreibziele, AFullDiskIsTheErrorItIs)
{
    // The disk takes ten more bytes: the writers fail with ENOSPC, keep the old file and
    // leave no temporary file; the window can tell the user that the disk is full.
    Zielordner o;
    const std::string alt = "alt\r\n";
    {
        std::FILE* f = std::fopen((o.hier() + "ziel.txt").c_str(), "wb");
        ASSERT_TRUE(f);
        std::fputs(alt.c_str(), f);
        std::fclose(f);
    }
    int fehler = 0;
    KombiErgebnis e;
    {
        VollerDatentraeger voll(10);
        EXPECT_FALSE(DateiAtomarSchreiben(o.hier() + "ziel.txt", std::string(100, 'x'), &fehler));
        KombiAuftrag a;
        a.k = 2;
        a.ordner = o.hier();
        e = KombinationenSchreiben(a);
    }
    EXPECT_EQ(fehler, ENOSPC);
    EXPECT_EQ(o.inhalt(o.hier() + "ziel.txt"), alt);
    EXPECT_TRUE(e.schreibfehler);
    EXPECT_EQ(e.fehlerNummer, ENOSPC);
    EXPECT_EQ(e.fehlerDatei, o.hier() + "2aus49.txt");
    for (const auto& d : std::filesystem::directory_iterator(o.hier()))
        EXPECT_EQ(d.path().filename().string(), "ziel.txt");

    // With room again the same write succeeds and says so.
    EXPECT_TRUE(DateiAtomarSchreiben(o.hier() + "ziel.txt", "neu", &fehler));
    EXPECT_EQ(fehler, 0);

    // Only a disk without room is full: a read-only file, missing rights, a read-only
    // medium or a file-size limit are not.
    EXPECT_FALSE(DateiAtomarSchreiben(o.hier(), "neu", &fehler));
    EXPECT_EQ(fehler, EISDIR);
    for (int f : {ENOSPC, EDQUOT}) EXPECT_TRUE(DatentraegerVoll(f)) << f;
    for (int f : {0, EACCES, EPERM, EROFS, EFBIG, EISDIR, EIO}) EXPECT_FALSE(DatentraegerVoll(f)) << f;
}
