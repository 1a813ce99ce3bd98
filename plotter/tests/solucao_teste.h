// A solved structure loaded as the plotter holds it while drawing: DATA with
// its files and the scratch files, FONTES (with the font) the current folder.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "graphics.h"
#include "keyboard.h"
#include "mdisk.h"
#include "programa.h"
#include "screen.h"
#include "tempdir.h"
#include "testfont.h"

class Solucao : public TempDir {
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        unsetenv("KORVAN_PNG");
        unsetenv("KORVAN_GRAPHICS");
        screen_start_headless();
        programa_set(programa::lumbrax);
        std::filesystem::create_directory("DATA");
        std::filesystem::create_directory("FONTES");
        write_file("FONTES/" + std::string(GFX_FONT_FILE), psf1_font());
    }
    void TearDown() override
    {
        gfx_close();
        liberta(0);
        larga_aux();
        key_queue_clear();
        TempDir::TearDown();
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
