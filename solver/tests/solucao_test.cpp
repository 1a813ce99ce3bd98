#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "solver/band.h"
#include "solver/tests/modelo_teste.h"

using namespace vesnado;

namespace {

struct no_t {
    float x, y;
};
struct barra_t {
    int e, d;
    int tipo = 0;
    float le = 0, ld = 0, area = 0;
};
struct apoio_t {
    int no, rotacao, vertical, horizontal;
};

// One material E = 1e6, I = 2^-10 (EI = 976.5625, so that the terms of the
// stiffness are exact and a singular matrix eliminates to an exact zero) and
// the given A; Poisson 0.25 (G = 4e5). Every bar of a type other than 0 is a
// group of its own.
std::string estrutura(const std::vector<no_t> &nos, const std::vector<barra_t> &barras,
                      const std::vector<apoio_t> &apoios, float A = 0.01f)
{
    std::ostringstream s;
    s << "Teste\n0\n" << nos.size() << ' ' << barras.size() << '\n';
    for (size_t i = 0; i < barras.size(); i++)
        s << i + 1 << '\n' << barras[i].e << ' ' << barras[i].d << '\n';
    for (size_t i = 0; i < nos.size(); i++) s << i + 1 << '\n' << nos[i].x << ' ' << nos[i].y << '\n';
    s << apoios.size() << " 1 3 0 0.25\n0 0\n1000000 " << A << " 0.0009765625 " << barras.size() << '\n';
    int ntipos = 0;
    for (auto &b : barras) ntipos += b.tipo != 0;
    s << ntipos << '\n';
    for (size_t i = 0; i < barras.size(); i++)
        if (barras[i].tipo != 0)
            s << barras[i].tipo << " 1\n"
              << i + 1 << ' ' << barras[i].le << ' ' << barras[i].ld << ' ' << barras[i].area << '\n';
    for (auto &a : apoios) s << a.no << ' ' << a.rotacao << ' ' << a.vertical << ' ' << a.horizontal << '\n';
    return s.str();
}

constexpr double EI = 976.5625, G = 4e5;

struct solucao {
    std::vector<double> x, r;
};

class Solucao : public Modelo {
protected:
    // Global dof of component k (0 rotation, 1 vertical, 2 horizontal) of node n.
    static int gl(int n, int k) { return 3 * (n - 1) + k; }

