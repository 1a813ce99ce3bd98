#include "solver/arred6.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

using namespace vesnado;

namespace {

// What the stored record gives: the text written and read back.
float by_text(float v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%f", (double)v);
    return std::strtof(text, nullptr);
}

uint32_t bits(float v) { return std::bit_cast<uint32_t>(v); }
float from_bits(uint32_t b) { return std::bit_cast<float>(b); }

struct Worked {
    float v;
    float expected;
};

// Results worked out by hand from the decimal expansion of each float.
TEST(Arred6, HandWorkedValues)
{
    const Worked cases[] = {
        {0.0078125f, 0.007812f},  // 1/128: 7812.5 millionths, tie to even
        {0.0234375f, 0.023438f},  // 3/128: 23437.5, tie goes up to even
        {-0.0078125f, -0.007812f},
        {123456.789f, 123456.789f},  // ...7890625: tie down, reads back the same float
        {0.1f, 0.1f},                // 0.100000001490116...
        {1.0f / 3.0f, 0.333333f},    // 0.333333343...
        {-2.7182817f, -2.718282f},   // -2.71828174...
        {0x1p-20f, 0.000001f},       // 0.00000095367...
        {0x1p-21f, 0.0f},            // 0.00000047683...: below half a millionth
        {-0x1p-21f, -0.0f},          // written "-0.000000"
        {-0.0f, -0.0f},
        {0.0f, 0.0f},
        {from_bits(1), 0.0f},  // smallest denormal
        {from_bits(0x80000001u), -0.0f},
        {262143.984375f, 262143.984375f},  // 2^18 - 2^-6: six decimals are exact
        {8388607.5f, 8388607.5f},
        {-16777216.0f, -16777216.0f},
        {FLT_MAX, FLT_MAX},
        {-FLT_MAX, -FLT_MAX},
        {INFINITY, INFINITY},
        {-INFINITY, -INFINITY},
        {from_bits(0x7f800001u), from_bits(0x7fc00000u)},  // signalling NaN reads back quiet
        {from_bits(0xffc12345u), from_bits(0xffc00000u)},  // "-nan": sign kept, payload lost
    };
    for (const Worked &c : cases) {
        EXPECT_EQ(bits(arred6(c.v)), bits(c.expected)) << std::hexfloat << c.v;
        EXPECT_EQ(bits(by_text(c.v)), bits(c.expected)) << std::hexfloat << c.v;
    }
}

using Generator = float (*)(std::mt19937 &g, uint32_t i);

struct Family {
    const char *name;
    uint32_t count;
    Generator make;
};

void PrintTo(const Family &f, std::ostream *os) { *os << f.name; }

float sign_of(std::mt19937 &g, float v) { return (g() & 1) ? -v : v; }

// Any bit pattern: mostly tiny or huge magnitudes, some NaN and infinity.
float any_bits(std::mt19937 &g, uint32_t) { return from_bits(g()); }

// Magnitudes from about 1e-9 to 2^18, every binade equally often: the range
// where rounding to six decimals changes the float.
float mid_range(std::mt19937 &g, uint32_t)
{
    uint32_t exponent = 97 + g() % 48;
    return from_bits((g() & 0x80000000u) | exponent << 23 | (g() & 0x7fffffu));
}

// Exact ties: odd multiples of 2^-7 are k + 0.5 millionths; the first ones in
// order, then any below 2^17.
float ties(std::mt19937 &g, uint32_t i)
{
    uint32_t j = (i % 2) ? g() % (1u << 23) : i / 2;
    return sign_of(g, float(2 * j + 1) / 128.0f);
}

// Floats a few ulps either side of (k + 0.5) millionths, k = 0 most often.
float near_half_millionth(std::mt19937 &g, uint32_t i)
{
    uint64_t k = (i % 4 == 0) ? 0 : g() >> (g() % 32);
    float centre = float((double(k) + 0.5) * 1e-6);
    int step = int(g() % 65) - 32;
    return sign_of(g, from_bits(bits(centre) + step));
}

// Denormals and tiny values, huge values, integers and halves, and the floats
// around 16, from where the text always reads back as the float itself.
float edges(std::mt19937 &g, uint32_t i)
{
    switch (i % 4) {
    case 0: return from_bits((g() & 0x80000000u) | (g() % 21) << 23 | (g() & 0x7fffffu));
    case 1: return from_bits((g() & 0x80000000u) | (140 + g() % 115) << 23 | (g() & 0x7fffffu));
    case 2: return sign_of(g, float(g() % (1u << 24)) + ((g() & 1) ? 0.5f : 0.0f));
    default: return sign_of(g, from_bits(0x41800000u + int(g() % (1u << 20)) - (1 << 19)));
    }
}

class Arred6Matches : public testing::TestWithParam<Family> {};

// Bit for bit the text round trip, over ten million values in all.
TEST_P(Arred6Matches, TextRoundTrip)
{
    const Family &f = GetParam();
    std::mt19937 g(20240611u);
    uint32_t mismatches = 0;
    std::ostringstream first;
    first << std::hexfloat;
    for (uint32_t i = 0; i < f.count; ++i) {
        float v = f.make(g, i);
        uint32_t got = bits(arred6(v));
        uint32_t want = bits(by_text(v));
        if (got != want && ++mismatches <= 5)
            first << v << " gives " << from_bits(got) << ", text gives " << from_bits(want) << "; ";
    }
    EXPECT_EQ(mismatches, 0u) << first.str();
}

INSTANTIATE_TEST_SUITE_P(Families, Arred6Matches,
                         testing::Values(Family{"any_bits", 2000000, any_bits},
                                         Family{"mid_range", 3000000, mid_range},
                                         Family{"ties", 2000000, ties},
                                         Family{"near_half_millionth", 2000000, near_half_millionth},
                                         Family{"edges", 1000000, edges}),
                         [](const testing::TestParamInfo<Family> &p) { return std::string(p.param.name); });

}  // namespace
