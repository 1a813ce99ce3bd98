// Replacing a structure's files: the new versions are written beside the old
// ones and take their place together once the entry is complete; however an
// entry ends short of that, the old files stay byte for byte. One program
// writes a structure at a time.
#include <sys/wait.h>

#include <set>
#include <thread>

#include "editor/tests/entrada_teste.h"
#include "platform/lock.h"
#include "platform/tests/file_limit.h"

using namespace quintaro;

namespace {

const char *const FICHEIROS[] = {"EXEMPLO.dat", "EXEMPLO.cfg", "EXEMPLO.SEC", "EXEMPLO.SOL", "EXEMPLO.SIS"};

// An entry replacing some of the example's files: its keys from the main
// menu up to the one that completes it, and from that one on.
struct entrada {
    const char *nome;
    std::string corpo, fim;
    const char *ficheiro, *novo;  // a file it writes, and a line of its new version
};

std::vector<entrada> entradas()
{
    std::map<std::string, std::string> troca = {
        {"nome", geometria("EXEMPLO") + NOVO}, {"apoio2", ""}, {"fim", ""}};
    std::string portal = chaves(portal_passos("EXEMPLO"), "", "", troca);
    // The last support, its confirmation completing the entry (the menu comes
    // back at once, the created notice on its Message line).
    std::string ultimo = n("4") + n("1") + n("1") + n("1");
    // One action with a horizontal force of 8 kN at node 4; no selection, no
    // combinations (that N completes the entry).
    std::string cargas = solicitacoes("EXEMPLO") + NOVO + n("1") + SIM + n("a") + SIM + n("1") + SIM +
                         opcao(6) + SIM + n("1") + n("4") + opcao(2) + n("8") + SIM + SIM + SIM + "N";
    // Wind on three storeys of 3 m, 10 m by 10 m, zone A, roughness I.
    std::string sismo = quintaro::sismo("EXEMPLO") + NOVO + n("3") + n("9") + SIM;
    for (int i = 0; i < 3; i++) sismo += n("3") + SIM;
    sismo += SIM + opcao(0) + n("10") + n("10") + SIM + opcao(0) + opcao(0);
    return {{"geometry", portal + ultimo, SIM, "EXEMPLO.dat", "Portal_simples\n"},
            {"loads", cargas, "N", "EXEMPLO.SOL", "4 3 8.000000\n"},
            {"seismic", sismo, SIM, "EXEMPLO.SIS", "10.000000 10.000000\n"}};
}

// The keys of the notation one by one: a brace name or a single character.
std::vector<std::string> uma_a_uma(const std::string &teclas)
{
    std::vector<std::string> v;
    for (size_t i = 0; i < teclas.size();) {
        size_t n = teclas[i] == '{' && teclas.compare(i, 2, "{{") != 0 ? teclas.find('}', i) + 1 - i
                   : teclas[i] == '{'                                  ? 2
                                                                       : 1;
        v.push_back(teclas.substr(i, n));
        i += n;
    }
    return v;
}

struct Substitui : Entrada {
    void SetUp() override
    {
        Entrada::SetUp();
        for (const char *f : FICHEIROS) fs::copy_file(exemplos() / f, data / f);
    }
    // The example's files byte for byte, and no temporary or lock left beside
    // them (names starting with a point).
    void espera_intactos(const std::string &caso)
    {
        for (const char *f : FICHEIROS)
            EXPECT_EQ(le(f), read_file((exemplos() / f).string())) << caso << " " << f;
        for (auto &e : fs::directory_iterator(data))
            EXPECT_NE(e.path().filename().string()[0], '.') << caso << " " << e.path().filename();
    }
    std::set<std::string> ficheiros()
    {
        std::set<std::string> s;
        for (auto &e : fs::directory_iterator(data)) s.insert(e.path().filename().string());
        return s;
    }
};

}  // namespace

