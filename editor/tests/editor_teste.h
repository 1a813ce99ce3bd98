// The editor program driven by scripted keys on the headless screen, in a
// suite folder of the test's own with its DATA folder.
#pragma once
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "janelas.h"
#include "keyboard.h"
#include "mess.h"
#include "progend.h"
#include "quintaro.h"
#include "relogio.h"
#include "screen.h"
#include "tempdir.h"
#include "tick.h"

namespace fs = std::filesystem;

inline fs::path exemplos() { return fs::path(__FILE__).parent_path().parent_path().parent_path() / "examples/DATA"; }

class Editor : public TempDir {
protected:
    fs::path suite, data;

    void SetUp() override
    {
        TempDir::SetUp();
        suite = fs::current_path();
        data = suite / "DATA";
        fs::create_directory(data);
        novo_processo();
    }
    void TearDown() override
    {
        novo_processo();
        TempDir::TearDown();
    }
    void novo_processo()
    {
        relogio::prog_libertar();
        tick_detach();
        clock_mark_clear();
        screen_start_headless();
        key_queue_clear();
        wreset();
        init_CRT();
        MessWin = FuncWin = -1;
        fs::current_path(suite);
    }
    // Runs the editor on keys: the status it ended with (2 when the keys ran
    // out in a wait), the screen left as it stood.
    int corre(const std::string &teclas)
    {
        novo_processo();
        EXPECT_TRUE(key_push_notation(teclas));
        int status;
        try {
            status = quintaro(0, nullptr);
        } catch (const program_end &fim) {
            status = fim.status;
        }
        fs::current_path(suite);
        return status;
    }
    // Solves structure nome with the solver program: its exit status.
    int resolve(const std::string &nome)
    {
        write_file((suite / "resolve.keys").string(), nome + "{Enter}{Enter}");
        std::string cmd = "cd '" + suite.string() + "' && KORVAN_KEYS=resolve.keys " VESNADO_EXE " >/dev/null 2>&1";
        int r = std::system(cmd.c_str());
        return WIFEXITED(r) ? WEXITSTATUS(r) : -1;
    }
    // The stand-in plotter laid out beside DATA, as the suite lays out the real one.
    void poe_plotter() { fs::copy_file(ESBOVIN_STUB, suite / "esbovin", fs::copy_options::overwrite_existing); }
    std::string le(const std::string &nome) { return read_file((data / nome).string()); }
    void poe(const std::string &nome, const std::string &texto) { write_file((data / nome).string(), texto); }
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
// The main menu's GEOMETRIA for a name; EXIT confirmed.
inline std::string geometria(const std::string &nome) { return "{Enter}" + n(nome); }
const std::string SAIR = "{Up}{Enter}{Enter}";

}  // namespace teclas
