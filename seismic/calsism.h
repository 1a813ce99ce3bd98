// One seismic or wind analysis: the head of the structure's data file, the
// storey arrays, and the hand-over to the wind or the seismic analysis.
#pragma once
#include <vector>

#include "model/recusa.h"

namespace orbexa {

extern int nandr;                  // number of storeys
extern float htotal;               // total height (m), as the file gives it
extern std::vector<float> hp;      // height of each storey (m), the lowest first
extern std::vector<float> fx, fy;  // storey forces in x and y (kN)

// Reads "%.8s.SIS" of structure nome and writes its report "%.8s.RSI"; the
// success notice only when the force table was written, every failure
// reported with its own numbered error.
void calc_orbexa(const char *nome);

// A refusal of the data file reported in this program's numbering (4 for a
// value, 3 for memory): the number of the error shown, 0 when there was none.
int recusada(const recusa &r);
// Forces that are all finite numbers, or error 4 under rotulo.
bool finitos(const float *v, int n, const char *rotulo);
// Sizes a to n zeros; false after error 3 when memory runs out.
bool aloca(std::vector<float> &a, int n, const char *rotulo);

}  // namespace orbexa
