// Times the solver's stages on generated regular frames, in the order the
// solver program runs them, headless, in a temporary directory, and the
// factorisation of the same matrix by CHOLMOD's supernodal Cholesky (the
// reference, linked into this program alone) and by LAPACK's band Cholesky.
// Each frame is solved in a child process so that its peak memory is its
// own.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <Eigen/Sparse>
#include <Eigen/SparseCholesky>
#include <cholmod.h>

#include "bench/portico_regular.h"
#include "kit/programa.h"
#include "platform/recursos.h"
#include "platform/screen.h"
#include "solver/cargas.h"
#include "solver/fios.h"
#include "solver/modulo3.h"
#include "solver/portico.h"

using namespace vesnado;

namespace fs = std::filesystem;

namespace {

using caso = portico_regular;

using relogio = std::chrono::steady_clock;

double desde(relogio::time_point &t)
{
    auto agora = relogio::now();
    double s = std::chrono::duration<double>(agora - t).count();
    t = agora;
    return s;
}

long pico_kib()
{
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

struct medida {
    int nsvab, fios;
    double banda;  // bytes of the band the earlier solver eliminated
    double ler, modelo, cargas, montar, factorizar, accoes, escrever, total;
    double cholmod_analise, cholmod, dpbtrf;
    double erro, residuo[3];
    long pico_kib;
};

extern "C" void dpbtrf_(const char *, const int *, const int *, double *, const int *, int *);

// 3 x (the widest bar's node difference + 1): the earlier solver's band.
int largura_banda()
{
    int maior = 0;
    for (int b = 0; b < nelem; b++) maior = std::max(maior, std::abs(lnods[2 * b] - lnods[2 * b + 1]));
    return 3 * (maior + 1);
}

// The free components' part of the stored matrix, its upper triangle by
// columns, for the reference factorisations.
struct livre_csc {
    int n = 0;
    std::vector<int> p, i;
    std::vector<double> x;
};

livre_csc parte_livre()
{
    std::vector<int> u(nsvab, -1);
    livre_csc a;
    for (int k = 0; k < nsvab; k++)
        if (ifpre[k] == 0) u[k] = a.n++;
    // Column c holds the rows r <= c of the nodes c's node shares a bar with.
    std::vector<std::vector<int>> viz(npoin);
    for (int b = 0; b < nelem; b++) {
        int e = lnods[2 * b] - 1, d = lnods[2 * b + 1] - 1;
        viz[std::max(e, d)].push_back(std::min(e, d));
    }
    a.p.push_back(0);
    for (int no = 0; no < npoin; no++) {
        viz[no].push_back(no);
        std::sort(viz[no].begin(), viz[no].end());
        viz[no].erase(std::unique(viz[no].begin(), viz[no].end()), viz[no].end());
        for (int m = 0; m < 3; m++) {
            int c = 3 * no + m;
            if (u[c] < 0) continue;
            for (int o : viz[no])
                for (int k = 0; k < 3; k++) {
                    int r = 3 * o + k;
                    if (u[r] >= 0 && r <= c) {
                        a.i.push_back(u[r]);
                        a.x.push_back(rigidez(r, c));
                    }
                }
            a.p.push_back(int(a.i.size()));
        }
    }
    return a;
}

// CHOLMOD's supernodal factorisation of a (its own choice of ordering) on
// one BLAS thread, its fastest here (at 200 x 200: 0.25 s; on 8 threads
// from 0.26 to 9 s, run to run): the analysis and factorisation times.
void cholmod_supernodal(livre_csc &a, double &analise, double &factorizacao)
{
    cholmod_common cc;
    cholmod_start(&cc);
    cc.supernodal = CHOLMOD_SUPERNODAL;
    cholmod_sparse A{};
    A.nrow = A.ncol = a.n;
    A.nzmax = a.i.size();
    A.p = a.p.data();
    A.i = a.i.data();
    A.x = a.x.data();
    A.stype = 1;
    A.itype = CHOLMOD_INT;
    A.xtype = CHOLMOD_REAL;
    A.dtype = CHOLMOD_DOUBLE;
    A.sorted = 1;
    A.packed = 1;
    auto t = relogio::now();
    cholmod_factor *L = cholmod_analyze(&A, &cc);
    analise = desde(t);
    cholmod_factorize(&A, L, &cc);
    factorizacao = desde(t);
    if (cc.status != CHOLMOD_OK) factorizacao = -1;
    cholmod_free_factor(&L, &cc);
    cholmod_finish(&cc);
}

// LAPACK's band Cholesky on the band of the whole matrix, the restrained
// rows' diagonals made dominant; its time on one thread.
double banda_dpbtrf()
{
    int L = largura_banda(), kd = L - 1, n = nsvab, info;
    std::vector<double> b(size_t(L) * nsvab, 0.0);
    for (int i = 0; i < nsvab; i++)
        for (int j = i; j < std::min(i + L, nsvab); j++) b[size_t(i) * L + j - i] = rigidez(i, j);
    for (int i = 0; i < nsvab; i++)
        if (ifpre[i] != 0) b[size_t(i) * L] = 1e10;
    auto t = relogio::now();
    dpbtrf_("L", &n, &kd, b.data(), &L, &info);
    return info == 0 ? desde(t) : -1;
}

using matriz = Eigen::SparseMatrix<double>;

// The structure's matrix assembled from each bar's stored T and K.T' (the
// bar's global matrix T.K.T' formed here), whole, outside the band.
matriz rigidez_independente()
{
    std::vector<Eigen::Triplet<double>> t;
    t.reserve(size_t(nelem) * 36);
    for (int bar = 0; bar < nelem; bar++) {
        float T[6][6], B[6][6];
        le_T(bar, T);
        le_KT(bar, B);
        Eigen::Matrix<double, 6, 6> Kg =
            Eigen::Map<Eigen::Matrix<float, 6, 6, Eigen::RowMajor>>(&T[0][0]).cast<double>() *
            Eigen::Map<Eigen::Matrix<float, 6, 6, Eigen::RowMajor>>(&B[0][0]).cast<double>();
        for (int a = 0; a < 6; a++)
            for (int b = 0; b < 6; b++)
                t.emplace_back(3 * (lnods[2 * bar + a / 3] - 1) + a % 3,
                               3 * (lnods[2 * bar + b / 3] - 1) + b % 3, Kg(a, b));
    }
    matriz K(nsvab, nsvab);
    K.setFromTriplets(t.begin(), t.end());
    return K;
}

// The load vector of action a, from its loads as read: node loads less the
// fixed-end forces carried to global axes.
std::vector<double> carga_independente(int a)
{
    std::vector<double> F(fqact + size_t(a) * nsvab, fqact + size_t(a + 1) * nsvab);
    for (int bar = 0; bar < nelem; bar++) {
        float T[6][6];
        le_T(bar, T);
        const double *f = ffact + (size_t(a) * nelem + bar) * 6;
        for (int r = 0; r < 6; r++) {
            double p = 0;
            for (int k = 0; k < 6; k++) p += double(T[r][k]) * f[k];
            F[3 * (lnods[2 * bar + r / 3] - 1) + r % 3] -= p;
        }
    }
    return F;
}

// The prescribed displacements of action a.
std::vector<double> prescritos(int a)
{
    std::vector<double> u(nsvab, 0.0);
    for (int s = 0; s < nboun; s++)
        for (int k = 0; k < 3; k++) u[3 * nores[s] + k] = setno[(size_t(a) * nboun + s) * 3 + k];
    return u;
}

// K_ff x_f = F_f - K_fr u_r by a sparse LDL' factorisation (the restrained
// components: code 1 at the prescribed value, any other code at 0).
std::vector<double> solucao_independente(const matriz &K, const std::vector<double> &F,
                                         const std::vector<double> &u)
{
    std::vector<int> livre(nsvab, -1);
    int nf = 0;
    for (int i = 0; i < nsvab; i++)
        if (ifpre[i] == 0) livre[i] = nf++;
    std::vector<Eigen::Triplet<double>> t;
    Eigen::VectorXd b(nf);
    for (int i = 0; i < nsvab; i++)
        if (livre[i] >= 0) b(livre[i]) = F[i];
    for (int c = 0; c < K.outerSize(); c++)
        for (matriz::InnerIterator it(K, c); it; ++it) {
            int r = it.row();
            if (livre[r] < 0) continue;
            if (livre[c] >= 0) t.emplace_back(livre[r], livre[c], it.value());
            else if (ifpre[c] == 1) b(livre[r]) -= it.value() * u[c];
        }
    matriz Kff(nf, nf);
    Kff.setFromTriplets(t.begin(), t.end());
    Eigen::SimplicialLDLT<matriz> ldlt(Kff);
    Eigen::VectorXd xf = ldlt.solve(b);
    std::vector<double> x(nsvab);
    for (int i = 0; i < nsvab; i++) x[i] = livre[i] >= 0 ? xf(livre[i]) : ifpre[i] == 1 ? u[i] : 0;
    return x;
}

// |sum of reactions R + sum of loads F| / sum |loads| along the structure's
// three rigid motions: horizontal, vertical (downwards) and a clockwise
// turn about the origin, which moves node (x, y) by x down and y across.
void equilibrio(const std::vector<double> &F, const double *R, const std::vector<float> &xy, double res[3])
{
    for (int d = 0; d < 3; d++) {
        auto modo = [&](int i) {
            int n = i / 3, k = i % 3;
            if (d == 0) return k == 2 ? 1.0 : 0.0;
            if (d == 1) return k == 1 ? 1.0 : 0.0;
            return k == 0 ? 1.0 : k == 1 ? double(xy[2 * n]) : double(xy[2 * n + 1]);
        };
        double soma = 0, escala = 0;
        for (int i = 0; i < nsvab; i++) {
            soma += F[i] * modo(i);
            escala += std::fabs(F[i] * modo(i));
        }
        for (int s = 0; s < nboun; s++)
            for (int k = 0; k < 3; k++) soma += R[3 * s + k] * modo(3 * nores[s] + k);
        res[d] = escala > 0 ? std::fabs(soma) / escala : 0;
    }
}

// The solver program's stages on nfios threads, timed; the analysis is
// comput's own steps with a clock read between them. The reference
// factorisations and the accuracy checks run after the peak memory is read.
medida corre(const caso &c, int nfios)
{
    const char *nome = "PORTICO";
    escreve_portico_dat(c, nome);
    escreve_portico_sol(c, nome);
    // The solver writes new files in place of the old ones, which it removes
    // at the end: the last run's truncated here would time the freeing of
    // their blocks in the first stages.
    fs::remove("PORTICO.RES");
    fs::remove("PORTICO.DES");
    fios_resolucao = nfios;
    medida m{};
    m.fios = nfios;
    auto t = relogio::now();
    FILE *g = std::fopen("PORTICO.RES", "w");
    daecon(nome, g);
    analisa_estrutura();
    m.ler = desde(t);
    FILE *des = std::fopen("PORTICO.DES", "w");
    geom_des(des, coord, lnods, nelem, npoin, nandr, ntram);
    Mseccao(des, eleng, tipo_barra, matno, props, nelem, nprop, nmats);
    Apoio(des, nboun, ifpre, nores);
    m.modelo = desde(t);
    intsol(g, nome);
    m.cargas = desde(t);
    auto falhou = [&] {
        std::fprintf(stderr, "the frame %dx%d did not solve\n", c.vaos, c.pisos);
        std::exit(1);
    };
    if (mariec(nome) != 0) falhou();
    std::vector<float> xy(coord, coord + 2 * npoin);
    fim_1();
    m.montar = desde(t);
    accao_trab w;
    reserva_accao(w);
    std::vector<std::vector<double>> F, u;
    for (int i = 0; i < nacao; i++) {
        F.push_back(carga_independente(i));
        u.push_back(prescritos(i));
    }
    t = relogio::now();
    if (gredoc(nome) != 0) falhou();
    m.factorizar = desde(t);
    for (int i = 0; i < nacao; i++) carga_accao(i, w);
    if (bak_1(nacao, w.aslod.data(), w.pefix.data(), w.xdisp.data(), w.react.data()) != 0) falhou();
    liberta_factor();
    for (int i = 0; i < nacao; i++)
        if (recupera_accao(i, w) != 0) falhou();
    m.accoes = desde(t);
    std::setvbuf(g, nullptr, _IOFBF, 1 << 20);
    comsol(g, des);
    std::fclose(g);
    std::fclose(des);
    m.escrever = desde(t);
    m.total = m.ler + m.modelo + m.cargas + m.montar + m.factorizar + m.accoes + m.escrever;
    m.pico_kib = pico_kib();
    m.nsvab = nsvab;
    m.banda = 8.0 * nsvab * largura_banda();
    livre_csc a = parte_livre();
    cholmod_supernodal(a, m.cholmod_analise, m.cholmod);
    m.dpbtrf = nfios == 1 ? banda_dpbtrf() : 0;
    matriz K = rigidez_independente();
    for (int i = 0; i < nacao; i++) {
        std::vector<double> x = solucao_independente(K, F[i], u[i]);
        double maior = 0, dif = 0, r[3];
        for (int k = 0; k < nsvab; k++) {
            maior = std::max(maior, std::fabs(x[k]));
            dif = std::max(dif, std::fabs(fqact[size_t(i) * nsvab + k] - x[k]));
        }
        m.erro = std::max(m.erro, dif / maior);
        equilibrio(F[i], setno + size_t(i) * nboun * 3, xy, r);
        for (int d = 0; d < 3; d++) m.residuo[d] = std::max(m.residuo[d], r[d]);
    }
    fim_2();
    fim_cargas();
    liberta_modelo();
    return m;
}

// Runs c in a child process; false when the child failed.
bool corre_a_parte(const caso &c, int nfios, medida &m)
{
    int tubo[2];
    if (pipe(tubo) != 0) return false;
    pid_t filho = fork();
    if (filho == 0) {
        close(tubo[0]);
        medida r = corre(c, nfios);
        bool ok = write(tubo[1], &r, sizeof r) == (ssize_t)sizeof r;
        _exit(ok ? 0 : 1);
    }
    close(tubo[1]);
    bool ok = filho > 0 && read(tubo[0], &m, sizeof m) == (ssize_t)sizeof m;
    close(tubo[0]);
    int estado = 0;
    if (filho > 0) waitpid(filho, &estado, 0);
    return ok && WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}

}  // namespace

// Arguments: the frames to run, as BAYSxSTOREYS (all of them by default).
int main(int argc, char **argv)
{
    // OpenBLAS, linked here for CHOLMOD and the band Cholesky, must start no
    // threads of its own, as the solver loads it: from the first thread
    // on, every standard-stream call of the readers locks.
    if (!std::getenv("OPENBLAS_NUM_THREADS")) {
        setenv("OPENBLAS_NUM_THREADS", "1", 1);
        execv("/proc/self/exe", argv);
    }
    screen_start_headless();
    programa_set(programa::vesnado);
    std::string modelo = (fs::temp_directory_path() / "vesnado-bench-XXXXXX").string();
    if (!mkdtemp(modelo.data())) return 1;
    fs::path antes = fs::current_path();
    fs::current_path(modelo);
    const caso casos[] = {{10, 30, 3},   {10, 100, 3},  {50, 50, 3},
                          {100, 100, 3}, {200, 200, 3}, {300, 300, 3}};
    int todos = nucleos_disponiveis();
    std::printf("%d processors. Times in ms; band (the earlier solver's) and peak memory in MB; CHOLMOD:\n"
                "its supernodal factorisation of the same matrix (and its analysis), ratio: the solver's\n"
                "factorisation over it; dpbtrf: LAPACK's band Cholesky, one thread; error: largest\n"
                "displacement difference from an independent sparse LDL' solve, relative to the action's\n"
                "largest displacement; eq H V M: equilibrium residuals of reactions and loads\n\n",
                todos);
    std::printf("%-8s %2s %6s %6s %6s %6s %7s %7s %7s %7s %7s %7s %7s %5s %7s %7s %5s %8s %8s %8s %8s %8s\n",
                "frame", "th", "nsvab", "read", "model", "loads", "assemb", "factor", "actions", "output",
                "total", "band", "peak", "ratio", "CHOLMOD", "(anal)", "ratio", "dpbtrf", "error", "eq H",
                "eq V", "eq M");
    bool ok = true;
    // One thread, then doubling up to 8, then every processor.
    std::vector<int> fios;
    for (int n = 1; n < todos && n <= 8; n *= 2) fios.push_back(n);
    fios.push_back(todos);
    for (const caso &c : casos) {
        char quadro[16];
        std::snprintf(quadro, sizeof quadro, "%dx%d", c.vaos, c.pisos);
        if (argc > 1 && std::find_if(argv + 1, argv + argc,
                                     [&](const char *a) { return std::string(a) == quadro; }) == argv + argc)
            continue;
        for (int nfios : fios) {
            medida m;
            if (!corre_a_parte(c, nfios, m)) {
                std::printf("%dx%d: failed\n", c.vaos, c.pisos);
                ok = false;
                continue;
            }
            double banda = m.banda / 1e6, pico = m.pico_kib * 1024.0 / 1e6;
            char dpbtrf[16] = "-";
            if (m.dpbtrf > 0) std::snprintf(dpbtrf, sizeof dpbtrf, "%.1f", 1e3 * m.dpbtrf);
            std::printf("%-8s %2d %6d %6.1f %6.1f %6.1f %7.1f %7.1f %7.1f %7.1f %7.1f %7.1f %7.1f %5.2f "
                        "%7.1f %7.1f %5.2f "
                        "%8s %8.1e %8.1e %8.1e %8.1e\n",
                        quadro, m.fios, m.nsvab, 1e3 * m.ler, 1e3 * m.modelo, 1e3 * m.cargas, 1e3 * m.montar,
                        1e3 * m.factorizar, 1e3 * m.accoes, 1e3 * m.escrever, 1e3 * m.total, banda, pico,
                        pico / banda, 1e3 * m.cholmod, 1e3 * m.cholmod_analise, m.factorizar / m.cholmod,
                        dpbtrf, m.erro, m.residuo[0], m.residuo[1], m.residuo[2]);
            std::fflush(stdout);
        }
    }
    fs::current_path(antes);
    fs::remove_all(modelo);
    return ok ? 0 : 1;
}
