#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <set>
#include <vector>

#include "solver/cholesky.h"

using namespace vesnado;

namespace {

// A symmetric matrix held whole, and the same in the factorisation's form.
struct caso {
    std::vector<std::vector<double>> A;
    cholesky::matriz a;
};

// The pattern of the groups' blocks given by the pairs of groups ligadas
// (each group's own block always), from the dense A.
caso esparsa(const std::vector<std::vector<double>> &A, const std::vector<int> &grupo,
             const std::set<std::pair<int, int>> &ligadas)
{
    caso c{A, {}};
    c.a.n = int(A.size());
    c.a.grupo = grupo;
    std::vector<int> de;
    for (size_t g = 0; g + 1 < grupo.size(); g++) de.insert(de.end(), grupo[g + 1] - grupo[g], int(g));
    c.a.p.push_back(0);
    for (int j = 0; j < c.a.n; j++) {
        for (int i = 0; i < c.a.n; i++)
            if (de[i] == de[j] || ligadas.count({de[i], de[j]})) {
                c.a.i.push_back(i);
                c.a.x.push_back(A[i][j]);
            }
        c.a.p.push_back((long long)c.a.i.size());
    }
    return c;
}

// A diagonally dominant matrix of ng groups of one to three unknowns, with
// random blocks between random pairs of groups: disconnected parts, chains,
// stars and denser graphs come up alike.
caso aleatoria(std::mt19937 &g, int ng, int ligacoes)
{
    std::vector<int> grupo{0};
    for (int k = 0; k < ng; k++) grupo.push_back(grupo.back() + 1 + int(g() % 3));
    int n = grupo.back();
    std::set<std::pair<int, int>> ligadas;
    for (int t = 0; t < ligacoes; t++) {
        int x = int(g() % ng), y = int(g() % ng);
        if (x != y) {
            ligadas.insert({x, y});
            ligadas.insert({y, x});
        }
    }
    std::uniform_real_distribution<double> U(-1, 1);
    std::vector<std::vector<double>> A(n, std::vector<double>(n, 0.0));
    for (int x = 0; x < ng; x++)
        for (int y = x; y < ng; y++)
            if (x == y || ligadas.count({x, y}))
                for (int i = grupo[x]; i < grupo[x + 1]; i++)
                    for (int j = grupo[y]; j < grupo[y + 1]; j++)
                        if (x != y || j > i) A[i][j] = A[j][i] = U(g);
    for (int i = 0; i < n; i++) {
        double s = 1;
        for (int j = 0; j < n; j++) s += std::fabs(A[i][j]);
        A[i][i] = s;
    }
    return esparsa(A, grupo, ligadas);
}

// The largest |A.x - b| over the largest |b|, for nrhs columns.
double residuo(const caso &c, const std::vector<double> &x, const std::vector<double> &b, int nrhs)
{
    int n = c.a.n;
    double r = 0, m = 0;
    for (int k = 0; k < nrhs; k++)
        for (int i = 0; i < n; i++) {
            double t = -b[size_t(k) * n + i];
            for (int j = 0; j < n; j++) t += c.A[i][j] * x[size_t(k) * n + j];
            r = std::max(r, std::fabs(t));
            m = std::max(m, std::fabs(b[size_t(k) * n + i]));
        }
    return r / m;
}

TEST(Cholesky, RandomMatricesSolveToRoundOffOnAnyNumberOfThreads)
{
    // Many small matrices of every shape and a few of some hundreds of
    // groups, each factorised and solved for three right-hand sides at once
    // on 1, 2, 3, 8 and 16 threads: the residual is round-off, and every
    // number of threads gives the one-thread solution bit for bit.
    std::mt19937 g(29);
    std::uniform_real_distribution<double> U(-1, 1);
    for (int k = 0; k < 300; k++) {
        int ng = k < 290 ? 1 + k % 14 : 200 + 30 * (k - 290);
        caso c = aleatoria(g, ng, int(g() % (3 * ng + 1)));
        SCOPED_TRACE(testing::Message() << "case " << k << ", " << ng << " groups");
        cholesky::analise s;
        ASSERT_TRUE(cholesky::analisa(c.a, s));
        std::vector<double> b(3 * size_t(c.a.n)), um;
        for (auto &v : b) v = U(g);
        for (int fios : {1, 2, 3, 8, 16}) {
            cholesky::factor f;
            ASSERT_EQ(cholesky::factoriza(c.a, s, f, 1e-9, 1e-10, fios), 0);
            std::vector<double> x = b;
            ASSERT_TRUE(cholesky::resolve(s, f, x.data(), 3, fios));
            if (fios == 1) {
                EXPECT_LT(residuo(c, x, b, 3), 1e-14);
                um = x;
            } else EXPECT_EQ(std::memcmp(x.data(), um.data(), x.size() * sizeof(double)), 0) << fios;
        }
    }
}

TEST(Cholesky, PivotsAreTestedAgainstTheirDiagonals)
{
    // Two unknowns coupled by c: the second pivot is d - c^2 / 1. It must be
    // above 1e-9 of d and not below 1e-10; a negative or NaN one never
    // passes. Every case on one thread and on four, in one group and in two.
    const struct {
        const char *caso;
        double c, d;
        int esperado;
    } casos[] = {
        {"well apart", 0.5, 1, 0},
        {"pivot 1e-6 of its diagonal", 1, 1 + 1e-6, 0},
        {"pivot 1e-12 of its diagonal", 1, 1 + 1e-12, 1},
        {"pivot 1e-10 of a large diagonal", 1e3, 1e6 + 1e-4, 1},
        {"pivot above 1e-9 of a small diagonal but below 1e-10", 1e-6, 1e-12 + 5e-11, 1},
        {"negative pivot", 2, 1, 1},
        {"zero diagonal", 0, 0, 1},
        {"not a number", 1, std::nan(""), 1},
    };
    for (auto &k : casos)
        for (int grupos : {1, 2})
            for (int fios : {1, 4}) {
                SCOPED_TRACE(testing::Message()
                             << k.caso << ", " << grupos << " groups, " << fios << " threads");
                std::vector<int> grupo = grupos == 1 ? std::vector<int>{0, 2} : std::vector<int>{0, 1, 2};
                caso c = esparsa({{1, k.c}, {k.c, k.d}}, grupo, {{0, 1}, {1, 0}});
                cholesky::analise s;
                ASSERT_TRUE(cholesky::analisa(c.a, s));
                cholesky::factor f;
                EXPECT_EQ(cholesky::factoriza(c.a, s, f, 1e-9, 1e-10, fios), k.esperado);
            }
}

TEST(Cholesky, ALargeFrontTestsItsPivotsAlike)
{
    // Twenty groups of three, all joined: one front of 60, factorised by
    // the library's kernels. The identity with the last unknown coupled by
    // 1/sqrt(59) to every other and a diagonal of 1 + e: the determinant is
    // e, so whichever unknown comes last has a pivot of about e.
    for (double e : {1e-6, 1e-12}) {
        SCOPED_TRACE(e);
        const int n = 60;
        std::vector<std::vector<double>> A(n, std::vector<double>(n, 0.0));
        for (int i = 0; i < n; i++) A[i][i] = 1;
        for (int i = 0; i + 1 < n; i++) A[i][n - 1] = A[n - 1][i] = 1 / std::sqrt(59.0);
        A[n - 1][n - 1] = 1 + e;
        std::vector<int> grupo;
        std::set<std::pair<int, int>> todas;
        for (int g = 0; g <= 20; g++) grupo.push_back(3 * g);
        for (int x = 0; x < 20; x++)
            for (int y = 0; y < 20; y++)
                if (x != y) todas.insert({x, y});
        caso c = esparsa(A, grupo, todas);
        cholesky::analise s;
        ASSERT_TRUE(cholesky::analisa(c.a, s));
        cholesky::factor f;
        EXPECT_EQ(cholesky::factoriza(c.a, s, f, 1e-9, 1e-10, 2), e > 1e-9 ? 0 : 1);
    }
}

}  // namespace
