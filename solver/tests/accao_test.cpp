// Whole analyses of small structures against hand results.
#include <cmath>

#include "solver/tests/estrutura_teste.h"

using namespace vesnado;

using Accao = Estrutura;

TEST_F(Accao, VigaEncastradaNasDuasPontas)
{
    // L = 4 in two bars, EI = 2000. Action 1: p = 10 on both bars, midspan
    // deflection pL^4/(384EI), end moments pL^2/12, midspan moment pL^2/24.
    // Action 2: P = 30 at midspan, deflection PL^3/(192EI), moments PL/8.
    resolve("VIGA");
    const float EI = 2000, L = 4, p = 10, P = 30;
    EXPECT_NEAR(desl(0, 1)[1], p * L * L * L * L / (384 * EI), 1e-6);
    EXPECT_NEAR(desl(0, 1)[0], 0, 1e-7);
    EXPECT_NEAR(desl(1, 1)[1], P * L * L * L / (192 * EI), 1e-6);
    // End forces of bar 1 (Me, Md, Ve, Vd, Ne, Nd) and of bar 2 by symmetry.
    const float a1[6] = {-p * L * L / 12, -p * L * L / 24, -p * L / 2, 0, 0, 0};
    const float a2[6] = {-P * L / 8, -P * L / 8, -P / 2, P / 2, 0, 0};
    const float a1b2[6] = {p * L * L / 24, p * L * L / 12, 0, -p * L / 2, 0, 0};
    for (int k = 0; k < 6; k++) {
        EXPECT_NEAR(esf(0, 0)[k], a1[k], 1e-3) << k;
        EXPECT_NEAR(esf(1, 0)[k], a2[k], 1e-3) << k;
        EXPECT_NEAR(esf(0, 1)[k], a1b2[k], 1e-3) << k;
    }
    // Reactions (upward forces negative, moments clockwise).
    EXPECT_NEAR(reac(0, 0)[0], -p * L * L / 12, 1e-3);
    EXPECT_NEAR(reac(0, 0)[1], -p * L / 2, 1e-3);
    EXPECT_NEAR(reac(0, 1)[0], p * L * L / 12, 1e-3);
    EXPECT_NEAR(reac(1, 1)[1], -P / 2, 1e-3);
}

TEST_F(Accao, PorticoDeDoisPisosSobCargaLateral)
{
    // Symmetric one-bay frame, storeys of 3 m, bay 6 m, EI = 1e4 (columns) and
    // 2e4 (beams), fixed bases; 10 kN at level 1 and 5 kN at level 2, to the
    // right. Slope-deflection with the joint rotations of a level equal and
    // axial strains neglected (A = 100 m2 keeps them near 1e-5 of the
    // result) gives sways 567/220000 and 387/88000 m, joint rotations
    // 261/440000 and 27/110000 rad, and base moments -291/22 kN.m; each base
    // takes half the storey shear.
    resolve("PORTICO2");
    auto perto = [](double v, double esperado, int no) {
        EXPECT_NEAR(v, esperado, 1e-4 * std::fabs(esperado)) << no;
    };
    for (int no : {2, 3}) {
        perto(desl(0, no)[2], 567.0 / 220000, no);
        perto(desl(0, no)[0], 261.0 / 440000, no);
    }
    for (int no : {4, 5}) {
        perto(desl(0, no)[2], 387.0 / 88000, no);
        perto(desl(0, no)[0], 27.0 / 110000, no);
    }
    for (int s = 0; s < 2; s++) {
        perto(reac(0, s)[0], -291.0 / 22, s);
        perto(reac(0, s)[2], -7.5, s);
        perto(esf(0, s)[0], -291.0 / 22, s);
    }
    // The vertical reactions balance the overturning moment 10*3 + 5*6.
    EXPECT_NEAR(reac(0, 0)[1] + reac(0, 1)[1], 0, 1e-9);
    EXPECT_NEAR(6 * reac(0, 1)[1] + reac(0, 0)[0] + reac(0, 1)[0], -60, 1e-6);
}

