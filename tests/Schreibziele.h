// The targets a writer meets on a user's disk, one table for every writer of the
// program: a plain file, links to a file (also through another link, also to one that
// does not exist yet), links to a read-only file (whose mode stays) and to a folder, a
// folder, a loop of links and names at the length limit. A writer's test hands each target to the writer
// and checks the outcome with Pruefen:
//
//     for (const Schreibziel& z : Schreibziele()) {
//         if (z.eigenerName && !writerTakesAnyName) continue;
//         SCOPED_TRACE(z.name);
//         Zielordner o;                                  // hier/, dort/, vergleich/
//         const Zielanlage a = z.anlegen(o, "name.txt");
//         const bool ok = schreiben(a.pfad);
//         o.Pruefen(z, a, ok, schreiben);                // the same writer on a plain file is the reference
//     }
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestHelfer.h"
#include "Vergleiche.h"

// What a target is made of.
struct Zielanlage {
    std::string pfad;     // what the writer is given
    std::string datei;    // the file that holds the bytes afterwards (or keeps its old ones)
    std::string vorher;   // the file's bytes before, when it exists
    std::vector<std::string> links;  // paths that must still be symbolic links afterwards
    std::string ordner;   // a folder in the way that must stay a folder with its content
    unsigned modus = 0;   // the mode `datei` keeps whatever the writer does (0: not checked)
};

struct Schreibziel {
    const char* name;
    bool gelingt;         // written through, or refused with the old state kept
    bool eigenerName;     // the target brings its own name (only for writers that take any name)
    // Builds the target for a file named `name` in hier/ (other files in dort/).
    std::function<Zielanlage(const std::string& hier, const std::string& dort, const std::string& name)> anlegen;
};

namespace schreibziele_detail {
inline void datei(const std::string& pfad, const std::string& inhalt)
{
    FILE* f = std::fopen(pfad.c_str(), "wb");
    if (!f) return;
    std::fwrite(inhalt.data(), 1, inhalt.size(), f);
    std::fclose(f);
}
inline void link(const std::string& ziel, const std::string& pfad)
{
    EXPECT_EQ(::symlink(ziel.c_str(), pfad.c_str()), 0) << pfad;
}
// A name of `laenge` bytes ending in ".txt"; with `umlaute` made of "ä" (two bytes).
inline std::string langerName(size_t laenge, bool umlaute)
{
    std::string n;
    while (n.size() + 4 + (umlaute ? 2 : 1) <= laenge) n += umlaute ? "ä" : "n";
    while (n.size() + 4 < laenge) n += 'n';
    return n + ".txt";
}
}  // namespace schreibziele_detail

inline const std::vector<Schreibziel>& Schreibziele()
{
    using namespace schreibziele_detail;
    static const std::string Alt = "alt\r\n";
    static const std::vector<Schreibziel> ziele = {
        {"a new file", true, false,
         [](const std::string& hier, const std::string&, const std::string& name) {
             return Zielanlage{hier + name, hier + name, "", {}, ""};
         }},
        {"an old file", true, false,
         [](const std::string& hier, const std::string&, const std::string& name) {
             datei(hier + name, Alt);
             return Zielanlage{hier + name, hier + name, Alt, {}, ""};
         }},
        {"a relative link to a file in another folder", true, false,
         [](const std::string& hier, const std::string& dort, const std::string& name) {
             datei(dort + "echt.dat", Alt);
             link("../dort/echt.dat", hier + name);
             return Zielanlage{hier + name, dort + "echt.dat", Alt, {hier + name}, ""};
         }},
        {"a link to an absolute link to a file", true, false,
         [](const std::string& hier, const std::string& dort, const std::string& name) {
             datei(dort + "echt.dat", Alt);
             link(dort + "echt.dat", dort + "zwischen");
             link("../dort/zwischen", hier + name);
             return Zielanlage{hier + name, dort + "echt.dat", Alt, {hier + name, dort + "zwischen"}, ""};
         }},
        {"a link to a file not there yet", true, false,
         [](const std::string& hier, const std::string& dort, const std::string& name) {
             link(dort + "neu.dat", hier + name);
             return Zielanlage{hier + name, dort + "neu.dat", "", {hier + name}, ""};
         }},
        {"a link to a read-only file", false, false,
         [](const std::string& hier, const std::string& dort, const std::string& name) {
             datei(dort + "echt.dat", Alt);
             ::chmod((dort + "echt.dat").c_str(), 0444);
             link(dort + "echt.dat", hier + name);
             return Zielanlage{hier + name, dort + "echt.dat", Alt, {hier + name}, "", 0444};
         }},
        {"a folder", false, false,
         [](const std::string& hier, const std::string&, const std::string& name) {
             std::filesystem::create_directory(hier + name);
             datei(hier + name + "/drin.txt", Alt);
             return Zielanlage{hier + name, hier + name + "/drin.txt", Alt, {}, hier + name};
         }},
        {"a link to a folder", false, false,
         [](const std::string& hier, const std::string& dort, const std::string& name) {
             std::filesystem::create_directory(dort + "ordner");
             datei(dort + "ordner/drin.txt", Alt);
             link("../dort/ordner", hier + name);
             return Zielanlage{hier + name, dort + "ordner/drin.txt", Alt, {hier + name}, dort + "ordner"};
         }},
        {"a loop of links", false, false,
         [](const std::string& hier, const std::string&, const std::string& name) {
             link(name + ".b", hier + name);
             link(name, hier + name + ".b");
             return Zielanlage{hier + name, "", "", {hier + name, hier + name + ".b"}, ""};
         }},
        {"a name of 246 characters", true, true,
         [](const std::string& hier, const std::string&, const std::string&) {
             const std::string n = langerName(246, false);
             return Zielanlage{hier + n, hier + n, "", {}, ""};
         }},
        {"an old file of 255 characters", true, true,
         [](const std::string& hier, const std::string&, const std::string&) {
             const std::string n = langerName(255, false);
             datei(hier + n, Alt);
             return Zielanlage{hier + n, hier + n, Alt, {}, ""};
         }},
        {"a name of 255 bytes in two-byte letters", true, true,
         [](const std::string& hier, const std::string&, const std::string&) {
             const std::string n = langerName(255, true);
             return Zielanlage{hier + n, hier + n, "", {}, ""};
         }},
    };
    return ziele;
}

