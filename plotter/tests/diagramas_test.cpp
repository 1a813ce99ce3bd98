// The diagrams, loads and storeys on the raster, at pixels worked by hand
// from the layout of the views.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/progend.h"
#include "plot/mod.h"
#include "plotter/escalas.h"
#include "plotter/mdisk.h"
#include "plotter/mod1.h"
#include "plotter/mod3.h"
#include "plotter/mod5.h"
#include "plotter/mod6.h"
#include "plotter/tests/solucao_teste.h"

using namespace lumbrax;

namespace {

// One bar of 4 m with 10 kN/m on it, simply supported: M1 = 0, T1 = 20.
const std::vector<float> APOIADA = {0, 0, -20, -20, 0, 0};
const char *const UNIFORME = "1\nUNIFORME\n1\n1 1\n1\n1 10.000000\n0\n0\n";

class Diagramas : public Solucao {
protected:
    std::vector<int> X, Y;
    // One bar under nacao actions, each with the end forces of APOIADA.
    void barra(std::vector<float> coord, std::vector<float> led, const std::string &sol, int acoes = 1)
    {
        carrega("V",
                des_de(coord, {1, 2}, 0, 0, led, {{0, 0, 1, 1}, {1, 0, 1, 0}},
                       std::vector<std::vector<float>>(size_t(acoes), APOIADA)),
                sol);
        abre_graficos();
        X.assign(2, 0);
        Y.assign(2, 0);
    }
    // The mapping the whole-structure and loads views draw with; the
    // viewport's corner in absolute pixels.
    gfx_view mapa_das_vistas()
    {
        fampl = 0.8f;
        zoom(0, coord.data(), X.data(), Y.data());
        fampl = 1.0f;
        return gfx_get_viewport();
    }
    static std::vector<unsigned char> ecra() { return {gfx_pixels(), gfx_pixels() + GFX_WIDTH * GFX_HEIGHT}; }
    // True when texto, written left and top aligned at the absolute pixel
    // (x, y) in colour cor, is all on the picture antes; the screen is lost.
    static bool escrito(const std::vector<unsigned char> &antes, int x, int y, const char *texto,
                        int cor = 15)
    {
        gfx_clear();
        gfx_set_viewport(0, 0, GFX_WIDTH - 1, GFX_HEIGHT - 1, true);
        gfx_set_text_align(GFX_LEFT, GFX_TOP);
        gfx_set_ink(cor);
        gfx_write_text(x, y, texto);
        int n = 0;
        for (int k = 0; k < GFX_WIDTH * GFX_HEIGHT; k++)
            if (gfx_pixels()[k] == cor) {
                n++;
                if (antes[size_t(k)] != cor) return false;
            }
        return n > 0;
    }
    std::vector<ponto> acesos(int cor)
    {
        std::vector<ponto> p;
        for (int y = 0; y < GFX_HEIGHT; y++)
            for (int x = 0; x < GFX_WIDTH; x++)
                if (at(x, y) == cor) p.push_back({x, y});
        return p;
    }
};

// The bar view lays 4 m over Mcol - 90 = 477 pixels from column 40 of the
// room (36, 63)-(603, 456): the axis is row 196 + 63, column 40 + 36; the
// moment pl^2/8 = 20 at scale 5 lies 99 pixels (truncated from 99.9996 at
// the pixel nearest mid-span) below it, labelled just under the peak.
TEST_F(Diagramas, TheBarViewDrawsTheParabolaBelowTheAxisWithItsPeakLabelled)
{
    barra({0, 0, 4, 0}, {0, 0}, UNIFORME);
    ini_barra(0, 0);
    EXPECT_EQ(at(76, 259), 2);
    EXPECT_EQ(at(76 + 477, 259), 2);
    barra_M(ACCAO, 5.0, 0, 0);
    EXPECT_EQ(textos(), (std::vector<std::string>{"MOMENTOS", "20.000"}));
    const rotulo_posto &r = rotulos()[1];
    int fundo = 0;
    for (auto [x, y] : acesos(15))
        if (x > 70 && !(y >= r.y && y < r.y + r.altura)) fundo = std::max(fundo, y);
    EXPECT_EQ(fundo, 259 + 99);
    // centred under the peak, at pixel 238 of the bar (2 m)
    EXPECT_GT(r.y, fundo);
    EXPECT_LT(r.y, fundo + 10);
    EXPECT_EQ(r.x + r.largura / 2, 76 + 238);
    EXPECT_TRUE(rotulos_livres());
}

// The shear labels name the values at the faces of the rigid zones: on a 5 m
// bar with zones 0.5 and 0.3 under 10 kN/m over the whole bar and T1 = 25,
// 20 and -22, not T1 itself nor the values a pixel inside the zones. T > 0
// stands above the axis and its label above it; T < 0 below.
TEST_F(Diagramas, TheShearLabelsAreTheValuesAtTheFaces)
{
    barra({0, 0, 5, 0}, {0.5f, 0.3f}, UNIFORME);
    sfelem[2] = 25;
    barra_T(ACCAO, 1.0, 0, 0);
    EXPECT_EQ(textos(), (std::vector<std::string>{"ESF. TRANSVERSO", "20.000", "-22.000"}));
    int eixo = 63 + 196;
    EXPECT_LT(rotulos()[1].y + rotulos()[1].altura, eixo - 20);
    EXPECT_GT(rotulos()[2].y, eixo + 22);
    EXPECT_TRUE(rotulos_livres());
}

// The bar and storey views write their title at the corner of their room
// (36, 63), clear of the bar or storey box along the top of the screen.
TEST_F(Diagramas, TheBarAndStoreyTitlesStandInTheRoomBelowTheBoxes)
{
    barra({0, 0, 4, 0}, {0, 0}, UNIFORME);
    struct {
        const char *titulo;
        void (*desenha)();
    } vistas[] = {
        {"MOMENTOS", [] { barra_M(ACCAO, 1.0, 0, 0); }},
        {"ESF. TRANSVERSO", [] { barra_T(ACCAO, 1.0, 0, 0); }},
        {"ESFORÇO AXIAL", [] { barra_N(ACCAO, 1.0, 0); }},
        {"MOMENTOS", [] { andar_M(ACCAO, 1.0, {0}); }},
        {"ESFORÇO AXIAL", [] { andar_N(ACCAO, 1.0, {0}); }},
    };
    for (auto &v : vistas) {
        limpa_ecra();
        v.desenha();
        std::vector<unsigned char> visto = ecra();
        EXPECT_TRUE(escrito(visto, 36 + 2, 63 + 1, v.titulo, 2)) << v.titulo;
    }
}

// The envelope of the axial force in the storey view: N1 = -16 in one
// combination and -4 in the other, so the largest is 0 and gets no label;
// N2 = 6 and -10, each labelled beside its own line.
TEST_F(Diagramas, TheStoreyEnvelopeOfNLabelsEachValueOnItsOwnLineAndNoZero)
{
    // one beam of 5 m (bar 2) on two columns; file order N1, N2 with N2 as
    // the solver writes it, the opposite of the diagram's
    std::vector<float> a1(18, 0.0f), a2(18, 0.0f);
    a1[6 + 4] = -16, a1[6 + 5] = -6;
    a2[6 + 4] = -4, a2[6 + 5] = 10;
    carrega("E",
            des_de({0, 0, 0, 3, 5, 3, 5, 0}, {1, 2, 2, 3, 4, 3}, 1, 1, std::vector<float>(6, 0.0f),
                   {{0, 1, 1, 1}, {3, 1, 1, 1}}, {a1, a2}),
            "2\nA1\n0\nA2\n0\n0\n1\n2\nC1\n1.000000 0.000000 \nC2\n0.000000 1.000000 \n");
    abre_graficos();
    andar_N(ENVOLVENTE, 1.0, {1});
    // the smallest line from -16 to -10 above the axis, the largest from 0
    // to 6 below it; each label beyond its own line
    EXPECT_EQ(textos(), (std::vector<std::string>{"ESFORÇO AXIAL", "-16.00", "-10.00", "6.00"}));
    int eixo = 63 + 196;
    EXPECT_LT(rotulos()[1].y + rotulos()[1].altura, eixo - 16);
    EXPECT_LT(rotulos()[2].y + rotulos()[2].altura, eixo - 10);
    EXPECT_GT(rotulos()[3].y, eixo + 6);
    EXPECT_TRUE(rotulos_livres());
}

// A section label that would run past the right edge of the room (the last
// column's) stands whole on the column's left, at its middle.
TEST_F(Diagramas, ASectionLabelAtTheRightEdgeStandsWholeLeftOfItsColumn)
{
    // a portal 6 m wide and 4 m high; bar 3 its right column from the bottom
    carrega("S",
            des_de({0, 0, 0, 4, 6, 4, 6, 0}, {1, 2, 2, 3, 4, 3}, 1, 1, std::vector<float>(6, 0.0f),
                   {{0, 1, 1, 1}, {3, 1, 1, 1}}, {std::vector<float>(18, 0.0f)}),
            "1\nA\n0\n0\n0\n");
    abre_graficos();
    X.assign(4, 0);
    Y.assign(4, 0);
    visuali_sec(X.data(), Y.data());
    gfx_view v = mapa_das_vistas();
    const char *texto = "2.50E-01x5.00E-01";
    int w = gfx_text_width(texto);
    ASSERT_GT(X[3] + 10 + w, v.right - v.left);  // where the rule would put it, it runs out
    auto r = std::find_if(rotulos().begin(), rotulos().end(),
                          [&](const rotulo_posto &p) { return p.x + p.largura == v.left + X[3] - 10; });
    ASSERT_NE(r, rotulos().end());
    EXPECT_EQ(r->y, v.top + (Y[3] + Y[2]) / 2);
    EXPECT_EQ(le_texto(r->x, r->y, 17), texto);
    EXPECT_TRUE(rotulos_livres());
}

// A diagram whose loads cannot be read ends the program with status 1, but
// only once a key has been pressed on the line that says so.
TEST_F(Diagramas, AFailedReadWaitsForAKeyOnItsLineBeforeTheEnd)
{
    barra({0, 0, 4, 0}, {0, 0}, UNIFORME);
    std::filesystem::remove("../DATA/aux_D");
    auto estado_final = [] {
        try {
            barra_M(ACCAO, 1.0, 0, 0);
        } catch (const program_end &e) {
            return e.status;
        }
        return -1;
    };
    EXPECT_EQ(estado_final(), 2);  // no key: the scripted keys ran out
    abre_graficos();
    key_push_notation(" ");
    EXPECT_EQ(estado_final(), 1);
    EXPECT_EQ(key_queued(), 0);
}

TEST_F(Diagramas, EachBarIsLabelledWithTheAreaAndInertiaOfItsMaterial)
{
    barra({4, 0, 0, 0}, {0, 0}, UNIFORME);  // typed from its right end
    visuali_sec(X.data(), Y.data());
    std::vector<unsigned char> visto = ecra();
    gfx_view v = mapa_das_vistas();
    // A = 0.25, I = 0.5, from the bar's left end (node 2)
    EXPECT_TRUE(escrito(visto, v.left + X[1] + 25, v.top + Y[1] - 20, "2.50E-01x5.00E-01"));
}

// Moments on the tension side whichever way a bar was typed: the same
// sagging moment below a beam drawn from the left and above one drawn from
// the right (its v axis points up, and so does a positive load on it);
// right of a column from its bottom, left of one from its top.
TEST_F(Diagramas, TheWholeViewDrawsMOnThePlusVSideOfEveryBar)
{
    struct caso {
        const char *nome;
        std::vector<float> coord;
        int dx, dy;  // the side the diagram must lie on
    } casos[] = {
        {"beam from the left", {0, 0, 4, 0}, 0, 1},
        {"beam from the right", {4, 0, 0, 0}, 0, -1},
        {"column from the bottom", {0, 0, 0, 4}, 1, 0},
        {"column from the top", {0, 4, 0, 0}, -1, 0},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        barra(c.coord, {0, 0}, UNIFORME);
        visuali_M(2.0, X.data(), Y.data());
        gfx_view v = mapa_das_vistas();
        int x1 = v.left + X[0], y1 = v.top + Y[0];
        std::vector<ponto> p = acesos(15);
        ASSERT_FALSE(p.empty());
        int longe = 0;
        for (ponto q : p) {
            int lado = c.dx * (q.x - x1) + c.dy * (q.y - y1);
            EXPECT_GE(lado, 0) << q.x << " " << q.y;
            longe = std::max(longe, lado);
        }
        EXPECT_GE(longe, 39);  // 20 x 2, truncated where no pixel falls on mid-span
        EXPECT_LE(longe, 40);
    }
}

// The rigid zone at each end is boxed from its node toward the other end.
TEST_F(Diagramas, RigidZonesLieInsideBarsTypedEitherWay)
{
    ASSERT_EQ(chdir("FONTES"), 0);
    abre_graficos();
    const int lnods[] = {1, 2};
    const float led[] = {0.5f, 0.25f};
    struct caso {
        std::vector<float> coord;
        int X[2], Y[2];
        ponto dentro1, fora1, dentro2, fora2;  // box corners inside, and beyond the node
    } casos[] = {
        // 4 m over 200 pixels: zones of 25 and 12 pixels
        {{4, 0, 0, 0}, {300, 100}, {200, 200}, {275, 197}, {301, 197}, {112, 197}, {99, 197}},
        {{0, 0, 4, 0}, {100, 300}, {200, 200}, {125, 197}, {99, 197}, {288, 197}, {301, 197}},
        {{0, 4, 0, 0}, {200, 200}, {100, 300}, {197, 125}, {197, 99}, {197, 288}, {197, 301}},
        {{0, 0, 0, 4}, {200, 200}, {300, 100}, {197, 275}, {197, 301}, {197, 112}, {197, 99}},
    };
    for (const caso &c : casos) {
        gfx_clear();
        estrutura(1, lnods, c.coord.data(), 15, c.X, c.Y, led);
        EXPECT_EQ(at(c.dentro1.x, c.dentro1.y), 2) << c.X[0] << " " << c.Y[0];
        EXPECT_EQ(at(c.fora1.x, c.fora1.y), 0) << c.X[0] << " " << c.Y[0];
        EXPECT_EQ(at(c.dentro2.x, c.dentro2.y), 2) << c.X[0] << " " << c.Y[0];
        EXPECT_EQ(at(c.fora2.x, c.fora2.y), 0) << c.X[0] << " " << c.Y[0];
    }
}

// Loads on a 5 m beam with rigid zones 0.5 and 0.3: a force at 1 m of the
// flexible part, 10 kN/m on the flexible part, 10 kN/m on the whole bar.
TEST_F(Diagramas, LoadsLieAlongTheFlexiblePart)
{
    barra({0, 0, 5, 0}, {0.5f, 0.3f},
          "3\nFORCA\n1\n4 1\n1 20.000000 1.000000\n"
          "FLEXIVEL\n1\n1 1\n1\n2 10.000000\n"
          "TODA\n1\n1 1\n1\n1 10.000000\n0\n0\n",
          3);
    gfx_view v = mapa_das_vistas();
    int x1 = v.left + X[0], y1 = v.top + Y[0], n = X[1] - X[0];
    double d = 5.0 / n;
    int le = int(0.5f / d), ld = int(0.3f / d);

    ASSERT_EQ(visuali_accoes(0, 0.5, X.data(), Y.data()), 0);
    std::vector<int> no_eixo;
    for (int x = 0; x < GFX_WIDTH; x++)
        if (at(x, y1) == 15) no_eixo.push_back(x);
    // only the arrow's tip touches the bar
    EXPECT_EQ(no_eixo, (std::vector<int>{x1 + le + int(1 / d)}));

    struct faixa {
        int tipo;
        int de, ate;
    } faixas[] = {{1, x1 + le, x1 + n - ld}, {2, x1, x1 + n}};
    for (const faixa &f : faixas) {
        gfx_clear();
        ASSERT_EQ(visuali_accoes(f.tipo, 0.5, X.data(), Y.data()), 0);
        int de = GFX_WIDTH, ate = -1;
        for (int x = 0; x < GFX_WIDTH; x++)
            if (at(x, y1 - 1) == 15) de = std::min(de, x), ate = std::max(ate, x);
        EXPECT_EQ(de, f.de) << f.tipo;
        EXPECT_LE(ate, f.ate) << f.tipo;
        EXPECT_GE(ate, f.ate - 1) << f.tipo;  // hatched every 2 pixels
    }
}

// The same force on the beam typed from its right end: 1 m of the flexible
// part from the zone at node 1, now at the right; the load acts along v, up,
// so its arrow stands below the beam.
TEST_F(Diagramas, ALoadOnABeamTypedFromItsRightEndStartsThere)
{
    barra({5, 0, 0, 0}, {0.5f, 0.3f}, "1\nFORCA\n1\n4 1\n1 20.000000 1.000000\n0\n0\n");
    gfx_view v = mapa_das_vistas();
    int x1 = v.left + X[0], y1 = v.top + Y[0], n = X[0] - X[1];
    double d = 5.0 / n;
    int le = int(0.5f / d), c = x1 - le - int(1 / d);
    ASSERT_EQ(visuali_accoes(0, 0.5, X.data(), Y.data()), 0);
    std::vector<int> no_eixo;
    for (int x = 0; x < GFX_WIDTH; x++)
        if (at(x, y1) == 15) no_eixo.push_back(x);
    EXPECT_EQ(no_eixo, (std::vector<int>{c}));
    EXPECT_EQ(at(c, y1 + 4), 15);  // the shaft, 5 pixels long, below
    EXPECT_EQ(at(c, y1 - 4), 0);
}

// Storey 1 of three 5 m bays numbered column line by column line: bars 3, 7
// and 11 side by side, 5 x 477 / 15 = 159 pixels each from column 40, their
// numbers centred under them at the bottom of the room.
TEST_F(Diagramas, TheStoreyViewLaysItsBeamsLeftToRight)
{
    std::vector<float> coord;
    for (int c = 0; c <= 3; c++)
        for (int r = 0; r <= 2; r++) coord.insert(coord.end(), {5.0f * c, 3.0f * r});
    std::vector<int> lnods;
    for (int c = 0; c <= 3; c++) {
        for (int s = 1; s <= 2; s++) lnods.insert(lnods.end(), {3 * c + s, 3 * c + s + 1});
        if (c < 3)
            for (int r = 1; r <= 2; r++) lnods.insert(lnods.end(), {3 * c + r + 1, 3 * (c + 1) + r + 1});
    }
    std::vector<float> zero(6 * 14, 0.0f);
    carrega("L", des_de(coord, lnods, 2, 3, std::vector<float>(28, 0.0f), {{0, 1, 1, 1}}, {zero}),
            "1\nA\n0\n0\n0\n");
    abre_graficos();
    std::vector<std::vector<int>> andares =
        calc_andar(nandr, ntram, nelem, npoin, lnods.data(), coord.data());
    ASSERT_EQ(andares[0], (std::vector<int>{2, 6, 10}));
    ini_andar(andares[0], 0);
    const int a[] = {40, 199, 358, 517};
    for (int x = 0; x < GFX_WIDTH; x++)
        EXPECT_EQ(at(x, 63 + 196), x >= 36 + a[0] && x <= 36 + a[3] ? 2 : 0) << x;
    EXPECT_EQ(textos(), (std::vector<std::string>{"3", "7", "11"}));
    for (int k = 0; k < 3; k++) {
        const rotulo_posto &r = rotulos()[size_t(k)];
        EXPECT_LE(std::abs(r.x + r.largura / 2 - (36 + (a[k] + a[k + 1]) / 2)), 1) << k;
        EXPECT_GT(r.y, 63 + 350);
    }
    EXPECT_TRUE(rotulos_livres());
}

}  // namespace

