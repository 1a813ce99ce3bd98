/*
 * Hands the launcher's menu loop to run_program, whose result becomes the exit status.
 */
#include "korvan.h"
#include "progend.h"

int main(int argc, char **argv) { return run_program(korvan, argc, argv); }
