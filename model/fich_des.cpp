#include "model/fich_des.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "model/estrutura.h"
#include "model/fios.h"
#include "model/formato.h"
#include "platform/tokens.h"

namespace {

using resultado = recusa;

constexpr int MAL = 3, MEMORIA = 11;

const char *const ROTINA = "LÊ_DES";

resultado mal() { return resultado{MAL, ROTINA}; }

bool reais(FILE *f, float *v, size_t n)
{
    for (size_t k = 0; k < n; k++)
        if (!read_real(f, v[k])) return false;
    return true;
}

bool inteiros(FILE *f, int lo, int hi, int *v, size_t n)
{
    for (size_t k = 0; k < n; k++)
        if (!read_int(f, lo, hi, v[k])) return false;
    return true;
}

float comprimento(const modelo_des &m, int b) { return comprimento_nos(m.coord.data(), m.lnods.data(), b); }

// Every bar has a length within a 4-byte real, and its rigid zones lie on
// it: the margin of a position on a bar takes the rounding of the
// coordinates the description holds with six decimals.
bool barras_aceites(const modelo_des &m)
{
    for (int b = 0; b < m.nelem; b++) {
        float L = comprimento(m, b), le = m.led[2 * b], ld = m.led[2 * b + 1];
        if (!std::isfinite(L) || !(L > 0) || !(le >= 0) || !(ld >= 0) || !na_barra(le + ld, L)) return false;
    }
    return true;
}

bool le_geometria(FILE *f, modelo_des &m)
{
    m.lnods.assign(2 * size_t(m.nelem), 0);
    m.coord.assign(2 * size_t(m.npoin), 0.0f);
    return inteiros(f, 1, m.npoin, m.lnods.data(), m.lnods.size()) &&
           reais(f, m.coord.data(), m.coord.size());
}

bool le_materiais(FILE *f, modelo_des &m)
{
    if (!read_int(f, 1, MAX_CONTA_DES, m.nmats) || !read_int(f, 3, 4, m.nprop)) return false;
    m.props.assign(size_t(m.nmats) * m.nprop, 0.0f);
    for (int k = 0; k < m.nmats; k++) {
        int n;
        if (!read_int(f, 1, m.nmats, n) || !reais(f, &m.props[size_t(n - 1) * m.nprop], size_t(m.nprop)))
            return false;
    }
    m.matno.assign(size_t(m.nelem), 0);
    return inteiros(f, 1, m.nmats, m.matno.data(), m.matno.size());
}

bool le_tipos(FILE *f, modelo_des &m)
{
    m.tipo_barra.assign(size_t(m.nelem), 0);
    m.led.assign(2 * size_t(m.nelem), 0.0f);
    for (int k = 0; k < m.nelem; k++) {
        int b;
        if (!read_int(f, 0, m.nelem - 1, b) || !read_int(f, 0, 4, m.tipo_barra[b]) ||
            !reais(f, &m.led[2 * b], 2))
            return false;
    }
    return true;
}

bool le_apoios(FILE *f, modelo_des &m)
{
    if (!read_int(f, 0, m.npoin, m.nboun)) return false;
    m.nores.assign(size_t(m.nboun), 0);
    m.ifpre.assign(3 * size_t(m.nboun), 0);
    for (int s = 0; s < m.nboun; s++)
        if (!read_int(f, 0, m.npoin - 1, m.nores[s]) || !inteiros(f, 0, 1, &m.ifpre[3 * size_t(s)], 3))
            return false;
    return true;
}

template <class F> resultado protegido(F leitura)
{
    try {
        return leitura() ? resultado{} : mal();
    } catch (const std::bad_alloc &) {
        return resultado{MEMORIA, ROTINA};
    }
}

}  // namespace

recusa le_des_contagens(FILE *f, modelo_des &m)
{
    return read_int(f, 1, MAX_CONTA_DES, m.nelem) && read_int(f, 1, MAX_CONTA_DES, m.npoin) &&
                   read_int(f, 0, MAX_CONTA_DES, m.nandr) && read_int(f, 0, MAX_CONTA_DES, m.ntram)
               ? resultado{}
               : mal();
}

recusa le_des_modelo(FILE *f, modelo_des &m)
{
    m = {};
    if (resultado e = le_des_contagens(f, m)) return e;
    return protegido([&] {
        return le_geometria(f, m) && le_materiais(f, m) && le_tipos(f, m) && barras_aceites(m) &&
               le_apoios(f, m);
    });
}

recusa le_des_accao(FILE *f, int npoin, int nelem, float *desl, float *esf)
{
    return reais(f, desl, 2 * size_t(npoin)) && reais(f, esf, 6 * size_t(nelem)) ? resultado{} : mal();
}

