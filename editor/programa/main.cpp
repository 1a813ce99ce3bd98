#include "platform/progend.h"
#include "editor/quintaro.h"

int main(int argc, char **argv) { return run_program(quintaro, argc, argv); }
