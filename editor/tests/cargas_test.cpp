// The loads entry: the loads file written screen by screen, checked against
// the structure's own file, and solved by the solver.
#include <cstring>
#include <sstream>
#include <tuple>
#include <vector>

#include "editor/tests/exemplo_teste.h"

using namespace quintaro;

namespace {

struct Cargas : Entrada {
    void SetUp() override
    {
        Entrada::SetUp();
        poe("VIGA.dat", VIGA);
    }
    // The loads entry of structure nome on keys (the replace question
    // answered Sim when its loads file exists), then EXIT.
    bool entra(const std::string &nome, const std::string &keys)
    {
        return completa(solicitacoes(nome) + (existe(nome + ".SOL") ? NOVO : "") + keys);
    }
    std::string listagem(const std::string &nome) { return resolve(nome) == 0 ? le(nome + ".RES") : ""; }
};

// One action named A with one group, no selection, no combinations.
std::string uma_accao(const std::string &grupo)
{
    return n("1") + SIM + n("a") + SIM + n("1") + SIM + grupo + SIM + SIM + "NN";
}
std::string ficheiro_uma(const std::string &linhas) { return "1\nA\n1\n" + linhas + "0\n0\n"; }

// The example's loads typed for its shipped structure: the shipped loads
// file byte for byte, and the listing of the shipped files.
TEST_F(Cargas, TheShippedExampleTypedScreenByScreenIsItsLoadsFileAndSolvesTheSame)
{
    fs::copy_file(exemplos() / "EXEMPLO.dat", data / "EXEMPLO.dat");
    ASSERT_TRUE(completa(solicitacoes("EXEMPLO") + exemplo::cargas_teclas())) << mensagem();
    EXPECT_EQ(le("EXEMPLO.SOL"), read_file((exemplos() / "EXEMPLO.SOL").string()));
    std::string typed = listagem("EXEMPLO");
    ASSERT_NE(typed, "");
    fs::remove(data / "EXEMPLO.RES");
    fs::copy_file(exemplos() / "EXEMPLO.SOL", data / "EXEMPLO.SOL", fs::copy_options::overwrite_existing);
    EXPECT_EQ(listagem("EXEMPLO"), typed);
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
        {"bar number past the structure", opcao(2) + SIM + n("1") + n("3") + n("0") + n("1") + n("5") + SIM,
         "3 1\n1 5.000000\n"},
        {"trapezoid: Q + P = 0, then a negative start, then a load past the bar end",
         opcao(1) + SIM + n("1") + n("1") + n("2") + n("-2") + n("3") + n("1") + n("-1") + n("3.5") + n("1") +
             n("0") + SIM,
         "2 1\n1 2.000000 3.000000 0.000000 1.000000\n"},
        {"trapezoid rising from zero over the whole flexible part of a bar with rigid zones",
         opcao(1) + SIM + n("1") + n("2") + n("0") + n("6") + n("3.6") + n("0") + SIM,
         "2 1\n2 0.000000 6.000000 0.000000 3.600000\n"},
        {"point force past the flexible length",
         opcao(3) + SIM + n("1") + n("2") + n("10") + n("3.7") + n("-0.1") + n("3.6") + SIM,
         "4 1\n2 10.000000 3.600000\n"},
        {"moment at a negative distance", opcao(4) + SIM + n("1") + n("1") + n("5") + n("-1") + n("0") + SIM,
         "5 1\n1 5.000000 0.000000\n"},
        {"settlement on a free node, then on a free direction of a support",
         opcao(7) + SIM + n("1") + n("2") + n("3") + opcao(2) + opcao(1) + n("10") + SIM,
         "8 1\n3 2 10.000000\n"},
        {"node forces: as many groups entries as nodes",
         opcao(6) + SIM + n("4") + n("3") + n("1") + opcao(1) + n("5") + SIM + n("2") + opcao(1) + n("5") +
             SIM + n("2") + opcao(2) + n("1") + SIM,
         "7 3\n1 2 5.000000\n2 2 5.000000\n2 3 1.000000\n"},
        {"settlements: up to the restrained components", opcao(7) + SIM + n("7") + n("0"), "8 0\n"},
    };
    for (const recusa &c : casos) {
        fs::remove(data / "VIGA.SOL");
        EXPECT_TRUE(entra("VIGA", uma_accao(c.grupo))) << c.caso;
        EXPECT_EQ(le("VIGA.SOL"), ficheiro_uma(c.linhas)) << c.caso;
    }
}

