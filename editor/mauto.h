// Nodes and bars typed one by one.
#pragma once
#include <cstdio>

namespace quintaro {

// Asks the counts, the bars and the nodes and writes them to the structure
// file f (named ficheiro); sets npoin, nelem, coord and lnods. 0 when done,
// -1 when left with Escape or a write failed.
int mauto(FILE *f, const char *ficheiro);

}  // namespace quintaro
