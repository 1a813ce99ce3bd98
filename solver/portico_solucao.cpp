// Assembly of the structure's band, kept in memory with each bar's
// transformation and force-recovery matrices, and the banded solution with
// prescribed values at the restrained degrees of freedom, in double
// precision. Every entry of the stored bar matrices is rounded to six
// decimals as a "%f" text record would hold it: the results depend on that
// rounding.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "kit/erro.h"
#include "platform/memavail.h"
#include "platform/recursos.h"
#include "solver/arred6.h"
#include "solver/band.h"
#include "solver/portico.h"

namespace vesnado {

namespace {

float *mat_T, *mat_KT;  // nelem x 36 each, row by row
double *banda;          // nsvab x LBAND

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

// Adds the bar's global matrix to the band's upper part.
void espalha(const double Kg[6][6], int bar, double *astif)
{
    for (int a = 0; a < 2; a++)
        for (int k = 0; k < 3; k++)
            for (int b = 0; b < 2; b++)
                for (int m = 0; m < 3; m++) {
                    int r = 3 * (lnods[2 * bar + a] - 1) + k, c = 3 * (lnods[2 * bar + b] - 1) + m;
                    if (r <= c) astif[(long long)r * LBAND + nfunc(r, c)] += Kg[3 * a + k][3 * b + m];
                }
}

}  // namespace

void liberta_matrizes()
{
    for (float **p : {&mat_T, &mat_KT}) {
        delete[] * p;
        *p = nullptr;
    }
    delete[] banda;
    banda = nullptr;
}

int mariec(const char *)
{
    liberta_matrizes();
    LBAND = comp_band(lnods, nelem, ndofn);
    long long n = (long long)LBAND * nsvab;
    // Refused before asking: an allocation beyond what the machine has
    // could succeed and then swap, or be killed on first use.
    if (fits_in_memory(double(n) * sizeof(double) + 72.0 * nelem * sizeof(float))) {
        banda = new (std::nothrow) double[n];
        mat_T = new (std::nothrow) float[36LL * nelem];
        mat_KT = new (std::nothrow) float[36LL * nelem];
    }
    if (!banda || !mat_T || !mat_KT) {
        liberta_matrizes();
        erro(11, "MARIEC");
        return -1;
    }
    ini_astif(LBAND, nsvab, banda);
    for (int bar = 0; bar < nelem; bar++) {
        float K[6][6], T[6][6], Tt[6][6], B[6][6], cosen, sen;
        double Kg[6][6];
        m_smarie(bar, matno, nprop, K, eleng, props, tipo_barra, poisson, garea);
        C_cosen(bar, cosen, sen, lnods, coord);
        transformacao(T, cosen, sen);
        guarda(mat_T + 36LL * bar, T);
        for (int r = 0; r < 6; r++)
            for (int c = 0; c < 6; c++) Tt[r][c] = T[c][r];
        produto(K, Tt, B);
        guarda(mat_KT + 36LL * bar, B);
        produto(T, B, Kg);
        espalha(Kg, bar, banda);
    }
    return 0;
}

void le_T(int bar, float T[6][6]) { copia(T, mat_T + 36LL * bar); }

void le_KT(int bar, float B[6][6]) { copia(B, mat_KT + 36LL * bar); }

namespace {

void falta_astif(const char *nome)
{
    char fich[16];
    std::snprintf(fich, sizeof fich, "%.8s.003", nome);
    erro_fich(fich, "L_ASTIF");
}

}  // namespace

// No fused forms: the build forbids contraction and neither clone enables
// it, so the vector forms give the scalar results bit for bit.
[[gnu::target_clones("avx2", "default")]] void resta_linha(double *__restrict e, const double *__restrict r,
                                                           double factor, int n)
{
    for (int k = 0; k < n; k++) e[k] = e[k] - factor * r[k];
}

int le_astif(double *p, const char *nome)
{
    if (!banda) {
        falta_astif(nome);
        return -1;
    }
    std::copy(banda, banda + (long long)LBAND * nsvab, p);
    return 0;
}

double *toma_astif(const char *nome)
{
    if (!banda) falta_astif(nome);
    double *p = banda;
    banda = nullptr;
    return p;
}

void ini_astif(int lband, int nsvab, double *astif)
{
    std::fill(astif, astif + (long long)lband * nsvab, 0.0);
}

int fios_eliminacao = 0;

namespace {

// A NaN pivot is no pivot either.
bool pivot_aceite(double pivot, double diagonal)
{
    double p = std::fabs(pivot);
    return p >= 1e-10 && p > PIVOT_RELATIVO * std::fabs(diagonal);
}

// Steps of the elimination taken together: their pivot rows are made final
// first, then every later row they reach gets the whole group's updates in
// step order while it is in the cache. Each entry still sees the operations
// of the step-by-step elimination in the same order.
constexpr int PASSOS_POR_GRUPO = 16;

// Step ie applied to row ir (ie < ir < the end of row ie's band).
void passo(double *astif, int ie, int ir, int fim)
{
    const double *linha = astif + (long long)ie * LBAND;
    double factor = linha[nfunc(ie, ir)] / linha[0];
    if (factor != 0) resta_linha(astif + (long long)ir * LBAND, linha + nfunc(ie, ir), factor, fim - ir);
}

// The group of steps k .. kf - 1 on its own pivot rows; false at a refused
// pivot.
bool grupo(double *astif, const double *diagonal, int k, int kf)
{
    for (int ie = k; ie < kf; ie++) {
        if (ifpre[ie] != 0) continue;
        if (!pivot_aceite(astif[(long long)ie * LBAND], diagonal[ie])) return false;
        int fim = tband(ie, LBAND, nsvab);
        for (int ir = ie + 1; ir < std::min(kf, fim); ir++) passo(astif, ie, ir, fim);
    }
    return true;
}

// The group's updates of row ir >= kf.
void linha_depois(double *astif, int k, int kf, int ir)
{
    for (int ie = k; ie < kf; ie++) {
        int fim = tband(ie, LBAND, nsvab);
        if (ifpre[ie] == 0 && ir < fim) passo(astif, ie, ir, fim);
    }
}

// Every thread waits here until all have come; it spins, since a wait is a
// few microseconds and sleeping or giving the processor away at once would,
// on a busy machine, stop the others for a time slice (measured: several
// times slower).
class barreira {
    alignas(64) std::atomic<int> chegados{0};
    alignas(64) std::atomic<int> volta{0};
    int n;

public:
    explicit barreira(int n) : n(n) {}
    void espera()
    {
        int v = volta.load(std::memory_order_relaxed);
        if (chegados.fetch_add(1, std::memory_order_acq_rel) == n - 1) {
            chegados.store(0, std::memory_order_relaxed);
            volta.store(v + 1, std::memory_order_release);
            return;
        }
        for (int i = 0; volta.load(std::memory_order_acquire) == v; i++)
            if (i > (1 << 16)) std::this_thread::yield();
    }
};

// The elimination shared by nfios threads. While the others update the rows
// a group reaches, thread 0 gives the next group's pivot rows this group's
// updates and makes them final, so each group costs one meeting and no
// thread waits for the pivots. The other threads share the rows below in
// runs of LINHAS_SEGUIDAS, dealt to threads 1, 2, .. nfios - 1 and back
// again, the same rows every group so that they stay in their caches: a
// row's work falls with its distance from the pivots, and dealing back and
// forth evens the shares (dealt one way only, the last threads waited for
// the first at every group). Runs keep rows that share a cache line at
// their ends mostly with one thread. Thread 0 also takes the group's last
// rows, as many as even its share with the others'.
constexpr int LINHAS_SEGUIDAS = 4;

// Entries that step ie changes in row ir.
long long trabalho(int ie, int ir) { return std::max(0, ie + LBAND - ir); }

// How many of the last rows a group reaches thread 0 takes besides the next
// group's pivot rows, whose work is their updates and their own steps;
// counted on a group away from the ends. Few threads leave it a share of
// rows; many, none.
int cauda_fio0(int nfios)
{
    const int P = PASSOS_POR_GRUPO;
    long long pivots = 0, resto = 0;
    for (int ir = P; ir < 2 * P; ir++)
        for (int ie = 0; ie < P; ie++) pivots += trabalho(ie, ir);
    for (int ie = P; ie < 2 * P; ie++)
        for (int ir = ie + 1; ir < 2 * P; ir++) pivots += trabalho(ie, ir);
    std::vector<long long> linhas;
    for (int ir = 2 * P; ir < P - 1 + LBAND; ir++) {
        long long w = 0;
        for (int ie = 0; ie < P; ie++) w += trabalho(ie, ir);
        linhas.push_back(w);
        resto += w;
    }
    long long alvo = (resto - (nfios - 1) * pivots) / nfios, feito = 0;
    int cauda = 0;
    for (auto i = linhas.rbegin(); i != linhas.rend() && feito + *i <= alvo; ++i, cauda++) feito += *i;
    return cauda;
}

struct eliminacao {
    double *astif;
    const double *diagonal;
    int nfios;
    barreira juntos;
    int cauda = cauda_fio0(nfios);
    bool recusado[2] = {};  // by group parity, written by thread 0 a barrier before it is read

