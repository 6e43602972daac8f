#include "core/kit/Dateien.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

const char* const SchreibfehlerText =
    "Fehler beim Schreiben! Mögliche Ursachen:\r\n"
    "1. Die Ziehungsdateien befinden sich auf einen schreibgeschützten Datenträger.\r\n"
    "2. Sie besitzen nicht die erforderlichen Rechte um in diesen Ordner zu schreiben";

namespace {
// What DatentraegerPlatzVortaeuschen leaves; negative: no pretence.
long long vorgetaeuschterPlatz = -1;

std::string mitSchraegstrich(const std::string& ordner)
{
    if (ordner.empty()) return "./";
    return ordner.back() == '/' ? ordner : ordner + "/";
}

// Writes all bytes; false with errno set on failure.
bool allesSchreiben(int fd, const char* daten, size_t laenge)
{
    while (laenge > 0) {
        const ssize_t n = ::write(fd, daten, laenge);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        daten += n;
        laenge -= static_cast<size_t>(n);
    }
    return true;
}

bool allesSchreiben(int fd, const std::string& s)
{
    return allesSchreiben(fd, s.data(), s.size());
}

// The folder part of a path, with its "/"; empty for a bare name.
std::string ordnerVon(const std::string& pfad)
{
    const size_t schnitt = pfad.rfind('/');
    return schnitt == std::string::npos ? std::string() : pfad.substr(0, schnitt + 1);
}

// The file a write to `pfad` lands in: a symbolic link is followed to the file it
// finally names (a relative link counts from the link's own folder), so that the
// link stays a link and the file behind it gets the bytes. False (errno ELOOP) for a
// loop of links.
bool zielAufloesen(const std::string& pfad, std::string& ziel)
{
    ziel = pfad;
    for (int schritte = 0; schritte < 40; ++schritte) {
        struct stat st {};
        if (::lstat(ziel.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        std::string verweis(PATH_MAX, '\0');
        const ssize_t n = ::readlink(ziel.c_str(), verweis.data(), verweis.size());
        if (n <= 0) return false;
        verweis.resize(static_cast<size_t>(n));
        ziel = verweis[0] == '/' ? verweis : ordnerVon(ziel) + verweis;
    }
    errno = ELOOP;
    return false;
}

// The pattern of the temporary file beside `ziel`: its name and ".tmpXXXXXX", the
// name shortened (never inside a UTF-8 character) so that the whole fits the folder's
// limit for a name, however long the target's own name is.
std::string temporaerMuster(const std::string& ziel)
{
    static constexpr char Endung[] = ".tmpXXXXXX";
    const std::string ordner = ordnerVon(ziel);
    std::string name = ziel.substr(ordner.size());
    long grenze = ::pathconf(ordner.empty() ? "." : ordner.c_str(), _PC_NAME_MAX);
    if (grenze <= 0 || grenze > NAME_MAX) grenze = NAME_MAX;
    const size_t platz = static_cast<size_t>(grenze) - (sizeof Endung - 1);
    if (name.size() > platz) {
        size_t n = platz;
        while (n > 0 && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) --n;
        name.resize(n);
    }
    return ordner + name + Endung;
}

// The letters mkstemp puts in place of the X of a temporary name.
bool temporaerZeichen(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// True when `pfad` (not followed through a link) is the file `st` describes.
bool nenntDieselbeDatei(const std::string& pfad, const struct stat& st)
{
    struct stat jetzt {};
    return ::lstat(pfad.c_str(), &jetzt) == 0 && jetzt.st_dev == st.st_dev && jetzt.st_ino == st.st_ino;
}

// Creates the temporary file for `muster` (ending in "XXXXXX") and locks it. The lock
// is what tells a leftover from a file in the making (see resteEntfernen), so it is
// held from before anyone could take the file for a leftover until the rename: a file
// that a tidying up locked between its creation and the writer's lock, or removed,
// is left to it, and another name is drawn. On a file system without locks nobody
// can lock, and so a tidying up there removes nothing; the file is then used unlocked.
bool temporaerAnlegen(const std::string& muster, int& fd, std::string& name)
{
    for (int versuch = 0; versuch < 100; ++versuch) {
        name = muster;
        fd = ::mkstemp(name.data());
        if (fd < 0) {
            const int e = errno;
            name.clear();
            errno = e;
            return false;
        }
        int r;
        do r = ::flock(fd, LOCK_EX | LOCK_NB);
        while (r != 0 && errno == EINTR);
        if (r != 0 && errno != EWOULDBLOCK) return true;
        struct stat st {};
        if (r == 0 && ::fstat(fd, &st) == 0 && nenntDieselbeDatei(name, st)) return true;
        // Taken by a tidying up, which removes it.
        ::close(fd);
    }
    fd = -1;
    name.clear();
    errno = EAGAIN;
    return false;
}

// Removes in `ordner` (with its "/") the plain files that temporaerMuster names for
// writes to `name` there, its letters in any case when `ohneGross`. A file that a
// writer holds (AtomareDatei locks its temporary file from its creation to its
// rename, in this or another process) stays.
void resteEntfernen(const std::string& ordner, const std::string& name, bool ohneGross)
{
    static constexpr size_t Zufall = 6;  // the X of ".tmpXXXXXX"
    static constexpr char Punkt[] = ".tmp";
    const std::string muster = temporaerMuster(ordner + name);
    const std::string vorn = muster.substr(ordner.size(), muster.size() - ordner.size() - Zufall);
    const size_t stamm = vorn.size() - (sizeof Punkt - 1);
    std::vector<std::string> reste;
    DIR* d = ::opendir(ordner.empty() ? "." : ordner.c_str());
    if (!d) return;
    while (dirent* e = ::readdir(d)) {
        const std::string n = e->d_name;
        if (n.size() != vorn.size() + Zufall) continue;
        const bool stammGleich = ohneGross ? ::strncasecmp(n.c_str(), vorn.c_str(), stamm) == 0
                                           : n.compare(0, stamm, vorn, 0, stamm) == 0;
        if (!stammGleich || n.compare(stamm, sizeof Punkt - 1, Punkt) != 0) continue;
        if (std::all_of(n.begin() + static_cast<std::ptrdiff_t>(vorn.size()), n.end(), temporaerZeichen))
            reste.push_back(ordner + n);
    }
    ::closedir(d);
    for (const std::string& r : reste) {
        // Not through a link, only a plain file, only when no writer holds it, and only
        // the very file locked here: a writer that took the name meanwhile holds its lock
        // from before its file could be found, so what the lock was taken on and what the
        // name now names must be one file.
        const int fd = ::open(r.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            nenntDieselbeDatei(r, st))
            ::unlink(r.c_str());
        ::close(fd);
    }
}
}  // namespace

void DateigrenzeAlsSchreibfehler()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

bool DateiExistiert(const std::string& pfad)
{
    struct stat st {};
    return ::stat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string DateiFinden(const std::string& ordner, const std::string& name)
{
    const std::string o = mitSchraegstrich(ordner);
    if (name.empty() || name.find('/') != std::string::npos) return {};
    if (DateiExistiert(o + name)) return o + name;
    DIR* d = ::opendir(o.c_str());
    if (!d) return {};
    // Of several spellings the first in byte order, whatever the order of the folder's
    // entries, so that every lookup of a name finds the same file.
    std::string treffer;
    while (dirent* e = ::readdir(d)) {
        const bool frueher = treffer.empty() || std::strcmp(e->d_name, treffer.c_str()) < 0;
        if (frueher && ::strcasecmp(e->d_name, name.c_str()) == 0 && DateiExistiert(o + e->d_name)) treffer = e->d_name;
    }
    ::closedir(d);
    return treffer.empty() ? treffer : o + treffer;
}

std::string DateiPfad(const std::string& ordner, const std::string& name)
{
    std::string p = DateiFinden(ordner, name);
    return p.empty() ? mitSchraegstrich(ordner) + name : p;
}

void SchreibresteEntfernen(const std::string& ordner, const std::string& name)
{
    if (name.empty() || name.find('/') != std::string::npos) return;
    const std::string o = mitSchraegstrich(ordner);
    resteEntfernen(o, name, true);
    // A link writes beside the file it names, under that file's own name.
    const std::string pfad = DateiFinden(o, name);
    std::string ziel;
    if (!pfad.empty() && zielAufloesen(pfad, ziel) && ziel != pfad) {
        const std::string zielOrdner = ordnerVon(ziel);
        resteEntfernen(zielOrdner.empty() ? "./" : zielOrdner, ziel.substr(zielOrdner.size()), false);
    }
}

bool DateiLesen(const std::string& pfad, std::string& inhalt)
{
    inhalt.clear();
    FILE* f = std::fopen(pfad.c_str(), "rb");
    if (!f) return false;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) inhalt.append(buf, n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

bool DateiAtomarSchreiben(const std::string& pfad, const std::string& inhalt, int* fehler)
{
    AtomareDatei d;
    const bool ok = d.Oeffnen(pfad) && d.Schreiben(inhalt.data(), inhalt.size()) && d.Schliessen();
    if (fehler) *fehler = ok ? 0 : d.Fehler();
    return ok;
}

bool DatentraegerVoll(int fehler)
{
    return fehler == ENOSPC || fehler == EDQUOT;
}

void DatentraegerPlatzVortaeuschen(long long bytes)
{
    vorgetaeuschterPlatz = bytes < 0 ? -1 : bytes;
}

AtomareDatei::~AtomareDatei()
{
    Verwerfen();
}

bool AtomareDatei::scheitern(int e)
{
    if (!fehler_) fehler_ = e ? e : EIO;
    Verwerfen();
    return false;
}

bool AtomareDatei::Oeffnen(const std::string& pfad)
{
    Verwerfen();
    fehler_ = 0;
    if (!zielAufloesen(pfad, ziel_)) return scheitern(errno);
    struct stat st {};
    const bool vorhanden = ::stat(ziel_.c_str(), &st) == 0;
    // A folder (also behind a link) is refused before anything is written, not at the
    // final rename; so is anything else that is no plain file.
    if (vorhanden && !S_ISREG(st.st_mode)) return scheitern(S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    // A read-only file is refused, not renamed over (even for a user who could).
    if (vorhanden && (!(st.st_mode & 0222) || ::access(ziel_.c_str(), W_OK) != 0)) return scheitern(EACCES);
    if (!temporaerAnlegen(temporaerMuster(ziel_), fd_, tmp_)) return scheitern(errno);
    if (vorhanden) {
        // The replaced file keeps its owner and group where this process may give them
        // (saved by root over a user's file). A user may not give a file away, but may
        // give it any group of their own: a member who saves a file of a group's shared
        // folder keeps it readable for the group. Otherwise the file is the writer's.
        // Before the mode, since a change of owner may clear the set-id bits.
        if (::fchown(fd_, st.st_uid, st.st_gid) != 0 && ::fchown(fd_, static_cast<uid_t>(-1), st.st_gid) != 0) {
            // Not a group of this user's: the writer's own group stays.
        }
    }
    ::fchmod(fd_, vorhanden ? (st.st_mode & 07777) : 0644);
    return true;
}

bool AtomareDatei::Schreiben(const char* daten, size_t laenge)
{
    if (fd_ < 0) return scheitern(EBADF);
    if (vorgetaeuschterPlatz >= 0) {
        const size_t passt = std::min(laenge, static_cast<size_t>(vorgetaeuschterPlatz));
        if (!allesSchreiben(fd_, daten, passt)) return scheitern(errno);
        vorgetaeuschterPlatz -= static_cast<long long>(passt);
        return passt == laenge || scheitern(ENOSPC);
    }
    return allesSchreiben(fd_, daten, laenge) || scheitern(errno);
}

bool AtomareDatei::Schliessen()
{
    if (fd_ < 0) return scheitern(EBADF);
    if (::fsync(fd_) != 0) return scheitern(errno);
    // Renamed while still open: the lock holds off a tidying up until the name is gone.
    if (::rename(tmp_.c_str(), ziel_.c_str()) != 0) return scheitern(errno);
    tmp_.clear();
    // The bytes are on the medium and in place; a late complaint of close changes
    // nothing about that.
    ::close(fd_);
    fd_ = -1;
    return true;
}

void AtomareDatei::Verwerfen()
{
    // The name goes while the lock is held, then the file.
    if (!tmp_.empty()) ::unlink(tmp_.c_str());
    tmp_.clear();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool DateiAnhaengen(const std::string& pfad, const std::string& zeilen)
{
    int fd = ::open(pfad.c_str(), O_RDWR | O_CREAT, 0644);
    if (fd < 0) return false;
    bool ok = true;
    const off_t ende = ::lseek(fd, 0, SEEK_END);
    if (ende < 0) ok = false;
    if (ok && ende > 0) {
        char letztes = 0;
        if (::pread(fd, &letztes, 1, ende - 1) != 1) ok = false;
        else if (letztes != '\n' && letztes != '\r') ok = allesSchreiben(fd, "\r\n");
    }
    ok = ok && allesSchreiben(fd, zeilen) && ::fsync(fd) == 0;
    // A write that failed halfway (a full disk) leaves no partial record: the loaders
    // would refuse the whole file for it.
    if (!ok && ende >= 0 && ::ftruncate(fd, ende) == 0) ::fsync(fd);
    ok = (::close(fd) == 0) && ok;
    return ok;
}
