// The structure a loads entry is checked against: read from the structure's
// own file by the model's reader, which every program shares.
#pragma once
#include <vector>

#include "model/recusa.h"

namespace quintaro {

struct estrutura {
    int npoin = 0, nelem = 0, nboun = 0, nprop = 0;
    std::vector<int> tipo_barra;  // nelem: bar type 0..4
    std::vector<float> eleng;     // nelem: flexible length (m), as the solver forms it
    std::vector<int> ifpre;       // 3 x npoin: restraint code of each degree of freedom
    std::vector<int> nores;       // nboun: supported node (0-based)
};

// Reads "%.8s.dat" of structure nome into e. 0; -1 after erro_fich (no file)
// or the refusal told by relata with codigo_mau 3.
int le_estrutura(const char *nome, estrutura &e, const char *label);
// Whether the solver takes a bar from (x1, y1) to (x2, y2): one whose
// length, as the structure file's reader forms it, is a 4-byte real above 0.
// Nodes too near or too far apart for that make a structure every program
// refuses.
bool barra_aceite(float x1, float y1, float x2, float y2);
// A refusal of the model's readers in the editor's terms: the generator's
// own errors as they are, memory (11) and every other fault (codigo_mau)
// under the editor routine's label.
void relata(const recusa &r, const char *label, int codigo_mau);

}  // namespace quintaro
