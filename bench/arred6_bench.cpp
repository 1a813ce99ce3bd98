// Times six-decimal rounding through text against arred6 over the same values.
#include "solver/arred6.h"

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

using namespace vesnado;

namespace {

float by_text(float v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%f", (double)v);
    return std::strtof(text, nullptr);
}

// Magnitudes of stiffness and transformation entries: 1e-8 to 1e8, either sign.
std::vector<float> sample(std::size_t count)
{
    std::mt19937 g(1234567u);
    std::uniform_real_distribution<float> decades(-8.0f, 8.0f);
    std::vector<float> v(count);
    for (float &x : v) x = ((g() & 1) ? -1.0f : 1.0f) * std::pow(10.0f, decades(g));
    return v;
}

// Values per second of f over v, results left in out.
template <typename F> double rate(F f, const std::vector<float> &v, std::vector<float> &out)
{
    auto start = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < v.size(); ++i) out[i] = f(v[i]);
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return double(v.size()) / took.count();
}

}  // namespace

int main()
{
    const std::vector<float> v = sample(10000000);
    std::vector<float> text(v.size()), fast(v.size());
    double text_rate = rate(by_text, v, text);
    double fast_rate = rate(arred6, v, fast);
    std::size_t differ = 0;
    for (std::size_t i = 0; i < v.size(); ++i)
        differ += std::bit_cast<uint32_t>(text[i]) != std::bit_cast<uint32_t>(fast[i]);
    std::printf("values:    %zu\n", v.size());
    std::printf("text:      %10.2f million/s\n", text_rate / 1e6);
    std::printf("arred6:    %10.2f million/s\n", fast_rate / 1e6);
    std::printf("ratio:     %10.1f\n", fast_rate / text_rate);
    std::printf("differing: %zu\n", differ);
    return differ == 0 ? 0 : 1;
}
