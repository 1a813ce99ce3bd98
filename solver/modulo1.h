// The structure tables of the listing; their frame lines come from linha.
#pragma once
#include <cstdio>

#include "model/estrutura.h"
#include "model/linha.h"

namespace vesnado {

// Each of the structure read, m.
void quadro_titulo(FILE *f, const char *titulo);
// The five count lines after the title.
void quadro_contagens(FILE *f, const modelo &m);
void quadro_mat(FILE *f, const modelo &m);
void quadro_bar(FILE *f, const modelo &m);
void quadro_coord(FILE *f, const modelo &m);
// Bars of types 1 to 4: rigid lengths, the shear area as read, flexible length.
void quadro_extr(FILE *f, const modelo &m);
// Supports with their restraint codes.
void quadro_apoio(FILE *f, const modelo &m);

}  // namespace vesnado