recusa le_des_fim(FILE *f)
{
    char c[2];
    return read_word(f, c, sizeof c) ? mal() : resultado{};
}

limites_cargas limites_des(const modelo_des &m)
{
    limites_cargas lim;
    lim.nelem = m.nelem;
    lim.npoin = m.npoin;
    lim.l.resize(size_t(m.nelem));
    for (int b = 0; b < m.nelem; b++) {
        lim.l[b] = comprimento_barra(m.tipo_barra[b], comprimento(m, b), m.led[2 * b], m.led[2 * b + 1]);
    }
    lim.nores = m.nores;
    lim.ifpre.assign(3 * size_t(m.npoin), 0);
    for (int s = 0; s < m.nboun; s++)
        for (int k = 0; k < 3; k++) lim.ifpre[3 * size_t(m.nores[s]) + k] = m.ifpre[3 * size_t(s) + k];
    lim.temperatura = m.nprop == 4;
    // The description holds coordinates and rigid zones to six decimals: a
    // length formed from them may fall short of the solver's by their
    // rounding (up to 1e-6 each below 16, none above, where a 4-byte real is
    // coarser than six decimals) and that of the arithmetic, which goes with
    // the length from node to node: without it a load the solver took at the
    // end of a flexible length is refused here.
    float maior = 0;
    for (int b = 0; b < m.nelem; b++) maior = std::max(maior, comprimento(m, b));
    lim.folga = 5e-6f + 5e-7f * maior;
    return lim;
}

namespace {

// "%d" and "%f" (of a value of either type) followed by a separator.
char *inteiro_e(char *p, int v, char sep)
{
    p = inteiro(p, v);
    *p++ = sep;
    return p;
}

char *real_e(char *p, double v, char sep)
{
    p = fixo(p, v, 6);
    *p++ = sep;
    return p;
}

}  // namespace

// The records of bars and nodes are formatted in threads and written in
// order (the formatting is most of the time of a large structure's output).
void des_geometria(FILE *f, const float *coord, const int *lnods, int nelem, int npoin, int nandr, int ntram,
                   int nfios)
{
    std::fprintf(f, "%d %d %d %d\n", nelem, npoin, nandr, ntram);
    escreve_linhas(f, nfios, nelem, [&](char *p, int i) {
        return inteiro_e(inteiro_e(p, lnods[2 * i], ' '), lnods[2 * i + 1], '\n');
    });
    escreve_linhas(f, nfios, npoin, [&](char *p, int n) {
        return real_e(real_e(p, coord[2 * n], ' '), coord[2 * n + 1], '\n');
    });
}

void des_materiais(FILE *f, const float *eleng, const int *tipo_barra, const int *matno, const float *props,
                   int nelem, int nprop, int nmats, int nfios)
{
    std::fprintf(f, "%d %d\n", nmats, nprop);
    escreve_linhas(f, nfios, nmats, [&](char *p, int m) {
        p = inteiro_e(p, m + 1, ' ');
        for (int k = 0; k < nprop; k++) p = real_e(p, props[m * nprop + k], ' ');
        *p++ = '\n';
        return p;
    });
    // One record of every bar's material.
    escreve_linhas(f, nfios, nelem, [&](char *p, int i) { return inteiro_e(p, matno[i], ' '); });
    std::fputs("\n", f);
    escreve_linhas(f, nfios, nelem, [&](char *p, int i) {
        p = inteiro_e(inteiro_e(p, i, ' '), tipo_barra[i], ' ');
        return real_e(real_e(p, eleng[3 * i + 1], ' '), eleng[3 * i + 2], '\n');
    });
}

void des_apoios(FILE *f, int nboun, const int *ifpre, const int *nores, int nfios)
{
    std::fprintf(f, "%d\n", nboun);
    escreve_linhas(f, nfios, nboun, [&](char *p, int s) {
        p = inteiro_e(p, nores[s], ' ');
        for (int k = 0; k < 3; k++) p = inteiro_e(p, ifpre[3 * nores[s] + k], ' ');
        *p++ = '\n';
        return p;
    });
}

// Each record is one line of values written "%f ", ended by "\n".
void des_accao(FILE *f, int npoin, int nelem, const double *D, const double *S, int nfios)
{
    auto registo = [](char *p, const double *v, int n) {
        for (int k = 0; k < n; k++) p = real_e(p, v[k], ' ');
        *p++ = '\n';
        return p;
    };
    escreve_linhas(f, nfios, npoin, [&](char *p, int n) { return registo(p, D + 3 * n + 1, 2); });
    escreve_linhas(f, nfios, nelem, [&](char *p, int b) { return registo(p, S + 6 * b, 6); });
}
