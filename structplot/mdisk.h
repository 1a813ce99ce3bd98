// The geometry ESBOVIN draws, as read from a structure file: the node
// coordinates, the bars, and the screen positions the mapping gives them.
#pragma once
#include <vector>

namespace esbovin {

extern int npoin, nelem;
extern std::vector<float> coord;  // 2 x npoin: x, y of node n at 2(n - 1)
extern std::vector<int> lnods;    // 2 x nelem: the nodes (1-based) of bar b at 2(b - 1)
extern std::vector<int> X, Y;     // npoin: pixels in the drawing viewport

// Reads the geometry of "%.8s.dat" from DATA with the structure file's
// reader, checked as every program checks it, and comes back to the
// suite's directory. A generated frame stops at its grid for the mode word
// "ini" (exactly) and is whole for any other. Ends the program with status
// 1 when DATA cannot be entered, the file is missing (after the file error),
// memory runs out ("Out Of Memory") or the reader refuses the geometry.
void l_desenho(const char *tipo, const char *nfich);
void liberta();

}  // namespace esbovin
