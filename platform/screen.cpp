#include "screen.h"

#include <cstdlib>
#include <cstdio>
#include <mutex>

#include "cp860.h"

namespace {

cell_info cells[SCREEN_ROWS * SCREEN_COLS];
int cur_row, cur_col;
cursor_shape cur_shape = cursor_shape::underline;
bool started, headless = true;
std::mutex screen_lock;

void blank_screen()
{
    for (cell_info &c : cells) c = {' ', 7};
    cur_row = cur_col = 0;
    cur_shape = cursor_shape::underline;
}

}  // namespace

void screen_start()
{
    if (started) return;
    screen_start_headless();
}

void screen_start_headless()
{
    blank_screen();
    started = true;
    headless = true;
}

void screen_stop()
{
    if (!started) return;
    if (const char *path = std::getenv("KORVAN_SCREEN")) {
        if (FILE *f = std::fopen(path, "w")) {
            std::fputs(screen_text().c_str(), f);
            std::fclose(f);
        }
    }
    started = false;
}

bool screen_headless() { return headless; }

cell_info *screen_cells() { return cells; }

void screen_cursor_to(int row, int col)
{
    cur_row = row;
    cur_col = col;
}

void screen_cursor_set_shape(cursor_shape shape) { cur_shape = shape; }
int screen_cursor_row() { return cur_row; }
int screen_cursor_col() { return cur_col; }
cursor_shape screen_cursor_get_shape() { return cur_shape; }

void screen_render() {}

void screen_put_direct(int row, int col, const cell_info *src, int n)
{
    std::lock_guard<std::mutex> hold(screen_lock);
    for (int i = 0; i < n && col + i < SCREEN_COLS; i++) cells[row * SCREEN_COLS + col + i] = src[i];
}

std::string screen_row_text(int row)
{
    std::string s;
    for (int c = 0; c < SCREEN_COLS; c++) s += cp860_utf8[cells[row * SCREEN_COLS + c].chr];
    return s;
}

std::string screen_text()
{
    std::string s;
    for (int r = 0; r < SCREEN_ROWS; r++) s += screen_row_text(r) + "\n";
    return s;
}
