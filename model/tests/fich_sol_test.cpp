// The loads file: what its reader gives and refuses, against a structure of
// its own, and its records as the writers write them.
#include "model/fich_sol.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/tests/memfile.h"

namespace {

// Two bars of flexible lengths 4 and 3 on three nodes; node 1 (index 0)
// supported in every direction, node 3 only vertically.
limites_cargas portico(bool temperatura = false)
{
    limites_cargas lim;
    lim.nelem = 2;
    lim.npoin = 3;
    lim.l = {4, 3};
    lim.nores = {0, 2};
    lim.ifpre = {1, 1, 1, 0, 0, 0, 0, 1, 0};
    lim.temperatura = temperatura;
    return lim;
}

struct lido {
    recusa r;
    cargas_sol c;
};

lido le(const std::string &texto, const limites_cargas &lim)
{
    lido r;
    r.r = read_from(texto, [&](FILE *f) { return le_sol(f, lim, "ROTINA", r.c); });
    return r;
}

// The file again from what the reader gave, through the writers.
std::string escreve(const cargas_sol &c)
{
    return written_by([&](FILE *f) {
        sol_contagem(f, int(c.accoes.size()));
        for (const accao_sol &a : c.accoes) {
            sol_nome(f, a.nome.c_str());
            sol_contagem(f, int(a.grupos.size()));
            for (const grupo_cargas &g : a.grupos) {
                sol_grupo(f, g.ntcar, g.kelem);
                for (const entrada_carga &e : g.entradas) sol_entrada(f, g.ntcar, e);
            }
        }
        sol_contagem(f, c.ifcar);
        if (c.ifcar != 0) {
            sol_contagem(f, int(c.neetm.size()));
            for (int flag : c.neetm) sol_selecao(f, flag);
            sol_fim_linha(f);
        }
        sol_contagem(f, c.ifcom);
        if (c.ifcom != 0) {
            sol_contagem(f, int(c.combinacoes.size()));
            for (const combinacao_sol &m : c.combinacoes) {
                sol_nome(f, m.nome.c_str());
                for (float v : m.facom) sol_factor(f, v);
                sol_fim_linha(f);
            }
        }
    });
}

// Every type as the editor writes it: a count of type 10 that is not its
// one entry, the selection, two combinations.
const char *const TODOS = "2\n"
                          "PESO_PROPRIO\n5\n"
                          "1 2\n1\n2 10.000000\n2\n0 -4.500000\n"
                          "2 1\n1 1.000000 2.000000 0.500000 3.500000\n"
                          "3 1\n2 6.000000\n"
                          "4 1\n1 20.000000 4.000000\n"
                          "5 1\n2 -3.000000 0.000000\n"
                          "VENTO\n5\n"
                          "6 1\n1 1.000000 2.000000 3.000000 4.000000 5.000000 6.000000 \n"
                          "7 2\n2 1 5.000000\n3 3 -8.000000\n"
                          "8 2\n1 1 0.002000\n3 2 10.000000\n"
                          "9 1\n2 15.000000\n"
                          "10 7\n-20.000000\n"
                          "1\n2\n1 0 \n"
                          "1\n2\n"
                          "ELU_1\n1.350000 1.500000 \n"
                          "ELU_2\n1.000000 0.000000 \n";

}  // namespace

TEST(FichSol, EveryTypeIsGivenAsTheFileHoldsItAndWrittenBackTheSame)
{
    lido r = le(TODOS, portico(true));
    ASSERT_FALSE(r.r);
    const cargas_sol &c = r.c;
    ASSERT_EQ(c.accoes.size(), 2u);
    EXPECT_EQ(c.accoes[0].nome, "PESO_PROPRIO");
    const grupo_cargas &uniforme = c.accoes[0].grupos[0];
    ASSERT_EQ(uniforme.entradas.size(), 2u);
    EXPECT_EQ(uniforme.entradas[1].numero, 2);
    EXPECT_EQ(uniforme.entradas[1].codigo, 0);
    EXPECT_EQ(uniforme.entradas[1].v[0], -4.5f);
    const grupo_cargas &trapezio = c.accoes[0].grupos[1];
    EXPECT_EQ(trapezio.entradas[0].v[3], 3.5f);
    const grupo_cargas &nos = c.accoes[1].grupos[1];
    EXPECT_EQ(nos.entradas[1].numero, 3);
    EXPECT_EQ(nos.entradas[1].codigo, 3);
    EXPECT_EQ(nos.entradas[1].v[0], -8.0f);
    // settlements as given (millimetres); type 10 one entry, its count kept
    EXPECT_EQ(c.accoes[1].grupos[2].entradas[1].v[0], 10.0f);
    const grupo_cargas &todas = c.accoes[1].grupos[4];
    EXPECT_EQ(todas.kelem, 7);
    ASSERT_EQ(todas.entradas.size(), 1u);
    EXPECT_EQ(todas.entradas[0].v[0], -20.0f);
    EXPECT_EQ(c.ifcar, 1);
    EXPECT_EQ(c.neetm, (std::vector<int>{1, 0}));
    ASSERT_EQ(c.combinacoes.size(), 2u);
    EXPECT_EQ(c.combinacoes[0].nome, "ELU_1");
    EXPECT_EQ(c.combinacoes[0].facom, (std::vector<float>{1.35f, 1.5f}));
    EXPECT_EQ(escreve(c), TODOS);
}

