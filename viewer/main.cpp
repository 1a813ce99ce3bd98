/*
 * Hands the viewer's fendal routine to run_program, returning its result.
 */
#include "platform/progend.h"
#include "viewer/server.h"

int main(int argc, char **argv) { return run_program(fendal::fendal, argc, argv); }
