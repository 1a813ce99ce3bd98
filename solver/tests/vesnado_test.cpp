// The whole solver program driven by scripted keys on the headless screen,
// in a suite folder of the test's own whose DATA holds the structure files.
#include <sys/stat.h>
#include <sys/wait.h>

#include <cmath>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "bench/portico_regular.h"
#include "kit/inimod.h"
#include "kit/relogio.h"
#include "platform/lock.h"
#include "platform/tests/file_limit.h"
#include "platform/tick.h"
#include "solver/tests/estrutura_teste.h"
#include "solver/vesnado.h"

using namespace vesnado;

namespace {

fs::path exemplos() { return fs::path(__FILE__).parent_path().parent_path().parent_path() / "examples/DATA"; }
fs::path fixtures() { return fs::path(__FILE__).parent_path() / "data_vesnado"; }

std::vector<std::string> linhas(const std::string &texto)
{
    std::vector<std::string> v;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
}

std::vector<float> valores(const std::string &linha)
{
    std::vector<float> v;
    std::istringstream in(linha);
    for (float x; in >> x;) v.push_back(x);
    return v;
}

// The heading lines of the listing's sections: a text that marks each one,
// and whether a number (of an action or combination) follows the text.
struct marca {
    std::string texto, nome;
    bool numerada;
};

const std::vector<marca> marcas = {
    {"║  TÍTULO :", "titulo", false},
    {" Nº de Nós ", "contagens", false},
    {"║    MATERIAL ", "materiais", false},
    {"║   BARRA     NÓS    MAT. ║", "barras", false},
    {"║  NÓS      COORDENADAS   ║", "nos", false},
    {"║   BARRA       TIPO      ║", "tipos", false},
    {"║  NÓ DE APOIO ", "apoios", false},
    {"Nº de Acções Diferentes (Nacao)  =", "nacao", false},
    {"║      ACÇÃO nº :", "carga", true},
    {"RESULTADOS" + std::string(33, ' ') + "║", "resultados", false},
    {"RESULTADOS CARACTERíSTICOS", "caracteristicos", false},
    {"║   ACÇÃO nº :", "accao", true},
    {" DESLOCAMENTOS DOS NÓS ", "desl", false},
    {" ESFORÇOS FINAIS NAS BARRAS ", "esforcos", false},
    {"REACÇÕES NOS APOIOS", "reaccoes", false},
    {"COMBINAÇÕES DE ACÇÕES", "combinacoes", false},
    {"║   COMBINAÇÃO nº :", "comb", true},
    {"ESFORÇOS MÁXIMOS - POSITIVOS", "positivos", false},
    {"ESFORÇOS MÁXIMOS - NEGATIVOS", "negativos", false},
};

// The sections of a listing in the order they stand, one name per heading.
std::vector<std::string> seccoes(const std::string &listagem)
{
    std::vector<std::string> v;
    for (const std::string &l : linhas(listagem))
        for (const marca &m : marcas) {
            size_t p = l.find(m.texto);
            if (p == std::string::npos) continue;
            v.push_back(m.numerada ? m.nome + " " + std::to_string(std::atoi(l.c_str() + p + m.texto.size()))
                                   : m.nome);
        }
    return v;
}

// The data and loads part of a listing with n actions.
std::vector<std::string> seccoes_dos_dados(int n)
{
    std::vector<std::string> v = {"titulo", "contagens", "materiais", "barras",
                                  "nos",    "tipos",     "apoios",    "nacao"};
    for (int i = 1; i <= n; i++) v.push_back("carga " + std::to_string(i));
    return v;
}

// The structure records of the example's drawing description, from its
// numbering: bars storey by storey (columns, then beams, the right-hand roof
// beam removed), nodes level by level, beams of material 2, the rigid zones
// of each bar, the three fixed base nodes.
const char *const EXEMPLO_MODELO =
    "14 12 3 2\n"
    "1 4\n2 5\n3 6\n4 5\n5 6\n4 7\n5 8\n6 9\n7 8\n8 9\n7 10\n8 11\n9 12\n10 11\n"
    "0.000000 0.000000\n5.000000 0.000000\n10.000000 0.000000\n"
    "0.000000 3.000000\n5.000000 3.000000\n10.000000 3.000000\n"
    "0.000000 6.000000\n5.000000 6.000000\n10.000000 6.000000\n"
    "0.000000 9.000000\n5.000000 9.000000\n10.000000 9.000000\n"
    "2 3\n"
    "1 29000000.000000 0.120000 0.001600 \n"
    "2 29000000.000000 0.125000 0.002604 \n"
    "1 1 1 2 2 1 1 1 2 2 1 1 1 2 \n"
    "0 1 0.000000 0.250000\n1 1 0.000000 0.250000\n2 1 0.000000 0.250000\n"
    "3 1 0.200000 0.200000\n4 1 0.200000 0.200000\n"
    "5 1 0.250000 0.250000\n6 1 0.250000 0.250000\n7 1 0.250000 0.250000\n"
    "8 1 0.200000 0.200000\n9 1 0.200000 0.200000\n"
    "10 1 0.250000 0.250000\n11 1 0.250000 0.250000\n12 1 0.250000 0.000000\n"
    "13 1 0.200000 0.200000\n"
    "3\n"
    "0 1 1 1 \n1 1 1 1 \n2 1 1 1 \n";

}  // namespace

