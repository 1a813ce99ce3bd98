#include "plotter/mod2.h"

#include <algorithm>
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

constexpr int MAX_CONTA = 1 << 20;

bool le_entrada(FILE *f, int tipo, carga &c)
{
    c = {tipo, 0, 0, {}};
    auto reais = [&](int n) {
        for (int k = 0; k < n; k++)
            if (!read_real(f, c.v[k])) return false;
        return true;
    };
    switch (tipo) {
    case 1: return read_int(f, 1, nelem, c.barra) && read_int(f, -32768, 32767, c.codigo) && reais(1);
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

bool le_registo(FILE *f, int i, std::vector<carga> &cargas, char *nome)
{
    int n, ncarg;
    char lido[25];
    if (!read_int(f, 0, MAX_CONTA, n) || !procura_registo(f, i, n) || !read_word(f, lido, sizeof lido) ||
        !read_int(f, 0, MAX_CONTA, ncarg))
        return false;
    if (nome) {
        std::strcpy(nome, lido);
        poe_esp(nome);
    }
    for (int g = 0; g < ncarg; g++) {
        int tipo, conta;
        if (!read_int(f, 1, 10, tipo) || !read_int(f, 0, MAX_CONTA, conta)) return false;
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
    double s = std::clamp(x - a0, 0.0, std::max(a1 - a0, 0.0));
    return tipo == MOMENTO ? -p * s * (x - a0 - s / 2) : -p * s;
}

template <class T> bool aloca(std::vector<T> &v, size_t n)
{
    try {
        v.assign(n, T());
        return true;
    } catch (const std::bad_alloc &) {
        return false;
    }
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
        try {
            ok = le_registo(f, i, cargas, nome);
        } catch (const std::bad_alloc &) {
            ok = false;
        }
        std::fclose(f);
        if (!ok) gfx_teletype("Erro  aux_D \n\n");  // a record damaged or missing
    }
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
            double w = std::max(l - xl, 0.0);
            R = p * l / 2 - p * w * w / l;
            Mo = (p * l / 2) * (xl - l / 2) + p * w * w * w / (3 * l);
        }
        return tipo == MOMENTO ? -Mo : -R;
    }
    case 4:
        if (xl < c.v[1]) return 0;
        return tipo == MOMENTO ? -c.v[0] * (xl - c.v[1]) : -c.v[0];
    case 5: return tipo == MOMENTO && xl >= c.v[1] ? c.v[0] : 0;
    default: return 0;
    }
}

int zona_px(double comprimento, double d) { return d > 0 ? pixel(comprimento / d) : 0; }

barra_xy calc_xy(int b, const int *X, const int *Y)
{
    int n1 = lnods[2 * b] - 1, n2 = lnods[2 * b + 1] - 1;
    barra_xy g{X[n1], Y[n1], X[n2], Y[n2], std::abs(X[n2] - X[n1]), std::abs(Y[n2] - Y[n1]), 0, 0, 0, 0};
    bool vertical = g.ex == 0;
    if (g.ex != 0 && g.ey != 0) return g;  // inclined: no values
    g.n = vertical ? g.ey : g.ex;
    if (g.n == 0) return g;
    g.d = vertical ? std::fabs(coord[2 * n2 + 1] - coord[2 * n1 + 1]) / g.ey
                   : std::fabs(coord[2 * n2] - coord[2 * n1]) / g.ex;
    g.le = zona_px(led[2 * b], g.d);
    g.ld = zona_px(led[2 * b + 1], g.d);
    return g;
}

void ini_cargatB(int tipo, int b, float *row, int n, double d, const float *sf)
{
    double M1 = sf[6 * b], T1 = sf[6 * b + 2];
    for (int j = 0; j <= n; j++) row[j] = float(tipo == MOMENTO ? M1 + T1 * (j * d) : T1);
}

void soma_cargas(int tipo, const std::vector<carga> &cargas, int b, float *row, int n, double d)
{
    vao v = vao_de(b);
    for (const carga &c : cargas) {
        if (c.barra != b + 1 || c.tipo > 5 || (c.tipo == 5 && tipo == CORTANTE)) continue;
        for (int j = 0; j <= n; j++) row[j] = float(row[j] + efeito_carga(tipo, c, j * d, v));
    }
}

