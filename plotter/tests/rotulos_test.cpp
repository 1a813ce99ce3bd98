// The labels and dimensions of the bar and storey views read back from the
// raster, against beam theory worked by hand, at the scale each view opens
// at and at two others; the scale each opens at; and no text meeting
// another or a line in any view of the shipped example.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kit/func.h"
#include "plotter/escalas.h"
#include "plotter/mdisk.h"
#include "plotter/mod3.h"
#include "plotter/mod5.h"
#include "plotter/mod6.h"
#include "plotter/tests/solucao_teste.h"

using namespace lumbrax;

namespace {

using textos_t = std::vector<std::string>;

// The six end forces as the solver writes them from the diagram's M1, M2,
// T1, T2, N1, N2.
std::vector<float> do_diagrama(std::vector<float> f) { return {f[0], -f[1], -f[2], f[3], f[4], -f[5]}; }

class Rotulos : public Solucao {
protected:
    // The texts of the drawing but its title, in order.
    textos_t numeros()
    {
        textos_t t;
        for (const std::string &s : textos())
            if (s.find_first_of("0123456789") != std::string::npos) t.push_back(s);
        std::sort(t.begin(), t.end());
        return t;
    }
};

struct caso {
    const char *nome;
    float L;
    std::vector<float> led;
    std::vector<float> forcas;  // M1, M2, T1, T2, N1, N2 of the diagram
    const char *grupos;         // the action's load groups in the loads file
    double escala_M;            // the scale the bar view of M opens at
    textos_t M, T;              // the labels and dimensions, the bar's length among them
};

// Room of the bar view: 393 rows, a quarter of them, 98.25 pixels, for the
// largest value, the scale rounded down to two digits.
const caso CASOS[] = {
    // fixed at both ends, q = 20 over 6 m: -qL^2/12 = -60 at the ends,
    // qL^2/24 = 30 at mid-span, zeros at 3 -+ sqrt(3); shear +-60, zero at 3
    {"fixed beam",
     6,
     {0, 0},
     {-60, -60, 60, -60, 0, 0},
     "1\n1 1\n1\n1 20.000000\n",
     1.6,
     {"-60.000", "-60.000", "1.268", "3.000", "30.000", "4.732", "6.000"},
     {"-60.000", "3.000", "6.000", "60.000"}},
    // simply supported over 5 m, P = 30 at 2 m: Pab/L = 36 under the load,
    // reactions 18 and 12; the shear changes sign at the load
    {"simply supported, off-centre force",
     5,
     {0, 0},
     {0, 0, 18, -12, 0, 0},
     "1\n4 1\n1 30.000000 2.000000\n",
     2.7,
     {"2.000", "36.000", "5.000"},
     {"-12.000", "18.000", "2.000", "5.000"}},
    // cantilever of 4 m fixed at node 1, a triangle of peak 6 at mid-span:
    // 12 kN at 2 m, -24 at the support, nothing at the tip
    {"cantilever, triangle",
     4,
     {0, 0},
     {-24, 0, 12, 0, 0, 0},
     "1\n3 1\n1 6.000000\n",
     4.0,
     {"-24.000", "4.000"},
     {"12.000", "4.000"}},
    // cantilever of 4 m under 2 rising to 8: 20 kN, 48 kN m at the support
    {"cantilever, trapezoid",
     4,
     {0, 0},
     {-48, 0, 20, 0, 0, 0},
     "1\n2 1\n1 2.000000 8.000000 0.000000 4.000000\n",
     2.0,
     {"-48.000", "4.000"},
     {"20.000", "4.000"}},
    // 5 m with rigid zones 0.5 and 0.3, fixed at the faces, 10 kN/m on the
    // flexible 4.2 m: -ql^2/12 = -14.7 at both faces (-25.2 and -21 at the
    // nodes), ql^2/24 = 7.35 at 2.6 m, zeros 2.1 -+ 2.1/sqrt(3) from the face
    {"rigid zones",
     5,
     {0.5f, 0.3f},
     {-25.2f, -21, 21, -21, 0, 0},
     "1\n1 1\n1\n2 10.000000\n",
     6.6,
     {"-14.700", "-14.700", "1.388", "2.600", "3.812", "5.000", "7.350"},
     {"-21.000", "2.600", "21.000", "5.000"}},
    // end forces of a few millionths, as an unloaded bar may get: nothing
    // prints but as 0 (or "-0.000"), so there is no label, no zero and no
    // scale of its own
    {"noise", 4, {0, 0}, {1e-6f, -3e-6f, -1e-6f, -1e-6f, 0, 0}, "0\n", 0.05, {"4.000"}, {"4.000"}},
};

TEST_F(Rotulos, TheBarViewLabelsTheValuesOfBeamTheoryAtAnyScale)
{
    for (const caso &c : CASOS) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        carrega("B",
                des_de({0, 0, c.L, 0}, {1, 2}, 0, 0, c.led, {{0, 1, 1, 1}, {1, 1, 1, 1}},
                       {do_diagrama(c.forcas)}),
                (std::string("1\nA\n") + c.grupos + "0\n0\n").c_str());
        abre_graficos();
        EXPECT_NEAR(escala_barra(ACCAO, MOMENTO, 0), c.escala_M, 1e-12);
        for (int esf : {MOMENTO, CORTANTE}) {
            double k = escala_barra(ACCAO, esf, 0);
            for (double f : {1.0, 0.5, 1.5}) {
                SCOPED_TRACE(formata("%s at %g times the opening scale", esf == MOMENTO ? "M" : "T", f));
                ini_barra(0, 1);
                if (esf == MOMENTO) barra_M(ACCAO, f * k, 0, 1);
                else barra_T(ACCAO, f * k, 0, 1);
                EXPECT_EQ(numeros(), esf == MOMENTO ? c.M : c.T);
                EXPECT_TRUE(rotulos_livres());
            }
        }
        // no axial force: nothing but the length
        ini_barra(0, 1);
        barra_N(ACCAO, escala_barra(ACCAO, AXIAL, 0), 0);
        EXPECT_EQ(numeros(), textos_t{formata("%.3f", c.L)});
    }
}

