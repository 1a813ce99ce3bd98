/*
 * Keeps overlapping text windows directly in the screen's cell buffer. A window is known by its
 * slot in a shared table; opening it copies the screen below, shadow margin included, into a save
 * buffer, and hiding, showing, moving and closing swap that buffer with the screen. Since closing
 * puts back the screen as it was at opening, overlapping windows have to be closed newest first.
 * Text goes through wputch, which wraps and scrolls inside the frame and also echoes line input,
 * while menus only recolour rows.
 */
#include "kit/janelas.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>

#include "kit/func.h"
#include "platform/keyboard.h"
#include "platform/progend.h"

cell_info *screen = screen_cells();

namespace {

// The index is the window's number and null marks a free slot. open_window takes the lowest free
// one, so a number kept after closing may later name another window.
win *win_tab[MAX_WINDOWS];

// Frame characters; double-line with type flag 1, single-line without.
struct frame_chars {
    unsigned char ULC, URC, DLC, DRC, HT, VT;
};
constexpr frame_chars double_frame = {201, 187, 200, 188, 205, 186};
constexpr frame_chars single_frame = {218, 191, 192, 217, 196, 179};

// Bits of a window's type. HIDDEN is also its current state and flips at each exchange; the others
// stay as given to open_window.
constexpr unsigned char FRAME_DOUBLE = 1, SHADOW = 2, OPTIONS = 4, HIDDEN = 8, ANIMATE = 16;
constexpr unsigned char SHADOW_ATTR = 1;
constexpr int OPTION_LEN = 40;
constexpr int LINE_MAX = 800;

// The cell at (r, c), or null off the screen: save areas of windows at the
// right edge or the bottom row are clipped to the screen, so nothing is read
// or written outside the buffer and restoring stays exact.
cell_info *at(int r, int c)
{
    if (r < 0 || r >= SCREEN_ROWS || c < 0 || c >= SCREEN_COLS) return nullptr;
    return &screen[r * SCREEN_COLS + c];
}

void put(int r, int c, unsigned char ch, unsigned char attr)
{
    if (cell_info *p = at(r, c)) *p = {ch, attr};
}

void put_attr(int r, int c, unsigned char attr)
{
    if (cell_info *p = at(r, c)) p->color = attr;
}

win *slot(int num)
{
    if (num < 0 || num >= MAX_WINDOWS) return nullptr;
    return win_tab[num];
}

// y2 and x2 are a height and a width, not end positions. The save area adds one row and two
// columns for the shadow: a window of 4 by 55 keeps 5 by 57 cells.
int save_rows(const win *w) { return w->y2 + 1; }
int save_cols(const win *w) { return w->x2 + 2; }
int inner_rows(const win *w) { return w->y2 - 2; }
int inner_cols(const win *w) { return w->x2 - 2; }
bool hidden(const win *w) { return w->type & HIDDEN; }

cell_info *new_cells(int n) { return new_or_exit<cell_info>(n); }

// Copies the screen's save area into buf (true) or buf onto it (false).
void copy_area(const win *w, cell_info *buf, bool from_screen)
{
    for (int i = 0; i < save_rows(w); i++)
        for (int j = 0; j < save_cols(w); j++) {
            cell_info *p = at(w->y1 + i, w->x1 + j);
            // Cells off the screen are skipped but still count in the index, so saving and
            // restoring use the same layout.
            if (!p) continue;
            cell_info &b = buf[i * save_cols(w) + j];
            if (from_screen) b = *p;
            else *p = b;
        }
}

// Hiding and showing are the same exchange: the screen's save area goes into
// a fresh buffer and the kept one goes onto the screen.
void exchange(win *w)
{
    // The screen must be read before the kept picture covers it. Save holds the background while
    // the window is visible and the window's own picture while it is hidden.
    cell_info *now = new_cells(save_rows(w) * save_cols(w));
    copy_area(w, now, true);
    copy_area(w, w->save, false);
    delete[] w->save;
    w->save = now;
    w->type ^= HIDDEN;
}

void draw_frame(const frame_box &f, unsigned char attr, const frame_chars &fc)
{
    int bottom = f.row + f.height - 1, right = f.col + f.width - 1;
    for (int r = f.row; r <= bottom; r++)
        for (int c = f.col; c <= right; c++) {
            bool top_or_bottom = r == f.row || r == bottom, side = c == f.col || c == right;
            unsigned char ch = ' ';
            if (top_or_bottom && side)
                ch = r == f.row ? (c == f.col ? fc.ULC : fc.URC) : (c == f.col ? fc.DLC : fc.DRC);
            else if (top_or_bottom) ch = fc.HT;
            else if (side) ch = fc.VT;
            put(r, c, ch, attr);
        }
}

// The title replaces characters of the top frame row only; a title wider
// than the window is cut at the frame so that nothing outside the save
// area is ever written.
void draw_title(const win *w)
{
    int len = (int)std::strlen(w->title);
    // A title of 24 characters on a window 20 wide at column 10 starts at 10 - 2 = 8; its
    // characters for columns 8, 9, 30 and 31 are skipped.
    int start = w->x1 + (w->x2 - len) / 2;
    for (int i = 0; i < len; i++) {
        int c = start + i;
        if (c < w->x1 || c >= w->x1 + w->x2) continue;
        if (cell_info *p = at(w->y1, c)) p->chr = (unsigned char)w->title[i];
    }
}

void draw_shadow(const win *w)
{
    // For a window at row 5, column 10, 4 high and 20 wide, this darkens columns 30 and 31 of rows
    // 6 to 9, then columns 12 to 31 of row 9. The characters below stay as they are.
    for (int r = w->y1 + 1; r <= w->y1 + w->y2; r++)
        for (int c = w->x1 + w->x2; c <= w->x1 + w->x2 + 1; c++) put_attr(r, c, SHADOW_ATTR);
    for (int c = w->x1 + 2; c <= w->x1 + w->x2 + 1; c++) put_attr(w->y1 + w->y2, c, SHADOW_ATTR);
}

void first_display(win *w, const frame_chars &fc)
{
    // The background has to be saved before the first frame is drawn, or closing would bring back
    // parts of the window.
    copy_area(w, w->save, true);
    if (w->type & ANIMATE)
        for (const frame_box &f : opening_frames(w->y1, w->x1, w->y2, w->x2)) draw_frame(f, w->attr, fc);
    draw_frame({w->y1, w->x1, w->y2, w->x2}, w->attr, fc);
    if (w->title) draw_title(w);
    if (w->type & SHADOW) draw_shadow(w);
}

// Writes the option texts into the interior rows; leaves the text cursor
// after the last text written, or before column 0 when none was.
void fill_options(win *w, const char *variable)
{
    w->cx = 255;
    w->cy = 0;
    for (int i = 0; i < inner_rows(w); i++) {
        // The texts lie 40 bytes apart, one for each interior row, and one that fills its 40 bytes
        // needs no terminator. An empty one leaves its row blank, yet select still stops there.
        const char *text = variable + i * OPTION_LEN;
        if (text[0] == 0) continue;
        int n = 0;
        while (n < OPTION_LEN && n < inner_cols(w) && text[n]) {
            put(w->y1 + 1 + i, w->x1 + 1 + n, (unsigned char)text[n], w->attr);
            n++;
        }
        w->cy = (unsigned char)i;
        w->cx = (unsigned char)n;
    }
}

void release(int num)
{
    delete[] win_tab[num]->save;
    delete win_tab[num];
    win_tab[num] = nullptr;
}

void paint_row(const win *w, int row, unsigned char attr)
{
    for (int c = 0; c < inner_cols(w); c++) put_attr(w->y1 + 1 + row, w->x1 + 1 + c, attr);
}

void fill_row(const win *w, int row, unsigned char attr)
{
    for (int c = 0; c < inner_cols(w); c++) put(w->y1 + 1 + row, w->x1 + 1 + c, ' ', attr);
}

// Moves interior row from onto row to (screen cells of the interior).
void copy_row(const win *w, int from, int to)
{
    for (int c = 0; c < inner_cols(w); c++) {
        cell_info *src = at(w->y1 + 1 + from, w->x1 + 1 + c), *dst = at(w->y1 + 1 + to, w->x1 + 1 + c);
        if (src && dst) *dst = *src;
    }
}

// After a move, the picture's cells outside the window take the screen at
// the new place; shadow cells keep their own attribute so the shadow falls
// on the new background.
void refresh_outside(win *w)
{
    cell_info *pic = w->save;
    bool shadow = w->type & SHADOW;
    auto take = [&](int i, int j, bool whole) {
        cell_info *p = at(w->y1 + i, w->x1 + j);
        if (!p) return;
        cell_info &b = pic[i * save_cols(w) + j];
        if (whole || !shadow) b = *p;
        else b.chr = p->chr;
    };
    // The shadow starts one row down and two columns in, so the top right cells and the first two
    // of the bottom row are plain background and are taken whole.
    for (int j = w->x2; j <= w->x2 + 1; j++) {
        take(0, j, true);
        for (int i = 1; i < w->y2; i++) take(i, j, false);
    }
    for (int j = 0; j < 2; j++) take(w->y2, j, true);
    for (int j = 2; j <= w->x2 + 1; j++) take(w->y2, j, false);
}

unsigned char attribute(unsigned char ink, unsigned char paper) { return (unsigned char)(paper * 16 + ink); }

}  // namespace

