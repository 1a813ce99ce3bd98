// The loads entry: the loads file written screen by screen, checked against
// the structure's own file, and solved by the solver.
#include <vector>

#include "entrada_teste.h"
#include "intsol.h"

namespace {

// Two bars on three nodes, clamped at both ends: bar 1 plain, 4 m; bar 2
// with rigid zones of 0.2 m (flexible length 3.6 m). A thermal coefficient.
const char *const VIGA =
    "Viga\n0\n3 2\n1\n1 2\n2\n2 3\n1\n0.000000 0.000000\n2\n4.000000 0.000000\n3\n8.000000 0.000000\n"
    "2 1 4 3 0.200000\n0 0\n20000000.000000 0.100000 0.001000 0.000010 2\n"
    "1\n1 1\n2 0.200000 0.200000 0.080000\n1 1 1 1\n3 1 1 0\n";

struct Cargas : Entrada {
    void SetUp() override
    {
        Entrada::SetUp();
        write_file("VIGA.dat", VIGA);
    }
    bool entra(const std::string &nome, const std::string &keys)
    {
        return corre(keys, [&] { c_intsol(nome.c_str()); });
    }
};

// One action named A with one group, no selection, no combinations; the
// created notice takes the last key.
std::string uma_accao(const std::string &grupo) { return num("1") + SIM + num("a") + SIM + num("1") + SIM + grupo + SIM + SIM + "NN{Enter}"; }
std::string ficheiro_uma(const std::string &linhas) { return "1\nA\n1\n" + linhas + "0\n0\n"; }

TEST_F(Cargas, TheShippedExampleTypedScreenByScreenIsItsLoadsFileAndSolvesTheSame)
{
    write_file("EXEMPLO.dat", exemplo("EXEMPLO.dat"));
    auto uniformes = [](const std::string &p) {
        std::string k = num("5");
        for (const char *bar : {"4", "5", "9", "10", "14"}) k += num(bar) + opcao(0) + num(p) + SIM;
        return k;
    };
    auto horizontal = [](const char *no, const char *v) { return num(no) + opcao(2) + num(v) + SIM; };
    std::string keys = num("3") + SIM;
    keys += num("peso proprio") + SIM + num("1") + SIM + opcao(0) + SIM + uniformes("25") + SIM + SIM;
    keys += num("Sobrecarga") + SIM + num("2") + SIM + opcao(0) + SIM + uniformes("10") + SIM;
    keys += opcao(3) + SIM + num("1") + num("10") + num("20") + num("2.3") + SIM + SIM + SIM;
    keys += num("vento esquerda") + SIM + num("1") + SIM + opcao(6) + SIM + num("3") + horizontal("4", "8") +
            horizontal("7", "8") + horizontal("10", "4") + SIM + SIM;
    keys += "S" "S" + SIM + "S" + SIM + "S" + SIM + SIM;
    keys += "S" + num("3") + SIM;
    keys += num("ELU1 1.35G+1.5Q") + num("1.35") + SIM + num("1.5") + SIM + num("0") + SIM + SIM;
    keys += num("ELU2_1.35G+1.05Q+1.5W") + num("1.35") + SIM + num("1.05") + SIM + num("1.5") + SIM + SIM;
    keys += num("ELU3 1.0G+1.5W") + num("1") + SIM + num("0") + SIM + num("1.5") + SIM + SIM;
    keys += "{Enter}";
    ASSERT_TRUE(entra("EXEMPLO", keys));
    EXPECT_EQ(read_file("EXEMPLO.SOL"), exemplo("EXEMPLO.SOL"));

    std::string typed = resolve("EXEMPLO");
    ASSERT_NE(typed, "");
    write_file("shipped/EXEMPLO.SOL", "");
    fs::create_directories("shipped");
    fs::copy_file(std::string(EXEMPLOS) + "/EXEMPLO.dat", "shipped/EXEMPLO.dat");
    fs::copy_file(std::string(EXEMPLOS) + "/EXEMPLO.SOL", "shipped/EXEMPLO.SOL", fs::copy_options::overwrite_existing);
    fs::current_path("shipped");
    std::string shipped = resolve("EXEMPLO");
    fs::current_path("..");
    EXPECT_EQ(typed, shipped);
}

// Each entry typed with refused values first: the refused ones are asked
// again and only the accepted value reaches the file.
struct recusa {
    const char *caso;
    std::string grupo, linhas;
};

TEST_F(Cargas, ValuesTheSolverWouldRefuseOrMisreadAreAskedAgain)
{
    const std::vector<recusa> casos = {
        {"bar number past the structure", opcao(2) + SIM + num("1") + num("3") + num("0") + num("1") + num("5") + SIM,
         "3 1\n1 5.000000\n"},
        {"trapezoid: Q + P = 0, then a negative start, then a load past the bar end",
         opcao(1) + SIM + num("1") + num("1") + num("2") + num("-2") + num("3") + num("1") + num("-1") + num("3.5") +
             num("1") + num("0") + SIM,
         "2 1\n1 2.000000 3.000000 0.000000 1.000000\n"},
        {"trapezoid rising from zero over the whole flexible part of a bar with rigid zones",
         opcao(1) + SIM + num("1") + num("2") + num("0") + num("6") + num("3.6") + num("0") + SIM,
         "2 1\n2 0.000000 6.000000 0.000000 3.600000\n"},
        {"point force past the flexible length", opcao(3) + SIM + num("1") + num("2") + num("10") + num("3.7") +
                                                     num("-0.1") + num("3.6") + SIM,
         "4 1\n2 10.000000 3.600000\n"},
        {"moment at a negative distance", opcao(4) + SIM + num("1") + num("1") + num("5") + num("-1") + num("0") + SIM,
         "5 1\n1 5.000000 0.000000\n"},
        {"settlement on a free node, then on a free direction of a support",
         opcao(7) + SIM + num("1") + num("2") + num("3") + opcao(2) + opcao(1) + num("10") + SIM,
         "8 1\n3 2 10.000000\n"},
        {"node forces: as many groups entries as nodes", opcao(6) + SIM + num("4") + num("3") + num("1") + opcao(1) +
                                                             num("5") + SIM + num("2") + opcao(1) + num("5") + SIM +
                                                             num("2") + opcao(2) + num("1") + SIM,
         "7 3\n1 2 5.000000\n2 2 5.000000\n2 3 1.000000\n"},
        {"settlements: up to the restrained components", opcao(7) + SIM + num("7") + num("0"),
         "8 0\n"},
    };
    for (const recusa &c : casos) {
        std::filesystem::remove("VIGA.SOL");
        EXPECT_TRUE(entra("VIGA", uma_accao(c.grupo))) << c.caso;
        EXPECT_EQ(read_file("VIGA.SOL"), ficheiro_uma(c.linhas)) << c.caso;
    }
}

TEST_F(Cargas, TemperatureLoadsNeedAThermalCoefficient)
{
    std::string sem = VIGA;
    sem.replace(sem.find("2 1 4 3"), 7, "2 1 3 3");
    sem.replace(sem.find(" 0.000010 2"), 11, " 2");
    write_file("FRIO.dat", sem);
    std::string keys = uma_accao(opcao(9) + SIM + opcao(0) + SIM + num("1") + num("1") + num("2") + SIM);
    ASSERT_TRUE(entra("FRIO", keys));
    EXPECT_EQ(read_file("FRIO.SOL"), ficheiro_uma("1 1\n1\n0 2.000000\n"));
}

TEST_F(Cargas, AtLeastOneCombination)
{
    std::string keys = num("1") + SIM + num("a") + SIM + num("1") + SIM + opcao(2) + SIM + num("0") + SIM + SIM + "N" +
                       "S" + num("-2") + num("0") + num("1") + SIM + num("c") + num("2") + SIM + SIM + "{Enter}";
    ASSERT_TRUE(entra("VIGA", keys));
    EXPECT_EQ(read_file("VIGA.SOL"), "1\nA\n1\n3 0\n0\n1\n1\nc\n2.000000 \n");
}

// Escape at each level that leaves the entry, with an old loads file in
// place: it is back, byte for byte, and no backup stays behind.
TEST_F(Cargas, EscapeAtEveryLevelPutsTheOldFileBack)
{
    const std::vector<std::pair<const char *, std::string>> casos = {
        {"number of actions", "{Esc}"},
        {"action name", num("1") + SIM + "{Esc}"},
        {"number of groups", num("1") + SIM + num("a") + SIM + "{Esc}"},
        {"type menu ESC", num("1") + SIM + num("a") + SIM + num("1") + SIM + opcao(10)},
        {"group count", num("1") + SIM + num("a") + SIM + num("1") + SIM + opcao(2) + SIM + "{Esc}"},
        {"characteristic results", num("1") + SIM + num("a") + SIM + num("1") + SIM + opcao(2) + SIM + num("0") +
                                       SIM + SIM + "{Esc}"},
        {"combinations", num("1") + SIM + num("a") + SIM + num("1") + SIM + opcao(2) + SIM + num("0") + SIM + SIM +
                             "N{Esc}"},
    };
    const std::string velho = "1\nVELHA\n0\n0\n0\n";
    for (const auto &[caso, keys] : casos) {
        write_file("VIGA.SOL", velho);
        EXPECT_TRUE(entra("VIGA", keys)) << caso;
        EXPECT_EQ(read_file("VIGA.SOL"), velho) << caso;
        EXPECT_FALSE(fs::exists("VIGA.SOL.bak")) << caso;
        EXPECT_NE(mensagem().find("abandonada"), std::string::npos) << caso;
    }
    fs::remove("VIGA.SOL");
    EXPECT_TRUE(entra("VIGA", "{Esc}"));
    EXPECT_FALSE(fs::exists("VIGA.SOL"));
}

TEST_F(Cargas, RejectedBlocksLeaveNothingBehind)
{
    // A group of two bar loads rejected and retyped as one, then the whole
    // action rejected and retyped shorter.
    std::string grupo2 = opcao(2) + SIM + num("2") + num("1") + num("1000") + SIM + num("2") + num("1000") + SIM;
    std::string keys = num("1") + SIM + num("alongada") + SIM + num("1") + SIM + grupo2 + NAO + opcao(2) + SIM +
                       num("0") + SIM + NAO + num("b") + SIM + num("1") + SIM + opcao(2) + SIM + num("0") + SIM + SIM +
                       "NN{Enter}";
    ASSERT_TRUE(entra("VIGA", keys));
    EXPECT_EQ(read_file("VIGA.SOL"), "1\nB\n1\n3 0\n0\n0\n");
}

TEST_F(Cargas, EachStructureIsCheckedAgainstItsOwnFile)
{
    // A longer structure: bar 3 exists there, not in VIGA.
    std::string tres = "Tres\n0\n4 3\n1\n1 2\n2\n2 3\n3\n3 4\n1\n0 0\n2\n1 0\n3\n2 0\n4\n3 0\n"
                       "1 1 3 3 0.2\n0 0\n1000 1 1 3\n0\n1 1 1 1\n";
    write_file("TRES.dat", tres);
    ASSERT_TRUE(entra("TRES", uma_accao(opcao(2) + SIM + num("1") + num("3") + num("1") + SIM)));
    EXPECT_EQ(read_file("TRES.SOL"), ficheiro_uma("3 1\n3 1.000000\n"));

    // No structure file, or one the solver would refuse: nothing is asked or written.
    for (const std::string &dat : {std::string(), std::string("Meia\n0\n3 2\n1\n1 2\n")}) {
        fs::remove("X.dat");
        if (!dat.empty()) write_file("X.dat", dat);
        EXPECT_TRUE(entra("X", "{Enter}")) << dat;
        EXPECT_FALSE(fs::exists("X.SOL")) << dat;
    }
}

}  // namespace