// Action and combination names keep their accented letters; an action's are
// capitals too, like the others.
TEST_F(Cargas, NamesKeepTheirAccentedLetters)
{
    std::string keys = n("1") + SIM + n("peso próprio ç") + SIM + n("1") + SIM + opcao(2) + SIM + n("0") +
                       SIM + SIM + "NS" + n("1") + SIM + n("combinação 1ª") + n("1.35") + SIM + SIM;
    ASSERT_TRUE(entra("VIGA", keys));
    EXPECT_EQ(le("VIGA.SOL"), "1\nPESO_PRÓPRIO_Ç\n1\n3 0\n0\n1\n1\ncombinação_1ª\n1.350000 \n");
}

TEST_F(Cargas, TemperatureLoadsNeedAThermalCoefficient)
{
    std::string sem = VIGA;
    sem.replace(sem.find("2 1 4 3"), 7, "2 1 3 3");
    sem.replace(sem.find(" 0.000010 2"), 11, " 2");
    poe("FRIO.dat", sem);
    std::string keys = uma_accao(opcao(9) + SIM + opcao(0) + SIM + n("1") + n("1") + n("2") + SIM);
    ASSERT_TRUE(entra("FRIO", keys));
    EXPECT_EQ(le("FRIO.SOL"), ficheiro_uma("1 1\n1\n0 2.000000\n"));
}

// 0 or fewer combinations are refused at once, the Message line saying how
// to have none.
TEST_F(Cargas, AtLeastOneCombination)
{
    std::string ate =
        n("1") + SIM + n("a") + SIM + n("1") + SIM + opcao(2) + SIM + n("0") + SIM + SIM + "N" + "S";
    EXPECT_EQ(corre(solicitacoes("VIGA") + ate + n("0")), 2);  // the keys run out at the count asked again
    const std::string nota = "  Nº de combinações: pelo menos 1 (nenhuma: N à pergunta anterior)";
    EXPECT_EQ(mensagem().substr(0, nota.size()), nota);
    fs::remove(data / "VIGA.SOL");
    ASSERT_TRUE(entra("VIGA", ate + n("-2") + n("0") + n("1") + SIM + n("c") + n("2") + SIM + SIM));
    EXPECT_EQ(le("VIGA.SOL"), "1\nA\n1\n3 0\n0\n1\n1\nc\n2.000000 \n");
}

// Escape at each level that leaves the entry, with an old loads file in
// place: it stays, byte for byte.
TEST_F(Cargas, EscapeAtEveryLevelLeavesTheOldFile)
{
    const std::vector<std::pair<const char *, std::string>> casos = {
        {"number of actions", "{Esc}"},
        {"action name", n("1") + SIM + "{Esc}"},
        {"number of groups", n("1") + SIM + n("a") + SIM + "{Esc}"},
        {"type menu ESC", n("1") + SIM + n("a") + SIM + n("1") + SIM + opcao(10)},
        {"group count", n("1") + SIM + n("a") + SIM + n("1") + SIM + opcao(2) + SIM + "{Esc}"},
        {"characteristic results",
         n("1") + SIM + n("a") + SIM + n("1") + SIM + opcao(2) + SIM + n("0") + SIM + SIM + "{Esc}"},
        {"combinations",
         n("1") + SIM + n("a") + SIM + n("1") + SIM + opcao(2) + SIM + n("0") + SIM + SIM + "N{Esc}"},
    };
    const std::string velho = "1\nVELHA\n0\n0\n0\n";
    for (const auto &[caso, keys] : casos) {
        poe("VIGA.SOL", velho);
        // The keys run out at the menu, with the Message line as it stands.
        EXPECT_EQ(corre(solicitacoes("VIGA") + NOVO + keys), 2) << caso;
        EXPECT_EQ(key_queued(), 0) << caso;
        EXPECT_EQ(le("VIGA.SOL"), velho) << caso;

        EXPECT_NE(mensagem().find("abandonada"), std::string::npos) << caso;
    }
    fs::remove(data / "VIGA.SOL");
    EXPECT_TRUE(entra("VIGA", "{Esc}"));
    EXPECT_FALSE(existe("VIGA.SOL"));
}