// The largest value of the opening scale lies at most a quarter of the view's
// height from the axis, and not much less.
TEST_F(Rotulos, TheBarViewOpensWithItsLargestValueAQuarterOfItsHeightFromTheAxis)
{
    const caso &c = CASOS[0];
    carrega(
        "B",
        des_de({0, 0, c.L, 0}, {1, 2}, 0, 0, c.led, {{0, 1, 1, 1}, {1, 1, 1, 1}}, {do_diagrama(c.forcas)}),
        (std::string("1\nA\n") + c.grupos + "0\n0\n").c_str());
    abre_graficos();
    ini_barra(0, 0);
    barra_M(ACCAO, escala_barra(ACCAO, MOMENTO, 0), 0, 0);
    int topo = GFX_HEIGHT, eixo = 63 + 196;
    for (int y = 0; y < GFX_HEIGHT && topo == GFX_HEIGHT; y++)
        for (int x = 36; x < 604; x++)
            if (at(x, y) == 15 && y > 63 + 10 && y < eixo) {
                bool texto = false;
                for (const rotulo_posto &r : rotulos())
                    texto = texto || (x >= r.x && x < r.x + r.largura && y >= r.y && y < r.y + r.altura);
                if (!texto) topo = y;
            }
    // 60 x 1.6 = 96 pixels above the axis
    EXPECT_EQ(eixo - topo, 96);
}

