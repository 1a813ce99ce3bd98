// The results section of the listing, table by table, in code page 860.
#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <sstream>

#include "solver/modulo1_result.h"
#include "solver/tests/estrutura_teste.h"

using namespace vesnado;

namespace {

// The listing text written after position inicio, and the structure's
// results set by hand: two actions on the three-node beam, one combination
// 2 x PESO + 0.5 x VENTO LATERAL, only VENTO LATERAL characteristic.
void poe(double *a, std::initializer_list<double> v) { std::copy(v.begin(), v.end(), a); }

void resultados_a_mao()
{
    poe(fqact, {0, 0, 0, 0.001f, 0.002f, 0, 0, 0, 0, 0, 0, 0, -0.0005f, 0.004f, 0.0001f, 0, 0, 0});
    poe(setno, {-1.5f, -20, 0, 1.5f, -20, 0, 2, -10, 3, -2, -10, -3});
    poe(ffact, {-13.333f, -6.667f, -20, 0, 0, 0, 6.667f, 13.333f, 0,  -20, 0,  0,
                1,        2,       3,   4, 5, 6, -1,     -2,      -3, -4,  -5, -6});
}

const char *const LISTA_SOL =
    "2\nPESO\n0\nVENTO_LATERAL\n0\n1\n2\n0 1 \n1\n1\nCOMB_UNICA\n2.000000 0.500000 \n";

// The listing's frames: a banner, a boxed table (heading lines, then the
// body) and the three result tables, each followed by a blank line.
const std::string TOPO = "╔═════════════════════════════════════════════════════════════════════════════╗\n",
                  MEIO = "╠═════════════════════════════════════════════════════════════════════════════╣\n",
                  FUNDO = "╚═════════════════════════════════════════════════════════════════════════════╝\n";

std::string faixa(const std::string &linha) { return TOPO + linha + FUNDO + "\n"; }
std::string caixa(const std::string &cabeca, const std::string &corpo)
{
    return TOPO + cabeca + MEIO + corpo + FUNDO + "\n";
}

std::string deslocamentos(const std::string &corpo)
{
    return faixa("║                             DESLOCAMENTOS DOS NÓS                           ║\n") +
           "╔══════════════════════════════════════╦══════════════════════════════════════╗\n"
           "║  NÓ   ROTAÇÃO  VERTICAL  HORIZONTAL  ║  NÓ   ROTAÇÃO  VERTICAL  HORIZONTAL  ║\n"
           "║        (rad.)    (cm)       (cm)     ║        (rad.)    (cm)       (cm)     ║\n"
           "╠══════════════════════════════════════╬══════════════════════════════════════╣\n" +
           corpo +
           "╚══════════════════════════════════════╩══════════════════════════════════════╝\n"
           "\n";
}

// End forces under the banner titulo: the final ones or an envelope.
std::string esforcos(const std::string &titulo, const std::string &corpo)
{
    return faixa(titulo) +
           caixa("║ BARRA        MOMENTO              FORÇA TRANSVERSAL        FORÇA AXIAL      ║\n"
                 "║        Me (Kn.m)   Md (Kn.m)    Ve (Kn)     Vd (Kn)     Ne (Kn)     Nd (Kn) ║\n",
                 corpo);
}
const std::string FINAIS =
    "║                            ESFORÇOS FINAIS NAS BARRAS                       ║\n";

std::string reaccoes(const std::string &corpo)
{
    return faixa("║                             REACÇÕES NOS APOIOS                             ║\n") +
           caixa("║ NÓS DE APOIO             MOMENTO           VERTICAL          HORIZONTAL     ║\n"
                 "║                          (Kn.m)              (Kn)               (Kn)        ║\n",
                 corpo);
}

}  // namespace

class Listagem : public Estrutura {
protected:
    long inicio = 0;
    // Reads the beam and the loads, sets the results, lists them with noutp n.
    std::string lista_resultados(int n)
    {
        le_estrutura("VIGA");
        escreve("LISTA.SOL", LISTA_SOL);
        le_cargas("LISTA");
        inicio = std::ftell(lista);
        resultados_a_mao();
        noutp = n;
        FILE *des = std::fopen("LISTA.DES", "w");
        EXPECT_EQ(comsol(lista, des), 0);
        std::fclose(des);
        std::fclose(lista);
        lista = nullptr;
        return conteudo("VIGA.RES").substr(inicio);
    }
};

