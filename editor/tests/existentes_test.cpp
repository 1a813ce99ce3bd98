// Entries that start from a structure's stored files.
#include "editor/tests/entrada_teste.h"

using namespace quintaro;

namespace {

const char *const EXEMPLO[] = {"EXEMPLO.dat", "EXEMPLO.cfg", "EXEMPLO.SEC", "EXEMPLO.SOL", "EXEMPLO.SIS"};

struct Existentes : Entrada {
    void SetUp() override
    {
        Entrada::SetUp();
        for (const char *f : EXEMPLO) fs::copy_file(exemplos() / f, data / f);
    }
    std::string exemplo(const char *f) { return read_file((exemplos() / f).string()); }
};

const std::string F10 = "{F10}";

}  // namespace

TEST_F(Existentes, Rascunho)
{
    std::string k = geometria("EXEMPLO") + ALTERA + F10 + "{Enter}" + F10 + F10 + F10 + "N" + F10 + "N" +
                    F10 + F10 + F10 + F10 + F10;
    EXPECT_EQ(corre(k + SAIR), 0) << tela();
    for (const char *f : {"EXEMPLO.dat", "EXEMPLO.cfg", "EXEMPLO.SEC"}) EXPECT_EQ(le(f), exemplo(f)) << f;
}
