// Fixed-end forces of the span loads, and the loads file as the solver reads it.
#include <cmath>
#include <string>
#include <vector>

#include "solver/tests/estrutura_teste.h"

using namespace vesnado;

namespace {

struct caso_vao {
    const char *nome;
    int ntcar, codigo;
    std::vector<float> v;
    float f[6];
};

void perto(const double *f, const float *esperado, float tol, const std::string &nome)
{
    for (int k = 0; k < 6; k++) EXPECT_NEAR(f[k], esperado[k], tol) << nome << " k" << k;
}

// Clamped-end moments of a distributed load w over [a, a + c] of a span l, by
// three-point Gauss quadrature of the influence lines x(l-x)^2/l^2 and
// x^2(l-x)/l^2 (exact for a linear w).
void encastre_integrado(double l, double a, double c, double q, double p, double &me, double &md)
{
    const double g[3][2] = {{-std::sqrt(0.6), 5.0 / 9}, {0, 8.0 / 9}, {std::sqrt(0.6), 5.0 / 9}};
    me = md = 0;
    for (auto &[xi, wi] : g) {
        double x = a + c * (xi + 1) / 2, w = q + (p - q) * (x - a) / c, peso = wi * c / 2;
        me += peso * w * x * (l - x) * (l - x) / (l * l);
        md += peso * w * x * x * (l - x) / (l * l);
    }
}

}  // namespace

TEST(ForcasVao, TiposDeCargaNumaBarraSimples)
{
    // l = 5: pl^2/12 = 25, pl/2 = 30; 5pl^2/96 = 15.625; P = 10 at a = 2:
    // Pab^2/l^2 = 7.2, Pa^2b/l^2 = 4.8, Pb^2(2a+l)/l^3 = 6.48, Pa^2(2b+l)/l^3 = 3.52;
    // M = 10 at a = 2: Mb(2-3b/l)/l = 1.2, Ma(2-3a/l)/l = 3.2, 6Mab/l^3 = 2.88.
    const caso_vao casos[] = {
        {"uniforme", 1, 0, {12}, {-25, -30, 0, 25, -30, 0}},
        {"uniforme, codigo 2 ignorado", 1, 2, {12}, {-25, -30, 0, 25, -30, 0}},
        {"trapezio cheio = uniforme", 2, 0, {12, 12, 0, 5}, {-25, -30, 0, 25, -30, 0}},
        {"triangular", 3, 0, {12}, {-15.625f, -15, 0, 15.625f, -15, 0}},
        {"pontual", 4, 0, {10, 2}, {-7.2f, -6.48f, 0, 4.8f, -3.52f, 0}},
        {"momento", 5, 0, {10, 2}, {1.2f, 2.88f, 0, 3.2f, -2.88f, 0}},
    };
    vao b{0, 5, 0.7f, 0.3f, 1};  // a plain bar ignores rigid zones
    for (auto &c : casos) {
        double f[6] = {};
        forcas_vao(b, c.ntcar, c.v.data(), c.codigo, f);
        perto(f, c.f, 2e-5f, c.nome);
    }
}

TEST(ForcasVao, TrapezioParcialContraAsLinhasDeInfluencia)
{
    const double l = 6, q = 3, p = 7, a = 1, c = 3.5;
    double me, md;
    encastre_integrado(l, a, c, q, p, me, md);
    double W = (q + p) * c / 2, x = a + c * (2 * p + q) / (3 * (q + p));
    double rd = (W * x - me + md) / l;
    float v[4] = {float(q), float(p), float(a), float(c)};
    double f[6] = {};
    forcas_vao(vao{0, float(l), 0, 0, 1}, 2, v, 0, f);
    const float esperado[6] = {float(-me), float(-(W - rd)), 0, float(md), float(-rd), 0};
    perto(f, esperado, 1e-4f, "trapezio");
}

