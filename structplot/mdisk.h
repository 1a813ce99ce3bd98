// The geometry ESBOVIN draws, as read from a structure file: the node
// coordinates, the bars, and the screen positions the mapping gives them.
#pragma once
#include <vector>

namespace esbovin {

extern int npoin, nelem;
extern std::vector<float> coord;  // 2 x npoin: x, y of node n at 2(n - 1)
extern std::vector<int> lnods;    // 2 x nelem: the nodes (1-based) of bar b at 2(b - 1)
extern std::vector<int> X, Y;     // npoin: pixels in the drawing viewport

// Reads the geometry of "%.8s.dat" from DATA and comes back to the suite's
// directory. A generated frame is expanded by the solver's generator, up to
// its grid alone for the mode word "ini" (exactly), whole for any other.
// Ends the program with status 1 when DATA cannot be entered, the file is
// missing (after the file error), memory runs out ("Out Of Memory"), or the
// geometry is malformed or names a node or bar outside its counts.
void l_desenho(const char *tipo, const char *nfich);
void liberta();

}  // namespace esbovin
