// The editor program driven by scripted keys on the headless screen, in a
// suite folder of the test's own with its DATA folder.
#pragma once
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "editor/quintaro.h"
#include "kit/tests/programa_teste.h"
#include "platform/cp860.h"
#include "platform/screen.h"

namespace quintaro {

namespace fs = std::filesystem;

inline fs::path exemplos()
{
    return fs::path(__FILE__).parent_path().parent_path().parent_path() / "examples/DATA";
}

class Editor : public ProgramaTeste {
protected:
    fs::path suite, data;

    void SetUp() override
    {
        TempDir::SetUp();
        suite = fs::current_path();
        data = suite / "DATA";
        fs::create_directory(data);
    }
    int corre(const std::string &teclas) { return ProgramaTeste::corre(quintaro, teclas); }
    // Solves structure nome with the solver program: its exit status.
    int resolve(const std::string &nome)
    {
        write_file((suite / "resolve.keys").string(), nome + "{Enter}{Enter}");
        std::string cmd =
            "cd '" + suite.string() + "' && KORVAN_KEYS=resolve.keys " VESNADO_EXE " >/dev/null 2>&1";
        int r = std::system(cmd.c_str());
        return WIFEXITED(r) ? WEXITSTATUS(r) : -1;
    }
    // The stand-in plotter laid out beside DATA, as the suite lays out the real one.
    void poe_plotter()
    {
        fs::copy_file(ESBOVIN_STUB, suite / "esbovin", fs::copy_options::overwrite_existing);
    }
    std::string le(const std::string &nome) { return read_file((data / nome).string()); }
    void poe(const std::string &nome, const std::string &texto) { write_file((data / nome).string(), texto); }
    // Screen row r, or the whole screen, as UTF-8 text.
    static std::string utf8_linha(int r)
    {
        std::string s;
        for (int c = 0; c < SCREEN_COLS; c++) s += cp860_utf8[screen_cells()[r * SCREEN_COLS + c].chr];
        return s;
    }
    static std::string tela()
    {
        std::string s;
        for (int r = 0; r < SCREEN_ROWS; r++) s += utf8_linha(r) + "\n";
        return s;
    }
    // The Message line's interior, as the code-page-860 bytes the screen holds.
    static std::string mensagem()
    {
        std::string s;
        for (int c = 13; c < 79; c++) s += (char)screen_cells()[23 * SCREEN_COLS + c].chr;
        return s;
    }
};

// Key scripts of the screens, in the notation of key_push_notation.
namespace teclas {

inline std::string n(const std::string &v) { return v + "{Enter}"; }
// A value and its confirmation (Sim).
inline std::string sim(const std::string &v) { return v + "{Enter}{Enter}"; }
const std::string SIM = "{Enter}";
const std::string NAO = "{Down}{Enter}";
// A file that exists replaced (Sim), by a new entry (Não to starting from
// the stored data) or by one that starts from them (Sim).
const std::string NOVO = SIM + NAO;
const std::string ALTERA = SIM + SIM;
// The main menu's GEOMETRIA for a name; EXIT confirmed.
inline std::string geometria(const std::string &nome) { return "{Enter}" + n(nome); }
const std::string SAIR = "{Up}{Enter}{Enter}";

// A portal 4 m wide and 3 m high, fixed at both feet, typed node by node,
// as named steps so that a case can put keys before any of them.
struct passo {
    const char *nome;
    std::string teclas;
};
inline std::vector<passo> portal_passos(const std::string &nome)
{
    return {
        {"nome", geometria(nome)},
        {"titulo", sim("Portal simples") + "N"},
        {"contagens", n("4") + sim("3")},
        {"barra1", n("1") + n("1") + sim("2")},
        {"barra2", n("2") + n("2") + sim("3")},
        {"barra3", n("3") + n("4") + sim("3")},
        {"no1", n("1") + n("0") + sim("0")},
        {"no2", n("2") + n("0") + sim("3")},
        {"no3", n("3") + n("4") + sim("3")},
        {"no4", n("4") + n("4") + sim("0")},
        {"oferta", "N"},
        {"nboun", n("2")},
        {"nmats", n("1") + NAO + "{Down}{Down}{Enter}"},
        {"poisson", n("0.2") + SIM + SIM},
        {"betao", sim("B25")},
        {"aco", sim("A400")},
        {"B", n("0.3")},
        {"H", n("0.5")},
        {"rec", n("0.03") + SIM},
        {"tipos", sim("0")},
        {"apoio1", n("1") + n("1") + n("1") + sim("1")},
        {"apoio2", n("4") + n("1") + n("1") + sim("1")},
        {"fim", ""},  // the editor's menu again, the "created" notice on its Message line
    };
}
// The keys of the steps, with extra keys before the step named antes, or
// the steps named in troca replaced.
inline std::string chaves(const std::vector<passo> &passos, const std::string &antes,
                          const std::string &extra, const std::map<std::string, std::string> &troca = {})
{
    std::string k;
    for (const passo &p : passos) {
        auto t = troca.find(p.nome);
        k += (antes == p.nome ? extra : "") + (t == troca.end() ? p.teclas : t->second);
    }
    return k;
}
// The keys of the steps before the step named.
inline std::string antes_de(const std::vector<passo> &passos, const std::string &nome)
{
    std::string k;
    for (const passo &p : passos) {
        if (p.nome == nome) break;
        k += p.teclas;
    }
    return k;
}
inline std::string portal(const std::string &antes = "", const std::string &extra = "",
                          const std::string &nome = "PORTAL")
{
    return chaves(portal_passos(nome), antes, extra);
}
// The key that acknowledges an error report.
const std::string AVISO = "{Esc}";

}  // namespace teclas

}  // namespace quintaro
