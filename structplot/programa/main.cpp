#include "structplot/esbovin.h"
#include "platform/progend.h"

int main(int argc, char **argv) { return run_program(esbovin, argc, argv); }
