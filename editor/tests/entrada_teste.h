// Whole entries of the editor driven by key scripts on the headless screen,
// in a private folder that holds the structure files.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "janelas.h"
#include "keyboard.h"
#include "mess.h"
#include "progend.h"
#include "programa.h"
#include "screen.h"
#include "tempdir.h"

namespace fs = std::filesystem;

// Keys: Sim and Não at a confirmation, the option n of a popup whose bar is
// on its first line.
inline const std::string SIM = "{Enter}", NAO = " {Enter}";
inline std::string opcao(int n) { return std::string(n, ' ') + "{Enter}"; }
inline std::string num(const std::string &v) { return v + "{Enter}"; }

struct Entrada : TempDir {
    void SetUp() override
    {
        TempDir::SetUp();
        screen_start_headless();
        key_queue_clear();
        wreset();
        init_CRT();
        programa_set(programa::quintaro);
        DrawScreen();
    }
    void TearDown() override
    {
        CloseScreen();
        wreset();
        TempDir::TearDown();
    }
    // Runs entry on keys; true when it returned having used every key.
    template <class F> bool corre(const std::string &keys, F entry)
    {
        key_queue_clear();
        EXPECT_TRUE(key_push_notation(keys));
        try {
            entry();
        } catch (const program_end &) {
            return false;
        }
        return key_queued() == 0;
    }
    static std::string mensagem()
    {
        std::string s;
        for (int c = 13; c < 79; c++) s += (char)screen_cells()[23 * SCREEN_COLS + c].chr;
        return s;
    }
    static std::string exemplo(const std::string &f) { return read_file(std::string(EXEMPLOS) + "/" + f); }
    // Solves structure nome of this folder with the solver program in a suite
    // folder of its own; the listing, or "" when the solver failed.
    std::string resolve(const std::string &nome, const std::string &pasta = "suite")
    {
        fs::create_directories(pasta + "/DATA");
        for (const char *ext : {".dat", ".SOL"}) fs::copy_file(nome + ext, pasta + "/DATA/" + nome + ext);
        write_file(pasta + "/keys", nome + "{Enter}{Enter}");
        std::string cmd = "cd " + pasta + " && KORVAN_KEYS=keys " + VESNADO + " >/dev/null 2>&1";
        if (std::system(cmd.c_str()) != 0) return "";
        return read_file(pasta + "/DATA/" + nome + ".RES");
    }
};