    // Assembles the model read and solves it for node loads F with the
    // prescribed values pefix.
    solucao resolve(std::vector<double> F, std::vector<double> pefix = {})
    {
        pefix.resize(nsvab);
        F.resize(nsvab);
        if (mariec("E") != 0) ADD_FAILURE() << "assembly failed";
        solucao s{std::vector<double>(nsvab), std::vector<double>(nsvab)};
        if (gredoc("E") == 0) {
            EXPECT_EQ(bak_1(1, F.data(), pefix.data(), s.x.data(), s.r.data()), 0);
        }
        return s;
    }
};

void perto(double valor, double esperado, double rel = 2e-5)
{
    EXPECT_NEAR(valor, esperado, rel * std::fabs(esperado) + 1e-9);
}

TEST_F(Solucao, CantileverTipFollowsBendingAndAxialClosedForms)
{
    // A bar from the fixed node 1 to node 2 at (x, y); at the tip a load of 3
    // downwards and 2 to the right. The tip moves by the axial part of the
    // load times L/EA plus the transverse part times L^3/(3EI) and turns by
    // the transverse part times L^2/(2EI).
    const double P = 3, Q = 2, EA = 1e4;
    for (no_t tip : {no_t{2, 0}, no_t{0, 2}, no_t{3, 4}, no_t{-4, -3}}) {
        SCOPED_TRACE(testing::Message() << "tip at " << tip.x << ", " << tip.y);
        ASSERT_EQ(le(estrutura({{0, 0}, tip}, {{1, 2}}, {{1, 1, 1, 1}})), 0);
        double L = std::hypot(tip.x, tip.y), ux = tip.x / L, uy = tip.y / L;
        double Fx = Q, Fy = -P, ax = Fx * ux + Fy * uy;
        double px = Fx - ax * ux, py = Fy - ax * uy, rodar = ux * Fy - uy * Fx;  // counter-clockwise
        double dx = ax * ux * L / EA + px * L * L * L / (3 * EI);
        double dy = ax * uy * L / EA + py * L * L * L / (3 * EI);
        solucao s = resolve({0, 0, 0, 0, float(P), float(Q)});
        perto(s.x[gl(2, 0)], -rodar * L * L / (2 * EI));
        perto(s.x[gl(2, 1)], -dy);
        perto(s.x[gl(2, 2)], dx);
        // The support holds the load: its forces are the load's opposites.
        perto(s.r[gl(1, 1)], -P);
        perto(s.r[gl(1, 2)], -Q);
        perto(s.r[gl(1, 0)], L * rodar);
        EXPECT_EQ(s.r[gl(2, 1)], 0);
        // The stored matrix is not used up by a solution.
        solucao outra = resolve({0, 0, 0, 0, float(P), float(Q)});
        EXPECT_EQ(outra.x, s.x);
        liberta_modelo();
    }
}

TEST_F(Solucao, ExactStiffnessesGiveTheClosedFormsToRoundOff)
{
    // Horizontal bars of 2 m: every term of their matrices (12EI/L^3 =
    // 6EI/L^2 = 1464.84375, 4EI/L, 2EI/L, EA/L = 3906.25) is exact in a
    // 4-byte real and in six decimals, so the solution must meet the hand
    // results to round-off. Cantilever with a tip load: PL^3/3EI down, PL^2/2EI
    // turned, QL/EA along. Propped cantilever whose prop settles by d: the
    // end turns 3d/2L, the prop pulls 3EId/L^3; fixed at both ends, with no
    // unknown left, 12EId/L^3 and the end moments 6EId/L^2. Beam over three supports
    // (pinned, rollers) with a moment M at its end: slope-deflection with
    // k = EI/L gives the rotations t1 = M/24k, t2 = -M/12k, t3 = 7M/24k, and
    // the supports take the bars' end shears 6k(ti + tj)/L: 6k(t1 + t2)/L,
    // 6k(t3 - t1)/L, -6k(t2 + t3)/L (together none).
    const float A = 0.0078125f;
    const double L = 2, EA = 1e6 * A, k = EI / L, P = 3, Q = 2, M = 6, d = double(0.01f);
    const double t1 = M / (24 * k), t2 = -M / (12 * k), t3 = 7 * M / (24 * k);
    struct {
        const char *caso;
        std::vector<no_t> nos;
        std::vector<barra_t> barras;
        std::vector<apoio_t> apoios;
        std::vector<double> F, pefix;
        std::vector<std::pair<int, double>> desl, reac;  // dof, value
    } casos[] = {
        {"cantilever",
         {{0, 0}, {2, 0}},
         {{1, 2}},
         {{1, 1, 1, 1}},
         {0, 0, 0, 0, P, Q},
         {},
         {{gl(2, 1), P * L * L * L / (3 * EI)}, {gl(2, 0), P * L * L / (2 * EI)}, {gl(2, 2), Q * L / EA}},
         {{gl(1, 1), -P}, {gl(1, 2), -Q}, {gl(1, 0), -P * L}}},
        {"propped cantilever settled",
         {{0, 0}, {2, 0}},
         {{1, 2}},
         {{1, 1, 1, 1}, {2, 0, 1, 0}},
         {},
         {0, 0, 0, 0, d, 0},
         {{gl(2, 0), 3 * d / (2 * L)}, {gl(2, 1), d}},
         {{gl(2, 1), 3 * EI * d / (L * L * L)}, {gl(1, 1), -3 * EI * d / (L * L * L)}}},
        {"fixed at both ends, one settled: no unknowns",
         {{0, 0}, {2, 0}},
         {{1, 2}},
         {{1, 1, 1, 1}, {2, 1, 1, 1}},
         {},
         {0, 0, 0, 0, d, 0},
         {{gl(2, 1), d}, {gl(2, 0), 0}},
         {{gl(2, 1), 12 * EI * d / (L * L * L)},
          {gl(1, 1), -12 * EI * d / (L * L * L)},
          {gl(1, 0), -6 * EI * d / (L * L)},
          {gl(2, 0), -6 * EI * d / (L * L)}}},
        {"beam over three supports",
         {{0, 0}, {2, 0}, {4, 0}},
         {{1, 2}, {2, 3}},
         {{1, 0, 1, 1}, {2, 0, 1, 0}, {3, 0, 1, 0}},
         {0, 0, 0, 0, 0, 0, M, 0, 0},
         {},
         {{gl(1, 0), t1}, {gl(2, 0), t2}, {gl(3, 0), t3}},
         {{gl(1, 1), 6 * k * (t1 + t2) / L},
          {gl(2, 1), 6 * k * (t3 - t1) / L},
          {gl(3, 1), -6 * k * (t2 + t3) / L}}},
    };
    for (auto &c : casos) {
        SCOPED_TRACE(c.caso);
        ASSERT_EQ(le(estrutura(c.nos, c.barras, c.apoios, A)), 0);
        solucao s = resolve(c.F, c.pefix);
        for (auto [g, v] : c.desl) EXPECT_NEAR(s.x[g], v, 1e-12 * std::fabs(v)) << "dof " << g;
        for (auto [g, v] : c.reac) EXPECT_NEAR(s.r[g], v, 1e-12 * std::fabs(v)) << "dof " << g;
        liberta_modelo();
    }
}

TEST_F(Solucao, TransformationOfHorizontalAndVerticalBars)
{
    ASSERT_EQ(le(estrutura({{0, 0}, {2, 0}, {2, 3}}, {{1, 2}, {2, 3}}, {{1, 1, 1, 1}})), 0);
    ASSERT_EQ(mariec("E"), 0);
    float T[6][6];
    le_T(0, T);
    for (int r = 0; r < 6; r++)
        for (int c = 0; c < 6; c++) EXPECT_EQ(T[r][c], r == c ? 1 : 0) << r << "," << c;
    // Drawn upwards: the local axial displacement is minus the global
    // vertical one, the local transverse one the global horizontal one.
    le_T(1, T);
    const float R[3][3] = {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}};
    for (int r = 0; r < 6; r++)
        for (int c = 0; c < 6; c++) EXPECT_EQ(T[r][c], r / 3 == c / 3 ? R[r % 3][c % 3] : 0) << r << "," << c;
}