    // The thread of row ir, between the next pivots and thread 0's last rows.
    int dono(int ir) const
    {
        int n = nfios - 1, c = ir / LINHAS_SEGUIDAS % (2 * n);
        return 1 + (c < n ? c : 2 * n - 1 - c);
    }

    // Thread t's share; false at a refused pivot, which every thread learns
    // after the same barrier.
    bool parte(int t)
    {
        if (t == 0) recusado[0] = !grupo(astif, diagonal, 0, std::min(PASSOS_POR_GRUPO, nsvab));
        if (nfios > 1) juntos.espera();
        for (int k = 0, g = 0; k < nsvab; k += PASSOS_POR_GRUPO, g++) {
            if (recusado[g % 2]) return false;
            int kf = std::min(k + PASSOS_POR_GRUPO, nsvab);
            int ultima = std::min(kf - 1 + LBAND, nsvab);  // one past the last row the group reaches
            int seguinte = std::min(kf + PASSOS_POR_GRUPO, nsvab);
            int corte = nfios == 1 ? seguinte : std::max(seguinte, ultima - cauda);
            if (t == 0) {
                for (int ir = kf; ir < std::min(seguinte, ultima); ir++) linha_depois(astif, k, kf, ir);
                recusado[(g + 1) % 2] = !grupo(astif, diagonal, kf, seguinte);
                for (int ir = corte; ir < ultima; ir++) linha_depois(astif, k, kf, ir);
            } else
                for (int ir = seguinte; ir < corte; ir++)
                    if (dono(ir) == t) linha_depois(astif, k, kf, ir);
            if (nfios > 1) juntos.espera();
        }
        return true;
    }
};

// Threads pay for their meetings only on wide bands, with enough rows a
// group for each; beyond eight the pivot rows, made by one thread, and the
// meetings outweigh the gain (measured on 10 x 100 to 200 x 200 frames).
constexpr int BANDA_MIN_FIOS = 256, LINHAS_POR_FIO = 32, MAX_FIOS = 8;

int fios_para(int lband)
{
    if (lband < BANDA_MIN_FIOS) return 1;
    int n = fios_eliminacao > 0 ? fios_eliminacao : std::min(MAX_FIOS, nucleos_disponiveis());
    return std::max(1, std::min(n, lband / LINHAS_POR_FIO));
}

// Runs the parts in threads. The threads start together once all exist;
// when one cannot be started the others leave untouched and the caller does
// the work alone. 1 done, 0 a refused pivot, -1 no threads.
int elimina_em_fios(double *astif, const double *diagonal, int nfios)
{
    eliminacao e{astif, diagonal, nfios, barreira(nfios)};
    if (nfios == 1) return e.parte(0);
    std::atomic<int> partida{0};
    std::vector<char> ok(nfios, 1);
    std::vector<std::thread> fios;
    auto corre = [&](int t) {
        while (partida.load(std::memory_order_acquire) == 0) std::this_thread::yield();
        if (partida.load(std::memory_order_relaxed) > 0) ok[t] = e.parte(t);
    };
    try {
        for (int t = 1; t < nfios; t++) fios.emplace_back(corre, t);
    } catch (const std::system_error &) {
        partida.store(-1, std::memory_order_release);
        for (auto &f : fios) f.join();
        return -1;
    }
    partida.store(1, std::memory_order_release);
    ok[0] = e.parte(0);
    for (auto &f : fios) f.join();
    return std::all_of(ok.begin(), ok.end(), [](char c) { return c != 0; });
}

}  // namespace

// Step ie changes rows ie+1 .. only, so row ie is final once its step comes:
// the eliminated band holds every pivot row as the right-hand sides need it.
int elimina_banda(double *astif)
{
    std::vector<double> diagonal;
    try {
        diagonal.resize(nsvab);
    } catch (const std::bad_alloc &) {
        erro(11, "GREDOC");
        return -1;
    }
    for (int i = 0; i < nsvab; i++) diagonal[i] = astif[(long long)i * LBAND];
    int r = elimina_em_fios(astif, diagonal.data(), fios_para(LBAND));
    if (r < 0) r = elimina_em_fios(astif, diagonal.data(), 1);
    if (r == 0) {
        erro(10, "GREDOC");
        return -1;
    }
    return 0;
}

void reduz_carga(const double *astif, double *aslod, const double *pefix)
{
    for (int ie = 0; ie < nsvab; ie++) {
        const double *linha = astif + (long long)ie * LBAND;
        int fim = tband(ie, LBAND, nsvab);
        if (ifpre[ie] == 0) {
            double pivot = linha[0], a = aslod[ie];
            for (int ir = ie + 1; ir < fim; ir++) {
                double factor = linha[nfunc(ie, ir)] / pivot;
                if (factor != 0) aslod[ir] = aslod[ir] - factor * a;
            }
        } else if (ifpre[ie] == 1) {
            for (int ir = ie; ir < fim; ir++) aslod[ir] = aslod[ir] - pefix[ie] * linha[nfunc(ie, ir)];
        }
    }
}

int gredoc(double *astif, double *aslod, double *pefix)
{
    if (elimina_banda(astif) != 0) return -1;
    reduz_carga(astif, aslod, pefix);
    return 0;
}

void bak_1(double *xdisp, double *react, const double *astif, const double *aslod, const int *ifpre,
           const double *pefix)
{
    for (int n = nsvab - 1; n >= 0; n--) {
        const double *linha = astif + (long long)n * LBAND;
        double resid = aslod[n];
        for (int ic = n + 1; ic < tband(n, LBAND, nsvab); ic++)
            resid = resid - linha[nfunc(n, ic)] * xdisp[ic];
        if (ifpre[n] == 0) xdisp[n] = resid / linha[0];
        else if (ifpre[n] == 1) {
            xdisp[n] = pefix[n];
            react[n] = -resid;
        }
    }
}

}  // namespace vesnado
