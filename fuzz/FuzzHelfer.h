// What the fuzz targets share: a private folder for the files a reader needs.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

// A folder of its own for this process, made once and reused for every input.
inline const std::string& FuzzOrdner()
{
    static const std::string ordner = [] {
        static char muster[] = "/tmp/tessaril-fuzz-XXXXXX";
        const char* o = ::mkdtemp(muster);
        if (!o) std::abort();
        std::atexit([] {
            std::error_code f;
            std::filesystem::remove_all(muster, f);
        });
        return std::string(o) + "/";
    }();
    return ordner;
}

// Writes `inhalt` to `name` in the fuzz folder and returns its path.
inline std::string FuzzDatei(const std::string& name, const std::string& inhalt)
{
    const std::string pfad = FuzzOrdner() + name;
    std::FILE* f = std::fopen(pfad.c_str(), "wb");
    if (!f) std::abort();
    if (!inhalt.empty() && std::fwrite(inhalt.data(), 1, inhalt.size(), f) != inhalt.size()) std::abort();
    std::fclose(f);
    return pfad;
}
