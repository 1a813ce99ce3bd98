#include "plotter/mod6.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "kit/func.h"
#include "platform/graphics.h"
#include "plot/mod.h"
#include "plotter/escalas.h"
#include "plotter/mdisk.h"
#include "plotter/mod2.h"
#include "plotter/mod3.h"

namespace lumbrax {

namespace {

// A bar that takes loads: its axis from node 1, its pixel length and rigid
// zones, its length per pixel, and whether it lies across the screen.
struct barra_carga {
    eixo_px e;
    int n, le, ld;
    double d;
    bool horizontal;
};

bool barra_de_carga(int b, const int *X, const int *Y, barra_carga &r)
{
    barra_xy g = calc_xy(b, X, Y);
    if (g.n == 0) return false;
    auto sinal = [](int v) { return (v > 0) - (v < 0); };
    r = {{g.x1, g.y1, sinal(g.x2 - g.x1), sinal(g.y2 - g.y1)}, g.n, g.le, g.ld, g.d, g.ey == 0};
    return true;
}

void linha(ponto a, ponto b) { gfx_draw_line(a.x, a.y, b.x, b.y); }

// One-pixel bars from the axis out to intensity w at entry j, on the -v side.
void barra_px(const barra_carga &c, int j, double w, double s)
{
    ponto a = ponto_em(c.e, j, 0), b = ponto_em(c.e, j, -desvio(c.e, w, s));
    gfx_fill_box(a.x, a.y, b.x, b.y);
}

ponto mais(ponto p, int dx, int dy) { return {p.x + dx, p.y + dy}; }

// A load's label, placed once every load is drawn, so that no later load
// covers it: its text and the corners it may take, the rule's first.
struct pedido {
    std::string texto;
    std::vector<ponto> cantos;
};

// The label fmt with v centred at the top of p, or moved along or off it.
void pede(std::vector<pedido> &r, ponto p, const char *fmt, double v)
{
    std::string t = texto_valor(fmt, v);
    if (t.empty()) return;
    int w = gfx_text_width(t.c_str()), x = p.x - w / 2;
    std::vector<ponto> c;
    for (int dy : {0, -6, 6, -12, 12})
        for (int k = 0; k <= w; k += 4)
            for (int s : {-1, 1})
                if (k > 0 || s < 0) c.push_back({x + s * k, p.y + dy});
    r.push_back({t, c});
}

// Labels of a load stand beyond its far edge: above loads on beams drawn
// from their left end, as far below those on beams drawn from their right.

// The pixel of the point a along the flexible part.
int px_em(const barra_carga &c, double a) { return c.le + zona_px(a, c.d); }

void uniforme(const barra_carga &c, const carga &q, double s, std::vector<pedido> &r)
{
    double p = q.v[0];
    // beams are hatched above, columns to the +v side
    int h = desvio(c.e, p, s) * (c.horizontal ? -1 : 1);
    int de = q.codigo == 2 ? c.le : 0, ate = q.codigo == 2 ? c.n - c.ld : c.n;
    for (int j = de; j <= ate; j += 2) linha(ponto_em(c.e, j, 0), ponto_em(c.e, j, h));
    linha(ponto_em(c.e, c.le, h), ponto_em(c.e, c.n - c.ld, h));
    ponto m =
        c.horizontal ? mais(ponto_em(c.e, c.n / 2, h - 15), -5, 0) : mais(ponto_em(c.e, c.n / 2, h), -15, -5);
    pede(r, m, "%5.1f", p);
}

void trapezio(const barra_carga &c, const carga &q, double s, double e1, std::vector<pedido> &r)
{
    double qi = q.v[0], pf = q.v[1], a = q.v[2], cc = q.v[3];
    gfx_set_fill(true, 15);
    int j_ultimo = -1, o_ultimo = 0;  // the last bar drawn and its length
    for (int j = c.le; j <= c.n - c.ld; j++) {
        double u = j * c.d - e1 - a;
        if (u < 0 || u > cc || cc <= 0) continue;
        double w = qi + (pf - qi) * u / cc;
        barra_px(c, j, w, s);
        j_ultimo = j, o_ultimo = -desvio(c.e, w, s);
    }
    int j_q = px_em(c, a), o_q = -desvio(c.e, qi, s);
    if (c.horizontal) {
        pede(r, mais(ponto_em(c.e, j_q, o_q - 15), -10, 0), "%5.1f", qi);
        if (j_ultimo >= 0) pede(r, mais(ponto_em(c.e, j_ultimo, o_ultimo - 15), 5, 0), "%5.1f", pf);
    } else {
        pede(r, mais(ponto_em(c.e, j_q, o_q), -20, 5), "%5.1f", qi);
        if (j_ultimo >= 0) pede(r, mais(ponto_em(c.e, j_ultimo, o_ultimo), -20, -8), "%5.1f", pf);
    }
}

// Peak p at the middle of the flexible part.
void triangulo(const barra_carga &c, const carga &q, double s, double e1, double l, std::vector<pedido> &r)
{
    double p = q.v[0];
    if (!(l > 0)) return;
    gfx_set_fill(true, 15);
    for (int j = c.le; j <= c.n - c.ld; j++) {
        double x = j * c.d - e1;
        if (x < 0 || x > l) continue;
        barra_px(c, j, p * (1 - std::fabs(x - l / 2) / (l / 2)), s);
    }
    int j = px_em(c, l / 2), o = -desvio(c.e, p, s);
    pede(r, c.horizontal ? mais(ponto_em(c.e, j, o - 15), -5, 0) : mais(ponto_em(c.e, j, o), -15, -5),
         "%5.1f", p);
}

// An arrow pushing on the bar from the -v side, its shaft half the scaled
// force long, its head touching the bar.
void forca(const barra_carga &c, const carga &q, double s, std::vector<pedido> &r)
{
    double P = q.v[0];
    int j = px_em(c, q.v[1]), meio = desvio(c.e, P, s) / 2;
    auto Q = [&](int ao_longo, int atraves) { return ponto_em(c.e, j + ao_longo, atraves); };
    gfx_set_fill(true, 15);
    ponto a = Q(-1, -meio), b = Q(1, -2);
    gfx_fill_box(a.x, a.y, b.x, b.y);
    linha(Q(-2, -2), Q(0, 0));
    linha(Q(0, 0), Q(2, -2));
    linha(Q(-2, -2), Q(2, -2));
    pede(r, c.horizontal ? mais(Q(0, -meio - 10), 2, 0) : mais(Q(0, -meio - 15), 0, -15), "%5.1f", P);
}

void momento(const barra_carga &c, const carga &q, double s, std::vector<pedido> &r)
{
    double M = q.v[0];
    ponto o = ponto_em(c.e, px_em(c, q.v[1]), 0);
    // the half circle toward node 2: 270 to 90 degrees on beams drawn from
    // their left end, 0 to 180 on columns drawn from their bottom
    int inicio = c.horizontal ? (c.e.ux > 0 ? 270 : 90) : (c.e.uy < 0 ? 0 : 180);
    gfx_arc_ends a = gfx_draw_arc(o.x, o.y, inicio, inicio + 180, pixel(M * s));
    int xs = a.start_x, ys = a.start_y;
    gfx_draw_line(xs, ys, xs + 2, ys - 3);
    gfx_draw_line(xs, ys, xs + 2, ys + 3);
    gfx_draw_line(xs + 2, ys - 3, xs + 2, ys + 3);
    if (c.horizontal) pede(r, {a.end_x, a.end_y - 10}, "%5.1f", M);
    else pede(r, {a.end_x - 5, a.end_y + 10}, "%5.1f", M);
}

void temperatura(const barra_carga &c, double t, std::vector<pedido> &r)
{
    ponto m = ponto_em(c.e, c.n / 2, 0);
    if (c.horizontal) pede(r, {m.x, c.e.y0 - 20}, "%5.1f ºC", t);
    else pede(r, {c.e.x0 - 20, m.y}, "%5.1f ºC", t);
}

void desenha(const carga &q, int b, double s, const int *X, const int *Y, std::vector<pedido> &r)
{
    barra_carga c;
    if (!barra_de_carga(b, X, Y, c)) return;
    vao v = vao_de(b);
    switch (q.tipo) {
    case 1: uniforme(c, q, s, r); break;
    case 2: trapezio(c, q, s, v.e1, r); break;
    case 3: triangulo(c, q, s, v.e1, v.l, r); break;
    case 4: forca(c, q, s, r); break;
    case 5: momento(c, q, s, r); break;
    case 9:
    case 10: temperatura(c, q.v[0], r); break;
    }
}

// The corners for the section label of w x h pixels of the bar from (x1,
// y1) to (x2, y2): above a beam from its left end (its last row 4 or 12
// pixels above the beam), right of a column at its middle; where that is
// taken or off the room, moved along the bar or to a column's left. None for
// an inclined bar.
std::vector<ponto> cantos_seccao(int x1, int y1, int x2, int y2, int w, int h)
{
    std::vector<ponto> c;
    if (y1 == y2) {
        int x = std::min(x1, x2) + 25, fim = std::max(x1, x2) - w;
        for (int xx = x; xx <= std::max(x, fim); xx += 4)
            c.insert(c.end(), {{xx, y1 - h - 12}, {xx, y1 - h - 4}});
        for (int xx = x - 4; xx >= std::min(x1, x2); xx -= 4) c.push_back({xx, y1 - h - 12});
    } else if (x1 == x2) {
        int ym = std::max(y1, y2) - std::abs(y2 - y1) / 2;
        for (int k = 0; k <= std::abs(y2 - y1) / 2; k += 4)
            for (int s : {-1, 1})
                if (k > 0 || s < 0) c.insert(c.end(), {{x1 + 10, ym + s * k}, {x1 - 10 - w, ym + s * k}});
    }
    return c;
}

}  // namespace

int visuali_accoes(int i, double escala_c, const int *X, const int *Y)
{
    std::vector<carga> cargas;
    if (le_cargas(i, cargas, nome_accao) != 0) return -1;
    std::vector<pedido> pedidos;
    for (const carga &q : cargas) {
        if (q.tipo == 10)
            for (int b = 0; b < nelem; b++) desenha(q, b, escala_c, X, Y, pedidos);
        else if (q.tipo <= 5 || q.tipo == 9) desenha(q, q.barra - 1, escala_c, X, Y, pedidos);
    }
    for (const pedido &p : pedidos) poe_rotulo(p.texto, p.cantos);
    return 0;
}

void visuali_seccoes(const int *X, const int *Y)
{
    escreve_rotulo(4, 8, "A(m2) x I(m4)");
    for (int b = 0; b < nelem; b++) {
        int n1 = lnods[2 * b] - 1, n2 = lnods[2 * b + 1] - 1;
        const float *p = &props[size_t(matno[b] - 1) * size_t(nprop)];
        std::string a = formata("%.2E", double(p[1])), i = formata("%.2E", double(p[2]));
        // on one line, or where that is nowhere clear (a narrow bay, texts
        // drawn larger) A over I
        std::vector<std::vector<std::string>> formas{{a + "x" + i}, {a + "x", i}};
        for (const std::vector<std::string> &f : formas) {
            int w = 0;
            for (const std::string &l : f) w = std::max(w, gfx_text_width(l.c_str()));
            std::vector<ponto> c = cantos_seccao(X[n1], Y[n1], X[n2], Y[n2], w, altura_linhas(int(f.size())));
            if (c.empty() || poe_rotulo(f, c)) break;
        }
    }
}

void visuali_soli(double escala_c, int *X, int *Y)
{
    float antes = abre_vista_toda(X, Y);
    visuali_accoes(sol - 1, escala_c, X, Y);
    fecha_vista_toda(antes, X, Y);
}

void visuali_sec(int *X, int *Y)
{
    float antes = abre_vista_toda(X, Y);
    visuali_seccoes(X, Y);
    fecha_vista_toda(antes, X, Y);
}

}  // namespace lumbrax