class Vesnado : public Estrutura {
protected:
    fs::path data;

    void SetUp() override
    {
        Estrutura::SetUp();
        data = pasta / "DATA";
        fs::create_directory(data);
        novo_processo();
    }
    void TearDown() override
    {
        novo_processo();
        Estrutura::TearDown();
    }
    // What a new process starts from: no windows, no clock, no model, the
    // suite folder as working directory.
    void novo_processo()
    {
        relogio::prog_libertar();
        tick_detach();
        clock_mark_clear();
        wreset();
        init_CRT();
        MessWin = FuncWin = -1;
        fim_cargas();
        liberta_modelo();
        fs::current_path(pasta);
    }
    void poe(const fs::path &origem, const std::string &nome)
    {
        fs::copy_file(origem / nome, data / nome, fs::copy_options::overwrite_existing);
    }
    // Runs the program on keys: the status it ended with (2 when the keys ran
    // out in a wait), the screen left as it stood.
    int corre(const std::string &teclas)
    {
        novo_processo();
        EXPECT_TRUE(key_push_notation(teclas));
        try {
            return vesnado::vesnado(0, nullptr);
        } catch (const program_end &fim) {
            return fim.status;
        }
    }
    std::set<std::string> ficheiros()
    {
        std::set<std::string> s;
        for (auto &e : fs::directory_iterator(data)) s.insert(e.path().filename().string());
        return s;
    }
    bool na_pasta_da_suite() { return fs::equivalent(fs::current_path(), pasta); }
    // The Message line, as the code-page-860 bytes the screen holds.
    static std::string mensagem()
    {
        std::string s;
        for (int c = 0; c < SCREEN_COLS; c++) s += char(screen_cells()[23 * SCREEN_COLS + c].chr);
        return s;
    }
};