std::vector<frame_box> opening_frames(int y1, int x1, int y2, int x2)
{
    // The longer inner side grows by one cell each way per step, the other in proportion. A window
    // of 4 by 12 has H = 2 and W = 10, so dx = 1, dy = 0.2 and n = 5: four frames, from 2 by 4 to
    // 3 by 10. The full-size frame is left to the caller.
    int H = y2 - 2, W = x2 - 2;
    int yc = y1 + H / 2, xc = x1 + W / 2;
    float dy, dx;
    int n;
    if (H > W) {
        dy = 1;
        dx = (float)W / (float)H;
        n = H / 2;
    } else {
        dx = 1;
        dy = W > 0 ? (float)H / (float)W : 0;
        n = W / 2;
    }
    std::vector<frame_box> frames;
    float py = dy, px = dx;
    for (int k = 1; k < n; k++) {
        // Only the steps are single precision: the sums are in double.
        frames.push_back(
            {yc - (int)(py + 0.5), xc - (int)(px + 0.5), (int)(2 * py + 0.05) + 2, (int)(2 * px + 0.5) + 2});
        py += dy;
        px += dx;
    }
    return frames;
}

void init_CRT()
{
    screen = screen_cells();
    // Slots are emptied without freeing their windows, unlike in wreset, so this belongs before
    // the first open_window.
    for (win *&w : win_tab) w = nullptr;
}

