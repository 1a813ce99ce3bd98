// The drawing-description file "%.8s.DES": geometry, materials and bar types,
// supports, then the displacements and end forces of every action.
#include "solver/modulo3.h"

#include "model/fich_des.h"
#include "solver/fios.h"

namespace vesnado {

void geom_des(FILE *f, const float *coord, const int *lnods, int nelem, int npoin, int nandr, int ntram)
{
    des_geometria(f, coord, lnods, nelem, npoin, nandr, ntram, fios_em_uso());
}

void Mseccao(FILE *f, const float *eleng, const int *tipo_barra, const int *matno, const float *props,
             int nelem, int nprop, int nmats)
{
    des_materiais(f, eleng, tipo_barra, matno, props, nelem, nprop, nmats, fios_em_uso());
}

FILE *Apoio(FILE *f, int nboun, const int *ifpre, const int *nores)
{
    des_apoios(f, nboun, ifpre, nores, fios_em_uso());
    return f;
}

void Dcomsol(FILE *dess, int npoin, int nelem, const double *D, const double *S)
{
    des_accao(dess, npoin, nelem, D, S, fios_em_uso());
}

}  // namespace vesnado
