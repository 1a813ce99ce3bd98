// The structure tables of the listing; their frame lines come from linha.
#pragma once
#include <cstdio>

#include "model/linha.h"

namespace vesnado {

void quadro_titulo(FILE *f, const char *titulo);
// The five count lines after the title.
void quadro_contagens(FILE *f);
void quadro_mat(FILE *f);
void quadro_bar(FILE *f);
void quadro_coord(FILE *f);
void quadro_extr(FILE *f);
// Supports with their restraint codes codigo (nboun x 3).
void quadro_apoio(FILE *f, const int *codigo);

}  // namespace vesnado
