#include "progend.h"

#include <cstdio>
#include <exception>

#include "printer.h"
#include "screen.h"

void end_program(int status, const char *line) { throw program_end{status, line}; }

int run_program(int (*body)(int argc, char **argv), int argc, char **argv)
{
    int status;
    const char *line = nullptr;
    try {
        screen_start();
        status = body(argc, argv);
    } catch (const program_end &end) {
        status = end.status;
        line = end.line;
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
    if (line) std::puts(line);
    printer_close();
    return status;
}
