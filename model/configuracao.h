// The editor's configuration "%.8s.cfg": what it reloads of a structure it
// has written (the counts and the bar types), read and checked whole, and
// the writers of its lines. Lines 1 and 2 (the title and the generation
// mode) and 5 to 7 (the bar types) are those of the structure file, written
// with its writers (model/estrutura.h).
#pragma once
#include <cstdio>
#include <vector>

#include "model/estrutura.h"
#include "model/recusa.h"

struct configuracao {
    char title[42] = "";  // blanks restored
    int inget = 0;        // 1 generated, 0 typed
    int nelem = 0, npoin = 0;
    int nboun = 0, nmats = 0, nprop = 0;
    std::vector<grupo_tipo> tipos;
};

// Reads f into c. The title is read first and kept even when the rest is
// refused, so that it can be shown. A refusal is LOAD 3: a line that is not
// what the editor writes (counts of 1 to 32767, supports 1 to npoin, 1 to
// 20 materials, 3 or 4 properties, the bar types as the structure file
// has them); LOAD 11 when memory runs out.
recusa le_configuracao(FILE *f, configuracao &c);

// Line 3, bars then nodes; line 4, supports, materials and properties.
void escreve_cfg_contagens(FILE *f, int nelem, int npoin);
void escreve_cfg_dados(FILE *f, int nboun, int nmats, int nprop);
