#include "progend.h"

#include <cstdio>
#include <exception>

#include "screen.h"

void end_program(int status) { throw program_end{status}; }

int run_program(int (*body)(int argc, char **argv), int argc, char **argv)
{
    int status;
    try {
        screen_start();
        status = body(argc, argv);
    } catch (const program_end &end) {
        status = end.status;
    } catch (const std::exception &e) {
        screen_stop();
        std::fprintf(stderr, "korvan: %s\n", e.what());
        return 1;
    }
    screen_stop();
    return status;
}