TEST_F(Vesnado, ExemploResolvido)
{
    poe(exemplos(), "EXEMPLO.dat");
    poe(exemplos(), "EXEMPLO.SOL");
    // The keys run out at the wait of the success message.
    ASSERT_EQ(corre("EXEMPLO{Enter}"), 2);
    EXPECT_NE(mensagem().find("   SUCESS!!  : File <   EXEMPLO.RES > Created! "), std::string::npos)
        << mensagem();
    // The stored matrices stay in memory: no scratch file is left.
    EXPECT_EQ(ficheiros(),
              (std::set<std::string>{"EXEMPLO.dat", "EXEMPLO.SOL", "EXEMPLO.RES", "EXEMPLO.DES"}));

    std::string res = conteudo(data / "EXEMPLO.RES");
    std::vector<std::string> esperadas = seccoes_dos_dados(3);
    esperadas.insert(esperadas.end(), {"resultados", "caracteristicos"});
    for (int i = 1; i <= 3; i++)
        esperadas.insert(esperadas.end(), {"accao " + std::to_string(i), "desl", "esforcos", "reaccoes"});
    esperadas.push_back("combinacoes");
    for (int i = 1; i <= 3; i++)
        esperadas.insert(esperadas.end(), {"comb " + std::to_string(i), "desl", "esforcos", "reaccoes"});
    esperadas.insert(esperadas.end(), {"positivos", "negativos"});
    EXPECT_EQ(seccoes(res), esperadas);
    EXPECT_NE(res.find(" Nº de Nós             =   12      Nº de Barras                   =   14\n"
                       " Nº Nós por Barra      =    2      Nº de Graus de Libiberdade     =    3\n"
                       " Nº de Apoios          =    3      Nº de materiais                =    2\n"
                       " Nº de propriedades    =    3      Tipo de Saída de Resultados    =    3\n"
                       " Coeficiente de Poisson   ( Barras de Extremidades Rígidas )   =    0.200  \n\n"),
              std::string::npos);
    EXPECT_EQ(res.substr(0, 4), "╔═══");
    EXPECT_EQ(res.substr(res.size() - 4), "═╝\n\n");

    // The drawing description: the model records, then per action one
    // displacement line per node and one end-force line per bar.
    std::string des = conteudo(data / "EXEMPLO.DES");
    std::string modelo = EXEMPLO_MODELO;
    ASSERT_EQ(des.substr(0, modelo.size()), modelo);
    std::vector<std::string> resultados = linhas(des.substr(modelo.size()));
    ASSERT_EQ(resultados.size(), 3u * (12 + 14));
    const std::set<int> vigas = {4, 5, 9, 10, 14};
    for (int a = 0; a < 3; a++) {
        const std::string *bloco = &resultados[a * 26];
        for (int no = 1; no <= 12; no++) {
            std::vector<float> d = valores(bloco[no - 1]);
            ASSERT_EQ(d.size(), 2u) << bloco[no - 1];
            if (no <= 3) {  // fixed bases
                EXPECT_EQ(d[0], 0) << a << " " << no;
                EXPECT_EQ(d[1], 0) << a << " " << no;
            } else if (a == 0) {  // dead load: every column shortens, so every node goes down
                EXPECT_GT(d[0], 0) << no;
            } else if (a == 2) {  // wind from the left: every node moves to the right
                EXPECT_GT(d[1], 0) << no;
            }
        }
        // Transverse end forces of a bar balance its own load: 25 kN/m (dead)
        // and 10 kN/m (live) over the 5 m beams, plus 20 kN on beam 10; the
        // wind loads nodes only. Axial end forces balance (no axial load).
        for (int b = 1; b <= 14; b++) {
            std::vector<float> s = valores(bloco[12 + b - 1]);
            ASSERT_EQ(s.size(), 6u) << bloco[12 + b - 1];
            double carga = 0;
            if (vigas.count(b)) carga = a == 0 ? 125 : a == 1 ? 50 + (b == 10 ? 20 : 0) : 0;
            EXPECT_NEAR(s[2] + s[3], -carga, 0.01) << "action " << a + 1 << " bar " << b;
            EXPECT_NEAR(s[4] + s[5], 0, 0.01) << "action " << a + 1 << " bar " << b;
        }
    }

    // The same run answered: the program ends with status 0 in the suite folder.
    EXPECT_EQ(corre("EXEMPLO{Enter}{Enter}"), 0);
    EXPECT_TRUE(na_pasta_da_suite());
    EXPECT_EQ(mensagem().find("SUCESS"), std::string::npos);
}

TEST_F(Vesnado, FicheiroEmFaltaPedeOutroNome)
{
    struct {
        const char *presente, *nome, *mensagem;
    } casos[] = {
        {"EXEMPLO.SOL", "EXEMPLO", " Ficheiro .DAT Inexistente!"},
        {"EXEMPLO.dat", "EXEMPLO", " Ficheiro .SOL Inexistente!"},
        {"EXEMPLO.dat", "NADA", " Ficheiro .DAT Inexistente!"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.presente + std::string(" / ") + c.nome);
        fs::remove_all(data);
        fs::create_directory(data);
        poe(exemplos(), c.presente);
        const std::string nome = c.nome;
        EXPECT_EQ(corre(nome + "{Enter}"), 2);  // the keys run out at the report's wait
        EXPECT_NE(mensagem().find(c.mensagem), std::string::npos) << mensagem();
        EXPECT_NE(mensagem().find("VESNADO"), std::string::npos) << mensagem();
        // The prompt comes back: Escape there ends the program normally.
        EXPECT_EQ(corre(nome + "{Enter}{Enter}{Esc}"), 0);
        EXPECT_TRUE(na_pasta_da_suite());
        EXPECT_EQ(ficheiros(), std::set<std::string>{c.presente});
    }
}

