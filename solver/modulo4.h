// Envelopes of the bar end forces over the combinations.
#pragma once
#include <cstdio>

// Both envelopes (nelem x 6) start at 0.
void ini_max(float *maxp, float *maxn, int nelem);
// Writes the positive envelope, then the negative one, to the listing fp.
void poe_max(const float *maxp, const float *maxn, FILE *fp);
