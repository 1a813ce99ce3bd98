#include "plotter/mod5.h"

#include <algorithm>
#include <cmath>
#include <new>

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

int calc_andar(std::vector<int> &tabela, int nandr, int ntram, int nelem, int npoin, const int *lnods,
               const float *coord)
{
    try {
        tabela.assign(size_t(std::max(nandr, 0)) * size_t(std::max(ntram, 0)), -1);
        std::vector<int> nos = calc_no(coord, npoin, nandr);
        auto x_esq = [&](int b) {
            return std::min(coord[2 * (lnods[2 * b] - 1)], coord[2 * (lnods[2 * b + 1] - 1)]);
        };
        for (size_t s = 0; s < nos.size(); s++) {
            float y = coord[2 * nos[s] + 1];
            std::vector<int> vigas;
            for (int b = 0; b < nelem; b++)
                if (coord[2 * (lnods[2 * b] - 1) + 1] == y && coord[2 * (lnods[2 * b + 1] - 1) + 1] == y)
                    vigas.push_back(b);
            std::stable_sort(vigas.begin(), vigas.end(), [&](int a, int b) { return x_esq(a) < x_esq(b); });
            for (int t = 0; t < ntram && t < int(vigas.size()); t++)
                tabela[s * size_t(ntram) + size_t(t)] = vigas[size_t(t)];
        }
    } catch (const std::bad_alloc &) {
        return -1;
    }
    return 0;
}

std::vector<int> vigas_de(const std::vector<int> &tabela, int s, int ntram)
{
    std::vector<int> v;
    for (int t = 0; t < ntram && tabela[size_t(s) * size_t(ntram) + size_t(t)] >= 0; t++)
        v.push_back(tabela[size_t(s) * size_t(ntram) + size_t(t)]);
    return v;
}

namespace {

double comprimento_h(int b, const int *lnods, const float *coord)
{
    return std::fabs(coord[2 * (lnods[2 * b + 1] - 1)] - coord[2 * (lnods[2 * b] - 1)]);
}

// A beam of the storey on the screen: columns a to b, n pixels of d units,
// its rigid zones, and its axis from node 1 (a beam whose node 1 is its
// right end runs from b to a).
struct viga_px {
    int barra, a, b, n, le, ld;
    double L, d;
    eixo_px e;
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
        viga_px p{};
        p.barra = barra;
        p.L = comprimento_h(barra, lnods.data(), coord.data());
        p.n = pixel(p.L * k);
        p.a = a;
        p.b = a + p.n;
        a = p.b;
        if (p.n > 0) {
            p.d = p.L / p.n;
            p.le = zona_px(led[2 * barra], p.d);
            p.ld = zona_px(led[2 * barra + 1], p.d);
            if (p.le > p.n - p.ld) p.le = p.ld = 0;
        }
        bool invertida = coord[2 * (lnods[2 * barra] - 1)] > coord[2 * (lnods[2 * barra + 1] - 1)];
        p.e = invertida ? eixo_px{p.b, Mlin / 2, -1, 0} : eixo_px{p.a, Mlin / 2, 1, 0};
        v.push_back(p);
    }
    return v;
}

// The label of the left and the right end of a drawn beam: the left one 5
// pixels left of its point, the right one 40; each dy pixels off its point
// by the sign rule of the diagram, not written when nao_zero and 0.
struct extremos {
    ponto p;
    double v;
};
void rotula(extremos um, extremos outro, const char *fmt, int dy_neg, int dy_pos, bool nao_zero)
{
    if (outro.p.x < um.p.x) std::swap(um, outro);
    for (auto [q, dx] : {std::pair{um, -5}, std::pair{outro, -40}}) {
        if (nao_zero && q.v == 0) continue;
        rotulo(q.p.x + dx, q.p.y + (q.v <= 0 ? dy_neg : dy_pos), fmt, q.v);
    }
}

void valores(int esf, int tipo, const viga_px &p, std::vector<float> &row, std::vector<float> &neg)
{
    try {
        row.assign(size_t(p.n) + 1, 0.0f);
        neg.assign(size_t(p.n) + 1, 0.0f);
    } catch (const std::bad_alloc &) {
        falha_valores();
    }
    int r = tipo == ACCAO        ? valores_accao(esf, p.barra, row.data(), p.n, p.d, nome_accao)
            : tipo == COMBINACAO ? calc_cargatC(esf, row.data(), p.barra, p.n, p.d, facom.data())
                                 : calc_EcargatC(esf, row.data(), neg.data(), p.barra, p.n, p.d);
    if (r != 0) falha_valores();
}