TEST_F(Vesnado, UmCanoNoLugarDoFicheiroEInexistente)
{
    // A named pipe in place of the structure file, a link to an endless
    // device in place of the loads file: neither is a data file, the name
    // is asked again and nothing waits for a writer or reads without end.
    poe(exemplos(), "EXEMPLO.SOL");
    ASSERT_EQ(mkfifo((data / "EXEMPLO.dat").c_str(), 0600), 0);
    EXPECT_EQ(corre("EXEMPLO{Enter}"), 2);
    EXPECT_NE(mensagem().find(" Ficheiro .DAT Inexistente!"), std::string::npos) << mensagem();
    fs::remove(data / "EXEMPLO.dat");
    fs::remove(data / "EXEMPLO.SOL");
    poe(exemplos(), "EXEMPLO.dat");
    fs::create_symlink("/dev/zero", data / "EXEMPLO.SOL");
    EXPECT_EQ(corre("EXEMPLO{Enter}"), 2);
    EXPECT_NE(mensagem().find(" Ficheiro .SOL Inexistente!"), std::string::npos) << mensagem();
    EXPECT_EQ(corre("EXEMPLO{Enter}{Enter}{Esc}"), 0);
    EXPECT_EQ(ficheiros(), (std::set<std::string>{"EXEMPLO.dat", "EXEMPLO.SOL"}));
}

TEST_F(Vesnado, NomeDadoDepoisDeUmErro)
{
    poe(exemplos(), "EXEMPLO.dat");
    poe(exemplos(), "EXEMPLO.SOL");
    // A mistyped name, the report answered, then the right name from an
    // empty prompt.
    EXPECT_EQ(corre("EXEMPL{Enter}{Enter}EXEMPLO{Enter}{Enter}"), 0);
    EXPECT_TRUE(fs::exists(data / "EXEMPLO.RES"));
    EXPECT_TRUE(fs::exists(data / "EXEMPLO.DES"));
    EXPECT_FALSE(fs::exists(data / "EXEMPL.RES"));
}

TEST_F(Vesnado, EscapeNoPedidoTerminaSemCriarNada)
{
    poe(exemplos(), "EXEMPLO.dat");
    poe(exemplos(), "EXEMPLO.SOL");
    EXPECT_EQ(corre("{Esc}"), 0);
    EXPECT_TRUE(na_pasta_da_suite());
    EXPECT_EQ(ficheiros(), (std::set<std::string>{"EXEMPLO.dat", "EXEMPLO.SOL"}));
}

TEST_F(Vesnado, MecanismoTerminaComErroFatal)
{
    // A beam on two pins with a hinge at its middle node, where both bars are
    // hinged (Ld = 0 and Le = 0): that rotation has no stiffness at all, so
    // its pivot is exactly 0.
    poe(fixtures(), "ROTULA.dat");
    poe(fixtures(), "ROTULA.SOL");
    struct {
        const char *teclas, *origem, *mensagem;
        int estado;
    } passos[] = {
        {"ROTULA{Enter}", "GREDOC", " Pivot incorrecto!", 2},
        {"ROTULA{Enter}{Enter}", "VESNADO", " System Error: Fatal !", 2},
    };
    for (const auto &p : passos) {
        SCOPED_TRACE(p.teclas);
        EXPECT_EQ(corre(p.teclas), p.estado);
        EXPECT_NE(mensagem().find(p.mensagem), std::string::npos) << mensagem();
        EXPECT_NE(mensagem().find(p.origem), std::string::npos) << mensagem();
    }
    // Both reports answered: a failure is not a success to the caller.
    EXPECT_EQ(corre("ROTULA{Enter}{Enter}{Enter}"), 1);
    EXPECT_TRUE(na_pasta_da_suite());

    std::string res = conteudo(data / "ROTULA.RES");
    EXPECT_EQ(seccoes(res), seccoes_dos_dados(1));
    EXPECT_EQ(res.substr(res.size() - 2), "\n\n");
    // The drawing description holds the model records only.
    EXPECT_EQ(conteudo(data / "ROTULA.DES"),
              "2 3 0 0\n1 2\n2 3\n0.000000 0.000000\n2.000000 0.000000\n4.000000 0.000000\n"
              "1 3\n1 1024.000000 0.500000 1.000000 \n1 1 \n"
              "0 2 0.000000 0.000000\n1 3 0.000000 0.000000\n"
              "2\n0 0 1 1 \n2 0 1 1 \n");
    EXPECT_EQ(ficheiros(), (std::set<std::string>{"ROTULA.dat", "ROTULA.SOL", "ROTULA.RES", "ROTULA.DES"}));
}

