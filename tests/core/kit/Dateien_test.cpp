// The file helpers: which spelling a lookup finds, what tidying up after a killed
// writer removes, and what a replaced file keeps.
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestHelfer.h"
#include "core/kit/Dateien.h"

namespace {
struct stat statVon(const std::string& pfad)
{
    struct stat st {};
    EXPECT_EQ(::stat(pfad.c_str(), &st), 0) << pfad;
    return st;
}

// Runs `schreiben` in a child process as the user 65534 with the given groups (the
// first is its own) and returns the child's exit code: 0 when it wrote.
template <class F>
int AlsBenutzer(const std::vector<gid_t>& gruppen, F schreiben)
{
    const pid_t kind = ::fork();
    if (kind < 0) return -1;
    if (kind == 0) {
        if (::setgroups(gruppen.size(), gruppen.data()) != 0 || ::setgid(gruppen.front()) != 0 ||
            ::setuid(65534) != 0)
            ::_exit(10);
        ::_exit(schreiben() ? 0 : 11);
    }
    int status = 0;
    if (::waitpid(kind, &status, 0) != kind || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

std::vector<std::string> namenIn(const std::string& ordner)
{
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(ordner)) namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}
}  // namespace

TEST(DateiFinden, OfSeveralSpellingsTheExactOneElseTheFirstInByteOrder)
{
    const struct {
        std::vector<const char*> namen;  // created in this order
        const char* gesucht;
        const char* gefunden;  // "" for none
    } faelle[] = {
        {{"Salotto.dat", "SALOTTO.DAT"}, "SALOTTO.DAT", "SALOTTO.DAT"},
        {{"SALOTTO.DAT", "Salotto.dat"}, "Salotto.dat", "Salotto.dat"},
        {{"salotto.dat", "sALOTTO.DAT", "Salotto.dat", "SaLotto.dat"}, "SALOTTO.DAT", "SaLotto.dat"},
        {{"sALOTTO.DAT", "salotto.dat", "SaLotto.dat", "Salotto.dat"}, "SALOTTO.DAT", "SaLotto.dat"},
        {{"tipps.dat"}, "TIPPS.DAT", "tipps.dat"},
        {{"Tipps.dat.tmpAb12Cd"}, "Tipps.dat", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.gesucht + std::string(" among ") + f.namen.front());
        TempOrdner t;
        for (const char* n : f.namen) t.schreiben(n, n);
        EXPECT_EQ(DateiFinden(t.pfad(), f.gesucht), *f.gefunden ? t.datei(f.gefunden) : std::string());
    }
}

TEST(SchreibresteEntfernen, OnlyTheWritersOwnTemporaryNamesGo)
{
    namespace fs = std::filesystem;
    TempOrdner t;
    fs::create_directory(t.datei("ort"));
    fs::create_directory(t.datei("dort"));
    const std::string o = t.datei("ort/");
    auto datei = [&](const std::string& name) { t.schreiben("ort/" + name, "teil"); };
    datei("SALOTTO.DAT");
    const std::vector<std::string> reste = {
        "SALOTTO.DAT.tmpAb12Cd",
        "Salotto.dat.tmpxyz789",  // the same file written under another spelling
        "salotto.DAT.tmp000000",
    };
    for (const std::string& n : reste) datei(n);
    std::vector<std::string> bleiben = {
        "SALOTTO.DAT",
        "SALOTTO.DAT.tmpAb12C",     // one letter short
        "SALOTTO.DAT.tmpAb12Cde",   // one too many
        "SALOTTO.DAT.tmpAb-2Cd",    // a letter mkstemp never puts
        "SALOTTO.DAT.tmpAb12ä",  // six bytes, one letter no ASCII
        "SALOTTO.DAT.TMPAb12Cd",    // the writer's ending is lower case
        "SALOTTO.DAT.tmp",
        "SALOTTO.DAT.bakAb12Cd",
        "SALOTTO.DATtmpAb12Cd",
        "XSALOTTO.DAT.tmpAb12Cd",
        "SALOTTO.DA.tmpAb12Cd",
        "MALOTTO.DAT.tmpAb12Cd",    // another file's leftover
        "Tipps.dat",
    };
    for (size_t i = 1; i < bleiben.size(); ++i) datei(bleiben[i]);
    // Of the pattern, but no plain file: a folder and a link (with the file it names).
    fs::create_directory(o + "SALOTTO.DAT.tmpOrdnr");
    t.schreiben("ort/SALOTTO.DAT.tmpOrdnr/drin", "x");
    t.schreiben("dort/genannt", "x");
    fs::create_symlink("../dort/genannt", o + "SALOTTO.DAT.tmpLinkXY");
    bleiben.push_back("SALOTTO.DAT.tmpOrdnr");
    bleiben.push_back("SALOTTO.DAT.tmpLinkXY");
    // The temporary file of a writer still at work.
    const std::vector<std::string> vorDemSchreiben = namenIn(o);
    AtomareDatei laufend;
    ASSERT_TRUE(laufend.Oeffnen(o + "SALOTTO.DAT"));
    ASSERT_TRUE(laufend.Schreiben("neu", 3));
    for (const std::string& n : namenIn(o))
        if (std::find(vorDemSchreiben.begin(), vorDemSchreiben.end(), n) == vorDemSchreiben.end()) bleiben.push_back(n);
    ASSERT_EQ(bleiben.size(), 16u);

    SchreibresteEntfernen(o, "Salotto.dat");

    std::sort(bleiben.begin(), bleiben.end());
    EXPECT_EQ(namenIn(o), bleiben);
    EXPECT_EQ(t.lesen("dort/genannt"), "x");
    EXPECT_EQ(t.lesen("ort/SALOTTO.DAT.tmpOrdnr/drin"), "x");
    // The writer still finishes its file.
    EXPECT_TRUE(laufend.Schliessen());
    EXPECT_EQ(t.lesen("ort/SALOTTO.DAT"), "neu");
}

TEST(SchreibresteEntfernen, BesideTheFileALinkNames)
{
    // The writer writes beside the file a link names, under that file's own name.
    namespace fs = std::filesystem;
    TempOrdner t;
    fs::create_directory(t.datei("programm"));
    fs::create_directory(t.datei("daten"));
    t.schreiben("daten/lotto-samstag.txt", "alt");
    fs::create_symlink("../daten/lotto-samstag.txt", t.datei("programm/SALOTTO.DAT"));
    t.schreiben("daten/lotto-samstag.txt.tmpQw3rTy", "teil");
    t.schreiben("daten/LOTTO-SAMSTAG.TXT.tmpQw3rTy", "eines anderen");  // another file there
    t.schreiben("daten/SALOTTO.DAT.tmpQw3rTy", "eines anderen");
    SchreibresteEntfernen(t.datei("programm"), "SALOTTO.DAT");
    EXPECT_EQ(namenIn(t.datei("daten")),
              (std::vector<std::string>{"LOTTO-SAMSTAG.TXT.tmpQw3rTy", "SALOTTO.DAT.tmpQw3rTy", "lotto-samstag.txt"}));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(t.datei("programm/SALOTTO.DAT"))));
}

