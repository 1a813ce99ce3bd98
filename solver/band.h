// Element stiffness of the five bar types and direction cosines.
#pragma once

namespace vesnado {

// Local stiffness of bar i (6 x 6). A type 1 bar's garea[i] becomes G.A'.
void m_smarie(int i, const int *matno, int nprop, float smarie[6][6], const float *eleng, const float *props,
              const int *tipo, float poisson, float *garea);
// Direction cosines of bar i from its nodes' coordinates.
void C_cosen(int i, float &cosen, float &sen, const int *lnods, const float *coord);
// E.A of bar i.
float calc_EA(int i, int nprop, const float *props, const int *matno);

}  // namespace vesnado