TEST(ForcasVao, RotulasLibertamOMomento)
{
    // Uniform p = 8 on l = 4: propped cantilever pl^2/8 = 16, 5pl/8 = 20,
    // 3pl/8 = 12. Point load P = 9 at a = 1 on a simply supported span:
    // reactions Pb/l = 6.75 and Pa/l = 2.25; with rigid zones 0.4 and 0.2 the
    // node moments are those reactions times the zones: -2.7 and +0.45.
    float p = 8, P[2] = {9, 1};
    struct {
        const char *nome;
        vao b;
        int ntcar;
        const float *v;
        float f[6];
    } casos[] = {
        {"rotula em d", {2, 4, 0, 0, 1}, 1, &p, {-16, -20, 0, 0, -12, 0}},
        {"rotula em e", {3, 4, 0, 0, 1}, 1, &p, {0, -12, 0, 16, -20, 0}},
        {"duas rotulas", {4, 4, 0, 0, 1}, 4, P, {0, -6.75f, 0, 0, -2.25f, 0}},
        {"duas rotulas, zonas rigidas", {4, 4, 0.4f, 0.2f, 1}, 4, P, {-2.7f, -6.75f, 0, 0.45f, -2.25f, 0}},
    };
    for (auto &c : casos) {
        double f[6] = {};
        forcas_vao(c.b, c.ntcar, c.v, 2, f);
        perto(f, c.f, 1e-4f, c.nome);
    }
}

TEST(ForcasVao, RotulaComDeformacaoPorCorte)
{
    // Propped cantilever with shear, by the redundant force: with
    // s = EI/(GA'l^2) the prop takes 3pl/8 (1+4s)/(1+3s) and the clamp
    // pl^2/(8(1+3s)); the bar's hinge factor is beta = 1/(1+3s).
    const float p = 10, l = 3, s = 0.05f, beta = 1 / (1 + 3 * s);
    double f[6] = {};
    forcas_vao(vao{2, l, 0, 0, beta}, 1, &p, 2, f);
    float prop = 3 * p * l / 8 * (1 + 4 * s) / (1 + 3 * s);
    const float esperado[6] = {-p * l * l / (8 * (1 + 3 * s)), -(p * l - prop), 0, 0, -prop, 0};
    perto(f, esperado, 1e-4f, "corte");
}

TEST(ForcasVao, ZonasRigidasLevamAsForcasAosNos)
{
    // Clamped forces of the flexible part (by quadrature) carried to the nodes:
    // M_e = m_e + v_e le, M_d = m_d - v_d ld.
    const double l = 4, le = 0.5, ld = 0.3, q = 2, p = 6, a = 1, c = 2;
    double me, md;
    encastre_integrado(l, a, c, q, p, me, md);
    double W = (q + p) * c / 2, x = a + c * (2 * p + q) / (3 * (q + p));
    double rd = (W * x - me + md) / l, re = W - rd;
    float v[4] = {float(q), float(p), float(a), float(c)};
    double f[6] = {};
    forcas_vao(vao{1, float(l), float(le), float(ld), 1}, 2, v, 0, f);
    const float esperado[6] = {float(-me - re * le), float(-re), 0, float(md + rd * ld), float(-rd), 0};
    perto(f, esperado, 1e-4f, "zonas rigidas");
}

TEST(ForcasVao, BarraComZonasRigidasTomaAsFormasFechadas)
{
    // A uniform p = 10 over a flexible length of 4 with le = 0.3, ld = 0.2:
    // -p(l + 2le)/2 = -23 and -p(l + 2ld)/2 = -22 exactly; summing the flexible
    // part and the rigid zones separately gives -22.999998.
    float v[1] = {10};
    double f[6] = {};
    forcas_vao(vao{1, 4, 0.3f, 0.2f, 1}, 1, v, 0, f);
    EXPECT_EQ(f[1], -23.0f);
    EXPECT_EQ(f[4], -22.0f);
}