// A position at the very end of the flexible length is on it, and so is one
// the rounding of a length formed from coordinates leaves just beyond.
TEST(FichSol, PositionsAlongTheFlexibleLength)
{
    EXPECT_TRUE(na_barra(0, 4));
    EXPECT_TRUE(na_barra(4, 4));
    EXPECT_TRUE(na_barra(4.00004f, 4));
    EXPECT_FALSE(na_barra(4.0001f, 4));
    EXPECT_FALSE(na_barra(-0.000001f, 4));
}

TEST(FichSol, DamagedFilesAreRefusedWithTheirErrorUnderTheLabelGiven)
{
    const std::string fim = "0\n0\n";
    const struct {
        const char *caso;
        std::string texto;
        int codigo;
    } casos[] = {
        {"empty", "", 3},
        {"a count past the file's size", "100\nA\n0\n" + fim, 3},
        {"a partial integer", "1\nA\n1\n4 1\n1.5 1.0 1.0\n" + fim, 3},
        {"a name missing", "1\n", 3},
        {"an entry short of a value", "1\nA\n1\n4 1\n1 1.0\n" + fim, 3},
        {"a negative group count", "1\nA\n-1\n" + fim, 3},
        {"a negative entry count", "1\nA\n1\n3 -1\n" + fim, 3},
        {"no combinations flag", "1\nA\n0\n0\n", 3},
        {"a factor missing", "1\nA\n0\n0\n1\n1\nC\n", 3},
        {"type 0", "1\nA\n1\n0 1\n1 1.0\n" + fim, 8},
        {"type 11", "1\nA\n1\n11 1\n1 1.0\n" + fim, 8},
        {"bar 3", "1\nA\n1\n3 1\n3 1.0\n" + fim, 8},
        {"node 4", "1\nA\n1\n7 1\n4 1 1.0\n" + fim, 8},
        {"component 0", "1\nA\n1\n7 1\n1 0 1.0\n" + fim, 8},
        {"a point load past the flexible length", "1\nA\n1\n4 1\n1 1.0 4.001\n" + fim, 8},
        {"a moment before the bar", "1\nA\n1\n5 1\n2 1.0 -0.5\n" + fim, 8},
        {"a trapezoid of no length", "1\nA\n1\n2 1\n1 1.0 2.0 0.5 0.0\n" + fim, 8},
        {"a trapezoid of no resultant", "1\nA\n1\n2 1\n1 1.0 -1.0 0.5 1.0\n" + fim, 8},
        {"a trapezoid past the end", "1\nA\n1\n2 1\n2 1.0 1.0 2.0 1.5\n" + fim, 8},
        {"a settlement at a node without support", "1\nA\n1\n8 1\n2 2 1.0\n" + fim, 8},
        {"a settlement in a free direction", "1\nA\n1\n8 1\n3 1 0.1\n" + fim, 9},
        {"a temperature change without the coefficient", "1\nA\n1\n9 1\n1 20.0\n" + fim, 8},
        {"even with no entries", "1\nA\n1\n9 0\n" + fim, 8},
    };
    for (const auto &c : casos) {
        lido r = le(c.texto, portico());
        ASSERT_TRUE(r.r) << c.caso;
        EXPECT_EQ(r.r.codigo, c.codigo) << c.caso;
        EXPECT_STREQ(r.r.rotina, "ROTINA") << c.caso;
    }
    // Accepted: a combinations flag without combinations, a count of type
    // 10 that is not 1, temperatures with the coefficient, a settlement in a
    // restrained direction.
    for (const char *texto :
         {"1\nA\n0\n0\n1\n0\n", "1\nA\n1\n10 -3\n5.0\n0\n0\n", "1\nA\n1\n8 1\n3 2 4.0\n0\n0\n"})
        EXPECT_FALSE(le(texto, portico(true)).r) << texto;
}

TEST(FichSol, TablesLargerThanTheMemoryAreRefusedBeforeTheActionsAreRead)
{
    limites_cargas lim = portico();
    lim.memoria_accao = 1e30;
    lido r = le("1\nA\n0\n0\n0\n", lim);
    ASSERT_TRUE(r.r);
    EXPECT_EQ(r.r.codigo, 11);
    EXPECT_TRUE(r.c.accoes.empty());
}