int open_window(unsigned char y1, unsigned char x1, unsigned char y2, unsigned char x2, unsigned char ink,
                unsigned char paper, const char *title, unsigned char type, const char *variable)
{
    int num = 0;
    while (num < MAX_WINDOWS && win_tab[num]) num++;
    // With no free slot the result is -1, which slot turns into null, so output to that number
    // draws nothing.
    if (num == MAX_WINDOWS) return -1;
    const frame_chars &fc = type & FRAME_DOUBLE ? double_frame : single_frame;
    win *w = new (std::nothrow) win;
    if (!w) exit_mem();
    unsigned char attr = attribute(ink, paper);
    *w = {nullptr, title, y1, x1, y2, x2, attr, attr, type, 0, 0, 0};
    w->save = new_cells(save_rows(w) * save_cols(w));
    win_tab[num] = w;
    if (!(type & HIDDEN)) first_display(w, fc);
    if ((type & OPTIONS) && !(type & HIDDEN) && variable) {
        fill_options(w, variable);
    } else {
        w->cx = 255;
        w->cy = 0;
    }
    return num;
}

void close_window(int num)
{
    win *w = slot(num);
    if (!w) return;
    // A hidden window is already off the screen; exchanging it would draw it again.
    if (!hidden(w)) exchange(w);
    release(num);
}

void free_window(int num)
{
    if (slot(num)) release(num);
}

void wreset()
{
    for (int num = 0; num < MAX_WINDOWS; num++) free_window(num);
}

void hide_window(int num)
{
    win *w = slot(num);
    if (w && !hidden(w)) exchange(w);
}

void show_window(int num)
{
    win *w = slot(num);
    if (w && hidden(w)) exchange(w);
}

void wmove(int num, int dy, int dx)
{
    win *w = slot(num);
    if (!w) return;
    bool was_visible = !hidden(w);
    // Hiding first moves the window's picture into save and uncovers the screen, so
    // refresh_outside can read the new surroundings without the window in the way.
    if (was_visible) exchange(w);
    w->y1 = (unsigned char)(w->y1 + dy);
    w->x1 = (unsigned char)(w->x1 + dx);
    refresh_outside(w);
    if (was_visible) exchange(w);
}

