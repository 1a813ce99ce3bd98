// Storeys of a building frame and their diagrams: the beams of one storey
// side by side across the screen, with the M, T or N diagram of the current
// action, the current combination or the envelope over all combinations.
#pragma once
#include <vector>

namespace lumbrax {

// The first nandr nodes (0-based), in node order, higher than every node
// before them: the levels of the storeys. Fewer when the frame has fewer.
std::vector<int> calc_no(const float *coord, int npoin, int nandr);

// The storeys' beams: nandr rows of ntram bar indices (0-based), -1 where a
// row has no more. A storey's beams are all the horizontal bars at its level,
// ordered by the x of their left end. 0, or -1 when memory runs out.
int calc_andar(std::vector<int> &tabela, int nandr, int ntram, int nelem, int npoin, const int *lnods,
               const float *coord);
// The beams of storey s (0-based) in order.
std::vector<int> vigas_de(const std::vector<int> &tabela, int s, int ntram);
// Sum of the horizontal lengths of the storey's beams.
double c_elengA(const std::vector<int> &vigas, const int *lnods, const float *coord);

// The storey frame: screen cleared, each beam's axis and number, with cota
// its length.
void ini_andar(const std::vector<int> &vigas, int cota);
// The diagrams of the storey's beams; tipo ACCAO, COMBINACAO or ENVOLVENTE.
void andar_M(int tipo, double escala_d, const std::vector<int> &vigas, int cota);
void andar_T(int tipo, double escala_d, const std::vector<int> &vigas, int cota);
void andar_N(int tipo, double escala_d, const std::vector<int> &vigas, int cota);

}  // namespace lumbrax
