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

#include "band.h"
#include "cargas.h"
#include "modulo3.h"
#include "portico.h"
#include "programa.h"
#include "screen.h"

namespace fs = std::filesystem;

namespace {

struct caso {
    int vaos, pisos, accoes;
};

constexpr int COMBINACOES = 5;
constexpr double VAO = 6, PISO = 3.5;

// Node of bay line v (0..vaos) at floor p (0..pisos), numbered floor by
// floor from 1 so that a column joins nodes vaos + 1 apart.
int no(const caso &c, int p, int v) { return p * (c.vaos + 1) + v + 1; }

// Columns 0.40 x 0.40 and beams 0.30 x 0.60 of concrete (E = 31 GPa);
// every foot fixed. Bars: the columns of each floor, then its beams.
void escreve_dat(const caso &c, const char *nome)
{
    FILE *f = std::fopen((std::string(nome) + ".dat").c_str(), "w");
    int nos = (c.vaos + 1) * (c.pisos + 1), pilares = (c.vaos + 1) * c.pisos, vigas = c.vaos * c.pisos;
    std::fprintf(f, "Portico_%dx%d\n0\n%d %d\n", c.vaos, c.pisos, nos, pilares + vigas);
    int bar = 0;
    for (int p = 0; p < c.pisos; p++)
        for (int v = 0; v <= c.vaos; v++)
            std::fprintf(f, "%d\n%d %d\n", ++bar, no(c, p, v), no(c, p + 1, v));
    for (int p = 1; p <= c.pisos; p++)
        for (int v = 0; v < c.vaos; v++)
            std::fprintf(f, "%d\n%d %d\n", ++bar, no(c, p, v), no(c, p, v + 1));
    for (int p = 0; p <= c.pisos; p++)
        for (int v = 0; v <= c.vaos; v++)
            std::fprintf(f, "%d\n%f %f\n", no(c, p, v), v * VAO, p * PISO);
    std::fprintf(f, "%d 2 3 3 0.200000\n", c.vaos + 1);
    std::fprintf(f, "0 1\n31000000.000000 0.160000 0.002133 %d\n", pilares);
    std::fprintf(f, "1 1\n31000000.000000 0.180000 0.005400 %d\n", vigas);
    for (int b = pilares + 1; b <= pilares + vigas; b++)
        std::fprintf(f, "%d ", b);
    std::fprintf(f, "\n0\n");
    for (int v = 0; v <= c.vaos; v++)
        std::fprintf(f, "%d 1 1 1\n", no(c, 0, v));
    std::fclose(f);
}

// Every action: a uniform load on every beam and a lateral load at every
// floor, each action its own size and sign; the first also settles the first
// foot by 10 mm. The first action is listed as characteristic.
void escreve_sol(const caso &c, const char *nome)
{
    FILE *f = std::fopen((std::string(nome) + ".SOL").c_str(), "w");
    int pilares = (c.vaos + 1) * c.pisos;
    std::fprintf(f, "%d\n", c.accoes);
    for (int a = 0; a < c.accoes; a++) {
        std::fprintf(f, "ACCAO_%d\n%d\n", a + 1, a == 0 ? 3 : 2);
        std::fprintf(f, "1 %d\n", c.vaos * c.pisos);
        for (int b = pilares + 1; b <= pilares + c.vaos * c.pisos; b++)
            std::fprintf(f, "%d\n1 %f\n", b, 20.0 + 5 * a);
        std::fprintf(f, "7 %d\n", c.pisos);
        for (int p = 1; p <= c.pisos; p++)
            std::fprintf(f, "%d 3 %f\n", no(c, p, 0), (a % 2 ? -1 : 1) * (5.0 + a));
        if (a == 0)
            std::fprintf(f, "8 1\n%d 2 10.000000\n", no(c, 0, 0));
    }
    std::fprintf(f, "1\n%d\n", c.accoes);
    for (int a = 0; a < c.accoes; a++)
        std::fprintf(f, "%d ", a == 0);
    std::fprintf(f, "\n1\n%d\n", COMBINACOES);
    for (int k = 0; k < COMBINACOES; k++) {
        std::fprintf(f, "COMB_%d\n", k + 1);
        for (int a = 0; a < c.accoes; a++)
            std::fprintf(f, "%f ", (a + k) % 3 == 0 ? 1.5 : 1.0);
        std::fprintf(f, "\n");
    }
    std::fclose(f);
}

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
    int nsvab, lband;
    double ler, modelo, cargas, montar, eliminar, accoes, escrever, total;
    double flops, gflops, limite, erro;
    long pico_kib;
};