// The whole view opens with every diagram large enough to read and whole in
// its room, clear of its edges and of the title: a fixed beam alone (a frame
// of one level: no storey to take a part of; 20 kN/m over 6 m, -60 at the
// ends, shear 60), a cantilever column alone (no bay; 5 kN across its top, 3 m
// up: -15 at its foot), and a portal of 6 m by 4 m swayed by 10 kN at its top
// left, whose columns stand at the sides of the room (its end forces by the
// stiffness method, as the solver writes them: the columns -11.159 / 8.903
// and -11.081 / 8.858 with shears 5.015 and 4.985, the beam 8.903 / -8.858,
// axial forces 2.960 in the columns and 4.985 in the beam).
TEST_F(Rotulos, TheWholeViewOpensWithEveryDiagramWholeInsideItsRoom)
{
    struct caso {
        const char *nome;
        std::vector<float> coord;
        std::vector<int> lnods;
        std::vector<std::vector<int>> apoios;
        std::vector<float> forcas;  // as the solver writes them
        const char *grupos;
        double maior[3];  // the largest M, T and N
    } casos[] = {
        {"fixed beam",
         {0, 0, 6, 0},
         {1, 2},
         {{0, 1, 1, 1}, {1, 1, 1, 1}},
         {-60, 60, -60, -60, 0, 0},
         "1\n1 1\n1\n1 20.000000\n",
         {60, 60, 0}},
        {"cantilever column", {0, 0, 0, 3}, {1, 2}, {{0, 1, 1, 1}}, {-15, 0, -5, 5, 0, 0}, "0\n", {15, 5, 0}},
        {"swayed portal",
         {0, 0, 0, 4, 6, 4, 6, 0},
         {1, 2, 2, 3, 4, 3},
         {{0, 1, 1, 1}, {3, 1, 1, 1}},
         {-11.159135f, -8.902549f, -5.015421f, 5.015421f, -2.960039f, 2.960039f,  //
          8.902549f, 8.857688f, 2.960039f, -2.960039f, 4.984579f, -4.984579f,     //
          -11.080628f, -8.857688f, -4.984579f, 4.984579f, 2.960039f, -2.960039f},
         "0\n",
         {11.159, 5.015, 4.985}},
    };
    for (const caso &c : casos) {
        TearDown();
        SetUp();
        carrega(
            "T",
            des_de(c.coord, c.lnods, 0, 0, std::vector<float>(c.lnods.size(), 0.0f), c.apoios, {c.forcas}),
            (std::string("1\nA\n") + c.grupos + "0\n0\n").c_str());
        abre_graficos();
        std::vector<int> X(static_cast<size_t>(npoin)), Y(static_cast<size_t>(npoin));
        for (int esf : {MOMENTO, CORTANTE, AXIAL}) {
            if (c.maior[esf] == 0) continue;
            SCOPED_TRACE(formata("%s, %c", c.nome, "MTN"[esf]));
            double k = escala_toda(esf, X.data(), Y.data());
            EXPECT_GE(k * c.maior[esf], 40);
            limpa_ecra();
            if (esf == MOMENTO) visuali_M(k, X.data(), Y.data());
            if (esf == CORTANTE) visuali_T(k, X.data(), Y.data());
            if (esf == AXIAL) visuali_N(k, X.data(), Y.data());
            // a line cut by the viewport ends on its edge
            gfx_view v = gfx_get_viewport();
            int fora = 0;
            for (int y = 0; y < GFX_HEIGHT; y++)
                for (int x = 0; x < GFX_WIDTH; x++)
                    if (at(x, y) == 15 && (x <= v.left || x >= v.right || y <= v.top || y >= v.bottom))
                        fora++;
            EXPECT_EQ(fora, 0);
            EXPECT_TRUE(rotulos_livres());
        }
    }
}

// A portal typed node by node, its beam of 6 m under two actions: A, 20 kN/m
// fixed at the beam's ends (M = -40 + 60 x - 10 x^2), and B, a sway
// (M = 30 - 10 x); C1 = 1.35 A + 1.5 B, C2 = 1.35 A - 1.5 B.
// C1: M = -9 + 66 x - 13.5 x^2: -9 and -99 at the ends, 71.667 at 2.444,
// zeros 0.140 and 4.748. The envelope: on the positive side C1's peak, C2's
// (its mirror, at 3.556) and 67.5 between them at 3 m where they cross; on the
// negative side -99 at both ends.
class Portico : public Rotulos {
protected:
    void SetUp() override
    {
        Rotulos::SetUp();
        std::vector<float> A(18, 0.0f), B(18, 0.0f);
        auto viga = [](std::vector<float> &f, std::vector<float> d) {
            std::vector<float> s = do_diagrama(d);
            std::copy(s.begin(), s.end(), f.begin() + 6);
        };
        viga(A, {-40, -40, 60, -60, 0, 0});
        viga(B, {30, -30, -10, -10, 0, 0});
        carrega("P",
                des_de({0, 0, 0, 4, 6, 4, 6, 0}, {1, 2, 2, 3, 4, 3}, 0, 0, std::vector<float>(6, 0.0f),
                       {{0, 1, 1, 1}, {3, 1, 1, 1}}, {A, B}),
                "2\nA\n1\n1 1\n2\n1 20.000000\nB\n0\n0\n1\n2\n"
                "C1\n1.350000 1.500000 \nC2\n1.350000 -1.500000 \n");
        abre_graficos();
    }
};