int select(int num)
{
    win *w = slot(num);
    return select(num, w ? w->choice : 0, nullptr);
}

int select(int num, int inicial, bool *resto)
{
    win *w = slot(num);
    int n = w ? inner_rows(w) : 0;
    if (n < 1) return -1;
    // Swaps ink and paper: 0x1F becomes 0xF1.
    unsigned char bar = (unsigned char)((w->attr << 4) | (w->attr >> 4));
    // Brings the start into 0 to n - 1: with 5 rows, -1 gives 4 and 7 gives 2.
    int cur = (inicial % n + n) % n;
    for (;;) {
        paint_row(w, cur, bar);
        unsigned code = key_read_code();
        paint_row(w, cur, w->attr);
        unsigned char ch = code & 0xFF, scan = (code >> 8) & 0xFF;
        // F10 accepts the row only for callers that pass resto. It is set to true here and never
        // to false, so the caller has to clear it first.
        bool f10 = resto && ch == 0 && scan == SCAN_F10;
        if (ch == 13 || ch == 10 || ch == 27 || f10) {
            // The row is kept on Escape too, so the next select without a start begins there.
            w->choice = (unsigned char)cur;
            if (f10) *resto = true;
            return ch == 27 ? -1 : cur;
        }
        if (ch == 32 || (ch == 0 && scan == SCAN_DOWN)) cur = (cur + 1) % n;
        else if (ch == 0 && scan == SCAN_UP) cur = (cur + n - 1) % n;
    }
}

void wcolor(int num, unsigned char ink, unsigned char paper)
{
    win *w = slot(num);
    if (!w) return;
    // Frame and interior are repainted, the shadow is not, and tattr keeps the colour of text
    // still to be written.
    w->attr = attribute(ink, paper);
    for (int r = 0; r < w->y2; r++)
        for (int c = 0; c < w->x2; c++) put_attr(w->y1 + r, w->x1 + c, w->attr);
}

void s_color(int num, unsigned char ink, unsigned char paper)
{
    // Nothing is repainted; the colour shows with the next wcls or menu bar.
    if (win *w = slot(num)) w->attr = attribute(ink, paper);
}

void wtcolor(int num, unsigned char ink, unsigned char paper)
{
    // Applies to characters written later and to rows scrolled in; wcls still clears with attr.
    if (win *w = slot(num)) w->tattr = attribute(ink, paper);
}

void wgotoxy(int num, unsigned char y, unsigned char x)
{
    win *w = slot(num);
    if (!w) return;
    w->cy = y;
    // cx is the column of the last character written, and the next one goes one further. Column 0
    // is therefore stored as 255, which wraps round to 0.
    w->cx = (unsigned char)(x - 1);
}

void wgoto_XY(int num, unsigned char y, unsigned char x)
{
    win *w = slot(num);
    if (!w) return;
    wgotoxy(num, y, x);
    screen_cursor_to(w->y1 + 1 + y, w->x1 + 1 + x);
}

int wgetx(int num)
{
    win *w = slot(num);
    return w ? w->cx : 0;
}

bool wplace(int num, int *row, int *col)
{
    win *w = slot(num);
    if (!w) return false;
    *row = w->y1;
    *col = w->x1;
    return true;
}

void wfooter(int num, const char *text)
{
    win *w = slot(num);
    if (!w || hidden(w)) return;
    // One frame character stays between the text and the corner: 10 characters on a window 40 wide
    // at column 10 fill columns 38 to 47, with the corner at 49. A text too long loses its
    // beginning.
    int n = (int)std::strlen(text), row = w->y1 + w->y2 - 1, first = w->x1 + w->x2 - 2 - n;
    for (int i = 0; i < n; i++)
        if (first + i > w->x1)
            if (cell_info *p = at(row, first + i)) p->chr = (unsigned char)text[i];
}

int wgety(int num)
{
    win *w = slot(num);
    return w ? w->cy : 0;
}

