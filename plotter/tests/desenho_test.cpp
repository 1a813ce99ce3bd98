// The structure drawn on the raster: every position follows from the
// geometry of the supports, the rigid zones and the mapping worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/tests/testfont.h"
#include "plot/mod.h"
#include "plotter/escalas.h"
#include "plotter/mdisk.h"
#include "plotter/mod1.h"
#include "plotter/mod7.h"
#include "plotter/tests/solucao_teste.h"

using namespace lumbrax;

namespace {

std::set<std::pair<int, int>> lit()
{
    std::set<std::pair<int, int>> s;
    for (int y = 0; y < GFX_HEIGHT; y++)
        for (int x = 0; x < GFX_WIDTH; x++)
            if (gfx_pixels()[y * GFX_WIDTH + x]) s.insert({x, y});
    return s;
}

struct limites {
    int x0, y0, x1, y1;
};

limites caixa_acesa()
{
    limites l{GFX_WIDTH, GFX_HEIGHT, -1, -1};
    for (auto [x, y] : lit())
        l = {std::min(l.x0, x), std::min(l.y0, y), std::max(l.x1, x), std::max(l.y1, y)};
    return l;
}

// Drawn with the test font, whose glyphs are known pixel by pixel.
class Desenho : public Solucao {
protected:
    void SetUp() override
    {
        Solucao::SetUp();
        write_file(GFX_FONT_FILE, psf1_font());
        abre_graficos();
    }
};

TEST_F(Desenho, FixedSupportIsALineWithFourHatches)
{
    const int X[] = {100}, Y[] = {100}, nores[] = {0}, ifpre[] = {1, 1, 1};
    num_apoios(1, 15, X, Y, ifpre, nores, 7.0f, 1.0);
    limites l = caixa_acesa();
    EXPECT_EQ(l.x0, 92);
    EXPECT_EQ(l.x1, 108);
    EXPECT_EQ(l.y0, 100);
    EXPECT_EQ(l.y1, 105);
    for (int x : {92, 96, 100, 104}) EXPECT_EQ(at(x, 105), 15) << x;  // the hatches' lower ends
    EXPECT_EQ(at(108, 105), 0);
}

TEST_F(Desenho, PinnedAndRollerSupportsByTheirCorners)
{
    // size 7: 7 cos 45 degrees is 4.95, truncated to 4; the roller line at
    // 1.5 times that, 7.42, truncated to 7.
    struct caso {
        int codigos[3];
        limites caixa;
        std::vector<std::pair<int, int>> cantos;
    } casos[] = {
        {{0, 1, 1}, {196, 100, 204, 104}, {{196, 104}, {204, 104}, {200, 100}}},
        {{0, 1, 0}, {193, 100, 207, 107}, {{196, 104}, {204, 104}, {193, 107}, {207, 107}}},
        {{0, 0, 1}, {200, 93, 207, 107}, {{204, 96}, {204, 104}, {207, 93}, {207, 107}}},
    };
    const int X[] = {200}, Y[] = {100}, nores[] = {0};
    for (const caso &c : casos) {
        gfx_clear();
        num_apoios(1, 15, X, Y, c.codigos, nores, 7.0f, 1.0);
        limites l = caixa_acesa();
        EXPECT_EQ(l.x0, c.caixa.x0) << c.codigos[1] << c.codigos[2];
        EXPECT_EQ(l.y0, c.caixa.y0) << c.codigos[1] << c.codigos[2];
        EXPECT_EQ(l.x1, c.caixa.x1) << c.codigos[1] << c.codigos[2];
        EXPECT_EQ(l.y1, c.caixa.y1) << c.codigos[1] << c.codigos[2];
        for (auto [x, y] : c.cantos) EXPECT_EQ(at(x, y), 15) << x << "," << y;
    }
    // codes 1 1 0 have no symbol
    gfx_clear();
    const int livre[] = {1, 1, 0};
    num_apoios(1, 15, X, Y, livre, nores, 7.0f, 1.0);
    EXPECT_TRUE(lit().empty());
}

TEST_F(Desenho, RigidZonesAreBoxesOfTheirLengthInPixels)
{
    // A beam of 4 units over 400 px (0.01 a pixel) with 0.3 at node 1, and
    // a column of 3 units over 300 px with 0.25 at node 2 (its top).
    const float coord[] = {0, 0, 4, 0, 0, 3};
    const int lnods[] = {1, 2, 1, 3};
    const float led[] = {0.3f, 0, 0, 0.25f};
    const int X[] = {100, 500, 100}, Y[] = {400, 400, 100};
    estrutura(2, lnods, coord, 15, X, Y, led);
    // beam: green box x 100..130, rows 397..403; nothing at the far end
    EXPECT_EQ(at(130, 397), 2);
    EXPECT_EQ(at(130, 403), 2);
    EXPECT_EQ(at(131, 397), 0);
    EXPECT_EQ(at(115, 397), 2);
    EXPECT_EQ(at(115, 398), 0);
    EXPECT_EQ(at(499, 397), 0);
    EXPECT_EQ(at(300, 400), 15);
    // column: box from its top row 100 down to 125, columns 97..103
    EXPECT_EQ(at(97, 125), 2);
    EXPECT_EQ(at(103, 125), 2);
    EXPECT_EQ(at(97, 126), 0);
    EXPECT_EQ(at(100, 300), 15);
    EXPECT_EQ(at(103, 390), 0);  // no zone at the column's foot
}

TEST_F(Desenho, InclinedBarsAreLeftOutAndAOnePixelBarHasNoZones)
{
    const float coord[] = {0, 0, 3, 1, 5, 5, 5, 5};
    const int lnods[] = {1, 2, 3, 4};
    const float led[] = {0, 0, 0.3f, 0.3f};
    const int X[] = {100, 400, 50, 50}, Y[] = {300, 200, 50, 50};
    estrutura(2, lnods, coord, 15, X, Y, led);
    EXPECT_EQ(lit(), (std::set<std::pair<int, int>>{{50, 50}}));  // the bar on one pixel, no green
    EXPECT_EQ(at(50, 50), 15);
}

// The frame of both plotters, letters 8 px high: the drawing area framed
// margem rows below the title and above the status line.
// Shown at 416 x 312 (an 80 x 25 xterm) texts are 13 pixels high and a line
// of 80 of them 986 wide (81 x 8 x 20 / 13, rounded up, less 1): two rows,
// a band of 2 x 13 + 2 = 28 pixels above and below.
TEST_F(Desenho, TitleAndStatusLinesFrameTheDrawingAreaByTheirMargin)
{
    struct caso {
        int largura, margem, topo, fundo;  // the picture shown; the frame's rows
    } casos[] = {{GFX_WIDTH, MARGEM_DIAGRAMAS, 13, 466},
                 {GFX_WIDTH, MARGEM_ESTRUTURA, 12, 467},
                 {416, MARGEM_DIAGRAMAS, 33, 446},
                 {416, MARGEM_ESTRUTURA, 32, 447}};
    for (const caso &c : casos) {
        mostra_em(c.largura, c.largura * GFX_HEIGHT / GFX_WIDTH);
        MainWindow("", MaxX, MaxY, MaxColors, c.margem);
        gfx_view v = gfx_get_viewport();
        EXPECT_EQ(v.left, 1);
        EXPECT_EQ(v.top, c.topo + 1);
        EXPECT_EQ(v.right, 638);
        EXPECT_EQ(v.bottom, c.fundo - 1);
        EXPECT_TRUE(v.clip);
        for (int x : {0, 320, 639}) {
            EXPECT_EQ(at(x, c.topo), 15) << c.margem << " " << x;
            EXPECT_EQ(at(x, c.fundo), 15) << c.margem << " " << x;
            EXPECT_EQ(at(x, c.topo - 1), 0) << c.margem << " " << x;
        }
        gfx_clear();
        StatusLine("", MaxX, MaxY, MaxColors, c.margem);
        EXPECT_EQ(at(320, c.fundo), 15) << c.margem;
        EXPECT_EQ(at(320, c.fundo - 1), 0) << c.margem;
        EXPECT_EQ(at(0, 479), 15) << c.margem;
        EXPECT_EQ(gfx_get_viewport().top, c.topo + 1) << c.margem;
    }
}

// Numbers and lengths where the text's top-left corner falls: with a font
// whose every glyph is a solid cell, each text is a solid box of 8 px a
// character.
TEST_F(Desenho, NumbersAndLengthsStandAtTheirOffsets)
{
    std::string cheia = psf1_font();
    cheia.replace(4, 256 * 8, std::string(256 * 8, '\xFF'));
    gfx_close();
    write_file(GFX_FONT_FILE, cheia);
    ASSERT_TRUE(gfx_open());
    struct caso {
        const char *what;
        void (*desenha)();
        limites caixa;
    } casos[] = {
        // node 1 at (100, 100): " 1" at (82, 88)
        {"node number",
         [] {
             const int X[] = {100}, Y[] = {100};
             num_nos(1, X, Y);
         },
         {82, 88, 97, 95}},
        // a column from (100, 300) up to (100, 100): " 1" at (100 - 18, 200 - 10)
        {"column number",
         [] {
             const int l[] = {1, 2}, X[] = {100, 100}, Y[] = {300, 100};
             num_barras(1, l, X, Y);
         },
         {82, 190, 97, 197}},
        // a beam from (100, 300) to (300, 300): at (200 - 10, 300 - 10)
        {"beam number",
         [] {
             const int l[] = {1, 2}, X[] = {100, 300}, Y[] = {300, 300};
             num_barras(1, l, X, Y);
         },
         {190, 290, 205, 297}},
        // a column 3.5 long: "3.500" 20 px right of its middle
        {"column length",
         [] {
             const int l[] = {1, 2}, X[] = {100, 100}, Y[] = {300, 100};
             const float c[] = {0, 0, 0, 3.5f};
             cotagem(1, l, c, X, Y);
         },
         {120, 200, 159, 207}},
        // a beam 5 long: "5.000" at (200 - 8, 300 + 20)
        {"beam length",
         [] {
             const int l[] = {1, 2}, X[] = {100, 300}, Y[] = {300, 300};
             const float c[] = {0, 0, 5, 0};
             cotagem(1, l, c, X, Y);
         },
         {192, 320, 231, 327}},
    };
    for (const caso &c : casos) {
        gfx_clear();
        c.desenha();
        limites l = caixa_acesa();
        EXPECT_EQ(l.x0, c.caixa.x0) << c.what;
        EXPECT_EQ(l.y0, c.caixa.y0) << c.what;
        EXPECT_EQ(l.x1, c.caixa.x1) << c.what;
        EXPECT_EQ(l.y1, c.caixa.y1) << c.what;
    }
}

// A portal leg and beam, nodes (0, 0), (0, 4), (6, 4), on 640 x 480 with
// letters 8 px: drawing area 637 x 453, room 567 x 393. x scale 567 / 6 =
// 94.5, y scale 393 / 4 = 98.25: 94.5 in use. Drawing 567 x 378 px, placed
// (637 - 567) / 2 = 35 from the left and (453 - 16 - 378) / 2 = 29 from the
// bottom.
class Mapeamento : public Desenho {
protected:
    void SetUp() override
    {
        Desenho::SetUp();
        nelem = 0;  // the nodes alone: the deformed shape is that of the nodes
        npoin = 3;
        coord = {0, 0, 0, 4, 6, 4};
        deslx = {0, 0.0078125f, 0.0078125f};
        desly = {0, 0, 0.015625f};
        newx.assign(3, 0);
        newy.assign(3, 0);
        X.assign(3, 0);
        Y.assign(3, 0);
        fampl = 1;
        fatrx = fatry = 0;
    }
    std::vector<int> X, Y;
    void mapeia(int tipo)
    {
        key_push_notation(" ");  // past the scale report
        zoom(tipo, coord.data(), X.data(), Y.data());
        EXPECT_EQ(key_queued(), 0);
    }
    void inicia()
    {
        key_push_notation(" ");
        inicio_d(coord.data(), X.data(), Y.data());
    }
};

TEST_F(Mapeamento, TheStartFillsTheRoomInOneDirectionAndCentresTheOther)
{
    inicia();
    EXPECT_EQ(key_queued(), 0);
    EXPECT_DOUBLE_EQ(escala, 94.5);
    EXPECT_EQ(X, (std::vector<int>{35, 35, 602}));
    EXPECT_EQ(Y, (std::vector<int>{424, 46, 46}));
    // largest displacement 0.015625 drawn 2 x 8 px away: 1024 px a unit
    EXPECT_DOUBLE_EQ(escad, 1024.0);
    EXPECT_EQ(newx, (std::vector<int>{35, 43, 610}));
    EXPECT_EQ(newy, (std::vector<int>{424, 46, 62}));
    EXPECT_FLOAT_EQ(lado, 7.0f);
}

// Shown at 416 x 312 the letters are 13 pixels: the drawing area between the
// bands of 28 pixels is 637 x 413 from row 33. The middle box, 18 letters of
// 223 pixels, does not fit three times across: it stands in a second row
// from 5 + 3 + 13 + 1 + 2 = 24, its text from 27 to 39, its bottom on 40. The
// room of kind 0 then starts 2 x (40 + 1 + 13) - 10 - 2 x 13 = 72 down
// instead of 25: 612 x 331, x scale 102, y scale 82.75 in use. Drawing 496 x
// 331, placed (637 - 496) / 2 = 70 from the left and (413 - 26 - 331) / 2 =
// 28 from the bottom: its top, on row 54, stands 14 rows under the boxes.
// The bar view's room (kind 4) stays 50 down, under them too.
TEST_F(Mapeamento, ShownSmallerTheRoomStartsALetterUnderTheBoxes)
{
    mostra_em(416, 312);
    EXPECT_EQ(fundo_caixas(), 40);
    zoom(0, coord.data(), X.data(), Y.data());
    EXPECT_DOUBLE_EQ(escala, 82.75);
    EXPECT_EQ(X, (std::vector<int>{70, 70, 566}));
    EXPECT_EQ(Y, (std::vector<int>{385, 54, 54}));
    zoom(4, coord.data(), X.data(), Y.data());
    gfx_view v = gfx_get_viewport();
    EXPECT_EQ(v.top, 33 + 50);
    EXPECT_EQ(v.left, 1 + 35);
    EXPECT_EQ(v.bottom, 446 - 10);
}

TEST_F(Mapeamento, ZoomTwiceDoublesTheScaleAndTranslationMovesByTheDrawing)
{
    inicia();
    fampl = 2;
    mapeia(1);
    // room 1134 x 786: x 189, y 196.5; drawing 1134 x 756, placed
    // (637 - 1134) / 2 = -248 and (453 - 16 - 756) / 2 = -159
    EXPECT_DOUBLE_EQ(escala, 189.0);
    EXPECT_EQ(X, (std::vector<int>{-248, -248, 886}));
    EXPECT_EQ(Y, (std::vector<int>{612, -144, -144}));
    EXPECT_NEAR(lado, 7 * std::pow(2.0, 0.25), 1e-5);  // about 8.3 px
    EXPECT_DOUBLE_EQ(escad, 1024.0);                   // kept by the zoom
    fatrx = 1;
    fatry = 0.5f;  // whole drawings only
    mapeia(1);
    EXPECT_EQ(X, (std::vector<int>{886, 886, 2020}));
    EXPECT_EQ(Y, (std::vector<int>{612, -144, -144}));
}

TEST_F(Mapeamento, NothingMovesOrNoExtentGivesFiniteScales)
{
    // no displacement: scale 0 and the deformed shape on the structure
    deslx.assign(3, 0);
    desly.assign(3, 0);
    mapeia(2);
    EXPECT_EQ(escad, 0.0);
    EXPECT_EQ(newx, X);
    EXPECT_EQ(newy, Y);
    // one column: no width, the y scale 98.25 in use, centred across
    coord = {3, 0, 3, 4, 3, 4};
    mapeia(2);
    EXPECT_DOUBLE_EQ(escala, 98.25);
    EXPECT_EQ(X, (std::vector<int>{318, 318, 318}));
    EXPECT_EQ(Y, (std::vector<int>{431, 38, 38}));  // (453 - 16 - 393) / 2 = 22 from the bottom
    // coincident nodes: scale 1, in the middle
    coord = {2, 2, 2, 2, 2, 2};
    mapeia(2);
    EXPECT_DOUBLE_EQ(escala, 1.0);
    EXPECT_EQ(X, (std::vector<int>{318, 318, 318}));
    EXPECT_EQ(Y, (std::vector<int>{235, 235, 235}));  // 453 - (453 - 16) / 2
}

TEST_F(Mapeamento, ExtremeZoomValuesAreClampedNotWrapped)
{
    inicia();
    fampl = ESCALA_MAX;
    fatrx = ESCALA_MAX;
    escad = ESCALA_MAX;
    mapeia(1);
    for (int v : X) EXPECT_LE(std::abs(v), int(PIXEL_MAX));
    EXPECT_EQ(X[2], int(PIXEL_MAX));
    EXPECT_EQ(newx[2], int(PIXEL_MAX));
}

}  // namespace
