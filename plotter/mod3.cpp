#include "plotter/mod3.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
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

namespace lumbrax {

ponto ponto_em(const eixo_px &e, int j, int o)
{
    return {e.x0 + e.ux * j - e.uy * o, e.y0 + e.uy * j + e.ux * o};
}

// Offsets from a horizontal bar run along screen rows, so they take the aspect ratio; those from a
// vertical bar do not. With v = 20, k = 0.5 and a ratio of 0.75 the offset is 7 pixels in the
// first case and 10 in the second.
int desvio(const eixo_px &e, double v, double k) { return pixel(v * k * (e.ux != 0 ? AspectRatio : 1.0)); }

// Entry i of the result belongs to row[de + i], which callers use to find the value behind a
// point. Both limits are included, and the result is empty when de exceeds ate.
std::vector<ponto> diagrama(const eixo_px &e, const float *row, int de, int ate, double k)
{
    std::vector<ponto> p;
    for (int j = de; j <= ate; j++) p.push_back(ponto_em(e, j, desvio(e, row[j], k)));
    if (p.empty()) return p;
    ponto a = ponto_em(e, de, 0), b = ponto_em(e, ate, 0);
    // The first and last strokes join the polyline to the axis, so the diagram is closed even
    // where its end values are not zero.
    gfx_draw_line(a.x, a.y, p[0].x, p[0].y);
    for (size_t i = 1; i < p.size(); i++) gfx_draw_line(p[i - 1].x, p[i - 1].y, p[i].x, p[i].y);
    gfx_draw_line(p.back().x, p.back().y, b.x, b.y);
    return p;
}

// A straight line between the two end values, so no row is needed. The end points go back to the
// caller, which places its labels by them.
void diagrama_N(const eixo_px &e, int de, int ate, double N1, double N2, double k, ponto *p1, ponto *p2)
{
    ponto a = ponto_em(e, de, 0), b = ponto_em(e, ate, 0);
    *p1 = ponto_em(e, de, desvio(e, N1, k));
    *p2 = ponto_em(e, ate, desvio(e, N2, k));
    gfx_draw_line(a.x, a.y, p1->x, p1->y);
    gfx_draw_line(b.x, b.y, p2->x, p2->y);
    gfx_draw_line(p1->x, p1->y, p2->x, p2->y);
}

namespace {

std::vector<rotulo_posto> postos;
constexpr int CHAVE_TITULO = -2;
constexpr int ENTRE_LINHAS = 1;  // between the lines of a label

// Positions and lengths, and the values of the bar view: three decimals. A
// diagram of the whole view with nothing that prints so has nothing to show.
const char *const FMT_COTA = "%6.3f";
const char *const FMT_BARRA = "%6.3f";

bool cruzam(int ax, int ay, int aw, int ah, const rotulo_posto &r)
{
    return ax < r.x + r.largura && r.x < ax + aw && ay < r.y + r.altura && r.y < ay + ah;
}

// True when the box of w x h pixels at (x, y) of the viewport, with a margin
// of one pixel, lies inside the viewport, clear of every lit pixel and of
// every text on the screen.
bool livre(int x, int y, int w, int h)
{
    gfx_view v = gfx_get_viewport();
    if (x < 1 || y < 1 || x + w >= v.right - v.left || y + h >= v.bottom - v.top) return false;
    int ax = v.left + x - 1, ay = v.top + y - 1;
    for (const rotulo_posto &r : postos)
        if (cruzam(ax, ay, w + 2, h + 2, r)) return false;
    const unsigned char *px = gfx_pixels();
    for (int yy = ay; yy < ay + h + 2; yy++)
        for (int xx = ax; xx < ax + w + 2; xx++)
            if (px[yy * GFX_WIDTH + xx] != 0) return false;
    return true;
}

// True when a text of chave is on the screen.
bool posto(int chave)
{
    return std::any_of(postos.begin(), postos.end(), [&](const rotulo_posto &r) { return r.chave == chave; });
}

// Corners for a label of w x h pixels by point p, on side lado (+1 below,
// -1 above): centred beyond it, moved along, further out, then beside it.
std::vector<ponto> junto_a(ponto p, int lado, int w, int h)
{
    std::vector<ponto> c;
    for (int g : {3, 9, 15})
        for (int k = 0; k <= w; k += 4)
            for (int s : {-1, 1}) {
                if (k == 0 && s > 0) continue;
                c.push_back({p.x - w / 2 + s * k, lado > 0 ? p.y + g : p.y - g - h});
            }
    c.push_back({p.x - 4 - w, p.y - h / 2});
    c.push_back({p.x + 4, p.y - h / 2});
    return c;
}

}  // namespace

const std::vector<rotulo_posto> &rotulos() { return postos; }

void limpa_ecra()
{
    gfx_clear();
    postos.clear();
}

void escreve_rotulo(int x, int y, const std::string &texto, int chave)
{
    gfx_set_text_align(GFX_LEFT, GFX_TOP);
    gfx_write_text(x, y, texto.c_str());
    gfx_view v = gfx_get_viewport();
    postos.push_back(
        {v.left + x, v.top + y, gfx_text_width(texto.c_str()), gfx_text_height(texto.c_str()), texto, chave});
}

bool poe_rotulo(const std::vector<std::string> &linhas, const std::vector<ponto> &cantos, int chave)
{
    int w = 0, h = -ENTRE_LINHAS;
    for (const std::string &l : linhas)
        w = std::max(w, gfx_text_width(l.c_str())), h += gfx_text_height(l.c_str()) + ENTRE_LINHAS;
    for (ponto c : cantos)
        if (livre(c.x, c.y, w, h)) {
            for (const std::string &l : linhas) {
                escreve_rotulo(c.x, c.y, l, chave);
                c.y += gfx_text_height(l.c_str()) + ENTRE_LINHAS;
            }
            return true;
        }
    return false;
}

bool poe_rotulo(const std::string &texto, const std::vector<ponto> &cantos, int chave)
{
    return poe_rotulo(std::vector<std::string>{texto}, cantos, chave);
}

int altura_linhas(int n) { return n * gfx_text_height("H") + (n - 1) * ENTRE_LINHAS; }

std::string texto_valor(const char *fmt, double v)
{
    std::string t = formata(fmt, v);
    if (t.find_first_of("123456789") == std::string::npos) return "";
    return t.substr(std::min(t.find_first_not_of(' '), t.size()));
}

namespace {

// Stations along the flexible part at which a diagram is searched for its
// labelled values: enough for any bar whatever its length on the screen.
constexpr int ESTACOES = 400;

int casas(const char *fmt)
{
    const char *p = std::strchr(fmt, '.');
    return p ? std::atoi(p + 1) : 6;
}

struct estacoes {
    std::vector<double> x, y;
};

estacoes amostra(const esforcos_barra &e, int esf, int lado, bool livres)
{
    int m = e.v.l > 0 ? ESTACOES : 0;
    estacoes s{std::vector<double>(size_t(m) + 1), std::vector<double>(size_t(m) + 1)};
    for (int i = 0; i <= m; i++) {
        s.x[size_t(i)] = m > 0 ? e.v.e1 + e.v.l * i / m : e.v.e1;
        s.y[size_t(i)] =
            livres ? valor_livre(e, esf, lado, s.x[size_t(i)]) : valor(e, esf, lado, s.x[size_t(i)]);
    }
    return s;
}

// Where the diagram takes its largest (sentido > 0) or smallest value in
// [a, b], which holds one extreme: by golden sections, so that a peak between
// two smooth pieces (under a point load) is found as well as a smooth one.
double refina(const esforcos_barra &e, int esf, int lado, double a, double b, int sentido)
{
    const double g = (std::sqrt(5.0) - 1) / 2;
    auto f = [&](double x) { return sentido * valor(e, esf, lado, x); };
    double c = b - g * (b - a), d = a + g * (b - a), fc = f(c), fd = f(d);
    for (int i = 0; i < 200 && b - a > 1e-13 * (1 + std::fabs(a)); i++) {
        if (fc >= fd) {
            b = d, d = c, fd = fc;
            c = b - g * (b - a), fc = f(c);
        } else {
            a = c, c = d, fc = fd;
            d = a + g * (b - a), fd = f(d);
        }
    }
    return (a + b) / 2;
}

// A zero of the diagram in [a, b], whose ends lie on either side of it.
double bissecta(const esforcos_barra &e, int esf, int lado, double a, double b)
{
    bool positivo_a = valor_livre(e, esf, lado, a) > 0;
    for (int i = 0; i < 200 && b - a > 1e-13 * (1 + std::fabs(a)); i++) {
        double m = (a + b) / 2;
        if ((valor_livre(e, esf, lado, m) > 0) == positivo_a) a = m;
        else b = m;
    }
    return (a + b) / 2;
}

// A labelled value: where it stands, what it is, and whether its position
// is dimensioned (an extreme inside the bar, not a stretch of one value).
struct marca {
    double x, v;
    bool cota;
};

// The faces and the local extremes between them, in order along the bar; a
// run of one value is one extreme at its middle. Then one label for every
// run of neighbours that print alike, and none for those that print as 0.
std::vector<marca> extremos(const esforcos_barra &e, int esf, int lado, const char *fmt)
{
    estacoes s = amostra(e, esf, lado, false);
    size_t m = s.x.size() - 1;
    double maior = 0;
    for (double y : s.y) maior = std::max(maior, std::fabs(y));
    double tol = 1e-9 * maior;
    std::vector<marca> c{{s.x[0], s.y[0], false}};
    int tendencia = 0;
    size_t k = 0;  // where the value now reached began
    for (size_t i = 1; i <= m; i++) {
        double dl = s.y[i] - s.y[i - 1];
        int sinal = std::fabs(dl) <= tol ? 0 : dl > 0 ? 1 : -1;
        if (sinal == 0) continue;
        if (tendencia != 0 && sinal != tendencia) {
            if (i - 1 - k > 1) c.push_back({(s.x[k] + s.x[i - 1]) / 2, s.y[k], false});
            else {
                double x = refina(e, esf, lado, s.x[k - 1], s.x[i], tendencia);
                c.push_back({x, valor(e, esf, lado, x), true});
            }
        }
        tendencia = sinal;
        k = i;
    }
    if (m > 0) c.push_back({s.x[m], s.y[m], false});

    std::vector<marca> r;
    for (size_t i = 0; i < c.size();) {
        size_t j = i;
        while (j + 1 < c.size() && formata(fmt, c[j + 1].v) == formata(fmt, c[i].v)) j++;
        if (!texto_valor(fmt, c[i].v).empty()) {
            if (j == i) r.push_back(c[i]);
            else {
                double x = (c[i].x + c[j].x) / 2;
                r.push_back({x, c[i].v, false});
            }
        }
        i = j + 1;
    }
    return r;
}

// The zeros inside the bar: where the diagram passes from a value that
// prints on one side of 0 to one that prints on the other.
std::vector<double> zeros(const esforcos_barra &e, int esf, int lado, const char *fmt)
{
    estacoes s = amostra(e, esf, lado, true);
    double meia = 0.5 * std::pow(10.0, -casas(fmt)), x0 = s.x.front(), x1 = s.x.back();
    std::vector<double> r;
    size_t p = s.x.size();
    for (size_t i = 0; i < s.x.size(); i++) {
        if (std::fabs(s.y[i]) < meia) continue;
        if (p < s.x.size() && (s.y[i] > 0) != (s.y[p] > 0)) {
            double z = bissecta(e, esf, lado, s.x[p], s.x[i]);
            if (z > x0 + 5e-4 && z < x1 - 5e-4) r.push_back(z);
        }
        p = i;
    }
    return r;
}

}  // namespace

std::vector<ponto> desenha(const esforcos_barra &e, int esf, int lado, const barra_px &p, double k)
{
    int ate = p.n - p.ld;
    if (esf == AXIAL) {
        ponto p1, p2;
        diagrama_N(p.e, p.le, ate, valor(e, AXIAL, lado, e.v.e1), valor(e, AXIAL, lado, e.v.e1 + e.v.l), k,
                   &p1, &p2);
        return {p1, p2};
    }
    std::vector<float> row(size_t(p.n) + 1);
    linha_valores(e, esf, lado, row.data(), p.n, p.d, p.le, p.ld);
    return diagrama(p.e, row.data(), p.le, ate, k);
}

int rotula(const esforcos_barra &e, int esf, int lado, const barra_px &p, double k, const char *fmt,
           const std::vector<ponto> &pontos, std::vector<double> *cotas)
{
    gfx_view v = gfx_get_viewport();
    int fundo = p.e.y0;
    for (ponto q : pontos) fundo = std::max(fundo, q.y);
    for (const marca &m : extremos(e, esf, lado, fmt)) {
        std::string t = texto_valor(fmt, m.v);
        int j = std::clamp(pixel(m.x / p.d), p.le, p.n - p.ld);
        ponto q = ponto_em(p.e, j, desvio(p.e, valor(e, esf, lado, m.x), k));
        int fora = p.e.ux * m.v * k >= 0 ? 1 : -1;
        if (poe_rotulo(t, junto_a(q, fora, gfx_text_width(t.c_str()), gfx_text_height(t.c_str()))))
            fundo = std::max(fundo, rotulos().back().y + rotulos().back().altura - 1 - v.top);
        if (cotas && m.cota) cotas->push_back(m.x);
    }
    if (cotas && esf != AXIAL)
        for (double z : zeros(e, esf, lado, fmt)) cotas->push_back(z);
    return fundo;
}

namespace {

// The dimensions of the positions x (from node 1) of bar p, each a line from
// node 1 with its text over it, in rows from row y0 down, in the first row
// where it is clear (its text moved along the line if need be); one that
// finds no row is left out.
void cotas_livres(std::vector<double> xs, const barra_px &p, int y0)
{
    std::sort(xs.begin(), xs.end());
    gfx_view v = gfx_get_viewport();
    std::string anterior;
    for (double x : xs) {
        std::string t = texto_valor(FMT_COTA, x);
        if (t.empty() || t == anterior) continue;
        anterior = t;
        int c0 = p.e.x0, c1 = p.e.x0 + p.e.ux * pixel(x / p.d), a = std::min(c0, c1), b = std::max(c0, c1);
        int w = gfx_text_width(t.c_str()), h = gfx_text_height(t.c_str()), meio = (a + b) / 2 - w / 2;
        // a row from its text down to its line's ticks holds no other line,
        // so that every text stands over its own line
        for (int y = y0; y + h + 6 < v.bottom - v.top; y++) {
            if (!livre(a, y + h + 1, b - a + 1, 3)) continue;
            int tx = -1;
            for (int d = 0; tx < 0 && d <= (b - a) / 2 + w; d += 4)
                for (int x_t : {meio - d, meio + d}) {
                    int esq = std::min(a, x_t), dir = std::max(b, x_t + w - 1);
                    if (tx < 0 && livre(esq, y, dir - esq + 1, h + 5)) tx = x_t;
                }
            if (tx < 0) continue;
            escreve_rotulo(tx, y, t);
            linha_cota(c0, c1, y + h + 2, true);
            break;
        }
    }
}

}  // namespace

void linha_cota(int x0, int x1, int y, bool ambos)
{
    int baixo = ambos ? 2 : 0;
    gfx_draw_line(x0, y, x1, y);
    gfx_draw_line(x0, y - 2, x0, y + baixo);
    gfx_draw_line(x1, y - 2, x1, y + baixo);
}

void cota(int x, int y, const char *fmt, double v, int x0, int x1, bool ambos)
{
    std::string t = texto_valor(fmt, v);
    if (!t.empty()) escreve_rotulo(x, y, t);
    linha_cota(x0, x1, y + gfx_text_height("H") + 2, ambos);
}

namespace {

double arredonda(double k)
{
    double p = std::pow(10.0, std::floor(std::log10(k)) - 1);
    return std::floor(k / p * (1 + 1e-12)) * p;
}

}  // namespace

double escala_que_mostra(double maior, double sala, const char *fmt, double omissao)
{
    if (texto_valor(fmt, maior).empty() || !(sala > 0) || !std::isfinite(sala / maior)) return omissao;
    return arredonda(sala / maior);
}

double maior_valor(const esforcos_barra &e, int esf)
{
    double maior = 0;
    for (int lado : lados_de(e))
        for (double y : amostra(e, esf, lado, false).y) maior = std::max(maior, std::fabs(y));
    return maior;
}

double escala_diagrama(int divisor)
{
    // A value equal to divisor is drawn two letter widths long. With letters 8 wide and divisor 50
    // the scale is 0.32, and 50 becomes 16 pixels.
    double e = 2.0 * gfx_text_width("H") / divisor;
    return e < ESCALA_MIN ? ESCALA_MIN : e;
}

void titulo_diagrama(const char *titulo)
{
    // the title of an earlier diagram on the same screen goes first
    auto t = std::find_if(postos.begin(), postos.end(),
                          [](const rotulo_posto &r) { return r.chave == CHAVE_TITULO; });
    gfx_view v = gfx_get_viewport();
    if (t != postos.end()) {
        gfx_set_fill(false, 0);
        gfx_fill_box(t->x - v.left, t->y - v.top, t->x - v.left + t->largura - 1,
                     t->y - v.top + t->altura - 1);
        postos.erase(t);
    }
    gfx_set_ink(2);
    escreve_rotulo(2, 1, titulo, CHAVE_TITULO);
    gfx_set_ink(15);
}

void falha_valores()
{
    // the reader's line on the screen stays there until a key is pressed
    if (key_read() == 0) key_read();
    fim(0);
    end_program(1);
}

esforcos_barra esforcos_lidos(int tipo, int b)
{
    esforcos_barra e;
    try {
        if (esforcos_de(tipo, b, e) != 0) falha_valores();
    } catch (const std::bad_alloc &) {
        falha_valores();
    }
    return e;
}

namespace {

// The mapping of the views over the whole structure: the structure on 80 %
// of the room. The zoom factor before.
float mapa_vista_toda(int *X, int *Y)
{
    float antes = fampl;
    fampl = 0.8f;
    zoom(0, coord.data(), X, Y);
    return antes;
}

// Bar numbers where the rule puts them (left of columns, above beams) or,
// where that is taken, on the other side or moved along the bar; a number
// already on the screen stays as it is.
void numeros_livres(const int *X, const int *Y)
{
    gfx_set_ink(2);
    for (int b = 0; b < nelem; b++) {
        if (posto(b)) continue;
        int n1 = lnods[2 * b] - 1, n2 = lnods[2 * b + 1] - 1;
        int x1 = X[n1], y1 = Y[n1], x2 = X[n2], y2 = Y[n2], xm = (x1 + x2) / 2, ym = (y1 + y2) / 2;
        std::string t = formata("%d", b + 1);
        int w = gfx_text_width(t.c_str()), h = gfx_text_height(t.c_str());
        std::vector<ponto> c{{xm - (x1 == x2 ? 18 : 10) + (b < 9 ? 8 : 0), ym - 10}};
        int metade = std::max(std::abs(x2 - x1), std::abs(y2 - y1)) / 2;
        for (int k = 0; k <= metade; k += 4)
            for (int s : {-1, 1}) {
                if (x1 == x2) {
                    c.push_back({x1 - 3 - w, ym - h / 2 + s * k});
                    c.push_back({x1 + 4, ym - h / 2 + s * k});
                } else if (y1 == y2) {
                    c.push_back({xm - w / 2 + s * k, y1 - 3 - h});
                    c.push_back({xm - w / 2 + s * k, y1 + 4});
                }
            }
        poe_rotulo(t, c, b);
    }
    gfx_set_ink(15);
}

// Gives a direction of -1, 0 or 1 on each axis. It is meant for bars with g.n above 0, which have
// extent in one direction alone.
eixo_px eixo_de(const barra_xy &g)
{
    auto sinal = [](int v) { return (v > 0) - (v < 0); };
    return {g.x1, g.y1, sinal(g.x2 - g.x1), sinal(g.y2 - g.y1)};
}

void toda(int esf, const char *titulo, double k, int *X, int *Y)
{
    float fampl_antes = abre_vista_toda(X, Y);
    titulo_diagrama(titulo);
    std::vector<carga> cargas;
    if (le_cargas(sol - 1, cargas, nome_accao) != 0) falha_valores();
    try {
        for (int b = 0; b < nelem; b++) {
            barra_xy g = calc_xy(b, X, Y);
            if (g.n == 0 || g.le > g.n - g.ld) continue;
            desenha(esforcos_da_accao(b, sfelem.data(), cargas), esf, 0, {eixo_de(g), g.d, g.n, g.le, g.ld},
                    k);
        }
    } catch (const std::bad_alloc &) {
        falha_valores();
    }
    fecha_vista_toda(fampl_antes, X, Y);
}

// The smallest distance between two of the values (their distinct levels);
// 0 when there is only one level.
double menor_intervalo(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    double r = 0;
    for (size_t i = 1; i < v.size(); i++)
        if (v[i] - v[i - 1] > 1e-4 && (r == 0 || v[i] - v[i - 1] < r)) r = v[i] - v[i - 1];
    return r;
}

// The part of the smallest bay or storey the largest value of the whole
// view takes.
constexpr double PARTE_TODA = 0.3;

// The pixels from the axis e to the edge of the room v on its +v side
// (lado 1) or its -v side (lado -1), less a margin: above the room's top
// stands the view's title.
int ate_a_borda(const eixo_px &e, int lado, const gfx_view &v)
{
    const int margem = 3;
    int dx = -e.uy * lado, dy = e.ux * lado;
    int largo = v.right - v.left, alto = v.bottom - v.top, titulo = 1 + gfx_text_height("H");
    int d = dx > 0 ? largo - e.x0 : dx < 0 ? e.x0 : dy > 0 ? alto - e.y0 : e.y0 - titulo;
    return d - margem;
}

}  // namespace

void visuali_M(double escala_d, int *X, int *Y) { toda(MOMENTO, "MOMENTOS", escala_d, X, Y); }
void visuali_T(double escala_d, int *X, int *Y) { toda(CORTANTE, "ESFORÇO TRANSVERSO", -escala_d, X, Y); }
void visuali_N(double escala_d, int *X, int *Y) { toda(AXIAL, "ESFORÇO AXIAL", -escala_d, X, Y); }

double escala_toda(int esf, int *X, int *Y)
{
    float fampl_antes = mapa_vista_toda(X, Y);
    gfx_view sala = gfx_get_viewport();
    std::vector<double> xs, ys;
    for (int n = 0; n < npoin; n++) xs.push_back(coord[2 * n]), ys.push_back(coord[2 * n + 1]);
    double vao = menor_intervalo(xs) * escala, andar = menor_intervalo(ys) * escala * AspectRatio;
    // across a beam the room is the storey, across a column the bay; a frame
    // of one level or one line of columns has the room's height or width
    double sala_viga = PARTE_TODA * (andar > 0 ? andar : sala.bottom - sala.top),
           sala_pilar = PARTE_TODA * (vao > 0 ? vao : sala.right - sala.left);
    std::vector<carga> cargas;
    if (le_cargas(sol - 1, cargas, nullptr) != 0) falha_valores();
    // M lies on the +v side where it is positive, T and N on the -v side
    int sentido = esf == MOMENTO ? 1 : -1;
    double k = std::numeric_limits<double>::infinity();
    for (int b = 0; b < nelem; b++) {
        barra_xy g = calc_xy(b, X, Y);
        if (g.n == 0 || g.le > g.n - g.ld) continue;
        bool viga = g.ey == 0;
        eixo_px e = eixo_de(g);
        std::vector<double> y = amostra(esforcos_da_accao(b, sfelem.data(), cargas), esf, 0, false).y;
        // each side of the bar: its largest value no further out than the
        // part of the bay or storey, nor than the edge of the room
        for (int lado : {1, -1}) {
            double maior = 0;
            for (double v : y) maior = std::max(maior, v * sentido * lado);
            double px = std::min(viga ? sala_viga : sala_pilar, double(ate_a_borda(e, lado, sala)));
            k = std::min(k, escala_que_mostra(maior, viga ? px / AspectRatio : px, FMT_BARRA, k));
        }
    }
    fampl = fampl_antes;
    zoom(5, coord.data(), X, Y);
    return std::isfinite(k) ? k : escala_diagrama(400);
}

float abre_vista_toda(int *X, int *Y)
{
    float antes = mapa_vista_toda(X, Y);
    estrutura(nelem, lnods.data(), coord.data(), 2, X, Y, led.data());
    num_apoios(nboun, 2, X, Y, ifpre.data(), nores.data(), lado, AspectRatio);
    gfx_set_ink(15);
    return antes;
}

void fecha_vista_toda(float fampl_antes, int *X, int *Y)
{
    numeros_livres(X, Y);
    fampl = fampl_antes;
    zoom(5, coord.data(), X, Y);
}

namespace {

// The bar laid across the screen from column 40: L its length, k pixels per
// unit, and its pixels.
struct esticada {
    double L, k;
    barra_px p;
};

esticada estica(int b)
{
    zoom(4, coord.data(), nullptr, nullptr);
    esticada s{};
    s.L = c_eleng(b, lnods.data(), coord.data());
    s.p.e = {40, Mlin / 2, 1, 0};
    if (!(s.L > 0)) return s;
    s.k = (Mcol - 90) / s.L;
    s.p.n = pixel(s.L * s.k);
    if (s.p.n <= 0) return s;
    s.p.d = s.L / s.p.n;
    s.p.le = zona_px(led[2 * b], s.p.d);
    s.p.ld = zona_px(led[2 * b + 1], s.p.d);
    if (s.p.le > s.p.n - s.p.ld) s.p.le = s.p.ld = 0;  // zones longer than the bar: drawn as none
    return s;
}

// The title, then the diagram of bar b with its labels and, with cotas, the
// positions of its extremes and zeros; an envelope's two lines, the most
// negative first.
void diagrama_barra(const char *titulo, int esf, int tipo, double k, int b, bool com_cotas)
{
    esticada s = estica(b);
    titulo_diagrama(titulo);
    if (s.p.n <= 0) return;
    esforcos_barra e = esforcos_lidos(tipo, b);
    std::vector<int> lados = lados_de(e);
    std::vector<std::vector<ponto>> linhas;
    for (int lado : lados) linhas.push_back(desenha(e, esf, lado, s.p, k));
    std::vector<double> cotas;
    int fundo = s.p.e.y0;
    for (size_t i = 0; i < lados.size(); i++)
        fundo = std::max(fundo, rotula(e, esf, lados[i], s.p, k, FMT_BARRA, linhas[i],
                                       com_cotas && esf != AXIAL ? &cotas : nullptr));
    cotas_livres(cotas, s.p, fundo + 4);
}

}  // namespace

void ini_barra(int b, int com_cota)
{
    limpa_ecra();
    gfx_set_ink(2);
    esticada s = estica(b);
    if (s.p.n <= 0) return;
    int y = s.p.e.y0, n = s.p.n;
    gfx_draw_line(40 + s.p.le, y, 40 + n - s.p.ld, y);
    if (s.p.le != 0) gfx_draw_box(40, y - 3, 40 + s.p.le, y + 3);
    if (s.p.ld != 0) gfx_draw_box(40 + n - s.p.ld, y - 3, 40 + n, y + 3);
    if (com_cota) {
        // the length over the whole bar, along the bottom of the room
        std::string t = texto_valor(FMT_COTA, s.L);
        cota(40 + n / 2 - gfx_text_width(t.c_str()) / 2, Mlin - 16, FMT_COTA, s.L, 40, 40 + n, true);
    }
}

void barra_M(int tipo, double escala_d, int b, int com_cota)
{
    diagrama_barra("MOMENTOS", MOMENTO, tipo, escala_d, b, com_cota);
}

void barra_T(int tipo, double escala_d, int b, int com_cota)
{
    diagrama_barra("ESF. TRANSVERSO", CORTANTE, tipo, -escala_d, b, com_cota);
}

void barra_N(int tipo, double escala_d, int b)
{
    diagrama_barra("ESFORÇO AXIAL", AXIAL, tipo, escala_d, b, false);
}

double escala_barra(int tipo, int esf, int b)
{
    zoom(4, coord.data(), nullptr, nullptr);
    double sala = Mlin / 4.0 / AspectRatio;
    return escala_que_mostra(maior_valor(esforcos_lidos(tipo, b), esf), sala, FMT_BARRA,
                             escala_diagrama(350));
}

}  // namespace lumbrax
