// The drawing-description file "%.8s.DES": geometry, materials and bar types,
// supports, then the displacements and end forces of every action.
#pragma once
#include <cstdio>

namespace vesnado {

// Creates the file and writes the geometry; 0, or -1 after its own report.
int geom_des(const float *coord, const int *lnods, int nelem, int npoin, int nandr, int ntram,
             const char *nomef);
// Reopens the file for appending and writes the materials and bar types;
// the open file, or no file after its own report.
FILE *Mseccao(const float *eleng, const int *tipo_barra, const int *matno, const float *props, int nelem,
              int nprop, int nmats, const char *nome);
// Writes the supports to the open file f and gives it back.
FILE *Apoio(FILE *f, int nboun, const int *ifpre, const int *nores);
// Writes the vertical and horizontal displacements D (npoin x 3) and the end
// forces S (nelem x 6) of one action.
void Dcomsol(FILE *dess, int npoin, int nelem, const double *D, const double *S);

}  // namespace vesnado
