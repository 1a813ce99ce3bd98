// Expansion of a regular frame of bays and storeys into nodes and bars, from
// its description in the structure file (lines a to h after record 3G.1),
// and the writers of those lines.
#pragma once
#include <cstdio>
#include <vector>

#include "model/recusa.h"

// The frame's counts as the structure file gives them before its description:
// bays, storeys, grid bars removed, nodes inserted, bars inserted.
struct grelha {
    int ntram, nandr, neles, nnoin, nelei;
};

// A grid bar removed: the bay (1..ntram) and storey (1..nandr) of a cell and
// its side, 1 top, 2 right, 3 bottom, 4 left (line f).
struct retirada {
    int tramo, andar, lado;
};
// A node inserted after node j of the nodes as they stand then (its number
// minus 1), at x, y (line g).
struct no_inserido {
    int j;
    float x, y;
};
// A bar inserted after bar k (its number minus 1), from node e to node d
// (line h).
struct barra_inserida {
    int k, e, d;
};

// The description of a regular frame as read: the counts, the origin and
// the span of every bay (lines a, b), the origin and the height of every
// storey (c, d), and the changes (f, g, h).
struct descricao {
    grelha g{};
    float x0 = 0, y0 = 0;
    std::vector<float> vaos, alturas;
    std::vector<retirada> retiradas;
    std::vector<no_inserido> nos;
    std::vector<barra_inserida> barras;
};

// Room coord and lnods need: the whole grid plus the inserted nodes or bars.
long long grelha_nos(const grelha &g);
long long grelha_barras(const grelha &g);
// False for counts no frame can have (negative, no storey, more removals
// than grid bars).
bool grelha_valida(const grelha &g);

// Reads the frame description from f (after the five counts d.g) into d and
// fills coord (npoin x 2) and lnods (nelem x 2), sized as above; stores the
// final counts through nelem and npoin. A refusal carries the generator's
// own error (GAUGE 1 to 4, GAUTO).
recusa gauto(FILE *f, descricao &d, float *coord, int *lnods, int *nelem, int *npoin);
// The regular grid alone, from the description up to the storey heights:
// what the structure plotter draws while the changes are not yet written.
recusa gauto_grelha(FILE *f, descricao &d, float *coord, int *lnods, int *nelem, int *npoin);
// True for a refusal of the generator's, whose labels the programs show as
// they are.
bool do_gerador(const recusa &r);

// The description's lines, every real through escreve_real: a count and its
// origin, then the lengths (lines a and b, or c and d); the change counts
// (e); one change record (f, g, h).
void escreve_vaos(FILE *f, int n, float origem, const std::vector<float> &comprimentos);
void escreve_alteracoes(FILE *f, const grelha &g);
void escreve_retirada(FILE *f, const retirada &r);
void escreve_no_inserido(FILE *f, const no_inserido &n);
void escreve_barra_inserida(FILE *f, const barra_inserida &b);
