#include "seismic/orbexa.h"
#include "platform/progend.h"

int main(int argc, char **argv) { return run_program(orbexa, argc, argv); }
