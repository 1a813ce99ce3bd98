/*
 * Runs esbovin through run_program and returns its result as exit status.
 */
#include "esbovin.h"
#include "progend.h"

int main(int argc, char **argv) { return run_program(esbovin, argc, argv); }
