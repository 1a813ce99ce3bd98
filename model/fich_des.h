// The drawing description "%.8s.DES": the geometry, materials, bar types and
// supports of a solved structure, then the displacements and end forces of
// every action. The solver writes it in stages to a file it has opened; the
// diagram plotter reads it, every value checked as its drawing relies on it.
#pragma once
#include <cstdio>
#include <vector>

#include "model/fich_sol.h"
#include "model/recusa.h"

// Records 1 to 9 as read.
struct modelo_des {
    int nelem = 0, npoin = 0, nandr = 0, ntram = 0, nmats = 0, nprop = 0, nboun = 0;
    std::vector<int> lnods;       // 2 x nelem: nodes (1-based) at node 1, node 2
    std::vector<float> coord;     // 2 x npoin: x, y
    std::vector<float> props;     // nmats x nprop: E, A, I [, thermal coefficient]
    std::vector<int> matno;       // nelem: material (1-based)
    std::vector<int> tipo_barra;  // nelem: bar type 0..4
    std::vector<float> led;       // 2 x nelem: rigid zone at node 1, node 2
    std::vector<int> nores;       // nboun: node (0-based) of each support
    std::vector<int> ifpre;       // 3 x nboun: its restraint codes, 0 or 1
};

// Counts the solver writes.
constexpr int MAX_CONTA_DES = 1 << 20;

// Every refusal is "LÊ_DES": 3 a value missing, not a whole token of its
// kind or out of its range (a count, a node, bar or material number, a bar
// type, a support code other than 0 and 1, a real that is not a finite
// 4-byte number, a bar of no length or beyond the range of a real, a rigid
// zone below 0 or rigid zones longer than their bar); 11 too little memory.

// Record 1 alone.
recusa le_des_contagens(FILE *f, modelo_des &m);
// Records 1 to 9.
recusa le_des_modelo(FILE *f, modelo_des &m);
// Records 10 and 11 of the next action: desl (2 x npoin) the vertical and
// horizontal displacement of each node, esf (6 x nelem) the end forces of
// each bar, both as the file holds them.
recusa le_des_accao(FILE *f, int npoin, int nelem, float *desl, float *esf);
// Nothing is left after the last action.
recusa le_des_fim(FILE *f);
// What the loads of the structure described are checked against: the
// flexible lengths formed as the solver forms them, with the margin of the
// description's rounding, the supports, the thermal coefficient.
limites_cargas limites_des(const modelo_des &m);

// The records as the solver writes them, from its model: records 1 to 3
// (coord npoin x 2, lnods nelem x 2), 4 to 7 (eleng nelem x 3: flexible
// length, Le, Ld), 8 and 9 (ifpre 3 x npoin), and 10 and 11 of one action
// (D npoin x 3: rotation, vertical, horizontal; S nelem x 6); formatted on
// at most nfios threads, the file the same on any number of them.
void des_geometria(FILE *f, const float *coord, const int *lnods, int nelem, int npoin, int nandr, int ntram,
                   int nfios);
void des_materiais(FILE *f, const float *eleng, const int *tipo_barra, const int *matno, const float *props,
                   int nelem, int nprop, int nmats, int nfios);
void des_apoios(FILE *f, int nboun, const int *ifpre, const int *nores, int nfios);
void des_accao(FILE *f, int npoin, int nelem, const double *D, const double *S, int nfios);
