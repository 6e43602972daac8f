/*
 * Collects the file helpers for draw files on a POSIX file system: finding a name even when its
 * case differs, reading whole files, replacing a file atomically and appending lines. Names are
 * looked up in one folder only; a name containing '/' is refused. Writers report failure as false
 * and leave no temporary file behind.
 */
#include "core/Dateien.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

// The message text for a failed write; it names read-only media and missing folder rights as
// causes.
const char* const SchreibfehlerText =
    "Fehler beim Schreiben! Mögliche Ursachen:\r\n"
    "1. Die Ziehungsdateien befinden sich auf einen schreibgeschützten Datenträger.\r\n"
    "2. Sie besitzen nicht die erforderlichen Rechte um in diesen Ordner zu schreiben";

namespace {
std::string mitSchraegstrich(const std::string& ordner)
{
    // An empty folder means the current directory.
    if (ordner.empty()) return "./";
    return ordner.back() == '/' ? ordner : ordner + "/";
}

bool allesSchreiben(int fd, const std::string& s)
{
    size_t done = 0;
    // Loops because write may store fewer bytes than asked; an interrupted call is retried, any
    // other error gives false.
    while (done < s.size()) {
        ssize_t n = ::write(fd, s.data() + done, s.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

bool DateiExistiert(const std::string& pfad)
{
    struct stat st {};
    // Directories and other non-regular entries count as missing.
    return ::stat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string DateiFinden(const std::string& ordner, const std::string& name)
{
    const std::string o = mitSchraegstrich(ordner);
    // Refuses names with a path part so the lookup stays in the one folder.
    if (name.empty() || name.find('/') != std::string::npos) return {};
    if (DateiExistiert(o + name)) return o + name;
    DIR* d = ::opendir(o.c_str());
    if (!d) return {};
    std::string treffer;
    while (dirent* e = ::readdir(d)) {
        // Falls back to a case-insensitive scan; the first match in readdir order wins.
        if (::strcasecmp(e->d_name, name.c_str()) == 0 && DateiExistiert(o + e->d_name)) {
            treffer = o + e->d_name;
            break;
        }
    }
    ::closedir(d);
    return treffer;
}

std::string DateiPfad(const std::string& ordner, const std::string& name)
{
    std::string p = DateiFinden(ordner, name);
    // When nothing is found, the plain joined path is returned so a new file can be created there.
    return p.empty() ? mitSchraegstrich(ordner) + name : p;
}

bool DateiLesen(const std::string& pfad, std::string& inhalt)
{
    inhalt.clear();
    FILE* f = std::fopen(pfad.c_str(), "rb");
    if (!f) return false;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) inhalt.append(buf, n);
    // On a read error the call returns false and the content may be partial.
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

bool DateiAtomarSchreiben(const std::string& pfad, const std::string& inhalt)
{
    // The temporary file lies next to the target, so the rename below stays on one file system and
    // replaces the target in one step.
    std::string tmp = pfad + ".tmpXXXXXX";
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) return false;
    bool ok = allesSchreiben(fd, inhalt) && ::fsync(fd) == 0;
    struct stat st {};
    // Keeps the permission bits of an existing file; a new file gets 0644.
    if (::stat(pfad.c_str(), &st) == 0) ::fchmod(fd, st.st_mode & 07777);
    else ::fchmod(fd, 0644);
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(tmp.c_str(), pfad.c_str()) == 0;
    // On any failure the target is untouched and the temporary file is removed.
    if (!ok) ::unlink(tmp.c_str());
    return ok;
}

bool DateiAnhaengen(const std::string& pfad, const std::string& zeilen)
{
    // Opened without O_APPEND; every write goes to the position set by the lseek below.
    int fd = ::open(pfad.c_str(), O_RDWR | O_CREAT, 0644);
    if (fd < 0) return false;
    bool ok = true;
    off_t ende = ::lseek(fd, 0, SEEK_END);
    // Example: a file ending in "49" first gets "\r\n", so the new lines start on their own line;
    // an empty file gets no separator.
    if (ende > 0) {
        char letztes = 0;
        if (::pread(fd, &letztes, 1, ende - 1) != 1) ok = false;
        else if (letztes != '\n' && letztes != '\r') ok = allesSchreiben(fd, "\r\n");
    }
    ok = ok && allesSchreiben(fd, zeilen) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    return ok;
}
