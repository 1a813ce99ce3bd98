// Expansion of a regular frame of bays and storeys into nodes and bars.
#pragma once
#include <cstdio>

// The frame's counts as the structure file gives them before its description:
// bays, storeys, grid bars removed, nodes inserted, bars inserted.
struct grelha {
    int ntram, nandr, neles, nnoin, nelei;
};

// Room coord and lnods need: the whole grid plus the inserted nodes or bars.
long long grelha_nos(const grelha &g);
long long grelha_barras(const grelha &g);
// False for counts no frame can have (negative, no storey, more removals
// than grid bars).
bool grelha_valida(const grelha &g);

// Reads the frame description from f (after the five counts g) and fills
// coord (npoin x 2) and lnods (nelem x 2), sized as above; stores the final
// counts through nelem and npoin. 0, or -1 after its own report.
int gauto(FILE *f, float *coord, int *lnods, int *nelem, int *npoin, const grelha &g);
// The regular grid alone, from the description up to the storey heights:
// what the structure plotter draws while the changes are not yet written.
int gauto_grelha(FILE *f, float *coord, int *lnods, int *nelem, int *npoin, const grelha &g);
