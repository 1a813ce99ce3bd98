// Analysis of every action on the stored stiffness, then the listing of the
// results, the drawing-description records, combinations and envelopes.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

#include "kit/erro.h"
#include "platform/files.h"
#include "solver/cargas.h"
#include "solver/fios.h"
#include "solver/modulo1_result.h"
#include "solver/modulo3.h"
#include "solver/modulo4.h"
#include "solver/portico.h"

namespace vesnado {

namespace {

// Allocates every vector to n zeros; false after a failed allocation.
bool reserva(std::initializer_list<std::pair<std::vector<double> *, size_t>> v)
{
    try {
        for (auto &[p, n] : v) p->assign(n, 0.0);
    } catch (const std::bad_alloc &) {
        return false;
    }
    return true;
}

void zera(std::vector<double> &v) { std::fill(v.begin(), v.end(), 0.0); }

// The index is widened before the product, so a large model with many actions doesn't overflow
// int.
double *accao(double *a, int i, int por) { return a + size_t(i) * por; }

// Every value a finite number within the range of a 4-byte real: the
// drawing description's reader holds its values so, and results of that
// size bound every combination's sum well inside the double range.
bool representaveis(const double *v, size_t n)
{
    // A NaN fails too, since no comparison with it is true; an empty array passes.
    return std::all_of(v, v + n, [](double x) { return std::fabs(x) <= FLT_MAX; });
}

}  // namespace

// Gathers the six displacements of bar ii, its first end in disp[0..2] and its second in
// disp[3..5]. Node numbers in lnods start at 1: node 4 reads xdisp[9..11].
void calc_k(int ii, double *disp, const int *lnods, const double *xdisp)
{
    for (int a = 0; a < 2; a++)
        for (int k = 0; k < 3; k++) disp[3 * a + k] = xdisp[3 * (lnods[2 * ii + a] - 1) + k];
}

// Turns each bar's forces from end by end (0 1 2 | 3 4 5) to component by component, both ends
// side by side (0 3 | 1 4 | 2 5). A second call would not restore the first order, so it must run
// once on each set of results.
void troca_f(int nelem, double *p)
{
    static const int ordem[6] = {0, 3, 1, 4, 2, 5};
    for (int b = 0; b < nelem; b++) {
        double *s = p + 6 * b, v[6];
        for (int k = 0; k < 6; k++) v[k] = s[ordem[k]];
        std::copy(v, v + 6, s);
    }
}

// Turns each bar's fixed-end forces by its T into global axes, kept in prload, and leaves in aslod
// the node loads less their sum at each node. fload is laid out by component, nelem values each,
// while prload has six values a bar.
void resfor(const double *fload, double *aslod, const double *qload, double *prload)
{
    em_pedacos(nelem, 4096, [&](long long b0, long long b1) {
        for (int bar = int(b0); bar < b1; bar++) {
            float T[6][6];
            le_T(bar, T);
            for (int r = 0; r < 6; r++) {
                double p = 0;
                for (int t = 0; t < 6; t++) p += T[r][t] * fload[t * nelem + bar];
                prload[6 * bar + r] = p;
            }
        }
    });
    std::fill(aslod, aslod + nsvab, 0.0);
    // Summed in one thread: bars that meet at a node add to the same entries, and the fixed bar
    // order keeps the rounding the same for any number of threads.
    for (int bar = 0; bar < nelem; bar++)
        for (int a = 0; a < 2; a++)
            for (int t = 0; t < 3; t++)
                aslod[3 * (lnods[2 * bar + a] - 1) + t] += prload[6 * bar + 3 * a + t];
    for (int i = 0; i < nsvab; i++) aslod[i] = qload[i] - aslod[i];
}

// End forces in the bar's own axes: the fixed-end forces plus K.T' times the global displacements.
// The stored matrix already includes the rotation, so d is not turned first.
void baksuc(double *s, const double *xdisp, const double *ff)
{
    em_pedacos(nelem, 4096, [&](long long b0, long long b1) {
        for (int bar = int(b0); bar < b1; bar++) {
            double d[6];
            float B[6][6];
            calc_k(bar, d, lnods, xdisp);
            le_KT(bar, B);
            for (int h = 0; h < 6; h++) {
                double f = 0;
                for (int t = 0; t < 6; t++) f += B[h][t] * d[t];
                s[6 * bar + h] = ff[6 * bar + h] + f;
            }
        }
    });
}

bool reserva_accao(accao_trab &w)
{
    // The solver takes all the actions as columns of one call, so these four tables hold every
    // action; the other three are scratch for one action at a time.
    size_t todas = size_t(nacao) * nsvab;
    return reserva({{&w.aslod, todas},
                    {&w.pefix, todas},
                    {&w.xdisp, todas},
                    {&w.react, todas},
                    {&w.fload, size_t(nelem) * 6},
                    {&w.qload, nsvab},
                    {&w.sfelem, size_t(nelem) * 6}});
}

// Reads the action's loads from ffact, fqact and setno, so it must run before recupera_accao puts
// results in the same places.
void carga_accao(int i, accao_trab &w)
{
    const double *ff = accao(ffact, i, nelem * 6), *fq = accao(fqact, i, npoin * 3);
    const double *st = accao(setno, i, nboun * 3);
    double *pefix = accao(w.pefix.data(), i, nsvab);
    for (int bar = 0; bar < nelem; bar++)
        for (int k = 0; k < 6; k++) w.fload[k * nelem + bar] = ff[6 * bar + k];
    std::copy(fq, fq + nsvab, w.qload.begin());
    std::fill(pefix, pefix + nsvab, 0.0);
    // Settlements are kept by support and spread here to the full list of components; bak_1 uses
    // them only where ifpre is 1.
    for (int s = 0; s < nboun; s++)
        for (int k = 0; k < 3; k++) pefix[3 * nores[s] + k] = st[3 * s + k];
    resfor(w.fload.data(), accao(w.aslod.data(), i, nsvab), w.qload.data(), w.sfelem.data());
}

// Replaces the action's loads by its results: displacements in fqact, reactions in setno, end
// forces in ffact. baksuc needs the fixed-end forces, so it comes before ffact is overwritten. On
// failure this action's tables still hold its loads, while earlier actions already hold results.
int recupera_accao(int i, accao_trab &w)
{
    const double *xdisp = accao(w.xdisp.data(), i, nsvab), *react = accao(w.react.data(), i, nsvab);
    baksuc(w.sfelem.data(), xdisp, accao(ffact, i, nelem * 6));
    // Finite loads on a structure that passed the pivot test can still
    // overflow: such results must not be listed as a solution.
    if (!representaveis(xdisp, nsvab) || !representaveis(react, nsvab) ||
        !representaveis(w.sfelem.data(), w.sfelem.size())) {
        erro(8, "COMPUT");
        return -1;
    }
    std::copy(xdisp, xdisp + nsvab, accao(fqact, i, npoin * 3));
    double *st = accao(setno, i, nboun * 3);
    for (int s = 0; s < nboun; s++) std::copy_n(react + 3 * nores[s], 3, st + 3 * s);
    troca_f(nelem, w.sfelem.data());
    std::copy(w.sfelem.begin(), w.sfelem.end(), accao(ffact, i, nelem * 6));
    return 0;
}

// The free part of the matrix is factorised once; every action's
// substitutions then run together.
int comput(const char *fich)
{
    accao_trab w;
    if (!reserva_accao(w)) {
        erro(11, "COMPUT");
        return -1;
    }
    if (nacao == 0) return 0;
    if (gredoc(fich) != 0) return -1;
    for (int i = 0; i < nacao; i++) carga_accao(i, w);
    int r = bak_1(nacao, w.aslod.data(), w.pefix.data(), w.xdisp.data(), w.react.data());
    // Freed before r is tested, so that both outcomes release it; the recovery needs only the
    // stored bar matrices.
    liberta_factor();
    if (r != 0) return -1;
    for (int i = 0; i < nacao; i++)
        if (recupera_accao(i, w) != 0) return -1;
    return 0;
}

namespace {

// The results of one action or combination: displacements d, end forces s,
// reactions tr.
void resultados(FILE *f, const double *d, const double *s, const double *tr)
{
    quadro(f, d, s);
    quadro_react(f, tr);
}

void accao_listada(FILE *f, int j)
{
    quadro_accao(f, j);
    resultados(f, accao(fqact, j, npoin * 3), accao(ffact, j, nelem * 6), accao(setno, j, nboun * 3));
}

void soma(std::vector<double> &r, const double *a, double factor)
{
    for (size_t k = 0; k < r.size(); k++) r[k] += factor * a[k];
}

void combinacoes(FILE *g, std::vector<double> &d, std::vector<double> &tr, std::vector<double> &s)
{
    quadro_combi(g);
    std::vector<double> maxp, maxn;
    // Without memory for the envelope the error is reported, but the combinations are still
    // listed.
    bool envolvente = reserva({{&maxp, size_t(nelem) * 6}, {&maxn, size_t(nelem) * 6}});
    if (!envolvente) erro(11, "COMSOL");
    else ini_max(maxp.data(), maxn.data(), nelem);
    for (int c = 0; c < ncomb; c++) {
        zera(d);
        zera(tr);
        zera(s);
        quadro_comb(g, c);
        for (int l = 0; l < nacao; l++) {
            // One row of factors a combination: with 3 actions, combination 2 takes action 1's
            // factor from facom[7].
            double fc = facom[size_t(c) * nacao + l];
            soma(d, accao(fqact, l, npoin * 3), fc);
            soma(tr, accao(setno, l, nboun * 3), fc);
            soma(s, accao(ffact, l, nelem * 6), fc);
        }
        resultados(g, d.data(), s.data(), tr.data());
        if (envolvente)
            for (size_t k = 0; k < s.size(); k++) {
                if (maxn[k] > s[k]) maxn[k] = s[k];
                if (maxp[k] < s[k]) maxp[k] = s[k];
            }
    }
    if (envolvente) poe_max(maxp.data(), maxn.data(), g);
}

}  // namespace

// Expects comput to have succeeded, as it reads the load tables as results.
int comsol(FILE *g, FILE *dess)
{
    quadro_result(g);
    if (ifcar != 0) {
        quadro_caract(g);
        // neetm has at least nacao entries, zero where none was given, so j stays in range.
        for (int j = 0; j < nacao; j++)
            if (neetm[j] != 0) accao_listada(g, j);
    }
    for (int i = 0; i < nacao; i++)
        Dcomsol(dess, npoin, nelem, accao(fqact, i, npoin * 3), accao(ffact, i, nelem * 6));
    // With no combinations every action is listed in full; otherwise single actions appear only
    // through the selection above.
    if (ncomb == 0) {
        for (int i = 0; i < nacao; i++) accao_listada(g, i);
        return 0;
    }
    std::vector<double> d, tr, s;
    if (!reserva({{&d, size_t(npoin) * 3}, {&tr, size_t(nboun) * 3}, {&s, size_t(nelem) * 6}})) {
        erro(11, "COMSOL");
        return -1;
    }
    combinacoes(g, d, tr, s);
    return 0;
}

}  // namespace vesnado
