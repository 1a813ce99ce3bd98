/*
 * Passes vesnado and the command line to run_program, whose result becomes the exit status.
 */
#include "progend.h"
#include "vesnado.h"

int main(int argc, char **argv) { return run_program(vesnado, argc, argv); }
