// Materials as cross sections: shape and dimensions, concrete and steel
// classes, cover, and the bars of each; A and I computed from the shape.
#pragma once
#include <cstdio>
#include <vector>

#include "model/estrutura.h"
#include "model/seccoes.h"

namespace quintaro {

// The whole section entry: the material block into the open structure file
// f (named dat) and the open sections file s (named sec), offering the
// materials and bar lists of the stored structure g and the stored sections
// gs (null: none). 0 when done, -1 when a class was left with Escape or a
// write failed.
int l_seccoes(FILE *f, FILE *s, int nmats, int nelem, int nprop, const char *dat, const char *sec,
              const modelo *g = nullptr, const std::vector<seccao> *gs = nullptr);

// Area and second moment of area of a rectangle b x h, of a T section
// (flange b x hf over a web bw, total depth h), and the rectangle b x h with
// a given area and second moment; single precision, as written.
void calc_AI_R(float *A, float *In, float b, float h);
void calc_AI_T(float *A, float *In, float b, float bw, float h, float hf);
void calc_BH_AI(float A, float In, float *b, float *h);

}  // namespace quintaro
