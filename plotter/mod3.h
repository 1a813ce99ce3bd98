// The M, T and N diagrams over the whole structure, each on its bar, and
// bar by bar, one bar stretched across the screen with its values; and what
// the diagram and load views share: the scale that shows a diagram, the
// labels of its values placed clear of every line and of one another, and
// its dimensions.
//
// A diagram is drawn beside its bar's axis: M on the +v side of the local
// axis (the axis from node 1 to node 2 turned 90 degrees clockwise), which
// is the tension side; T and N on the -v side. For bars drawn from their
// left or bottom end this is below beams and right of columns for M.
#pragma once
#include <string>
#include <vector>

#include "plotter/mod2.h"

namespace lumbrax {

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

// The texts of the drawing on the screen since it was last cleared
// (limpa_ecra), in absolute pixels: each label is placed clear of these and
// of every lit pixel. chave names what a text stands for (a bar's number),
// -1 when nothing else needs to find it.
struct rotulo_posto {
    int x, y, largura, altura;
    std::string texto;
    int chave;
};
const std::vector<rotulo_posto> &rotulos();
// Clears the screen and forgets its texts.
void limpa_ecra();
// Writes texto (left and top aligned, in the ink) at the first of the
// top-left corners cantos where its box, with a margin of one pixel, lies
// inside the viewport clear of every lit pixel and every text; false when
// none is, and then nothing is written: a label that cannot be placed is
// left out.
bool poe_rotulo(const std::string &texto, const std::vector<ponto> &cantos, int chave = -1);
// A label of several lines, left-aligned one under the other a pixel apart,
// placed as one: its box as wide as its widest line. The height of n lines.
bool poe_rotulo(const std::vector<std::string> &linhas, const std::vector<ponto> &cantos, int chave = -1);
int altura_linhas(int n);
// Writes texto at (x, y) whatever is there: the titles and the frames'
// texts, drawn first.
void escreve_rotulo(int x, int y, const std::string &texto, int chave = -1);

// A label fmt with v, without its leading blanks; empty when v prints as 0
// to the digits fmt gives.
std::string texto_valor(const char *fmt, double v);

// A bar laid along a horizontal axis of the screen: its axis from node 1,
// d units per pixel, n pixels, its rigid zones le and ld.
struct barra_px {
    eixo_px e;
    double d;
    int n, le, ld;
};
// The diagram esf of e (lado: the side of an envelope) at k pixels a unit;
// its points.
std::vector<ponto> desenha(const esforcos_barra &e, int esf, int lado, const barra_px &p, double k);
// The labels of that diagram in fmt, clear of the drawing: the values at the
// faces and every local extreme between them, each once where its neighbours
// print alike, none that prints as 0. With cotas, the positions of the
// interior extremes and of the zeros are added to it. The lowest row the
// diagram and its labels take.
int rotula(const esforcos_barra &e, int esf, int lado, const barra_px &p, double k, const char *fmt,
           const std::vector<ponto> &pontos, std::vector<double> *cotas);
// A dimension where it stands: text fmt with v at (x, y), its line under it
// from column x0 to x1 with ticks of 2 pixels up (and down with ambos).
void cota(int x, int y, const char *fmt, double v, int x0, int x1, bool ambos);
// The line of a dimension alone, at row y.
void linha_cota(int x0, int x1, int y, bool ambos);

// The scale at which the largest value of a diagram, maior, takes sala
// pixels, rounded down to two significant digits; when there is nothing to
// show (maior prints as 0 in fmt), the scale the view opens at by default.
double escala_que_mostra(double maior, double sala, const char *fmt, double omissao);
// The largest magnitude of the diagram esf of e over its flexible part.
double maior_valor(const esforcos_barra &e, int esf);
// Diagram scale at entry to each view by default, in value units to pixels.
double escala_diagrama(int divisor);
constexpr double ESCALA_MIN = 0.05;

// The whole structure with the M, T or N diagram of the current action on
// every horizontal and vertical bar. The program ends (status 1) when the
// values cannot be read.
void visuali_M(double escala_d, int *X, int *Y);
void visuali_T(double escala_d, int *X, int *Y);
void visuali_N(double escala_d, int *X, int *Y);
// The scale that shows diagram esf of the current action in the whole view:
// no bar's largest value takes more than a part of the smallest bay (across
// columns) or storey (across beams), so that neighbouring diagrams do not
// run into each other.
double escala_toda(int esf, int *X, int *Y);

// The bar view of bar b (0-based): the frame (screen cleared, axis, rigid
// zones, with cota its length), and the diagrams of the current action
// (tipo ACCAO), combination (COMBINACAO) or the envelope (ENVOLVENTE).
void ini_barra(int b, int cota);
void barra_M(int tipo, double escala_d, int b, int cota);
void barra_T(int tipo, double escala_d, int b, int cota);
void barra_N(int tipo, double escala_d, int b);
// The scale that shows diagram esf of bar b in the bar view: its largest
// value a quarter of the view's height from the axis.
double escala_barra(int tipo, int esf, int b);

// The frame of the views over the whole structure: the mapping with the
// structure on 80 % of the room, the structure and supports in green, ink
// white; the zoom factor before, to be given back with the node positions of
// the current zoom once the bar numbers are placed clear of what was drawn.
float abre_vista_toda(int *X, int *Y);
void fecha_vista_toda(float fampl_antes, int *X, int *Y);
// A view's title in green at the top left of the room, in place of the one
// there, then ink white.
void titulo_diagrama(const char *titulo);

// Ends the program (status 1) after a diagram's values could not be read,
// once a key has been pressed on the line that tells why.
[[noreturn]] void falha_valores();
// The values of bar b of kind tipo; the program ends when they cannot be
// read.
esforcos_barra esforcos_lidos(int tipo, int b);

}  // namespace lumbrax
