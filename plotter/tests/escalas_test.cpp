#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "plotter/escalas.h"

using namespace lumbrax;

namespace {

struct caso_extensao {
    std::vector<float> coord;
    double largura, altura, xmin, ymin;
};

TEST(Extensao, MinimaRoundedDownFromTheFirstNode)
{
    const caso_extensao casos[] = {
        // first node at the origin, the others positive: minima 0
        {{0, 0, 4, 3, 8, 3}, 8, 3, 0, 0},
        // smallest x 2.5: the drawing starts at 2
        {{2.5f, 1, 6, 4}, 4, 3, 2, 1},
        // smallest x -2.5: the minimum is -3, not -2 (nothing lost on the left)
        {{-2.5f, -0.5f, 3, 2}, 6, 3, -3, -1},
        // beyond 1000 units the extents still come from the nodes
        {{1500, 2000, 1510, 2004}, 10, 4, 1500, 2000},
        {{-1500, -2000, -1490, -1996}, 10, 4, -1500, -2000},
        // one node: zero extents
        {{7, 9}, 0, 0, 7, 9},
    };
    for (const caso_extensao &c : casos) {
        extensao e = calc_comp(c.coord.data(), int(c.coord.size() / 2));
        EXPECT_DOUBLE_EQ(e.largura, c.largura) << c.coord[0];
        EXPECT_DOUBLE_EQ(e.altura, c.altura) << c.coord[0];
        EXPECT_DOUBLE_EQ(e.xmin, c.xmin) << c.coord[0];
        EXPECT_DOUBLE_EQ(e.ymin, c.ymin) << c.coord[0];
    }
}

TEST(EscalaDeslocamentos, LargestMagnitudeDrawnTwoLettersLong)
{
    // A largest displacement of 0.02: 16 px / 0.02.
    EXPECT_NEAR(calc_desl(0.02, 8), 800.0, 1e-9);
    // Nothing moves: scale 0, not a division by zero.
    EXPECT_EQ(calc_desl(0, 8), 0.0);
}

TEST(Escalas, SmallerScaleInUseAndZeroExtentsTakeTheOther)
{
    struct caso {
        extensao e;
        double x, y, usada;
    } casos[] = {
        // 8 x 3 units in 567 x 393 px: x 70.875, y 131, x in use
        {{8, 3, 0, 0}, 567.0 / 8, 131, 567.0 / 8},
        // a tall frame: the y scale is in use
        {{2, 10, 0, 0}, 283.5, 39.3, 39.3},
        // one column: no x extent, the y scale serves both
        {{0, 10, 0, 0}, 39.3, 39.3, 39.3},
        // one beam: no y extent
        {{8, 0, 0, 0}, 567.0 / 8, 567.0 / 8, 567.0 / 8},
        // coincident nodes: scale 1
        {{0, 0, 0, 0}, 1, 1, 1},
    };
    for (const caso &c : casos) {
        escalas_xy s = escalas_de(c.e, 567, 393, 1.0);
        EXPECT_NEAR(s.x, c.x, 1e-9) << c.e.largura << " " << c.e.altura;
        EXPECT_NEAR(s.y, c.y, 1e-9) << c.e.largura << " " << c.e.altura;
        EXPECT_NEAR(s.usada, c.usada, 1e-9) << c.e.largura << " " << c.e.altura;
    }
}

TEST(Mapa, PositionsByTheFormulaAndClampedInsteadOfOverflowing)
{
    // 10 px a unit, structure from (2, 1), placed 5 px right and 7 up from
    // the bottom of a 400 px high area.
    mapa m{10.0, 1.0, 2.0, 1.0, 5, 7, 0, 0, 400};
    EXPECT_EQ(mapa_x(m, 2.5), 10);    // trunc(0.5 * 10) + 5
    EXPECT_EQ(mapa_y(m, 1.0), 393);   // 0 - 7 + 400
    EXPECT_EQ(mapa_y(m, 4.55), 358);  // trunc(-35.5) - 7 + 400
    // a translation of one drawing width and height
    m.tx = 100;
    m.ty = 50;
    EXPECT_EQ(mapa_x(m, 2.5), 110);
    EXPECT_EQ(mapa_y(m, 1.0), 343);
    // far beyond any screen: clamped, never wrapped
    m.escala = 1e30;
    EXPECT_EQ(mapa_x(m, 3), int(PIXEL_MAX));
    EXPECT_EQ(mapa_y(m, 3), int(-PIXEL_MAX));
    EXPECT_EQ(pixel(std::numeric_limits<double>::quiet_NaN()), int(-PIXEL_MAX));
    // displaced nodes: a positive vertical displacement goes down the screen
    EXPECT_EQ(desloca_x(100, 0.01, 800), 108);
    EXPECT_EQ(desloca_y(100, 0.02, 800, 1.0), 116);
    EXPECT_EQ(desloca_y(100, -0.02, 800, 1.0), 84);
    EXPECT_EQ(desloca_x(100, 1e20, 6e6), int(PIXEL_MAX));
}

}  // namespace