TEST_F(Vesnado, ResultadosQueTransbordamTerminamComErroFatal)
{
    // A cantilever of 2 m under loads that are finite 4-byte reals: a
    // triangular 1e38 kN/m on EI = 1 overflows every result; a uniform
    // 1e30 kN/m on EI = 1e-9 bends it 2e39 m, more than a 4-byte real of
    // the drawing description holds. Neither is a success.
    const std::string consola = "Consola\n0\n2 1\n1\n1 2\n1\n0 0\n2\n2 0\n1 1 3 3 0.2\n0 0\n";
    const struct {
        const char *caso, *materiais, *grupo;
    } casos[] = {
        {"triangular 1e38", "1024 0.5 1 1\n", "3 1\n1 1e38\n"},
        {"uniform 1e30 on a soft bar", "0.001 1 0.000001 1\n", "1 1\n1 0 1e30\n"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        escreve(data / "C.dat", consola + c.materiais + "0\n1 1 1 1\n");
        escreve(data / "C.SOL", std::string("1\nENORME\n1\n") + c.grupo + "0\n0\n");
        EXPECT_EQ(corre("C{Enter}"), 2);
        EXPECT_NE(mensagem().find("Carga incorrecta!"), std::string::npos) << mensagem();
        EXPECT_NE(mensagem().find("COMPUT"), std::string::npos) << mensagem();
        EXPECT_EQ(corre("C{Enter}{Enter}{Enter}"), 1);
        EXPECT_EQ(mensagem().find("SUCESS"), std::string::npos) << mensagem();
        // The listing ends with the loads, the drawing description with the
        // supports: no result follows either.
        EXPECT_EQ(seccoes(conteudo(data / "C.RES")).back(), "carga 1");
        std::string des = conteudo(data / "C.DES");
        EXPECT_EQ(des.substr(des.size() - 11), "1\n0 1 1 1 \n");
    }
}

TEST_F(Vesnado, FalhaAntesDaAnaliseTerminaComEstado1)
{
    // No DATA folder; a listing that cannot be created (a folder holds its
    // name). Each failure is reported and the program ends with status 1.
    struct {
        const char *caso, *teclas, *causa;
        bool com_data;
    } casos[] = {
        {"sem DATA", "{Enter}", "ERRO : DATA: No such file or directory", false},
        {"listagem bloqueada", "EXEMPLO{Enter}{Enter}", "ERRO : Is a directory", true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        fs::remove_all(data);
        if (c.com_data) {
            fs::create_directory(data);
            poe(exemplos(), "EXEMPLO.dat");
            poe(exemplos(), "EXEMPLO.SOL");
            fs::create_directory(data / "EXEMPLO.RES");
        }
        const std::string teclas = c.teclas;
        // Without the last key the run stops at the report's wait, which
        // shows the system's reason last.
        EXPECT_EQ(corre(teclas.substr(0, teclas.size() - 7)), 2);
        EXPECT_NE(mensagem().find(c.causa), std::string::npos) << mensagem();
        EXPECT_NE(mensagem().find("VESNADO"), std::string::npos) << mensagem();
        EXPECT_EQ(corre(teclas), 1);
        EXPECT_TRUE(na_pasta_da_suite());
        if (c.com_data)
            EXPECT_EQ(ficheiros(), (std::set<std::string>{"EXEMPLO.dat", "EXEMPLO.SOL", "EXEMPLO.RES"}));
        else EXPECT_FALSE(fs::exists(data));
    }
}

namespace {

// The listing and drawing description of a single run on the example.
struct resultados {
    std::string res, des;
};

}  // namespace

// A disk that fills at any step of the run, from the data echo to the last
// byte of either file: the failure is reported, the run ends with status 1
// and never says created, and the earlier listing and drawing description
// stay whole beside no temporary.
TEST_F(Vesnado, AFullDiskLeavesTheEarlierResults)
{
    poe(exemplos(), "EXEMPLO.dat");
    poe(exemplos(), "EXEMPLO.SOL");
    ASSERT_EQ(corre("EXEMPLO{Enter}{Enter}"), 0);
    const long res = long(fs::file_size(data / "EXEMPLO.RES")),
               des = long(fs::file_size(data / "EXEMPLO.DES"));
    for (long limite : {0L, 1L, des / 2, des - 1, res / 2, res - 1}) {
        SCOPED_TRACE(limite);
        escreve(data / "EXEMPLO.RES", "an earlier listing\n");
        escreve(data / "EXEMPLO.DES", "an earlier description\n");
        // Every report answered.
        int estado = with_file_limit(limite, [&] {
            int r = corre("EXEMPLO{Enter}{Enter}{Enter}{Enter}");
            lift_file_limit();
            escreve(pasta / "ecra", screen_text());
            return r;
        });
        EXPECT_EQ(estado, 1);
        std::string ecra = conteudo(pasta / "ecra");
        EXPECT_EQ(ecra.find("SUCESS"), std::string::npos) << ecra;
        EXPECT_EQ(conteudo(data / "EXEMPLO.RES"), "an earlier listing\n");
        EXPECT_EQ(conteudo(data / "EXEMPLO.DES"), "an earlier description\n");
        EXPECT_EQ(ficheiros(),
                  (std::set<std::string>{"EXEMPLO.dat", "EXEMPLO.SOL", "EXEMPLO.RES", "EXEMPLO.DES"}));
    }
}

// The reason is the system's, shown in turn with the file that failed.
TEST_F(Vesnado, AFullDiskIsReportedWithItsReason)
{
    poe(exemplos(), "EXEMPLO.dat");
    poe(exemplos(), "EXEMPLO.SOL");
    with_file_limit(100, [&] {
        corre("EXEMPLO{Enter}");  // the keys run out at the file error report
        lift_file_limit();
        escreve(pasta / "mensagem", mensagem());
        return 0;
    });
    std::string m = conteudo(pasta / "mensagem");
    EXPECT_NE(m.find("ERRO : File too large"), std::string::npos) << m;
}

// Two solvers started together on one structure, as programs of their own:
// one waits for the other, and the files are those of a single run, byte
// for byte, every time.
TEST_F(Vesnado, TwoSolversAtOnceLeaveTheFilesOfOneRun)
{
    poe(exemplos(), "EXEMPLO.dat");
    poe(exemplos(), "EXEMPLO.SOL");
    escreve(pasta / "resolve.keys", "EXEMPLO{Enter}{Enter}");
    auto corre_solver = [&] {
        std::string cmd =
            "cd '" + pasta.string() + "' && KORVAN_KEYS=resolve.keys " VESNADO_EXE " >/dev/null 2>&1";
        int r = std::system(cmd.c_str());
        return WIFEXITED(r) ? WEXITSTATUS(r) : -1;
    };
    ASSERT_EQ(corre_solver(), 0);
    const resultados um = {conteudo(data / "EXEMPLO.RES"), conteudo(data / "EXEMPLO.DES")};
    for (int par = 0; par < 30; par++) {
        SCOPED_TRACE(par);
        fs::remove(data / "EXEMPLO.RES");
        fs::remove(data / "EXEMPLO.DES");
        int a = -1, b = -1;
        std::thread ta([&] { a = corre_solver(); });
        std::thread tb([&] { b = corre_solver(); });
        ta.join();
        tb.join();
        EXPECT_EQ(a, 0);
        EXPECT_EQ(b, 0);
        EXPECT_EQ(conteudo(data / "EXEMPLO.RES"), um.res);
        EXPECT_EQ(conteudo(data / "EXEMPLO.DES"), um.des);
        EXPECT_EQ(ficheiros(),
                  (std::set<std::string>{"EXEMPLO.dat", "EXEMPLO.SOL", "EXEMPLO.RES", "EXEMPLO.DES"}));
    }
}

// While another program holds the structure, the solver waits a short
// while, then is refused with its numbered error and writes nothing.
TEST_F(Vesnado, AStructureInUseIsRefused)
{
    poe(exemplos(), "EXEMPLO.dat");
    poe(exemplos(), "EXEMPLO.SOL");
    fs::current_path(data);
    dos_lock outro;
    ASSERT_EQ(dos_lock_take(outro, "EXEMPLO", 0), 0);
    EXPECT_EQ(corre("EXEMPLO{Enter}"), 2);  // the keys run out at the report
    EXPECT_NE(mensagem().find(" Estrutura em uso por outro programa!"), std::string::npos) << mensagem();
    EXPECT_NE(mensagem().find("VESNADO"), std::string::npos) << mensagem();
    dos_lock_release(outro);
    EXPECT_EQ(ficheiros(), (std::set<std::string>{"EXEMPLO.dat", "EXEMPLO.SOL"}));
}

// What a run killed outright left of its temporaries goes at the next run
// on that structure; another structure's stays for its own.
TEST_F(Vesnado, TemporariesOfAKilledRunAreClearedByTheNext)
{
    poe(exemplos(), "EXEMPLO.dat");
    poe(exemplos(), "EXEMPLO.SOL");
    escreve(data / ".EXEMPLO.RES.tmp-aB3dE5", "half a listing");
    escreve(data / ".exemplo.DES.tmp-Zz0Yy1", "half a description");
    escreve(data / ".OUTRA.RES.tmp-aB3dE5", "another structure's");
    EXPECT_EQ(corre("EXEMPLO{Enter}{Enter}"), 0);
    EXPECT_EQ(ficheiros(), (std::set<std::string>{"EXEMPLO.dat", "EXEMPLO.SOL", "EXEMPLO.RES", "EXEMPLO.DES",
                                                  ".OUTRA.RES.tmp-aB3dE5"}));
}

// Where OpenBLAS cannot be loaded (here a file of its name that is no
// library, found first), every front takes the plain loops: a frame whose
// larger fronts take the library otherwise is solved, its drawing
// description's numbers those of a run with the library to the last printed
// decimal or one unit of it.
TEST_F(Vesnado, WithoutTheDenseKernelsLibraryTheFrameIsSolvedAlike)
{
    fs::current_path(data);
    escreve_portico_dat({30, 30, 3}, "P");
    escreve_portico_sol({30, 30, 3}, "P");
    fs::create_directory(pasta / "sem");
    escreve(pasta / "sem" / "libopenblas.so.0", "not a library\n");
    escreve(pasta / "resolve.keys", "P{Enter}{Enter}");
    auto corre_solver = [&](const std::string &ambiente) {
        std::string cmd = "cd '" + pasta.string() + "' && " + ambiente +
                          " KORVAN_KEYS=resolve.keys " VESNADO_EXE " >/dev/null 2>&1";
        int r = std::system(cmd.c_str());
        return WIFEXITED(r) ? WEXITSTATUS(r) : -1;
    };
    ASSERT_EQ(corre_solver(""), 0);
    const std::string com = conteudo(data / "P.DES");
    ASSERT_EQ(corre_solver("LD_LIBRARY_PATH='" + (pasta / "sem").string() + "'"), 0);
    const std::string sem = conteudo(data / "P.DES");
    std::istringstream a(com), b(sem);
    int numeros = 0;
    for (std::string x, y; a >> x;) {
        ASSERT_TRUE(b >> y);
        double u = std::stod(x), v = std::stod(y);
        EXPECT_NEAR(u, v, 1.5e-6 * std::max(1.0, std::fabs(u))) << "number " << numeros;
        numeros++;
    }
    std::string resto;
    EXPECT_FALSE(b >> resto) << resto;
}
