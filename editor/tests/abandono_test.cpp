// Entries left with Escape leave the old files and no structure;
// the configuration reload takes a structure only from a whole, sound file.
#include <set>

#include "editor/fich_substitui.h"
#include "editor/tests/editor_teste.h"

using namespace quintaro;

namespace {

using namespace teclas;

const char *const FICHEIROS[] = {"EXEMPLO.dat", "EXEMPLO.cfg", "EXEMPLO.SEC", "EXEMPLO.SOL"};

// The keys of the portal's steps before the one named ate, for the
// structure EXEMPLO whose files exist (the replacement accepted) or for a
// new structure.
std::string ate(const std::string &nome, const std::string &estrutura = "EXEMPLO")
{
    std::string k;
    for (const passo &p : portal_passos(estrutura)) {
        if (p.nome == nome) break;
        k += p.teclas + (std::string(p.nome) == "nome" && estrutura == "EXEMPLO" ? NOVO : "");
    }
    return k;
}

struct Abandono : Editor {
    void SetUp() override
    {
        Editor::SetUp();
        for (const char *f : FICHEIROS) fs::copy_file(exemplos() / f, data / f);
    }
    void espera_intactos(const std::string &caso)
    {
        for (const char *f : FICHEIROS)
            EXPECT_EQ(le(f), read_file((exemplos() / f).string())) << caso << " " << f;
        std::set<std::string> ha;
        for (auto &e : fs::directory_iterator(data)) ha.insert(e.path().filename());
        EXPECT_EQ(ha, std::set<std::string>(std::begin(FICHEIROS), std::end(FICHEIROS))) << caso;
    }
};

}  // namespace

TEST_F(Abandono, EscapeAtEachLevelLeavesTheOldFiles)
{
    const std::string frame = ate("titulo") + sim("T") + "S";
    const struct {
        const char *nivel;
        std::string teclas;
    } casos[] = {
        {"title", ate("titulo") + "T{Esc}"},
        {"generation question", ate("titulo") + sim("T") + "{Esc}"},
        {"node count", ate("contagens") + "{Esc}"},
        {"bar count", ate("contagens") + n("4") + "{Esc}"},
        {"bar", ate("barra2") + n("2") + "{Esc}"},
        {"node", ate("no3") + n("3") + n("1") + "{Esc}"},
        {"bays", frame + "{Esc}"},
        {"origin", frame + n("2") + sim("3") + "{Esc}"},
        {"span", frame + n("2") + sim("3") + n("0") + sim("5") + "{Esc}"},
        {"height", frame + n("2") + sim("3") + n("0") + sim("5") + sim("5") + SIM + n("0") + "{Esc}"},
        {"concrete class", ate("betao") + "{Esc}"},
        {"steel class", ate("aco") + "{Esc}"},
    };
    for (const auto &c : casos) {
        // The keys run out at the main menu, after the entry has been undone.
        EXPECT_EQ(corre(c.teclas), 2) << c.nivel;
        espera_intactos(c.nivel);
        EXPECT_NE(mensagem().find("Entrada abandonada : ficheiros anteriores intactos"), std::string::npos)
            << c.nivel << ": " << mensagem();
        EXPECT_EQ(npoin, 0) << c.nivel;
        EXPECT_EQ(nelem, 0) << c.nivel;
        EXPECT_TRUE(Tipo.empty()) << c.nivel;
    }
}

TEST_F(Abandono, AbandonedNewStructureLeavesNoFile)
{
    EXPECT_EQ(corre(ate("betao", "NOVA") + "{Esc}"), 2);
    espera_intactos("new structure");
    EXPECT_NE(mensagem().find("Entrada abandonada : nada gravado"), std::string::npos) << mensagem();
}

TEST_F(Abandono, ReplacedGeometryWarnsThatTheLoadsAreOld)
{
    fs::remove(data / "EXEMPLO.SEC");
    std::string k = portal("titulo", NOVO, "EXEMPLO");
    EXPECT_EQ(corre(k), 2);
    EXPECT_NE(mensagem().find("as cargas do ficheiro .SOL são da geometria anterior"), std::string::npos)
        << mensagem();
    EXPECT_EQ(le("EXEMPLO.SOL"), read_file((exemplos() / "EXEMPLO.SOL").string()));
    EXPECT_FALSE(fs::exists(data / "EXEMPLO.dat.bak"));
    EXPECT_NE(le("EXEMPLO.dat").find("Portal_simples"), std::string::npos);
}

