// Both formats round the exact binary value of the real to the digits shown,
// ties to even, as the C library does: the value m.2^e (m of 53 bits) times a
// power of ten is formed exactly in 128-bit integers and rounded there.
// Values outside the range where that fits, and non-finite ones, go through
// snprintf itself.
#include "model/formato.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

using u128 = unsigned __int128;

constexpr uint64_t POT10[] = {1,
                              10,
                              100,
                              1000,
                              10000,
                              100000,
                              1000000,
                              10000000,
                              100000000,
                              1000000000,
                              10000000000,
                              100000000000,
                              1000000000000,
                              10000000000000,
                              100000000000000,
                              1000000000000000,
                              10000000000000000,
                              100000000000000000,
                              1000000000000000000,
                              10000000000000000000u};

// a = m . 2^e exactly, a > 0 finite.
void partes(double a, uint64_t &m, int &e)
{
    double f = std::frexp(a, &e);
    m = uint64_t(std::ldexp(f, 53));
    e -= 53;
}

// n / 2^sh rounded to the nearest integer, ties to even.
u128 arredonda(u128 n, int sh)
{
    if (sh <= 0) return n << -sh;
    if (sh > 120) return 0;  // n < 2^120 here, below half of one
    u128 q = n >> sh, resto = n - (q << sh), meio = u128(1) << (sh - 1);
    if (resto > meio || (resto == meio && (q & 1))) q++;
    return q;
}

// n / d rounded to the nearest integer, ties to even.
u128 divide(u128 n, u128 d)
{
    u128 q = n / d, resto = n - q * d;
    if (2 * resto > d || (2 * resto == d && (q & 1))) q++;
    return q;
}

// The digits of n, at least minimo of them.
char *digitos(char *p, uint64_t n, int minimo)
{
    char t[24];
    int k = 0;
    do {
        t[k++] = char('0' + n % 10);
        n /= 10;
    } while (n != 0 || k < minimo);
    while (k > 0) *p++ = t[--k];
    return p;
}

// Beyond this |v| . 10^6 no longer fits in 63 bits.
constexpr double MAIOR_FIXO = 9e12;

}  // namespace

char *fixo(char *p, double v, int casas, bool espaco, int largura)
{
    double a = std::fabs(v);
    if (!(a < MAIOR_FIXO))
        return p + std::snprintf(p, FORMATO_MAX, espaco ? "% *.*f" : "%*.*f", largura, casas, v);
    uint64_t q = 0;
    if (a != 0) {
        uint64_t m;
        int e;
        partes(a, m, e);
        q = uint64_t(arredonda(u128(m) * POT10[casas], -e));
    }
    char t[40], *s = t;
    if (std::signbit(v)) *s++ = '-';
    else if (espaco) *s++ = ' ';
    s = digitos(s, q / POT10[casas], 1);
    if (casas > 0) {
        *s++ = '.';
        s = digitos(s, q % POT10[casas], casas);
    }
    int n = int(s - t);
    for (; n < largura; largura--) *p++ = ' ';
    std::memcpy(p, t, n);
    return p + n;
}

char *cientifico(char *p, double v)
{
    double a = std::fabs(v);
    if (!(a < MAIOR_FIXO) || (a != 0 && a < 1e-15)) return p + std::snprintf(p, FORMATO_MAX, "%+.3E", v);
    *p++ = std::signbit(v) ? '-' : '+';
    uint64_t q = 0;
    int x = 0;
    if (a != 0) {
        uint64_t m;
        int e;
        partes(a, m, e);  // e < 0 in this range
        x = int(std::floor(std::log10(a)));
        for (;;) {
            int k = 3 - x;  // q = a . 10^k rounded
            q = uint64_t(k >= 0 ? arredonda(u128(m) * POT10[k], -e) : divide(m, u128(POT10[-k]) << -e));
            if (q < 1000) x--;
            else if (q == 10000) {
                q = 1000;  // rounded up to the next power of ten
                x++;
                break;
            } else if (q > 10000) x++;
            else break;
        }
    }
    p = digitos(p, q / 1000, 1);
    *p++ = '.';
    p = digitos(p, q % 1000, 3);
    *p++ = 'E';
    *p++ = x < 0 ? '-' : '+';
    return digitos(p, uint64_t(x < 0 ? -x : x), 2);
}