// The keys running out anywhere in an entry (what a closed terminal or a
// killed script leaves) end the program with the old files as they were;
// the whole entry replaces them.
TEST_F(Substitui, KeysRunningOutAnywhereLeaveTheOldFiles)
{
    for (const entrada &e : entradas()) {
        std::vector<std::string> k = uma_a_uma(e.corpo);
        std::string prefixo;
        for (size_t i = 0; i < k.size(); i++) {
            prefixo += k[i];
            if (i % 3 != 2 && i + 1 != k.size()) continue;  // every third key, and the last before the end
            EXPECT_EQ(corre(prefixo), 2) << e.nome << " after " << prefixo;
            espera_intactos(std::string(e.nome) + " after key " + std::to_string(i));
        }
        EXPECT_EQ(corre(e.corpo + e.fim + SAIR), 0) << e.nome;
        EXPECT_NE(le(e.ficheiro).find(e.novo), std::string::npos) << e.nome;
        for (const char *f : FICHEIROS)
            fs::copy_file(exemplos() / f, data / f, fs::copy_options::overwrite_existing);
    }
}

// A disk that fills at a chosen step of each entry, up to its last byte:
// the failed write is reported and the old files stay whole.
TEST_F(Substitui, AFullDiskAtAnyStepLeavesTheOldFiles)
{
    for (const entrada &e : entradas()) {
        ASSERT_EQ(corre(e.corpo + e.fim + SAIR), 0);
        long tamanho = long(le(e.ficheiro).size());  // the largest file the entry writes
        for (const char *f : FICHEIROS)
            fs::copy_file(exemplos() / f, data / f, fs::copy_options::overwrite_existing);
        for (long limite : {0L, 1L, tamanho / 3, tamanho / 2, tamanho - 1}) {
            SCOPED_TRACE(std::string(e.nome) + " " + std::to_string(limite));
            int r = with_file_limit(limite, [&] {
                // Each report answered; then the keys run out, or the end.
                return corre(e.corpo + e.fim + AVISO + AVISO + SAIR);
            });
            EXPECT_TRUE(r == 0 || r == 2) << r;
            espera_intactos(e.nome);
        }
    }
}

// Copies NAME.ext.bak that an earlier version kept aside are pointed out
// when their structure is named, and never overwritten or removed.
TEST_F(Substitui, CopiesLeftByTheEarlierSchemeAreShownAndKept)
{
    poe("EXEMPLO.dat.bak", "the good structure\n");
    EXPECT_EQ(corre(geometria("EXEMPLO")), 2);  // the keys run out at the replace question
    EXPECT_NE(mensagem().find(" Cópia antiga: EXEMPLO.dat.bak (renomeie-a)"), std::string::npos)
        << mensagem();
    poe("exemplo.SOL.BAK", "the good loads\n");
    EXPECT_EQ(corre(solicitacoes("EXEMPLO")), 2);
    EXPECT_NE(mensagem().find(" Cópias antigas: EXEMPLO.*.bak (renomeie-as)"), std::string::npos)
        << mensagem();
    entrada g = entradas()[0];
    std::vector<std::string> k = uma_a_uma(g.corpo);
    std::string metade;
    for (size_t i = 0; i < k.size() / 2; i++) metade += k[i];
    EXPECT_EQ(corre(metade), 2);
    EXPECT_EQ(corre(geometria("EXEMPLO") + NOVO + "{Esc}" + SAIR), 0);
    EXPECT_EQ(corre(g.corpo + g.fim + SAIR), 0);
    EXPECT_NE(le("EXEMPLO.dat").find(g.novo), std::string::npos);
    EXPECT_EQ(le("EXEMPLO.dat.bak"), "the good structure\n");
    EXPECT_EQ(le("exemplo.SOL.BAK"), "the good loads\n");
}

