// Results of large and of singular structures: the equilibrium of a large
// frame, closed forms of a settled portal, mechanisms refused, and the
// threaded factorisation refusing what the one-thread one refuses.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstring>
#include <functional>
#include <vector>

#include "bench/portico_regular.h"
#include "solver/fios.h"
#include "solver/tests/estrutura_teste.h"

using namespace vesnado;

namespace {

class Precisao : public Estrutura {
protected:
    // Writes the generated frame c as structure P (with its loads) and reads it.
    void gera(const portico_regular &c)
    {
        escreve_portico_dat(c, "P");
        escreve_portico_sol(c, "P");
        lista = std::fopen("P.RES", "w");
        ASSERT_EQ(daecon("P", lista), 0);
        ASSERT_EQ(intsol(lista, "P"), 0);
    }
    // The frame P with its structure text changed by muda, assembled, and the
    // report of its analysis under one action without loads.
    template <class F> relato mecanismo(const portico_regular &c, F muda)
    {
        escreve_portico_dat(c, "P");
        escreve("P.SOL", "1\nA\n0\n0\n0\n");
        std::string dat = conteudo("P.dat");
        muda(dat, c);
        escreve("P.dat", dat);
        lista = std::fopen("P.RES", "w");
        EXPECT_EQ(daecon("P", lista), 0);
        EXPECT_EQ(intsol(lista, "P"), 0);
        EXPECT_EQ(mariec("P"), 0);
        return relato_de([] { comput("P"); });
    }

