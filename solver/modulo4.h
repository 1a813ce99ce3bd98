// Envelopes of the bar end forces over the combinations.
#pragma once
#include <cstdio>

namespace vesnado {

// Both envelopes (nelem x 6) start at 0.
void ini_max(double *maxp, double *maxn, int nelem);
// Writes the positive envelope, then the negative one, to the listing fp.
void poe_max(const double *maxp, const double *maxn, FILE *fp);

}  // namespace vesnado
