// The drawing-description file "%.8s.DES": geometry, materials and bar types,
// supports, then the displacements and end forces of every action.
#include "solver/modulo3.h"

#include "solver/formato.h"

namespace vesnado {

void geom_des(FILE *f, const float *coord, const int *lnods, int nelem, int npoin, int nandr, int ntram)
{
    std::fprintf(f, "%d %d %d %d\n", nelem, npoin, nandr, ntram);
    for (int i = 0; i < nelem; i++) std::fprintf(f, "%d %d\n", lnods[2 * i], lnods[2 * i + 1]);
    for (int n = 0; n < npoin; n++) std::fprintf(f, "%f %f\n", coord[2 * n], coord[2 * n + 1]);
}

void Mseccao(FILE *f, const float *eleng, const int *tipo_barra, const int *matno, const float *props,
             int nelem, int nprop, int nmats)
{
    std::fprintf(f, "%d %d\n", nmats, nprop);
    for (int m = 0; m < nmats; m++) {
        std::fprintf(f, "%d ", m + 1);
        for (int k = 0; k < nprop; k++) std::fprintf(f, "%f ", props[m * nprop + k]);
        std::fputs("\n", f);
    }
    for (int i = 0; i < nelem; i++) std::fprintf(f, "%d ", matno[i]);
    std::fputs("\n", f);
    for (int i = 0; i < nelem; i++)
        std::fprintf(f, "%d %d %f %f\n", i, tipo_barra[i], eleng[3 * i + 1], eleng[3 * i + 2]);
}

FILE *Apoio(FILE *f, int nboun, const int *ifpre, const int *nores)
{
    std::fprintf(f, "%d\n", nboun);
    for (int s = 0; s < nboun; s++) {
        std::fprintf(f, "%d ", nores[s]);
        for (int k = 0; k < 3; k++) std::fprintf(f, "%d ", ifpre[3 * nores[s] + k]);
        std::fputs("\n", f);
    }
    return f;
}

// Each record is one line of values written "%f " (the formatting is most of
// the time of a large structure's output), ended by "\n".
void Dcomsol(FILE *dess, int npoin, int nelem, const double *D, const double *S)
{
    char t[6 * (FORMATO_MAX + 1) + 1];
    auto registo = [&](const double *v, int n) {
        char *p = t;
        for (int k = 0; k < n; k++) {
            p = fixo(p, v[k], 6);
            *p++ = ' ';
        }
        *p++ = '\n';
        std::fwrite(t, 1, p - t, dess);
    };
    for (int n = 0; n < npoin; n++) registo(D + 3 * n + 1, 2);
    for (int b = 0; b < nelem; b++) registo(S + 6 * b, 6);
}

}  // namespace vesnado
