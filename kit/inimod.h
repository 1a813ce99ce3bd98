// The frame every program shows: the title screen, the end of the console and
// of the program, and the frame's globals.
#pragma once

extern int jt;          // title-screen window
extern int jtime;       // clock window
extern int erro_clock;  // result of starting the clock: 0 here, 1 already running, 2 not possible

// Draws the title screen (banner, version, today's date); returns its window.
int quadro_ini();
// Plain console: light grey on black, whole screen cleared.
void fim_text();
// Changes into DATA. When that fails: the file error with the label rotulo,
// the title and clock windows closed, the console left plain; false.
bool entra_data(const char *rotulo);
// Closes the frame, goes back to the parent directory and ends the program
// with status 0 (status 1 after a failed run, so that a caller can tell);
// the launcher and the viewer only close the frame and return.
void fim_tudo(int status = 0);
