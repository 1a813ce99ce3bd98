#include "progend.h"

#include <cstdio>
#include <exception>

#include "printer.h"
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
        status = 1;
    } catch (...) {
        screen_stop();
        std::fputs("korvan: an unexpected failure ended the program\n", stderr);
        status = 1;
    }
    screen_stop();  // a second stop does nothing
    printer_close();
    return status;
}