namespace {

// A storey of two 5 m beams, the second typed from its right end: the first
// under 10 kN/m (M1 = 0, T1 = 25) sags below the axis; on the second a force
// of 20 at 1 m from its node 1 pushes along its v axis, up (M1 = 0, T1 =
// 16): its moment, on the tension side, lies above, its peak 1 m from the
// right end.
TEST_F(Diagramas, TheStoreyViewDrawsAReversedBeamFromItsNode1OnItsTensionSide)
{
    std::vector<float> forcas(6 * 4, 0.0f);
    forcas[6 * 2 + 2] = -25;
    forcas[6 * 3 + 2] = -16;
    carrega("R",
            des_de({0, 0, 5, 0, 10, 0, 0, 3, 5, 3, 10, 3}, {1, 4, 2, 5, 4, 5, 6, 5}, 1, 2,
                   std::vector<float>(8, 0.0f), {{0, 1, 1, 1}, {1, 1, 1, 1}}, {forcas}),
            "1\nA\n2\n1 1\n3\n1 10.000000\n4 1\n4 20.000000 1.000000\n0\n0\n");
    abre_graficos();
    std::vector<std::vector<int>> andares =
        calc_andar(nandr, ntram, nelem, npoin, lnods.data(), coord.data());
    ASSERT_EQ(andares[0], (std::vector<int>{2, 3}));
    andar_M(ACCAO, 1.0, andares[0]);
    // 477 pixels for 10 m: 238 a beam, over columns 40..278 and 278..516 of
    // the room at (36, 63); the axis is row 196 + 63
    int eixo = 196 + 63, abaixo = 0, acima = 0, topo = eixo, de = GFX_WIDTH, ate = 0;
    auto num_rotulo = [](int x, int y) {
        for (const rotulo_posto &r : rotulos())
            if (x >= r.x && x < r.x + r.largura && y >= r.y && y < r.y + r.altura) return true;
        return false;
    };
    for (int y = 0; y < GFX_HEIGHT; y++)
        for (int x = 0; x < GFX_WIDTH; x++) {
            if (at(x, y) != 15 || y == eixo || num_rotulo(x, y)) continue;
            bool primeira = x < 36 + 278;
            if (y > eixo) {
                EXPECT_TRUE(primeira) << x << " " << y;
                abaixo++;
            } else {
                EXPECT_FALSE(primeira) << x << " " << y;
                acima++;
                if (y < topo) topo = y, de = x;
                if (y == topo) ate = x;
            }
        }
    EXPECT_GT(abaixo, 0);
    EXPECT_GT(acima, 0);
    // the peak, 16 truncated to 15 pixels, where M >= 15: 0.94 m to 1.25 m
    // from node 1, that is 516 - 45 to 516 - 59
    EXPECT_EQ(topo, eixo - 15);
    EXPECT_GE(de, 36 + 516 - 60);
    EXPECT_LE(ate, 36 + 516 - 44);
}

}  // namespace