TEST_F(Solucao, ShearAndRigidZonesOfTheCantilever)
{
    // Horizontal bar of 3 m fixed at node 1; tip load P = 3 downwards; shear
    // area 0.005 (G.A' = 2000). The flexible part l = 3 - le - ld carries the
    // shear P and the moment P.ld at its end; the rigid zone at the tip adds
    // its end rotation times ld.
    const double P = 3, GA = G * 0.005;
    struct {
        float le, ld;
    } casos[] = {{0, 0}, {0.5f, 0}, {0, 0.4f}, {0.5f, 0.4f}};
    for (auto c : casos) {
        SCOPED_TRACE(testing::Message() << "le " << c.le << " ld " << c.ld);
        ASSERT_EQ(le(estrutura({{0, 0}, {3, 0}}, {{1, 2, 1, c.le, c.ld, 0.005f}}, {{1, 1, 1, 1}})), 0);
        double l = 3.0 - c.le - c.ld, ld = c.ld;
        double rot = P * l * l / (2 * EI) + P * ld * l / EI;
        double flecha = P * l * l * l / (3 * EI) + P * ld * l * l / (2 * EI) + P * l / GA + rot * ld;
        solucao s = resolve({0, 0, 0, 0, float(P), 0});
        perto(s.x[gl(2, 1)], flecha);
        perto(s.x[gl(2, 0)], rot);
        perto(s.r[gl(1, 0)], -P * 3);
        liberta_modelo();
    }
}

TEST_F(Solucao, PortalFrameSway)
{
    // Fixed feet, columns of h = 4, beam of 6, equal I, axially stiff; a
    // horizontal load H at the top: sway H h^3 (2 + 3k) / (12 EI (1 + 6k)),
    // k = (I/6) / (I/4), each foot taking half the load. The bars' axial
    // give, left out of that form, and single precision stay within 1e-3.
    ASSERT_EQ(le(estrutura({{0, 0}, {0, 4}, {6, 4}, {6, 0}}, {{1, 2}, {2, 3}, {4, 3}},
                           {{1, 1, 1, 1}, {4, 1, 1, 1}}, 2)),
              0);
    const double H = 10, h = 4, k = 4.0 / 6;
    double sway = H * h * h * h * (2 + 3 * k) / (12 * EI * (1 + 6 * k));
    std::vector<double> F(12);
    F[gl(2, 2)] = float(H);
    solucao s = resolve(F);
    perto(s.x[gl(2, 2)], sway, 1e-3);
    perto(s.x[gl(3, 2)], sway, 1e-3);
    perto(s.r[gl(1, 2)], -H / 2, 1e-3);
    perto(s.r[gl(4, 2)], -H / 2, 1e-3);
    // The overturning moment H h is held by the feet's moments and vertical forces.
    perto(s.r[gl(4, 1)] * 6, -H * h - (s.r[gl(1, 0)] + s.r[gl(4, 0)]), 1e-3);
    perto(s.r[gl(1, 1)], -s.r[gl(4, 1)], 1e-4);
}

