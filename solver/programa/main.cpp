/*
 * Runs vesnado::vesnado through run_program, whose return value becomes the process exit status.
 */
#include "platform/progend.h"
#include "solver/vesnado.h"

int main(int argc, char **argv) { return run_program(vesnado::vesnado, argc, argv); }