// The configuration reloaded when a structure is not replaced: counts and
// bar types only from a file read whole; any fault leaves no structure.
TEST_F(Abandono, ConfigurationReload)
{
    const std::string exemplo = read_file((exemplos() / "EXEMPLO.cfg").string());
    const struct {
        const char *caso;
        const char *cfg;  // null: no file
        int npoin, nelem;
    } casos[] = {
        {"the example", nullptr, 12, 14},
        {"missing", "", 0, 0},
        {"zero bars", "T\n1\n0 12\n3 2 3\n0\n", 0, 0},
        {"zero nodes", "T\n1\n14 0\n3 2 3\n0\n", 0, 0},
        {"truncated in the bar types", "T\n1\n14 12\n3 2 3\n1\n1 14\n1 0.000000 0.250000 0.100000\n2 0.0", 0,
         0},
        {"bar outside the structure", "T\n1\n14 12\n3 2 3\n1\n1 1\n15 0.000000 0.250000 0.100000\n", 0, 0},
        {"bar type outside 0..4", "T\n1\n14 12\n3 2 3\n1\n5 1\n1 0.000000 0.250000 0.100000\n", 0, 0},
        {"more materials than the section screens hold", "T\n1\n14 12\n3 21 3\n0\n", 0, 0},
        {"no counts line", "T\n1\n", 0, 0},
        {"plain typed geometry", "T\n0\n3 4\n2 1 3\n0\n", 4, 3},
    };
    // Another structure reloaded first: a failed reload must not leave it behind.
    poe("BOM.dat", "x\n");
    poe("BOM.cfg", "Bom\n0\n7 5\n2 1 3\n0\n");
    const std::string bom = geometria("BOM") + NAO + SIM;
    for (const auto &c : casos) {
        if (std::string(c.caso) == "missing") fs::remove(data / "EXEMPLO.cfg");
        else poe("EXEMPLO.cfg", c.cfg ? c.cfg : exemplo);
        // Não to the replacement reloads; Sim to the title; a key for a report.
        EXPECT_EQ(corre(bom + geometria("EXEMPLO") + NAO + SIM + AVISO), 2) << c.caso;
        EXPECT_EQ(npoin, c.npoin) << c.caso;
        EXPECT_EQ(nelem, c.nelem) << c.caso;
        EXPECT_EQ(Tipo.size(), (size_t)c.nelem) << c.caso;
    }
    // The example's bars are all of type 1.
    poe("EXEMPLO.cfg", exemplo);
    EXPECT_EQ(corre(geometria("EXEMPLO") + NAO + SIM), 2);
    EXPECT_EQ(Tipo, std::vector<int>(14, 1));
}

TEST_F(Abandono, TitleNotConfirmedKeepsTheStructure)
{
    EXPECT_EQ(corre(geometria("EXEMPLO") + NAO + SIM + geometria("EXEMPLO") + NAO + NAO), 2);
    EXPECT_EQ(npoin, 12);
    EXPECT_EQ(nelem, 14);
}

// A write that fails (a full disk) is reported with its reason, not taken
// for a success.
TEST_F(Abandono, FailedWriteIsReported)
{
    FILE *f = std::fopen("/dev/full", "w");
    if (!f) GTEST_SKIP() << "no /dev/full";
    std::fprintf(f, "1 2 3\n");
    novo_processo();
    programa_set(programa::quintaro);
    ASSERT_TRUE(key_push_notation("{Enter}"));
    EXPECT_TRUE(falhou(f, "X.dat"));
    std::fclose(f);
    EXPECT_NE(tela().find("ERRO : No space left on device"), std::string::npos) << tela();
}

// Without DATA the editor reports it and ends with status 1, so that the
// launcher reports the failure too.
TEST_F(Editor, NoDataFolderEndsWithStatusOne)
{
    fs::remove_all(data);
    EXPECT_EQ(corre(""), 2);  // the keys run out at the report
    EXPECT_NE(tela().find("QUINTARO : File [          DATA ]"), std::string::npos) << tela();
    EXPECT_EQ(corre(AVISO), 1);
}
