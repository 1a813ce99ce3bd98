// The seismic and wind data entry: the data file line by line, the values
// refused, and Escape putting the old file back.
#include <vector>

#include "editor/tests/exemplo_teste.h"

using namespace quintaro;

namespace {

struct Sismo : Entrada {
    // The seismic entry of structure PORT (the replace question answered Sim
    // when its file exists), then EXIT.
    bool entra(const std::string &keys)
    {
        // The answer depends on whether the file exists at this moment, so a test may call this
        // twice or remove the file in between. A NOVO sent when no question is asked would be
        // taken as the first data key and shift all the rest.
        return completa(sismo("PORT") + (existe("PORT.SIS") ? NOVO : "") + keys);
    }
};

// Storeys of the heights given and the total height typed.
std::string andares(const std::vector<const char *> &h, const char *total)
{
    // The count comes from the list itself. Heights 3 and 4 with total 7 give 2, 7, SIM, then 3,
    // SIM, 4, SIM, and a last SIM accepting the list. When the total differs from the sum, the
    // caller appends the answer to the question that follows.
    std::string k = n(std::to_string(h.size())) + n(total) + SIM;
    for (const char *x : h) k += n(x) + SIM;
    return k + SIM;
}

struct caso {
    const char *nome;
    std::string keys, sis;
};

TEST_F(Sismo, EachAnalysisWritesItsLines)
{
    // The file is compared whole, so even the space after the last height counts. In the wind
    // cases the popups count from 0: opcao(1) then opcao(0) give B and 1. The weight 0.0000001
    // must come out as 1e-07, since six fixed decimals would make it 0.000000.
    const std::vector<caso> casos = {
        {"wind; Ly above Lx asked again",
         andares({"3", "3", "3"}, "9") + opcao(0) + n("10") + n("12") + n("10") + SIM + opcao(1) + opcao(0) +
             SIM,
         "3\n9.000000\n3.000000 3.000000 3.000000 \n0\n10.000000 10.000000\nB\n1\n"},
        {"Rayleigh; weights and Sa not above 0 asked again, a small weight kept to 7 digits",
         andares({"3", "4"}, "7") + opcao(1) + opcao(0) + n("-50") + n("0") + n("0.0000001") + SIM + n("80") +
             SIM + SIM + opcao(2) + opcao(1) + opcao(1) + n("0") + n("1.5") + SIM + SIM,
         "2\n7.000000\n3.000000 4.000000 \n1\n0\n1e-07 80.000000 \nC\n2 5\n1.500000\n"},
        {"static, walls: the storey width on line 9",
         andares({"3"}, "3") + opcao(1) + opcao(1) + n("100") + SIM + SIM + opcao(0) + opcao(2) + opcao(2) +
             n("12") + SIM + SIM,
         "1\n3.000000\n3.000000 \n1\n1\n100.000000 \nA\n3 3\n12.000000\n"},
        {"static, frame: no line 9",
         andares({"3"}, "3") + opcao(1) + opcao(1) + n("100") + SIM + SIM + opcao(3) + opcao(0) + opcao(0) +
             SIM,
         "1\n3.000000\n3.000000 \n1\n1\n100.000000 \nD\n1 1\n"},
        {"a rejected list of heights leaves only the new one",
         n("2") + n("6") + SIM + n("30") + SIM + n("30") + SIM + NAO + n("3") + SIM + n("3") + SIM + SIM +
             opcao(0) + n("10") + n("10") + SIM + opcao(0) + opcao(1) + SIM,
         "2\n6.000000\n3.000000 3.000000 \n0\n10.000000 10.000000\nA\n2\n"},
    };
    for (const caso &c : casos) {
        // Without this, a case that wrote nothing would be compared with the file of the case
        // before.
        fs::remove(data / "PORT.SIS");
        EXPECT_TRUE(entra(c.keys)) << c.nome;
        EXPECT_EQ(le("PORT.SIS"), c.sis) << c.nome;
    }
}

TEST_F(Sismo, TheShippedExampleTypedIsItsDataFile)
{
    ASSERT_TRUE(entra(exemplo::sismo_teclas()));
    EXPECT_EQ(le("PORT.SIS"), read_file((exemplos() / "EXEMPLO.SIS").string()));
}

TEST_F(Sismo, ATotalHeightOtherThanTheSumOfTheStoreysIsQuestioned)
{
    std::string vento = opcao(0) + n("10") + n("10") + SIM + opcao(0) + opcao(0) + SIM;
    // The storeys add up to 7 against the 8 typed: SIM takes the sum, NAO keeps the typed total.
    ASSERT_TRUE(entra(andares({"3", "4"}, "8") + SIM + vento));
    // The first 11 characters are the storey count and total height lines.
    EXPECT_EQ(le("PORT.SIS").substr(0, 11), "2\n7.000000\n");
    ASSERT_TRUE(entra(andares({"3", "4"}, "8") + NAO + vento));
    EXPECT_EQ(le("PORT.SIS").substr(0, 11), "2\n8.000000\n");
    // Both values shown whole, each on its row, however many digits they take.
    fs::remove(data / "PORT.SIS");
    // The keys stop at the question, so the program ends with 2 and its screen can still be read.
    EXPECT_EQ(corre(sismo("PORT") + andares({"150", "150.5"}, "99999999999")), 2);
    // 99999999999 is shown as the nearest single precision value, floats of this size being 8192
    // apart.
    EXPECT_NE(tela().find("Altura Total     = 99999997952.000 m"), std::string::npos) << tela();
    EXPECT_NE(tela().find("Soma dos andares = 300.500 m"), std::string::npos) << tela();
}

TEST_F(Sismo, EscapeLeavesTheOldFile)
{
    const std::vector<std::pair<const char *, std::string>> casos = {
        {"number of storeys", "{Esc}"},
        {"total height", n("2") + "{Esc}"},
        {"analysis popup", andares({"3", "3"}, "6") + "{Esc}"},
    };
    // One storey, while the keys below type two, so any write would show.
    const std::string velho = "1\n3.000000\n3.000000 \n0\n10.000000 10.000000\nA\n1\n";
    for (const auto &[nome, keys] : casos) {
        poe("PORT.SIS", velho);
        EXPECT_TRUE(entra(keys)) << nome;
        EXPECT_EQ(le("PORT.SIS"), velho) << nome;
    }
    // With no old file, Escape must not leave a new one either.
    fs::remove(data / "PORT.SIS");
    EXPECT_TRUE(entra("{Esc}"));
    EXPECT_FALSE(existe("PORT.SIS"));
}

}  // namespace
