// Structure files written by the test into a folder of its own and read into
// the solver's model, on a fresh headless screen; reports read off the status
// lines.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "kit/janelas.h"
#include "kit/mess.h"
#include "kit/programa.h"
#include "platform/keyboard.h"
#include "platform/progend.h"
#include "platform/screen.h"
#include "solver/portico.h"

namespace vesnado {

namespace fs = std::filesystem;

// The label on the Func line and the message on the Message line (code-page
// 860 bytes, blanks trimmed).
struct relato {
    std::string rotina, mensagem;
    bool operator==(const relato &) const = default;
};

inline std::ostream &operator<<(std::ostream &o, const relato &r)
{
    return o << r.rotina << ": " << r.mensagem;
}

inline std::string aparado(int linha, int coluna, int n)
{
    std::string s;
    for (int i = 0; i < n; i++) s += char(screen_cells()[linha * SCREEN_COLS + coluna + i].chr);
    size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// Runs f, which must report and then wait for a key: with none queued the
// run ends in that wait, leaving the report on the status lines.
template <class F> relato relato_de(F f)
{
    EXPECT_THROW(f(), program_end);
    return {aparado(23, 1, 10), aparado(23, 13, 66)};
}

inline std::string conteudo(const fs::path &p)
{
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class Modelo : public testing::Test {
protected:
    fs::path antes, pasta;

    void SetUp() override
    {
        screen_start_headless();
        while (key_queued() > 0) key_read_code();
        init_CRT();
        MessWin = FuncWin = -1;
        programa_set(programa::vesnado);
        DrawScreen();
        antes = fs::current_path();
        std::string modelo = (fs::temp_directory_path() / "solver-XXXXXX").string();
        pasta = mkdtemp(modelo.data());
        fs::current_path(pasta);
    }
    void TearDown() override
    {
        liberta_modelo();
        wreset();
        fs::current_path(antes);
        fs::remove_all(pasta);
    }
    // Writes the structure file E.dat and reads it, the listing going to E.RES.
    int le(const std::string &texto)
    {
        std::ofstream("E.dat", std::ios::binary) << texto;
        FILE *g = std::fopen("E.RES", "w");
        int r = daecon("E", g);
        std::fclose(g);
        return r;
    }
    std::string listagem() { return conteudo(pasta / "E.RES"); }
};

// texto with its first occurrence of de replaced by para.
inline std::string troca(std::string texto, const std::string &de, const std::string &para)
{
    size_t p = texto.find(de);
    EXPECT_NE(p, std::string::npos) << de;
    return p == std::string::npos ? texto : texto.replace(p, de.size(), para);
}

}  // namespace vesnado