TEST_F(Portico, TheCombinationAndTheEnvelopeBarByBar)
{
    ASSERT_EQ(comb, 1);
    EXPECT_NEAR(escala_barra(COMBINACAO, MOMENTO, 1), 0.99, 1e-12);
    EXPECT_NEAR(escala_barra(ENVOLVENTE, MOMENTO, 1), 0.99, 1e-12);
    for (double f : {1.0, 0.5, 1.5}) {
        SCOPED_TRACE(f);
        ini_barra(1, 1);
        barra_M(COMBINACAO, f * 0.99, 1, 1);
        EXPECT_EQ(numeros(), (textos_t{"-9.000", "-99.000", "0.140", "2.444", "4.748", "6.000", "71.667"}));
        EXPECT_TRUE(rotulos_livres());
        ini_barra(1, 0);
        barra_M(ENVOLVENTE, f * 0.99, 1, 0);
        EXPECT_EQ(numeros(), (textos_t{"-99.000", "-99.000", "67.500", "71.667", "71.667"}));
        EXPECT_TRUE(rotulos_livres());
        // the shear of C1: 66 - 27 x, 66 and -96 at the ends
        ini_barra(1, 1);
        barra_T(COMBINACAO, f * escala_barra(COMBINACAO, CORTANTE, 1), 1, 1);
        EXPECT_EQ(numeros(), (textos_t{"-96.000", "2.444", "6.000", "66.000"}));
        EXPECT_TRUE(rotulos_livres());
    }
    // a column too: B's moment on column 1 is 0 here, A's too
    ini_barra(0, 0);
    barra_M(ENVOLVENTE, 1.0, 0, 0);
    EXPECT_EQ(numeros(), textos_t{});
}

// Its storey, found from the level of its one horizontal bar, shows the same
// values two decimals deep.
TEST_F(Portico, TheStoreyOfATypedFrameAndItsEnvelope)
{
    std::vector<std::vector<int>> andares =
        calc_andar(nandr, ntram, nelem, npoin, lnods.data(), coord.data());
    ASSERT_EQ(nandr, 0);
    ASSERT_EQ(andares, (std::vector<std::vector<int>>{{1}}));
    for (double f : {1.0, 0.5, 1.5}) {
        SCOPED_TRACE(f);
        ini_andar(andares[0], 0);
        andar_M(COMBINACAO, f * escala_andar(COMBINACAO, MOMENTO, andares[0]), andares[0]);
        EXPECT_EQ(numeros(), (textos_t{"-9.00", "-99.00", "2", "71.67"}));
        EXPECT_TRUE(rotulos_livres());
        ini_andar(andares[0], 1);
        andar_M(ENVOLVENTE, f * escala_andar(ENVOLVENTE, MOMENTO, andares[0]), andares[0]);
        EXPECT_EQ(numeros(), (textos_t{"-99.00", "-99.00", "2", "6.000", "67.50", "71.67", "71.67"}));
        EXPECT_TRUE(rotulos_livres());
    }
}

