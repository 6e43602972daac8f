// Random sources for tests of the drawing: given values instead of a generator, so
// that a test knows which candidates come in which order.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/kit/Zufallsziehung.h"

// A random source that gives the listed values in turn, from the start again at the end.
class Folge : public Zufallsfolge {
public:
    explicit Folge(std::vector<float> werte) : werte_(std::move(werte)) {}
    float Naechster() override
    {
        const float r = werte_[i_ % werte_.size()];
        ++i_;
        return r;
    }

private:
    std::vector<float> werte_;
    size_t i_ = 0;
};

// The value whose candidate is n.
inline float Fuer(int n) { return (static_cast<float>(n) - 0.5f) / 49.0f; }
inline std::vector<float> Fuer(std::initializer_list<int> zahlen)
{
    std::vector<float> v;
    for (int n : zahlen) v.push_back(Fuer(n));
    return v;
}