TEST(ForcasVao, EquilibrioDeTodasAsCargasEmTodasAsBarras)
{
    struct carga {
        int ntcar, codigo;
        std::vector<float> v;
    };
    const carga cargas[] = {
        {1, 0, {7}},       {1, 2, {7}},    {2, 0, {2, 5, 0.6f, 1.8f}}, {2, 0, {-3, 4, 0, 3}}, {3, 0, {4}},
        {4, 0, {9, 1.1f}}, {4, 0, {9, 0}}, {5, 0, {6, 2.2f}},
    };
    const float zonas[2][2] = {{0, 0}, {0.4f, 0.6f}};
    const float l = 3;
    for (int tipo = 0; tipo <= 4; tipo++)
        for (auto &z : zonas)
            for (auto &c : cargas) {
                vao b{tipo, l, z[0], z[1], 0.9f};
                float le = tipo ? z[0] : 0, ld = tipo ? z[1] : 0, total = le + l + ld;
                // Resultant of the load and its moment about node e (clockwise +).
                double R = 0, M = 0;
                const float *v = c.v.data();
                switch (c.ntcar) {
                case 1: {
                    bool so_flexivel = tipo == 0 || c.codigo == 2;
                    double comp = so_flexivel ? l : total, inicio = so_flexivel ? le : 0;
                    R = v[0] * comp;
                    M = R * (inicio + comp / 2);
                    break;
                }
                case 2: {
                    double q = v[0], p = v[1], a = v[2], cc = v[3];
                    R = (q + p) * cc / 2;
                    M = R * (le + a + cc * (2 * p + q) / (3 * (q + p)));
                    break;
                }
                case 3:
                    R = v[0] * l / 2;
                    M = R * (le + l / 2);
                    break;
                case 4:
                    R = v[0];
                    M = R * (le + v[1]);
                    break;
                case 5: M = v[0]; break;
                }
                double f[6] = {};
                forcas_vao(b, c.ntcar, v, c.codigo, f);
                std::string nome = "barra " + std::to_string(tipo) + ", le " + std::to_string(le) +
                                   ", carga " + std::to_string(c.ntcar) + "/" + std::to_string(c.codigo);
                EXPECT_NEAR(f[1] + f[4], -R, 1e-4) << nome;
                EXPECT_NEAR(f[0] + f[3] + f[4] * total + M, 0, 1e-4) << nome;
                EXPECT_EQ(f[2], 0) << nome;
                EXPECT_EQ(f[5], 0) << nome;
                if ((tipo == 3 || tipo == 4) && le == 0) {
                    EXPECT_NEAR(f[0], 0, 1e-5) << nome;
                }
                if ((tipo == 2 || tipo == 4) && ld == 0) {
                    EXPECT_NEAR(f[3], 0, 1e-5) << nome;
                }
            }
}

TEST(ParImp, Paridade)
{
    EXPECT_EQ(par_imp(0), 1);
    EXPECT_EQ(par_imp(2), 1);
    EXPECT_EQ(par_imp(1), 0);
    EXPECT_EQ(par_imp(7), 0);
}

using Cargas = Estrutura;

