// Overlapping framed text windows on the 80 x 25 screen: up to 16 at once,
// each remembering the cells it covers, with text output, clearing, colours,
// the hardware cursor and a highlight-bar option list.
#pragma once
#include <cstddef>
#include <new>
#include <vector>

#include "platform/screen.h"

struct win {
    cell_info *save;  // under the window while visible; its own picture while hidden
    const char *title;
    unsigned char y1, x1;  // top frame row, left frame column
    unsigned char y2, x2;  // height and width, frame included
    unsigned char attr;    // frame, clearing, highlight base
    unsigned char tattr;   // text written by wputch, rows brought in by scrolling
    unsigned char type;    // open_window flags; 8 also marks a hidden window
    unsigned char cx;      // interior column of the last character written; 255: before column 0
    unsigned char cy;      // interior row of the text cursor
    unsigned char choice;  // option last highlighted by select
};
typedef win WINDOW;

constexpr int MAX_WINDOWS = 16;

extern cell_info *screen;

void init_CRT();
int open_window(unsigned char y1, unsigned char x1, unsigned char y2, unsigned char x2, unsigned char ink,
                unsigned char paper, const char *title, unsigned char type, const char *variable);
void close_window(int num);
void free_window(int num);
void wreset();
void hide_window(int num);
void show_window(int num);
void wmove(int num, int dy, int dx);
int select(int num);
// The same with the bar first on option inicial; with resto, F10 chooses the
// option under the bar as Enter does and sets *resto (the key that keeps the
// rest of a list offered).
int select(int num, int inicial, bool *resto);
void wcolor(int num, unsigned char ink, unsigned char paper);
void s_color(int num, unsigned char ink, unsigned char paper);
void wtcolor(int num, unsigned char ink, unsigned char paper);
void wgoto_XY(int num, unsigned char y, unsigned char x);
void wgotoxy(int num, unsigned char y, unsigned char x);
int wgetx(int num);
// The screen row and column of window num's top frame corner; false when
// there is no such window.
bool wplace(int num, int *row, int *col);
int wgety(int num);
// Writes text into the bottom frame line of visible window num, ending one
// frame cell before its right corner; the frame keeps its attribute.
void wfooter(int num, const char *text);
void wputch(int num, int ch);
void wputs(int num, const char *str);
void wprintf(int num, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void wcls(int num);
void wscroll_dw(int num);
void wscroll_up(int num);
int wgetche(int num);
void wgets(int num, char *str, int size);
int wscanf(int num, const char *fmt, ...) __attribute__((format(scanf, 2, 3)));
void cursor_off();
void cursor_on();
void cursor_block();
void cls();
[[noreturn]] void exit_mem();

// n value-initialised T from the heap (release with delete[]); running out of
// memory ends the program.
template <class T> T *new_or_exit(std::size_t n)
{
    T *p = new (std::nothrow) T[n]();
    if (!p) exit_mem();
    return p;
}

// The growing frames of the opening animation (type flag 16) of a window at
// (y1, x1), y2 rows by x2 columns, in the order they are drawn.
struct frame_box {
    int row, col, height, width;
};
std::vector<frame_box> opening_frames(int y1, int x1, int y2, int x2);
