// The form of a real in a data file: "%f" where it keeps 7 significant
// digits (within 5e-7 of the value), 7 significant digits otherwise, and
// every such token read back by the suite's readers to that precision.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "model/real.h"
#include "platform/tokens.h"

namespace {

// The value a reader of the suite takes from a token.
float lido(const std::string &token)
{
    FILE *f = fmemopen((void *)token.data(), token.size(), "r");
    float v = NAN;
    EXPECT_TRUE(read_real(f, v)) << token;
    std::fclose(f);
    return v;
}

TEST(RealTexto, SixDecimalsWhereTheyKeepSevenDigits)
{
    const struct {
        float v;
        const char *texto;
    } casos[] = {
        {29000000.0f, "29000000.000000"},
        {0.3f, "0.300000"},
        {0.2f, "0.200000"},
        {0.003125f, "0.003125"},  // a rectangle 0.3 x 0.5: I = 0.3 x 0.5^3 / 12
        {16.7f, "16.700001"},     // the float's own digits, as "%f" gives them
        {123456.7f, "123456.703125"},
        {-4.5f, "-4.500000"},
        {0.0f, "0.000000"},
        {0.000001f, "0.000001"},
        {1.943e-5f, "1.943e-05"},      // an "A e I" section's I, which "%f" writes 0.000019
        {4.21875e-5f, "4.21875e-05"},  // a 0.15 x 0.15 column's I, which "%f" writes 0.000042
        {0.1234567f, "0.1234567"},
        {0.0001943f, "0.0001943"},
        {-2.5e-7f, "-2.5e-07"},
        {1e-30f, "1e-30"},
        {0.0000005f, "5e-07"},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(real_texto(c.v), c.texto) << c.v;
        EXPECT_EQ(real_lido(c.v), lido(c.texto)) << c.texto;
    }
}

// Any float, written and read back: within 5e-7 of it, and the float's own
// rounding of what is read.
TEST(RealTexto, EveryValueReadsBackToSevenSignificantDigits)
{
    std::mt19937 gerador(26);
    std::uniform_real_distribution<double> expoente(-30, 30), mantissa(1, 10);
    for (int k = 0; k < 200000; k++) {
        float v = float((k % 2 ? -1 : 1) * mantissa(gerador) * std::pow(10.0, std::floor(expoente(gerador))));
        std::string t = real_texto(v);
        double erro = std::fabs(double(lido(t)) - double(v));
        ASSERT_LE(erro, (5e-7 + 6e-8) * std::fabs(double(v))) << v << " written " << t;
    }
}

}  // namespace