TEST(AtomareDatei, AReplacedFileKeepsItsOwnerGroupAndMode)
{
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
    TempOrdner t;
    const std::string pfad = t.datei("Tipps.dat");
    t.schreiben("Tipps.dat", "alt");
    ASSERT_EQ(::chown(pfad.c_str(), 4321, 4322), 0);
    ASSERT_EQ(::chmod(pfad.c_str(), 0640), 0);
    ASSERT_TRUE(DateiAtomarSchreiben(pfad, "neu"));
    struct stat st {};
    ASSERT_EQ(::stat(pfad.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4322u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(t.lesen("Tipps.dat"), "neu");

    // A user who may write the file but not give it away writes it all the same, and
    // it becomes that user's.
    ASSERT_EQ(::chmod(t.pfad().c_str(), 0777), 0);
    ASSERT_EQ(::chown(pfad.c_str(), 0, 0), 0);
    ASSERT_EQ(::chmod(pfad.c_str(), 0666), 0);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(10);
        ::_exit(DateiAtomarSchreiben(pfad, "vom Benutzer") ? 0 : 11);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(t.lesen("Tipps.dat"), "vom Benutzer");
    ASSERT_EQ(::stat(pfad.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0666u);
}

TEST(AtomareDatei, RootKeepsTheSetIdBitsOfAReplacedFile)
{
    // The owner is given back before the mode: a change of owner clears the set-id bits.
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
    for (const mode_t modus : {04755u, 02755u, 06750u}) {
        SCOPED_TRACE(modus);
        TempOrdner t;
        const std::string pfad = t.datei("Werkzeug");
        t.schreiben("Werkzeug", "alt");
        ASSERT_EQ(::chown(pfad.c_str(), 4321, 4322), 0);
        ASSERT_EQ(::chmod(pfad.c_str(), modus), 0);
        ASSERT_TRUE(DateiAtomarSchreiben(pfad, "neu"));
        const struct stat st = statVon(pfad);
        EXPECT_EQ(st.st_uid, 4321u);
        EXPECT_EQ(st.st_gid, 4322u);
        EXPECT_EQ(st.st_mode & 07777, modus);
        EXPECT_EQ(t.lesen("Werkzeug"), "neu");
    }
}

TEST(AtomareDatei, AGroupMemberWhoCannotKeepTheOwnerKeepsTheGroup)
{
    // A folder shared through a group: a member saves a file of another member. The
    // file becomes the saver's (nobody may give a file away), but stays the group's,
    // so the others can still read it. A group the saver is not in is never given.
    if (::geteuid() != 0) GTEST_SKIP() << "users and groups of a test need root";
    constexpr gid_t Geteilt = 4322, Eigene = 65534;
    const struct {
        const char* fall;
        std::vector<gid_t> gruppen;  // the saver's, its own first
        mode_t modus;
        gid_t gruppeDanach;
    } faelle[] = {
        {"a member", {Eigene, Geteilt}, 0660, Geteilt},
        {"a member through its own group", {Geteilt}, 0660, Geteilt},
        {"no member", {Eigene}, 0666, Eigene},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        TempOrdner t;
        ASSERT_EQ(::chmod(t.pfad().c_str(), 0777), 0);
        const std::string pfad = t.datei("SALOTTO.DAT");
        t.schreiben("SALOTTO.DAT", "alt");
        ASSERT_EQ(::chown(pfad.c_str(), 4321, Geteilt), 0);
        ASSERT_EQ(::chmod(pfad.c_str(), f.modus), 0);
        EXPECT_EQ(AlsBenutzer(f.gruppen, [&] { return DateiAtomarSchreiben(pfad, "vom Mitglied"); }), 0);
        EXPECT_EQ(t.lesen("SALOTTO.DAT"), "vom Mitglied");
        const struct stat st = statVon(pfad);
        EXPECT_EQ(st.st_uid, 65534u);
        EXPECT_EQ(st.st_gid, f.gruppeDanach);
        EXPECT_EQ(st.st_mode & 07777, f.modus);
    }
}

TEST(AtomareDatei, ATidyingUpInAnotherProcessNeverTakesAFileBeingWritten)
{
    // A second copy of the program tidies up at its start while this one saves: its
    // sweep runs without a pause for as long as the writes go on. Not one write may
    // find its temporary file gone.
    TempOrdner t;
    const std::string pfad = t.datei("SALOTTO.DAT");
    t.schreiben("SALOTTO.DAT", "alt");
    t.schreiben("SALOTTO.DAT.tmpAlt123", "Rest eines abgebrochenen Schreibens");
    int ende[2];
    ASSERT_EQ(::pipe(ende), 0);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        ::close(ende[1]);
        ::fcntl(ende[0], F_SETFL, O_NONBLOCK);
        char c;
        // Until the writer closes its end of the pipe.
        while (::read(ende[0], &c, 1) != 0) SchreibresteEntfernen(t.pfad(), "Salotto.dat");
        ::_exit(0);
    }
    ::close(ende[0]);
    int fehlgeschlagen = 0;
    std::string zuletzt;
    for (int i = 0; i < 500; ++i) {
        zuletzt = "Stand " + std::to_string(i);
        if (!DateiAtomarSchreiben(pfad, zuletzt)) ++fehlgeschlagen;
    }
    ::close(ende[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    EXPECT_EQ(fehlgeschlagen, 0);
    EXPECT_EQ(t.lesen("SALOTTO.DAT"), zuletzt);
    EXPECT_EQ(namenIn(t.pfad()), std::vector<std::string>{"SALOTTO.DAT"});
}
