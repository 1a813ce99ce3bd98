// The drawings of the structure: its bars, the node numbers, the bar numbers,
// at the screen positions X, Y of the nodes. Each draws over what is there.
#pragma once

namespace esbovin {

void estrutura(const int *lnod, const int *x, const int *y, int a_nelem);
void num_nos(const int *x, const int *y, int a_npoin);
void num_barras(const int *lnod, const int *x, const int *y, int a_nelem);

}  // namespace esbovin
