// The M, T and N diagrams over the whole structure, each on its bar, and
// bar by bar, one bar stretched across the screen with its values.
//
// A diagram is drawn beside its bar's axis: M on the +v side of the local
// axis (the axis from node 1 to node 2 turned 90 degrees clockwise), which
// is the tension side; T and N on the -v side. For bars drawn from their
// left or bottom end this is below beams and right of columns for M.
#pragma once
#include <vector>

namespace lumbrax {

// Kinds of values: the current action, the current combination, the
// envelope over all combinations.
constexpr int ACCAO = 0, COMBINACAO = 1, ENVOLVENTE = 2;

// The axis of a diagram on the screen: the pixel of entry 0 and the step of
// one entry toward node 2 (one of ux, uy is 0, the other +-1).
struct eixo_px {
    int x0, y0, ux, uy;
};
struct ponto {
    int x, y;
};
// Entry j, o pixels on the +v side.
ponto ponto_em(const eixo_px &e, int j, int o);
// The offset in pixels of value v at scale k (sign included) across the
// axis: the aspect ratio applies to vertical offsets.
int desvio(const eixo_px &e, double v, double k);
// The polyline of entries de to ate of row, value times k pixels on the +v
// side: from the axis at entry de through every point back to the axis at
// entry ate. Its points.
std::vector<ponto> diagrama(const eixo_px &e, const float *row, int de, int ate, double k);
// The axial diagram: from the axis at entries de and ate out to N1 and N2
// times k on the +v side, and the line between. The two outer points.
void diagrama_N(const eixo_px &e, int de, int ate, double N1, double N2, double k, ponto *p1, ponto *p2);
// A label "fmt" with v at (x, y), and under it a dimension line from column
// x0 to x1 with ticks of 2 pixels upward (and downward with ambos) at both ends.
void cota(int x, int y, const char *fmt, double v, int x0, int x1, bool ambos);
// gprintf at (x, y), its position left as it was.
void rotulo(int x, int y, const char *fmt, ...) __attribute__((format(printf, 3, 4)));

// Diagram scale at entry to each view, in value units to pixels.
double escala_diagrama(int divisor);
constexpr double ESCALA_MIN = 0.05;

// The whole structure with the M, T or N diagram of the current action on
// every horizontal and vertical bar. The program ends (status 1) when the
// values cannot be read.
void visuali_M(double escala_d, int *X, int *Y);
void visuali_T(double escala_d, int *X, int *Y);
void visuali_N(double escala_d, int *X, int *Y);

// The bar view of bar b (0-based): the frame (screen cleared, axis, rigid
// zones, with cota its length), and the diagrams of the current action
// (tipo ACCAO) or combination (COMBINACAO).
void ini_barra(int b, int cota);
void barra_M(int tipo, double escala_d, int b, int cota);
void barra_T(int tipo, double escala_d, int b, int cota);
void barra_N(int tipo, double escala_d, int b);

// The frame of the views over the whole structure: the mapping with the
// structure on 80 % of the room, the structure and supports in green with
// the bar numbers, ink white; the zoom factor before, to be given back with
// the node positions of the current zoom.
float abre_vista_toda(int *X, int *Y);
void fecha_vista_toda(float fampl_antes, int *X, int *Y);
// A view's title in green at the top left of the room, then ink white.
void titulo_diagrama(const char *titulo);

// Ends the program (status 1) after a diagram's values could not be read,
// once a key has been pressed on the line that tells why.
[[noreturn]] void falha_valores();

}  // namespace lumbrax