TEST_F(Solucao, SettlementIsReturnedExactlyWithItsReaction)
{
    // Propped cantilever of 2 m (node 1 fixed, node 2 held vertically) whose
    // prop settles by d = 0.01: the prop pulls with 3EId/L^3 and the
    // end turns by 3d/(2L). A load on the held component goes straight into
    // the prop: the reaction is the row of K.x minus the load.
    for (float carga : {0.0f, 1.0f}) {
        SCOPED_TRACE(carga);
        ASSERT_EQ(le(estrutura({{0, 0}, {2, 0}}, {{1, 2}}, {{1, 1, 1, 1}, {2, 0, 1, 0}})), 0);
        std::vector<double> pefix(6), F(6);
        pefix[gl(2, 1)] = 0.01f;
        F[gl(2, 1)] = carga;
        solucao s = resolve(F, pefix);
        EXPECT_EQ(s.x[gl(2, 1)], 0.01f);
        perto(s.x[gl(2, 0)], 3 * 0.01 / (2 * 2));
        double prop = 3 * EI * 0.01 / 8;
        perto(s.r[gl(2, 1)], prop - carga);
        perto(s.r[gl(1, 1)], -prop);
        perto(s.r[gl(1, 0)], -prop * 2);
        EXPECT_EQ(s.r[gl(2, 0)], 0);
        EXPECT_EQ(s.x[gl(1, 1)], 0);
        liberta_modelo();
    }
}

TEST_F(Solucao, SingularStructuresStopAtThePivotTest)
{
    struct {
        const char *caso;
        std::vector<no_t> nos;
        std::vector<barra_t> barras;
        std::vector<apoio_t> apoios;
    } casos[] = {
        {"no supports", {{0, 0}, {2, 0}}, {{1, 2}}, {}},
        {"pinned foot, free top", {{0, 0}, {0, 2}}, {{1, 2}}, {{1, 0, 1, 1}}},
        {"hinged on every side",
         {{0, 0}, {2, 0}, {4, 0}},
         {{1, 2, 2, 0, 0, 1e6f}, {2, 3, 3, 0, 0, 1e6f}},
         {{1, 1, 1, 1}, {3, 1, 1, 1}}},
        {"axial-only bars", {{0, 0}, {2, 0}, {4, 0}}, {{1, 2, 4}, {2, 3, 4}}, {{1, 1, 1, 1}, {3, 1, 1, 1}}},
        {"a node without bars", {{0, 0}, {2, 0}, {4, 0}}, {{1, 2}}, {{1, 1, 1, 1}}},
        {"two parts, one without supports",
         {{0, 0}, {2, 0}, {0, 3}, {2, 3}},
         {{1, 2}, {3, 4}},
         {{1, 1, 1, 1}}},
    };
    for (auto &c : casos) {
        SCOPED_TRACE(c.caso);
        ASSERT_EQ(le(estrutura(c.nos, c.barras, c.apoios)), 0);
        ASSERT_EQ(mariec("E"), 0);
        relato r = relato_de([&] { gredoc("E"); });
        EXPECT_EQ(r, (relato{"GREDOC", "Pivot incorrecto!"}));
        liberta_modelo();
        TearDown();
        SetUp();
    }
}

TEST_F(Solucao, StoredEntriesHoldSixDecimals)
{
    // At 45 degrees T holds 0.707107, not the float nearest 1/sqrt(2). A bar
    // of E.I = 1e-8 has bending terms below half a millionth, which K.T'
    // keeps as zeros, while its E.A/L = 10/sqrt(2) stays. The matrix is the
    // double sum of the bar's products, so it keeps the bending term 4EI/L.
    ASSERT_EQ(le("T\n0\n2 1\n1\n1 2\n1\n0 0\n2\n1 1\n1 1 3 0 0.25\n0 0\n1 10 0.00000001 1\n0\n1 1 1 1\n"), 0);
    ASSERT_EQ(mariec("E"), 0);
    float T[6][6], B[6][6];
    le_T(0, T);
    EXPECT_EQ(T[1][1], 0.707107f);
    EXPECT_EQ(T[2][1], 0.707107f);
    EXPECT_EQ(T[1][2], -0.707107f);
    EXPECT_NE(T[1][1], float(std::sqrt(0.5)));
    le_KT(0, B);
    EXPECT_EQ(B[0][0], 0);
    EXPECT_EQ(B[1][1], 0);
    EXPECT_NEAR(B[2][1], -5, 1e-5);  // EA/L . -sin
    EXPECT_NEAR(rigidez(0, 0), 4e-8 / std::sqrt(2.0), 1e-14);
    EXPECT_NEAR(rigidez(1, 1), 3.535534, 1e-6);  // EA/L . sin^2
}

TEST_F(Solucao, NoStoredMatrixIsAFileError)
{
    ASSERT_EQ(le(estrutura({{0, 0}, {2, 0}}, {{1, 2}}, {{1, 1, 1, 1}})), 0);
    EXPECT_EQ(relato_de([&] { gredoc("E"); }).rotina, "L_ASTIF");
}

}  // namespace
