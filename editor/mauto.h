// Nodes and bars typed one by one.
#pragma once
#include <cstdio>

#include "model/estrutura.h"

namespace quintaro {

// Asks the counts, the bars and the nodes and writes them to the structure
// file f (named ficheiro), offering those of the stored typed structure g
// (null: none); sets npoin, nelem, coord and lnods. 0 when done, -1 when
// left with Escape or a write failed.
int mauto(FILE *f, const char *ficheiro, const modelo *g);

}  // namespace quintaro
