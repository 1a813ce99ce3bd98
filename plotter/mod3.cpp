#include "plotter/mod3.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <new>

#include "kit/func.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/progend.h"
#include "plot/mod.h"
#include "plotter/draw.h"
#include "plotter/escalas.h"
#include "plotter/mdisk.h"
#include "plotter/mod1.h"
#include "plotter/mod2.h"

namespace lumbrax {

ponto ponto_em(const eixo_px &e, int j, int o)
{
    return {e.x0 + e.ux * j - e.uy * o, e.y0 + e.uy * j + e.ux * o};
}

int desvio(const eixo_px &e, double v, double k) { return pixel(v * k * (e.ux != 0 ? AspectRatio : 1.0)); }

std::vector<ponto> diagrama(const eixo_px &e, const float *row, int de, int ate, double k)
{
    std::vector<ponto> p;
    for (int j = de; j <= ate; j++) p.push_back(ponto_em(e, j, desvio(e, row[j], k)));
    if (p.empty()) return p;
    ponto a = ponto_em(e, de, 0), b = ponto_em(e, ate, 0);
    gfx_draw_line(a.x, a.y, p[0].x, p[0].y);
    for (size_t i = 1; i < p.size(); i++) gfx_draw_line(p[i - 1].x, p[i - 1].y, p[i].x, p[i].y);
    gfx_draw_line(p.back().x, p.back().y, b.x, b.y);
    return p;
}

void diagrama_N(const eixo_px &e, int de, int ate, double N1, double N2, double k, ponto *p1, ponto *p2)
{
    ponto a = ponto_em(e, de, 0), b = ponto_em(e, ate, 0);
    *p1 = ponto_em(e, de, desvio(e, N1, k));
    *p2 = ponto_em(e, ate, desvio(e, N2, k));
    gfx_draw_line(a.x, a.y, p1->x, p1->y);
    gfx_draw_line(b.x, b.y, p2->x, p2->y);
    gfx_draw_line(p1->x, p1->y, p2->x, p2->y);
}

void rotulo(int x, int y, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    std::string texto = formata_va(fmt, ap);
    va_end(ap);
    gprintf(&x, &y, "%s", texto.c_str());
}

void cota(int x, int y, const char *fmt, double v, int x0, int x1, bool ambos)
{
    gprintf(&x, &y, fmt, v);
    int baixo = ambos ? 2 : 0;
    gfx_draw_line(x0, y, x1, y);
    gfx_draw_line(x0, y - 2, x0, y + baixo);
    gfx_draw_line(x1, y - 2, x1, y + baixo);
}

double escala_diagrama(int divisor)
{
    double e = 2.0 * gfx_text_width("H") / divisor;
    return e < ESCALA_MIN ? ESCALA_MIN : e;
}

float abre_vista_toda(int *X, int *Y)
{
    float antes = fampl;
    fampl = 0.8f;
    zoom(0, coord.data(), X, Y);
    estrutura(nelem, lnods.data(), coord.data(), 2, X, Y, led.data());
    num_apoios(nboun, 2, X, Y, ifpre.data(), nores.data(), lado, AspectRatio);
    num_barras(nelem, lnods.data(), X, Y);
    gfx_set_ink(15);
    return antes;
}

void fecha_vista_toda(float fampl_antes, int *X, int *Y)
{
    fampl = fampl_antes;
    zoom(5, coord.data(), X, Y);
}

void titulo_diagrama(const char *titulo)
{
    gfx_set_ink(2);
    rotulo(2, 1, "%s", titulo);
    gfx_set_ink(15);
}

void falha_valores()
{
    // the reader's line on the screen stays there until a key is pressed
    if (key_read() == 0) key_read();
    fim(0);
    end_program(1);
}

namespace {

eixo_px eixo_de(const barra_xy &g)
{
    auto sinal = [](int v) { return (v > 0) - (v < 0); };
    return {g.x1, g.y1, sinal(g.x2 - g.x1), sinal(g.y2 - g.y1)};
}

void toda(int tipo, const char *titulo, double k, int *X, int *Y)
{
    float fampl_antes = abre_vista_toda(X, Y);
    titulo_diagrama(titulo);
    std::vector<carga> cargas;
    if (tipo != 2 && le_cargas(sol - 1, cargas, nome_accao) != 0) falha_valores();
    try {
        std::vector<float> row;
        for (int b = 0; b < nelem; b++) {
            barra_xy g = calc_xy(b, X, Y);
            if (g.n == 0 || g.le > g.n - g.ld) continue;
            eixo_px e = eixo_de(g);
            if (tipo == 2) {  // axial: the end values only
                ponto p1, p2;
                diagrama_N(e, g.le, g.n - g.ld, sfelem[6 * b + 4], sfelem[6 * b + 5], k, &p1, &p2);
                continue;
            }
            row.assign(size_t(g.n) + 1, 0.0f);
            ini_cargatB(tipo, b, row.data(), g.n, g.d, sfelem.data());
            soma_cargas(tipo, cargas, b, row.data(), g.n, g.d);
            diagrama(e, row.data(), g.le, g.n - g.ld, k);
        }
    } catch (const std::bad_alloc &) {
        falha_valores();
    }
    fecha_vista_toda(fampl_antes, X, Y);
}

}  // namespace

void visuali_M(double escala_d, int *X, int *Y) { toda(MOMENTO, "MOMENTOS", escala_d, X, Y); }
void visuali_T(double escala_d, int *X, int *Y) { toda(CORTANTE, "ESFORÇO TRANSVERSO", -escala_d, X, Y); }
void visuali_N(double escala_d, int *X, int *Y) { toda(2, "ESFORÇO AXIAL", -escala_d, X, Y); }

namespace {

// The bar laid across the screen from column 40: L its length, k pixels per
// unit, n pixels, d units per pixel, le and ld its rigid zones in pixels.
struct esticada {
    double L, k, d;
    int n, le, ld, eixo;
};

esticada estica(int b)
{
    zoom(4, coord.data(), nullptr, nullptr);
    esticada s{};
    s.L = c_eleng(b, lnods.data(), coord.data());
    s.eixo = Mlin / 2;
    if (!(s.L > 0)) return s;
    s.k = (Mcol - 90) / s.L;
    s.n = pixel(s.L * s.k);
    if (s.n <= 0) return s;
    s.d = s.L / s.n;
    s.le = zona_px(led[2 * b], s.d);
    s.ld = zona_px(led[2 * b + 1], s.d);
    if (s.le > s.n - s.ld) s.le = s.ld = 0;  // zones longer than the bar: drawn as none
    return s;
}

// The values of bar b for an action or the current combination.
std::vector<float> valores_barra(int tipo_esf, int tipo, int b, const esticada &s)
{
    std::vector<float> row;
    try {
        row.assign(size_t(s.n) + 1, 0.0f);
    } catch (const std::bad_alloc &) {
        falha_valores();
    }
    int r = tipo == ACCAO ? valores_accao(tipo_esf, b, row.data(), s.n, s.d, nome_accao)
                          : calc_cargatC(tipo_esf, row.data(), b, s.n, s.d, facom.data());
    if (r != 0) falha_valores();
    return row;
}

// The title, the bar laid out, its values and their polyline at k pixels a
// unit on the +v side (below the axis).
std::vector<ponto> diagrama_barra(const char *titulo, int esf, int tipo, double k, int b, esticada &s,
                                  std::vector<float> &row)
{
    s = estica(b);
    titulo_diagrama(titulo);
    if (s.n <= 0) return {};
    row = valores_barra(esf, tipo, b, s);
    return diagrama(eixo_px{40, s.eixo, 1, 0}, row.data(), s.le, s.n - s.ld, k);
}

}  // namespace

void ini_barra(int b, int com_cota)
{
    gfx_clear();
    gfx_set_ink(2);
    esticada s = estica(b);
    if (s.n <= 0) return;
    int y = s.eixo;
    gfx_draw_line(40 + s.le, y, 40 + s.n - s.ld, y);
    if (s.le != 0) gfx_draw_box(40, y - 3, 40 + s.le, y + 3);
    if (s.ld != 0) gfx_draw_box(40 + s.n - s.ld, y - 3, 40 + s.n, y + 3);
    if (com_cota) cota((40 + s.n - s.ld + 40) / 2 - 10, Mlin - 55, "%6.3f", s.L, 40, 40 + s.n - s.ld, true);
}

void barra_M(int tipo, double escala_d, int b, int com_cota)
{
    esticada s;
    std::vector<float> row;
    std::vector<ponto> p = diagrama_barra("MOMENTOS", MOMENTO, tipo, escala_d, b, s, row);
    if (p.empty()) return;
    // the extremes, and where the diagram crosses the axis
    double vmin = 0, vmax = 0, xmax = 0, zero1 = 0, zero2 = 0;
    int imin = -1, imax = -1, col1 = 0, col2 = 0;
    for (size_t i = 0; i < p.size(); i++) {
        int j = s.le + int(i);
        double v = row[size_t(j)], x = j * s.d;
        if (v < vmin) vmin = v, imin = int(i);
        if (v >= vmax) vmax = v, imax = int(i), xmax = x;
        if (p[i].y != s.eixo) continue;
        if (zero1 == 0 || std::fabs(x - zero1) <= 0.02) zero1 = x, col1 = p[i].x;
        else zero2 = x, col2 = p[i].x;
    }
    // a side the diagram never reaches gets no label
    if (imin >= 0) rotulo(p[size_t(imin)].x - 15, p[size_t(imin)].y - 20, "%6.3f", vmin);
    if (imax >= 0 && vmax > 0) rotulo(p[size_t(imax)].x - 15, p[size_t(imax)].y + 20, "%6.3f", vmax);
    if (!com_cota) return;
    if (imax >= 0 && vmax > 0 && xmax != 0) {
        int c = p[size_t(imax)].x - 15;
        cota((c + 40) / 2, Mlin - 110, "%6.3f", xmax, 40, c, true);
    }
    if (zero1 > 0.05) cota((col1 + 40) / 2, Mlin - 95, "%6.3f", zero1, 40, col1, true);
    if (zero2 > 0.05) cota((col2 + 40) / 2, Mlin - 80, "%6.3f", zero2, 40, col2, true);
}

void barra_T(int tipo, double escala_d, int b, int com_cota)
{
    esticada s;
    std::vector<float> row;
    std::vector<ponto> p = diagrama_barra("ESF. TRANSVERSO", CORTANTE, tipo, -escala_d, b, s, row);
    if (p.empty()) return;
    double zero = 0;
    int col = 0;
    for (size_t i = 0; i < p.size(); i++)
        if (p[i].y == s.eixo) zero = (s.le + int(i)) * s.d, col = p[i].x;
    // the labels name the values of the first and the last point drawn
    double v1 = row[size_t(s.le)], v2 = row[size_t(s.n - s.ld)];
    rotulo(40 + s.le - 15, p.front().y + (v1 > 0 ? -20 : 20), "%6.3f", v1);
    rotulo(p.back().x - 15, p.back().y + (v2 > 0 ? -20 : 20), "%6.3f", v2);
    if (com_cota && zero != 0) cota((col + 40) / 2, s.eixo + 40, "%6.3f", zero, 40, col, true);
}

void barra_N(int tipo, double escala_d, int b)
{
    esticada s = estica(b);
    titulo_diagrama("ESFORÇO AXIAL");
    if (s.n <= 0) return;
    int le = pixel(led[2 * b] * s.k), ld = pixel(led[2 * b + 1] * s.k);
    float N1 = sfelem[6 * b + 4], N2 = sfelem[6 * b + 5];
    if (tipo == COMBINACAO && calc_N_C(&N1, &N2, b, facom.data()) != 0) {
        gfx_teletype("ERRO,  fatal !\n");
        falha_valores();
    }
    eixo_px e{40, s.eixo, 1, 0};
    ponto p1, p2;
    diagrama_N(e, le, s.n - ld, N1, N2, escala_d, &p1, &p2);
    rotulo(40 + le - 15, p1.y + (N1 <= 0 ? -20 : 20), "%6.3f", N1);
    rotulo(p2.x - 15, p2.y + (N2 <= 0 ? -20 : 20), tipo == ACCAO ? "%6.3f" : "%6.2f", N2);
}

}  // namespace lumbrax
