// Expansion of a regular frame of bays and storeys into nodes and bars.
#pragma once
#include <cstdio>

// Reads the frame description from f (after the five counts ntram nandr
// neles nnoin nelei) and fills coord (npoin x 2) and lnods (nelem x 2), which
// hold the grid plus the inserted nodes and bars; stores the final counts.
// 0, or -1 after its own report.
int gauto(FILE *f, float *coord, int *lnods, int *nelem, int *npoin, int ntram, int nandr);
