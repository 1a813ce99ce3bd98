// The dense operations on the fronts of the factorisation, on column-major
// blocks with their leading dimensions; m, the order of the front, chooses
// the kernels. From PARA_OPENBLAS up they are OpenBLAS's; below, plain
// loops, since a call of the library costs more than its arithmetic there,
// and a structure of small fronts never loads the library at all. The
// choice depends on the order alone, so the results do not depend on
// anything else.
#pragma once

namespace vesnado::densa {

constexpr int PARA_OPENBLAS = 48;

// The address space the library takes once loaded, and what each thread
// that calls it maps besides what it asks for (OpenBLAS 0.3 on x86-64,
// measured: the library 40 MB; a workspace of 128 MiB at the thread's first
// call, the allocator's arena of 64 MiB, the stack of 8 MiB). The library
// asks again for ever when its workspace cannot be mapped: a thread must
// call it only where the address space holds all this.
constexpr double ESPACO_OPENBLAS = 48.0 * (1 << 20), ESPACO_POR_FIO = 208.0 * (1 << 20);
// The threads, up to nfios, whose calls of the library fit in the address
// space left after pedido bytes, when fronts of order maior_frente take it;
// 0 when not even one fits.
int fios_no_espaco(int maior_frente, double pedido, int nfios);

// Starts loading OpenBLAS, once, when a front of order maior_frente will
// take it (call it before threads start); the first front that takes it
// waits until it is loaded. Without the library every front takes the
// loops.
void prepara(int maior_frente);

// A = L.L' in the lower triangle of the k x k block A: 0, or the column
// (from 1) whose pivot is not a positive number.
int potrf(int m, int k, double *A, int lda);
// B = B.L^-T for B of r rows and k columns, L lower.
void trsm_direita(int m, int r, int k, const double *L, int ldl, double *B, int ldb);
// C = C - A.A' in the lower triangle of the r x r block C, A of r x k.
void syrk(int m, int r, int k, const double *A, int lda, double *C, int ldc);
// B = L^-1.B, or L^-T.B with transposta, for B of k x n, L lower.
void trsm_esquerda(int m, bool transposta, int k, int n, const double *L, int ldl, double *B, int ldb);
// C = C - op(A).B for C of r x n and B of k x n: op(A) = A of r x k, or with
// transposta A' for A of k x r.
void gemm(int m, bool transposta, int r, int n, int k, const double *A, int lda, const double *B, int ldb,
          double *C, int ldc);

}  // namespace vesnado::densa