// Row updates of the elimination counted from the eliminated band: a row of
// step ie is updated over fim - ir entries when its factor is not zero.
double actualizacoes(const float *ast)
{
    double n = 0;
    for (int ie = 0; ie < nsvab; ie++) {
        if (ifpre[ie] != 0)
            continue;
        int fim = tband(ie, LBAND, nsvab);
        for (int ir = ie + 1; ir < fim; ir++)
            if (ast[(long long)ie * LBAND + nfunc(ie, ir)] != 0)
                n += fim - ir;
    }
    return n;
}

// GFLOP/s of resta_linha with the row lengths of one elimination step of a
// band of width lband, on two rows that stay in the first-level cache.
double limite_em_cache(int lband)
{
    std::vector<float> e(lband, 1.0f), r(lband, 0.0f);
    double flops = 0;
    auto t = relogio::now();
    do {
        for (int rep = 0; rep < 200; rep++)
            for (int ir = 1; ir < lband; ir++) {
                resta_linha(e.data(), r.data() + ir, 0.5f, lband - ir);
                flops += 2.0 * (lband - ir);
            }
    } while (std::chrono::duration<double>(relogio::now() - t).count() < 0.2);
    return flops / std::chrono::duration<double>(relogio::now() - t).count() / 1e9;
}

// The same band and right-hand sides solved in double precision, the same
// steps in the same order: the largest difference of the 4-byte
// displacements desl of each action, relative to its largest displacement.
double erro_relativo(const char *nome, const std::vector<float> &desl)
{
    FILE *nada = std::fopen("/dev/null", "w");
    daecon(nome, nada);
    intsol(nada, nome);
    std::fclose(nada);
    mariec(nome);
    std::unique_ptr<float[]> f(toma_astif(nome));
    std::vector<double> ast(f.get(), f.get() + (long long)LBAND * nsvab);
    f.reset();
    long long L = LBAND;
    for (int ie = 0; ie < nsvab; ie++) {
        if (ifpre[ie] != 0)
            continue;
        int fim = tband(ie, LBAND, nsvab);
        const double *linha = &ast[ie * L];
        for (int ir = ie + 1; ir < fim; ir++) {
            double factor = linha[ir - ie] / linha[0];
            double *e = &ast[ir * L];
            for (int k = 0; k < fim - ir; k++)
                e[k] -= factor * linha[ir - ie + k];
        }
    }
    accao_trab w;
    reserva_accao(w);
    double pior = 0;
    for (int a = 0; a < nacao; a++) {
        carga_accao(a, w);
        std::vector<double> b(w.aslod.begin(), w.aslod.end()), x(nsvab, 0.0);
        for (int ie = 0; ie < nsvab; ie++) {
            const double *linha = &ast[ie * L];
            int fim = tband(ie, LBAND, nsvab);
            if (ifpre[ie] == 0)
                for (int ir = ie + 1; ir < fim; ir++)
                    b[ir] -= linha[ir - ie] / linha[0] * b[ie];
            else if (ifpre[ie] == 1)
                for (int ir = ie; ir < fim; ir++)
                    b[ir] -= w.pefix[ie] * linha[ir - ie];
        }
        for (int n = nsvab - 1; n >= 0; n--) {
            const double *linha = &ast[n * L];
            double resid = b[n];
            for (int ic = n + 1; ic < tband(n, LBAND, nsvab); ic++)
                resid -= linha[ic - n] * x[ic];
            x[n] = ifpre[n] == 0 ? resid / linha[0] : ifpre[n] == 1 ? w.pefix[n] : 0;
        }
        double maior = 0, dif = 0;
        for (int i = 0; i < nsvab; i++) {
            maior = std::max(maior, std::fabs(x[i]));
            dif = std::max(dif, std::fabs(desl[size_t(a) * nsvab + i] - x[i]));
        }
        pior = std::max(pior, dif / maior);
    }
    fim_cargas();
    liberta_modelo();
    return pior;
}

