// The bending moment and shear along a bar, one value a pixel: the end forces
// at node 1 carried along the bar, less the span loads of the action left of
// each point; combinations as factor-weighted sums of their actions, and
// envelopes point by point. Axial forces are the two end values only.
//
// Signs: M1, T1 are the first and third values of the bar's sfelem row;
// M(x) = M1 + T1 x less the moment of the loads left of x, T(x) = T1 less
// their resultant, so that T = dM/dx. Load positions of types 2 to 5 are
// measured along the flexible part, from the end of the rigid zone at node 1.
#pragma once
#include <vector>

namespace lumbrax {

constexpr int MOMENTO = 0, CORTANTE = 1;

// One entry of a load group of aux_D: the load type 1 to 10, its bar
// (1-based; the node for types 7 and 8; 0 for type 10), the code of a
// uniform load, and its values in the file's order.
struct carga {
    int tipo, barra, codigo;
    float v[6];
};

// The loads of action i (0-based) read from aux_D, from FONTES: DATA is
// entered for the read and left again. The name (blanks shown) into nome
// when not null. 0, or -1 after a line on the graphics screen.
int le_cargas(int i, std::vector<carga> &cargas, char *nome);

// The parts of a bar along its axis: rigid zone at node 1, flexible length,
// rigid zone at node 2, in structure units.
struct vao {
    double e1, l, e2;
};
vao vao_de(int b);

// What one load adds at x from node 1 to the moment (tipo MOMENTO) or the
// shear (CORTANTE): minus the moment about the point, or minus the
// resultant, of the part of the load left of the point. Types 6 to 10 add
// nothing.
double efeito_carga(int tipo, const carga &c, double x, const vao &v);

// A bar on the screen: its end pixels, its extents, the length per pixel d,
// the rigid zones in pixels and the pixel length n (0 for an inclined bar or
// one whose ends fall on one pixel: no values).
struct barra_xy {
    int x1, y1, x2, y2, ex, ey;
    double d;
    int le, ld, n;
};
barra_xy calc_xy(int b, const int *X, const int *Y);

// Rigid zones in pixels for the length per pixel d.
int zona_px(double comprimento, double d);

// Entries 0 to n of row from the end forces sf (6 x nelem) of bar b:
// M1 + T1 x or T1, x = j d.
void ini_cargatB(int tipo, int b, float *row, int n, double d, const float *sf);
// Adds the loads of cargas that lie on bar b to entries 0 to n. The views
// draw only the flexible part; the rows hold the whole bar, so that the last
// entry closes at the end forces at node 2.
void soma_cargas(int tipo, const std::vector<carga> &cargas, int b, float *row, int n, double d);
// ini_cargatB with the current action's end forces, then its span loads:
// the values of the current action. 0 or -1.
int valores_accao(int tipo, int b, float *row, int n, double d, char *nome);
// The values of the combination of factors fact (nacao) on bar b. 0 or -1.
int calc_cargatC(int tipo, float *row, int b, int n, double d, const float *fact);
// The axial end forces of the combination. 0 or -1.
int calc_N_C(float *N1, float *N2, int b, const float *fact);
// Per point the largest positive (pos) and the most negative value (neg)
// over all combinations; 0 where none reaches that side. 0 or -1.
int calc_EcargatC(int tipo, float *pos, float *neg, int b, int n, double d);
// The largest and the smallest N1 and N2 over all combinations, each
// starting from 0. 0 or -1.
int calc_E_N_C(float *maxN1, float *maxN2, float *minN1, float *minN2, int b);

}  // namespace lumbrax
