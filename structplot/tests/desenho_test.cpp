// The drawing on the raster, against positions worked by hand from the
// layout: the 640 x 480 screen, the 8 x 8 font (h = 8), the drawing viewport
// (1, 13)-(638, 466), so totcol 637 and totlin 453, and the room inside it
// 557 x 393 pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <utility>

#include "structplot/func.h"
#include "structplot/tests/esbovin_teste.h"

using namespace esbovin;

namespace {

using pixels = std::vector<unsigned char>;
pixels raster() { return pixels(gfx_pixels(), gfx_pixels() + GFX_WIDTH * GFX_HEIGHT); }

// Pixels of the drawing viewport's origin on the screen.
constexpr int OX = 1, OY = 13;

// The example (10 m x 9 m): escala = min(557 / 10, 393 / 9) = 43.666668;
// the drawing 436 x 393, deltah (637 - 436) / 2 = 100, deltav
// (453 - 16 - 393) / 2 = 22. Column lines x = 0, 5, 10 and levels y = 0, 3,
// 6, 9 fall on these pixels.
const int XS[3] = {100, 318, 536};
const int YS[4] = {431, 300, 169, 38};
// Node r * 3 + c + 1 (1-based) of the grid.
int xh(int no) { return XS[(no - 1) % 3]; }
int yh(int no) { return YS[(no - 1) / 3]; }

class EsbovinDesenho : public Esbovin {
protected:
    void SetUp() override
    {
        Esbovin::SetUp();
        poe("GRELHA.dat", GRELHA_2X3);
        ASSERT_EQ(le("ini", "GRELHA"), 0);
        abre_graficos();
        inicio_d();
    }
    void viewport() { gfx_set_viewport(OX, OY, 638, 466, true); }
};

TEST_F(EsbovinDesenho, ExampleMapsOntoTheWorkedPositions)
{
    EXPECT_FLOAT_EQ(escala, 393.0f / 9);
    EXPECT_EQ(Mcol, 436);
    EXPECT_EQ(Mlin, 393);
    EXPECT_EQ(deltah, 100);
    EXPECT_EQ(deltav, 22);
    for (int n = 1; n <= 12; n++) {
        EXPECT_EQ(X[n - 1], xh(n)) << n;
        EXPECT_EQ(Y[n - 1], yh(n)) << n;
    }
}

// E adds exactly the pixels of the 15 bars, between the worked positions.
TEST_F(EsbovinDesenho, BarsLieBetweenTheirNodes)
{
    key_push_notation("E");
    ASSERT_EQ(menu(), 'E');
    pixels antes = raster();
    estrutura(lnods.data(), X.data(), Y.data(), nelem);
    pixels depois = raster();
    std::set<int> esperados;
    for (int b = 0; b < nelem; b++) {
        int x1 = xh(lnods[2 * b]), y1 = yh(lnods[2 * b]), x2 = xh(lnods[2 * b + 1]),
            y2 = yh(lnods[2 * b + 1]);
        ASSERT_TRUE(x1 == x2 || y1 == y2);
        for (int x = std::min(x1, x2); x <= std::max(x1, x2); x++)
            for (int y = std::min(y1, y2); y <= std::max(y1, y2); y++)
                esperados.insert((OY + y) * GFX_WIDTH + OX + x);
    }
    for (int k = 0; k < GFX_WIDTH * GFX_HEIGHT; k++) {
        if (esperados.count(k)) EXPECT_EQ(depois[k], 15) << k % GFX_WIDTH << "," << k / GFX_WIDTH;
        else ASSERT_EQ(depois[k], antes[k]) << k % GFX_WIDTH << "," << k / GFX_WIDTH;
    }
}

// Node numbers "%2d" at (X - 18, Y - 12) in colour 4; bar numbers in colour 2
// at the midpoint less 10, a column's 18 to the left: each exactly as the
// text renderer writes the number there.
TEST_F(EsbovinDesenho, NumbersStandWhereTheTextRendererPutsThem)
{
    auto escreve = [](int x, int y, int v) {
        char s[8];
        std::snprintf(s, sizeof s, "%2d", v);
        gfx_write_text(x, y, s);
    };
    viewport();
    num_nos(X.data(), Y.data(), npoin);
    pixels nos = raster();
    gfx_clear();
    viewport();
    gfx_set_ink(4);
    for (int n = 1; n <= 12; n++) escreve(xh(n) - 18, yh(n) - 12, n);
    EXPECT_EQ(raster(), nos);

    gfx_clear();
    viewport();
    num_barras(lnods.data(), X.data(), Y.data(), nelem);
    pixels bars = raster();
    gfx_clear();
    viewport();
    gfx_set_ink(2);
    for (int b = 1; b <= 15; b++) {
        int e = lnods[2 * b - 2], d = lnods[2 * b - 1];
        bool coluna = xh(e) == xh(d);
        escreve((xh(e) + xh(d)) / 2 - (coluna ? 18 : 10), (yh(e) + yh(d)) / 2 - 10, b);
    }
    EXPECT_EQ(raster(), bars);
    // Bar 4, the first beam of storey 1: "4" right of its midpoint x 209.
    EXPECT_EQ(xh(4) + xh(5), 418);
}

// The zoom dialog's values: a zoom of 2 doubles the scale and keeps the
// drawing centred; a translation moves it by whole drawings, right or up for
// 1 and left or down for -1, not at all for 0.5.
TEST_F(EsbovinDesenho, ZoomAndTranslations)
{
    struct caso {
        float fampl, fatrx, fatry;
        int x1, y1, x12, y12;  // nodes 1 and 12
    } casos[] = {
        {1, 0.5f, 0.5f, 100, 431, 536, 38},
        {1, 1, 0, 536, 431, 972, 38},
        {1, -1, 0, -336, 431, 100, 38},
        {1, 0, 1, 100, 38, 536, -355},
        {1, 0, -1, 100, 824, 536, 431},
        // 2 x 43.666668 = 87.333336: a drawing 873 x 786, deltah
        // (637 - 873) / 2 = -118, deltav (453 - 16 - 786) / 2 = -174.
        {2, 0, 0, -118, 627, 755, -159},
    };
    for (const caso &c : casos) {
        fampl = c.fampl;
        fatrx = c.fatrx;
        fatry = c.fatry;
        zoom(1, coord.data(), X.data(), Y.data());
        EXPECT_EQ(X[0], c.x1) << c.fampl << " " << c.fatrx << " " << c.fatry;
        EXPECT_EQ(Y[0], c.y1) << c.fampl << " " << c.fatrx << " " << c.fatry;
        EXPECT_EQ(X[11], c.x12) << c.fampl << " " << c.fatrx << " " << c.fatry;
        EXPECT_EQ(Y[11], c.y12) << c.fampl << " " << c.fatrx << " " << c.fatry;
    }
    EXPECT_FLOAT_EQ(escala, 2 * 393.0f / 9);
    EXPECT_EQ(X[0] + X[11], totcol) << "centred";
}

// Through the dialog: a zoom of 2 typed and confirmed after one beyond the
// largest asked again; 0 and -1 asked again
// and Escape leaving a translation as it was; "Não" asking again; the
// picture back cleared with the new mapping.
TEST_F(EsbovinDesenho, ZoomDialog)
{
    gfx_set_ink(15);
    gfx_draw_line(0, 0, 100, 100);
    // The option list starts where the last choice was.
    const std::string sair = "{Down}{Enter}{Enter}";
    key_push_notation("{Enter}2000000{Enter}2{Enter}{Enter}"
                      "{Down}{Enter}0{Enter}-1{Enter}{Esc}"
                      "{Down}{Enter}1{Enter}{Down}{Enter}1{Enter}{Enter}");
    key_push_notation(sair);
    try {
        ESCALAS(coord.data(), X.data(), Y.data());
    } catch (const program_end &) {
        FAIL() << screen_text();
    }
    EXPECT_EQ(key_queued(), 0);
    EXPECT_EQ(fampl, 2.0f);
    EXPECT_EQ(fatrx, 0.0f);
    EXPECT_EQ(fatry, 1.0f);
    EXPECT_FLOAT_EQ(escala, 2 * 393.0f / 9);
    EXPECT_EQ(X[0], -118);
    EXPECT_EQ(Y[0], 627 - 786);
    EXPECT_FALSE(gfx_in_text_mode());
    EXPECT_EQ(raster(), pixels(GFX_WIDTH * GFX_HEIGHT, 0));
}

// The dialog on the text screen: its three values and four options.
TEST_F(EsbovinDesenho, ZoomDialogShowsItsValues)
{
    fatrx = 1.5f;
    key_push_notation("{Down}{Down}");  // the keys run out at the option list
    EXPECT_THROW(ESCALAS(coord.data(), X.data(), Y.data()), program_end);
    std::string t = screen_text();
    for (const char8_t *linha :
         {u8"    Factor Ampliação do Zoom           1.00 ", u8"    Factor Translação    XX            1.50 ",
          u8"    Factor Translação    YY            0.00 ", u8"ZOOM", u8"Opção", u8"   ESC   "})
        EXPECT_NE(t.find(reinterpret_cast<const char *>(linha)), std::string::npos)
            << reinterpret_cast<const char *>(linha) << "\n"
            << t;
}

// Upper and lower case act alike; other keys, extended ones included (F8
// has the scan code of B), are ignored.
TEST_F(EsbovinDesenho, MenuKeys)
{
    key_push_notation("x1{F8}{Up} e");
    EXPECT_EQ(menu(), 'E');
    EXPECT_EQ(key_queued(), 0);
    key_push_notation("{Esc}");
    EXPECT_EQ(menu(), 27);
    for (char c : std::string("nbzcf")) {
        key_push_notation(std::string(1, c));
        EXPECT_EQ(menu(), c - 'a' + 'A');
    }
}

// Structures with no width, no height or no size: the scale from the extent
// there is, or 1 with the structure centred; nothing is NaN or out of range.
TEST_F(EsbovinDesenho, ZeroExtents)
{
    struct caso {
        const char *nome;
        std::vector<float> nos;
        float escala;
        std::vector<int> x, y;
    } casos[] = {
        // 393 / 3 = 131 pixels a metre; no width: x at totcol / 2.
        {"one column", {2, 0, 2, 3}, 131, {318, 318}, {431, 38}},
        // 557 / 4; no height: y at totlin - (totlin - 16) / 2.
        {"one beam", {1, 4, 5, 4}, 139.25f, {40, 597}, {235, 235}},
        {"one node", {5, 5}, 1, {318}, {235}},
        {"coincident nodes", {1, 1, 1, 1}, 1, {318, 318}, {235, 235}},
        {"no nodes", {}, 1, {}, {}},
    };
    for (const caso &c : casos) {
        coord = c.nos;
        npoin = int(c.nos.size() / 2);
        nelem = 0;
        inicio_d();
        EXPECT_FLOAT_EQ(escala, c.escala) << c.nome;
        EXPECT_EQ(std::vector<int>(X.begin(), X.begin() + npoin), c.x) << c.nome;
        EXPECT_EQ(std::vector<int>(Y.begin(), Y.begin() + npoin), c.y) << c.nome;
    }
}

// The largest zoom and translations the dialog takes, and extents beyond
// what a float holds, keep every position within the clamp.
TEST_F(EsbovinDesenho, LargestFactorsStayInRange)
{
    coord[0] = -3.0e38f;
    coord[2 * 11] = 3.0e38f;
    inicio_d();
    for (int n = 0; n < npoin; n++) EXPECT_LE(std::abs(X[n]), PIXEL_MAX);
    coord[0] = 0;
    coord[2 * 11] = 10;
    inicio_d();
    for (float t : {FACTOR_MAX, -FACTOR_MAX}) {
        fampl = FACTOR_MAX;
        fatrx = fatry = t;
        zoom(1, coord.data(), X.data(), Y.data());
        for (int n = 0; n < npoin; n++) {
            EXPECT_LE(std::abs(X[n]), PIXEL_MAX);
            EXPECT_LE(std::abs(Y[n]), PIXEL_MAX);
        }
        key_push_notation("E");
        menu();
        estrutura(lnods.data(), X.data(), Y.data(), nelem);
        num_nos(X.data(), Y.data(), npoin);
        num_barras(lnods.data(), X.data(), Y.data(), nelem);
    }
}

}  // namespace