// The solver program's stages, timed; the analysis is comput's own steps with
// a clock read between them.
medida corre(const caso &c)
{
    const char *nome = "PORTICO";
    escreve_dat(c, nome);
    escreve_sol(c, nome);
    medida m{};
    auto t = relogio::now();
    FILE *g = std::fopen("PORTICO.RES", "w");
    daecon(nome, g);
    m.ler = desde(t);
    geom_des(coord, lnods, nelem, npoin, nandr, ntram, nome);
    FILE *des = Apoio(Mseccao(eleng, tipo_barra, matno, props, nelem, nprop, nmats, nome), nboun, ifpre, nores);
    m.modelo = desde(t);
    intsol(g, nome);
    std::fclose(g);
    m.cargas = desde(t);
    mariec(nome);
    fim_1();
    m.montar = desde(t);
    accao_trab w;
    reserva_accao(w);
    std::unique_ptr<float[]> ast(toma_astif(nome));
    if (!ast || elimina_banda(ast.get()) != 0) {
        std::fprintf(stderr, "the frame %dx%d did not solve\n", c.vaos, c.pisos);
        std::exit(1);
    }
    m.eliminar = desde(t);
    m.flops = 2 * actualizacoes(ast.get());
    t = relogio::now();
    for (int i = 0; i < nacao; i++) {
        carga_accao(i, w);
        reduz_carga(ast.get(), w.aslod.data(), w.pefix.data());
        recupera_accao(i, ast.get(), w);
    }
    ast.reset();
    m.accoes = desde(t);
    comsol("PORTICO.RES", des);
    m.nsvab = nsvab;
    m.lband = LBAND;
    std::vector<float> desl(fqact, fqact + size_t(nacao) * nsvab);
    fim_2();
    fim_cargas();
    m.escrever = desde(t);
    m.total = m.ler + m.modelo + m.cargas + m.montar + m.eliminar + m.accoes + m.escrever;
    m.pico_kib = pico_kib();
    liberta_modelo();
    m.gflops = m.flops / m.eliminar / 1e9;
    m.limite = limite_em_cache(m.lband);
    m.erro = erro_relativo(nome, desl);
    return m;
}

// Runs c in a child process; false when the child failed.
bool corre_a_parte(const caso &c, medida &m)
{
    int tubo[2];
    if (pipe(tubo) != 0)
        return false;
    pid_t filho = fork();
    if (filho == 0) {
        close(tubo[0]);
        medida r = corre(c);
        bool ok = write(tubo[1], &r, sizeof r) == (ssize_t)sizeof r;
        _exit(ok ? 0 : 1);
    }
    close(tubo[1]);
    bool ok = filho > 0 && read(tubo[0], &m, sizeof m) == (ssize_t)sizeof m;
    close(tubo[0]);
    int estado = 0;
    if (filho > 0)
        waitpid(filho, &estado, 0);
    return ok && WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}

} // namespace

int main()
{
    screen_start_headless();
    programa_set(programa::vesnado);
    std::string modelo = (fs::temp_directory_path() / "vesnado-bench-XXXXXX").string();
    if (!mkdtemp(modelo.data()))
        return 1;
    fs::path antes = fs::current_path();
    fs::current_path(modelo);
    const caso casos[] = {{10, 30, 3},   {10, 30, 10},   {10, 100, 3},  {10, 100, 10},  {50, 50, 3},
                          {50, 50, 10},  {100, 100, 3},  {100, 100, 10}, {200, 200, 3}, {200, 200, 10}};
    std::printf("times in ms; band and peak memory in MB; GFLOP/s of the elimination and of the same row\n"
                "update on rows in the first-level cache; error: largest displacement difference from a\n"
                "double-precision solve, relative to the action's largest displacement\n\n");
    std::printf("%-8s %3s %6s %4s %8s %7s %7s %8s %8s %7s %7s %8s %8s %7s %6s %5s %6s %6s %5s %8s\n", "frame",
                "act", "nsvab", "band", "read", "model", "loads", "assemble", "elimin", "1 act", "actions", "output",
                "total", "band", "peak", "ratio", "GF/s", "cache", "ratio", "error");
    bool ok = true;
    for (const caso &c : casos) {
        medida m;
        if (!corre_a_parte(c, m)) {
            std::printf("%dx%d: failed\n", c.vaos, c.pisos);
            ok = false;
            continue;
        }
        double banda = 4.0 * m.nsvab * m.lband / 1e6, pico = m.pico_kib * 1024.0 / 1e6;
        char quadro[16];
        std::snprintf(quadro, sizeof quadro, "%dx%d", c.vaos, c.pisos);
        std::printf("%-8s %3d %6d %4d %8.1f %7.1f %7.1f %8.1f %8.1f %7.1f %7.1f %8.1f %8.1f %7.1f %6.1f %5.2f %6.1f "
                    "%6.1f %5.2f %8.1e\n",
                    quadro, c.accoes, m.nsvab, m.lband, 1e3 * m.ler, 1e3 * m.modelo, 1e3 * m.cargas,
                    1e3 * m.montar, 1e3 * m.eliminar, 1e3 * m.accoes / c.accoes, 1e3 * m.accoes,
                    1e3 * m.escrever, 1e3 * m.total, banda, pico, pico / banda, m.gflops, m.limite,
                    m.gflops / m.limite, m.erro);
        std::fflush(stdout);
    }
    fs::current_path(antes);
    fs::remove_all(modelo);
    return ok ? 0 : 1;
}
