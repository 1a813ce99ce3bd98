// A fresh headless screen and window table for each kit test, with helpers
// to read cells and compare whole screens.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "janelas.h"
#include "keyboard.h"
#include "mess.h"
#include "programa.h"
#include "screen.h"

class KitScreen : public testing::Test {
protected:
    void SetUp() override
    {
        screen_start_headless();
        while (key_queued() > 0) key_read_code();
        init_CRT();
        MessWin = FuncWin = -1;
        programa_set(programa::vesnado);
    }
    void TearDown() override
    {
        wreset();
        programa_set(programa::vesnado);
    }
};

// Fills the screen with cells that differ from their neighbours in both
// character and attribute, so any cell put back wrongly shows.
inline void pattern()
{
    for (int i = 0; i < SCREEN_ROWS * SCREEN_COLS; i++)
        screen[i] = {(unsigned char)('!' + i % 90), (unsigned char)(i * 7 % 256)};
}

inline std::vector<cell_info> snapshot() { return {screen, screen + SCREEN_ROWS * SCREEN_COLS}; }

// The first cell (row, column) where the screen differs from s, or "" if none.
inline std::string differs(const std::vector<cell_info> &s)
{
    for (int i = 0; i < SCREEN_ROWS * SCREEN_COLS; i++)
        if (s[i].chr != screen[i].chr || s[i].color != screen[i].color) {
            std::string at = "(";
            at += std::to_string(i / SCREEN_COLS);
            at += ", ";
            at += std::to_string(i % SCREEN_COLS);
            return at += ")";
        }
    return "";
}

inline cell_info &cell_at(int r, int c) { return screen[r * SCREEN_COLS + c]; }

// n raw character bytes (code page 860) from (r, c).
inline std::string text_at(int r, int c, int n)
{
    std::string s;
    for (int i = 0; i < n; i++) s += (char)cell_at(r, c + i).chr;
    return s;
}