    // Bar types given as a group of each type: "type count", then for each
    // bar "bar le ld A'".
    static void tipos(std::string &dat, const std::string &grupos)
    {
        size_t i = dat.rfind("\n0\n", dat.find("\n1 1 1 1\n") + 1);
        ASSERT_NE(i, std::string::npos);
        dat.replace(i, 3, "\n" + grupos);
    }
};

TEST_F(Precisao, LargeFrameUnderLateralLoadIsInEquilibrium)
{
    // 30 bays, 30 storeys; action 2 is 10 kN to the right at every floor and
    // nothing else. The support reactions must carry the whole load: across,
    // down and in moment about the origin (a clockwise turn moves node (x, y)
    // by x down and by y across).
    const portico_regular c{30, 30, 3};
    gera(c);
    ASSERT_EQ(mariec("P"), 0);
    std::vector<double> xy(coord, coord + 2 * npoin);
    ASSERT_EQ(comput("P"), 0);
    double h = 0, v = 0, m = 0, escala_m = 0;
    for (int p = 1; p <= c.pisos; p++) {
        h += LATERAL;
        m += LATERAL * p * PISO;
        escala_m += LATERAL * p * PISO;
    }
    for (int s = 0; s < nboun; s++) {
        const double *r = reac(1, s);
        h += r[2];
        v += r[1];
        m += r[0] + r[1] * xy[2 * nores[s]] + r[2] * xy[2 * nores[s] + 1];
    }
    const double total = LATERAL * c.pisos;
    EXPECT_LT(std::fabs(h), 1e-6 * total);
    EXPECT_LT(std::fabs(v), 1e-6 * total);
    EXPECT_LT(std::fabs(m), 1e-6 * escala_m);
    // The sway grows up the frame.
    EXPECT_GT(desl(1, no_portico(c, c.pisos, 0) - 1)[2], desl(1, no_portico(c, 1, 0) - 1)[2]);
}

TEST_F(Precisao, SettledPortalFollowsSlopeDeflection)
{
    // Columns and beam of 3 m, EI = 3675 everywhere, axially stiff (EA = 1e8),
    // feet fixed; the right foot settles 10 mm. By antisymmetry both joints
    // turn alike; slope-deflection gives the sway u = 3 d / 7 (h = L), the
    // joint rotations 6 d / (7 L) and the beam shear, the columns' axial
    // force, 12 EI d / (7 L^3) = 7 / 3 kN: the right column is pulled, the
    // left one pushed.
    copia("ASSENT");
    escreve("P.dat", "Portal\n0\n4 3\n1\n1 3\n2\n2 4\n3\n3 4\n1\n0 0\n2\n3 0\n3\n0 3\n4\n3 3\n"
                     "2 1 3 3 0.25\n0 0\n1000000 100 0.003675 3\n0\n1 1 1 1\n2 1 1 1\n");
    escreve("P.SOL", conteudo("ASSENT.SOL"));
    resolve("P");
    const double d = 0.01, L = 3;
    for (int no : {2, 3}) {
        EXPECT_NEAR(std::fabs(desl(0, no)[2]), 3 * d / 7, 1e-4 * 3 * d / 7) << no;
        EXPECT_NEAR(std::fabs(desl(0, no)[0]), 6 * d / (7 * L), 1e-4 * 6 * d / (7 * L)) << no;
    }
    EXPECT_NEAR(desl(0, 2)[0], desl(0, 3)[0], 1e-9);
    EXPECT_NEAR(desl(0, 2)[2], desl(0, 3)[2], 1e-9);
    EXPECT_NEAR(desl(0, 3)[1], d, 1e-6);  // less the column's shortening N h / EA
    EXPECT_NEAR(esf(0, 0)[4], 7.0 / 3, 1e-4);
    EXPECT_NEAR(esf(0, 1)[4], -7.0 / 3, 1e-4);
    EXPECT_NEAR(reac(0, 1)[1], -reac(0, 0)[1], 1e-9);
}

TEST_F(Precisao, MechanismsAreRefusedAtThePivotTest)
{
    // A 50 x 50 frame made a mechanism four ways. The last two leave only
    // round-off in the pivot, which the test relative to the row's diagonal
    // catches; the first two also a zero or negative pivot.
    const portico_regular c{50, 50, 0};
    const std::string todos_fixos = std::to_string(c.vaos + 1) + " 2 3 3 0.200000\n";
    // Every support line "node 1 1 1" given the codes "node 0 0 1".
    auto so_horizontais = [](std::string &dat) {
        for (size_t i; (i = dat.find(" 1 1 1\n")) != std::string::npos;) dat.replace(i, 7, " 0 0 1\n");
    };
    struct {
        const char *caso;
        std::function<void(std::string &, const portico_regular &)> muda;
    } casos[] = {
        {"no supports",
         [&](std::string &dat, const portico_regular &) {
             size_t i = dat.find(todos_fixos);
             dat.replace(i, todos_fixos.size(), "0 2 3 3 0.200000\n");
             dat.erase(dat.find("\n", dat.rfind("\n0\n") + 1) + 1);
         }},
        {"only horizontal supports", [&](std::string &dat, const portico_regular &) { so_horizontais(dat); }},
        {"a corner hinged on both its bars",
         [&](std::string &dat, const portico_regular &c) {
             // The top floor's last column and last beam, both hinged at
             // their end d, the corner node.
             int coluna = (c.vaos + 1) * c.pisos, viga = coluna + c.vaos * c.pisos;
             tipos(dat,
                   "1\n2 2\n" + std::to_string(coluna) + " 0 0 0.1\n" + std::to_string(viga) + " 0 0 0.1\n");
         }},
        {"a storey of columns hinged at both ends",
         [&](std::string &dat, const portico_regular &c) {
             std::string g = "1\n4 " + std::to_string(c.vaos + 1) + "\n";
             for (int b = 1; b <= c.vaos + 1; b++) g += std::to_string(b) + " 0 0 0\n";
             tipos(dat, g);
         }},
    };
    for (auto &k : casos) {
        SCOPED_TRACE(k.caso);
        EXPECT_EQ(mecanismo(c, k.muda), (relato{"GREDOC", "Pivot incorrecto!"}));
        if (lista) std::fclose(lista);
        lista = nullptr;
        TearDown();
        SetUp();
    }
}

TEST_F(Precisao, ResultsBeyondFourByteRealsStopTheAnalysis)
{
    // Loads that are finite 4-byte reals. On the cantilever of 2 m (EI = 1)
    // a triangular load of 1e38 or 3e38 kN/m overflows its fixed-end forces,
    // so every result would be nan. On a soft one (EI = 1e-9) a uniform
    // 1e30 kN/m gives a tip deflection p L^4 / (8 EI) = 2e39 m, finite in
    // double but beyond what a 4-byte reader of the results can hold. A
    // load ten orders smaller is solved: the tip turns p L^3 / (6 EI).
    const std::string consola = "Consola\n0\n2 1\n1\n1 2\n1\n0 0\n2\n2 0\n1 1 3 3 0.2\n0 0\n";
    const std::string rija = consola + "1024 0.5 1 1\n0\n1 1 1 1\n",
                      mole = consola + "0.001 1 0.000001 1\n0\n1 1 1 1\n";
    auto analisa = [&](const std::string &dat, const std::string &grupo) {
        escreve("C.dat", dat);
        escreve("C.SOL", "1\nENORME\n1\n" + grupo + "0\n0\n");
        lista = std::fopen("C.RES", "w");
        ASSERT_EQ(daecon("C", lista), 0);
        ASSERT_EQ(intsol(lista, "C"), 0);
        ASSERT_EQ(mariec("C"), 0);
    };
    const struct {
        const char *caso;
        const std::string &dat;
        const char *grupo;
    } casos[] = {
        {"triangular 1e38", rija, "3 1\n1 1e38\n"},
        {"triangular 3e38", rija, "3 1\n1 3e38\n"},
        {"uniform 1e30 on a soft bar", mole, "1 1\n1 0 1e30\n"},
    };
    for (auto &k : casos) {
        SCOPED_TRACE(k.caso);
        analisa(k.dat, k.grupo);
        EXPECT_EQ(relato_de([] { comput("C"); }), (relato{"COMPUT", "Carga incorrecta!"}));
        std::fclose(lista);
        lista = nullptr;
        TearDown();
        SetUp();
    }
    analisa(mole, "1 1\n1 0 1e20\n");
    ASSERT_EQ(comput("C"), 0);
    EXPECT_NEAR(std::fabs(desl(0, 1)[0]), 1e20 * 8 / 6e-9, 1e-5 * 1e20 * 8 / 6e-9);
}

TEST_F(Precisao, FactorBeyondTheMemoryIsRefusedBeforeItIsAsked)
{
    // In a child whose address space is limited to what it uses plus folga
    // MiB, on fios threads. The factor of a 100 x 100 frame, its fronts and
    // the stored matrices need more than 64 MiB (about 100 MB), and are
    // refused with the memory error before any of them is allocated; a
    // 3 x 3 frame, whose fronts are too small for the library, fits. The dense kernels' library maps a
    // workspace of 128 MiB for each thread that calls it, and asks again for ever when it cannot: a 30 x 30
    // frame, whose larger fronts take it, is refused with 100 MiB to spare (the run stopped by the alarm
    // before) and solved with 600 MiB on as many threads as fit, however many were asked for. The child's
    // status: 0 solved, 1 refused so, 2 anything else, 3 still running after a minute.
    auto limitado = [&](const portico_regular &c, double folga, int fios) {
        gera(c);
        pid_t filho = fork();
        if (filho == 0) {
            std::signal(SIGALRM, [](int) { _exit(3); });
            alarm(60);
            fios_resolucao = fios;
            unsigned long long total = 0;
            FILE *f = std::fopen("/proc/self/statm", "r");
            if (!f || std::fscanf(f, "%llu", &total) != 1) _exit(2);
            std::fclose(f);
            double usado = double(total) * double(sysconf(_SC_PAGESIZE)), limite = usado + folga * (1 << 20);
            rlimit r{rlim_t(limite), rlim_t(limite)};
            if (setrlimit(RLIMIT_AS, &r) != 0) _exit(2);
            try {
                _exit(mariec("P") == 0 && comput("P") == 0 ? 0 : 2);
            } catch (const program_end &) {
                _exit(relato{aparado(23, 1, 10), aparado(23, 13, 66)} == relato{"MARIEC", "Out of Memory!"}
                          ? 1
                          : 2);
            }
        }
        int estado = 0;
        EXPECT_EQ(waitpid(filho, &estado, 0), filho);
        std::fclose(lista);
        lista = nullptr;
        TearDown();
        SetUp();
        return WIFEXITED(estado) ? WEXITSTATUS(estado) : 2;
    };
    const struct {
        portico_regular c;
        double folga;
        int fios, esperado;
    } casos[] = {
        {{100, 100, 1}, 64, 0, 1},
        {{3, 3, 1}, 64, 0, 0},
        {{30, 30, 1}, 100, 1, 1},
        {{30, 30, 1}, 600, 8, 0},
    };
    for (auto &k : casos) {
        SCOPED_TRACE(testing::Message() << k.c.vaos << " x " << k.c.pisos << ", " << k.folga << " MiB, "
                                        << k.fios << " threads");
        EXPECT_EQ(limitado(k.c, k.folga, k.fios), k.esperado);
    }
}

TEST_F(Precisao, ThreadsRefuseAMechanismAsOneThreadDoes)
{
    // Hinged at both ends, the first storey's columns leave a pivot of
    // round-off among the first fronts; the top floor's corner hinged on
    // both its bars, near the last.
    const portico_regular c{85, 4, 0};
    const int coluna = (c.vaos + 1) * c.pisos, viga = coluna + c.vaos * c.pisos;
    std::string colunas = "1\n4 " + std::to_string(c.vaos + 1) + "\n";
    for (int b = 1; b <= c.vaos + 1; b++) colunas += std::to_string(b) + " 0 0 0\n";
    const std::string casos[] = {colunas, "1\n2 2\n" + std::to_string(coluna) + " 0 0 0.1\n" +
                                              std::to_string(viga) + " 0 0 0.1\n"};
    for (const auto &grupos : casos)
        for (int fios : {1, 2, 3, 8}) {
            SCOPED_TRACE(grupos.substr(0, 12) + std::to_string(fios));
            fios_resolucao = fios;
            relato r = mecanismo(c, [&](std::string &dat, const portico_regular &) { tipos(dat, grupos); });
            fios_resolucao = 0;
            EXPECT_EQ(r, (relato{"GREDOC", "Pivot incorrecto!"}));
            if (lista) std::fclose(lista);
            lista = nullptr;
            TearDown();
            SetUp();
        }
}

}  // namespace