namespace {

// Rigid zones that no drawing description the reader accepts has, put in
// the model after the loading: below 0, or longer than the bar. Every view
// of the bar draws without reading outside its values (the sanitizers'
// run stops at the first read that does).
TEST_F(Diagramas, ZonesOutsideTheBarReadNothingOutsideItsValues)
{
    barra({0, 0, 4, 0}, {0, 0}, UNIFORME);
    const std::vector<float> zonas[] = {{-1e10f, 0}, {0, -1e10f}, {-1, -1}, {1e10f, 0}, {3, 3}, {0, 1e30f}};
    for (const std::vector<float> &z : zonas) {
        led = z;
        gfx_clear();
        ini_barra(0, 1);
        barra_M(ACCAO, 5.0, 0, 1);
        barra_T(ACCAO, 5.0, 0, 1);
        barra_N(ACCAO, 5.0, 0);
        visuali_M(5.0, X.data(), Y.data());
        visuali_T(5.0, X.data(), Y.data());
        visuali_N(5.0, X.data(), Y.data());
        EXPECT_EQ(visuali_accoes(0, 0.5, X.data(), Y.data()), 0) << z[0] << " " << z[1];
        estrutura(nelem, lnods.data(), coord.data(), 15, X.data(), Y.data(), led.data());
    }
}

}  // namespace
