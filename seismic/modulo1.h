// The tables of the seismic and wind report, 79 columns in frame lines.
#pragma once
#include <cstdio>

#include "model/linha.h"

namespace orbexa {

// opcao 0: wind, otherwise seismic.
void quadro_titulo(int opcao, FILE *f);
void quadro_sg(float ht, int nandr, FILE *f);
void quadro_vg(float lx, float ly, FILE *f);
void quadro_dadosv(char zona, int rug, float sigpex, float sigpey, float sigpi, FILE *f);
// Wind forces, storey 1 first.
void quadro_resultv(const float *hto, FILE *f);
// Seismic forces with the storey weights g, the top storey first.
void quadro_results(const float *hto, const float *g, FILE *f);
// opcao 0: Rayleigh, otherwise the static method.
void quadro_metodo(int opcao, FILE *f);
void quadro_betaf(float beta, float b0, float freq, float alfa, FILE *f);
void quadro_accao(float psi1, float psi2, float psi3, FILE *f);

}  // namespace orbexa
