/*
 * Starts the plotter through run_program, whose result becomes the exit status.
 */
#include "platform/progend.h"
#include "plotter/draw.h"

int main(int argc, char **argv) { return run_program(lumbrax::lumbrax, argc, argv); }
