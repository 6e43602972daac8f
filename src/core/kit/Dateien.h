// File helpers: case-insensitive lookup, whole-file reading, atomic replacement.
#pragma once

#include <string>

// The path of the file `name` in `ordner`, found ignoring case; empty when there is
// none. The exact spelling comes first, otherwise the first of the spellings in byte
// order (so "SALOTTO.DAT" before "Salotto.dat"), whatever the order of the folder's
// entries. `ordner` may lack the trailing "/".
std::string DateiFinden(const std::string& ordner, const std::string& name);
// The path to use for `name` in `ordner`: the existing file found ignoring case,
// otherwise `ordner` + `name` with the given spelling.
std::string DateiPfad(const std::string& ordner, const std::string& name);
bool DateiExistiert(const std::string& pfad);
// Reads a whole file; false when it cannot be opened or read.
bool DateiLesen(const std::string& pfad, std::string& inhalt);
// Replaces `pfad` with `inhalt` through a temporary file in the same folder that is
// renamed over it, so a failed write leaves the old file. Returns false on failure,
// also when `pfad` exists and is read-only (it is then left as it is). A symbolic
// link is written through: the file it names is replaced (in that file's folder) and
// the link stays. A folder, also one behind a link, is refused. `fehler`, when given,
// receives the errno of a failure (0 on success).
bool DateiAtomarSchreiben(const std::string& pfad, const std::string& inhalt, int* fehler = nullptr);
// Removes what writes to the file `name` in `ordner` left behind when the program was
// killed before it could tidy up: the plain files that AtomareDatei names as its
// temporary file for `name` in any case of its letters (for "SALOTTO.DAT", for
// example "Salotto.dat.tmpa1B2c3"), and, when that file is a link, those beside the
// file it names. Every other name stays, and so does the temporary file of a writer
// still at work (in this or another process).
void SchreibresteEntfernen(const std::string& ordner, const std::string& name);
// The message for a failed write where the window has no text of its own.
extern const char* const SchreibfehlerText;
// True when a write failed because the medium has no room left (ENOSPC, or the
// user's quota on it is used up): the one cause the user can be told for certain.
bool DatentraegerVoll(int fehler);
// For tests of what the program says on a full disk: from now on the atomic writer
// takes `bytes` more bytes in all and then fails as a full disk does (ENOSPC). A
// negative value ends it (the default: the disk decides).
void DatentraegerPlatzVortaeuschen(long long bytes);


// A file written piece by piece that replaces `pfad` only when it is complete: the
// bytes go to a temporary file in the same folder, which Schliessen syncs and renames
// over the target. Until then (and after any failure) the old file stays as it was;
// a file not closed is discarded, also by the destructor. Links and folders are
// handled as by DateiAtomarSchreiben; the temporary name fits the folder's limit for
// a name whatever the length of the target's name. A replaced file keeps its mode,
// and its owner and group where the process may set them: a user who cannot keep the
// owner still keeps the group when it is one of the user's own groups. The temporary
// file is locked from its creation until the rename, so SchreibresteEntfernen (in
// this or another process) never takes it.
class AtomareDatei {
public:
    AtomareDatei() = default;
    ~AtomareDatei();
    AtomareDatei(const AtomareDatei&) = delete;
    AtomareDatei& operator=(const AtomareDatei&) = delete;

    // False when the folder cannot take the temporary file, or the target exists and
    // is read-only (no write permission bit, or not writable for this user) or is no
    // plain file (a folder, also behind a link: nothing is written then).
    bool Oeffnen(const std::string& pfad);
    bool Schreiben(const char* daten, size_t laenge);
    bool Schliessen();
    void Verwerfen();
    bool Offen() const { return fd_ >= 0; }
    // The errno of the first failure, 0 when none.
    int Fehler() const { return fehler_; }

private:
    bool scheitern(int e);
    int fd_ = -1;
    int fehler_ = 0;
    std::string ziel_;
    std::string tmp_;
};
// A process limit on the size of files (ulimit -f, a quota) makes a write past it
// fail like a full disk instead of ending the program with SIGXFSZ, so the failure is
// reported and the temporary file removed. The program's start (Main) calls this first.
void DateigrenzeAlsSchreibfehler();

// Appends `zeilen` to a file, first adding a CR LF when the file does not end with a
// line end. Creates the file when missing. Returns false on failure; the file is
// then cut back to its old length, so that no partial record stays.
bool DateiAnhaengen(const std::string& pfad, const std::string& zeilen);
