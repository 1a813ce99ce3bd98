// Multifrontal supernodal Cholesky factorisation and substitution.
#include "solver/cholesky.h"

#include <amd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <thread>

#include "platform/progend.h"
#include "solver/densa.h"

namespace vesnado {

namespace cholesky {

namespace {

// ---- ordering and analysis, on the groups of unknowns ----

struct grafo {
    std::vector<int> xadj, adj;
};

// The groups' graph: g and h joined when a column of g holds a row of h.
grafo grafo_grupos(const matriz &a)
{
    int ng = int(a.grupo.size()) - 1;
    std::vector<int> de(a.n);
    for (int g = 0; g < ng; g++)
        for (int u = a.grupo[g]; u < a.grupo[g + 1]; u++) de[u] = g;
    grafo G;
    G.xadj.assign(ng + 1, 0);
    std::vector<int> marca(ng, -1);
    for (int g = 0; g < ng; g++) {
        marca[g] = g;
        for (int u = a.grupo[g]; u < a.grupo[g + 1]; u++)
            for (long long q = a.p[u]; q < a.p[u + 1]; q++) {
                int h = de[a.i[q]];
                if (marca[h] != g) {
                    marca[h] = g;
                    G.adj.push_back(h);
                }
            }
        G.xadj[g + 1] = int(G.adj.size());
    }
    return G;
}

// The approximate minimum degree ordering of the groups: ordem[k] is the
// k-th group eliminated. (A nested dissection does 20 % fewer operations on
// the factor of a 200 x 200 frame, but takes five times as long to find as
// the factorisation itself takes.)
bool ordena(grafo &G, std::vector<int> &ordem)
{
    int ng = int(G.xadj.size()) - 1;
    ordem.resize(ng);
    if (G.adj.empty()) {  // no edges: any order (and AMD refuses an empty list)
        for (int g = 0; g < ng; g++) ordem[g] = g;
        return true;
    }
    int r = amd_order(ng, G.xadj.data(), G.adj.data(), ordem.data(), nullptr, nullptr);
    return r == AMD_OK || r == AMD_OK_BUT_JUMBLED;
}

// Postorder of the elimination tree of the groups in the order ordem.
std::vector<int> pos_ordem(const grafo &G, const std::vector<int> &ordem)
{
    int ng = int(ordem.size());
    std::vector<int> lugar(ng), pai(ng, -1), antepassado(ng, -1);
    for (int k = 0; k < ng; k++) lugar[ordem[k]] = k;
    for (int k = 0; k < ng; k++) {
        int g = ordem[k];
        for (int q = G.xadj[g]; q < G.xadj[g + 1]; q++) {
            int j = lugar[G.adj[q]];
            while (j != -1 && j < k) {
                int seguinte = antepassado[j];
                antepassado[j] = k;
                if (seguinte == -1) pai[j] = k;
                j = seguinte;
            }
        }
    }
    std::vector<int> inicio(ng + 1, 0), filhos(ng);
    for (int k = 0; k < ng; k++)
        if (pai[k] >= 0) inicio[pai[k] + 1]++;
    for (int k = 0; k < ng; k++) inicio[k + 1] += inicio[k];
    std::vector<int> cheio(inicio.begin(), inicio.end() - 1);
    for (int k = 0; k < ng; k++)
        if (pai[k] >= 0) filhos[cheio[pai[k]]++] = k;
    std::vector<int> po, pilha;
    po.reserve(ng);
    std::vector<int> proximo(ng);
    for (int r = 0; r < ng; r++) {
        if (pai[r] != -1) continue;
        pilha.push_back(r);
        proximo[r] = inicio[r];
        while (!pilha.empty()) {
            int k = pilha.back();
            if (proximo[k] < inicio[k + 1]) {
                int c = filhos[proximo[k]++];
                proximo[c] = inicio[c];
                pilha.push_back(c);
            } else {
                po.push_back(ordem[k]);
                pilha.pop_back();
            }
        }
    }
    return po;
}

// Supernodes of columns are merged with their parent when the front grows
// by few zeros (the limits of the usual relaxed amalgamation): small fronts
// cost more in calls than in arithmetic.
bool junta(double colunas, double entradas, double zeros)
{
    double z = zeros / entradas;
    return colunas <= 4 || (colunas <= 16 && z < 0.8) || (colunas <= 48 && z < 0.1) || z < 0.05;
}

struct super {
    int g0, g1;       // groups g0 .. g1 (positions in the order)
    double k, r, nz;  // columns, rows below, true entries
    int pai = -1;
};

double entradas(double k, double r) { return k * (k + 1) / 2 + k * r; }

}  // namespace

bool analisa(const matriz &a, analise &s)
try {
    s = analise{};
    s.n = a.n;
    int ng = int(a.grupo.size()) - 1;
    grafo G = grafo_grupos(a);
    std::vector<int> ordem;
    if (!ordena(G, ordem)) return false;
    ordem = pos_ordem(G, ordem);
    std::vector<int> lugar(ng), peso(ng), primeira(ng + 1, 0);
    for (int k = 0; k < ng; k++) {
        lugar[ordem[k]] = k;
        peso[k] = a.grupo[ordem[k] + 1] - a.grupo[ordem[k]];
        primeira[k + 1] = primeira[k] + peso[k];
    }
    // The rows of each group's column of L, in groups after it.
    std::vector<std::vector<int>> estrut(ng);
    std::vector<int> pai(ng, -1), nfilhos(ng, 0), marca(ng, -1);
    std::vector<std::vector<int>> filhos(ng);
    for (int k = 0; k < ng; k++) {
        std::vector<int> &e = estrut[k];
        marca[k] = k;
        int g = ordem[k];
        for (int q = G.xadj[g]; q < G.xadj[g + 1]; q++) {
            int j = lugar[G.adj[q]];
            if (j > k && marca[j] != k) {
                marca[j] = k;
                e.push_back(j);
            }
        }
        for (int c : filhos[k])
            for (size_t t = 1; t < estrut[c].size(); t++) {
                int j = estrut[c][t];
                if (marca[j] != k) {
                    marca[j] = k;
                    e.push_back(j);
                }
            }
        std::sort(e.begin(), e.end());
        if (!e.empty()) {
            pai[k] = e[0];
            filhos[e[0]].push_back(k);
            nfilhos[e[0]]++;
        }
    }
    auto linhas_de = [&](int k) {
        double r = 0;
        for (int j : estrut[k]) r += peso[j];
        return r;
    };
    // Fundamental supernodes, then amalgamated ones.
    std::vector<super> sn;
    for (int k = 0; k < ng; k++) {
        if (!sn.empty() && pai[k - 1] == k && nfilhos[k] == 1 &&
            estrut[k - 1].size() == estrut[k].size() + 1) {
            super &t = sn.back();
            t.g1 = k;
            t.k += peso[k];
            t.r = linhas_de(k);
            t.nz = entradas(t.k, t.r);
        } else {
            double r = linhas_de(k);
            sn.push_back({k, k, double(peso[k]), r, entradas(peso[k], r)});
        }
        (void)0;
    }
    std::vector<super> junto;
    std::vector<int> dono(ng);
    for (super t : sn) {
        while (!junto.empty()) {
            super &c = junto.back();
            if (pai[c.g1] < t.g0 || pai[c.g1] > t.g1) break;
            double k = c.k + t.k, e = entradas(k, t.r);
            if (!junta(k, e, e - c.nz - t.nz)) break;
            t.g0 = c.g0;
            t.k = k;
            t.nz += c.nz;
            junto.pop_back();
        }
        junto.push_back(t);
    }
    int ns = int(junto.size());
    for (int q = 0; q < ns; q++)
        for (int k = junto[q].g0; k <= junto[q].g1; k++) dono[k] = q;
    s.perm.resize(a.n);
    s.pos.resize(a.n);
    for (int k = 0; k < ng; k++)
        for (int t = 0; t < peso[k]; t++) {
            s.perm[primeira[k] + t] = a.grupo[ordem[k]] + t;
            s.pos[a.grupo[ordem[k]] + t] = primeira[k] + t;
        }
    s.col.resize(ns + 1);
    s.lin.assign(ns + 1, 0);
    s.bloco.assign(ns + 1, 0);
    s.pai.assign(ns, -1);
    for (int q = 0; q < ns; q++) {
        const super &t = junto[q];
        s.col[q] = primeira[t.g0];
        for (int j : estrut[t.g1])
            for (int u = 0; u < peso[j]; u++) s.linhas.push_back(primeira[j] + u);
        s.lin[q + 1] = (long long)s.linhas.size();
        long long r = s.lin[q + 1] - s.lin[q], k = primeira[t.g1 + 1] - primeira[t.g0];
        s.bloco[q + 1] = s.bloco[q] + (k + r) * k;
        s.actualizacoes += double(r) * double(r);
        if (pai[t.g1] >= 0) s.pai[q] = dono[pai[t.g1]];
    }
    s.col[ns] = a.n;
    s.filho.assign(ns + 1, 0);
    for (int q = 0; q < ns; q++)
        if (s.pai[q] >= 0) s.filho[s.pai[q] + 1]++;
    for (int q = 0; q < ns; q++) s.filho[q + 1] += s.filho[q];
    s.filhos.resize(s.filho[ns]);
    std::vector<int> cheio(s.filho.begin(), s.filho.end() - 1);
    for (int q = 0; q < ns; q++)
        if (s.pai[q] >= 0) s.filhos[cheio[s.pai[q]]++] = q;
    return true;
} catch (const std::bad_alloc &) {
    s = analise{};
    return false;
}

namespace {

// ---- the fronts in threads ----

// Runs f(q, t) for every supernode q on nfios threads (t the thread's
// number): upwards, each after all its children; downwards, each after its
// parent; false when an f was false (the others then stop). The lower
// subtrees, each at most a small share of the work, are one thread's whole,
// in order; the fronts above them are dealt one by one as they become
// ready. One thread goes through them all in order.
constexpr double TRABALHO_POR_FIO = 2e6;

template <class F> bool percorre(const analise &s, bool subir, int nfios, F f)
{
    int ns = int(s.pai.size());
    if (nfios <= 1 || ns < 2) {
        for (int k = 0; k < ns; k++)
            if (!f(subir ? k : ns - 1 - k, 0)) return false;
        return true;
    }
    // The work below each front (its entries times its order, about its
    // share of the factorisation's operations) and the size of its subtree,
    // which ends at it in the supernodes' order; what each front waits for,
    // and the fronts ready, room for all of them, so that the threads never
    // allocate (an exception in one would end the program). One thread
    // needs none of these.
    std::vector<double> w;
    std::vector<int> tamanho, falta, prontos;
    try {
        w.assign(ns, 0.0);
        tamanho.assign(ns, 1);
        falta.assign(ns, 0);
        prontos.reserve(ns);
    } catch (const std::bad_alloc &) {
        return percorre(s, subir, 1, f);
    }
    double total = 0;
    for (int q = 0; q < ns; q++) {
        double m = double(s.col[q + 1] - s.col[q]) + double(s.lin[q + 1] - s.lin[q]);
        w[q] += double(s.bloco[q + 1] - s.bloco[q]) * m;
        if (s.pai[q] >= 0) {
            w[s.pai[q]] += w[q];
            tamanho[s.pai[q]] += tamanho[q];
        } else total += w[q];
    }
    // A thread for each TRABALHO_POR_FIO of work at most: starting one costs
    // as much as a front of that size.
    nfios = int(std::min<double>(nfios, 1 + total / TRABALHO_POR_FIO));
    if (nfios == 1) return percorre(s, subir, 1, f);
    const double limite = total / (8.0 * nfios);
    auto inteira = [&](int q) { return w[q] <= limite; };
    auto cabeca = [&](int q) { return inteira(q) && (s.pai[q] < 0 || !inteira(s.pai[q])); };
    for (int q = 0; q < ns; q++) {
        if (subir && !inteira(q)) falta[q] = s.filho[q + 1] - s.filho[q];
        if (subir ? cabeca(q) || (!inteira(q) && falta[q] == 0) : s.pai[q] < 0) prontos.push_back(q);
    }
    std::mutex m;
    std::condition_variable cv;
    int emcurso = 0, feitos = 0;
    bool parar = false;
    auto trabalha = [&](int t) {
        std::unique_lock<std::mutex> l(m);
        for (;;) {
            cv.wait(l, [&] { return parar || !prontos.empty() || emcurso == 0; });
            if (parar || prontos.empty()) return;
            int q = prontos.back();
            prontos.pop_back();
            emcurso++;
            l.unlock();
            bool ok = true;
            int n = inteira(q) ? tamanho[q] : 1;
            for (int k = 0; ok && k < n; k++) ok = f(subir ? q - n + 1 + k : q - k, t);
            l.lock();
            emcurso--;
            feitos += n;
            parar = parar || !ok;
            if (subir) {
                int p = s.pai[q];
                if (p >= 0 && --falta[p] == 0) prontos.push_back(p);
            } else if (!inteira(q))
                for (int c = s.filho[q]; c < s.filho[q + 1]; c++) prontos.push_back(s.filhos[c]);
            cv.notify_all();
        }
    };
    // The threads started go on when the next cannot start (no resources,
    // or no memory for it or the list): they are joined, not dropped.
    std::vector<std::thread> fios;
    try {
        for (int t = 1; t < nfios; t++)
            fios.emplace_back([&, t] {
                signals_to_main_thread();
                trabalha(t);
            });
    } catch (const std::exception &) {
    }
    trabalha(0);
    for (auto &th : fios) th.join();
    return !parar && feitos == ns;
}

}  // namespace

namespace {

// The order of the largest front.
int maior_frente(const analise &s)
{
    int m = 0;
    for (size_t q = 0; q + 1 < s.col.size(); q++)
        m = std::max(m, int(s.col[q + 1] - s.col[q] + s.lin[q + 1] - s.lin[q]));
    return m;
}

}  // namespace

void prepara(const analise &s) { densa::prepara(maior_frente(s)); }

int fios_no_espaco(const analise &s, double pedido, int nfios)
{
    return densa::fios_no_espaco(maior_frente(s), pedido, nfios);
}

int factoriza(const matriz &a, const analise &s, factor &f, double relativo, double minimo, int nfios)
{
    prepara(s);
    int ns = int(s.pai.size());
    std::vector<std::unique_ptr<double[]>> U;
    std::vector<std::vector<int>> mapa;
    try {
        // Each front clears its own columns, in its thread.
        f.L.reset(new double[s.entradas()]);
        U.resize(ns);
        mapa.assign(std::max(1, nfios), std::vector<int>(s.n));
    } catch (const std::bad_alloc &) {
        return -1;
    }
    std::atomic<int> resultado{0};
    bool ok = percorre(s, true, nfios, [&](int q, int t) {
        int c0 = s.col[q], k = s.col[q + 1] - c0, r = int(s.lin[q + 1] - s.lin[q]), m = k + r;
        const int *linhas = s.linhas.data() + s.lin[q];
        double *Ls = f.L.get() + s.bloco[q];
        std::fill(Ls, Ls + size_t(m) * k, 0.0);
        std::vector<int> &mp = mapa[t];
        for (int j = 0; j < k; j++) mp[c0 + j] = j;
        for (int i = 0; i < r; i++) mp[linhas[i]] = k + i;
        double *Uq = nullptr;
        if (r > 0) {
            Uq = new (std::nothrow) double[size_t(r) * r];
            if (!Uq) {
                resultado = -1;
                return false;
            }
            U[q].reset(Uq);
            // Only the lower triangle is summed into and read.
            for (int j = 0; j < r; j++) std::fill(Uq + size_t(j) * r + j, Uq + size_t(j + 1) * r, 0.0);
        }
        for (int j = 0; j < k; j++) {
            int u = s.perm[c0 + j];
            double *coluna = Ls + size_t(j) * m;
            for (long long p = a.p[u]; p < a.p[u + 1]; p++) {
                int pv = s.pos[a.i[p]];
                if (pv >= c0 + j) coluna[mp[pv]] += a.x[p];
            }
        }
        for (int cc = s.filho[q]; cc < s.filho[q + 1]; cc++) {
            int c = s.filhos[cc], rc = int(s.lin[c + 1] - s.lin[c]);
            const int *lc = s.linhas.data() + s.lin[c];
            const double *Uc = U[c].get();
            for (int jj = 0; jj < rc; jj++) {
                int tj = mp[lc[jj]];
                double *destino = tj < k ? Ls + size_t(tj) * m : Uq + size_t(tj - k) * r - k;
                const double *origem = Uc + size_t(jj) * rc;
                for (int ii = jj; ii < rc; ii++) destino[mp[lc[ii]]] += origem[ii];
            }
            U[c].reset();
        }
        if (densa::potrf(m, k, Ls, m) != 0) {
            resultado = 1;
            return false;
        }
        for (int j = 0; j < k; j++) {
            int u = s.perm[c0 + j];
            double d = 0;
            for (long long p = a.p[u]; p < a.p[u + 1]; p++)
                if (a.i[p] == u) d = a.x[p];
            double pivot = Ls[size_t(j) * m + j] * Ls[size_t(j) * m + j];
            if (!(pivot >= minimo && pivot > relativo * std::fabs(d))) {
                resultado = 1;
                return false;
            }
        }
        if (r > 0) {
            densa::trsm_direita(m, r, k, Ls, m, Ls + k, m);
            densa::syrk(m, r, k, Ls + k, m, Uq, r);
        }
        return true;
    });
    if (!ok) return resultado.load() == -1 ? -1 : 1;
    return 0;
}

bool resolve(const analise &s, const factor &f, double *b, int nrhs, int nfios)
{
    prepara(s);
    int ns = int(s.pai.size()), n = s.n;
    std::vector<double> y;
    std::vector<std::unique_ptr<double[]>> V;
    try {
        y.resize(size_t(n) * nrhs);
        V.resize(ns);
    } catch (const std::bad_alloc &) {
        return false;
    }
    for (int c = 0; c < nrhs; c++)
        for (int u = 0; u < n; u++) y[size_t(c) * n + s.pos[u]] = b[size_t(c) * n + u];
    // Forward: each front gathers its columns and its children's updates,
    // solves its diagonal block and hands the update of its rows upwards.
    bool ok = percorre(s, true, nfios, [&](int q, int) {
        int c0 = s.col[q], k = s.col[q + 1] - c0, r = int(s.lin[q + 1] - s.lin[q]), m = k + r;
        const int *linhas = s.linhas.data() + s.lin[q];
        const double *Ls = f.L.get() + s.bloco[q];
        std::unique_ptr<double[]> W(new (std::nothrow) double[size_t(m) * nrhs]());
        if (!W) return false;
        for (int c = 0; c < nrhs; c++)
            for (int j = 0; j < k; j++) W[size_t(c) * m + j] = y[size_t(c) * n + c0 + j];
        for (int cc = s.filho[q]; cc < s.filho[q + 1]; cc++) {
            int h = s.filhos[cc], rh = int(s.lin[h + 1] - s.lin[h]);
            const int *lh = s.linhas.data() + s.lin[h];
            const double *Vh = V[h].get();
            // The child's rows are this front's columns or rows, in order.
            for (int ii = 0, t = 0; ii < rh; ii++) {
                int alvo = lh[ii];
                int lugar;
                if (alvo < c0 + k) lugar = alvo - c0;
                else {
                    while (linhas[t] != alvo) t++;
                    lugar = k + t;
                }
                for (int c = 0; c < nrhs; c++) W[size_t(c) * m + lugar] += Vh[size_t(c) * rh + ii];
            }
            V[h].reset();
        }
        densa::trsm_esquerda(m, false, k, nrhs, Ls, m, W.get(), m);
        for (int c = 0; c < nrhs; c++)
            for (int j = 0; j < k; j++) y[size_t(c) * n + c0 + j] = W[size_t(c) * m + j];
        if (r > 0) {
            double *Vq = new (std::nothrow) double[size_t(r) * nrhs];
            if (!Vq) return false;
            V[q].reset(Vq);
            for (int c = 0; c < nrhs; c++)
                for (int i = 0; i < r; i++) Vq[size_t(c) * r + i] = W[size_t(c) * m + k + i];
            densa::gemm(m, false, r, nrhs, k, Ls + k, m, W.get(), m, Vq, r);
        }
        return true;
    });
    if (!ok) return false;
    // Back: each front takes its rows' values, final already, from above.
    ok = percorre(s, false, nfios, [&](int q, int) {
        int c0 = s.col[q], k = s.col[q + 1] - c0, r = int(s.lin[q + 1] - s.lin[q]), m = k + r;
        const int *linhas = s.linhas.data() + s.lin[q];
        const double *Ls = f.L.get() + s.bloco[q];
        std::unique_ptr<double[]> W(new (std::nothrow) double[size_t(m) * nrhs]);
        if (!W) return false;
        for (int c = 0; c < nrhs; c++) {
            for (int j = 0; j < k; j++) W[size_t(c) * m + j] = y[size_t(c) * n + c0 + j];
            for (int i = 0; i < r; i++) W[size_t(c) * m + k + i] = y[size_t(c) * n + linhas[i]];
        }
        if (r > 0) densa::gemm(m, true, k, nrhs, r, Ls + k, m, W.get() + k, m, W.get(), m);
        densa::trsm_esquerda(m, true, k, nrhs, Ls, m, W.get(), m);
        for (int c = 0; c < nrhs; c++)
            for (int j = 0; j < k; j++) y[size_t(c) * n + c0 + j] = W[size_t(c) * m + j];
        return true;
    });
    if (!ok) return false;
    for (int c = 0; c < nrhs; c++)
        for (int u = 0; u < n; u++) b[size_t(c) * n + u] = y[size_t(c) * n + s.pos[u]];
    return true;
}

}  // namespace cholesky

}  // namespace vesnado