// Moment (esf MOMENTO) or shear of every beam. M lies on the tension side
// (the +v side of the beam's axis); T keeps its screen sense, positive up,
// whichever end node 1 is.
void andar_MT(int esf, int tipo, double escala_d, const std::vector<int> &vigas, int cota)
{
    std::vector<viga_px> dispostas = dispoe(vigas);
    titulo_diagrama(esf == MOMENTO ? "MOMENTOS" : "ESF. TRANSVERSO");
    std::vector<float> row, neg;
    for (const viga_px &p : dispostas) {
        if (p.n <= 0) continue;
        valores(esf, tipo, p, row, neg);
        double k = esf == MOMENTO ? escala_d : -escala_d * p.e.ux;
        int de = p.le, ate = p.n - p.ld;
        if (tipo == ENVOLVENTE) {
            std::vector<ponto> qn = diagrama(p.e, neg.data(), de, ate, k);
            std::vector<ponto> qp = diagrama(p.e, row.data(), de, ate, k);
            if (!cota) continue;
            // envelope labels: M negative above, positive below; T the other way
            int dn = esf == MOMENTO ? -20 : 20, dp = -dn;
            const char *fmt = esf == MOMENTO ? "%5.1f" : "%6.1f";
            rotula({qn.front(), neg[size_t(de)]}, {qn.back(), neg[size_t(ate)]}, fmt, dn, dn, true);
            rotula({qp.front(), row[size_t(de)]}, {qp.back(), row[size_t(ate)]}, fmt, dp, dp, true);
            continue;
        }
        std::vector<ponto> q = diagrama(p.e, row.data(), de, ate, k);
        if (!cota) continue;
        // the labels name the values of the first and the last point drawn
        int dn = esf == MOMENTO ? -15 : 15;
        rotula({q.front(), row[size_t(de)]}, {q.back(), row[size_t(ate)]}, "%6.2f", dn, -dn, false);
    }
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
    gfx_clear();
    gfx_set_ink(2);
    for (const viga_px &p : dispoe(vigas)) {
        int y = Mlin / 2;
        gfx_draw_line(p.a, y, p.b, y);
        rotulo((p.a + p.b) / 2 - 8, y + 10, "%2d", p.barra + 1);
        if (cota) lumbrax::cota((p.a + p.b) / 2 - 8, Mlin - 60, "%6.3f", p.L, p.a, p.b, false);
    }
}

void andar_M(int tipo, double escala_d, const std::vector<int> &vigas, int cota)
{
    andar_MT(MOMENTO, tipo, escala_d, vigas, cota);
}

void andar_T(int tipo, double escala_d, const std::vector<int> &vigas, int cota)
{
    andar_MT(CORTANTE, tipo, escala_d, vigas, cota);
}

// N keeps its screen sense, positive below the axis.
void andar_N(int tipo, double escala_d, const std::vector<int> &vigas, int cota)
{
    zoom(4, coord.data(), nullptr, nullptr);
    titulo_diagrama("ESFORÇO AXIAL");
    double total = c_elengA(vigas, lnods.data(), coord.data());
    double kp = total > 0 ? (Mcol - 90) / total : 0;
    for (const viga_px &p : dispoe(vigas)) {
        if (p.n <= 0) continue;
        int le = pixel(led[2 * p.barra] * kp), ld = pixel(led[2 * p.barra + 1] * kp);
        int b = p.barra;
        float N1 = sfelem[6 * b + 4], N2 = sfelem[6 * b + 5], m1 = 0, m2 = 0;
        int r = tipo == COMBINACAO   ? calc_N_C(&N1, &N2, b, facom.data())
                : tipo == ENVOLVENTE ? calc_E_N_C(&N1, &N2, &m1, &m2, b)
                                     : 0;
        if (r != 0) falha_valores();
        double k = escala_d * p.e.ux;
        ponto p1, p2, q1, q2;
        diagrama_N(p.e, le, p.n - ld, N1, N2, k, &p1, &p2);
        if (tipo == ENVOLVENTE) diagrama_N(p.e, le, p.n - ld, m1, m2, k, &q1, &q2);
        if (!cota) continue;
        auto linha = [&](double v, int y) { return y + (v <= 0 ? -15 : 15); };
        ponto esq = p.e.ux > 0 ? p1 : p2, dir = p.e.ux > 0 ? p2 : p1;
        double v_esq = p.e.ux > 0 ? N1 : N2, v_dir = p.e.ux > 0 ? N2 : N1;
        if (tipo != ENVOLVENTE) {
            rotulo(p.a - 5, linha(v_esq, esq.y), "%6.2f", v_esq);
            rotulo(p.b - (tipo == ACCAO ? 48 : 40), linha(v_dir, dir.y), "%6.2f", v_dir);
            continue;
        }
        // each value beside its own line, so that the largest and the smallest
        // never print over each other; a value of 0 has no label
        ponto qe = p.e.ux > 0 ? q1 : q2, qd = p.e.ux > 0 ? q2 : q1;
        double m_esq = p.e.ux > 0 ? m1 : m2, m_dir = p.e.ux > 0 ? m2 : m1;
        auto envolvente = [&](int x, double v, int y) {
            if (v != 0) rotulo(x, linha(v, y), "%6.2f", v);
        };
        envolvente(p.a + 5, v_esq, esq.y);
        envolvente(p.b - 40, v_dir, dir.y);
        envolvente(p.a - 5, m_esq, qe.y);
        envolvente(p.b - 40, m_dir, qd.y);
    }
}

}  // namespace lumbrax
