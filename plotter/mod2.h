// The bending moment, shear and axial force along a bar: the end forces at
// node 1 carried along the bar, less the span loads of the action left of
// each point; combinations as factor-weighted sums of their actions, and
// envelopes point by point over the combinations. Values are worked in
// double at any point of the bar, so that the views can sample them for
// their lines and find the labelled values (ends, extremes, zeros) exactly.
// The deflected line of a bar under the current action comes from the same
// moments.
//
// Signs: M1, T1 are the first and third values of the bar's sfelem row;
// M(x) = M1 + T1 x less the moment of the loads left of x, T(x) = T1 less
// their resultant, so that T = dM/dx. Load positions of types 2 to 5 are
// measured along the flexible part, from the end of the rigid zone at node 1.
// N goes straight from N1 at the face of the zone at node 1 to N2 at the
// other face.
#pragma once
#include <vector>

namespace lumbrax {

constexpr int MOMENTO = 0, CORTANTE = 1, AXIAL = 2;
// Kinds of values: the current action, the current combination, the
// envelope over all combinations.
constexpr int ACCAO = 0, COMBINACAO = 1, ENVOLVENTE = 2;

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
// The loads of cargas that change the moment or the shear of bar b (0-based).
std::vector<carga> cargas_da_barra(const std::vector<carga> &cargas, int b);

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

// One action's part in the values of a bar: its factor, the bar's end forces
// in that action (M1, T1, N1, N2 of the diagram) and the action's loads on
// the bar.
struct parcela {
    double factor;
    double M1, T1, N1, N2;
    std::vector<carga> cargas;
};
// The values of bar b of one kind: a sum of parcelas (an action is one of
// factor 1, a combination one a loaded action), or, for the envelope, one
// sum for every combination.
struct esforcos_barra {
    int barra;
    vao v;
    bool envolvente;
    std::vector<std::vector<parcela>> somas;
};

// The part of an action with end forces sf (6 x nelem) and loads cargas
// (all of the action's, or the bar's own) in bar b.
parcela parcela_de(double factor, const float *sf, int b, const std::vector<carga> &cargas);
// The values of bar b of the action of end forces sf and loads cargas.
esforcos_barra esforcos_da_accao(int b, const float *sf, const std::vector<carga> &cargas);
// The values of bar b for the current action (its name into nome when not
// null), the combination of factors fact (nacao), or the envelope over all
// combinations; read from the scratch files, each action once. 0 or -1.
int valores_accao(int b, esforcos_barra &e, char *nome);
int calc_cargatC(int b, const float *fact, esforcos_barra &e);
int calc_EcargatC(int b, esforcos_barra &e);
// By kind: ACCAO the current action, COMBINACAO the current combination,
// ENVOLVENTE the envelope. 0 or -1.
int esforcos_de(int tipo, int b, esforcos_barra &e);

// The value of esf (MOMENTO, CORTANTE, AXIAL) at x from node 1 of one sum.
double valor_soma(const std::vector<parcela> &soma, int esf, double x, const vao &v);
// The value of the values e at x: their sum, or for the envelope the largest
// (lado > 0) or the smallest (lado < 0) over the combinations; the envelope
// of N goes straight from its extreme at one face to that at the other.
double valor_livre(const esforcos_barra &e, int esf, int lado, double x);
// The lines of the values e: lado 0 for a sum, -1 and 1 (the smallest
// first) for an envelope.
std::vector<int> lados_de(const esforcos_barra &e);
// The value drawn: valor_livre, but on the envelope only what lies on its
// side of 0 (0 where no combination reaches that side).
double valor(const esforcos_barra &e, int esf, int lado, double x);
// Entries 0 to n of row: the value at x = j d, and at the faces of the rigid
// zones (entries le and n - ld) the value at the face itself.
void linha_valores(const esforcos_barra &e, int esf, int lado, float *row, int n, double d, int le, int ld);

// A point of a bar's deflected line: its distance s from node 1 along the
// bar, and its horizontal and vertical (downward) displacement.
struct ponto_deformado {
    double s, dx, dy;
};
// The deflected line of bar b under the current action: its loads cargas
// (the bar's own), with k steps along the flexible part. The curvature M/EI
// integrated twice between the displacements of the two faces, the rigid
// zones straight and the axial displacement straight between the nodes;
// shear deformation is neglected, and the rigid zones turn with the ends of
// the flexible part. The nodes, the faces and k + 1 points of the flexible
// part, from node 1.
std::vector<ponto_deformado> elastica(int b, const std::vector<carga> &cargas, int k);

}  // namespace lumbrax
