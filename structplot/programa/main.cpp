/*
 * Hands the plotter to run_program and returns its exit status.
 */
#include "platform/progend.h"
#include "structplot/esbovin.h"

int main(int argc, char **argv) { return run_program(esbovin::esbovin, argc, argv); }
