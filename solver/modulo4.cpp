// Envelopes of the bar end forces over the combinations.
#include "solver/modulo4.h"

#include <algorithm>

#include "solver/modulo1_result.h"

namespace vesnado {

void ini_max(double *maxp, double *maxn, int nelem)
{
    std::fill(maxp, maxp + 6 * nelem, 0.0);
    std::fill(maxn, maxn + 6 * nelem, 0.0);
}

void poe_max(const double *maxp, const double *maxn, FILE *fp)
{
    quadro_aux(fp, "ESFORÇOS MÁXIMOS - POSITIVOS", maxp);
    quadro_aux(fp, "ESFORÇOS MÁXIMOS - NEGATIVOS", maxn);
}

}  // namespace vesnado
