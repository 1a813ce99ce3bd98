// The shipped example typed screen by screen as a regular frame gives the
// shipped files byte for byte.
#include "editor_teste.h"

namespace {

using namespace teclas;

// Bar, Le, Ld and A' of the example's bars, all of type 1.
const char *const RIGIDAS[14][4] = {
    {"1", "0", "0.25", "0.1"},      {"2", "0", "0.25", "0.1"},      {"3", "0", "0.25", "0.1"},
    {"4", "0.2", "0.2", "0.104167"}, {"5", "0.2", "0.2", "0.104167"}, {"6", "0.25", "0.25", "0.1"},
    {"7", "0.25", "0.25", "0.1"},   {"8", "0.25", "0.25", "0.1"},   {"9", "0.2", "0.2", "0.104167"},
    {"10", "0.2", "0.2", "0.104167"}, {"11", "0.25", "0.25", "0.1"}, {"12", "0.25", "0.25", "0.1"},
    {"13", "0.25", "0", "0.1"},     {"14", "0.2", "0.2", "0.104167"},
};

std::string seccao(const char *b, const char *h, const char *barras)
{
    return SIM + sim("B25") + sim("A400") + n(b) + n(h) + n("0.03") + n(barras) + SIM;
}

}  // namespace

// Everything up to the change records: title, generation, bays, storeys.
std::string exemplo_grelha()
{
    return geometria("EXEMPLO") + sim("Portico 2 tramos x 3 andares - exemplo") + "S" + n("2") + sim("3") +
           n("0") + sim("5") + sim("5") + SIM + n("0") + sim("3") + sim("3") + sim("3") + SIM;
}

// From the global counts to the last support.
std::string exemplo_resto()
{
    std::string k = n("3") + n("2") + NAO + "{Down}{Down}{Enter}" + n("0.2") + SIM;
    k += seccao("0.3", "0.4", "9") + seccao("0.25", "0.5", "5");
    for (const char *b : {"4", "5", "9", "10", "14"}) k += sim(b);
    k += SIM;
    k += sim("1") + n("1") + sim("14");
    for (auto &r : RIGIDAS) k += n(r[0]) + n(r[1]) + n(r[2]) + sim(r[3]);
    for (const char *no : {"1", "2", "3"}) k += n(no) + n("1") + n("1") + sim("1");
    return k;
}

std::string exemplo_teclas()
{
    return exemplo_grelha() + "N" + sim("1") + n("0") + sim("0") + n("2") + n("3") + sim("1") + "N" + exemplo_resto() +
           SIM + SAIR;
}

TEST_F(Editor, ExemploTypedGivesTheShippedFiles)
{
    ASSERT_EQ(corre(exemplo_teclas()), 0) << mensagem();
    for (const char *f : {"EXEMPLO.dat", "EXEMPLO.cfg", "EXEMPLO.SEC"}) {
        ASSERT_TRUE(fs::exists(exemplos() / f)) << f;
        EXPECT_EQ(le(f), read_file((exemplos() / f).string())) << f;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(data), fs::directory_iterator()), 3) << "no backup or scratch file";
    EXPECT_EQ(key_queued(), 0);
}
