// A solved structure loaded as the plotter holds it while drawing: DATA with
// its files and the scratch files, FONTES the current folder, with the font
// the suite lays out there, so that labels are drawn as a user sees them.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/programa.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/tests/graphicsdir.h"
#include "plotter/escalas.h"
#include "plotter/mdisk.h"

namespace lumbrax {

// The drawing description of a frame of one material with the given rigid
// zones (two a bar), supports (node index, three codes) and, for each action,
// the six end forces of every bar as the solver writes them (nothing moves).
inline std::string des_de(const std::vector<float> &coord, const std::vector<int> &lnods, int nandr,
                          int ntram, const std::vector<float> &led,
                          const std::vector<std::vector<int>> &apoios,
                          const std::vector<std::vector<float>> &forcas)
{
    std::string s;
    auto linha = [&](const char *fmt, auto... v) {
        char b[200];
        std::snprintf(b, sizeof b, fmt, v...);
        s += b;
    };
    int nelem = int(lnods.size() / 2), npoin = int(coord.size() / 2);
    linha("%d %d %d %d\n", nelem, npoin, nandr, ntram);
    for (int b = 0; b < nelem; b++) linha("%d %d\n", lnods[2 * b], lnods[2 * b + 1]);
    for (int n = 0; n < npoin; n++) linha("%f %f\n", coord[2 * n], coord[2 * n + 1]);
    s += "1 3\n1 30000000.000000 0.250000 0.500000 \n";
    for (int b = 0; b < nelem; b++) s += "1 ";
    s += "\n";
    for (int b = 0; b < nelem; b++) linha("%d 1 %f %f\n", b, led[2 * b], led[2 * b + 1]);
    linha("%d\n", int(apoios.size()));
    for (const auto &a : apoios) linha("%d %d %d %d \n", a[0], a[1], a[2], a[3]);
    for (const auto &f : forcas) {
        for (int n = 0; n < npoin; n++) s += "0.000000 0.000000 \n";
        for (int b = 0; b < nelem; b++) {
            for (int k = 0; k < 6; k++) linha("%f ", f[6 * b + k]);
            s += "\n";
        }
    }
    return s;
}

class Solucao : public GraphicsDir {
protected:
    void SetUp() override
    {
        GraphicsDir::SetUp();
        programa_set(programa::lumbrax);
        std::filesystem::create_directory("DATA");
        std::filesystem::create_directory("FONTES");
        gzFile gz = gzopen("/usr/share/consolefonts/Lat15-VGA8.psf.gz", "rb");
        ASSERT_NE(gz, nullptr) << "the set-up installs console-setup-linux";
        std::string fonte;
        char b[4096];
        for (int n; (n = gzread(gz, b, sizeof b)) > 0;) fonte.append(b, size_t(n));
        gzclose(gz);
        write_file("FONTES/" + std::string(GFX_FONT_FILE), fonte);
    }
    void TearDown() override
    {
        liberta(0);
        larga_aux();
        GraphicsDir::TearDown();
    }
    // Graphics open in FONTES as the plotter opens them (or with the font
    // of the current directory).
    void abre_graficos()
    {
        open_graphics();
        MaxX = gfx_max_x();
        MaxY = gfx_max_y();
        MaxColors = gfx_max_colour() + 1;
        AspectRatio = 1.0;
        fampl = 1.0f;
    }
    static int at(int x, int y) { return gfx_pixels()[y * GFX_WIDTH + x]; }
    // The shipped example solved by the built solver, then loaded.
    void carrega_exemplo()
    {
        std::filesystem::copy_file(EXEMPLOS "/EXEMPLO.dat", "DATA/EXEMPLO.dat");
        std::filesystem::copy_file(EXEMPLOS "/EXEMPLO.SOL", "DATA/EXEMPLO.SOL");
        write_file("teclas", "EXEMPLO{Enter}{Esc}{Esc}");
        ASSERT_EQ(
            std::system("env -u KORVAN_TERMINAL -u KORVAN_CLOCK -u KORVAN_SCREEN KORVAN_KEYS=teclas " VESNADO
                        " > /dev/null 2>&1"),
            0);
        carrega("EXEMPLO", read_file("DATA/EXEMPLO.DES"), read_file("DATA/EXEMPLO.SOL"));
    }
    // Loads structure nome of DATA and stands in FONTES.
    void carrega(const char *nome, const std::string &des, const std::string &sol)
    {
        write_file("DATA/" + std::string(nome) + ".DES", des);
        write_file("DATA/" + std::string(nome) + ".SOL", sol);
        ASSERT_EQ(chdir("DATA"), 0);
        ASSERT_EQ(ini_fich(nome), 0);
        FILE *s;
        ASSERT_EQ(file_draw(nome, &s), 0);
        if (s) {
            ASSERT_EQ(file_comb(s), 0);
        }
        ASSERT_EQ(l_desenho(nome), 0);
        ASSERT_EQ(chdir("../FONTES"), 0);
    }
};

}  // namespace lumbrax
