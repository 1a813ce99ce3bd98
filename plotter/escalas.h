// Scales and mapping: the extents of the structure, the geometric and the
// displacement scales, the screen position of every node and displaced node,
// the scale report and the zoom dialog.
//
// The mapping is worked in double and every pixel position is clamped before
// it becomes an int, so no zoom, translation or scale can overflow it.
#pragma once
#include "plot/mod.h"

namespace lumbrax {

// The graphics mode, set when graphics open.
extern int MaxX, MaxY, MaxColors;
extern double AspectRatio;

extern double escala;              // pixels per structure unit
extern double escad;               // pixels per unit of displacement; 0 when nothing moves
extern float fampl, fatrx, fatry;  // zoom and translation factors
extern float lado;                 // size of a support symbol, in pixels
extern int totcol, totlin, Mcol, Mlin, deltah, deltav;

// Largest value the zoom dialog takes for any of its four factors.
constexpr float ESCALA_MAX = 6000000.0f;

struct extensao {
    double largura, altura;  // largest coordinate less the minimum
    double xmin, ymin;       // whole units at or below the smallest coordinate
};
// Extents from node 1 on; the minima are rounded down to whole units.
extensao calc_comp(const float *coord, int npoin);
// Pixels per unit of displacement that draw the largest displacement dmax
// largura_H * 2 pixels long; 0 when nothing moves.
double calc_desl(double dmax, int largura_H);
// escad for the current action, from its largest displacement along the
// deformed shape of the structure at X, Y.
void nova_escala_desl(const int *X, const int *Y);

// The two scales of a room mcol x mlin pixels and the one in use (the
// smaller). A zero extent gives no scale of its own: it takes the other
// one, or 1 when both extents are zero; the structure is then centred.
struct escalas_xy {
    double x, y, usada;
};
escalas_xy escalas_de(const extensao &e, double mcol, double mlin, double aspect);

// The mapping of one structure into the drawing area: its placement and the
// node positions, relative to the drawing viewport.
struct mapa {
    double escala, aspect;
    double xmin, ymin;
    double deltah, deltav, tx, ty;
    int totlin;
};
// Screen position of the structure point (x, y), and of a node displaced by
// (dx, dy) with the displacement scale esc.
int mapa_x(const mapa &m, double x);
int mapa_y(const mapa &m, double y);
int desloca_x(int X, double dx, double esc);
int desloca_y(int Y, double dy, double esc, double aspect);

// The drawing viewport and the mapping of every node, by kind: 0 new mapping
// (the diagrams), 1 with the translation and the kept displacement scale
// (the zoom dialog), 2 with a new displacement scale (start), 4 the viewport
// only, 5 as 1 without translation or report. Kinds 1 and 2 end with the
// scale report.
void zoom(int tipo, const float *coord, int *X, int *Y);
// The zoom values at start, then the mapping of kind 2.
void inicio_d(const float *coord, int *X, int *Y);
// The scale report: the two scales, the screen and the room of the drawing
// (interior, absolute pixels); then pause.
void mostra_escala(int esq, int topo, int dir, int fundo, double escala_x, double escala_y);
// The zoom dialog in text mode, then the mapping of kind 1.
void escalas(const float *coord, int *X, int *Y);
// Asks for one value greater than 0 and at most ESCALA_MAX; *erro -1 after
// Escape (the value is then 0 and to be ignored), else 0.
float get_valor(const char *label, int *erro);

}  // namespace lumbrax
