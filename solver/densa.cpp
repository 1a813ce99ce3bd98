#include "solver/densa.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <future>
#include <mutex>
#include <system_error>

#include "platform/memavail.h"
#include "platform/progend.h"

namespace vesnado::densa {

namespace {

// OpenBLAS's kernels, looked up when it is loaded.
struct nucleos {
    void (*potrf)(const char *, const int *, double *, const int *, int *);
    void (*trsm)(const char *, const char *, const char *, const char *, const int *, const int *,
                 const double *, const double *, const int *, double *, const int *);
    void (*syrk)(const char *, const char *, const int *, const int *, const double *, const double *,
                 const int *, const double *, double *, const int *);
    void (*gemm)(const char *, const char *, const int *, const int *, const int *, const double *,
                 const double *, const int *, const double *, const int *, const double *, double *,
                 const int *);
};

nucleos openblas;

// The library and its kernels; it is loaded once and stays.
const nucleos *carrega()
{
    void *h = dlopen("libopenblas.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!h) return nullptr;
    openblas.potrf = reinterpret_cast<decltype(openblas.potrf)>(dlsym(h, "dpotrf_"));
    openblas.trsm = reinterpret_cast<decltype(openblas.trsm)>(dlsym(h, "dtrsm_"));
    openblas.syrk = reinterpret_cast<decltype(openblas.syrk)>(dlsym(h, "dsyrk_"));
    openblas.gemm = reinterpret_cast<decltype(openblas.gemm)>(dlsym(h, "dgemm_"));
    if (!openblas.potrf || !openblas.trsm || !openblas.syrk || !openblas.gemm) return nullptr;
    return &openblas;
}

// Loading takes 2 ms, as long as the whole factorisation of a small frame:
// it runs in a thread of its own while the assembly and the smaller fronts
// go on, and the first front that takes the library waits for it.
std::once_flag pedido;
std::shared_future<const nucleos *> biblioteca;

// The library's kernels for a front of order m, or none.
const nucleos *para(int m) { return m >= PARA_OPENBLAS && biblioteca.valid() ? biblioteca.get() : nullptr; }

const double UM = 1, MENOS_UM = -1;

}  // namespace

int fios_no_espaco(int maior_frente, double pedido, int nfios)
{
    if (maior_frente < PARA_OPENBLAS) return nfios;
    double cabem = std::floor((address_space_room() - pedido - ESPACO_OPENBLAS) / ESPACO_POR_FIO);
    return int(std::clamp<double>(cabem, 0, nfios));
}

void prepara(int maior_frente)
{
    if (maior_frente < PARA_OPENBLAS) return;
    std::call_once(pedido, [] {
        // The library is told first to start no threads of its own: the
        // fronts are shared by ours, each calling it on one thread, and its
        // threads would make every later standard-stream call of the program
        // lock (a tenth more time to read a large structure file, measured).
        setenv("OPENBLAS_NUM_THREADS", "1", 1);
        try {
            biblioteca = std::async(std::launch::async, [] {
                             signals_to_main_thread();
                             return carrega();
                         }).share();
        } catch (const std::system_error &) {
            biblioteca = std::async(std::launch::deferred, carrega).share();
        }
    });
}

int potrf(int m, int k, double *A, int lda)
{
    if (const nucleos *n = para(m)) {
        int info = 0;
        n->potrf("L", &k, A, &lda, &info);
        return info;
    }
    for (int j = 0; j < k; j++) {
        double *cj = A + size_t(j) * lda;
        for (int p = 0; p < j; p++) {
            const double *cp = A + size_t(p) * lda;
            for (int i = j; i < k; i++) cj[i] -= cp[j] * cp[i];
        }
        if (!(cj[j] > 0)) return j + 1;
        double d = std::sqrt(cj[j]);
        cj[j] = d;
        for (int i = j + 1; i < k; i++) cj[i] /= d;
    }
    return 0;
}

void trsm_direita(int m, int r, int k, const double *L, int ldl, double *B, int ldb)
{
    if (const nucleos *n = para(m)) return n->trsm("R", "L", "T", "N", &r, &k, &UM, L, &ldl, B, &ldb);
    // Column j of B.L^-T: (B_j - sum over p < j of X_p L(j, p)) / L(j, j).
    for (int j = 0; j < k; j++) {
        double *bj = B + size_t(j) * ldb;
        for (int p = 0; p < j; p++) {
            double l = L[j + size_t(p) * ldl];
            const double *bp = B + size_t(p) * ldb;
            for (int i = 0; i < r; i++) bj[i] -= bp[i] * l;
        }
        double d = L[j + size_t(j) * ldl];
        for (int i = 0; i < r; i++) bj[i] /= d;
    }
}

void syrk(int m, int r, int k, const double *A, int lda, double *C, int ldc)
{
    if (const nucleos *n = para(m)) return n->syrk("L", "N", &r, &k, &MENOS_UM, A, &lda, &UM, C, &ldc);
    for (int j = 0; j < r; j++) {
        double *cj = C + size_t(j) * ldc;
        for (int p = 0; p < k; p++) {
            const double *ap = A + size_t(p) * lda;
            double a = ap[j];
            for (int i = j; i < r; i++) cj[i] -= ap[i] * a;
        }
    }
}

void trsm_esquerda(int m, bool transposta, int k, int n, const double *L, int ldl, double *B, int ldb)
{
    if (const nucleos *b = para(m))
        return b->trsm("L", "L", transposta ? "T" : "N", "N", &k, &n, &UM, L, &ldl, B, &ldb);
    for (int c = 0; c < n; c++) {
        double *x = B + size_t(c) * ldb;
        if (!transposta)
            for (int j = 0; j < k; j++) {
                const double *lj = L + size_t(j) * ldl;
                x[j] /= lj[j];
                for (int i = j + 1; i < k; i++) x[i] -= lj[i] * x[j];
            }
        else
            for (int j = k - 1; j >= 0; j--) {
                const double *lj = L + size_t(j) * ldl;
                double t = x[j];
                for (int i = j + 1; i < k; i++) t -= lj[i] * x[i];
                x[j] = t / lj[j];
            }
    }
}

void gemm(int m, bool transposta, int r, int n, int k, const double *A, int lda, const double *B, int ldb,
          double *C, int ldc)
{
    if (const nucleos *b = para(m))
        return b->gemm(transposta ? "T" : "N", "N", &r, &n, &k, &MENOS_UM, A, &lda, B, &ldb, &UM, C, &ldc);
    for (int c = 0; c < n; c++) {
        const double *bc = B + size_t(c) * ldb;
        double *cc = C + size_t(c) * ldc;
        if (!transposta)
            for (int p = 0; p < k; p++) {
                const double *ap = A + size_t(p) * lda;
                for (int i = 0; i < r; i++) cc[i] -= ap[i] * bc[p];
            }
        else
            for (int i = 0; i < r; i++) {
                const double *ai = A + size_t(i) * lda;
                double t = 0;
                for (int p = 0; p < k; p++) t += ai[p] * bc[p];
                cc[i] -= t;
            }
    }
}

}  // namespace vesnado::densa