// While another program holds the structure, an entry waits a short while,
// then is refused with the numbered error and writes nothing.
TEST_F(Substitui, AStructureInUseIsRefused)
{
    fs::current_path(data);
    dos_lock outro;
    ASSERT_EQ(dos_lock_take(outro, "Exemplo", 0), 0);
    EXPECT_EQ(corre(geometria("EXEMPLO") + NOVO), 2);  // the keys run out at the report
    EXPECT_NE(mensagem().find("QUINTARO : Estrutura em uso por outro programa!"), std::string::npos)
        << mensagem();
    dos_lock_release(outro);
    espera_intactos("refused");
}

// The editor replacing a structure's geometry while the solver solves it,
// each as its own program, started together: the solver's results are
// those of a single run on the old files or on the new ones, never of a mix.
TEST_F(Substitui, EditorAndSolverAtOnce)
{
    const std::string sol = "1\nH\n1\n7 1\n2 3 10.000000\n0\n0\n";
    auto passos = portal_passos("PORTAL");
    ASSERT_EQ(corre(chaves(passos, "", "") + SAIR), 0);
    poe("PORTAL.SOL", sol);
    ASSERT_EQ(resolve("PORTAL"), 0);
    std::map<std::string, std::string> antigo, novo;
    for (const char *x : {"dat", "cfg", "SEC", "RES", "DES"}) antigo[x] = le(std::string("PORTAL.") + x);
    // The new geometry: the portal 3.5 m high.
    std::map<std::string, std::string> troca = {{"nome", geometria("PORTAL") + NOVO},
                                                {"no2", n("2") + n("0") + sim("3.5")},
                                                {"no3", n("3") + n("4") + sim("3.5")}};
    const std::string teclas = chaves(passos, "", "", troca) + SAIR;
    ASSERT_EQ(corre(teclas), 0);
    ASSERT_EQ(resolve("PORTAL"), 0);
    for (const char *x : {"dat", "cfg", "SEC", "RES", "DES"}) novo[x] = le(std::string("PORTAL.") + x);
    ASSERT_NE(novo["RES"], antigo["RES"]);
    write_file((suite / "editor.keys").string(), teclas);
    write_file((suite / "solver.keys").string(), "PORTAL{Enter}{Enter}");
    auto corre_programa = [&](const char *programa, const char *keys) {
        std::string cmd =
            "cd '" + suite.string() + "' && KORVAN_KEYS=" + keys + " " + programa + " >/dev/null 2>&1";
        int r = std::system(cmd.c_str());
        return WIFEXITED(r) ? WEXITSTATUS(r) : -1;
    };
    for (int par = 0; par < 20; par++) {
        SCOPED_TRACE(par);
        for (const char *x : {"dat", "cfg", "SEC", "RES", "DES"}) poe(std::string("PORTAL.") + x, antigo[x]);
        int editor = -1, solver = -1;
        std::thread e([&] { editor = corre_programa(QUINTARO_EXE, "editor.keys"); });
        std::thread s([&] { solver = corre_programa(VESNADO_EXE, "solver.keys"); });
        e.join();
        s.join();
        EXPECT_EQ(editor, 0);
        EXPECT_EQ(solver, 0);
        for (const char *x : {"dat", "cfg", "SEC"}) EXPECT_EQ(le(std::string("PORTAL.") + x), novo[x]) << x;
        std::string res = le("PORTAL.RES"), des = le("PORTAL.DES");
        EXPECT_TRUE((res == antigo["RES"] && des == antigo["DES"]) ||
                    (res == novo["RES"] && des == novo["DES"]));
        EXPECT_EQ(ficheiros(),
                  (std::set<std::string>{"PORTAL.dat", "PORTAL.cfg", "PORTAL.SEC", "PORTAL.SOL", "PORTAL.RES",
                                         "PORTAL.DES", "EXEMPLO.dat", "EXEMPLO.cfg", "EXEMPLO.SEC",
                                         "EXEMPLO.SOL", "EXEMPLO.SIS"}));
    }
}
