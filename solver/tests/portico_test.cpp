#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>

#include "model/tests/estruturas_teste.h"
#include "solver/tests/modelo_teste.h"

using namespace vesnado;

namespace {

std::string p7() { return conteudo(fs::path(__FILE__).parent_path() / "data/P7.dat"); }

class Leitura : public Modelo {
protected:
    // Reads texto, which must be refused with the report esperado.
    void recusa(const std::string &texto, const relato &esperado)
    {
        EXPECT_EQ(relato_de([&] { le(texto); }), esperado);
        TearDown();
        SetUp();
    }
};

const relato MAL{"DAECON", "Mal introdução dados!"};
const relato ZERO{"GLENGH", "Divisão por zero!"};

TEST_F(Leitura, TypedStructureFillsTheModel)
{
    ASSERT_EQ(le(p7()), 0);
    EXPECT_STREQ(title, "Portico de teste A");
    EXPECT_EQ(npoin, 7);
    EXPECT_EQ(nelem, 7);
    EXPECT_EQ(nsvab, 21);
    EXPECT_EQ(ntram, 0);
    EXPECT_EQ(nandr, 0);
    EXPECT_EQ(nboun, 3);
    EXPECT_EQ(noutp, 3);
    EXPECT_FLOAT_EQ(poisson, 0.2f);
    EXPECT_EQ(lnods[2 * 4], 6);  // bar 5 from node 6 to node 5
    EXPECT_EQ(lnods[2 * 4 + 1], 5);
    EXPECT_EQ(coord[2 * 6], 12);
    // Each material record selects its own row.
    EXPECT_FLOAT_EQ(props[0], 3e7f);
    EXPECT_FLOAT_EQ(props[4], 2e8f);
    EXPECT_FLOAT_EQ(props[7], 0.000012f);
    EXPECT_EQ(Tipo_sec[0], 1);
    EXPECT_EQ(Tipo_sec[1], 2);
    const int mat[7] = {1, 1, 1, 1, 1, 2, 2}, tipo[7] = {0, 1, 0, 1, 0, 4, 0};
    for (int i = 0; i < 7; i++) {
        EXPECT_EQ(matno[i], mat[i]) << i;
        EXPECT_EQ(tipo_barra[i], tipo[i]) << i;
    }
    // Lengths: node to node for plain bars, flexible part for the others.
    EXPECT_FLOAT_EQ(eleng[0], 3);
    EXPECT_FLOAT_EQ(eleng[3], 3.7f);
    EXPECT_FLOAT_EQ(eleng[3 + 1], 0.15f);
    EXPECT_FLOAT_EQ(eleng[9], 3.65f);
    EXPECT_FLOAT_EQ(eleng[15], 5);
    EXPECT_FLOAT_EQ(garea[1], 0.1f);
    const int codigos[21] = {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0};
    for (int i = 0; i < 21; i++) EXPECT_EQ(ifpre[i], codigos[i]) << i;
    EXPECT_EQ(nores[0], 0);
    EXPECT_EQ(nores[1], 3);
    EXPECT_EQ(nores[2], 5);
}

TEST_F(Leitura, OneMaterialAndNoGroups)
{
    // With one material no bar list follows, whatever the bar count says;
    // without groups every bar is plain and there is no shear-area array.
    ASSERT_EQ(le("X\n0\n2 1\n1\n1 2\n1\n0 0\n2\n0 4\n1 1 3 0 0.25\n0 3\n1 2 3 9\n0\n1 1 1 1\n"), 0);
    EXPECT_EQ(matno[0], 1);
    EXPECT_EQ(tipo_barra[0], 0);
    EXPECT_EQ(garea, nullptr);
    EXPECT_FLOAT_EQ(eleng[0], 4);
    EXPECT_EQ(Tipo_sec[0], 3);
}

TEST_F(Leitura, LongTitleIsCutAndTheNextRecordStillRead)
{
    std::string longo(60, 'x');
    ASSERT_EQ(le(longo + "\n0\n2 1\n1\n1 2\n1\n0 0\n2\n0 4\n1 1 3 0 0.25\n0 0\n1 2 3 1\n0\n1 1 1 1\n"), 0);
    EXPECT_EQ(std::string(title), std::string(41, 'x'));
    EXPECT_EQ(npoin, 2);
}

TEST_F(Leitura, GeneratedFrameAndTheRecordsThatUseItsNumbers)
{
    // 1 bay x 1 storey (nodes 1, 2 at the base, 3, 4 on top; bars 1-3, 2-4,
    // 3-4) plus node 5 appended and bar 4 from 4 to 5; the support and the
    // bar type refer to the final numbers.
    ASSERT_EQ(le("G\n1\n1 1 0 1 1\n1 0.0\n6.0 \n1 0.0\n3.0 \n0 1 1\n4 9.0 3.0\n3 4 5\n"
                 "1 1 3 0 0.25\n0 0\n1 2 3 4\n1\n4 1\n4 0.0 0.0 0.0\n1 1 1 1\n"),
              0);
    EXPECT_EQ(ntram, 1);
    EXPECT_EQ(nandr, 1);
    EXPECT_EQ(npoin, 5);
    EXPECT_EQ(nelem, 4);
    EXPECT_EQ(lnods[6], 4);
    EXPECT_EQ(lnods[7], 5);
    EXPECT_EQ(tipo_barra[3], 4);
    EXPECT_FLOAT_EQ(eleng[9], 3);
}

TEST_F(Leitura, ImpossibleEntriesAreRefused)
{
    const std::string base = "X\n0\n2 1\n1\n1 2\n1\n0 0\n2\n0 4\n1 1 3 0 0.25\n0 0\n1 2 3 1\n0\n1 1 1 1\n";
    const std::string dois = "X\n0\n3 2\n1\n1 2\n2\n2 3\n1\n0 0\n2\n0 4\n3\n4 4\n"
                             "1 2 3 0 0.25\n0 0\n1 2 3 1\n1 0\n1 2 3 1\n2\n1\n1 1\n2 0.5 0.5 0.1\n1 1 1 1\n";
    // Both read as they stand; each case spoils one entry.
    ASSERT_EQ(le(base), 0);
    ASSERT_EQ(le(dois), 0);
    EXPECT_EQ(matno[1], 2);
    EXPECT_EQ(tipo_barra[1], 1);
    struct {
        const char *caso;
        std::string texto;
        relato esperado;
    } casos[] = {
        {"empty file", "", MAL},
        {"no nodes", troca(base, "2 1\n", "0 1\n"), MAL},
        {"negative bars", troca(base, "2 1\n", "2 -1\n"), MAL},
        {"bar number outside", troca(base, "1\n1 2\n", "2\n1 2\n"), MAL},
        {"bar node outside", troca(base, "1\n1 2\n", "1\n1 3\n"), MAL},
        {"node number outside", troca(base, "2\n0 4\n", "3\n0 4\n"), MAL},
        {"node twice", troca(base, "2\n0 4\n", "1\n0 4\n"), MAL},
        {"bar twice", troca(dois, "2\n2 3\n", "1\n2 3\n"), MAL},
        {"coordinate not a number", troca(base, "0 4\n", "0 zz\n"), MAL},
        {"more supports than nodes", troca(base, "1 1 3 0", "3 1 3 0"), MAL},
        {"no material", troca(base, "1 1 3 0", "1 0 3 0"), MAL},
        {"two properties", troca(base, "1 1 3 0", "1 1 2 0"), MAL},
        {"material index outside", troca(base, "0 0\n1 2 3 1", "1 0\n1 2 3 1"), MAL},
        {"material index twice", troca(dois, "1 0\n1 2 3 1", "0 0\n1 2 3 1"), MAL},
        {"material bar outside", troca(dois, "1 2 3 1\n2\n", "1 2 3 1\n3\n"), MAL},
        {"bar count above the bars", troca(dois, "1 0\n1 2 3 1\n", "1 0\n1 2 3 3\n"), MAL},
        {"bar type outside", troca(dois, "2\n1\n1 1\n", "2\n1\n5 1\n"), MAL},
        {"support node outside", troca(base, "\n1 1 1 1\n", "\n3 1 1 1\n"), MAL},
        {"support twice", troca(troca(base, "1 1 3 0", "2 1 3 0"), "\n1 1 1 1\n", "\n1 1 1 1\n1 0 0 0\n"),
         MAL},
        {"bar without length", troca(base, "0 4\n", "0 0\n"), ZERO},
        {"rigid zones fill the bar", troca(dois, "2 0.5 0.5 0.1", "2 2.5 2.5 0.1"), ZERO},
        {"no shear area", troca(dois, "2 0.5 0.5 0.1", "2 0.5 0.5 0"), ZERO},

        {"grid without storeys", "G\n1\n1 0 0 0 0\n", MAL},
        {"more removals than grid bars", "G\n1\n1 1 4 0 0\n", MAL},
        {"everything removed", "G\n1\n1 1 3 0 0\n1 0.0\n6.0\n1 0.0\n3.0\n3 0 0\n1 1 1\n1 1 2\n1 1 4\n", MAL},
        {"frame description cut short", "G\n1\n1 1 0 0 0\n1 0.0\n", {"GAUGE 1", "Mal introdução dados!"}},
    };
    for (auto &c : casos) {
        SCOPED_TRACE(c.caso);
        recusa(c.texto, c.esperado);
    }
}

TEST_F(Leitura, DamagedStructuresGetTheReadersNumberedError)
{
    // The table every program that reads a structure runs: the solver shows
    // the error of the routine that found the fault, and nothing is kept,
    // not even of the structure read before.
    for (const estrutura_danificada &c : estruturas_danificadas()) {
        SCOPED_TRACE(c.caso);
        ASSERT_EQ(le(PORTAL_TESTE), 0);
        EXPECT_EQ(relato_de([&] { le(c.texto); }), (relato{c.rotina, mensagem_erro(c.codigo)}));
        EXPECT_EQ(coord, nullptr);
        EXPECT_EQ(lnods, nullptr);
        EXPECT_EQ(npoin, 0);
        TearDown();
        SetUp();
    }
    for (const auto &[caso, texto] : estruturas_validas()) {
        EXPECT_EQ(le(texto), 0) << caso;
        TearDown();
        SetUp();
    }
}

TEST_F(Leitura, TheListingEchoesWhatWasRead)
{
    // The portal's tables, worked by hand from its records: counts, the two
    // materials, three bars a line, nodes, the type-1 beam alone among the
    // bar types (its shear area as read, its flexible length), the supports.
    ASSERT_EQ(le(PORTAL_TESTE), 0);
    const std::string l = listagem();
    for (const char *linha : {
             " Nº de Nós             =    4      Nº de Barras                   =    3\n",
             " Nº de Apoios          =    2      Nº de materiais                =    2\n",
             " Coeficiente de Poisson   ( Barras de Extremidades Rígidas )   =    0.200  \n",
             "║   2      2.00000E+07      1.20000E-01      1.60000E-03      1.20000E-05     ║\n",
             "║     1      1   2    1   ║     2      2   3    2   ║     3      3   4    1   ║\n",
             "║   3      4.000     3.000║\n║   4      4.000     0.000║                         ║             "
             "     "
             "       ║\n",
             "║     2          1        ║    0.200      0.300     ║    1.000E-01      3.500  ║\n",
             "║       1               1    1    1    ║       4                1    1    0   ║\n",
         })
        EXPECT_NE(l.find(linha), std::string::npos) << linha;
    EXPECT_EQ(l.find("║     3          0"), std::string::npos) << "a plain bar is not a bar type";
}

TEST_F(Leitura, EveryTruncationIsRefused)
{
    // The file cut after any of its tokens: a clean refusal, never a read
    // past its end or a write outside an array.
    const std::string t = p7();
    for (size_t p = 0; p + 1 < t.size(); p++)
        if (std::isspace((unsigned char)t[p]) && !std::isspace((unsigned char)t[p + 1])) {
            SCOPED_TRACE(p);
            recusa(t.substr(0, p), MAL);
        }
}

TEST_F(Leitura, MissingFileIsAFileError)
{
    FILE *g = std::fopen("E.RES", "w");
    EXPECT_EQ(relato_de([&] { daecon("NADA", g); }).rotina, "DAECON");
    std::fclose(g);
}

}  // namespace
