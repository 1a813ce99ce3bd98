// The fast formatting of reals against the C library's, byte for byte.
#include "model/formato.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// The formats of the listing's tables and of the drawing description, by
// the library and by formato: fixo's with its decimals, blank flag and
// width, or cientifico's (no decimals given).
struct forma {
    const char *printf;
    int casas;
    bool espaco;
    int largura;
};

const forma FORMAS[] = {{"%f", 6, false, 0},    {"% 10.3f", 3, true, 10}, {"%+2.3E", -1, false, 0},
                        {"%6.3f", 3, false, 6}, {"%.0f", 0, false, 0},    {"% 8.1f", 1, true, 8}};

std::string texto(const char *p, const char *fim) { return std::string(p, size_t(fim - p)); }

std::string nosso(const forma &f, double v)
{
    char b[FORMATO_MAX];
    return texto(b, f.casas < 0 ? cientifico(b, v) : fixo(b, v, f.casas, f.espaco, f.largura));
}

std::string biblioteca(const char *formato, double v)
{
    char b[400];
    std::snprintf(b, sizeof b, formato, v);
    return b;
}

void confere(double v)
{
    for (auto &f : FORMAS)
        ASSERT_EQ(nosso(f, v), biblioteca(f.printf, v)) << f.printf << " of " << std::hexfloat << v;
}

TEST(Formato, EdgeValuesAsTheLibraryWritesThem)
{
    // Zeros of both signs, negatives that round to zero, ties of the last
    // digit (exact in binary: 2^-k), the neighbours of decimal ties, powers
    // of ten and their neighbours (the exponent's carry), the ends of the
    // fast range, subnormals, infinities and NaN.
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> casos = {0.0,
                                 -0.0,
                                 -1e-9,
                                 1e-9,
                                 0.5,
                                 1.5,
                                 2.5,
                                 0.0625,
                                 0.0009765625,
                                 0x1p-21,
                                 -0x1p-21,
                                 0x3p-21,
                                 0.0000005,
                                 0.0000015,
                                 0.0005,
                                 0.0015,
                                 9.9995,
                                 9.99949999,
                                 99.9995,
                                 0.00099995,
                                 1e-15,
                                 9.999e-16,
                                 1e-16,
                                 8.99999e12,
                                 9e12,
                                 9.1e12,
                                 1e300,
                                 -1e300,
                                 std::numeric_limits<double>::max(),
                                 std::numeric_limits<double>::denorm_min(),
                                 std::numeric_limits<double>::min(),
                                 inf,
                                 -inf,
                                 std::numeric_limits<double>::quiet_NaN(),
                                 123456.7890125,
                                 -2.3333333333333335,
                                 0x1p-12,
                                 0x1p-11,
                                 0x1.8p-12,
                                 0.00048828125,
                                 0.0004882812500000001,
                                 255.9995,
                                 256.0005,
                                 4503599627370496.5};
    for (int k = -16; k <= 13; k++) {
        double p = std::pow(10.0, k);
        for (double v : {p, std::nextafter(p, 0.0), std::nextafter(p, 2 * p), 9.9995 * p, 9.9994999 * p})
            casos.push_back(v);
    }
    for (double v : casos) {
        confere(v);
        confere(-v);
        confere(std::nextafter(v, inf));
        confere(std::nextafter(v, -inf));
    }
}

TEST(Formato, RandomValuesAsTheLibraryWritesThem)
{
    // Magnitudes from 1e-18 to 1e14, either sign, and arbitrary bit patterns.
    std::mt19937_64 g(11);
    std::uniform_real_distribution<double> expoente(-18, 14);
    for (int i = 0; i < 100000; i++) {
        double v = std::pow(10.0, expoente(g)) * (g() & 1 ? -1 : 1);
        confere(v);
        uint64_t bits = g();
        double w;
        std::memcpy(&w, &bits, sizeof w);
        confere(w);
        if (HasFatalFailure()) return;
    }
}

}  // namespace

namespace {

std::string inteiro_texto(long long v, int largura)
{
    char b[FORMATO_MAX];
    return texto(b, inteiro(b, v, largura));
}

std::string inteiro_biblioteca(long long v, int largura)
{
    char b[64];
    std::snprintf(b, sizeof b, "%*lld", largura, v);
    return b;
}

TEST(Formato, IntegersAsTheLibraryWritesThem)
{
    // Every count of digits, both signs, each side of a power of ten, in
    // fields narrower and wider than the number.
    std::vector<long long> casos = {0, std::numeric_limits<long long>::min(),
                                    std::numeric_limits<long long>::max()};
    for (int k = 0; k <= 18; k++) {
        long long p = 1;
        for (int i = 0; i < k; i++) p *= 10;
        for (long long v : {p - 1, p, p + 1}) {
            casos.push_back(v);
            casos.push_back(-v);
        }
    }
    for (long long v : casos)
        for (int largura : {0, 1, 2, 5, 21})
            ASSERT_EQ(inteiro_texto(v, largura), inteiro_biblioteca(v, largura)) << v << " in " << largura;
}

}  // namespace
