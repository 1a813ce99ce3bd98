#include "platform/screen.h"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "platform/cp860.h"
#include "platform/keyboard.h"
#include "platform/palette.h"
#include "platform/progend.h"
#include "platform/terminal.h"
#include "platform/tick.h"

namespace {

constexpr int CELLS = SCREEN_ROWS * SCREEN_COLS;
// Set by the program that enters the alternate screen; its children find it
// and leave the screen switching to it.
const char ALT_MARK[] = "KORVAN_TERMINAL";
// Attributes, cursor shape and visibility back to the terminal's defaults.
const char MODE_RESET[] = "\x1b[0m\x1b[0 q\x1b[?25h";
const char LEAVE_ALT_SCREEN[] = "\x1b[?1049l";
// The terminal's own 16 colours back (OSC 104).
const char PALETTE_RESET[] = "\x1b]104\x1b\\";
// PC colour order to the terminal's (ANSI) order.
constexpr int ANSI_ORDER[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The array belongs to the program's thread, which alone reads and writes it
// (the kit does so without the lock). Cells written from another thread (the
// clock's) wait in posted until the program's thread takes them in, at its
// next render: every wait renders.
const std::thread::id program_thread = std::this_thread::get_id();
cell_info cells[CELLS];
cell_info posted[CELLS];
bool is_posted[CELLS], any_posted;
cell_info waited[CELLS];  // the screen when a key was last asked for
bool have_waited;
// Where the last screen goes: KORVAN_SCREEN taken from the directory the
// program started in, as the programs change into DATA (and may end there).
std::string screen_file;
int cur_row, cur_col;
cursor_shape cur_shape = cursor_shape::underline;
bool started, headless = true;
std::mutex screen_lock;

// The terminal back end. The signal handlers read original, in_fd, out_fd and
// restore_bytes, which are fixed before the handlers are installed.
struct terminal {
    int in_fd = -1, out_fd = -1;
    termios original, raw;
    bool active;      // raw mode, output ours
    bool open;        // started and not stopped (also while a child runs)
    bool alt_screen;  // this program entered the alternate screen
    bool palette;     // and set the PC colours in the terminal's palette
    bool repaint;     // the next render sends every cell
    bool too_small;   // the notice is showing instead of the screen
    int rows, cols;   // the terminal's size at the last render
    cell_info shown[CELLS];
    int shown_row, shown_col;
    cursor_shape shown_shape;
    char restore_bytes[64];
    size_t restore_len;
} term;
volatile std::sig_atomic_t resized;
void (*picture_present)(bool resized);
bool picture_hold;

// With the lock held, on the program's thread.
void take_posted()
{
    if (!any_posted) return;
    for (int i = 0; i < CELLS; i++)
        if (is_posted[i]) cells[i] = posted[i], is_posted[i] = false;
    any_posted = false;
}

// With the lock held: what was posted before goes with the old screen.
void blank_screen()
{
    take_posted();
    for (cell_info &c : cells) c = {' ', 7};
    cur_row = cur_col = 0;
    cur_shape = cursor_shape::underline;
}

void write_all(int fd, const char *s, size_t n)
{
    while (n > 0) {
        ssize_t w = write(fd, s, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return;
        s += w;
        n -= (size_t)w;
    }
}

// Async-signal-safe: the mode and the screen as they were found.
void restore_terminal_now()
{
    write_all(term.out_fd, term.restore_bytes, term.restore_len);
    tcsetattr(term.in_fd, TCSANOW, &term.original);
}

void on_resize(int) { resized = 1; }

void install_handlers()
{
    fatal_signals_catch();
    struct sigaction sa {};
    sigemptyset(&sa.sa_mask);
    sa.sa_handler = on_resize;
    sa.sa_flags = SA_RESTART;  // a wait for a key (poll) still returns and repaints
    sigaction(SIGWINCH, &sa, nullptr);
}

void remove_handlers() { std::signal(SIGWINCH, SIG_DFL); }

std::string move_to(int row, int col)
{
    return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(col + 1) + "H";
}

// Cell i of the screen, shown as c.
void append_cell(std::string &out, int i, cell_info c, int &color)
{
    if (c.color != color) {
        color = c.color;
        out += attr_sgr(c.color);
    }
    out += cp860_utf8[c.chr];
    term.shown[i] = c;
}

// The changed cells, each run of them after one cursor move.
void append_changes(std::string &out)
{
    int color = -1, next = -1;  // next: where the terminal's cursor stands
    for (int i = 0; i < CELLS; i++) {
        if (!term.repaint && cells[i].chr == term.shown[i].chr && cells[i].color == term.shown[i].color)
            continue;
        if (i != next || i % SCREEN_COLS == 0) out += move_to(i / SCREEN_COLS, i % SCREEN_COLS);
        append_cell(out, i, cells[i], color);
        next = i + 1;
    }
}

void append_cursor(std::string &out, bool moved)
{
    if (!moved && cur_row == term.shown_row && cur_col == term.shown_col && cur_shape == term.shown_shape)
        return;
    if (cur_shape == cursor_shape::hidden) {
        out += "\x1b[?25l";
    } else {
        out += move_to(cur_row, cur_col);
        out += cur_shape == cursor_shape::block ? "\x1b[1 q" : "\x1b[3 q";
        out += "\x1b[?25h";
    }
    term.shown_row = cur_row;
    term.shown_col = cur_col;
    term.shown_shape = cur_shape;
}

// True when the terminal can hold the screen; otherwise shows the notice once.
bool check_size(std::string &out)
{
    if (resized) {
        resized = 0;
        term.repaint = true;
    }
    winsize ws{};
    if (ioctl(term.out_fd, TIOCGWINSZ, &ws) != 0 || ws.ws_row == 0) ws = {SCREEN_ROWS, SCREEN_COLS, 0, 0};
    term.rows = ws.ws_row;
    term.cols = ws.ws_col;
    if (ws.ws_row >= SCREEN_ROWS && ws.ws_col >= SCREEN_COLS) {
        if (term.too_small) term.repaint = true;
        term.too_small = false;
        return true;
    }
    if (!term.too_small || term.repaint) {
        std::string notice =
            "O terminal tem " + std::to_string(ws.ws_col) + " x " + std::to_string(ws.ws_row) +
            ": o KORVAN precisa de 80 x 25. Aumente-o para continuar (Ctrl-C termina o programa).";
        out += "\x1b[0m\x1b[2J\x1b[H\x1b[?25l" + cp860_to_utf8(notice);
    }
    term.too_small = true;
    term.repaint = false;
    return false;
}

// A full repaint writes every cell over what is shown, so that no blank
// frame comes between one picture and the next; only the terminal's area
// outside the 80 x 25 cells is cleared.
void append_outside(std::string &out)
{
    if (term.cols > SCREEN_COLS)
        for (int r = 0; r < SCREEN_ROWS; r++) out += move_to(r, SCREEN_COLS) + "\x1b[0m\x1b[K";
    if (term.rows > SCREEN_ROWS) out += move_to(SCREEN_ROWS, 0) + "\x1b[0m\x1b[J";
}

void render_locked()
{
    if (!term.active) return;
    std::string out;
    if (check_size(out)) {
        bool full = term.repaint;
        if (full) append_outside(out);
        append_changes(out);
        term.repaint = false;
        append_cursor(out, full || !out.empty());
    }
    write_all(term.out_fd, out.data(), out.size());
}

// The terminal's colours 0-15 set to the PC's 16 (OSC 4), so that light grey
// is the PC's #AAAAAA and not a terminal's near-white: white and yellow ink on
// it stay readable. The Linux console's own palette is already the PC's; and
// its older versions may not skip the sequence, so it is left alone there.
bool palette_wanted()
{
    const char *name = std::getenv("TERM");
    std::string t = name ? name : "";
    return !t.empty() && t != "dumb" && t.rfind("linux", 0) != 0 && t.rfind("con", 0) != 0;
}

std::string palette_set()
{
    std::string s;
    for (int pc = 0; pc < 16; pc++) {
        const unsigned char *rgb = pc_palette[pc];
        char entry[40];
        std::snprintf(entry, sizeof entry, "\x1b]4;%d;rgb:%02x/%02x/%02x\x1b\\",
                      ANSI_ORDER[pc % 8] + pc / 8 * 8, rgb[0], rgb[1], rgb[2]);
        s += entry;
    }
    return s;
}

void set_restore_bytes()
{
    std::string s = MODE_RESET;
    if (term.palette) s += PALETTE_RESET;
    if (term.alt_screen) s += LEAVE_ALT_SCREEN;
    std::memcpy(term.restore_bytes, s.data(), s.size());
    term.restore_len = s.size();
}

void stop_terminal()
{
    std::lock_guard<std::mutex> hold(screen_lock);
    if (!term.open) return;
    restore_terminal_now();
    if (term.alt_screen) unsetenv(ALT_MARK);
    term.open = term.active = false;
    remove_handlers();
}

void load_key_file(const char *path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        std::fprintf(stderr, "%s: cannot read the key file %s (KORVAN_KEYS): %s\n",
                     program_invocation_short_name, path, std::strerror(errno));
        end_program(2);
    }
    if (!key_push_notation(text.str())) {
        std::fprintf(stderr,
                     "%s: the key file %s (KORVAN_KEYS) is malformed: use plain characters, "
                     "{Enter} {Esc} {Tab} {Bksp} {Up} {Down} {Left} {Right} {Home} {End} {PgUp} {PgDn} "
                     "{Ins} {Del} {F1}..{F10}, and {{ for a brace\n",
                     program_invocation_short_name, path);
        end_program(2);
    }
}

std::string text_of(const cell_info *screen)
{
    std::string s;
    for (int i = 0; i < CELLS; i++) {
        s += cp860_utf8[screen[i].chr];
        if (i % SCREEN_COLS == SCREEN_COLS - 1) s += '\n';
    }
    return s;
}

}  // namespace

std::string attr_sgr(unsigned char color)
{
    int ink = color & 15, paper = (color >> 4) & 7;
    std::string s = "\x1b[0;" + std::to_string(ink < 8 ? 30 + ANSI_ORDER[ink] : 90 + ANSI_ORDER[ink - 8]) +
                    ";" + std::to_string(40 + ANSI_ORDER[paper]);
    if (color & 0x80) s += ";5";
    return s + "m";
}

void screen_start()
{
    if (started) return;
    const char *shot = std::getenv("KORVAN_SCREEN");
    char here[4096];
    screen_file = shot ? shot : "";
    if (!screen_file.empty() && shot[0] != '/' && getcwd(here, sizeof here)) {
        screen_file = here + ("/" + screen_file);
        setenv("KORVAN_SCREEN", screen_file.c_str(), 1);  // the same file for a child started elsewhere
    }
    if (const char *keys = std::getenv("KORVAN_KEYS")) {
        screen_start_headless();
        // A child of a scripted run goes on with its parent's keys.
        if (!key_handover_receive()) load_key_file(keys);
        return;
    }
    std::string error;
    if (!screen_start_terminal(STDIN_FILENO, STDOUT_FILENO, &error)) {
        std::fprintf(stderr, "%s: %s; to run from a key file set KORVAN_KEYS\n",
                     program_invocation_short_name, error.c_str());
        end_program(2);
    }
    key_handover_receive();
}

void screen_start_headless()
{
    stop_terminal();
    key_queue_clear();
    std::lock_guard<std::mutex> hold(screen_lock);
    blank_screen();
    have_waited = false;
    started = true;
    headless = true;
}

bool screen_start_terminal(int in_fd, int out_fd, std::string *error)
{
    stop_terminal();
    std::lock_guard<std::mutex> hold(screen_lock);
    termios found;
    if (tcgetattr(in_fd, &found) != 0) {
        *error = std::string("the input is not a terminal (") + std::strerror(errno) + ")";
        return false;
    }
    term.in_fd = in_fd;
    term.out_fd = out_fd;
    term.original = term.raw = found;
    cfmakeraw(&term.raw);
    term.raw.c_oflag |= OPOST;  // a stray message on stderr still starts its lines at the left
    term.raw.c_cc[VMIN] = 1;
    term.raw.c_cc[VTIME] = 0;
    term.alt_screen = std::getenv(ALT_MARK) == nullptr;
    if (term.alt_screen) setenv(ALT_MARK, "1", 1);
    term.palette = term.alt_screen && palette_wanted();
    set_restore_bytes();
    term.open = term.active = term.repaint = true;
    term.too_small = false;
    term.shown_row = -1;
    install_handlers();
    static bool exit_registered;  // a program that calls exit() still restores
    if (!exit_registered) exit_registered = std::atexit(stop_terminal) == 0;
    tcsetattr(in_fd, TCSANOW, &term.raw);  // keys typed ahead stay queued
    if (term.alt_screen) write_all(out_fd, "\x1b[?1049h", 8);
    if (term.palette) {
        std::string colours = palette_set();
        write_all(out_fd, colours.data(), colours.size());
    }
    blank_screen();
    have_waited = false;
    started = true;
    headless = false;
    return true;
}

// The last picture stays: leaving the alternate screen brings back what was
// there before, and a parent program repaints over it.
void screen_stop()
{
    if (!started) return;
    if (!headless) stop_terminal();
    key_handover_return();
    if (!screen_file.empty()) {
        if (FILE *f = std::fopen(screen_file.c_str(), "w")) {
            std::fputs(text_of(have_waited ? waited : cells).c_str(), f);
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

void screen_render()
{
    if (picture_present) {
        bool was_resized = picture_hold && resized;
        if (was_resized) resized = 0;
        picture_present(was_resized);
    }
    std::lock_guard<std::mutex> hold(screen_lock);
    take_posted();
    if (!picture_hold) render_locked();
}

void screen_picture(void (*present)(bool resized), bool hold)
{
    std::lock_guard<std::mutex> lock(screen_lock);
    if (picture_hold && !hold) term.repaint = true;
    picture_present = present;
    picture_hold = present && hold;
}

// Only a run that writes KORVAN_SCREEN needs the copy: a program that polls
// for keys comes here at every turn.
void screen_note_wait()
{
    if (screen_file.empty()) return;
    std::lock_guard<std::mutex> hold(screen_lock);
    take_posted();
    std::memcpy(waited, cells, sizeof cells);
    have_waited = true;
}

void screen_put_direct(int row, int col, const cell_info *src, int n)
{
    std::lock_guard<std::mutex> hold(screen_lock);
    if (row < 0 || row >= SCREEN_ROWS || col < 0) return;
    if (col + n > SCREEN_COLS) n = SCREEN_COLS - col;
    int first = row * SCREEN_COLS + col;
    bool own = std::this_thread::get_id() == program_thread;
    if (own) take_posted();
    for (int i = 0; i < n; i++) {
        if (own) cells[first + i] = src[i];
        else posted[first + i] = src[i], is_posted[first + i] = true;
    }
    any_posted = any_posted || (!own && n > 0);
    // While a child runs the terminal is still ours to write these cells to,
    // unless the child shows a picture there.
    if (!term.open || term.too_small || n <= 0 || picture_hold || clock_mark_paused()) return;
    std::string out = "\x1b"
                      "7" +
                      move_to(row, col);
    int color = -1;
    for (int i = 0; i < n; i++) append_cell(out, first + i, src[i], color);
    out += "\x1b"
           "8";
    write_all(term.out_fd, out.data(), out.size());
}

void terminal_restore_now()
{
    if (term.open) restore_terminal_now();
}

int terminal_in_fd() { return term.open ? term.in_fd : -1; }

void terminal_write(const char *bytes, size_t n)
{
    std::lock_guard<std::mutex> hold(screen_lock);
    if (term.open) write_all(term.out_fd, bytes, n);
}

// What the program drew since its last wait is not shown: the terminal keeps
// its last picture until the child's first replaces it.
void terminal_release()
{
    std::lock_guard<std::mutex> hold(screen_lock);
    if (!term.active) return;
    write_all(term.out_fd, MODE_RESET, sizeof MODE_RESET - 1);
    tcsetattr(term.in_fd, TCSANOW, &term.original);
    term.active = false;
}

void terminal_reclaim()
{
    std::lock_guard<std::mutex> hold(screen_lock);
    if (!term.open || term.active) return;
    tcsetattr(term.in_fd, TCSANOW, &term.raw);
    term.active = term.repaint = true;
}

bool terminal_too_small() { return term.active && term.too_small; }

std::string screen_row_text(int row)
{
    std::string s;
    for (int c = 0; c < SCREEN_COLS; c++) s += cp860_utf8[cells[row * SCREEN_COLS + c].chr];
    return s;
}

std::string screen_text() { return text_of(cells); }
