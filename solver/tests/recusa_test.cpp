// Damaged structure and loads files, each a small change to a fixture that
// reads as it stands: refused with the reader's numbered error, or read into
// the same model when the change only respaces the tokens.
#include <sys/stat.h>

#include <climits>
#include <string>

#include "model/tests/sol_danificados.h"
#include "solver/tests/estrutura_teste.h"

using namespace vesnado;

namespace {

std::string fixture(const std::string &nome) { return conteudo(dados2() / nome); }

// texto with every character c replaced by d.
std::string cada(std::string texto, char c, char d)
{
    for (char &x : texto)
        if (x == c) x = d;
    return texto;
}

// A regular frame of n x n bays and storeys of 1 m, nothing removed, one
// material, no bar types, no supports.
std::string grelha(int n)
{
    std::string vaos, t = "G\n1\n";
    for (int k = 0; k < n; k++) vaos += "1.0 ";
    t += std::to_string(n) + " " + std::to_string(n) + " 0 0 0\n";
    for (int k = 0; k < 2; k++) t += std::to_string(n) + " 0.0\n" + vaos + "\n";
    return t + "0 0 0\n0 1 3 0 0.2\n0 0\n1.0 1.0 1.0 1\n0\n";
}

// In place of a data file: the text as written, a named pipe or a link to
// an endless device.
enum class em_vez { nada, cano_dat, zero_sol };

const relato LIDO{"", ""};
const relato DAT_MAL{"DAECON", "Mal introdução dados!"};
const relato SOL_MAL{"INTSOL", "Mal introdução dados!"};
const relato CARGA{"INTSOL", "Carga incorrecta!"};

class Recusa : public Estrutura {
protected:
    // Reads E.dat and E.SOL: LIDO, or the report they were refused with.
    relato le_caso(const std::string &dat, const std::string &sol, em_vez especial = em_vez::nada)
    {
        fs::remove("E.dat");
        fs::remove("E.SOL");
        if (especial == em_vez::cano_dat) EXPECT_EQ(mkfifo("E.dat", 0600), 0);
        else escreve("E.dat", dat);
        if (especial == em_vez::zero_sol) fs::create_symlink("/dev/zero", "E.SOL");
        else escreve("E.SOL", sol);
        if (lista) std::fclose(lista);
        lista = std::fopen("E.RES", "w");
        relato r = LIDO;
        try {
            EXPECT_EQ(daecon("E", lista) == 0 && intsol(lista, "E") == 0, true) << "failed without a report";
        } catch (const program_end &) {
            r = {aparado(23, 1, 10), aparado(23, 13, 66)};
        }
        std::fclose(lista);
        lista = nullptr;
        return r;
    }
};

TEST_F(Recusa, EveryBadFileGetsANumberedError)
{
    const std::string dat = fixture("CARGAS.dat"), sol = fixture("CARGAS.SOL");
    ASSERT_EQ(le_caso(dat, sol), LIDO);
    const std::string listagem = conteudo("E.RES");
    struct {
        const char *caso;
        std::string dat, sol;
        relato esperado;
        em_vez especial = em_vez::nada;
        bool mesma_listagem = false;
    } casos[] = {
        // Part of a token is never a value.
        {"record 4 short of a value", troca(dat, "2 1 4 3 0.250000", "2 1 4 0.250000"), sol, DAT_MAL},
        {"a real cut short", troca(dat, "4.000000 3.000000", "4.000000 3.000000.5"), sol, DAT_MAL},
        {"a bar number written as a real", dat, troca(sol, "2\n2 6.000000", "2.0\n2 6.000000"), SOL_MAL},
        {"a real with a letter", dat, troca(sol, "2 2 5.000000", "2 2 5.0e"), SOL_MAL},
        {"a real beyond 4 bytes", dat, troca(sol, "2 2 5.000000", "2 2 1e39"), SOL_MAL},
        {"not a number", dat, troca(sol, "2 2 5.000000", "2 2 nan"), SOL_MAL},
        // Integers never wrap, and a number outside its field is refused
        // before it is used.
        {"node count past 32 bits", troca(dat, "3 2\n", "4294967299 2\n"), sol, DAT_MAL},
        {"bar count past 31 bits", troca(dat, "3 2\n", "3 2147483650\n"), sol, DAT_MAL},
        {"node of a load past 32 bits", dat, troca(sol, "2 2 5.000000", "4294967298 2 5.000000"), SOL_MAL},
        {"bar of a load past 31 bits", dat, troca(sol, "2\n2 6.000000", "2147483648\n2 6.000000"), SOL_MAL},
        {"load type past 32 bits", dat, troca(sol, "7 2\n", "4294967303 2\n"), SOL_MAL},
        {"node of a load the lowest int", dat, troca(sol, "2 2 5.000000", "-2147483648 2 5.000000"), CARGA},
        {"bar of a load the lowest int", dat, troca(sol, "2\n2 6.000000", "-2147483648\n2 6.000000"), CARGA},
        {"component the lowest int", dat, troca(sol, "2 2 5.000000", "2 -2147483648 5.000000"), CARGA},
        {"settled node the lowest int", dat, troca(sol, "3 2 10.000000", "-2147483648 2 10.000000"), CARGA},
        // Settlements only at supports, on restrained components.
        {"settlement off the supports", dat, troca(sol, "3 2 10.000000", "2 2 10.000000"), CARGA},
        {"settlement of a free rotation",
         dat,
         troca(sol, "3 2 10.000000", "3 1 0.001000"),
         {"INTSOL", "Assentamento incorrecto!"}},
        // Values that no material or bar can have.
        {"E zero", troca(dat, "20000000.000000 0.010000", "0.000000 0.010000"), sol, DAT_MAL},
        {"A negative", troca(dat, "20000000.000000 0.010000", "20000000.000000 -0.010000"), sol, DAT_MAL},
        {"I zero", troca(dat, "0.010000 0.000100", "0.010000 0.000000"), sol, DAT_MAL},
        {"rigid length at e negative", troca(dat, "2 0.500000 0.000000", "2 -0.500000 0.000000"), sol,
         DAT_MAL},
        {"rigid length at d negative", troca(dat, "2 0.500000 0.000000", "2 0.500000 -0.100000"), sol,
         DAT_MAL},
        {"Poisson's ratio -1", troca(dat, "0.250000", "-1.000000"), sol, DAT_MAL},
        {"Poisson's ratio above 0.5", troca(dat, "0.250000", "0.500001"), sol, DAT_MAL},
        {"a bar longer than a 4-byte real",
         troca(dat, "4.000000 3.000000", "3e38 -3e38"),
         sol,
         {"GLENGH", "Mal introdução dados!"}},
        {"Poisson's ratio 0.5", troca(dat, "0.250000", "0.500000"), sol, LIDO},
        {"Poisson's ratio just above -1", troca(dat, "0.250000", "-0.999000"), sol, LIDO},
        // Only regular files are data files, and none is read whole.
        {"a pipe for the structure file",
         dat,
         sol,
         {"DAECON", "ERRO : Not a regular file"},
         em_vez::cano_dat},
        {"an endless device for the loads",
         dat,
         sol,
         {"INTSOL", "ERRO : Not a regular file"},
         em_vez::zero_sol},
        // Every whitespace character ends a token.
        {"vertical tab after the title", troca(dat, "Cargas_de_ensaio\n", "Cargas_de_ensaio\v"), sol, LIDO,
         em_vez::nada, true},
        {"form feed after an action name", dat, troca(sol, "ACCAO_UM\n", "ACCAO_UM\f"), LIDO, em_vez::nada,
         true},
        {"every line end a vertical tab or form feed", cada(dat, '\n', '\v'), cada(sol, '\n', '\f'), LIDO,
         em_vez::nada, true},
        {"every line end \\r\\n", troca(cada(dat, '\n', '\r'), "\r", "\r\n"), sol, LIDO, em_vez::nada, false},
    };
    for (auto &c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(le_caso(c.dat, c.sol, c.especial), c.esperado);
        if (c.mesma_listagem) {
            EXPECT_EQ(conteudo("E.RES"), listagem);
        }
        TearDown();
        SetUp();
    }
}

// The damaged copies of the example's loads file that every program refuses,
// each with the solver's message for what is wrong with it.
TEST_F(Recusa, EveryDamagedLoadsFileOfTheExampleIsRefused)
{
    const std::string dat = exemplo("dat");
    ASSERT_EQ(le_caso(dat, exemplo("SOL")), LIDO);
    for (const sol_danificado &c : SOL_DANIFICADOS) {
        SCOPED_TRACE(c.caso);
        std::string sol = sol_de(c);
        ASSERT_NE(sol, "");
        EXPECT_EQ(le_caso(dat, sol), c.codigo == 8 ? CARGA : SOL_MAL);
        TearDown();
        SetUp();
    }
}

TEST_F(Recusa, ALoadTableLargerThanTheMemoryIsRefusedBeforeItIsAskedFor)
{
    // A 300 x 300 frame (180 900 bars) and a loads file whose first count,
    // a million actions, the file's own size allows: the table would take
    // terabytes.
    std::string sol = "1000000\n";
    sol.append(1 << 20, ' ');
    sol += "A\n0\n0\n0\n";
    EXPECT_EQ(le_caso(grelha(300), sol), (relato{"INTSOL", "Out of Memory!"}));
    EXPECT_EQ(ffact, nullptr);
}

}  // namespace
