#include "platform/printer.h"

#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/files.h"

namespace {

// The directory the program started in: programs change into DATA later.
const std::string suite_dir = dos_getcwd();
constexpr const char *DEFAULT_SINK = "LPT1.PRN";

FILE *sink;
bool piped;
int write_error;  // errno of the job's first failed write

const char *setting()
{
    const char *s = std::getenv("KORVAN_PRINTER");
    return s && *s ? s : nullptr;
}

void set_error(int err) { dos_set_error_text(std::strerror(err)); }

}  // namespace

std::string printer_name()
{
    const char *s = setting();
    if (!s) return DEFAULT_SINK;
    return s[0] == '|' ? s + 1 : s;
}

bool printer_open()
{
    if (sink) return true;
    write_error = 0;
    const char *s = setting();
    piped = s && s[0] == '|';
    if (piped) {
        // A print command that ends early must not end the program with it.
        std::signal(SIGPIPE, SIG_IGN);
        std::fflush(nullptr);
        sink = popen(s + 1, "w");
    } else {
        // A file named without a folder, like the default, lies in the
        // directory the program started in, wherever it is now.
        std::string path = s ? s : DEFAULT_SINK;
        if (path[0] != '/') path = suite_dir + "/" + path;
        sink = std::fopen(path.c_str(), "ab");
    }
    if (!sink) set_error(errno);
    return sink != nullptr;
}

// As on the PC, the printer's state is not examined byte by byte: the first
// failed write is kept for the end of the job, which reports it.
void printer_put(unsigned char byte)
{
    if (sink && std::fputc(byte, sink) == EOF && !write_error) write_error = errno ? errno : EIO;
}

int printer_close()
{
    if (!sink) return 0;
    FILE *f = sink;
    sink = nullptr;
    errno = 0;
    int status = piped ? pclose(f) : std::fclose(f);
    int err = write_error ? write_error : status == -1 ? (errno ? errno : EIO) : 0;
    write_error = 0;
    // A command that failed says more than the pipe it left broken.
    if (piped && status > 0) {
        int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        dos_set_error_text("Exit status " + std::to_string(code));
        return -1;
    }
    if (err) {
        set_error(err);
        return -1;
    }
    return 0;
}