TEST_F(Accao, AssentamentoSozinhoNumaVigaHiperestatica)
{
    // Fixed at node 1, propped at node 2 which settles 10 mm: prop force
    // 3EI d/L^3 = 0.48, clamp moment 3EI d/L^2 = 2.4, rotation 3d/(2L) = 0.003.
    resolve("ASSENT");
    EXPECT_FLOAT_EQ(desl(0, 1)[1], 0.01f);
    EXPECT_NEAR(desl(0, 1)[0], 0.003, 1e-6);
    EXPECT_NEAR(reac(0, 1)[1], 0.48, 1e-4);
    EXPECT_NEAR(reac(0, 0)[1], -0.48, 1e-4);
    EXPECT_NEAR(reac(0, 0)[0], -2.4, 1e-4);
    const float barra[6] = {-2.4f, 0, -0.48f, 0.48f, 0, 0};
    for (int k = 0; k < 6; k++) EXPECT_NEAR(esf(0, 0)[k], barra[k], 1e-4) << k;
}

TEST_F(Accao, TemperaturaNumaBarraImpedida)
{
    // Two bars in line between fixed nodes, dT = 20 on every bar (the group
    // count, -1 in the file, means nothing for this load type): no
    // displacement, N = -alpha dT E A = -400 (compression) in both.
    resolve("TERM");
    EXPECT_NEAR(desl(0, 1)[2], 0, 1e-9);
    for (int bar = 0; bar < 2; bar++) {
        EXPECT_NEAR(esf(0, bar)[4], 400, 1e-3) << bar;
        EXPECT_NEAR(esf(0, bar)[5], -400, 1e-3) << bar;
    }
    EXPECT_NEAR(reac(0, 0)[2], 400, 1e-3);
    EXPECT_NEAR(reac(0, 1)[2], -400, 1e-3);
}

TEST_F(Accao, TrocaDaOrdemDosEsforcos)
{
    double p[12] = {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15};
    troca_f(2, p);
    const double esperado[12] = {0, 3, 1, 4, 2, 5, 10, 13, 11, 14, 12, 15};
    for (int k = 0; k < 12; k++) EXPECT_EQ(p[k], esperado[k]) << k;
}

TEST_F(Accao, ExemploComZonasRigidasEquilibraAsCargas)
{
    // The shipped example: type 1 bars with rigid zones, whole-bar uniform
    // loads, a point load and wind. The supports take every load: 5 beams x
    // 25 kN/m x 5 m = 625 kN; 5 x 10 x 5 + 20 = 270 kN; 8 + 8 + 4 = 20 kN.
    for (const char *ext : {".dat", ".SOL"})
        fs::copy_file(fs::path(__FILE__).parent_path().parent_path().parent_path() / "examples/DATA" /
                          (std::string("EXEMPLO") + ext),
                      pasta / (std::string("EXEMPLO") + ext));
    lista = std::fopen("EXEMPLO.RES", "w");
    ASSERT_EQ(daecon("EXEMPLO", lista), 0);
    le_cargas("EXEMPLO");
    ASSERT_EQ(mariec("EXEMPLO"), 0);
    ASSERT_EQ(comput("EXEMPLO"), 0);
    const double vertical[3] = {-625, -270, 0}, horizontal[3] = {0, 0, -20},
                 momento[3] = {-2812.5, -1275, -108};
    for (int i = 0; i < 3; i++) {
        double v = 0, h = 0, m = 0;
        for (int s = 0; s < nboun; s++) {
            v += reac(i, s)[1];
            h += reac(i, s)[2];
            m += reac(i, s)[0] + coord[2 * nores[s]] * reac(i, s)[1];
        }
        EXPECT_NEAR(v, vertical[i], 0.05) << i;
        EXPECT_NEAR(h, horizontal[i], 0.05) << i;
        EXPECT_NEAR(m, momento[i], 0.5) << i;
    }
}
