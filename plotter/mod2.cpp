/*
 * Works out the moment, shear and axial force at any point of a bar, and from the moment its
 * deflected line. Loads read from aux_D are cut down to one bar and joined to its end forces as a
 * parcela; an esforcos_barra holds one sum of these or, for an envelope, one for each combination.
 * Evaluation runs from valor through valor_livre to valor_soma and efeito_carga without touching
 * the files, since each parcela keeps its own loads. The current action is shared state: sol picks
 * its loads, while sfelem, deslx and desly must already hold its results.
 */
#include "plotter/mod2.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "kit/func.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/tokens.h"
#include "plotter/draw.h"
#include "plotter/escalas.h"
#include "plotter/mdisk.h"
#include "plotter/mod1.h"

namespace lumbrax {

namespace {

// Upper limit for the counts read from aux_D, so that a damaged count fails the read instead of
// driving a loop.
constexpr int MAX_CONTA = 1 << 20;

bool le_entrada(FILE *f, int tipo, carga &c)
{
    // Zeroed first: a type with fewer than six values leaves the rest 0, and type 10 keeps barra
    // 0, which matches no bar.
    c = {tipo, 0, 0, {}};
    auto reais = [&](int n) {
        for (int k = 0; k < n; k++)
            if (!read_real(f, c.v[k])) return false;
        return true;
    };
    switch (tipo) {
    case 1: return read_int(f, 1, nelem, c.barra) && read_int(f, INT_MIN, INT_MAX, c.codigo) && reais(1);
    case 2: return read_int(f, 1, nelem, c.barra) && reais(4);
    case 3:
    case 9: return read_int(f, 1, nelem, c.barra) && reais(1);
    case 4:
    case 5: return read_int(f, 1, nelem, c.barra) && reais(2);
    case 6: return read_int(f, 1, nelem, c.barra) && reais(6);
    case 7:
    case 8: return read_int(f, 1, npoin, c.barra) && read_int(f, 1, 3, c.codigo) && reais(1);
    default: return reais(1);  // 10: one value for every bar
    }
}

// On failure cargas may hold part of the record and nome may already be written, so callers must
// go by the result alone.
bool le_registo(FILE *f, int i, std::vector<carga> &cargas, char *nome)
{
    int n, ncarg;
    char lido[25];
    if (!read_int(f, 0, MAX_CONTA, n) || !procura_registo(f, i, n) || !read_word(f, lido, sizeof lido) ||
        !read_int(f, 0, MAX_CONTA, ncarg))
        return false;
    if (nome) {
        // nome needs room for 25 characters, the size of lido.
        std::strcpy(nome, lido);
        poe_esp(nome);
    }
    for (int g = 0; g < ncarg; g++) {
        int tipo, conta;
        if (!read_int(f, 1, 10, tipo) || !read_int(f, 0, MAX_CONTA, conta)) return false;
        // The count of a type 10 group is read but not followed: one value is taken even when it
        // says 0.
        if (tipo == 10) conta = 1;
        for (int e = 0; e < conta; e++) {
            carga c;
            if (!le_entrada(f, tipo, c)) return false;
            cargas.push_back(c);
        }
    }
    return true;
}

// The part of a uniform load p over [a0, a1] (from node 1) left of x.
double uniforme(int tipo, double p, double a0, double a1, double x)
{
    // s is the loaded length left of x; the inner max keeps the clamp's bounds in order when a1 <
    // a0. With p = 10 over [0, 4], x = 3 gives s = 3, shear -30 and moment -10 * 3 * 1.5 = -45; x
    // = 6 gives s = 4 and moment -160.
    double s = std::clamp(x - a0, 0.0, std::max(a1 - a0, 0.0));
    return tipo == MOMENTO ? -p * s * (x - a0 - s / 2) : -p * s;
}

}  // namespace

int le_cargas(int i, std::vector<carga> &cargas, char *nome)
{
    cargas.clear();
    if (dos_chdir("../DATA") != 0) {
        gfx_teletype("ERRO directoria Data\n\n");
        return -1;
    }
    FILE *f = dos_open("aux_D", "r");
    bool ok = false;
    if (!f) gfx_teletype("Erro  aux_D \n\n");
    else {
        // Caught here so that the file is still closed and DATA still left when memory runs out.
        try {
            ok = le_registo(f, i, cargas, nome);
        } catch (const std::bad_alloc &) {
            ok = false;
        }
        std::fclose(f);
        if (!ok) gfx_teletype("Erro  aux_D \n\n");  // a record damaged or missing
    }
    // Done after a failed read too; if the change itself fails, the result is -1 even with the
    // loads read.
    if (dos_chdir("../FONTES") != 0) {
        gfx_teletype("ERRO directoria FONTES\n\n");
        return -1;
    }
    return ok ? 0 : -1;
}

vao vao_de(int b)
{
    double L = c_eleng(b, lnods.data(), coord.data());
    double e1 = led[2 * b], e2 = led[2 * b + 1];
    // A bar of 5 with zones of 0.3 and 0.2 leaves 4.5. Zones longer than the bar leave 0, which is
    // why later divisions by l test it first.
    return {e1, std::max(L - e1 - e2, 0.0), e2};
}

double efeito_carga(int tipo, const carga &c, double x, const vao &v)
{
    double xl = x - v.e1;  // along the flexible part
    switch (c.tipo) {
    case 1:  // code 2: the flexible part only; any other: the whole bar
        return c.codigo == 2 ? uniforme(tipo, c.v[0], v.e1, v.e1 + v.l, x)
                             : uniforme(tipo, c.v[0], 0, v.e1 + v.l + v.e2, x);
    case 2: {
        // Load going straight from q at a to p at a + cc; u is the distance of x past its start.
        // Up to the load's end the part left of x is taken, beyond it the whole. Both agree at u =
        // cc: q = 0, p = 6, cc = 3 gives R = 9 and Mo = 9 either way.
        double q = c.v[0], p = c.v[1], a = c.v[2], cc = c.v[3], u = xl - a;
        if (u <= 0 || cc <= 0) return 0;
        double R, Mo;
        if (u <= cc) {
            R = q * u + (p - q) * u * u / (2 * cc);
            Mo = q * u * u / 2 + (p - q) * u * u * u / (6 * cc);
        } else {
            R = (q + p) * cc / 2;
            Mo = q * cc * (u - cc / 2) + (p - q) * (cc / 2) * (u - 2 * cc / 3);
        }
        return tipo == MOMENTO ? -Mo : -R;
    }
    case 3: {  // peak p at the middle of the flexible part
        double p = c.v[0], l = v.l;
        if (xl <= 0 || l <= 0) return 0;
        double R, Mo;
        if (xl <= l / 2) {
            R = p * xl * xl / l;
            Mo = p * xl * xl * xl / (3 * l);
        } else {
            // Past the middle, the whole load less the triangle of width w still to the right of
            // x. With p = 6 and l = 4, the middle gives R = 6 and Mo = 4 by both branches; in the
            // far zone w stays 0, so R keeps its full 12.
            double w = std::max(l - xl, 0.0);
            R = p * l / 2 - p * w * w / l;
            Mo = (p * l / 2) * (xl - l / 2) + p * w * w * w / (3 * l);
        }
        return tipo == MOMENTO ? -Mo : -R;
    }
    case 4:
        // The point under the load already counts it, so the shear there is the value after the
        // jump.
        if (xl < c.v[1]) return 0;
        return tipo == MOMENTO ? -c.v[0] * (xl - c.v[1]) : -c.v[0];
    // An applied moment adds its value from its position on and leaves the shear alone.
    case 5: return tipo == MOMENTO && xl >= c.v[1] ? c.v[0] : 0;
    default: return 0;
    }
}

// A zone below 0 (none of the files read has one) is none: the views index
// the values of a bar from its zones.
int zona_px(double comprimento, double d) { return d > 0 ? std::max(pixel(comprimento / d), 0) : 0; }

barra_xy calc_xy(int b, const int *X, const int *Y)
{
    int n1 = lnods[2 * b] - 1, n2 = lnods[2 * b + 1] - 1;
    barra_xy g{X[n1], Y[n1], X[n2], Y[n2], std::abs(X[n2] - X[n1]), std::abs(Y[n2] - Y[n1]), 0, 0, 0, 0};
    bool vertical = g.ex == 0;
    // n is still 0 on this return and the next, the sign by which callers skip the bar; the next
    // one also keeps a bar on one pixel out of the division.
    if (g.ex != 0 && g.ey != 0) return g;  // inclined: no values
    g.n = vertical ? g.ey : g.ex;
    if (g.n == 0) return g;
    g.d = vertical ? std::fabs(coord[2 * n2 + 1] - coord[2 * n1 + 1]) / g.ey
                   : std::fabs(coord[2 * n2] - coord[2 * n1]) / g.ex;
    g.le = zona_px(led[2 * b], g.d);
    g.ld = zona_px(led[2 * b + 1], g.d);
    return g;
}

// The type is tested as well as the number, because for types 7 and 8 barra is a node and could
// equal this bar's number.
std::vector<carga> cargas_da_barra(const std::vector<carga> &cargas, int b)
{
    std::vector<carga> r;
    for (const carga &c : cargas)
        if (c.barra == b + 1 && c.tipo <= 5) r.push_back(c);
    return r;
}

parcela parcela_de(double factor, const float *sf, int b, const std::vector<carga> &cargas)
{
    // Six values a bar, of which the second and fourth are not used: bar 2 takes entries 12, 14,
    // 16 and 17.
    const float *f = sf + 6 * b;
    return {factor, f[0], f[2], f[4], f[5], cargas_da_barra(cargas, b)};
}

namespace {

// The values of one sum: an action, or a combination.
esforcos_barra soma(int b, std::vector<parcela> parcelas)
{
    esforcos_barra e{b, vao_de(b), false, {}};
    e.somas.push_back(std::move(parcelas));
    return e;
}

// Action i's part in bar b: its end forces and its loads, read from the
// scratch files; sf and desl are room for its results.
int parcela_lida(int i, int b, double factor, std::vector<float> &sf, std::vector<float> &desl, parcela &p)
{
    std::vector<carga> cargas;
    // desl is passed for two results at once because neither is used here.
    if (get_accao(1, i, sf.data(), desl.data(), desl.data()) != 0 || le_cargas(i, cargas, nullptr) != 0)
        return -1;
    p = parcela_de(factor, sf.data(), b, cargas);
    return 0;
}

}  // namespace

esforcos_barra esforcos_da_accao(int b, const float *sf, const std::vector<carga> &cargas)
{
    return soma(b, {parcela_de(1, sf, b, cargas)});
}

int valores_accao(int b, esforcos_barra &e, char *nome)
{
    std::vector<carga> cargas;
    // Only the loads are read; the end forces come from sfelem as it stands, so it must belong to
    // action sol.
    if (le_cargas(sol - 1, cargas, nome) != 0) return -1;
    e = esforcos_da_accao(b, sfelem.data(), cargas);
    return 0;
}

int calc_cargatC(int b, const float *fact, esforcos_barra &e)
{
    try {
        std::vector<float> sf(6 * size_t(nelem)), desl(static_cast<size_t>(npoin));
        std::vector<parcela> parcelas;
        for (int i = 0; i < nacao; i++) {
            // An action of factor 0 adds nothing and is not read: factors 1.35, 0, 1.5 give two
            // parcelas.
            if (fact[i] == 0) continue;
            parcela p;
            if (parcela_lida(i, b, fact[i], sf, desl, p) != 0) return -1;
            parcelas.push_back(std::move(p));
        }
        // e is set only once every action is read, so a failure leaves it as it was.
        e = soma(b, std::move(parcelas));
    } catch (const std::bad_alloc &) {
        return -1;
    }
    return 0;
}

int calc_EcargatC(int b, esforcos_barra &e)
{
    try {
        std::vector<float> fact(static_cast<size_t>(nacao)), sf(6 * size_t(nelem)),
            desl(static_cast<size_t>(npoin));
        // Each action is read once, when the first combination that uses it
        // comes, not again for every combination.
        std::vector<parcela> accao(static_cast<size_t>(nacao));
        std::vector<bool> lida(static_cast<size_t>(nacao));
        // Set before the reads, so after a failure e holds only the combinations done so far.
        e = {b, vao_de(b), true, {}};
        char nome[25];
        for (int c = 0; c < ncomb; c++) {
            if (get_comb(c, nome, fact.data()) != 0) return -1;
            std::vector<parcela> parcelas;
            for (int i = 0; i < nacao; i++) {
                if (fact[i] == 0) continue;
                if (!lida[size_t(i)] && parcela_lida(i, b, 1, sf, desl, accao[size_t(i)]) != 0) return -1;
                lida[size_t(i)] = true;
                parcelas.push_back(accao[size_t(i)]);
                // The stored parcela was read with factor 1 and serves every combination; only the
                // copy takes this one's factor.
                parcelas.back().factor = fact[i];
            }
            // A combination whose factors are all 0 still adds an empty sum, which counts as 0
            // among the extremes.
            e.somas.push_back(std::move(parcelas));
        }
    } catch (const std::bad_alloc &) {
        return -1;
    }
    return 0;
}

int esforcos_de(int tipo, int b, esforcos_barra &e)
{
    if (tipo == ACCAO) return valores_accao(b, e, nome_accao);
    if (tipo == COMBINACAO) return calc_cargatC(b, facom.data(), e);
    return calc_EcargatC(b, e);
}

double valor_soma(const std::vector<parcela> &soma, int esf, double x, const vao &v)
{
    double total = 0;
    for (const parcela &p : soma) {
        double s;
        // N does not depend on the loads and stays constant within the zones. With N1 = -100, N2 =
        // -80, e1 = 0.5 and l = 4, x = 2.5 gives -90.
        if (esf == AXIAL) s = v.l > 0 ? p.N1 + (p.N2 - p.N1) * std::clamp((x - v.e1) / v.l, 0.0, 1.0) : p.N1;
        else {
            // For a bar of 4 without zones under a uniform 10, M1 = 0 and T1 = 20 give at x = 2 a
            // moment of 40 - 20 = 20.
            s = esf == MOMENTO ? p.M1 + p.T1 * x : p.T1;
            for (const carga &c : p.cargas) s += efeito_carga(esf, c, x, v);
        }
        total += p.factor * s;
    }
    return total;
}

namespace {

// The largest (lado > 0) or smallest value at x over the combinations.
double extremo_em(const esforcos_barra &e, int esf, int lado, double x)
{
    double r = 0;
    for (size_t c = 0; c < e.somas.size(); c++) {
        double s = valor_soma(e.somas[c], esf, x, e.v);
        // The first sum sets r, not 0: the smallest of 5 and 8 is 5, and cutting at 0 is left to
        // valor.
        if (c == 0 || (lado > 0 ? s > r : s < r)) r = s;
    }
    return r;
}

}  // namespace

double valor_livre(const esforcos_barra &e, int esf, int lado, double x)
{
    if (!e.envolvente) return e.somas.empty() ? 0 : valor_soma(e.somas[0], esf, x, e.v);
    if (esf != AXIAL || !(e.v.l > 0)) return extremo_em(e, esf, lado, x);
    // the envelope of N: straight between the extremes at the two faces
    double N1 = extremo_em(e, AXIAL, lado, e.v.e1), N2 = extremo_em(e, AXIAL, lado, e.v.e1 + e.v.l);
    return N1 + (N2 - N1) * std::clamp((x - e.v.e1) / e.v.l, 0.0, 1.0);
}

std::vector<int> lados_de(const esforcos_barra &e)
{
    return e.envolvente ? std::vector<int>{-1, 1} : std::vector<int>{0};
}

double valor(const esforcos_barra &e, int esf, int lado, double x)
{
    double v = valor_livre(e, esf, lado, x);
    if (!e.envolvente) return v;
    return lado > 0 ? std::max(v, 0.0) : std::min(v, 0.0);
}

void linha_valores(const esforcos_barra &e, int esf, int lado, float *row, int n, double d, int le, int ld)
{
    for (int j = 0; j <= n; j++) {
        // j * d can miss a face by part of a pixel and fall inside the rigid zone, so the faces
        // take their exact position. row needs n + 1 entries.
        double x = j == le ? e.v.e1 : j == n - ld ? e.v.e1 + e.v.l : j * d;
        row[j] = float(valor(e, esf, lado, x));
    }
}

namespace {

// The bending stiffness of bar b; 0 when its material gives none.
double rigidez(int b)
{
    // matno counts materials from 1, and each has nprop values in props; the first and third make
    // the product.
    const float *p = &props[size_t(matno[size_t(b)] - 1) * size_t(nprop)];
    double EI = double(p[0]) * p[2];
    return EI > 0 ? EI : 0;
}

}  // namespace

std::vector<ponto_deformado> elastica(int b, const std::vector<carga> &cargas, int k)
{
    int n1 = lnods[2 * b] - 1, n2 = lnods[2 * b + 1] - 1;
    double L = c_eleng(b, lnods.data(), coord.data());
    // displacements in the structure's axes (y up), then along and across the bar
    double g1x = deslx[n1], g1y = -desly[n1], g2x = deslx[n2], g2y = -desly[n2];
    // Without a length there is no direction, and without a step no integration: only the two
    // nodes are returned.
    if (!(L > 0) || k < 1) return {{0, g1x, -g1y}, {L, g2x, -g2y}};
    double cx = (coord[2 * n2] - coord[2 * n1]) / L, cy = (coord[2 * n2 + 1] - coord[2 * n1 + 1]) / L;
    double u1 = g1x * cx + g1y * cy, u2 = g2x * cx + g2y * cy;
    double v1 = g1x * cy - g1y * cx, v2 = g2x * cy - g2y * cx;  // v: the bar's axis turned clockwise

    // w'' = -M / EI along the flexible part from w(0) = w'(0) = 0, by steps
    // exact for a moment of the second degree (Simpson with the midpoints).
    vao v = vao_de(b);
    // The axial forces are left at 0, as only the moment is asked of this sum.
    esforcos_barra e = soma(b, {{1, sfelem[6 * b], sfelem[6 * b + 2], 0, 0, cargas}});
    double EI = rigidez(b), h = v.l / k;
    // With no stiffness the curvature is 0, so the flexible part stays straight.
    auto curvatura = [&](double s) { return EI > 0 ? -valor(e, MOMENTO, 0, v.e1 + s) / EI : 0; };
    std::vector<double> w(size_t(k) + 1), t(size_t(k) + 1);
    double c0 = curvatura(0);
    for (int i = 1; i <= k; i++) {
        double cm = curvatura((i - 0.5) * h), c1 = curvatura(i * h);
        // t is the slope and w the deflection, which needs the slope at the start of the step. A
        // curvature of 1 over h = 1 from rest gives t = 1 and w = 3 / 6 = 0.5.
        t[size_t(i)] = t[size_t(i) - 1] + h * (c0 + 4 * cm + c1) / 6;
        w[size_t(i)] = w[size_t(i) - 1] + h * t[size_t(i) - 1] + h * h * (c0 + 2 * cm) / 6;
        c0 = c1;
    }
    // the slope at node 1 that brings the line to node 2 through the far zone,
    // which turns with the end of the flexible part
    double rot = (v2 - v1 - w[size_t(k)] - t[size_t(k)] * v.e2) / L;
    // The same turn as for u and v above, which undoes itself when applied twice.
    auto ponto = [&](double s, double u, double vv) {
        double gx = u * cx + vv * cy, gy = u * cy - vv * cx;
        return ponto_deformado{s, gx, -gy};
    };
    std::vector<ponto_deformado> r{ponto(0, u1, v1)};
    // Both faces are included, so with the two nodes there are k + 3 points; a face without a zone
    // repeats its node's position.
    for (int i = 0; i <= k; i++) {
        double s = v.e1 + i * h, u = u1 + (u2 - u1) * (k > 0 ? double(i) / k : 0);
        r.push_back(ponto(s, u, v1 + rot * s + w[size_t(i)]));
    }
    // The end takes node 2's own displacement rather than the integrated one, so bars that share
    // the node meet there exactly.
    r.push_back(ponto(L, u2, v2));
    return r;
}

}  // namespace lumbrax
