// The terminal back end as the platform's own modules (and its tests) see it:
// the descriptors, handing the terminal to a child and taking it back, and the
// pieces of the rendering that are worth checking on their own.
#pragma once
#include <cstddef>
#include <string>

// Starts the terminal back end on in_fd (keys, modes) and out_fd (output);
// false with *error set when in_fd is not a terminal. Tests pass a pty.
bool screen_start_terminal(int in_fd, int out_fd, std::string *error);
int terminal_in_fd();
// Async-signal-safe: the terminal's mode and screen as they were found (a
// signal is ending the program).
void terminal_restore_now();
// Writes bytes to the terminal at once, serialised with the renderer; nothing
// in the headless back end.
void terminal_write(const char *bytes, size_t n);
// Before a child program runs: the terminal put in the mode it was found in
// (the alternate screen is kept); it goes on showing the last picture sent,
// which the child's first replaces.
void terminal_release();
// After the child: raw mode again, and a full repaint at the next render
// (the child's last picture stays until the program's next one replaces it).
void terminal_reclaim();
// True while the terminal is too small and shows the notice instead of the
// screen; keys are then held.
bool terminal_too_small();
// The SGR sequence that selects a cell attribute (ink, paper, blink).
std::string attr_sgr(unsigned char color);

// The mark that carries the descriptor of the keys handed to a child.
constexpr char KEYS_BACK[] = "KORVAN_KEYS_BACK";
