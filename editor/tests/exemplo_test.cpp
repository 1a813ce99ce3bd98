// The shipped example typed screen by screen as a regular frame gives the
// shipped files byte for byte.
#include "editor/tests/editor_teste.h"

using namespace quintaro;

namespace {

using namespace teclas;

// Bar, Le, Ld and A' of the example's bars, all of type 1.
const char *const RIGIDAS[14][4] = {
    {"1", "0", "0.25", "0.1"},        {"2", "0", "0.25", "0.1"},        {"3", "0", "0.25", "0.1"},
    {"4", "0.2", "0.2", "0.104167"},  {"5", "0.2", "0.2", "0.104167"},  {"6", "0.25", "0.25", "0.1"},
    {"7", "0.25", "0.25", "0.1"},     {"8", "0.25", "0.25", "0.1"},     {"9", "0.2", "0.2", "0.104167"},
    {"10", "0.2", "0.2", "0.104167"}, {"11", "0.25", "0.25", "0.1"},    {"12", "0.25", "0.25", "0.1"},
    {"13", "0.25", "0", "0.1"},       {"14", "0.2", "0.2", "0.104167"},
};

std::string seccao(const char *b, const char *h, const char *barras, const std::string &confirma = SIM)
{
    return SIM + sim("B25") + sim("A400") + n(b) + n(h) + n("0.03") + n(barras) + confirma;
}

// What a run types besides the example's values: rejected blocks typed
// first, and the answers to the two preview offers.
struct variante {
    std::string andares_rejeitados, seccao_rejeitada;
    std::string oferta_grelha = "N", oferta_geometria = "N";
};

// Everything up to the change records: title, generation, bays, storeys.
std::string exemplo_grelha(const variante &v)
{
    return geometria("EXEMPLO") + sim("Portico 2 tramos x 3 andares - exemplo") + "S" + n("2") + sim("3") +
           n("0") + sim("5") + sim("5") + SIM + v.andares_rejeitados + n("0") + sim("3") + sim("3") +
           sim("3") + SIM;
}

// From the global counts to the last support.
std::string exemplo_resto(const variante &v)
{
    std::string k = n("3") + n("2") + NAO + "{Down}{Down}{Enter}" + n("0.2") + SIM;
    k += v.seccao_rejeitada + seccao("0.3", "0.4", "9") + seccao("0.25", "0.5", "5");
    for (const char *b : {"4", "5", "9", "10", "14"}) k += sim(b);
    k += SIM;
    k += sim("1") + n("1") + sim("14");
    for (auto &r : RIGIDAS) k += n(r[0]) + n(r[1]) + n(r[2]) + sim(r[3]);
    for (const char *no : {"1", "2", "3"}) k += n(no) + n("1") + n("1") + sim("1");
    return k;
}

std::string exemplo_teclas(const variante &v = {})
{
    return exemplo_grelha(v) + v.oferta_grelha + sim("1") + n("0") + sim("0") + n("2") + n("3") + sim("1") +
           v.oferta_geometria + exemplo_resto(v) + SAIR;
}

}  // namespace

TEST_F(Editor, ExemploTypedGivesTheShippedFiles)
{
    ASSERT_EQ(corre(exemplo_teclas()), 0) << mensagem();
    for (const char *f : {"EXEMPLO.dat", "EXEMPLO.cfg", "EXEMPLO.SEC"}) {
        ASSERT_TRUE(fs::exists(exemplos() / f)) << f;
        EXPECT_EQ(le(f), read_file((exemplos() / f).string())) << f;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(data), fs::directory_iterator()), 3)
        << "no backup or scratch file";
    EXPECT_EQ(key_queued(), 0);
}

// Storey heights 30, 30, 30 rejected and typed again as 3, 3, 3, and a
// section rejected at its confirmation: nothing of the rejected blocks
// stays in the files, neither for the plotter run between them nor at the end.
TEST_F(Editor, RejectedBlocksTypedAgainShorterLeaveNoTrace)
{
    poe_plotter();
    variante v;
    v.andares_rejeitados = n("0") + sim("30") + sim("30") + sim("30") + NAO;
    v.seccao_rejeitada = seccao("0.35", "0.45", "12", NAO);
    v.oferta_grelha = v.oferta_geometria = "S";
    ASSERT_EQ(corre(exemplo_teclas(v)), 0) << mensagem();
    for (const char *f : {"EXEMPLO.dat", "EXEMPLO.cfg", "EXEMPLO.SEC"})
        EXPECT_EQ(le(f), read_file((exemplos() / f).string())) << f;
    const std::string dat = read_file((exemplos() / "EXEMPLO.dat").string());
    auto linhas = [&](int n) {
        size_t p = 0;
        for (int i = 0; i < n; i++) p = dat.find('\n', p) + 1;
        return dat.substr(0, p);
    };
    // The bare grid with no change counted yet, then the whole geometry.
    std::string grelha = linhas(7);
    grelha.replace(grelha.find("2 3 1 0 0"), 9, "2 3 0 0 0");
    EXPECT_EQ(read_file((suite / "stub.dat").string()), grelha + "----\n" + linhas(9) + "----\n");
    EXPECT_EQ(read_file((suite / "stub.log").string()),
              "ini EXEMPLO\n" + suite.string() + "\nttt EXEMPLO\n" + suite.string() + "\n");
}
