// The shipped example typed screen by screen as a regular frame gives the
// shipped files byte for byte.
#include "editor/tests/exemplo_teste.h"

using namespace quintaro;

namespace {

using namespace teclas;
using namespace exemplo;

std::string exemplo_teclas(const variante &v = {}) { return geometria_teclas(v) + SAIR; }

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
