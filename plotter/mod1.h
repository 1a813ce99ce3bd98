// The structure on the graphics screen: bars with their rigid end zones, the
// deformed shape, node and bar numbers, supports and bar lengths. Positions
// are pixels of the drawing viewport (X, Y of the nodes, newx, newy of the
// displaced nodes); each routine draws over what is there.
#pragma once

namespace lumbrax {

// Horizontal and vertical bars, each rigid end zone a box in colour 2. A bar
// whose ends fall on one pixel is drawn without zones; inclined bars are not
// drawn.
void estrutura(int nelem, const int *lnods, const float *coord, int cor, const int *X, const int *Y,
               const float *led);
// The deformed shape of the current action: every bar bent along its
// deflected line (elastica) from the undisplaced node positions X, Y, its
// displacements escad pixels a unit. The program ends (status 1) when the
// action's loads cannot be read.
void deformada(int cor, const int *X, const int *Y);
// The largest horizontal or vertical displacement of the current action
// along the deflected lines of its bars and at its nodes; only the nodes'
// when the loads cannot be read (a line on the screen tells it).
double maior_deslocamento(const int *X, const int *Y);
void num_nos(int npoin, const int *X, const int *Y);
void num_barras(int nelem, const int *lnods, const int *X, const int *Y);
// Supports by their restraint codes (rotation, vertical, horizontal): 1 1 1
// fixed, 0 1 1 pinned, 0 1 0 and 0 0 1 rollers; other codes draw nothing.
void num_apoios(int nboun, int cor, const int *X, const int *Y, const int *ifpre, const int *nores,
                float lado, double aspect);
void encastramento(int s, int cor, const int *X, const int *Y, const int *nores);
void apoio_simples(int s, double factor, double angulo, int cor, const int *X, const int *Y, const int *nores,
                   float lado, double aspect);
void cotagem(int nelem, const int *lnods, const float *coord, const int *X, const int *Y);
// Length of bar b (0-based) in structure units.
double c_eleng(int b, const int *lnods, const float *coord);

}  // namespace lumbrax
