// Times the solver's stages on generated regular frames, in the order the
// solver program runs them, headless, in a temporary directory. Each frame is
// solved in a child process so that its peak memory is its own.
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

#include "bench/portico_regular.h"
#include "kit/programa.h"
#include "platform/recursos.h"
#include "platform/screen.h"
#include "solver/band.h"
#include "solver/cargas.h"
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
    int nsvab, lband, fios;
    double ler, modelo, cargas, montar, eliminar, accoes, escrever, total;
    double flops, gflops, limite;
    double erro, residuo[3], pivot_min;
    long pico_kib;
};

// Row updates of the elimination counted from the eliminated band: a row of
// step ie is updated over fim - ir entries when its factor is not zero.
double actualizacoes(const double *ast)
{
    double n = 0;
    for (int ie = 0; ie < nsvab; ie++) {
        if (ifpre[ie] != 0) continue;
        int fim = tband(ie, LBAND, nsvab);
        for (int ir = ie + 1; ir < fim; ir++)
            if (ast[(long long)ie * LBAND + nfunc(ie, ir)] != 0) n += fim - ir;
    }
    return n;
}

// GFLOP/s of resta_linha with the row lengths of one elimination step of a
// band of width lband, on two rows that stay in the first-level cache.
double limite_em_cache(int lband)
{
    std::vector<double> e(lband, 1.0), r(lband, 0.0);
    double flops = 0;
    auto t = relogio::now();
    do {
        for (int rep = 0; rep < 200; rep++)
            for (int ir = 1; ir < lband; ir++) {
                resta_linha(e.data(), r.data() + ir, 0.5, lband - ir);
                flops += 2.0 * (lband - ir);
            }
    } while (std::chrono::duration<double>(relogio::now() - t).count() < 0.2);
    return flops / std::chrono::duration<double>(relogio::now() - t).count() / 1e9;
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

// The smallest free pivot of the eliminated band over its row's diagonal
// before the elimination.
double menor_pivot(const double *ast, const std::vector<double> &diagonal)
{
    double m = 1;
    for (int i = 0; i < nsvab; i++)
        if (ifpre[i] == 0) m = std::min(m, ast[(long long)i * LBAND] / diagonal[i]);
    return m;
}

// The solver program's stages with nfios threads in the elimination, timed;
// the analysis is comput's own steps with a clock read between them. The
// accuracy checks run after the peak memory is read.
medida corre(const caso &c, int nfios)
{
    const char *nome = "PORTICO";
    escreve_portico_dat(c, nome);
    escreve_portico_sol(c, nome);
    fios_eliminacao = nfios;
    medida m{};
    m.fios = nfios;
    auto t = relogio::now();
    FILE *g = std::fopen("PORTICO.RES", "w");
    daecon(nome, g);
    m.ler = desde(t);
    FILE *des = std::fopen("PORTICO.DES", "w");
    geom_des(des, coord, lnods, nelem, npoin, nandr, ntram);
    Mseccao(des, eleng, tipo_barra, matno, props, nelem, nprop, nmats);
    Apoio(des, nboun, ifpre, nores);
    m.modelo = desde(t);
    intsol(g, nome);
    m.cargas = desde(t);
    mariec(nome);
    std::vector<float> xy(coord, coord + 2 * npoin);
    fim_1();
    m.montar = desde(t);
    accao_trab w;
    reserva_accao(w);
    auto falhou = [&] {
        std::fprintf(stderr, "the frame %dx%d did not solve\n", c.vaos, c.pisos);
        std::exit(1);
    };
    std::unique_ptr<double[]> ast(toma_astif(nome));
    if (!ast) falhou();
    // The diagonal before the elimination, to measure the pivots against.
    std::vector<double> diagonal(nsvab);
    for (int i = 0; i < nsvab; i++) diagonal[i] = ast[(long long)i * LBAND];
    t = relogio::now();
    if (elimina_banda(ast.get()) != 0) falhou();
    m.eliminar = desde(t);
    m.flops = 2 * actualizacoes(ast.get());
    m.pivot_min = menor_pivot(ast.get(), diagonal);
    std::vector<std::vector<double>> F, u;
    for (int i = 0; i < nacao; i++) {
        F.push_back(carga_independente(i));
        u.push_back(prescritos(i));
    }
    t = relogio::now();
    for (int i = 0; i < nacao; i++) {
        carga_accao(i, w);
        reduz_carga(ast.get(), w.aslod.data(), w.pefix.data());
        recupera_accao(i, ast.get(), w);
    }
    ast.reset();
    m.accoes = desde(t);
    std::setvbuf(g, nullptr, _IOFBF, 1 << 20);
    comsol(g, des);
    std::fclose(g);
    std::fclose(des);
    m.escrever = desde(t);
    m.total = m.ler + m.modelo + m.cargas + m.montar + m.eliminar + m.accoes + m.escrever;
    m.pico_kib = pico_kib();
    m.nsvab = nsvab;
    m.lband = LBAND;
    m.gflops = m.flops / m.eliminar / 1e9;
    m.limite = limite_em_cache(m.lband);
    matriz K = rigidez_independente();
    for (int a = 0; a < nacao; a++) {
        std::vector<double> x = solucao_independente(K, F[a], u[a]);
        double maior = 0, dif = 0, r[3];
        for (int i = 0; i < nsvab; i++) {
            maior = std::max(maior, std::fabs(x[i]));
            dif = std::max(dif, std::fabs(fqact[size_t(a) * nsvab + i] - x[i]));
        }
        m.erro = std::max(m.erro, dif / maior);
        equilibrio(F[a], setno + size_t(a) * nboun * 3, xy, r);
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
    screen_start_headless();
    programa_set(programa::vesnado);
    std::string modelo = (fs::temp_directory_path() / "vesnado-bench-XXXXXX").string();
    if (!mkdtemp(modelo.data())) return 1;
    fs::path antes = fs::current_path();
    fs::current_path(modelo);
    const caso casos[] = {{10, 30, 3}, {10, 100, 3}, {50, 50, 3}, {100, 100, 3}, {200, 200, 3}};
    int todos = nucleos_disponiveis();
    std::printf(
        "%d processors. Times in ms; band and peak memory in MB; GFLOP/s of the elimination and of the\n"
        "same row update on rows in the first-level cache; error: largest displacement difference from\n"
        "an independent sparse LDL' solve, relative to the action's largest displacement; eq H V M:\n"
        "equilibrium residuals of reactions and loads; pivot: smallest pivot over its diagonal\n\n",
        todos);
    std::printf(
        "%-8s %2s %6s %4s %7s %6s %6s %8s %8s %7s %7s %8s %8s %7s %6s %5s %6s %6s %5s %8s %8s %8s %8s "
        "%8s\n",
        "frame", "th", "nsvab", "band", "read", "model", "loads", "assemble", "elimin", "1 act", "actions",
        "output", "total", "band", "peak", "ratio", "GF/s", "cache", "ratio", "error", "eq H", "eq V", "eq M",
        "pivot");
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
            double banda = 8.0 * m.nsvab * m.lband / 1e6, pico = m.pico_kib * 1024.0 / 1e6;
            std::printf(
                "%-8s %2d %6d %4d %7.1f %6.1f %6.1f %8.1f %8.1f %7.1f %7.1f %8.1f %8.1f %7.1f %6.1f %5.2f "
                "%6.1f %6.1f %5.2f %8.1e %8.1e %8.1e %8.1e %8.1e\n",
                quadro, m.fios, m.nsvab, m.lband, 1e3 * m.ler, 1e3 * m.modelo, 1e3 * m.cargas, 1e3 * m.montar,
                1e3 * m.eliminar, 1e3 * m.accoes / c.accoes, 1e3 * m.accoes, 1e3 * m.escrever, 1e3 * m.total,
                banda, pico, pico / banda, m.gflops, m.limite, m.gflops / m.limite, m.erro, m.residuo[0],
                m.residuo[1], m.residuo[2], m.pivot_min);
            std::fflush(stdout);
        }
    }
    fs::current_path(antes);
    fs::remove_all(modelo);
    return ok ? 0 : 1;
}
