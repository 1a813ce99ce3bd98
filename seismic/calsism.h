// One seismic or wind analysis: the head of the structure's data file, the
// storey arrays, and the hand-over to the wind or the seismic analysis.
#pragma once
#include <vector>

namespace orbexa {

extern int nandr;                  // number of storeys
extern float htotal;               // total height (m), as the file gives it
extern std::vector<float> hp;      // height of each storey (m), the lowest first
extern std::vector<float> fx, fy;  // storey forces in x and y (kN)

// Reads "%.8s.SIS" of structure nome and writes its report "%.8s.RSI"; the
// success notice only when the force table was written, every failure
// reported with its own numbered error.
void calc_orbexa(const char *nome);

}  // namespace orbexa
