// The structure a loads entry is checked against, read through the model's
// reader: the table of damaged files every program refuses, each refused
// here before anything is asked, with the editor's numbered error.
#include <string>

#include "editor/estrutura.h"
#include "editor/tests/entrada_teste.h"
#include "model/tests/estruturas_teste.h"

using namespace quintaro;

namespace {

struct LeituraEstrutura : Entrada {};

TEST_F(LeituraEstrutura, DamagedStructuresGetNoLoads)
{
    // The generator's own errors as they are, every other fault under the
    // loads entry's label; the keys run out at the report, before the
    // number of actions is asked.
    for (const estrutura_danificada &c : estruturas_danificadas()) {
        poe("X.dat", c.texto);
        EXPECT_EQ(corre(solicitacoes("X")), 2) << c.caso;
        bool gerador = std::string(c.rotina).rfind("GAU", 0) == 0;
        std::string esperada = std::string(" ") + (gerador ? c.rotina : "C_INTSOL") + " : " +
                               mensagem_erro(gerador ? c.codigo : 3);
        EXPECT_EQ(mensagem().substr(0, esperada.size()), esperada) << c.caso;
        EXPECT_EQ(tela().find("mero de Ac"), std::string::npos) << c.caso;
    }
}

TEST_F(LeituraEstrutura, ValidStructuresGoOnToTheActions)
{
    // The keys run out at " Número de Acções = ".
    char nome[] = "V0";
    for (const auto &[caso, texto] : estruturas_validas()) {
        nome[1]++;  // a name of its own: no loads file to replace
        poe(std::string(nome) + ".dat", texto);
        EXPECT_EQ(corre(solicitacoes(nome)), 2) << caso;
        EXPECT_NE(tela().find("mero de Ac"), std::string::npos) << caso;
    }
}

TEST_F(LeituraEstrutura, TheLoadsAreCheckedAgainstWhatWasRead)
{
    // The portal's counts, its beam's flexible length and its supports.
    poe("X.dat", PORTAL_TESTE);
    estrutura e;
    novo_processo();
    fs::current_path(data);
    ASSERT_EQ(le_estrutura("X", e, "C_INTSOL"), 0);
    EXPECT_EQ(e.npoin, 4);
    EXPECT_EQ(e.nelem, 3);
    EXPECT_EQ(e.nboun, 2);
    EXPECT_EQ(e.nprop, 4);
    EXPECT_EQ(e.tipo_barra, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(e.eleng, (std::vector<float>{3, 3.5f, 3}));
    EXPECT_EQ(e.ifpre, (std::vector<int>{1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0}));
    EXPECT_EQ(e.nores, (std::vector<int>{0, 3}));
}

}  // namespace
