// The loads are checked against the structure as it stands once the entry
// holds the structure's lock: a geometry that another program put in place
// while this entry waited for the lock is the one they must fit.
#include <thread>

#include "editor/tests/entrada_teste.h"
#include "model/tests/estruturas_teste.h"
#include "platform/files.h"
#include "platform/lock.h"

using namespace quintaro;

namespace {

using CargasTranca = Entrada;

}  // namespace

TEST_F(CargasTranca, TheLoadsFitTheGeometryReplacedWhileTheEntryWaited)
{
    for (const char *f : {"EXEMPLO.dat", "EXEMPLO.cfg", "EXEMPLO.SEC", "EXEMPLO.SOL"})
        fs::copy_file(exemplos() / f, data / f);
    const std::string antigo = le("EXEMPLO.SOL");
    // Another program holds the lock while it replaces the geometry of 12
    // nodes by a portal of 4, then lets go while this entry waits for it.
    dos_lock outro;
    ASSERT_EQ(dos_chdir("DATA"), 0);
    ASSERT_EQ(dos_lock_take(outro, "EXEMPLO", 0), 0);
    ASSERT_EQ(dos_chdir(".."), 0);
    std::thread substitui([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        poe("novo.dat", PORTAL_TESTE);
        fs::rename(data / "novo.dat", data / "EXEMPLO.dat");
        dos_lock_release(outro);
    });
    // One action with a horizontal force at node 10, a node of the old
    // geometry only.
    int r = corre(solicitacoes("EXEMPLO") + NOVO + n("1") + SIM + n("a") + SIM + n("1") + SIM + opcao(6) +
                  SIM + n("1") + n("10") + opcao(2) + n("8") + SIM + SIM + SIM + "N" + "N" + SAIR);
    substitui.join();
    EXPECT_EQ(le("EXEMPLO.dat"), PORTAL_TESTE);
    EXPECT_EQ(r, 2) << "node 10 is asked again, until the keys run out";
    EXPECT_EQ(le("EXEMPLO.SOL"), antigo) << "no loads written for nodes the structure has not";
}
