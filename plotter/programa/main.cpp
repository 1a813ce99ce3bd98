#include "plotter/draw.h"
#include "platform/progend.h"

int main(int argc, char **argv) { return run_program(lumbrax, argc, argv); }