TEST_F(Cargas, FicheiroDeCargasLidoParaOsArrays)
{
    le_estrutura("CARGAS");
    le_cargas("CARGAS");
    ASSERT_EQ(nacao, 2);
    EXPECT_STREQ(nome_accao, "ACCAO UM");
    EXPECT_STREQ(nome_accao + TAM_NOME, "ACCAO DOIS");

    // Bar 2: type 2, flexible length 2.5, le = 0.5, hinge at d; p = 6 on the
    // flexible part. beta = 1/(6 I (1+nu)/(l^2 A') + 1) = 1/1.015; clamp
    // -pl^2 beta/8, prop -pl(4-beta)/8, carried to node e through le.
    const double beta = 1 / 1.015, p = 6, l = 2.5;
    double prop = p * l * (4 - beta) / 8, re = p * l - prop;
    const double *f = esf(0, 1);
    EXPECT_NEAR(f[0], -p * l * l * beta / 8 - re * 0.5, 1e-4);
    EXPECT_NEAR(f[1], -re, 1e-4);
    EXPECT_NEAR(f[3], 0, 1e-5);
    EXPECT_NEAR(f[4], -prop, 1e-4);
    // Type 10 on every bar: alpha dT EA = 1e-5 * 20 * 2e5 = 40.
    for (int bar = 0; bar < 2; bar++) {
        EXPECT_NEAR(esf(0, bar)[2], 40, 1e-4) << bar;
        EXPECT_NEAR(esf(0, bar)[5], -40, 1e-4) << bar;
    }
    EXPECT_FLOAT_EQ(desl(0, 1)[1], 5);
    EXPECT_FLOAT_EQ(desl(0, 1)[2], -3);
    // Settlements: 10 mm vertical at node 3 (support 2), 0.002 rad at node 1.
    EXPECT_FLOAT_EQ(reac(0, 1)[1], 0.01f);
    EXPECT_FLOAT_EQ(reac(0, 0)[0], 0.002f);
    // An action without loads leaves everything zero.
    for (int k = 0; k < 6; k++) EXPECT_EQ(esf(1, 0)[k], 0);
    for (int k = 0; k < 9; k++) EXPECT_EQ(desl(1, 0)[k], 0);
    ASSERT_NE(ifcar, 0);
    EXPECT_EQ(neetm[0], 0);
    EXPECT_EQ(neetm[1], 1);
    ASSERT_EQ(ncomb, 1);
    EXPECT_STREQ(nome_comb, "COMB A");
    EXPECT_FLOAT_EQ(facom[0], 1.5f);
    EXPECT_FLOAT_EQ(facom[1], 0.5f);
}

TEST_F(Cargas, EcoDasCargasNaListagem)
{
    le_estrutura("CARGAS");
    long inicio = std::ftell(lista);
    le_cargas("CARGAS");
    std::fclose(lista);
    lista = nullptr;
    std::string eco = conteudo("CARGAS.RES").substr(inicio);
    const char *esperado = "\nNº de Acções Diferentes (Nacao)  =  2\n\n"
                           "                        ╔════════════════════════════════╗\n"
                           "                        ║      ACÇÃO nº :   1            ║\n"
                           "                        ║ NOME :                 ACCAO UM║\n"
                           "                        ╚════════════════════════════════╝\n\n"
                           "  Carga Uniformemente Distribuída\n\n"
                           "       BARRA (Tipo)       P(KN/m)          BARRA (Tipo)       P(KN/m)\n\n"
                           "          2     2         6.000 (2)\n\n"
                           "FORÇAS EXTERNAS NOS NÓS \n\n"
                           "    NÓ      Momento (KN.m)     Vertical (KN)     Horizontal (KN)\n\n"
                           "     2                              5.000\n"
                           "     2                                               -3.000\n\n"
                           "ASSENTAMENTO DE APOIO\n\n"
                           "   Nó         Rotação (Rad)     Vertical (mm)     Horzontal (mm)\n\n"
                           "      3                     10.000\n"
                           "      1      0.002\n\n"
                           "BARRA       VARIAÇÃO DE TEMPERATURA (ºc)\n\n"
                           "     1               20.000\n"
                           "     2               20.000\n\n"
                           "                        ╔════════════════════════════════╗\n"
                           "                        ║      ACÇÃO nº :   2            ║\n"
                           "                        ║ NOME :               ACCAO DOIS║\n"
                           "                        ╚════════════════════════════════╝\n\n"
                           "\n\n";
    EXPECT_EQ(eco, esperado);
}

TEST_F(Cargas, CargasNasBarrasDuasPorLinha)
{
    le_estrutura("CARGAS");
    escreve("ECO.SOL", "1\nA\n2\n4 3\n1 10.0 1.0\n1 5.0 2.5\n2 -4.0 0.0\n2 1\n1 1.0 2.0 0.5 1.0\n0\n0\n");
    long inicio = std::ftell(lista);
    ASSERT_EQ(intsol(lista, "ECO"), 0);
    std::fclose(lista);
    lista = nullptr;
    std::string eco = conteudo("CARGAS.RES").substr(inicio);
    const std::string esperado = "  Cargas Concentradas nas Barras\n\n"
                                 "       BARRA     P (KN)      l1 (m)       BARRA     P (KN)      l1 (m)\n\n"
                                 "          1       10.000     1.000          1       5.000     2.500\n"
                                 "          2      -4.000     0.000\n\n"
                                 "BARRA    Q (KN)    P (KN)      BARRA   Q (KN)   P (KN)\n\n"
                                 "   1    1.000     2.000 \n\n";
    EXPECT_NE(eco.find(esperado), std::string::npos) << eco;
}

