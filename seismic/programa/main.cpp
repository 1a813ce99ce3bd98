/*
 * Passes the analysis program to run_program and returns its result as exit status.
 */
#include "platform/progend.h"
#include "seismic/orbexa.h"

int main(int argc, char **argv) { return run_program(orbexa::orbexa, argc, argv); }