TEST_F(Cargas, RejectedBlocksLeaveNothingBehind)
{
    // A group of two bar loads rejected and retyped as one, then the whole
    // action rejected and retyped shorter.
    std::string grupo2 = opcao(2) + SIM + n("2") + n("1") + n("1000") + SIM + n("2") + n("1000") + SIM;
    std::string keys = n("1") + SIM + n("alongada") + SIM + n("1") + SIM + grupo2 + NAO + opcao(2) + SIM +
                       n("0") + SIM + NAO + n("b") + SIM + n("1") + SIM + opcao(2) + SIM + n("0") + SIM +
                       SIM + "NN";
    ASSERT_TRUE(entra("VIGA", keys));
    EXPECT_EQ(le("VIGA.SOL"), "1\nB\n1\n3 0\n0\n0\n");
}

// VIGA (2 bars, 3 nodes) is the structure reloaded last in the run; the
// loads of TRES (3 bars, 4 nodes) are checked against TRES.
TEST_F(Cargas, EachStructureIsCheckedAgainstItsOwnFile)
{
    poe("VIGA.cfg", "Viga\n0\n2 3\n2 1 4\n1\n1 1\n2 0.200000 0.200000 0.080000\n");
    poe("TRES.dat", "Tres\n0\n4 3\n1\n1 2\n2\n2 3\n3\n3 4\n1\n0 0\n2\n1 0\n3\n2 0\n4\n3 0\n"
                    "1 1 3 3 0.2\n0 0\n1000 1 1 3\n0\n1 1 1 1\n");
    std::string recarrega = geometria("VIGA") + NAO + SIM;
    std::string grupo = opcao(2) + SIM + n("1") + n("3") + n("1") + SIM;
    ASSERT_TRUE(completa(recarrega + solicitacoes("TRES") + uma_accao(grupo)));
    EXPECT_EQ(le("TRES.SOL"), ficheiro_uma("3 1\n3 1.000000\n"));
    // Node forces: 4 entries, one on node 4.
    grupo = opcao(6) + SIM + n("5") + n("4");
    for (const char *no : {"1", "2", "3", "4"}) grupo += n(no) + opcao(0) + n("1") + SIM;
    ASSERT_TRUE(completa(recarrega + solicitacoes("TRES") + NOVO + uma_accao(grupo)));
    EXPECT_EQ(le("TRES.SOL"), ficheiro_uma("7 4\n1 1 1.000000\n2 1 1.000000\n3 1 1.000000\n4 1 1.000000\n"));
}

// A structure the solver would refuse, or none: the error takes one key and
// nothing is asked or written.
TEST_F(Cargas, NoLoadsForAStructureWithoutACompleteFile)
{
    auto troca = [](const std::string &de, const std::string &para) {
        std::string s = VIGA;
        s.replace(s.find(de), de.size(), para);
        return s;
    };
    const std::vector<std::pair<const char *, std::string>> casos = {
        {"no file", ""},
        {"cut short", std::string(VIGA).substr(0, std::string(VIGA).find("1 1 1 1"))},
        {"bar end past the nodes", troca("2 3\n", "2 4\n")},
        {"node given twice", troca("3\n8.000000", "2\n8.000000")},
        {"bar of no length", troca("8.000000 0.000000", "4.000000 0.000000")},
        {"rigid zones as long as the bar", troca("2 0.200000 0.200000", "2 2.000000 2.000000")},
        {"rigid bar without shear area", troca("0.080000", "0.000000")},
        {"five properties", troca("2 1 4 3", "2 1 5 3")},
        {"restraint code 2", troca("3 1 1 0", "3 1 1 2")},
        {"count that is a real", troca("3 2\n", "3 2.5\n")},
    };
    for (const auto &[caso, dat] : casos) {
        fs::remove(data / "X.dat");
        if (!dat.empty()) poe("X.dat", dat);
        EXPECT_TRUE(entra("X", "{Enter}")) << caso;
        EXPECT_FALSE(existe("X.SOL")) << caso;
    }
    // An old loads file is not even offered for replacing.
    poe("X.SOL", "velho\n");
    EXPECT_TRUE(completa(solicitacoes("X") + "{Enter}"));
    EXPECT_EQ(le("X.SOL"), "velho\n");
}

