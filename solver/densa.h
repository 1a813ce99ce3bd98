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
