// The structure a loads entry is checked against: read from the structure's
// own file, with every count, number and code checked as the solver checks it.
#pragma once
#include <vector>

namespace quintaro {

struct estrutura {
    int npoin = 0, nelem = 0, nboun = 0, nprop = 0;
    std::vector<int> tipo_barra;  // nelem: bar type 0..4
    std::vector<float> eleng;     // nelem: flexible length (m), as the solver forms it
    std::vector<int> ifpre;       // 3 x npoin: restraint code of each degree of freedom
    std::vector<int> nores;       // nboun: supported node (0-based)
};

// Reads "%.8s.dat" of structure nome into e. 0; -1 after erro_fich (no file)
// or erro(3, label) (a file the solver would refuse or could not finish).
int le_estrutura(const char *nome, estrutura &e, const char *label);
// True when a position a along a flexible length l is on the bar; the margin
// takes the rounding of a length formed from the coordinates.
bool na_barra(float a, float l);

}  // namespace quintaro
