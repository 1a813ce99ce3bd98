// Element stiffness of the five bar types, direction cosines and the band.
#pragma once

namespace vesnado {

// Local stiffness of bar i (6 x 6). A type 1 bar's garea[i] becomes G.A'.
void m_smarie(int i, const int *matno, int nprop, float smarie[6][6], const float *eleng, const float *props,
              const int *tipo, float poisson, float *garea);
// Direction cosines of bar i from its nodes' coordinates.
void C_cosen(int i, float &cosen, float &sen, const int *lnods, const float *coord);
// E.A of bar i.
float calc_EA(int i, int nprop, const float *props, const int *matno);
// Half-bandwidth of the structure's matrix.
int comp_band(const int *lnods, int nelem, int ndofn);
// Column of entry (i, j) in band row i.
inline int nfunc(int i, int j) { return j - i; }
// One past the last column of row i inside the band.
inline int tband(int i, int lband, int nsvab) { return i + lband < nsvab ? i + lband : nsvab; }

}  // namespace vesnado