// The folders of one target: hier/ (where the writer writes), dort/ (what links
// name), vergleich/ (the reference: the same writer on a plain file).
class Zielordner : public TempOrdner {
public:
    Zielordner()
    {
        for (const char* o : {"hier", "dort", "vergleich"}) std::filesystem::create_directory(datei(o));
    }
    std::string hier() const { return datei("hier/"); }
    std::string dort() const { return datei("dort/"); }

    // Checks the outcome of `ok = schreiben(a.pfad)` against what the target wants:
    // written through with the bytes the writer gives a plain file (with the same old
    // bytes), the links still links; or refused with every old byte in place. Never a
    // temporary file left behind. `kern` reduces a file whose bytes differ from run to
    // run (a time stamp) to what must be equal.
    void Pruefen(const Schreibziel& z, const Zielanlage& a, bool ok,
                 const std::function<bool(const std::string& pfad)>& schreiben,
                 const std::function<std::string(const std::string&)>& kern = {}) const
    {
        namespace fs = std::filesystem;
        EXPECT_EQ(ok, z.gelingt);
        for (const std::string& l : a.links) EXPECT_TRUE(fs::is_symlink(fs::symlink_status(l))) << l;
        if (!a.ordner.empty()) {
            EXPECT_TRUE(fs::is_directory(fs::symlink_status(a.ordner))) << a.ordner;
        }
        if (a.modus) {
            struct stat st {};
            ASSERT_EQ(::stat(a.datei.c_str(), &st), 0) << a.datei;
            EXPECT_EQ(st.st_mode & 07777, a.modus) << a.datei;
        }
        if (z.gelingt) {
            // Under the name the writer was given: a writer of a fixed name writes that one.
            const std::string vergleich = datei("vergleich/") + fs::path(a.pfad).filename().string();
            if (!a.vorher.empty()) schreibziele_detail::datei(vergleich, a.vorher);
            ASSERT_TRUE(schreiben(vergleich));
            if (kern) {
                EXPECT_TRUE(GleicherText(kern(inhalt(a.datei)), kern(inhalt(vergleich))));
            } else {
                EXPECT_TRUE(GleicherText(inhalt(a.datei), inhalt(vergleich)));
            }
            EXPECT_FALSE(fs::is_symlink(fs::symlink_status(a.datei)));
        } else if (!a.datei.empty()) {
            EXPECT_TRUE(GleicherText(inhalt(a.datei), a.vorher));
        }
        for (const char* o : {"hier", "dort"})
            for (const auto& e : fs::recursive_directory_iterator(datei(o), fs::directory_options::none))
                EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
    }
    std::string inhalt(const std::string& pfad) const
    {
        std::string s;
        FILE* f = std::fopen(pfad.c_str(), "rb");
        if (!f) return s;
        char b[4096];
        size_t n;
        while ((n = std::fread(b, 1, sizeof b, f)) > 0) s.append(b, n);
        std::fclose(f);
        return s;
    }
};
