// The deformed shape along each bar's elastic line against beam theory, and
// as it is drawn: the largest displacement two letters long.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "plotter/escalas.h"
#include "plotter/mdisk.h"
#include "plotter/mod1.h"
#include "plotter/mod2.h"
#include "plotter/tests/solucao_teste.h"

using namespace lumbrax;

namespace {

// E I of the drawing descriptions of the fixture.
constexpr double EI = 3e7 * 0.5;

struct caso {
    const char *nome;
    std::vector<float> coord, led;
    std::vector<float> forcas;  // the solver's six end forces
    std::vector<float> desl;    // vertical and horizontal of each node
    const char *grupos;
    // the closed form: the horizontal and the vertical (down) displacement
    // at s from node 1
    std::function<double(double)> dx, dy;
};

// A cantilever of 4 m fixed at node 1 with P at its tip: v = P x^2 (3 L - x)
// / (6 E I); P = 2812.5 kN gives v(L) = P L^3 / (3 E I) = 4 mm, which the
// drawing description holds whole (six decimals).
constexpr double P = 2812.5;
double ponta(double x) { return P * x * x * (3 * 4 - x) / (6 * EI); }
// Simply supported over 4 m under 10 kN/m: v = q x (L^3 - 2 L x^2 + x^3) / (24 E I).
double apoiada(double x) { return 10 * x * (64 - 8 * x * x + x * x * x) / (24 * EI); }
// Fixed at the faces of rigid zones of 0.5 m, 10 kN/m on the flexible 4 m:
// v = q s^2 (l - s)^2 / (24 E I) from the face, nothing in the zones.
double encastrada(double x)
{
    double s = std::clamp(x - 0.5, 0.0, 4.0);
    return 10 * s * s * (4 - s) * (4 - s) / (24 * EI);
}

const caso CASOS[] = {
    {"cantilever beam, tip force",
     {0, 0, 4, 0},
     {0, 0},
     {-4 * float(P), 0, -float(P), float(P), 0, 0},
     {0, 0, float(ponta(4)), 0},
     "0\n",
     [](double) { return 0.0; },
     ponta},
    // the same standing up, pushed right at its top: it bends to the right
    {"cantilever column, tip force",
     {0, 0, 0, 4},
     {0, 0},
     {-4 * float(P), 0, -float(P), float(P), 0, 0},
     {0, 0, 0, float(ponta(4))},
     "0\n",
     ponta,
     [](double) { return 0.0; }},
    {"simply supported, uniform load",
     {0, 0, 4, 0},
     {0, 0},
     {0, 0, -20, -20, 0, 0},
     {0, 0, 0, 0},
     "1\n1 1\n1\n1 10.000000\n",
     [](double) { return 0.0; },
     apoiada},
    {"fixed between rigid zones",
     {0, 0, 5, 0},
     {0.5f, 0.5f},
     // -q l^2 / 12 at the faces, -13.33 - 20 x 0.5 at the nodes
     {-70.0f / 3, 70.0f / 3, -20, -20, 0, 0},
     {0, 0, 0, 0},
     "1\n1 1\n1\n2 10.000000\n",
     [](double) { return 0.0; },
     encastrada},
};

class Deformada : public Solucao {};

TEST_F(Deformada, TheElasticLineOfEachBarIsThatOfBeamTheory)
{
    for (const caso &c : CASOS) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        carrega("D", des_de(c.coord, {1, 2}, 0, 0, c.led, {{0, 1, 1, 1}}, {c.forcas}, {c.desl}),
                (std::string("1\nA\n") + c.grupos + "0\n0\n").c_str());
        std::vector<carga> cargas;
        ASSERT_EQ(le_cargas(0, cargas, nullptr), 0);
        std::vector<ponto_deformado> p = elastica(0, cargas_da_barra(cargas, 0), 16);
        double maior = 0;
        for (const ponto_deformado &q : p)
            maior = std::max({maior, std::fabs(c.dx(q.s)), std::fabs(c.dy(q.s))});
        ASSERT_EQ(p.size(), 16u + 3);
        EXPECT_EQ(p.front().s, 0);
        EXPECT_NEAR(p.back().s, c.coord[2] + c.coord[3], 1e-6);
        for (const ponto_deformado &q : p) {
            EXPECT_NEAR(q.dx, c.dx(q.s), 1e-4 * maior) << q.s;
            EXPECT_NEAR(q.dy, c.dy(q.s), 1e-4 * maior) << q.s;
        }
    }
}

// Simply supported: the nodes do not move, the middle of the beam does. Its
// sag is the largest displacement, drawn 2 x 8 pixels below the beam, and
// the line follows the closed form pixel by pixel.
TEST_F(Deformada, TheLargestDisplacementAlongTheBarsIsDrawnTwoLettersLong)
{
    const caso &c = CASOS[2];
    carrega("D", des_de(c.coord, {1, 2}, 0, 0, c.led, {{0, 1, 1, 1}}, {c.forcas}, {c.desl}),
            (std::string("1\nA\n") + c.grupos + "0\n0\n").c_str());
    abre_graficos();
    std::vector<int> X(2), Y(2);
    key_push_notation(" ");  // past the scale report
    inicio_d(coord.data(), X.data(), Y.data());
    EXPECT_NEAR(escad, 16 / apoiada(2), 1e-3 * escad);
    gfx_clear();
    deformada(14, X.data(), Y.data());
    gfx_view v = gfx_get_viewport();
    int fundo = 0;
    for (int x = v.left + X[0]; x <= v.left + X[1]; x++) {
        double s = 4.0 * (x - v.left - X[0]) / (X[1] - X[0]);
        int esperado = v.top + Y[0] + int(apoiada(s) * escad);
        bool perto = false;
        for (int y = esperado - 1; y <= esperado + 1; y++) perto = perto || at(x, y) == 14;
        EXPECT_TRUE(perto) << x;
        for (int y = 0; y < GFX_HEIGHT; y++)
            if (at(x, y) == 14) fundo = std::max(fundo, y - v.top - Y[0]);
    }
    EXPECT_GE(fundo, 15);  // truncated
    EXPECT_LE(fundo, 16);
}

// An inclined bar bends like any other; with no loads and its nodes moved
// only, it is the straight line between them.
TEST_F(Deformada, AnInclinedBarIsDrawnToo)
{
    carrega("D",
            des_de({0, 0, 3, 1}, {1, 2}, 0, 0, {0, 0}, {{0, 0, 1, 1}}, {std::vector<float>(6, 0.0f)},
                   {{0, 0, 0.0078125f, 0}}),
            "1\nA\n0\n0\n0\n");
    abre_graficos();
    std::vector<int> X(2), Y(2);
    key_push_notation(" ");
    inicio_d(coord.data(), X.data(), Y.data());
    gfx_clear();
    deformada(14, X.data(), Y.data());
    gfx_view v = gfx_get_viewport();
    EXPECT_EQ(at(v.left + newx[0], v.top + newy[0]), 14);
    EXPECT_EQ(at(v.left + newx[1], v.top + newy[1]), 14);
    EXPECT_EQ(newy[1] - Y[1], 16);  // the only displacement
    int mx = v.left + (newx[0] + newx[1]) / 2, my = v.top + (newy[0] + newy[1]) / 2;
    bool meio = false;
    for (int y = my - 1; y <= my + 1; y++) meio = meio || at(mx, y) == 14;
    EXPECT_TRUE(meio);
}

}  // namespace