// Every view of the shipped example, at the scale it opens at, with and
// without dimensions, at full size and shown at 416 x 312 (an 80 x 25 xterm,
// texts drawn larger): no text meets another text or a line, and every text
// reads as itself in the picture as shown.
TEST_F(Rotulos, NoTextMeetsAnotherOrALineInAnyViewOfTheExample)
{
    carrega_exemplo();
    abre_graficos();
    std::vector<int> X(static_cast<size_t>(npoin)), Y(static_cast<size_t>(npoin));
    std::vector<std::vector<int>> andares =
        calc_andar(nandr, ntram, nelem, npoin, lnods.data(), coord.data());
    ASSERT_EQ(andares.size(), 3u);
    const char *const ESF = "MTN";
    struct tipo_de {
        int tipo, numero;
    };
    std::vector<tipo_de> tipos;
    for (int i = 1; i <= nacao; i++) tipos.push_back({ACCAO, i});
    for (int c = 1; c <= ncomb; c++) tipos.push_back({COMBINACAO, c});
    tipos.push_back({ENVOLVENTE, 0});
    auto livres_e_legiveis = [&] {
        ASSERT_TRUE(rotulos_livres());
        // rotulos_livres wiped the texts: drawn again, to be read
        for (const rotulo_posto &r : rotulos()) {
            gfx_set_ink(15);
            gfx_write_text(r.x, r.y, r.texto.c_str());
        }
        ASSERT_TRUE(legiveis());
    };
    for (int largura : {GFX_WIDTH, 416}) {
        SCOPED_TRACE(formata("shown %d pixels wide", largura));
        mostra_em(largura, largura * GFX_HEIGHT / GFX_WIDTH);
        key_push_notation(" ");  // past the scale report
        inicio_d(coord.data(), X.data(), Y.data());
        for (tipo_de t : tipos) {
            if (t.tipo == ACCAO) {
                ASSERT_EQ(get_accao(1, (sol = t.numero) - 1), 0);
            }
            if (t.tipo == COMBINACAO) {
                ASSERT_EQ(get_comb((comb = t.numero) - 1, nome_comb, facom.data()), 0);
            }
            for (int esf : {MOMENTO, CORTANTE, AXIAL}) {
                for (int cota : {0, 1}) {
                    for (int b = 0; b < nelem; b++) {
                        SCOPED_TRACE(formata("kind %d %d, bar %d, %c, dimensions %d", t.tipo, t.numero, b + 1,
                                             ESF[esf], cota));
                        ini_barra(b, cota);
                        double k = escala_barra(t.tipo, esf, b);
                        if (esf == MOMENTO) barra_M(t.tipo, k, b, cota);
                        if (esf == CORTANTE) barra_T(t.tipo, k, b, cota);
                        if (esf == AXIAL) barra_N(t.tipo, k, b);
                        livres_e_legiveis();
                    }
                    for (size_t s = 0; s < andares.size(); s++) {
                        SCOPED_TRACE(formata("kind %d %d, storey %zu, %c, dimensions %d", t.tipo, t.numero,
                                             s + 1, ESF[esf], cota));
                        ini_andar(andares[s], cota);
                        double k = escala_andar(t.tipo, esf, andares[s]);
                        if (esf == MOMENTO) andar_M(t.tipo, k, andares[s]);
                        if (esf == CORTANTE) andar_T(t.tipo, k, andares[s]);
                        if (esf == AXIAL) andar_N(t.tipo, k, andares[s]);
                        livres_e_legiveis();
                    }
                }
                if (t.tipo != ACCAO) continue;
                SCOPED_TRACE(formata("action %d, whole structure, %c", t.numero, ESF[esf]));
                limpa_ecra();
                double k = escala_toda(esf, X.data(), Y.data());
                if (esf == MOMENTO) visuali_M(k, X.data(), Y.data());
                if (esf == CORTANTE) visuali_T(k, X.data(), Y.data());
                if (esf == AXIAL) visuali_N(k, X.data(), Y.data());
                EXPECT_EQ(std::count_if(rotulos().begin(), rotulos().end(),
                                        [](const rotulo_posto &r) { return r.chave >= 0; }),
                          nelem);  // every bar's number
                livres_e_legiveis();
            }
            if (t.tipo != ACCAO) continue;
            SCOPED_TRACE(formata("loads of action %d", t.numero));
            limpa_ecra();
            visuali_soli(0.5, X.data(), Y.data());
            livres_e_legiveis();
        }
        limpa_ecra();
        visuali_sec(X.data(), Y.data());
        // every bar's section, on one line or, shown smaller, A over I: one
        // "x" each
        EXPECT_EQ(std::count_if(rotulos().begin(), rotulos().end(),
                                [](const rotulo_posto &r) {
                                    return r.texto.find("E-") != std::string::npos &&
                                           r.texto.find('x') != std::string::npos;
                                }),
                  nelem);
        livres_e_legiveis();
    }
}

}  // namespace