// The fixed-end force window holds its six fields inside its frame; the
// trapezoid says which length is which.
TEST_F(Cargas, EntryWindowsHoldTheirFields)
{
    std::string keys = n("1") + SIM + n("a") + SIM + n("1") + SIM + opcao(5) + SIM + n("1") + n("1");
    for (const char *v : {"1", "2", "3", "4", "5"}) keys += n(v);
    EXPECT_EQ(corre(solicitacoes("VIGA") + keys), 2);
    // Window of 7 rows at row 14, so that its shadow (row 21) stays above the
    // status lines: its interior rows 15 to 19, bottom frame 20.
    auto linha = [](int r) {
        std::string s;
        for (int c = 3; c < 53; c++) s += (char)screen_cells()[r * SCREEN_COLS + c].chr;
        return s;
    };
    EXPECT_NE(linha(14).find(" CARGAS "), std::string::npos) << linha(14);
    EXPECT_NE(linha(19).find("Força (5) ="), std::string::npos) << linha(19);
    EXPECT_NE(linha(19).find("Força (6) ="), std::string::npos) << linha(19);
    EXPECT_EQ(linha(20).find("Força"), std::string::npos);
    EXPECT_EQ(screen_cells()[22 * SCREEN_COLS + 5].color, 0x1F)
        << "the Message line's frame is not in shadow";
    // The order of the six forces, while they are asked.
    EXPECT_EQ(mensagem().substr(0, 64), "  Forças (1..6) locais: M, T e N no nó esq., M, T e N no nó dir.");
}

// The entry windows of every height keep above the status lines, their
// shadow included: a window of 8 rows (moments on bars, settlements) opens
// at row 13, one of 6 or fewer at row 15.
TEST_F(Cargas, EntryWindowsKeepAboveTheStatusLines)
{
    struct {
        int opcao, linha;
    } casos[] = {{4, 13}, {7, 13}, {1, 15}, {0, 15}};
    for (const auto &c : casos) {
        fs::remove(data / "VIGA.SOL");
        std::string keys = n("1") + SIM + n("a") + SIM + n("1") + SIM + opcao(c.opcao) + SIM + n("1");
        EXPECT_EQ(corre(solicitacoes("VIGA") + keys), 2) << c.opcao;
        std::string titulo;
        for (int col = 24; col < 32; col++) titulo += (char)screen_cells()[c.linha * SCREEN_COLS + col].chr;
        EXPECT_EQ(titulo, " CARGAS ") << c.opcao << "\n" << tela();
        for (int col = 0; col < SCREEN_COLS; col++)
            ASSERT_EQ(screen_cells()[22 * SCREEN_COLS + col].color, 0x1F) << c.opcao << " column " << col;
    }
}

// The Message line shows its notes whole, from their first character, also
// for a bar whose length takes two digits before the point.
TEST_F(Cargas, NotesOnTheMessageLineAreShownWhole)
{
    std::string longa = VIGA;
    longa.replace(longa.find("8.000000 0.000000"), 17, "16.000000 0.000000");  // bar 2: 12 m, 11.6 flexible
    poe("LONGA.dat", longa);
    std::string sem = VIGA;
    sem.replace(sem.find("2 1 4 3"), 7, "2 1 3 3");
    sem.replace(sem.find(" 0.000010 2"), 11, " 2");
    poe("FRIO.dat", sem);
    const std::string inicio = n("1") + SIM + n("a") + SIM + n("1") + SIM;
    const std::vector<std::tuple<const char *, std::string, std::string>> casos = {
        {"LONGA", opcao(1) + SIM + n("1") + n("2") + n("1") + n("1"),
         " l2: início (dist. a e), l1: comprimento; l1 + l2 <= 11.600 m"},
        {"LONGA", opcao(3) + SIM + n("1") + n("2") + n("1"),
         " l1: distância à extremidade e, de 0 a 11.600 m"},
        {"FRIO", opcao(8) + SIM, " Sem coeficiente de dilatação: não há cargas de temperatura"},
    };
    for (const auto &[nome, keys, nota] : casos) {
        fs::remove(data / (std::string(nome) + ".SOL"));
        EXPECT_EQ(corre(solicitacoes(nome) + inicio + keys), 2) << nota;
        // The line's interior from its first column: the note, then blanks.
        std::string linha = mensagem();
        EXPECT_EQ(linha.substr(0, 1 + std::strlen(nota.c_str())), " " + nota) << linha;
    }
}

}  // namespace

