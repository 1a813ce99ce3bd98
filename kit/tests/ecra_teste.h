// A fresh headless screen and window table for each kit test, with helpers
// to read cells and compare whole screens.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/janelas.h"
#include "kit/mess.h"
#include "kit/programa.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

// A blank screen, an empty key queue, no windows and no status lines, for
// program p.
inline void fresh_screen(programa p)
{
    screen_start_headless();
    wreset();
    init_CRT();
    MessWin = FuncWin = -1;
    programa_set(p);
}

class KitScreen : public testing::Test {
protected:
    void SetUp() override { fresh_screen(programa::vesnado); }
    void TearDown() override
    {
        wreset();
        programa_set(programa::vesnado);
    }
};

inline cell_info &cell_at(int r, int c) { return screen_cells()[r * SCREEN_COLS + c]; }

// Fills the screen with cells that differ from their neighbours in both
// character and attribute, so any cell put back wrongly shows.
inline void pattern()
{
    for (int i = 0; i < SCREEN_ROWS * SCREEN_COLS; i++)
        screen_cells()[i] = {(unsigned char)('!' + i % 90), (unsigned char)(i * 7 % 256)};
}

inline std::vector<cell_info> snapshot()
{
    return {screen_cells(), screen_cells() + SCREEN_ROWS * SCREEN_COLS};
}

// The first cell (row, column) where the screen differs from s, or "" if none.
inline std::string differs(const std::vector<cell_info> &s)
{
    const cell_info *now = screen_cells();
    for (int i = 0; i < SCREEN_ROWS * SCREEN_COLS; i++)
        if (s[i].chr != now[i].chr || s[i].color != now[i].color) {
            std::string at = "(";
            at += std::to_string(i / SCREEN_COLS);
            at += ", ";
            at += std::to_string(i % SCREEN_COLS);
            return at += ")";
        }
    return "";
}

// n raw character bytes (code page 860) from (r, c).
inline std::string text_at(int r, int c, int n)
{
    std::string s;
    for (int i = 0; i < n; i++) s += (char)cell_at(r, c + i).chr;
    return s;
}

// The status lines' interiors on screen row 23: the Message line's columns
// 13 to 78 (interior column k at screen column 13 + k), the Func line's 1 to 10.
inline std::string message_line() { return text_at(23, 13, 66); }
inline std::string func_line() { return text_at(23, 1, 10); }

// The clock window's ten cells: row 6, columns 62-71.
inline std::string clock_cells() { return text_at(6, 62, 10); }
