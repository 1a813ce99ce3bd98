// Envelopes of the bar end forces over the combinations.
#include "modulo4.h"

#include <algorithm>

#include "modulo1_result.h"

void ini_max(float *maxp, float *maxn, int nelem)
{
    std::fill(maxp, maxp + 6 * nelem, 0.0f);
    std::fill(maxn, maxn + 6 * nelem, 0.0f);
}

void poe_max(const float *maxp, const float *maxn, FILE *fp)
{
    quadro_aux(fp, "ESFORÇOS MÁXIMOS - POSITIVOS", maxp);
    quadro_aux(fp, "ESFORÇOS MÁXIMOS - NEGATIVOS", maxn);
}