namespace {

// The numbers of the rows of the n-th (from 0) table whose heading holds
// titulo: the rows between the line that opens its values and its end.
std::vector<std::vector<float>> tabela(const std::string &res, const std::string &titulo, int n)
{
    size_t p = 0;
    for (int k = 0; k <= n; k++) p = res.find(titulo, p + 1);
    std::vector<std::vector<float>> rows;
    if (p == std::string::npos) return rows;
    p = res.find("\n╠", p);
    std::istringstream in(res.substr(res.find('\n', p + 1) + 1));
    for (std::string l; std::getline(in, l) && l.rfind("║", 0) == 0;) {
        for (char &c : l)
            if (c == (char)0xBA) c = ' ';
        std::istringstream nums(l);
        std::vector<float> v;
        for (float x; nums >> x;) v.push_back(x);
        rows.push_back(v);
    }
    return rows;
}

// The ten load types once each in one action; a second action is the
// whole-structure temperature change alone.
TEST_F(Cargas, TheTenLoadTypesAreWrittenAsTheSolverReadsThem)
{
    std::string k = n("2") + SIM + n("todas") + SIM + n("10") + SIM;
    k += opcao(0) + SIM + n("1") + n("2") + opcao(1) + n("10") + SIM + SIM;
    k += opcao(1) + SIM + n("1") + n("1") + n("5") + n("10") + n("2") + n("1") + SIM + SIM;
    k += opcao(2) + SIM + n("1") + n("1") + n("6") + SIM + SIM;
    k += opcao(3) + SIM + n("1") + n("2") + n("20") + n("1.8") + SIM + SIM;
    k += opcao(4) + SIM + n("1") + n("1") + n("4") + n("1") + SIM + SIM;
    k += opcao(5) + SIM + n("1") + n("1");
    for (const char *v : {"1", "2", "3", "4", "5", "6"}) k += n(v);
    k += SIM + SIM;
    k += opcao(6) + SIM + n("1") + n("2") + opcao(1) + n("10") + SIM + SIM;
    k += opcao(7) + SIM + n("1") + n("1") + opcao(1) + n("5") + SIM + SIM;
    k += opcao(8) + SIM + n("1") + n("1") + n("10") + SIM + SIM;
    k += opcao(9) + SIM + n("5") + SIM + SIM + SIM;
    k += n("dilatacao") + SIM + n("1") + SIM + opcao(9) + SIM + n("10") + SIM + SIM + SIM;
    k += "NN";
    ASSERT_TRUE(entra("VIGA", k));
    EXPECT_EQ(le("VIGA.SOL"), VIGA_DEZ_TIPOS);
    std::string res = listagem("VIGA");
    ASSERT_NE(res, "");
    // The node and temperature echoes, in the listing's formats.
    EXPECT_NE(res.find("\n     2                             10.000\n"), std::string::npos);
    EXPECT_NE(res.find("\n      1                      5.000\n"), std::string::npos);
    EXPECT_NE(res.find("\n     1               5.000\n     2               5.000\n"), std::string::npos);
    EXPECT_NE(res.find("   1    5.000     10.000 \n"), std::string::npos);

    // Action 1 in equilibrium: the vertical loads 10 x 3.6 + (5 + 10) / 2 x 2
    // + 6 x 4 / 2 + 20 + 10 less the 2 + 5 the given end forces take, the
    // horizontal 3 + 6 they give.
    std::vector<std::vector<float>> r = tabela(res, "REACÇÕES NOS APOIOS", 0);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_NEAR(r[0][2] + r[1][2], -86.0, 2e-3);
    EXPECT_NEAR(r[0][3] + r[1][3], 9.0, 2e-3);
    // Action 2: free to lengthen towards node 3, by 1e-5 x 10 over the
    // flexible lengths 4 and 3.6 m, and no forces.
    std::vector<std::vector<float>> d = tabela(res, "DESLOCAMENTOS DOS NÓS", 1);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_NEAR(d[0][7], 0.04, 1e-5);   // node 2, cm
    EXPECT_NEAR(d[1][3], 0.076, 1e-5);  // node 3, cm
    for (const auto &row : tabela(res, "REACÇÕES NOS APOIOS", 1))
        for (size_t k = 1; k < row.size(); k++) EXPECT_NEAR(row[k], 0.0, 1e-3);
}

}  // namespace
