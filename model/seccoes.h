// The sections file "%.8s.SEC": what a reinforced-concrete design needs of
// each section type (the design strengths, the dimensions, the cover), read
// and checked whole, and the writers of its records. The editor writes it
// beside the structure file; no program of the suite computes with it.
#pragma once
#include <cstdio>
#include <vector>

#include "model/recusa.h"

// The shapes of a section: its code is its index.
enum { RECTANGULAR = 0, SECCAO_T = 1, A_E_I = 2 };

// One section type (records 2 to 5).
struct seccao {
    int indice = 0, forma = RECTANGULAR;  // 0-based index, shape
    float fcd = 0, fsyd = 0;              // design strengths of concrete and steel (MPa)
    float dim[4] = {};                    // B H, or B Bw H Hf of a T section; A e I: its rectangle (m)
    float rec = 0;                        // cover (m)
    int nbarras = 0;                      // bars of the section type
};

// How many dimensions a shape has, and which of them is the section's depth.
int n_dimensoes(int forma);
float altura(const seccao &s);

// Reads f into the section types s. A refusal is SECCOES 3: a record that
// is not what the editor writes (1 to 20 types indexed from 0 in order,
// shapes 0 to 2, strengths and dimensions above 0, a T section's web no
// wider than its flange and its flange no deeper than the section, a cover
// from 0 up to the depth, a bar count of 0 or more).
recusa le_seccoes(FILE *f, std::vector<seccao> &s);

// Record 1, the number of section types; records 2 to 5 of one type, every
// real through escreve_real.
void escreve_nseccoes(FILE *f, int nmats);
void escreve_seccao(FILE *f, const seccao &s);
