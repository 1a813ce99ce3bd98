/*
 * Runs the launcher through run_program, whose result becomes the process's exit status.
 */
#include "launcher/korvan.h"
#include "platform/progend.h"

int main(int argc, char **argv) { return run_program(korvan::korvan, argc, argv); }
