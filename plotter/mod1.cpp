/*
 * Draws the structure in viewport pixels: bars with their rigid zones, deflected lines, numbers,
 * supports and lengths. X and Y must already hold the mapped nodes, and barra_de turns a bar's
 * node pair into its pixel ends. deformada and maior_deslocamento also lean on shared state: they
 * read the current action's loads with le_cargas and pass each bar's own to elastica. Both use the
 * same step count, so the largest displacement is sought at the points that get drawn, besides the
 * nodes.
 */
#include "plotter/mod1.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/graphics.h"
#include "plot/mod.h"
#include "plotter/escalas.h"
#include "plotter/mdisk.h"
#include "plotter/mod2.h"
#include "plotter/mod3.h"

namespace lumbrax {

namespace {

void texto_topo_esquerda()
{
    gfx_set_text_align(GFX_LEFT, GFX_TOP);
    gfx_set_solid_line();
}

struct barra {
    int x1, y1, x2, y2;
    int n1, n2;  // 0-based nodes
};

barra barra_de(int b, const int *lnods, const int *X, const int *Y)
{
    // lnods holds two 1-based nodes a bar, while X and Y are 0-based: bar 1 takes entries 2 and 3,
    // and a pair 3, 7 gives n1 = 2 and n2 = 6.
    int n1 = lnods[2 * b] - 1, n2 = lnods[2 * b + 1] - 1;
    return {X[n1], Y[n1], X[n2], Y[n2], n1, n2};
}

// The rigid zone of a bar, in pixels, from its length in structure units
// and the bar's units per pixel.
int zona(float comprimento, double d) { return pixel(comprimento / d); }

}  // namespace

double c_eleng(int b, const int *lnods, const float *coord)
{
    int n1 = lnods[2 * b] - 1, n2 = lnods[2 * b + 1] - 1;
    double dx = coord[2 * n2] - coord[2 * n1], dy = coord[2 * n2 + 1] - coord[2 * n1 + 1];
    return std::sqrt(dx * dx + dy * dy);
}

void estrutura(int nelem, const int *lnods, const float *coord, int cor, const int *X, const int *Y,
               const float *led)
{
    texto_topo_esquerda();
    for (int b = 0; b < nelem; b++) {
        barra p = barra_de(b, lnods, X, Y);
        bool horizontal = p.y1 == p.y2, vertical = p.x1 == p.x2;
        if (!horizontal && !vertical) continue;
        if (!(horizontal && vertical)) {  // one pixel has no length per pixel: no zones
            // The extent divided by is not 0 here. A bar of 5 units over 250 pixels has d = 0.02,
            // so a zone of 0.3 units takes 15 pixels.
            double d = horizontal
                           ? std::fabs(coord[2 * p.n2] - coord[2 * p.n1]) / std::abs(p.x1 - p.x2)
                           : std::fabs(coord[2 * p.n2 + 1] - coord[2 * p.n1 + 1]) / std::abs(p.y1 - p.y2);
            int le = zona(led[2 * b], d), ld = zona(led[2 * b + 1], d);
            gfx_set_ink(2);
            // each zone from its node toward the other end, whichever way the bar runs
            if (horizontal) {
                int s = p.x2 > p.x1 ? 1 : -1;
                if (le != 0) gfx_draw_box(p.x1, p.y1 - 3, p.x1 + s * le, p.y1 + 3);
                if (ld != 0) gfx_draw_box(p.x2, p.y2 - 3, p.x2 - s * ld, p.y2 + 3);
            } else {
                // Pixels grow downward, so s is 1 when node 2 stands above node 1: with y1 = 200,
                // y2 = 100 and le = 10 the first box runs from 200 to 190.
                int s = p.y2 < p.y1 ? 1 : -1;
                if (le != 0) gfx_draw_box(p.x1 - 3, p.y1, p.x1 + 3, p.y1 - s * le);
                if (ld != 0) gfx_draw_box(p.x2 - 3, p.y2, p.x2 + 3, p.y2 + s * ld);
            }
        }
        // The zones changed the ink, so it is set again for each bar.
        gfx_set_ink(cor);
        gfx_draw_line(p.x1, p.y1, p.x2, p.y2);
    }
}

namespace {

// Steps along the flexible part of a bar of the deformed shape: about one
// every 4 pixels of the bar on the screen.
int passos(const barra &p) { return std::clamp((std::abs(p.x2 - p.x1) + std::abs(p.y2 - p.y1)) / 4, 8, 256); }

}  // namespace

// Unlike estrutura, this draws inclined bars too.
void deformada(int cor, const int *X, const int *Y)
{
    std::vector<carga> cargas;
    // sol counts actions from 1, le_cargas from 0.
    if (le_cargas(sol - 1, cargas, nullptr) != 0) falha_valores();
    texto_topo_esquerda();
    gfx_set_ink(cor);
    for (int b = 0; b < nelem; b++) {
        barra p = barra_de(b, lnods.data(), X, Y);
        double L = c_eleng(b, lnods.data(), coord.data());
        int xa = 0, ya = 0;
        bool primeiro = true;
        for (const ponto_deformado &q : elastica(b, cargas_da_barra(cargas, b), passos(p))) {
            // Each point starts at the fraction t of the straight bar and is then moved by its
            // displacement; a bar of no length stays at node 1.
            double t = L > 0 ? q.s / L : 0;
            int x = desloca_x(pixel(p.x1 + (p.x2 - p.x1) * t), q.dx, escad);
            int y = desloca_y(pixel(p.y1 + (p.y2 - p.y1) * t), q.dy, escad, AspectRatio);
            if (!primeiro) gfx_draw_line(xa, ya, x, y);
            xa = x, ya = y, primeiro = false;
        }
    }
}

// X and Y only set the number of steps: a bar of 200 pixels gets 50, one of 10 pixels the least,
// 8.
double maior_deslocamento(const int *X, const int *Y)
{
    double maior = 0;
    for (int n = 0; n < npoin; n++)
        maior = std::max({maior, std::fabs(double(deslx[n])), std::fabs(double(desly[n]))});
    std::vector<carga> cargas;
    if (nelem == 0 || le_cargas(sol - 1, cargas, nullptr) != 0) return maior;
    for (int b = 0; b < nelem; b++)
        for (const ponto_deformado &q :
             elastica(b, cargas_da_barra(cargas, b), passos(barra_de(b, lnods.data(), X, Y))))
            maior = std::max({maior, std::fabs(q.dx), std::fabs(q.dy)});
    return maior;
}

void num_nos(int npoin, const int *X, const int *Y)
{
    texto_topo_esquerda();
    gfx_set_ink(4);
    for (int n = 0; n < npoin; n++) numero_no(X[n], Y[n], n + 1);
}

void num_barras(int nelem, const int *lnods, const int *X, const int *Y)
{
    texto_topo_esquerda();
    gfx_set_ink(2);
    for (int b = 0; b < nelem; b++) {
        barra p = barra_de(b, lnods, X, Y);
        numero_barra(p.x1, p.y1, p.x2, p.y2, b + 1);
    }
}

void encastramento(int s, int cor, const int *X, const int *Y, const int *nores)
{
    // nores is used as a 0-based node index, unlike the 1-based nodes of lnods.
    int x = X[nores[s]], y = Y[nores[s]];
    gfx_set_ink(cor);
    gfx_draw_line(x - 8, y, x + 8, y);
    for (int k = -4; k <= 8; k += 4) gfx_draw_line(x + k, y, x + k - 4, y + 5);
}

void apoio_simples(int s, double factor, double angulo, int cor, const int *X, const int *Y, const int *nores,
                   float lado, double aspect)
{
    int x = X[nores[s]], y = Y[nores[s]];
    // Points at f * lado from the node. With angulo 0, lado 20 and aspect 1 the corners are (x +
    // 14, y + 14) and (x - 14, y + 14); truncation toward 0 keeps both sides alike.
    auto px = [&](double f, double a) { return x + int(std::trunc(f * lado * std::cos(angulo - a))); };
    auto py = [&](double f, double a) {
        return y - int(std::trunc(f * aspect * lado * std::sin(angulo - a)));
    };
    gfx_set_ink(cor);
    int ax = px(1, 0.7854), ay = py(1, 0.7854), bx = px(1, 2.3562), by = py(1, 2.3562);
    gfx_draw_line(x, y, ax, ay);
    gfx_draw_line(x, y, bx, by);
    gfx_draw_line(ax, ay, bx, by);
    // At factor 1 this line falls on the triangle's base; at 1.5 it stands clear of it, 21 pixels
    // from the node in the example above.
    gfx_draw_line(px(factor, 0.7854), py(factor, 0.7854), px(factor, 2.3562), py(factor, 2.3562));
}

void num_apoios(int nboun, int cor, const int *X, const int *Y, const int *ifpre, const int *nores,
                float lado, double aspect)
{
    texto_topo_esquerda();
    for (int s = 0; s < nboun; s++) {
        const int *c = ifpre + 3 * s;
        if (c[0] == 1 && c[1] == 1 && c[2] == 1) encastramento(s, cor, X, Y, nores);
        else if (c[0] == 0 && c[1] == 1 && c[2] == 1)
            apoio_simples(s, 1.0, 0, cor, X, Y, nores, lado, aspect);
        else if (c[0] == 0 && c[1] == 1 && c[2] == 0)
            apoio_simples(s, 1.5, 0, cor, X, Y, nores, lado, aspect);
        else if (c[0] == 0 && c[1] == 0 && c[2] == 1)
            apoio_simples(s, 1.5, 1.5708, cor, X, Y, nores, lado, aspect);
    }
}

void cotagem(int nelem, const int *lnods, const float *coord, const int *X, const int *Y)
{
    texto_topo_esquerda();
    gfx_set_ink(15);
    for (int b = 0; b < nelem; b++) {
        barra p = barra_de(b, lnods, X, Y);
        int x, y;
        // A bar on one pixel is labelled as a vertical one, and inclined bars get a label too. For
        // a bar from (100, 50) to (300, 50) the text goes to (192, 70).
        if (p.x1 == p.x2) x = p.x1 + 20, y = (p.y1 + p.y2) / 2;
        else if (p.y1 == p.y2) x = (p.x1 + p.x2) / 2 - 8, y = p.y1 + 20;
        else x = (p.x1 + p.x2) / 2 + 20, y = (p.y1 + p.y2) / 2 + 20;
        gprintf(&x, &y, "%5.3f", c_eleng(b, lnods, coord));
    }
}

}  // namespace lumbrax
