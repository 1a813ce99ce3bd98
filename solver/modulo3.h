// The drawing-description file "%.8s.DES": geometry, materials and bar types,
// supports, then the displacements and end forces of every action.
#pragma once
#include <cstdio>

namespace vesnado {

// Writes the geometry to the open file f, which the caller made.
void geom_des(FILE *f, const float *coord, const int *lnods, int nelem, int npoin, int nandr, int ntram);
// Writes the materials and bar types to the open file f.
void Mseccao(FILE *f, const float *eleng, const int *tipo_barra, const int *matno, const float *props,
             int nelem, int nprop, int nmats);
// Writes the supports to the open file f and gives it back.
FILE *Apoio(FILE *f, int nboun, const int *ifpre, const int *nores);
// Writes the vertical and horizontal displacements D (npoin x 3) and the end
// forces S (nelem x 6) of one action.
void Dcomsol(FILE *dess, int npoin, int nelem, const double *D, const double *S);

}  // namespace vesnado
