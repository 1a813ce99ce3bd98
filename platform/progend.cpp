#include "platform/progend.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <vector>

#include "platform/printer.h"
#include "platform/screen.h"

namespace {

std::vector<void (*)()> cleanups;

void run_cleanups()
{
    for (auto cleanup : cleanups) cleanup();
}

}  // namespace

void end_program(int status, const char *line) { throw program_end{status, line}; }

void program_end_register(void (*cleanup)())
{
    if (std::find(cleanups.begin(), cleanups.end(), cleanup) == cleanups.end()) cleanups.push_back(cleanup);
}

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
        run_cleanups();
        screen_stop();
        std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, e.what());
        status = 1;
    } catch (...) {
        run_cleanups();
        screen_stop();
        std::fprintf(stderr, "%s: an unexpected failure ended the program\n", program_invocation_short_name);
        status = 1;
    }
    run_cleanups();  // each does nothing the second time
    screen_stop();   // nor does a second stop
    if (line) std::puts(line);
    printer_close();
    return status;
}
