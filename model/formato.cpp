// Both real formats round the exact binary value of the real to the digits
// shown, ties to even, as the C library does: the value m.2^e (m of 53 bits)
// times a power of ten is formed exactly in 128-bit integers and rounded
// there. Values outside the range where that fits, and non-finite ones, go
// through snprintf itself. Digits are written two at a time from a table and
// no division by a power of ten that is not a constant is made: the library
// call, or a division by a variable, costs more than all the rest.
#include "model/formato.h"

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

// The three digits of every number below 1000.
struct ternos {
    char d[3000];
    constexpr ternos() : d()
    {
        for (int n = 0; n < 1000; n++) {
            d[3 * n] = char('0' + n / 100);
            d[3 * n + 1] = char('0' + n / 10 % 10);
            d[3 * n + 2] = char('0' + n % 10);
        }
    }
};
constexpr ternos TERNOS;

// |v| = m . 2^e exactly, v finite; the sign apart.
void partes(double v, uint64_t &m, int &e)
{
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    int expoente = int(bits >> 52) & 0x7ff;
    m = bits & ((uint64_t(1) << 52) - 1);
    if (expoente == 0) {
        e = -1074;  // subnormal
    } else {
        m |= uint64_t(1) << 52;
        e = expoente - 1075;
    }
}

bool negativo(double v)
{
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits >> 63;
}

// n / 2^sh rounded to the nearest integer, ties to the q for which
// impar(q) is false (q's own parity, or that of the whole result when n is
// only a part of it).
template <class P> u128 arredonda(u128 n, int sh, P impar)
{
    if (sh <= 0) return n << -sh;
    if (sh > 120) return 0;  // n < 2^120 here, below half of one
    u128 q = n >> sh, resto = n - (q << sh), meio = u128(1) << (sh - 1);
    if (resto > meio || (resto == meio && impar(uint64_t(q)))) q++;
    return q;
}

u128 arredonda(u128 n, int sh)
{
    return arredonda(n, sh, [](uint64_t q) { return (q & 1) != 0; });
}

// n / d rounded to the nearest integer, ties to even.
u128 divide(u128 n, u128 d)
{
    u128 q = n / d, resto = n - q * d;
    if (2 * resto > d || (2 * resto == d && (q & 1))) q++;
    return q;
}

// From the number of bits (1233 / 2^12 is about log10(2)), without a loop
// whose length would be mispredicted from one value to the next.
int conta_digitos(uint64_t n)
{
    int k = ((64 - __builtin_clzll(n | 1)) * 1233) >> 12;
    return k + ((n | 1) >= POT10[k]);
}

// The k digits of n (n < 10^k) ending just before fim, three at a time.
void digitos_antes(char *fim, uint64_t n, int k)
{
    for (; k >= 3; k -= 3) {
        fim -= 3;
        std::memcpy(fim, TERNOS.d + 3 * (n % 1000), 3);
        n /= 1000;
    }
    if (k > 0) std::memcpy(fim - k, TERNOS.d + 3 * n + 3 - k, size_t(k));
}

// The digits of n, at least minimo of them, at p.
char *digitos(char *p, uint64_t n, int minimo)
{
    int k = conta_digitos(n);
    if (k < minimo) k = minimo;
    digitos_antes(p + k, n, k);
    return p + k;
}

// Beyond this |v| . 10^6 no longer fits in 63 bits.
constexpr double MAIOR_FIXO = 9e12;

}  // namespace

char *fixo(char *p, double v, int casas, bool espaco, int largura)
{
    double a = v < 0 ? -v : v;
    if (!(a < MAIOR_FIXO))
        return p + std::snprintf(p, FORMATO_MAX, espaco ? "% *.*f" : "%*.*f", largura, casas, v);
    // The whole part straight from the bits, then the decimals of the
    // fraction rounded, carrying into the whole part.
    uint64_t m, inteira = 0, decimais = 0;
    int e;
    partes(a, m, e);
    int sh = -e;  // > 0 in this range
    uint64_t fraccao = m;
    if (sh < 64) {
        inteira = m >> sh;
        fraccao = m - (inteira << sh);
    }
    if (fraccao != 0) {
        // The tie goes by the parity of the whole number of units of the
        // last decimal.
        auto impar = [&](uint64_t d) { return ((casas == 0 ? inteira + d : d) & 1) != 0; };
        if (sh <= 64) {
            // The fraction as 64 bits after the point: the units of the
            // last decimal are the high word of its product, the rest the
            // low word.
            u128 n = u128(fraccao << (64 - sh)) * POT10[casas];
            uint64_t resto = uint64_t(n), meio = uint64_t(1) << 63;
            decimais = uint64_t(n >> 64);
            if (resto > meio || (resto == meio && impar(decimais))) decimais++;
        } else {
            decimais = uint64_t(arredonda(u128(fraccao) * POT10[casas], sh, impar));
        }
        if (decimais == POT10[casas]) {
            inteira++;
            decimais = 0;
        }
    }
    bool sinal = negativo(v) || espaco;
    int ni = conta_digitos(inteira), n = sinal + ni + (casas > 0 ? 1 + casas : 0);
    for (; n < largura; largura--) *p++ = ' ';
    if (sinal) *p++ = negativo(v) ? '-' : ' ';
    char *fim = p + ni;
    digitos_antes(fim, inteira, ni);
    if (casas > 0) {
        *fim = '.';
        digitos_antes(fim + 1 + casas, decimais, casas);
        fim += 1 + casas;
    }
    return fim;
}

char *cientifico(char *p, double v)
{
    double a = v < 0 ? -v : v;
    if (!(a < MAIOR_FIXO) || (a != 0 && a < 1e-15)) return p + std::snprintf(p, FORMATO_MAX, "%+.3E", v);
    *p++ = negativo(v) ? '-' : '+';
    uint64_t q = 0;
    int x = 0;
    if (a != 0) {
        uint64_t m;
        int e;
        partes(a, m, e);  // normal, and e < 0, in this range
        // The decimal exponent of 2^(e+52), the power of two at or below a
        // (78913 / 2^18 is log10(2) close enough for every exponent of this
        // range): a's own or one less, so that q is never below 1000.
        x = ((e + 52) * 78913) >> 18;
        for (;;) {
            int k = 3 - x;  // q = a . 10^k rounded
            q = uint64_t(k >= 0 ? arredonda(u128(m) * POT10[k], -e) : divide(m, u128(POT10[-k]) << -e));
            if (q == 10000) {
                q = 1000;  // rounded up to the next power of ten
                x++;
                break;
            } else if (q > 10000) x++;
            else break;
        }
    }
    *p++ = char('0' + q / 1000);
    *p++ = '.';
    digitos_antes(p + 3, q % 1000, 3);
    p += 3;
    *p++ = 'E';
    *p++ = x < 0 ? '-' : '+';
    return digitos(p, uint64_t(x < 0 ? -x : x), 2);
}

char *inteiro(char *p, long long v, int largura)
{
    uint64_t a = v < 0 ? 0 - uint64_t(v) : uint64_t(v);
    int k = conta_digitos(a), n = (v < 0) + k;
    for (; n < largura; largura--) *p++ = ' ';
    if (v < 0) *p++ = '-';
    digitos_antes(p + k, a, k);
    return p + k;
}
