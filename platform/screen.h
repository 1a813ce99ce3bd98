// The 80 x 25 text screen: an array of character/attribute cells that the kit
// reads and writes directly, a hardware cursor, and two back ends (a real
// terminal, or headless for tests and scripted runs).
#pragma once
#include <string>

struct cell_info {
    unsigned char chr;    // code page 860
    unsigned char color;  // paper * 16 + ink; bit 7 blink
};

constexpr int SCREEN_ROWS = 25;
constexpr int SCREEN_COLS = 80;

enum class cursor_shape { hidden, underline, block };

// Starts the back end the environment asks for: headless when KORVAN_KEYS is
// set, the terminal otherwise. Idempotent.
void screen_start();
// Starts the headless back end (tests): blank screen, empty key queue.
void screen_start_headless();
// Puts the terminal back exactly as it was found; writes KORVAN_SCREEN if set,
// with the screen as it was when the program last waited for a key.
void screen_stop();
bool screen_headless();

cell_info *screen_cells();  // cell (r, c) is screen_cells()[r * 80 + c]

void screen_cursor_to(int row, int col);
void screen_cursor_set_shape(cursor_shape shape);
int screen_cursor_row();
int screen_cursor_col();
cursor_shape screen_cursor_get_shape();

// Presents the array as it stands (the terminal back end sends only the
// changes). Called whenever the program waits.
void screen_render();
// Called when the program waits for a key: keeps the screen as it stands,
// for KORVAN_SCREEN.
void screen_note_wait();

// A picture over the text screen (graphics): every render, that is every
// wait, first calls present(resized), resized telling that the terminal
// changed size since the last call. While hold is set the picture owns the
// terminal: the text renderer and the clock write nothing to it, and when the
// hold ends the text screen is repainted in full. A null present ends it.
void screen_picture(void (*present)(bool resized), bool hold);

// Writes cells into the array and straight to the terminal, serialised with
// the renderer; for the clock, which runs on the timer thread.
void screen_put_direct(int row, int col, const cell_info *cells, int n);

// The screen as 25 lines of UTF-8 text, each ending in '\n'.
std::string screen_text();
// One row as UTF-8 text (80 characters).
std::string screen_row_text(int row);
