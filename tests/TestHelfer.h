// Helpers for tests: a temporary program folder with draw files written by the test.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/draws/LOTTO1.h"
#include "core/kit/Dateien.h"
#include "core/kit/Programm.h"

class TempOrdner {
public:
    TempOrdner()
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "tessarilXXXXXX").string();
        char* p = ::mkdtemp(tmpl.data());
        pfad_ = p ? std::string(p) + "/" : std::string("/tmp/");
    }
    ~TempOrdner()
    {
        std::error_code ec;
        std::filesystem::remove_all(pfad_, ec);
    }
    TempOrdner(const TempOrdner&) = delete;
    TempOrdner& operator=(const TempOrdner&) = delete;

    const std::string& pfad() const { return pfad_; }
    std::string datei(const std::string& name) const { return pfad_ + name; }
    void schreiben(const std::string& name, const std::string& inhalt) const
    {
        std::ofstream f(pfad_ + name, std::ios::binary);
        f << inhalt;
    }
    std::string lesen(const std::string& name) const
    {
        std::ifstream f(pfad_ + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

private:
    std::string pfad_;
};

// A temporary program folder: LOTTO1 is reset, the program folder points there,
// and messages are recorded instead of shown.
class ProgrammUmgebung : public TempOrdner {
public:
    ProgrammUmgebung()
    {
        alterOrdner_ = ProgrammOrdner();
        SetzeProgrammOrdner(pfad());
        LOTTO1.Reset();
        alterHandler_ = SetzeMeldungHandler([this](const std::string& t, int flags, const std::string&) {
            meldungen.push_back(t);
            return antwort ? antwort : (flags & 7) == vbYesNo ? vbYes : vbOK;
        });
    }
    ~ProgrammUmgebung()
    {
        SetzeMeldungHandler(alterHandler_);
        SetzeProgrammOrdner(alterOrdner_);
        LOTTO1.Reset();
    }
    // The shipped Saturday history, copied into the folder.
    void echteSamstagsdatei() const
    {
        std::filesystem::copy_file(std::filesystem::path(TESSARIL_SOURCE_DIR) / "data" / "SALOTTO.DAT", datei("SALOTTO.DAT"),
                                   std::filesystem::copy_options::overwrite_existing);
    }

    std::vector<std::string> meldungen;
    int antwort = 0;

private:
    std::string alterOrdner_;
    MeldungHandler alterHandler_;
};

// While it lives, no file of this process grows beyond `bytes`: a write past it fails as
// on a full disk. Unlike a read-only file this holds for root too.
class Dateigrenze {
public:
    explicit Dateigrenze(size_t bytes)
    {
        if (::getrlimit(RLIMIT_FSIZE, &vorher_) != 0) return;
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        aktiv_ = true;
        struct rlimit knapp = vorher_;
        knapp.rlim_cur = bytes;
        gesetzt_ = ::setrlimit(RLIMIT_FSIZE, &knapp) == 0;
    }
    ~Dateigrenze() { Aufheben(); }
    Dateigrenze(const Dateigrenze&) = delete;
    Dateigrenze& operator=(const Dateigrenze&) = delete;

    // False when the limit could not be set.
    bool gesetzt() const { return gesetzt_; }
    void Aufheben()
    {
        if (!aktiv_) return;
        ::setrlimit(RLIMIT_FSIZE, &vorher_);
        std::signal(SIGXFSZ, signal_);
        aktiv_ = false;
    }

private:
    struct rlimit vorher_ {};
    void (*signal_)(int) = SIG_DFL;
    bool aktiv_ = false, gesetzt_ = false;
};

// While it lives, the program's file writer finds the disk full after `frei` more
// bytes: the write fails with ENOSPC, as on a disk without room.
class VollerDatentraeger {
public:
    explicit VollerDatentraeger(long long frei = 0) { DatentraegerPlatzVortaeuschen(frei); }
    ~VollerDatentraeger() { DatentraegerPlatzVortaeuschen(-1); }
    VollerDatentraeger(const VollerDatentraeger&) = delete;
    VollerDatentraeger& operator=(const VollerDatentraeger&) = delete;
};

// True unless the slow exhaustive checks are switched off (the sanitizer run does).
inline bool LangsameTests()
{
    const char* v = std::getenv("TESSARIL_SLOW_TESTS");
    return !(v && std::string(v) == "0");
}
