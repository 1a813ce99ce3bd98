/*
 * Runs the editor through run_program, whose result becomes the exit status.
 */
#include "editor/quintaro.h"
#include "platform/progend.h"

int main(int argc, char **argv) { return run_program(quintaro::quintaro, argc, argv); }