TEST_F(Listagem, CaracteristicasCombinacaoEEnvolventes)
{
    // Odd node count: the second column of the last displacement line is the
    // filler; names right-aligned in 25 columns; the combination's values are
    // 2 x PESO + 0.5 x VENTO LATERAL; the envelopes of one combination start
    // at 0 and keep its values of their own sign.
    EXPECT_EQ(
        lista_resultados(3),
        faixa("║                                  RESULTADOS                                 ║\n") +
            faixa("║                          RESULTADOS CARACTERíSTICOS                         ║\n") +
            "\n" +
            faixa("║   ACÇÃO nº :   2           NOME :                  VENTO LATERAL            ║\n") +
            "\n" +
            deslocamentos(
                "║  1  +0.000E+00 +0.000E+00 +0.000E+00 ║  2  -5.000E-04 +4.000E-01 +1.000E-02 ║\n"
                "║  3  +0.000E+00 +0.000E+00 +0.000E+00 ║                                      ║\n") +
            esforcos(FINAIS,
                     "║   1       1.000       2.000       3.000       4.000       5.000       6.000 ║\n"
                     "║   2      -1.000      -2.000      -3.000      -4.000      -5.000      -6.000 ║\n") +
            reaccoes("║      1                     2.000            -10.000              3.000      ║\n"
                     "║      3                    -2.000            -10.000             -3.000      ║\n") +
            faixa("║                             COMBINAÇÕES DE ACÇÕES                           ║\n") +
            caixa("║   COMBINAÇÃO nº :   1               NOME :                 COMB UNICA       ║\n",
                  "║   ACÇÃO             NOME              FACTOR COMBINAÇÃO :                   ║\n"
                  "║     1                      PESO                           2.0000            ║\n"
                  "║     2             VENTO LATERAL                           0.5000            ║\n") +
            deslocamentos(
                "║  1  +0.000E+00 +0.000E+00 +0.000E+00 ║  2  +1.750E-03 +6.000E-01 +5.000E-03 ║\n"
                "║  3  +0.000E+00 +0.000E+00 +0.000E+00 ║                                      ║\n") +
            esforcos(FINAIS,
                     "║   1     -26.166     -12.334     -38.500       2.000       2.500       3.000 ║\n"
                     "║   2      12.834      25.666      -1.500     -42.000      -2.500      -3.000 ║\n") +
            reaccoes("║      1                    -2.000            -45.000              1.500      ║\n"
                     "║      3                     2.000            -45.000             -1.500      ║\n") +
            esforcos("║                           ESFORÇOS MÁXIMOS - POSITIVOS                      ║\n",
                     "║   1       0.000       0.000       0.000       2.000       2.500       3.000 ║\n"
                     "║   2      12.834      25.666       0.000       0.000       0.000       0.000 ║\n") +
            esforcos("║                           ESFORÇOS MÁXIMOS - NEGATIVOS                      ║\n",
                     "║   1     -26.166     -12.334     -38.500       0.000       0.000       0.000 ║\n"
                     "║   2       0.000       0.000      -1.500     -42.000      -2.500      -3.000 ║\n"));
}

TEST_F(Listagem, SaidaSoEsforcosOuSoDeslocamentos)
{
    const std::string desl = " DESLOCAMENTOS DOS NÓS      ", esf = " ESFORÇOS FINAIS NAS BARRAS ",
                      reac = "REACÇÕES NOS APOIOS";
    auto conta = [](const std::string &t, const std::string &s) {
        int n = 0;
        for (size_t p = t.find(s); p != std::string::npos; p = t.find(s, p + 1)) n++;
        return n;
    };
    std::string so_esf = lista_resultados(1);
    EXPECT_EQ(conta(so_esf, desl), 0);
    EXPECT_EQ(conta(so_esf, esf), 2);
    EXPECT_EQ(conta(so_esf, reac), 2);
    fim_cargas();
    liberta_modelo();
    std::string so_desl = lista_resultados(2);
    EXPECT_EQ(conta(so_desl, desl), 2);
    EXPECT_EQ(conta(so_desl, esf), 0);
    EXPECT_EQ(conta(so_desl, reac), 2);
    // The envelopes are end forces and are listed whatever noutp says.
    EXPECT_NE(so_desl.find("ESFORÇOS MÁXIMOS - NEGATIVOS"), std::string::npos);
}

TEST_F(Listagem, NumeroParDeNosSemEnchimento)
{
    le_estrutura("UMABARRA");
    noutp = 2;
    const double d[6] = {0.001, 0.002, 0, -0.0005, 0.004, 0.0001};
    FILE *f = std::fopen("PAR.RES", "w");
    quadro(f, d, nullptr);
    std::fclose(f);
    EXPECT_EQ(
        conteudo("PAR.RES"),
        deslocamentos("║  1  +1.000E-03 +2.000E-01 +0.000E+00 ║  2  -5.000E-04 +4.000E-01 +1.000E-02 ║\n"));
}

TEST_F(Listagem, CombinacoesDeUmaAnaliseCompleta)
{
    // VIGA: combination 1 is action 1 with factor 1, combination 2 has every
    // factor 0. The first lists exactly the characteristic tables of action 1;
    // the second only zeros.
    resolve("VIGA");
    long inicio = std::ftell(lista);
    FILE *des = std::fopen("VIGA.DES", "w");
    ASSERT_EQ(comsol(lista, des), 0);
    std::fclose(des);
    std::fclose(lista);
    lista = nullptr;
    std::string t = conteudo("VIGA.RES").substr(inicio);
    auto bloco = [&](const std::string &de, const std::string &ate) {
        size_t a = t.find(de), b = t.find(ate, a);
        EXPECT_NE(a, std::string::npos) << de;
        EXPECT_NE(b, std::string::npos) << ate;
        return t.substr(a, b - a);
    };
    const std::string desl = "║                             DESLOCAMENTOS DOS NÓS";
    std::string accao1 = bloco(desl, "COMBINAÇÕES DE ACÇÕES");
    accao1 = accao1.substr(0, accao1.rfind("╔"));
    std::string comb1 = bloco("COMBINAÇÃO nº :   1", "COMBINAÇÃO nº :   2");
    comb1 = comb1.substr(comb1.find(desl));
    comb1 = comb1.substr(0, comb1.rfind("╔"));
    EXPECT_EQ(accao1, comb1);
    std::string zero = bloco("COMBINAÇÃO nº :   2", "COMBINAÇÃO nº :   3");
    zero = zero.substr(zero.find(desl));
    // Every real of the tables (a word that starts with a digit or a signed
    // digit and has a decimal point) is zero.
    std::istringstream palavras(zero);
    int valores = 0;
    for (std::string w; palavras >> w;) {
        size_t d = w[0] == '+' || w[0] == '-';
        if (w.size() > d && std::isdigit((unsigned char)w[d]) && w.find('.') != std::string::npos) {
            EXPECT_EQ(std::stod(w), 0) << w;
            valores++;
        }
    }
    EXPECT_EQ(valores, 9 + 12 + 6);
}
