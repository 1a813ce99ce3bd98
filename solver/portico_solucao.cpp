// Assembly of the structure's stiffness matrix, kept in memory with each
// bar's transformation and force-recovery matrices, and its solution with
// prescribed values at the restrained degrees of freedom, in double
// precision: a sparse Cholesky factorisation of the free part, then every
// action's substitutions together. Every entry of the stored bar matrices
// is rounded to six decimals as a "%f" text record would hold it: the
// results depend on that rounding.
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <initializer_list>
#include <memory>
#include <new>
#include <system_error>
#include <vector>

#include "kit/erro.h"
#include "kit/fich.h"
#include "platform/memavail.h"
#include "platform/progend.h"
#include "solver/arred6.h"
#include "solver/band.h"
#include "solver/cholesky.h"
#include "solver/fios.h"
#include "solver/portico.h"

namespace vesnado {

namespace {

float *mat_T, *mat_KT;  // nelem x 36 each, row by row

// The assembled matrix by nodes: node a's neighbours viz[inicio[a]] ..
// viz[inicio[a + 1] - 1] (itself among them, ascending), each with the 3 x 3
// block of its components' entries in bloco (9 a neighbour, row by row).
// Only the entries (r, c) with r <= c are summed; the others are their
// mirror images.
struct por_nos {
    std::vector<long long> inicio;
    std::vector<int> viz;
    std::vector<double> bloco;
} K;

cholesky::matriz livre;      // the free components' part, for the factorisation
cholesky::analise analise;   // its ordering and supernodes
cholesky::factor factor;     // its factor, made once for every action
std::vector<int> incognita;  // the free component's unknown, -1 when not free
bool montada = false;
// Threads of the factorisation and the substitutions: those in use, fewer
// when the address space holds fewer threads' calls of the dense kernels.
int fios_frentes = 1;
// The pattern and its analysis while another thread forms them (K's
// neighbours, incognita, livre's pattern, analise); true when formed. Last
// of the solution's state, so that it is waited for before the rest goes.
std::future<bool> em_analise;

void guarda(float *destino, const float m[6][6])
{
    for (int r = 0; r < 6; r++)
        for (int c = 0; c < 6; c++) destino[6 * r + c] = arred6(m[r][c]);
}

void copia(float m[6][6], const float *origem)
{
    for (int r = 0; r < 6; r++)
        for (int c = 0; c < 6; c++) m[r][c] = origem[6 * r + c];
}

// a.b, each entry summed over the six terms in order in the type of p.
template <class R> void produto(const float a[6][6], const float b[6][6], R p[6][6])
{
    for (int r = 0; r < 6; r++)
        for (int c = 0; c < 6; c++) {
            R s = 0;
            for (int t = 0; t < 6; t++) s += R(a[r][t]) * b[t][c];
            p[r][c] = s;
        }
}

// T: two copies of the rotation of the bar's translations.
void transformacao(float T[6][6], float cosen, float sen)
{
    for (int r = 0; r < 6; r++)
        for (int c = 0; c < 6; c++) T[r][c] = 0;
    for (int a = 0; a < 6; a += 3) {
        T[a][a] = 1;
        T[a + 1][a + 1] = cosen;
        T[a + 1][a + 2] = -sen;
        T[a + 2][a + 1] = sen;
        T[a + 2][a + 2] = cosen;
    }
}

int no_de(int bar, int a) { return lnods[2 * bar + a] - 1; }

// The block of nodes a and b (b a neighbour of a).
double *bloco(int a, int b)
{
    auto i = std::lower_bound(K.viz.begin() + K.inicio[a], K.viz.begin() + K.inicio[a + 1], b);
    return K.bloco.data() + 9 * (i - K.viz.begin());
}

// The neighbours of every node: the nodes its bars reach, and itself.
void vizinhos()
{
    std::vector<long long> conta(npoin + 1, 0);
    for (int bar = 0; bar < nelem; bar++)
        for (int a = 0; a < 2; a++) conta[no_de(bar, a) + 1]++;
    for (int n = 0; n < npoin; n++) conta[n + 1] += conta[n] + 1;
    std::vector<int> todos(conta[npoin]);
    std::vector<long long> cheio(conta.begin(), conta.end() - 1);
    for (int n = 0; n < npoin; n++) todos[cheio[n]++] = n;
    for (int bar = 0; bar < nelem; bar++)
        for (int a = 0; a < 2; a++) todos[cheio[no_de(bar, a)]++] = no_de(bar, 1 - a);
    K.inicio.assign(npoin + 1, 0);
    K.viz.clear();
    for (int n = 0; n < npoin; n++) {
        auto b = todos.begin() + conta[n], e = todos.begin() + conta[n + 1];
        std::sort(b, e);
        e = std::unique(b, e);
        K.viz.insert(K.viz.end(), b, e);
        K.inicio[n + 1] = (long long)K.viz.size();
    }
}

// The free components as unknowns, a node's together, and the pattern of
// their part of the matrix.
void padrao_livre()
{
    incognita.assign(nsvab, -1);
    livre = cholesky::matriz{};
    livre.grupo.push_back(0);
    for (int n = 0; n < npoin; n++) {
        for (int k = 0; k < 3; k++)
            if (ifpre[3 * n + k] == 0) incognita[3 * n + k] = livre.n++;
        if (livre.n > livre.grupo.back()) livre.grupo.push_back(livre.n);
    }
    livre.p.assign(livre.n + 1, 0);
    for (int n = 0; n < npoin; n++)
        for (int k = 0; k < 3; k++) {
            int u = incognita[3 * n + k];
            if (u < 0) continue;
            livre.p[u + 1] = livre.p[u];
            for (long long q = K.inicio[n]; q < K.inicio[n + 1]; q++)
                for (int m = 0; m < 3; m++)
                    if (incognita[3 * K.viz[q] + m] >= 0) {
                        livre.i.push_back(incognita[3 * K.viz[q] + m]);
                        livre.p[u + 1]++;
                    }
        }
}

// The values of the free part, from the blocks.
void valores_livres()
{
    long long p = 0;
    for (int n = 0; n < npoin; n++)
        for (int k = 0; k < 3; k++) {
            if (incognita[3 * n + k] < 0) continue;
            for (long long q = K.inicio[n]; q < K.inicio[n + 1]; q++)
                for (int m = 0; m < 3; m++)
                    if (incognita[3 * K.viz[q] + m] >= 0) livre.x[p++] = K.bloco[9 * q + 3 * k + m];
        }
}

// Bars a piece of the assembly: their global matrices are formed in threads,
// then added in bar order.
constexpr int BARRAS_POR_VEZ = 1 << 14;

// Bytes the assembly and the factorisation will hold, from the analysis.
double memoria_necessaria()
{
    double nblocos = double(K.viz.size()), nf = double(livre.n);
    return nblocos * 9 * sizeof(double) + double(livre.i.size()) * sizeof(double) +
           double(nelem) * 72 * sizeof(float) +
           double(std::min(nelem, BARRAS_POR_VEZ)) * 36 * sizeof(double) +
           (double(analise.entradas()) + analise.actualizacoes) * sizeof(double) +
           fios_em_uso() * nf * sizeof(int) + 3 * nf * sizeof(double);
}

// Adds the bar's global matrix Kg to the blocks: the entries (r, c) with
// r <= c, each from the row of r's end and the column of c's.
void espalha(const double Kg[6][6], int bar)
{
    for (int a = 0; a < 2; a++)
        for (int b = 0; b < 2; b++) {
            int na = no_de(bar, a), nb = no_de(bar, b);
            if (na > nb || (na == nb && a != b)) continue;
            double *B = bloco(na, nb);
            for (int k = 0; k < 3; k++)
                for (int m = na == nb ? k : 0; m < 3; m++) B[3 * k + m] += Kg[3 * a + k][3 * b + m];
        }
}

// The entries below the diagonal and of the node pairs (b, a) with b > a,
// mirrored from those summed.
void espelha()
{
    for (int a = 0; a < npoin; a++)
        for (long long q = K.inicio[a]; q < K.inicio[a + 1]; q++) {
            int b = K.viz[q];
            double *B = K.bloco.data() + 9 * q;
            if (b == a) {
                for (int k = 0; k < 3; k++)
                    for (int m = 0; m < k; m++) B[3 * k + m] = B[3 * m + k];
            } else if (b > a) {
                double *S = bloco(b, a);
                for (int k = 0; k < 3; k++)
                    for (int m = 0; m < 3; m++) S[3 * m + k] = B[3 * k + m];
            }
        }
}

// Each bar's T, K.T' and global matrix T.K.T', in threads: bars are
// independent (a type 1 bar's garea entry is its own).
void matrizes_barras(double (*Kg)[6][6], int b0, int b1)
{
    for (int bar = b0; bar < b1; bar++) {
        float Kl[6][6], T[6][6], Tt[6][6], B[6][6], cosen, sen;
        m_smarie(bar, matno, nprop, Kl, eleng, props, tipo_barra, poisson, garea);
        C_cosen(bar, cosen, sen, lnods, coord);
        transformacao(T, cosen, sen);
        guarda(mat_T + 36LL * bar, T);
        for (int r = 0; r < 6; r++)
            for (int c = 0; c < 6; c++) Tt[r][c] = T[c][r];
        produto(Kl, Tt, B);
        guarda(mat_KT + 36LL * bar, B);
        produto(T, B, Kg[bar - b0]);
    }
}

// The neighbours, the free part's pattern and its analysis: from the
// structure alone.
bool forma_analise()
{
    try {
        vizinhos();
        padrao_livre();
        return cholesky::analisa(livre, analise);
    } catch (const std::bad_alloc &) {
        return false;
    }
}

}  // namespace

void liberta_matrizes()
{
    if (em_analise.valid()) em_analise.wait();
    em_analise = {};
    for (float **p : {&mat_T, &mat_KT}) {
        delete[] * p;
        *p = nullptr;
    }
    K = por_nos{};
    livre = cholesky::matriz{};
    analise = cholesky::analise{};
    factor = cholesky::factor{};
    incognita = std::vector<int>{};
    montada = false;
}

void analisa_estrutura()
{
    liberta_matrizes();
    try {
        em_analise = std::async(std::launch::async, [] {
            signals_to_main_thread();
            return forma_analise();
        });
    } catch (const std::system_error &) {
        em_analise = std::async(std::launch::deferred, forma_analise);
    }
}

int mariec(const char *)
{
    if (!em_analise.valid()) analisa_estrutura();
    bool ok = em_analise.get();
    // The analysis's temporaries, freed in its thread's own pool of memory,
    // would stay there through the factorisation, the run's peak (200 x 200:
    // 14 MB more).
    malloc_trim(0);
    // Refused before asking: an allocation beyond what the machine has
    // could succeed and then swap, or be killed on first use. The dense
    // kernels' library is loaded after the count of the threads whose calls
    // of it fit, so that the count does not depend on how far it got.
    std::unique_ptr<double[][6][6]> Kg;
    if (ok) {
        double pedido = memoria_necessaria();
        fios_frentes = cholesky::fios_no_espaco(analise, pedido, fios_em_uso());
        ok = fios_frentes > 0 && fits_in_memory(pedido);
    }
    if (ok) {
        cholesky::prepara(analise);
        mat_T = new (std::nothrow) float[36LL * nelem];
        mat_KT = new (std::nothrow) float[36LL * nelem];
        Kg.reset(new (std::nothrow) double[std::min(nelem, BARRAS_POR_VEZ)][6][6]);
        try {
            K.bloco.assign(9 * K.viz.size(), 0.0);
            livre.x.resize(livre.i.size());
        } catch (const std::bad_alloc &) {
            ok = false;
        }
    }
    if (!ok || !mat_T || !mat_KT || (nelem > 0 && !Kg)) {
        liberta_matrizes();
        erro(11, "MARIEC");
        return -1;
    }
    for (int b0 = 0; b0 < nelem; b0 += BARRAS_POR_VEZ) {
        int b1 = std::min(nelem, b0 + BARRAS_POR_VEZ);
        em_pedacos(b1 - b0, 1024, [&](long long a, long long b) {
            matrizes_barras(Kg.get() + a, b0 + int(a), b0 + int(b));
        });
        for (int bar = b0; bar < b1; bar++) espalha(Kg[bar - b0], bar);
    }
    espelha();
    valores_livres();
    montada = true;
    return 0;
}

void le_T(int bar, float T[6][6]) { copia(T, mat_T + 36LL * bar); }

void le_KT(int bar, float B[6][6]) { copia(B, mat_KT + 36LL * bar); }

double rigidez(int r, int c)
{
    int a = r / 3, b = c / 3;
    auto i = std::lower_bound(K.viz.begin() + K.inicio[a], K.viz.begin() + K.inicio[a + 1], b);
    if (i == K.viz.begin() + K.inicio[a + 1] || *i != b) return 0;
    return K.bloco[9 * (i - K.viz.begin()) + 3 * (r % 3) + c % 3];
}

int gredoc(const char *nome)
{
    if (!montada) {
        erro_fich(nome_fich(nome, "003").c_str(), "L_ASTIF");
        return -1;
    }
    int r = cholesky::factoriza(livre, analise, factor, PIVOT_RELATIVO, PIVOT_MINIMO, fios_frentes);
    if (r != 0) {
        factor = cholesky::factor{};
        erro(r > 0 ? 10 : 11, "GREDOC");
        return -1;
    }
    return 0;
}

namespace {

// K.x for the components of node n (3 entries at y).
void linha_k(int n, const double *x, double *y)
{
    for (int k = 0; k < 3; k++) y[k] = 0;
    for (long long q = K.inicio[n]; q < K.inicio[n + 1]; q++) {
        const double *B = K.bloco.data() + 9 * q, *xb = x + 3 * K.viz[q];
        for (int k = 0; k < 3; k++)
            for (int m = 0; m < 3; m++) y[k] += B[3 * k + m] * xb[m];
    }
}

}  // namespace

namespace {

// The residuals r = b - K.x of the free part for nrhs columns.
void residuos(int nrhs, const double *b, const double *x, double *r)
{
    const int n = livre.n;
    em_pedacos((long long)n * nrhs, 4096, [&](long long a, long long z) {
        for (long long k = a; k < z; k++) {
            long long c = k / n * n;
            int j = int(k - c);
            double t = b[k];
            for (long long p = livre.p[j]; p < livre.p[j + 1]; p++) t -= livre.x[p] * x[c + livre.i[p]];
            r[k] = t;
        }
    });
}

}  // namespace

int bak_1(int nrhs, const double *aslod, const double *pefix, double *xdisp, double *react)
{
    std::vector<double> b, x, r;
    try {
        b.resize(size_t(livre.n) * nrhs);
        r.resize(b.size());
    } catch (const std::bad_alloc &) {
        erro(11, "BAKSUC");
        return -1;
    }
    // The free components' right-hand sides less the prescribed values'
    // share; xdisp holds the prescribed values, 0 elsewhere, meanwhile.
    for (int c = 0; c < nrhs; c++) {
        const double *F = aslod + size_t(c) * nsvab, *u = pefix + size_t(c) * nsvab;
        double *xc = xdisp + size_t(c) * nsvab, *bc = b.data() + size_t(c) * livre.n;
        for (int i = 0; i < nsvab; i++) xc[i] = ifpre[i] == 1 ? u[i] : 0;
        em_pedacos(npoin, 4096, [&](long long n0, long long n1) {
            for (int n = int(n0); n < n1; n++) {
                double y[3];
                linha_k(n, xc, y);
                for (int k = 0; k < 3; k++)
                    if (incognita[3 * n + k] >= 0) bc[incognita[3 * n + k]] = F[3 * n + k] - y[k];
            }
        });
    }
    // One step of refinement: the solution's residual, solved for, corrects
    // it. The displacements come to round-off of the stored matrix's exact
    // solution, and the reactions balance the loads to 1e-12 instead of
    // 4e-10 on a 300 x 300 frame (measured).
    x = b;
    bool ok = cholesky::resolve(analise, factor, x.data(), nrhs, fios_frentes);
    if (ok) {
        residuos(nrhs, b.data(), x.data(), r.data());
        ok = cholesky::resolve(analise, factor, r.data(), nrhs, fios_frentes);
    }
    if (!ok) {
        erro(11, "BAKSUC");
        return -1;
    }
    for (size_t k = 0; k < x.size(); k++) x[k] += r[k];
    // The reaction is the force the support adds: the row of K.x less the
    // load.
    for (int c = 0; c < nrhs; c++) {
        const double *F = aslod + size_t(c) * nsvab, *xf = x.data() + size_t(c) * livre.n;
        double *xc = xdisp + size_t(c) * nsvab, *R = react + size_t(c) * nsvab;
        std::fill(R, R + nsvab, 0.0);
        for (int i = 0; i < nsvab; i++)
            if (incognita[i] >= 0) xc[i] = xf[incognita[i]];
        em_pedacos(npoin, 4096, [&](long long n0, long long n1) {
            for (int n = int(n0); n < n1; n++) {
                if (ifpre[3 * n] != 1 && ifpre[3 * n + 1] != 1 && ifpre[3 * n + 2] != 1) continue;
                double y[3];
                linha_k(n, xc, y);
                for (int k = 0; k < 3; k++)
                    if (ifpre[3 * n + k] == 1) R[3 * n + k] = y[k] - F[3 * n + k];
            }
        });
    }
    return 0;
}

void liberta_factor() { factor = cholesky::factor{}; }

}  // namespace vesnado
