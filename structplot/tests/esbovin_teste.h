// A suite folder of the test's own for the structure plotter: DATA with the
// structure files a test writes, FONTES with the test font; the plotter run
// in-process on scripted keys, or its reader alone.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "kit/tests/programa_teste.h"
#include "platform/graphics.h"
#include "platform/tests/testfont.h"
#include "structplot/esbovin.h"
#include "structplot/escalas.h"
#include "structplot/mdisk.h"

namespace esbovin {

class Esbovin : public ProgramaTeste {
protected:
    void SetUp() override
    {
        ProgramaTeste::SetUp();
        unsetenv("KORVAN_PNG");
        unsetenv("KORVAN_GRAPHICS");
        std::filesystem::create_directory("DATA");
        std::filesystem::create_directory("FONTES");
        write_file(std::string("FONTES/") + GFX_FONT_FILE, psf1_font());
        programa_set(programa::esbovin);
    }
    void TearDown() override
    {
        gfx_close();
        liberta();
        ProgramaTeste::TearDown();
    }
    static void poe(const std::string &nome, const std::string &texto) { write_file("DATA/" + nome, texto); }
    // The plotter on a command line and keys: its status.
    int plotter(std::vector<std::string> args, const std::string &teclas = "")
    {
        args.insert(args.begin(), "esbovin");
        std::vector<char *> argv;
        for (std::string &a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        novo_processo();
        EXPECT_TRUE(key_push_notation(teclas));
        try {
            return esbovin::esbovin(int(args.size()), argv.data());
        } catch (const program_end &fim) {
            linha = fim.line ? fim.line : "";
            return fim.status;
        }
    }
    // The reader alone: 0 when it read the geometry, else the status it ended with.
    int le(const char *tipo, const char *nome)
    {
        novo_processo();
        try {
            l_desenho(tipo, nome);
            return 0;
        } catch (const program_end &fim) {
            linha = fim.line ? fim.line : "";
            return fim.status;
        }
    }
    // Graphics open as the plotter opens them, from FONTES; back in the suite folder.
    void abre_graficos()
    {
        Initialize();
        std::filesystem::current_path(dir);
        gfx_clear();
    }
    std::string linha;  // what the program left for the console
};

// Bars as pairs of nodes, for comparing with tables.
inline std::vector<std::pair<int, int>> barras()
{
    std::vector<std::pair<int, int>> b;
    for (int k = 0; k < nelem; k++) b.push_back({lnods[2 * k], lnods[2 * k + 1]});
    return b;
}

// The example's regular frame, 2 bays of 5 m and 3 storeys of 3 m, as the
// editor writes it at its first preview (no change counted yet).
const std::string GRELHA_2X3 = "Grelha\n1\n2 3 0 0 0\n2 0.000000\n5.000000 5.000000 \n3 0.000000\n"
                               "3.000000 3.000000 3.000000 \n";

}  // namespace esbovin
