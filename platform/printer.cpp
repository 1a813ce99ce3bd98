#include "printer.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "files.h"

namespace {

// The directory the program started in: programs change into DATA later.
const std::string suite_dir = dos_getcwd();

FILE *sink;
bool piped, tried;

void open_sink()
{
    tried = true;
    const char *setting = std::getenv("KORVAN_PRINTER");
    if (setting && setting[0] == '|') {
        // A print command that ends early must not end the program with it.
        std::signal(SIGPIPE, SIG_IGN);
        sink = popen(setting + 1, "w");
        piped = sink != nullptr;
        return;
    }
    std::string path = setting && *setting ? setting : suite_dir + "/LPT1.PRN";
    sink = std::fopen(path.c_str(), "ab");
}

}  // namespace

// As on the PC, the printer's state is not examined: bytes for a sink that
// cannot be opened are lost.
void printer_put(unsigned char byte)
{
    if (!tried) open_sink();
    if (sink) std::fputc(byte, sink);
}

void printer_close()
{
    if (sink) {
        if (piped) pclose(sink);
        else std::fclose(sink);
    }
    sink = nullptr;
    piped = tried = false;
}
