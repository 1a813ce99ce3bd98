// Ending a program from anywhere: routines that do not return throw
// program_end, which run_program catches after restoring the terminal.
#pragma once

struct program_end {
    int status;
    const char *line;  // written on the standard output once the terminal is back, or null
};

[[noreturn]] void end_program(int status, const char *line = nullptr);

// Registers a routine that run_program calls on every way out before the
// terminal is put back (the graphics screen closes there); once each.
void program_end_register(void (*cleanup)());

// Installs the handler of the signals that end a program (SIGINT, SIGTERM,
// SIGHUP, SIGQUIT and the faults): the temporaries of files being replaced
// are removed and the terminal put back, then the signal ends the program as
// it would have; one of SIGINT, SIGTERM, SIGHUP and SIGQUIT that the program
// was started with ignored stays ignored. SIGXFSZ is ignored: a write past the
// file size limit fails (EFBIG). Idempotent.
void fatal_signals_catch();

// Called first by every thread the program starts besides its own: the
// signals from outside (SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGWINCH, SIGPIPE,
// SIGCHLD) are then the main thread's, which blocks the ending ones while a
// file replacement changes its list of temporaries.
void signals_to_main_thread();

// Starts the screen back end, runs body, restores the terminal on every way
// out (normal end, program_end, exception, fatal signal) and returns the exit
// status.
int run_program(int (*body)(int argc, char **argv), int argc, char **argv);
