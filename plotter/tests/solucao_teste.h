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
#include <map>
#include <string>
#include <vector>

#include "kit/programa.h"
#include "platform/fit.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/tests/graphicsdir.h"
#include "plotter/escalas.h"
#include "plotter/mdisk.h"
#include "plotter/mod3.h"
#include "plotter/tests/portico_teste.h"

namespace lumbrax {

// The drawing description of a frame of one material (E 3e7, A 0.25, I 0.5)
// with the given rigid zones (two a bar), supports (node index, three codes)
// and, for each action, the six end forces of every bar as the solver writes
// them and the displacements of the nodes (vertical, horizontal a node; none
// given: nothing moves).
inline std::string des_de(const std::vector<float> &coord, const std::vector<int> &lnods, int nandr,
                          int ntram, const std::vector<float> &led,
                          const std::vector<std::vector<int>> &apoios,
                          const std::vector<std::vector<float>> &forcas,
                          const std::vector<std::vector<float>> &desl = {})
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
    for (size_t a = 0; a < forcas.size(); a++) {
        const std::vector<float> &f = forcas[a];
        for (int n = 0; n < npoin; n++)
            if (a < desl.size()) linha("%f %f \n", desl[a][2 * n], desl[a][2 * n + 1]);
            else s += "0.000000 0.000000 \n";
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
    // of the current directory), the font's glyphs learnt for reading texts
    // back from the raster.
    void abre_graficos()
    {
        open_graphics();
        MaxX = gfx_max_x();
        MaxY = gfx_max_y();
        MaxColors = gfx_max_colour() + 1;
        AspectRatio = 1.0;
        fampl = 1.0f;
        aprende_glifos();
        limpa_ecra();
    }
    static int at(int x, int y) { return gfx_pixels()[y * GFX_WIDTH + x]; }

    // The picture as it is shown (the raster itself at full size), and the
    // pixel (x, y) of it.
    std::vector<unsigned char> mostrada;
    int largura_mostrada = GFX_WIDTH, altura_mostrada = GFX_HEIGHT;
    void fotografa()
    {
        picture_shown_size(&largura_mostrada, &altura_mostrada);
        mostrada = picture_reduced(largura_mostrada, altura_mostrada);
    }
    int visto(int x, int y) const { return mostrada[size_t(y) * size_t(largura_mostrada) + size_t(x)]; }
    // The picture shown at width x height pixels, as a terminal or a window
    // that small shows it, from a clear screen on.
    void mostra_em(int width, int height)
    {
        picture_shown_at(width, height);
        limpa_ecra();
    }

    // Each glyph of the font by its lit pixels, row by row.
    std::map<unsigned long long, char> glifos;
    unsigned long long celula(int x, int y) const
    {
        unsigned long long m = 0;
        for (int r = 0; r < GFX_GLYPH; r++)
            for (int c = 0; c < GFX_GLYPH; c++)
                if (x + c < largura_mostrada && y + r < altura_mostrada && visto(x + c, y + r) != 0)
                    m |= 1ull << (r * GFX_GLYPH + c);
        return m;
    }
    void aprende_glifos()
    {
        gfx_clear();
        gfx_set_viewport(0, 0, GFX_WIDTH - 1, GFX_HEIGHT - 1, true);
        gfx_set_text_align(GFX_LEFT, GFX_TOP);
        gfx_set_ink(15);
        const int por_linha = GFX_WIDTH / GFX_GLYPH;
        for (int c = 33; c < 256; c++) {
            char t[2] = {char(c), 0};
            gfx_write_text((c - 33) % por_linha * GFX_GLYPH, (c - 33) / por_linha * GFX_GLYPH, t);
        }
        fotografa();
        for (int c = 33; c < 256; c++) {
            unsigned long long m = celula((c - 33) % por_linha * GFX_GLYPH, (c - 33) / por_linha * GFX_GLYPH);
            if (m != 0) glifos.emplace(m, char(c));
        }
        gfx_clear();
    }
    // The n characters of a text whose box starts at the absolute pixel (x,
    // y) of the raster, read glyph by glyph ('?' for a cell that is no glyph)
    // from the picture as shown, where the text starts on the first pixel
    // whose block of the raster starts inside its box; without the blanks
    // around.
    std::string le_texto(int x, int y, int n)
    {
        fotografa();
        return le_na_fotografia(x, y, n);
    }
    std::string le_na_fotografia(int x, int y, int n) const
    {
        const picture_axis across{largura_mostrada, GFX_WIDTH}, down{altura_mostrada, GFX_HEIGHT};
        auto primeiro = [](const picture_axis &a, int p) {
            int64_t k = a.cell(p);
            return int(a.start(k) < p ? k + 1 : k);
        };
        int cx = primeiro(across, x), cy = primeiro(down, y);
        std::string t;
        for (int i = 0; i < n; i++) {
            unsigned long long m = celula(cx + i * GFX_GLYPH, cy);
            auto g = glifos.find(m);
            t += m == 0 ? ' ' : g == glifos.end() ? '?' : g->second;
        }
        size_t a = t.find_first_not_of(' '), b = t.find_last_not_of(' ');
        return a == std::string::npos ? "" : t.substr(a, b - a + 1);
    }
    // The texts of the drawing, where the drawing code placed them, as the
    // picture shows them.
    std::vector<std::string> textos()
    {
        fotografa();
        std::vector<std::string> r;
        for (const rotulo_posto &p : rotulos()) r.push_back(le_na_fotografia(p.x, p.y, int(p.texto.size())));
        return r;
    }
    // The first of the words whose glyphs do not stand whole side by side
    // anywhere in the picture as shown, each in its cell with nothing else
    // lit there; empty when all do.
    std::string falta(const std::vector<std::string> &palavras)
    {
        fotografa();
        int w = largura_mostrada - GFX_GLYPH + 1, h = altura_mostrada - GFX_GLYPH + 1;
        std::vector<unsigned long long> celulas(size_t(w) * size_t(h));
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) celulas[size_t(y) * size_t(w) + size_t(x)] = celula(x, y);
        std::map<char, unsigned long long> mascara;
        for (const auto &[m, c] : glifos) mascara[c] = m;
        for (const std::string &p : palavras) {
            int n = int(p.size());
            bool achada = false;
            for (int y = 0; y < h && !achada; y++)
                for (int x = 0; x + (n - 1) * GFX_GLYPH < w && !achada; x++) {
                    int i = 0;
                    while (i < n && celulas[size_t(y) * size_t(w) + size_t(x + i * GFX_GLYPH)] ==
                                        mascara[p[size_t(i)]])
                        i++;
                    achada = i == n;
                }
            if (!achada) return p;
        }
        return "";
    }
    // Every text of the drawing reads as itself in the picture as shown.
    ::testing::AssertionResult legiveis()
    {
        std::vector<std::string> lidos = textos();
        for (size_t i = 0; i < lidos.size(); i++) {
            const std::string &t = rotulos()[i].texto;
            size_t a = t.find_first_not_of(' '), b = t.find_last_not_of(' ');
            std::string esperado = a == std::string::npos ? "" : t.substr(a, b - a + 1);
            if (lidos[i] != esperado)
                return ::testing::AssertionFailure() << "\"" << esperado << "\" reads \"" << lidos[i] << "\"";
        }
        return ::testing::AssertionSuccess();
    }
    // No text's box meets another's, nor any line: once the texts' own
    // pixels are wiped off the raster (which is lost), no box holds a lit
    // pixel.
    ::testing::AssertionResult rotulos_livres()
    {
        const std::vector<rotulo_posto> &r = rotulos();
        for (size_t i = 0; i < r.size(); i++)
            for (size_t j = i + 1; j < r.size(); j++)
                if (r[i].x < r[j].x + r[j].largura && r[j].x < r[i].x + r[i].largura &&
                    r[i].y < r[j].y + r[j].altura && r[j].y < r[i].y + r[i].altura)
                    return ::testing::AssertionFailure()
                           << "\"" << r[i].texto << "\" meets \"" << r[j].texto << "\"";
        gfx_set_viewport(0, 0, GFX_WIDTH - 1, GFX_HEIGHT - 1, true);
        gfx_set_text_align(GFX_LEFT, GFX_TOP);
        gfx_set_ink(0);
        for (const rotulo_posto &p : r) gfx_write_text(p.x, p.y, p.texto.c_str());
        for (const rotulo_posto &p : r)
            for (int y = p.y; y < p.y + p.altura; y++)
                for (int x = p.x; x < p.x + p.largura; x++)
                    if (at(x, y) != 0)
                        return ::testing::AssertionFailure()
                               << "a line crosses \"" << p.texto << "\" at " << x << ", " << y;
        return ::testing::AssertionSuccess();
    }
    // The shipped example solved by the built solver, then loaded.
    void carrega_exemplo()
    {
        ASSERT_TRUE(resolve_exemplo());
        carrega("EXEMPLO", read_file("DATA/EXEMPLO.DES"), read_file("DATA/EXEMPLO.SOL"));
    }
    // Loads structure nome of DATA and stands in FONTES.
    void carrega(const char *nome, const std::string &des, const std::string &sol)
    {
        write_file("DATA/" + std::string(nome) + ".DES", des);
        write_file("DATA/" + std::string(nome) + ".SOL", sol);
        ASSERT_EQ(chdir("DATA"), 0);
        ASSERT_EQ(ini_fich(nome), 0);
        ASSERT_EQ(l_desenho(nome), 0);
        ASSERT_EQ(chdir("../FONTES"), 0);
    }
};

}  // namespace lumbrax
