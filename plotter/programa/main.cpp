/*
 * Hands lumbrax and the arguments to run_program, whose result is the exit status.
 */
#include "draw.h"
#include "progend.h"

int main(int argc, char **argv) { return run_program(lumbrax, argc, argv); }
