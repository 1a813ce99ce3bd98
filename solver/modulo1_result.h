// The results tables of the listing, and the action box of the loads echo.
#pragma once
#include <cstdio>

namespace vesnado {

// The box of action ii (0-based) in the loads section.
void quadro_acc(FILE *f, int ii);
void quadro_result(FILE *f);
void quadro_caract(FILE *f);
// Heading of action j (0-based).
void quadro_accao(FILE *f, int j);
// Displacements d (npoin x 3) and/or end forces s (nelem x 6), as noutp selects.
void quadro(FILE *f, const double *d, const double *s);
// Reactions tr (nboun x 3) of the supports.
void quadro_react(FILE *f, const double *tr);
void quadro_combi(FILE *f);
// Factor table of combination c (0-based).
void quadro_comb(FILE *f, int c);
// A table of bar end forces m (nelem x 6) under the title titulo.
void quadro_aux(FILE *f, const char *titulo, const double *m);

}  // namespace vesnado
