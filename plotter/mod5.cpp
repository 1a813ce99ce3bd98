#include "plotter/mod5.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>

#include "kit/func.h"
#include "platform/graphics.h"
#include "plot/mod.h"
#include "plotter/escalas.h"
#include "plotter/mdisk.h"
#include "plotter/mod2.h"
#include "plotter/mod3.h"

namespace lumbrax {

std::vector<int> calc_no(const float *coord, int npoin, int nandr)
{
    std::vector<int> nos;
    if (npoin < 1) return nos;
    float topo = coord[1];
    for (int n = 1; n < npoin && int(nos.size()) < nandr; n++)
        if (coord[2 * n + 1] > topo) {
            topo = coord[2 * n + 1];
            nos.push_back(n);
        }
    return nos;
}

std::vector<std::vector<int>> calc_andar(int nandr, int ntram, int nelem, int npoin, const int *lnods,
                                         const float *coord)
{
    auto y_de = [&](int b, int ponta) { return coord[2 * (lnods[2 * b + ponta] - 1) + 1]; };
    auto x_esq = [&](int b) {
        return std::min(coord[2 * (lnods[2 * b] - 1)], coord[2 * (lnods[2 * b + 1] - 1)]);
    };
    std::vector<float> niveis;
    if (nandr > 0)
        for (int n : calc_no(coord, npoin, nandr)) niveis.push_back(coord[2 * n + 1]);
    else {
        for (int b = 0; b < nelem; b++)
            if (y_de(b, 0) == y_de(b, 1)) niveis.push_back(y_de(b, 0));
        std::sort(niveis.begin(), niveis.end());
        niveis.erase(std::unique(niveis.begin(), niveis.end()), niveis.end());
    }
    std::vector<std::vector<int>> andares;
    for (float y : niveis) {
        std::vector<int> vigas;
        for (int b = 0; b < nelem; b++)
            if (y_de(b, 0) == y && y_de(b, 1) == y) vigas.push_back(b);
        std::stable_sort(vigas.begin(), vigas.end(), [&](int a, int b) { return x_esq(a) < x_esq(b); });
        if (nandr > 0 && int(vigas.size()) > ntram) vigas.resize(size_t(std::max(ntram, 0)));
        andares.push_back(vigas);
    }
    return andares;
}

namespace {

double comprimento_h(int b, const int *lnods, const float *coord)
{
    return std::fabs(coord[2 * (lnods[2 * b + 1] - 1)] - coord[2 * (lnods[2 * b] - 1)]);
}

// A beam of the storey on the screen: columns a to b, its length, and its
// pixels with its axis from node 1 (a beam whose node 1 is its right end
// runs from b to a).
struct viga_px {
    int barra, a, b;
    double L;
    barra_px p;
};

std::vector<viga_px> dispoe(const std::vector<int> &vigas)
{
    zoom(4, coord.data(), nullptr, nullptr);
    std::vector<viga_px> v;
    double total = c_elengA(vigas, lnods.data(), coord.data());
    if (!(total > 0)) return v;
    double k = (Mcol - 90) / total;
    int a = 40;
    for (int barra : vigas) {
        viga_px q{};
        q.barra = barra;
        q.L = comprimento_h(barra, lnods.data(), coord.data());
        q.p.n = pixel(q.L * k);
        q.a = a;
        q.b = a + q.p.n;
        a = q.b;
        if (q.p.n > 0) {
            q.p.d = q.L / q.p.n;
            q.p.le = zona_px(led[2 * barra], q.p.d);
            q.p.ld = zona_px(led[2 * barra + 1], q.p.d);
            if (q.p.le > q.p.n - q.p.ld) q.p.le = q.p.ld = 0;
        }
        bool invertida = coord[2 * (lnods[2 * barra] - 1)] > coord[2 * (lnods[2 * barra + 1] - 1)];
        q.p.e = invertida ? eixo_px{q.b, Mlin / 2, -1, 0} : eixo_px{q.a, Mlin / 2, 1, 0};
        v.push_back(q);
    }
    return v;
}

// A text of the frame under the beam from column a to b, centred or moved
// along it.
void sob_viga(const std::string &t, int a, int b, int y)
{
    int w = gfx_text_width(t.c_str()), meio = (a + b) / 2 - w / 2;
    std::vector<ponto> c;
    for (int d = 0; d <= (b - a) / 2; d += 2) c.insert(c.end(), {{meio - d, y}, {meio + d, y}});
    poe_rotulo(t, c);
}

const char *const FMT_ANDAR = "%6.2f";

// The screen sense of each diagram: M on the tension side (the +v side of
// the beam's axis); T positive up and N positive down whichever end node 1
// is.
double escala_de(int esf, double escala_d, const viga_px &q)
{
    return esf == MOMENTO ? escala_d : esf == CORTANTE ? -escala_d * q.p.e.ux : escala_d * q.p.e.ux;
}

// The diagram esf of every beam, then the labels of all of them, so that no
// label of one beam is crossed by the line of the next; an envelope's two
// lines, the most negative first.
void andar_esf(int esf, int tipo, double escala_d, const std::vector<int> &vigas, const char *titulo)
{
    std::vector<viga_px> dispostas = dispoe(vigas);
    titulo_diagrama(titulo);
    struct desenhada {
        const viga_px *q;
        esforcos_barra e;
        int lado;
        std::vector<ponto> pontos;
    };
    std::vector<desenhada> feitas;
    for (const viga_px &q : dispostas) {
        if (q.p.n <= 0) continue;
        esforcos_barra e = esforcos_lidos(tipo, q.barra);
        for (int lado : lados_de(e))
            feitas.push_back({&q, e, lado, desenha(e, esf, lado, q.p, escala_de(esf, escala_d, q))});
    }
    for (const desenhada &f : feitas)
        rotula(f.e, esf, f.lado, f.q->p, escala_de(esf, escala_d, *f.q), FMT_ANDAR, f.pontos, nullptr);
}

}  // namespace

double c_elengA(const std::vector<int> &vigas, const int *lnods, const float *coord)
{
    double s = 0;
    for (int b : vigas) s += comprimento_h(b, lnods, coord);
    return s;
}

void ini_andar(const std::vector<int> &vigas, int cota)
{
    limpa_ecra();
    gfx_set_ink(2);
    std::vector<viga_px> dispostas = dispoe(vigas);
    // the lines first, then the texts clear of them: the numbers along the
    // bottom of the room, above the lengths
    int h = gfx_text_height("H"), y_cota = Mlin - 2 * h, y_numero = cota ? y_cota - 2 * h : y_cota;
    for (const viga_px &q : dispostas) {
        gfx_draw_line(q.a, Mlin / 2, q.b, Mlin / 2);
        if (cota) linha_cota(q.a, q.b, y_cota + h + 2, false);
    }
    for (const viga_px &q : dispostas) {
        sob_viga(formata("%d", q.barra + 1), q.a, q.b, y_numero);
        if (cota) sob_viga(texto_valor("%6.3f", q.L), q.a, q.b, y_cota);
    }
    gfx_set_ink(15);
}

void andar_M(int tipo, double escala_d, const std::vector<int> &vigas)
{
    andar_esf(MOMENTO, tipo, escala_d, vigas, "MOMENTOS");
}

void andar_T(int tipo, double escala_d, const std::vector<int> &vigas)
{
    andar_esf(CORTANTE, tipo, escala_d, vigas, "ESF. TRANSVERSO");
}

void andar_N(int tipo, double escala_d, const std::vector<int> &vigas)
{
    andar_esf(AXIAL, tipo, escala_d, vigas, "ESFORÇO AXIAL");
}

double escala_andar(int tipo, int esf, const std::vector<int> &vigas)
{
    zoom(4, coord.data(), nullptr, nullptr);
    double maior = 0;
    for (int b : vigas) maior = std::max(maior, maior_valor(esforcos_lidos(tipo, b), esf));
    return escala_que_mostra(maior, Mlin / 4.0 / AspectRatio, FMT_ANDAR, escala_diagrama(350));
}

}  // namespace lumbrax
