// Sparse Cholesky factorisation of a symmetric positive definite matrix: a
// fill-reducing ordering of its groups of unknowns (AMD), supernodes of
// columns that share their rows, and dense kernels (OpenBLAS) on the fronts
// of the elimination tree, which threads take in any order: each front's
// arithmetic is the same whichever thread does it and whatever else runs,
// so the results do not depend on the number of threads.
#pragma once
#include <memory>
#include <vector>

namespace vesnado {

namespace cholesky {

// The whole symmetric matrix by columns (both triangles): column u holds
// rows i[p[u]] .. i[p[u + 1] - 1] with values x. Unknowns come in groups of
// consecutive unknowns (a node's free components): group g is unknowns
// grupo[g] .. grupo[g + 1] - 1. Every column holds its diagonal.
struct matriz {
    int n = 0;
    std::vector<long long> p;
    std::vector<int> i;
    std::vector<double> x;
    std::vector<int> grupo;
};

// The elimination: the ordering, the supernodes and their fronts.
struct analise {
    int n = 0;
    std::vector<int> perm, pos;      // position -> unknown, unknown -> position
    std::vector<int> col;            // supernode s: positions col[s] .. col[s + 1] - 1
    std::vector<long long> lin;      // its rows below them: linhas[lin[s]] .. linhas[lin[s + 1] - 1]
    std::vector<int> linhas;         // positions, ascending
    std::vector<long long> bloco;    // its columns of the factor from bloco[s] (rows x columns)
    std::vector<int> pai;            // parent supernode, -1 at a root
    std::vector<int> filho, filhos;  // children: filhos[filho[s]] .. filhos[filho[s + 1] - 1]
    double actualizacoes = 0;        // entries of all the fronts' update matrices together
    long long entradas() const { return bloco.back(); }
};

// Orders and analyses the pattern of a; false when memory is short. It uses
// nothing but a and s: another thread may do it.
bool analisa(const matriz &a, analise &s);
// Starts loading the dense kernels the larger fronts of s will take, on the
// program's thread (it sets the library's environment); factoriza and
// resolve start it themselves when it was not.
void prepara(const analise &s);

// The threads, up to nfios, that the factorisation and the substitutions
// with the analysis s can take in the address space left after pedido
// bytes (see densa::fios_no_espaco); 0 when not even one fits.
int fios_no_espaco(const analise &s, double pedido, int nfios);

// The factor L (A = L.L' in the order of the analysis).
struct factor {
    std::unique_ptr<double[]> L;
};

// Factorises a with the analysis s on nfios threads: 0, 1 when a pivot is
// not above relativo times its unknown's diagonal in a (or below minimo, or
// not a number), -1 when memory is short.
int factoriza(const matriz &a, const analise &s, factor &f, double relativo, double minimo, int nfios);

// Solves A.X = B for nrhs columns of B (n each, unknowns' order, column
// after column) in place: the forward and back substitutions of every
// column in one pass; false when memory is short.
bool resolve(const analise &s, const factor &f, double *b, int nrhs, int nfios);

}  // namespace cholesky

}  // namespace vesnado
