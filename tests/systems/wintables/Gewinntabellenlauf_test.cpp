// Whole win-table runs and guarantee checks of random systems against checksums of
// every line they gave before the tables became numbers that are written only when
// read: the detailed view, both grouped views, the guarantee table (also taken from
// the counts the win table made along) and the six-combination check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "Vergleiche.h"
#include "TestHelfer.h"
#include "systems/wintables/Garantie.h"
#include "systems/wintables/Gewinntabelle.h"

namespace {

uint64_t Pruefsumme(const std::vector<std::string>& zeilen)
{
    uint64_t h = 1469598103934665603ull;
    for (const std::string& z : zeilen) {
        for (unsigned char c : z) h = (h ^ c) * 1099511628211ull;
        h = (h ^ 0x0a) * 1099511628211ull;
    }
    return h;
}

// `n` Systemzahlen (ascending or not) in random rows; with `unsauber` a fifth of the
// rows hold a number twice, a 0, a 50 or are out of order.
Gewinnsystem Zufall(unsigned saat, int n, int reihen, bool unsauber, bool gemischt)
{
    std::mt19937 g(saat);
    Gewinnsystem s;
    std::vector<int32_t> alle(49);
    for (int i = 0; i < 49; ++i) alle[size_t(i)] = i + 1;
    std::shuffle(alle.begin(), alle.end(), g);
    if (!gemischt) std::sort(alle.begin(), alle.begin() + n);
    s.Systemzahlen.assign(alle.begin(), alle.begin() + n);
    for (int r = 0; r < reihen; ++r) {
        std::vector<int32_t> v = s.Systemzahlen;
        std::shuffle(v.begin(), v.end(), g);
        Reihe6 z;
        std::copy(v.begin(), v.begin() + 6, z.begin());
        std::sort(z.begin(), z.end());
        if (unsauber && g() % 5 == 0) {
            switch (g() % 4) {
            case 0: z[2] = z[1]; break;
            case 1: z[0] = 0; break;
            case 2: z[5] = 50; break;
            default: std::swap(z[0], z[4]); break;
            }
        }
        s.Reihen.push_back(z);
    }
    return s;
}

// 20,000 equal rows: counts beyond what the packed case keys hold.
Gewinnsystem GleicheReihen()
{
    Gewinnsystem s;
    for (int i = 1; i <= 10; ++i) s.Systemzahlen.push_back(i);
    for (int r = 0; r < 20000; ++r) s.Reihen.push_back({1, 2, 3, 4, 5, 6});
    for (int r = 0; r < 300; ++r) s.Reihen.push_back({1, 2, 7, 8, 9, 10});
    return s;
}

struct Fall {
    const char* name;
    Gewinnsystem system;
    bool mitSZ;
    bool langsam;
    size_t zeilen;
    uint64_t detail, g1, g2, garantie;
};

}  // namespace

TEST(Gewinntabellenlauf, JedeZeileWieVorher)
{
    const Fall faelle[] = {
        {"12 aus 60 mit SZ", Zufall(1, 12, 60, false, false), true, false, 3260, 0x3243a3917294d7ffull,
         0xfbf331a71c3aa5a2ull, 0x1ef4b87ea11c444dull, 0xcae0f372db39357bull},
        {"16 aus 120 ohne SZ", Zufall(2, 16, 120, false, true), false, false, 2063, 0x6572052b7f76a012ull,
         0xf7fb248cac7f8f16ull, 0x933f23c932706d09ull, 0xde8476b41ade5071ull},
        {"20 unsauber mit SZ", Zufall(3, 20, 150, true, true), true, false, 15641, 0xcad98f71dbe51ca3ull,
         0x11b1a94480e928c8ull, 0xb98f4af4ed498353ull, 0xf17b90a095956f16ull},
        {"10 gleiche Reihen", GleicheReihen(), true, false, 211, 0x3f9504071866b4e8ull, 0xf5f0087279e76fcaull,
         0xae870f890fd96438ull, 0x96b0e035869dac62ull},
        {"49 aus 400 mit SZ", Zufall(4, 49, 400, false, false), true, true, 12288, 0x4310d4e5abc09b73ull,
         0x2f022ae792963132ull, 0x91193ec4c9d818b9ull, 0x063eae05b19de59eull},
        {"49 gemischt 300 ohne SZ", Zufall(5, 49, 300, false, true), false, true, 387, 0x62adcc034923992full,
         0xab95be954d249da1ull, 0x76dcf7ad31b6658full, 0x2e18318073bcbe77ull},
        {"49 unsauber 200 mit SZ", Zufall(6, 49, 200, true, true), true, true, 4040, 0xa5dbbfb1c8b12dfeull,
         0x7913e1624ad15339ull, 0x4751858a643a60b1ull, 0x1a43f75b091f734full},
    };
    for (const Fall& f : faelle) {
        if (f.langsam && !LangsameTests()) continue;
        SCOPED_TRACE(f.name);
        Gewinntabellenangaben a;
        a.mitSZ = f.mitSZ;
        Gewinntabellenstand st;
        GewinntabellenErstellen(f.system, a, st, {});
        const std::vector<std::string> detail = st.lstDetail.Alle();
        EXPECT_EQ(detail.size(), f.zeilen);
        EXPECT_EQ(Pruefsumme(detail), f.detail);
        EXPECT_EQ(Pruefsumme(st.lstG1), f.g1);
        EXPECT_EQ(Pruefsumme(st.lstG2), f.g2);
        // The guarantee table counted on its own and taken from the win table's counts.
        for (bool mitgezaehlt : {false, true}) {
            std::vector<std::string> z = {" "};
            GarantierahmenEinsetzen(z);
            for (int m = 2; m <= 6; ++m) {
                const Abdeckung* bekannt = mitgezaehlt ? st.AbdeckungFuer(m) : nullptr;
                if (mitgezaehlt) {
                    EXPECT_EQ(bekannt != nullptr, m > 2 || f.mitSZ) << m;
                }
                for (const auto& [nr, text] : Abdeckungszeilen(AbdeckungPruefen(f.system, m, {}, Zaehlverfahren::Automatisch, bekannt)))
                    z[size_t(nr)] = text;
            }
            for (const std::string& l : Checker6Zeilen(Checker6(f.system, {}))) z.push_back(l);
            EXPECT_EQ(Pruefsumme(z), f.garantie) << mitgezaehlt;
        }
    }
}

TEST(Gewinntabellenlauf, GleicheZeilenMitDerSchleife)
{
    // The plain loop on random systems: every line, case order included.
    std::mt19937 g(18);
    for (const auto& [n, reihen, unsauber] : {std::tuple{9, 30, false}, {13, 80, true}, {15, 40, false}}) {
        const Gewinnsystem s = Zufall(g(), n, reihen, unsauber, true);
        for (bool mitSZ : {true, false}) {
            Gewinntabellenangaben schnell, naiv;
            schnell.mitSZ = naiv.mitSZ = mitSZ;
            naiv.verfahren = Zaehlverfahren::Naiv;
            Gewinntabellenstand a, b;
            GewinntabellenErstellen(s, schnell, a, {});
            GewinntabellenErstellen(s, naiv, b, {});
            EXPECT_TRUE(GleicheFolge(a.lstDetail.Alle(), b.lstDetail.Alle())) << n << mitSZ;
            EXPECT_TRUE(GleicheFolge(a.lstG1, b.lstG1)) << n << mitSZ;
            EXPECT_TRUE(GleicheFolge(a.lstG2, b.lstG2)) << n << mitSZ;
        }
    }
}
