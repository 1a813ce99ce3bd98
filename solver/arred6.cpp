#include "solver/arred6.h"

#include <cmath>
#include <limits>

namespace vesnado {

// The text record is "%f" of the real promoted to double, read back with
// "%f" into a float; this gives the same bits without going through text.
//
// - From 16 up floats lie at least 2^-19 apart, more than twice the half
//   millionth by which six decimals can miss, so the text reads back as the
//   float itself (infinities too).
// - Below, v * 10^6 is exact in double (24 + 20 bits), and rint rounds it to
//   the six-decimal integer n the way the writer does: ties, which are the odd
//   multiples of 2^-7, go to even.
// - n < 2^24 and 10^6 are exact floats, so the float quotient is n / 10^6
//   correctly rounded, as the reader rounds the text.
// - A negative that rounds to zero is written "-0.000000" and reads as -0.0,
//   so the sign is always the argument's; NaN reads back as the quiet NaN of
//   that sign, its payload lost.
float arred6(float v)
{
    float a = std::fabs(v);
    if (!(a < 0x1p4f)) {
        if (std::isnan(v)) return std::copysign(std::numeric_limits<float>::quiet_NaN(), v);
        return v;
    }
    double n = std::rint(double(a) * 1e6);
    return std::copysign(float(n) / 1e6f, v);
}

}  // namespace vesnado