void wputch(int num, int ch)
{
    win *w = slot(num);
    if (!w || inner_rows(w) < 1 || inner_cols(w) < 1) return;
    int H = inner_rows(w), W = inner_cols(w);
    unsigned char c = w->cy, e = w->cx;
    switch (ch) {
    // Backspace, tab and carriage return only move the cursor; wrapping is settled when the next
    // character is written.
    case 8: w->cx--; return;
    case 9: w->cx += 4; return;
    case 13: w->cx = 255; return;
    case 10:
        c++;
        e = w->cx = 255;
        break;
    default: e++;
    }
    // A column above 128 means left of column 0. Two backspaces after a character in column 0
    // leave 254, so the next character gets 255 and lands at the end of the row above.
    if (e > 128 && ch != 10 && c > 0) {
        c--;
        e = (unsigned char)(W - 1);
    }
    if (e >= W && e < 128) {
        c++;
        e = 0;
    }
    // Backing up before column 0 of the first row stays at column 0:
    // text never leaves the interior.
    if (e >= W && ch != 10) e = 0;
    // Scrolling happens before the character is put, so it lands on the fresh bottom row.
    if (c > H - 1) {
        c = (unsigned char)(H - 1);
        wscroll_dw(num);
    }
    if (ch != 10) put(w->y1 + 1 + c, w->x1 + 1 + e, (unsigned char)ch, w->tattr);
    w->cy = c;
    w->cx = e;
}

void wputs(int num, const char *str)
{
    for (; *str; str++) wputch(num, (unsigned char)*str);
}

void wprintf(int num, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    std::string s = formata_va(fmt, ap);
    va_end(ap);
    wputs(num, s.c_str());
}

void wcls(int num)
{
    win *w = slot(num);
    if (!w) return;
    for (int r = 0; r < inner_rows(w); r++) fill_row(w, r, w->attr);
    w->cy = 0;
    w->cx = 255;
}

void wscroll_dw(int num)
{
    win *w = slot(num);
    if (!w || inner_rows(w) < 1) return;
    // Text moves up, so copying starts at the top: each row is read before it is overwritten.
    for (int r = 1; r < inner_rows(w); r++) copy_row(w, r, r - 1);
    fill_row(w, inner_rows(w) - 1, w->tattr);
}

void wscroll_up(int num)
{
    win *w = slot(num);
    if (!w || inner_rows(w) < 1) return;
    // Text moves down here, so copying starts at the bottom for the same reason.
    for (int r = inner_rows(w) - 1; r > 0; r--) copy_row(w, r - 1, r);
    fill_row(w, 0, w->tattr);
}

int wgetche(int num)
{
    cursor_on();
    int ch = key_read();
    wputch(num, ch);
    cursor_off();
    return ch;
}

// Extended keys (0 and a scan code) have no meaning in a line of text and
// are dropped, so the text never holds a stray zero byte.
void wgets(int num, char *str, int size)
{
    int len = 0;
    for (;;) {
        int ch = key_read();
        if (ch == 13 || ch == 10) break;
        if (ch == 0) {
            // Takes the scan code that follows the 0, which would otherwise be read as a typed
            // character.
            key_read();
        } else if (ch == 8) {
            if (len == 0) continue;
            len--;
            // Step back, blank, step back: after "AB" at the left edge cx goes from 1 to 0, the
            // blank covers column 1, and cx returns to 0.
            wputch(num, 8);
            wputch(num, 32);
            wputch(num, 8);
        } else if (len < size - 1) {
            // size counts the terminator, so a size of 9 takes 8 characters; further ones are
            // neither stored nor echoed.
            str[len++] = (char)ch;
            wputch(num, ch);
        }
    }
    if (size > 0) str[len] = 0;
    // In a window with one interior row this scrolls the typed line away.
    wputch(num, 10);
}

int wscanf(int num, const char *fmt, ...)
{
    char buf[LINE_MAX];
    wgets(num, buf, sizeof buf);
    va_list ap;
    va_start(ap, fmt);
    // The result is the number of values converted, or EOF when the line ends before the first
    // one.
    int n = std::vsscanf(buf, fmt, ap);
    va_end(ap);
    return n;
}

void cursor_off() { screen_cursor_set_shape(cursor_shape::hidden); }
void cursor_on() { screen_cursor_set_shape(cursor_shape::underline); }
void cursor_block() { screen_cursor_set_shape(cursor_shape::block); }

void cls()
{
    for (int i = 0; i < SCREEN_ROWS * SCREEN_COLS; i++) screen[i] = {' ', 7};
}

// Has to end the program: open_window goes on to use the window it could not allocate.
void exit_mem() { end_program(1, "Out of memory!"); }
