// A regular frame of bays and storeys described instead of typed nodes and
// bars, expanded by the solver's own generator so that the counts agree.
#pragma once
#include <cstdio>

#include "model/gauto.h"

namespace quintaro {

// The whole description for structure nome into the open structure file f
// (named ficheiro), offering the stored description g (null: none). Sets
// npoin, nelem, coord and lnods to the generated frame. 0 when done, -1 when
// left with Escape, the preview failed or a write failed.
int c_gauto(const char *nome, FILE *f, const char *ficheiro, const descricao *g);

}  // namespace quintaro
