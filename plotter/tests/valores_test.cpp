// Moment and shear along a bar against beam theory, combinations and
// envelopes against sums worked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "plotter/mod2.h"
#include "plotter/tests/portico_teste.h"
#include "plotter/tests/solucao_teste.h"

using namespace lumbrax;

namespace {

struct caso {
    const char *nome;
    carga c;
    vao v;
    double M1, T1, x, M, T;
};

// M(x) = M1 + T1 x plus what the load adds, T(x) = T1 plus its part. The
// end values are those of a clamped or simply supported bar by beam theory.
const caso CASOS[] = {
    // p = 10 on a 4 m bar, simply supported: pl^2/8 at mid-span
    {"uniform, mid-span", {1, 1, 0, {10}}, {0, 4, 0}, 0, 20, 2, 20, 0},
    {"uniform, far end", {1, 1, 0, {10}}, {0, 4, 0}, 0, 20, 4, 0, -20},
    // clamped: -pl^2/12 at the ends, pl^2/24 at mid-span
    {"uniform clamped, far end", {1, 1, 0, {10}}, {0, 4, 0}, -40.0 / 3, 20, 4, -40.0 / 3, -20},
    {"uniform clamped, mid-span", {1, 1, 0, {10}}, {0, 4, 0}, -40.0 / 3, 20, 2, 20.0 / 3, 0},
    // q = 0 rising to p = 10 over the whole 4 m bar, clamped: Me = pl^2/30,
    // Md = pl^2/20, Re = 3pl/20, Rd = 7pl/20
    {"trapezoid 0..10 clamped, far end", {2, 1, 0, {0, 10, 0, 4}}, {0, 4, 0}, -16.0 / 3, 6, 4, -8, -14},
    {"trapezoid 0..10 clamped, mid-span", {2, 1, 0, {0, 10, 0, 4}}, {0, 4, 0}, -16.0 / 3, 6, 2, 10.0 / 3, 1},
    // 5 kN/m from 1 m to 3 m, simply supported
    {"trapezoid partial, inside", {2, 1, 0, {5, 5, 1, 2}}, {0, 4, 0}, 0, 5, 2, 7.5, 0},
    {"trapezoid partial, past it", {2, 1, 0, {5, 5, 1, 2}}, {0, 4, 0}, 0, 5, 4, 0, -5},
    {"trapezoid partial, before it", {2, 1, 0, {5, 5, 1, 2}}, {0, 4, 0}, 0, 5, 0.5, 2.5, 5},
    // peak 6 at mid-span of 4 m, simply supported: pl^2/12 at mid-span
    {"triangle, quarter", {3, 1, 0, {6}}, {0, 4, 0}, 0, 6, 1, 5.5, 4.5},
    {"triangle, mid-span", {3, 1, 0, {6}}, {0, 4, 0}, 0, 6, 2, 8, 0},
    {"triangle, three quarters", {3, 1, 0, {6}}, {0, 4, 0}, 0, 6, 3, 5.5, -4.5},
    {"triangle, far end", {3, 1, 0, {6}}, {0, 4, 0}, 0, 6, 4, 0, -6},
    {"force, before it", {4, 1, 0, {5, 1.5f}}, {0, 4, 0}, 0, 0, 1, 0, 0},
    {"force, after it", {4, 1, 0, {5, 1.5f}}, {0, 4, 0}, 0, 0, 2, -2.5, -5},
    {"moment, before it", {5, 1, 0, {3, 2.25f}}, {0, 4, 0}, 0, 0, 2, 0, 0},
    {"moment, after it", {5, 1, 0, {3, 2.25f}}, {0, 4, 0}, 0, 0, 3, 3, 0},
    // rigid zones 0.5 and 0.3 on a 5 m bar: code 2 loads the flexible 4.2 m
    {"uniform code 2 in the zone", {1, 1, 2, {10}}, {0.5, 4.2, 0.3}, 0, 0, 0.5, 0, 0},
    {"uniform code 2 past the zone", {1, 1, 2, {10}}, {0.5, 4.2, 0.3}, 0, 0, 1.5, -5, -10},
    {"uniform code 2 in the far zone", {1, 1, 2, {10}}, {0.5, 4.2, 0.3}, 0, 0, 5, -100.8, -42},
    {"uniform code 1 is the whole bar", {1, 1, 1, {10}}, {0.5, 4.2, 0.3}, 0, 0, 1.5, -11.25, -15},
    {"uniform code 0 is the whole bar", {1, 1, 0, {10}}, {0.5, 4.2, 0.3}, 0, 0, 1.5, -11.25, -15},
    // positions from the end of the zone at node 1
    {"trapezoid after a zone, inside", {2, 1, 0, {4, 4, 1, 2}}, {0.5, 4.2, 0.3}, 0, 0, 2.5, -2, -4},
    {"trapezoid after a zone, past it", {2, 1, 0, {4, 4, 1, 2}}, {0.5, 4.2, 0.3}, 0, 0, 4.5, -16, -8},
    {"triangle between zones", {3, 1, 0, {6}}, {0.5, 4, 0.5}, 0, 0, 2.5, -4, -6},
    {"triangle between zones, far zone", {3, 1, 0, {6}}, {0.5, 4, 0.5}, 0, 0, 5, -30, -12},
    {"force after a zone, before it", {4, 1, 0, {20, 2.3f}}, {0.2, 4.6, 0.2}, 0, 0, 2.4, 0, 0},
    {"force after a zone, after it", {4, 1, 0, {20, 2.3f}}, {0.2, 4.6, 0.2}, 0, 0, 3, -10, -20},
    {"moment after a zone", {5, 1, 0, {3, 1}}, {0.5, 4, 0.5}, 0, 0, 1.4, 0, 0},
    // loads that change no moment or shear
    {"end forces given", {6, 1, 0, {1, 2, 3, 4, 5, 6}}, {0, 4, 0}, 1, 2, 3, 7, 2},
    {"bar temperature", {9, 1, 0, {20}}, {0, 4, 0}, 1, 2, 3, 7, 2},
};

TEST(Valores, EachLoadTypeAgainstBeamTheory)
{
    for (const caso &k : CASOS) {
        double M = k.M1 + k.T1 * k.x + efeito_carga(MOMENTO, k.c, k.x, k.v);
        double T = k.T1 + (k.c.tipo == 5 ? 0 : efeito_carga(CORTANTE, k.c, k.x, k.v));
        EXPECT_NEAR(M, k.M, 1e-4) << k.nome;
        EXPECT_NEAR(T, k.T, 1e-4) << k.nome;
    }
}

class Barra : public Solucao {};

// Bar 2 of the cantilever: 4 m from (0, 3) to (4, 3), zones 0.2 and 0.1.

TEST_F(Barra, TheValuesHoldTheEndForcesAndTheLoadsOfTheActionOnTheBar)
{
    carrega("P", DES, SOL);
    // action 1: M1 = 7, T1 = -9; 10 kN/m on the flexible part (0.2 m to
    // 3.9 m), 20 kN at 2.3 m of it (2.5 m from node 1); a node force first
    esforcos_barra e;
    ASSERT_EQ(valores_accao(1, e, nome_accao), 0);
    EXPECT_STREQ(nome_accao, "PESO PROPRIO");
    auto s = [](double x) { return std::clamp(x - 0.2, 0.0, 3.7); };
    auto M_em = [&](double x) {
        return 7 - 9 * x - 10 * s(x) * (x - 0.2 - s(x) / 2) - (x >= 2.5 ? 20 * (x - 2.5) : 0);
    };
    auto T_em = [&](double x) { return -9 - 10 * s(x) - (x >= 2.5 ? 20 : 0); };
    for (double x : {0.0, 0.1, 0.2, 2.0, 2.4, 2.6, 3.0, 3.9, 4.0}) {
        EXPECT_NEAR(valor(e, MOMENTO, 0, x), M_em(x), 1e-4) << x;
        EXPECT_NEAR(valor(e, CORTANTE, 0, x), T_em(x), 1e-4) << x;
    }
    // over 30 pixels the face of the zone at node 1 (0.2 m) falls in pixel 1
    // (0.133 m) and that of node 2 (3.9 m) in the last: those entries hold
    // the faces' values, the others their own point's
    std::vector<float> M(31);
    double d = 4.0 / 30;
    int le = zona_px(0.2, d), ld = zona_px(0.1, d);
    ASSERT_EQ(le, 1);
    ASSERT_EQ(ld, 0);
    linha_valores(e, MOMENTO, 0, M.data(), 30, d, le, ld);
    EXPECT_NEAR(M[0], 7, 1e-5);
    EXPECT_NEAR(M[1], M_em(0.2), 1e-4);
    EXPECT_NEAR(M[15], M_em(15 * d), 1e-4);
    EXPECT_NEAR(M[30], M_em(3.9), 1e-4);
    // bar 1 has none of them
    ASSERT_EQ(valores_accao(0, e, nullptr), 0);
    EXPECT_NEAR(valor(e, MOMENTO, 0, 3.0), 1 - 3 * 3.0, 1e-4);
}

TEST_F(Barra, ACombinationIsTheFactorWeightedSumOfItsActions)
{
    carrega("P", DES, SOL);
    // action 2 on bar 2: M1 = 0.1, T1 = -0.3, no span loads
    const float f[] = {1.35f, 1.5f};
    esforcos_barra e;
    ASSERT_EQ(calc_cargatC(1, f, e), 0);
    EXPECT_NEAR(valor(e, MOMENTO, 0, 3.0), 1.35 * (7 - 27 - 39.2 - 10) + 1.5 * (0.1 - 0.9), 1e-3);
    EXPECT_NEAR(valor(e, CORTANTE, 0, 3.0), 1.35 * (-9 - 28 - 20) + 1.5 * -0.3, 1e-3);
    EXPECT_NEAR(valor(e, MOMENTO, 0, 0), 1.35 * 7 + 1.5 * 0.1, 1e-4);
    // the current action is left as it was
    EXPECT_EQ(sfelem[6], 7.0f);
    // N from its value at one face to its value at the other
    EXPECT_NEAR(valor(e, AXIAL, 0, 0.2), 1.35 * 11 + 1.5 * 0.5, 1e-4);
    EXPECT_NEAR(valor(e, AXIAL, 0, 3.9), 1.35 * -12 + 1.5 * -0.6, 1e-4);
    EXPECT_NEAR(valor(e, AXIAL, 0, 2.05), (1.35 * -1 + 1.5 * -0.1) / 2, 1e-4);

    const float zero[] = {0, 0};
    ASSERT_EQ(calc_cargatC(1, zero, e), 0);
    for (double x : {0.0, 2.0, 4.0}) EXPECT_EQ(valor(e, MOMENTO, 0, x), 0.0);
}

TEST_F(Barra, EnvelopesKeepEachSidePointByPointFromZero)
{
    carrega("P", DES, SOL);
    // ELU_1 = 1.35 A1 + 1.5 A2, ELU_2 = A1
    esforcos_barra e;
    ASSERT_EQ(calc_EcargatC(1, e), 0);
    // x = 3 m is negative in both: nothing on the positive side
    EXPECT_EQ(valor(e, MOMENTO, 1, 3.0), 0.0);
    EXPECT_NEAR(valor(e, MOMENTO, -1, 3.0), 1.35 * -69.2 + 1.5 * -0.8, 1e-3);
    // node 1 is positive in both: the larger
    EXPECT_NEAR(valor(e, MOMENTO, 1, 0), 1.35 * 7 + 1.5 * 0.1, 1e-4);
    EXPECT_EQ(valor(e, MOMENTO, -1, 0), 0.0);
    // the axial force at the faces
    EXPECT_NEAR(valor(e, AXIAL, 1, 0.2), 15.6, 1e-4);
    EXPECT_EQ(valor(e, AXIAL, 1, 3.9), 0.0);   // N2 < 0 in both
    EXPECT_EQ(valor(e, AXIAL, -1, 0.2), 0.0);  // N1 > 0 in both
    EXPECT_NEAR(valor(e, AXIAL, -1, 3.9), -17.1, 1e-4);
}

// A plain bar (type 0) whose structure file gives it rigid lengths 1 and 0.5
// is analysed over its whole 6 m: fixed at both ends, 10 kN at 2 m from node
// 1 and 5 kN/m (code 2, which a plain bar does not tell from the whole bar):
// M1 = -Pab^2/L^2 - qL^2/12 = -23.889, T1 = Pb^2(3a + b)/L^3 + qL/2 =
// 22.407, so M = -23.889 + 22.407 x - 2.5 x^2 - 10 <x - 2>: 10.926 under the
// force, -19.444 at node 2. Its values start at the nodes and the force
// stands 2 m from node 1, not from the end of a zone; a bar of type 1 keeps
// its zones.
TEST_F(Barra, APlainBarIsAnalysedOverItsWholeLengthWhateverZonesItsFileGives)
{
    for (int tipo : {0, 1}) {
        SCOPED_TRACE(tipo);
        TearDown();
        SetUp();
        std::string des = des_de({0, 0, 6, 0}, {1, 2}, 0, 0, {1, 0.5f}, {{0, 1, 1, 1}, {1, 1, 1, 1}},
                                 {{-23.888889f, 19.444445f, -22.407408f, -17.592592f, 0, 0}});
        des.replace(des.find("0 1 1.000000 0.500000"), 3, "0 " + std::to_string(tipo));
        carrega("P", des, "1\nFORCA\n2\n4 1\n1 10.000000 2.000000\n1 1\n1\n2 5.000000\n0\n0\n");
        EXPECT_EQ(led[0], tipo == 0 ? 0.0f : 1.0f);
        EXPECT_EQ(led[1], tipo == 0 ? 0.0f : 0.5f);
        if (tipo != 0) continue;
        esforcos_barra e;
        ASSERT_EQ(valores_accao(0, e, nullptr), 0);
        EXPECT_EQ(e.v.e1, 0);
        EXPECT_EQ(e.v.l, 6);
        for (auto [x, M] : {std::pair{0.0, -23.888889}, {2.0, 10.925927}, {6.0, -19.444445}})
            EXPECT_NEAR(valor(e, MOMENTO, 0, x), M, 1e-4) << x;
    }
}

TEST_F(Barra, AMissingScratchFileFailsTheValues)
{
    carrega("P", DES, SOL);
    std::filesystem::remove("../DATA/aux_D");
    esforcos_barra e;
    EXPECT_EQ(valores_accao(1, e, nullptr), -1);
    EXPECT_EQ(std::filesystem::current_path().filename(), "FONTES");
    const float f[] = {1, 0};
    EXPECT_EQ(calc_cargatC(1, f, e), -1);
}

// A scratch file cut short, as another program may leave it while the
// plotter draws: the fetch of its last record fails with the line of that
// file on the graphics screen, as when the file cannot be opened.
TEST_F(Barra, ARecordCutShortFailsWithTheLineOfItsFile)
{
    struct {
        const char *ficheiro, *linha;
        int (*busca)();
    } casos[] = {
        {"aux_D", "Erro  aux_D \n\n",
         [] {
             std::vector<carga> c;
             return le_cargas(1, c, nullptr);
         }},
        {"aux_S", "ERRO!! - Ficheiro  aux_S \n\n", [] { return get_accao(1, 1); }},
        {"aux_CB", "ERRO!! - Ficheiro  aux_CB \n\n",
         [] {
             char nome[25];
             float f[2];
             return get_comb(1, nome, f);
         }},
    };
    carrega("P", DES, SOL);
    abre_graficos();
    for (auto &k : casos) {
        std::string caminho = std::string("../DATA/") + k.ficheiro, texto = read_file(caminho);
        write_file(caminho, texto.substr(0, texto.size() - 12));
        gfx_clear();
        EXPECT_EQ(k.busca(), -1) << k.ficheiro;
        std::vector<unsigned char> visto(gfx_pixels(), gfx_pixels() + GFX_WIDTH * GFX_HEIGHT);
        gfx_clear();
        gfx_teletype(k.linha);
        EXPECT_TRUE(std::equal(visto.begin(), visto.end(), gfx_pixels())) << k.ficheiro;
        write_file(caminho, texto);
    }
}

// The shipped example as the solver solves it: under SOBRECARGA bar 10 (5 m,
// zones 0.2 and 0.2, 10 kN/m on the whole bar, 20 kN at 2.3 m of the
// flexible part) closes at its end moment and shear.
TEST_F(Barra, TheExampleBar10ClosesAtItsEndForces)
{
    carrega_exemplo();
    sol = 2;
    ASSERT_EQ(get_accao(1, 1), 0);
    const int b = 9;
    ASSERT_EQ(led[2 * b], 0.2f);
    esforcos_barra e;
    ASSERT_EQ(valores_accao(b, e, nome_accao), 0);
    EXPECT_STREQ(nome_accao, "SOBRECARGA");
    const float *sf = &sfelem[6 * b];
    EXPECT_NEAR(valor(e, MOMENTO, 0, 5), sf[1], 1e-3);
    EXPECT_NEAR(valor(e, CORTANTE, 0, 5), sf[3], 1e-3);
    EXPECT_NEAR(sf[1], -23.556, 1e-3);
}

}  // namespace

namespace {

// The code of a uniform load is any integer, as the solver takes it (2: on
// the flexible part only); one beyond 16 bits is copied and fetched as it is.
TEST_F(Barra, AUniformLoadsCodeBeyond16BitsIsFetchedAsItIs)
{
    carrega("P", DES,
            std::string(SOL).replace(std::string(SOL).find("2\n2 10.000000"), 13, "2\n40000 10.000000"));
    std::vector<carga> c;
    ASSERT_EQ(le_cargas(0, c, nullptr), 0);
    ASSERT_FALSE(c.empty());
    EXPECT_EQ(c[0].tipo, 1);
    EXPECT_EQ(c[0].barra, 2);
    EXPECT_EQ(c[0].codigo, 40000);
}

}  // namespace
