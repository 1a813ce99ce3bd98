// The editor: its program frame, main menu and the state its entries share.
#pragma once
#include <vector>

namespace quintaro {

// The structure last entered or reloaded in this run: its counts and the
// type (0 to 4) of each bar. No structure: both counts 0, Tipo empty.
extern int npoin, nelem;
extern std::vector<int> Tipo;
// Its nodes (x, y) and bars (node at end e, node at end d, from 1) as the
// solver numbers them, while a geometry entry runs.
extern std::vector<float> coord;
extern std::vector<int> lnods;

// Forgets the current structure.
void sem_estrutura();

// Reloads npoin, nelem and Tipo from the configuration file of nome once its
// title is confirmed; a file that is missing or wrong leaves no structure.
void load_daecon(const char *nome);

int quintaro(int argc, char **argv);

}  // namespace quintaro
