// Storeys of a building frame and their diagrams: the beams of one storey
// side by side across the screen, with the M, T or N diagram of the current
// action, the current combination or the envelope over all combinations.
#pragma once
#include <vector>

namespace lumbrax {

// The first nandr nodes (0-based), in node order, higher than every node
// before them: the levels of the storeys of a generated frame. Fewer when
// the frame has fewer.
std::vector<int> calc_no(const float *coord, int npoin, int nandr);

// The storeys' beams, from the bottom up, each the 0-based indices of its
// horizontal bars ordered by the x of their left end. A generated frame
// (nandr storeys of at most ntram beams) has the storeys of its grid; a frame
// typed node by node (nandr 0) one storey at every level where it has
// horizontal bars. Memory running out throws.
std::vector<std::vector<int>> calc_andar(int nandr, int ntram, int nelem, int npoin, const int *lnods,
                                         const float *coord);
// Sum of the horizontal lengths of the storey's beams.
double c_elengA(const std::vector<int> &vigas, const int *lnods, const float *coord);

// The storey frame: screen cleared, each beam's axis and number, with cota
// its length.
void ini_andar(const std::vector<int> &vigas, int cota);
// The diagrams of the storey's beams with their values; tipo ACCAO,
// COMBINACAO or ENVOLVENTE.
void andar_M(int tipo, double escala_d, const std::vector<int> &vigas);
void andar_T(int tipo, double escala_d, const std::vector<int> &vigas);
void andar_N(int tipo, double escala_d, const std::vector<int> &vigas);
// The scale that shows diagram esf of the storey: its largest value a
// quarter of the view's height from the axis.
double escala_andar(int tipo, int esf, const std::vector<int> &vigas);

}  // namespace lumbrax
