/*
 * Starts the editor by passing quintaro and the command line to run_program.
 */
#include "progend.h"
#include "quintaro.h"

int main(int argc, char **argv) { return run_program(quintaro, argc, argv); }
