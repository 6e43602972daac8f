#include "tips/TippFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string MitNullen(int64_t n, int stellen)
{
    std::string d = std::to_string(n < 0 ? -n : n);
    if (static_cast<int>(d.size()) < stellen) d.insert(0, static_cast<size_t>(stellen) - d.size(), '0');
    return n < 0 ? "-" + d : d;
}

std::string Gruppiert(int64_t n)
{
    if (n == 0) return "";
    std::string d = std::to_string(n < 0 ? -n : n);
    std::string r;
    const int len = static_cast<int>(d.size());
    for (int i = 0; i < len; ++i) {
        if (i > 0 && (len - i) % 3 == 0) r += '.';
        r += d[static_cast<size_t>(i)];
    }
    return n < 0 ? "-" + r : r;
}

int64_t RundenGerade(double x)
{
    return static_cast<int64_t>(std::nearbyint(x));  // default rounding mode: half to even
}

std::string SuchzeitText(double ms)
{
    double r = std::nearbyint(ms * 100.0) / 100.0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", r);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    for (char& c : s)
        if (c == '.') c = ',';
    if (s == "-0") s = "0";
    return "Suchzeit: " + s + " ms";
}

std::string ZweistelligText(const std::string& text)
{
    if (text.empty()) return text;
    size_t i = 0;
    if (text[0] == '-') i = 1;
    if (i == text.size()) return text;
    for (size_t j = i; j < text.size(); ++j)
        if (text[j] < '0' || text[j] > '9') return text;
    return MitNullen(std::strtoll(text.c_str(), nullptr, 10), 2);
}

bool ZahlLesen(const std::string& text, double& wert)
{
    std::string t;
    size_t a = 0, e = text.size();
    while (a < e && (text[a] == ' ' || text[a] == '\t')) ++a;
    while (e > a && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
    if (a == e) return false;
    bool ziffer = false, komma = false;
    for (size_t i = a; i < e; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            t += c;
            ziffer = true;
        } else if ((c == '-' || c == '+') && i == a) {
            t += c;
        } else if (c == '.' && !komma) {
            // thousands separator: only between digits
            if (!ziffer) return false;
        } else if (c == ',' && !komma) {
            komma = true;
            t += '.';
        } else {
            return false;
        }
    }
    if (!ziffer) return false;
    char* ende = nullptr;
    wert = std::strtod(t.c_str(), &ende);
    return ende && *ende == '\0' && std::isfinite(wert);
}