TEST_F(Cargas, SemCombinacoesOFicheiroAcabaNoRegisto9)
{
    le_estrutura("CARGAS");
    escreve("SO.SOL", "1\nA\n0\n0\n0\n");
    ASSERT_EQ(intsol(lista, "SO"), 0);
    EXPECT_EQ(ifcar, 0);
    EXPECT_EQ(ncomb, 0);
    EXPECT_EQ(facom, nullptr);
}

TEST_F(Cargas, EntradasRecusadas)
{
    le_estrutura("CARGAS");
    const std::string carga = " Carga incorrecta!", assent = " Assentamento incorrecto!",
                      dados = " Mal introdução dados!";
    const struct {
        const char *grupo;
        const std::string &mensagem;
    } casos[] = {
        {"1 1\n3\n0 5.0\n", carga},            // bar out of range
        {"1 1\n0\n0 5.0\n", carga},            // bar 0
        {"2 1\n1 1.0 2.0 0.5 0.0\n", carga},   // c = 0
        {"2 1\n1 2.0 -2.0 0.5 1.0\n", carga},  // q + p = 0
        {"2 1\n1 1.0 1.0 3.0 2.0\n", carga},   // beyond the end of the bar
        {"4 1\n1 10.0 4.5\n", carga},          // a > l
        {"5 1\n1 10.0 -0.1\n", carga},         // a < 0
        {"6 1\n5 1 2 3 4 5 6\n", carga},       // bar out of range
        {"7 1\n4 2 5.0\n", carga},             // node out of range
        {"7 1\n2 4 5.0\n", carga},             // component out of range
        {"9 1\n7 20.0\n", carga},              // bar out of range
        {"11 1\n1\n", carga},                  // no such type
        {"8 1\n2 2 10.0\n", carga},            // node 2 is not a support
        {"8 1\n3 1 0.1\n", assent},            // rotation of node 3 is free
        {"8 1\n0 2 10.0\n", carga},            // node out of range
        {"1 2\n1\n0 5.0\n", dados},            // second entry missing
        {"4 1\n1 1.0 x\n", dados},             // not a number
    };
    for (auto &c : casos) {
        escreve("MAU.SOL", std::string("1\nA\n1\n") + c.grupo + "0\n0\n");
        std::string ecra = erro_de([&] { intsol(lista, "MAU"); });
        EXPECT_NE(ecra.find(utf8(c.mensagem)), std::string::npos) << c.grupo << ecra;
        EXPECT_NE(ecra.find("INTSOL"), std::string::npos) << c.grupo;
    }
}

TEST_F(Cargas, TemperaturaSemCoeficienteTermico)
{
    le_estrutura("VIGA");
    escreve("T.SOL", "1\nA\n1\n9 1\n1 20.0\n0\n0\n");
    std::string ecra = erro_de([&] { intsol(lista, "T"); });
    EXPECT_NE(ecra.find(" Carga incorrecta!"), std::string::npos) << ecra;
}

TEST_F(Cargas, ContagensImpossiveis)
{
    le_estrutura("VIGA");
    for (const char *sol :
         {"-1\n", "99999999\nA\n0\n0\n0\n", "1\nA\n0\n1\n-3\n0\n", "1\nA\n0\n0\n1\n2000000000\nC\n1.0\n"}) {
        escreve("N.SOL", sol);
        std::string ecra = erro_de([&] { intsol(lista, "N"); });
        EXPECT_NE(ecra.find(utf8(" Mal introdução dados!")), std::string::npos) << sol << ecra;
    }
}

TEST_F(Cargas, FicheiroInexistente)
{
    le_estrutura("VIGA");
    key_push_notation("{Enter}");
    EXPECT_EQ(intsol(lista, "NADA"), -1);
}