int valores_accao(int tipo, int b, float *row, int n, double d, char *nome)
{
    ini_cargatB(tipo, b, row, n, d, sfelem.data());
    std::vector<carga> cargas;
    if (le_cargas(sol - 1, cargas, nome) != 0) return -1;
    soma_cargas(tipo, cargas, b, row, n, d);
    return 0;
}

namespace {

// Action i's values along bar b: the end-force part of its end forces and
// its span loads; sf and desl are room for its results.
int valores_da_accao(int tipo, int i, int b, float *row, int n, double d, float *sf, float *desl)
{
    std::vector<carga> cargas;
    if (get_accao(1, i, sf, desl, desl) != 0 || le_cargas(i, cargas, nullptr) != 0) return -1;
    ini_cargatB(tipo, b, row, n, d, sf);
    soma_cargas(tipo, cargas, b, row, n, d);
    return 0;
}

}  // namespace

int calc_cargatC(int tipo, float *row, int b, int n, double d, const float *fact)
{
    std::fill(row, row + n + 1, 0.0f);
    std::vector<float> trabalho, sf, desl;
    if (!aloca(trabalho, size_t(n) + 1) || !aloca(sf, 6 * size_t(nelem)) || !aloca(desl, size_t(npoin)))
        return -1;
    for (int i = 0; i < nacao; i++) {
        if (fact[i] == 0) continue;
        if (valores_da_accao(tipo, i, b, trabalho.data(), n, d, sf.data(), desl.data()) != 0) return -1;
        for (int j = 0; j <= n; j++) row[j] += fact[i] * trabalho[j];
    }
    return 0;
}

int calc_N_C(float *N1, float *N2, int b, const float *fact)
{
    *N1 = *N2 = 0;
    std::vector<float> sf, desl;
    if (!aloca(sf, 6 * size_t(nelem)) || !aloca(desl, size_t(npoin))) return -1;
    for (int i = 0; i < nacao; i++) {
        if (fact[i] == 0) continue;
        if (get_accao(1, i, sf.data(), desl.data(), desl.data()) != 0) return -1;
        *N1 += fact[i] * sf[6 * b + 4];
        *N2 += fact[i] * sf[6 * b + 5];
    }
    return 0;
}

int calc_EcargatC(int tipo, float *pos, float *neg, int b, int n, double d)
{
    std::fill(pos, pos + n + 1, 0.0f);
    std::fill(neg, neg + n + 1, 0.0f);
    std::vector<float> fact, row, sf, desl;
    if (!aloca(fact, size_t(nacao)) || !aloca(row, size_t(n) + 1) || !aloca(sf, 6 * size_t(nelem)) ||
        !aloca(desl, size_t(npoin)))
        return -1;
    // Each action's values are read once, when the first combination that
    // uses it comes, not again for every combination.
    std::vector<std::vector<float>> accao(static_cast<size_t>(nacao));
    char nome[25];
    for (int c = 0; c < ncomb; c++) {
        if (get_comb(c, nome, fact.data()) != 0) return -1;
        std::fill(row.begin(), row.end(), 0.0f);
        for (int i = 0; i < nacao; i++) {
            if (fact[i] == 0) continue;
            std::vector<float> &a = accao[size_t(i)];
            if (a.empty() && (!aloca(a, size_t(n) + 1) ||
                              valores_da_accao(tipo, i, b, a.data(), n, d, sf.data(), desl.data()) != 0))
                return -1;
            for (int j = 0; j <= n; j++) row[j] += fact[i] * a[j];
        }
        for (int j = 0; j <= n; j++) {
            if (row[j] > 0) pos[j] = std::max(pos[j], row[j]);
            else neg[j] = std::min(neg[j], row[j]);
        }
    }
    return 0;
}

int calc_E_N_C(float *maxN1, float *maxN2, float *minN1, float *minN2, int b)
{
    *maxN1 = *maxN2 = *minN1 = *minN2 = 0;
    std::vector<float> fact;
    if (!aloca(fact, size_t(nacao))) return -1;
    char nome[25];
    for (int c = 0; c < ncomb; c++) {
        float N1, N2;
        if (get_comb(c, nome, fact.data()) != 0 || calc_N_C(&N1, &N2, b, fact.data()) != 0) return -1;
        *maxN1 = std::max(*maxN1, N1);
        *maxN2 = std::max(*maxN2, N2);
        *minN1 = std::min(*minN1, N1);
        *minN2 = std::min(*minN2, N2);
    }
    return 0;
}

}  // namespace lumbrax
