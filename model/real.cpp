#include "model/real.h"

#include <cmath>
#include <cstdlib>

#include "kit/func.h"

// "%f" wherever its six decimals keep the value to 7 significant digits,
// that is within 5e-7 of it, the precision of a single-precision real: every
// value from 1 up, and a smaller one whose digits end within six decimals
// (0.300000, 0.003125, a computed 0.0031250010 too), so that the files
// written before read the same byte for byte. A smaller value "%f" would cut
// (1.943e-5, written 0.000019, 2 % low) is written to 7 significant digits,
// with an exponent where one is needed ("%.7g": 1.943e-05), a token every
// reader of the suite takes.
std::string real_texto(float v)
{
    std::string f = formata("%f", double(v));
    if (std::fabs(std::strtod(f.c_str(), nullptr) - double(v)) <= 5e-7 * std::fabs(double(v))) return f;
    return formata("%.7g", double(v));
}

float real_lido(float v) { return std::strtof(real_texto(v).c_str(), nullptr); }

void escreve_real(FILE *f, float v, const char *sep) { std::fprintf(f, "%s%s", real_texto(v).c_str(), sep); }
